# Build helpers shared by every folder of the tree.

find_program(COMEX_CCACHE ccache)
if(COMEX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Precompiled headers and ccache only get along with these sloppiness settings.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${COMEX_CCACHE}"
        CACHE STRING "" FORCE)
endif()

option(COMEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(COMEX_PCH "Use precompiled Qt headers" ON)
# A list of folder prefixes ("platform/vb;tests/platform/vb"): build only those units. For
# working on one part of the tree while others are half-written; empty builds everything.
set(COMEX_ONLY "" CACHE STRING "Build only the units under these folders")

add_library(comex_warnings INTERFACE)
target_compile_options(comex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                       -Wno-missing-field-initializers)
target_compile_definitions(comex_warnings INTERFACE QT_NO_KEYWORDS QT_NO_FOREACH
                           QT_DISABLE_DEPRECATED_BEFORE=0x060000
                           QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_SQL_LIB
                           QT_PRINTSUPPORT_LIB QT_NETWORK_LIB QT_TESTLIB_LIB)
if(COMEX_SANITIZE)
    target_compile_options(comex_warnings INTERFACE -fsanitize=address,undefined
                           -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(comex_warnings INTERFACE -fsanitize=address,undefined)
endif()

set(COMEX_SOURCE_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# Adds every folder under the given trees that holds a CMakeLists.txt, in path order.
function(comex_add_units)
    foreach(tree IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${tree}/*/CMakeLists.txt")
        list(SORT lists)
        foreach(file IN LISTS lists)
            get_filename_component(dir "${file}" DIRECTORY)
            file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
            if(rel STREQUAL "tests/support")
                continue()
            endif()
            if(COMEX_ONLY)
                set(wanted OFF)
                foreach(prefix IN LISTS COMEX_ONLY)
                    string(FIND "${rel}/" "${prefix}/" at)
                    if(at EQUAL 0)
                        set(wanted ON)
                    endif()
                endforeach()
                if(NOT wanted)
                    continue()
                endif()
            endif()
            add_subdirectory("${dir}")
        endforeach()
    endforeach()
endfunction()

# One precompiled header serves the whole tree: building one per target cost more than it
# saved. Libraries and plugins (-fPIC) and executables (-fPIE) need one each. Every target
# sees the same Qt module macros (comex_warnings) so the compiler accepts the shared header.
set(COMEX_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile>
    <QtCore/QFileInfo> <QtGui/QKeyEvent> <QtWidgets/QWidget> <QtWidgets/QApplication>
    <memory> <vector> <string> <functional>)

function(comex_pch_holders)
    if(NOT COMEX_PCH)
        return()
    endif()
    file(WRITE "${CMAKE_BINARY_DIR}/comex_pch_lib.cpp" "int comex_pch_anchor = 0;\n")
    file(WRITE "${CMAKE_BINARY_DIR}/comex_pch_exe.cpp" "int main() { return 0; }\n")
    add_library(comex_pch_lib STATIC "${CMAKE_BINARY_DIR}/comex_pch_lib.cpp")
    add_executable(comex_pch_exe "${CMAKE_BINARY_DIR}/comex_pch_exe.cpp")
    foreach(holder comex_pch_lib comex_pch_exe)
        target_link_libraries(${holder} PRIVATE Qt6::Widgets comex_warnings)
        target_precompile_headers(${holder} PRIVATE ${COMEX_PCH_HEADERS})
    endforeach()
endfunction()

function(comex_pch target)
    if(NOT COMEX_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} REUSE_FROM comex_pch_exe)
    else()
        target_precompile_headers(${target} REUSE_FROM comex_pch_lib)
    endif()
endfunction()

# comex_library(<name> SOURCES ... [LIBS ...])
# A static library; its folder is the include root for its users.
function(comex_library name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
    target_link_libraries(${name} PUBLIC ${A_LIBS} PRIVATE comex_warnings)
    comex_pch(${name})
endfunction()

# comex_test(<name> SOURCES ... [LIBS ...])
# A Qt Test executable registered with CTest; GUI tests run on the offscreen platform.
function(comex_test name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE comex_test_support Qt6::Test ${A_LIBS} comex_warnings)
    comex_pch(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;COMEX_PLUGIN_DIR=${COMEX_PLUGIN_DIR};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1"
        TIMEOUT 300)
endfunction()

# comex_component(<name> SOURCES ... [LIBS ...])
# A component plugin: a Qt plugin wrapping the component's static library, written to the
# plugin folder so that registration can find it.
function(comex_component name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} comex_warnings)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${COMEX_PLUGIN_DIR}" PREFIX "")
    comex_pch(${name})
endfunction()

# comex_program(<name> SOURCES ... [LIBS ...])
function(comex_program name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} comex_warnings)
    comex_pch(${name})
endfunction()
