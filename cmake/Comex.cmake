# Build helpers shared by every folder of the tree.

find_program(COMEX_CCACHE ccache)
if(COMEX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Precompiled headers and ccache only get along with these sloppiness settings.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${COMEX_CCACHE}"
        CACHE STRING "" FORCE)
endif()

# lld links the suite's hundred test programs in about a third of the time of the default
# linker (scripts/common.sh installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" COMEX_LLD)
if(COMEX_LLD)
    add_link_options("-fuse-ld=lld")
endif()

option(COMEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(COMEX_PCH "Use precompiled Qt headers" ON)
# Off builds only the programs, the components and what they need (the start command).
option(COMEX_BUILD_TESTS "Build the tests" ON)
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

# Tests read the defaults straight from the sources; programs never do (they look beside
# themselves, see platform/paths).
set(COMEX_SOURCE_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# The build tree is laid out like an installation, so a program finds its plugins and data the
# same way in both: bin/ for programs, lib/ for the platform libraries, lib/comex/plugins for
# components and share/comex for the data (in the build tree, a link to the sources' data).
set(COMEX_INSTALL_LIBDIR "lib")
set(COMEX_INSTALL_PLUGINDIR "lib/comex/plugins")
set(COMEX_INSTALL_DATADIR "share/comex")
set(COMEX_PLUGIN_TO_LIBDIR "../..")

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
            # Benchmarks are not programs of the suite either (the optimised start build would
            # otherwise compile them).
            if(NOT COMEX_BUILD_TESTS AND rel MATCHES "^(tests|bench)/")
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
            if(NOT rel MATCHES "^(tests|bench)/")
                get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
                set_property(GLOBAL APPEND PROPERTY COMEX_SUITE_TARGETS ${targets})
            endif()
        endforeach()
    endforeach()
endfunction()

# `comex_suite`: the programs, the components and what they load, without the tests and
# benchmarks, so that the start command builds only those in the tree the tests also use.
function(comex_suite_target)
    get_property(targets GLOBAL PROPERTY COMEX_SUITE_TARGETS)
    add_custom_target(comex_suite)
    add_dependencies(comex_suite ${targets})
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
    # Written only when changed, so that configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/comex_pch_lib.cpp" CONTENT "int comex_pch_anchor = 0;\n")
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/comex_pch_exe.cpp" CONTENT "int main() { return 0; }\n")
    add_library(comex_pch_lib STATIC "${CMAKE_BINARY_DIR}/comex_pch_lib.cpp")
    add_executable(comex_pch_exe "${CMAKE_BINARY_DIR}/comex_pch_exe.cpp")
    foreach(holder comex_pch_lib comex_pch_exe)
        target_link_libraries(${holder} PRIVATE Qt6::Widgets comex_warnings)
        target_precompile_headers(${holder} PRIVATE ${COMEX_PCH_HEADERS})
        comex_pch_skip_empty_mocs(${holder})
    endforeach()
endfunction()

function(comex_pch target)
    comex_unity_mocs(${target})
    if(NOT COMEX_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} REUSE_FROM comex_pch_exe)
    else()
        target_precompile_headers(${target} REUSE_FROM comex_pch_lib)
    endif()
    comex_pch_skip_empty_mocs(${target})
endfunction()

# In a unity build a target's moc output is compiled inside its one unit, where the headers it
# needs are already parsed, instead of as a second unit that parses them all again (about a
# tenth of a cold build's compiler time went to those second units).
function(comex_unity_mocs target)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    comex_has_moc_headers(${target} headers)
    if(NOT headers)
        return()
    endif()
    set(mocs "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp")
    set(holder "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_mocs.cpp")
    file(CONFIGURE OUTPUT "${holder}" CONTENT "#include \"${mocs}\"\n")
    target_sources(${target} PRIVATE "${holder}")
    set_source_files_properties("${mocs}" PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# AUTOMOC's compilation file holds the moc output of a target's headers only; a target without
# such headers (most tests: their source includes its own .moc) gets an empty one, which took
# seconds to compile with the precompiled header loaded and none without it.
function(comex_pch_skip_empty_mocs target)
    comex_has_moc_headers(${target} headers)
    if(NOT headers)
        set_source_files_properties(
            "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Sets `out` to whether AUTOMOC may find a header of `target` to run moc on: one among its
# sources, or one beside a source with the source's name, that declares a meta-object.
function(comex_has_moc_headers target out)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            continue()
        endif()
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_filename_component(dir "${path}" DIRECTORY)
        get_filename_component(base "${path}" NAME_WLE)
        if(path MATCHES "\\.(h|hh|hpp|hxx)$")
            set(candidates "${path}")
        else()
            set(candidates "${dir}/${base}.h" "${dir}/${base}.hpp" "${dir}/${base}_p.h")
        endif()
        foreach(header IN LISTS candidates)
            if(EXISTS "${header}")
                file(STRINGS "${header}" meta REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
                if(meta)
                    set(${out} ON PARENT_SCOPE)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
    set(${out} OFF PARENT_SCOPE)
endfunction()

# Sets `out` to whether the current folder belongs to the tests (whose targets are not installed).
function(comex_is_test_folder out)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/tests/" at)
    if(at EQUAL 0)
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

# Every library is its own include root: its users write "<folder>/<Header>.h" and see the
# folders of the libraries they link, and no other. The root is a folder of the build tree
# holding one link, named after the library's folder (or the prefix given), to that folder.
function(comex_include_root target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    # ARGC, not ARGV1: a function called from another sees its caller's ARGV1 when given one
    # argument, and would name the link after the caller's second argument ("SOURCES").
    if(ARGC GREATER 1 AND NOT "${ARGV1}" STREQUAL "")
        set(folder "${ARGV1}")
    endif()
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# comex_library(<name> [PREFIX <prefix>] SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# A static library. LIBS are what its headers need (its users get them too); PRIVATE_LIBS what
# only its sources use. PREFIX names its include folder when the folder's own name would not say
# which library an include means (two folders named "common").
function(comex_library name)
    cmake_parse_arguments(A "" "PREFIX" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    comex_include_root(${name} ${A_PREFIX})
    target_link_libraries(${name} PUBLIC ${A_LIBS} PRIVATE ${A_PRIVATE_LIBS} comex_warnings)
    comex_pch(${name})
endfunction()

# The export macro every platform library's headers use.
function(comex_platform_export_holder)
    add_library(platform_export INTERFACE)
    set(root "${CMAKE_BINARY_DIR}/include/platform_export")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/platform/PlatformExport.h" "${root}/PlatformExport.h"
         SYMBOLIC)
    target_include_directories(platform_export INTERFACE "${root}")
endfunction()

# comex_platform_library(<name> SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# A platform library: shared, so that a program and every component plugin it loads hold one
# copy of it (one window runtime, one key router, types that cast across plugins). Symbols are
# hidden unless a header exports them (PlatformExport.h). LIBS are what its public headers
# need; PRIVATE_LIBS what only its sources use.
function(comex_platform_library name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} SHARED ${A_SOURCES})
    string(REGEX REPLACE "^platform_" "" concern "${name}")
    comex_include_root(${name})
    target_link_libraries(${name} PUBLIC ${A_LIBS} platform_export
                          PRIVATE ${A_PRIVATE_LIBS} comex_warnings)
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME "comex-${concern}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY "${COMEX_LIBRARY_DIR}"
        INSTALL_RPATH "$ORIGIN")
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    install(TARGETS ${name} LIBRARY DESTINATION "${COMEX_INSTALL_LIBDIR}" NAMELINK_SKIP)
    comex_pch(${name})
endfunction()

# The database layer works on the handle Qt's SQLite driver opened with SQLite's own calls
# (functions, collations), so the driver and the library platform_db links must be the same
# SQLite; two copies would each keep their own state and corrupt each other's. Fails the
# configuration when they are not.
function(comex_check_sqlite_driver sqlite_library)
    if(TARGET Qt6::QSQLiteDriverPlugin)
        get_target_property(driver Qt6::QSQLiteDriverPlugin LOCATION)
    else()
        set(driver "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/sqldrivers/libqsqlite.so")
    endif()
    if(NOT EXISTS "${driver}")
        message(FATAL_ERROR "Qt's SQLite driver (${driver}) was not found; install "
                "libqt6sql6-sqlite.")
    endif()
    find_program(COMEX_LDD ldd REQUIRED)
    execute_process(COMMAND "${COMEX_LDD}" "${driver}" OUTPUT_VARIABLE deps ERROR_QUIET)
    if(NOT deps MATCHES "libsqlite3\\.so[^ \t]* => ([^ \t]+)")
        message(FATAL_ERROR "Qt's SQLite driver (${driver}) carries its own SQLite instead of "
                "calling the system's library (${sqlite_library}); the database layer needs "
                "both to be the same library. Install a Qt SQLite driver built against the "
                "system SQLite.")
    endif()
    file(REAL_PATH "${CMAKE_MATCH_1}" used)
    file(REAL_PATH "${sqlite_library}" ours)
    if(NOT used STREQUAL ours)
        message(FATAL_ERROR "Qt's SQLite driver (${driver}) uses ${used}, but the database "
                "layer calls ${ours}; both must be the same SQLite library.")
    endif()
endfunction()

# What in a test's own sources makes it able to fail now and then: windows driven through the
# event loop (keys, clicks, modal dialogs, waits), timers, a second process, a server.
set(COMEX_FLAKY_PRONE_PATTERN
    "QTest::(key|mouse|qWait)|click\\(|DialogScript|onNextModal|showActive|show\\(|exec\\(|QWidget|Fixture|QSignalSpy|QTimer|QEventLoop|processEvents|QProcess|OtherProgram|startDetached|PgServer|SmtpSink|Server")

# comex_test(<name> SOURCES ... [LIBS ...])
# A Qt Test executable registered with CTest; GUI tests run on the offscreen platform. A test
# whose sources match COMEX_FLAKY_PRONE_PATTERN is labelled flaky-prone: the test command runs
# those three times in a row, the others once.
function(comex_test name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE comex_test_support Qt6::Test ${A_LIBS} comex_warnings)
    comex_pch(${name})
    add_test(NAME ${name} COMMAND ${name})
    # The leak check's tracer follows dynamic thread-local storage through glibc's private
    # layout, which this glibc changed: now and then it crashed at a test's exit, after every
    # case had passed. Blocks reached only from such storage would now be reported, never hidden.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;COMEX_PLUGIN_DIR=${COMEX_PLUGIN_DIR};ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1"
        TIMEOUT 300)
    foreach(source IN LISTS A_SOURCES)
        file(READ "${CMAKE_CURRENT_SOURCE_DIR}/${source}" text)
        if(text MATCHES "${COMEX_FLAKY_PRONE_PATTERN}")
            set_property(TEST ${name} APPEND PROPERTY LABELS flaky-prone)
            break()
        endif()
    endforeach()
endfunction()

# comex_component_test(<name> SOURCES ... PLUGINS ... [LIBS ...])
# A test of form components created by identifier, as comex_test: PLUGINS are the component
# plugins it loads (targets), built before it and registered by its ComponentFixture
# (tests/support) on a data tree the suite's first start made.
function(comex_component_test name)
    cmake_parse_arguments(A "" "" "SOURCES;PLUGINS;LIBS" ${ARGN})
    comex_test(${name} SOURCES ${A_SOURCES} LIBS comex_component_fixture ${A_LIBS})
    set(files "")
    foreach(plugin IN LISTS A_PLUGINS)
        list(APPEND files "$<TARGET_FILE:${plugin}>")
    endforeach()
    if(A_PLUGINS)
        add_dependencies(${name} ${A_PLUGINS})
    endif()
    target_compile_definitions(${name} PRIVATE COMEX_COMPONENT_PLUGINS="$<JOIN:${files},|>")
endfunction()

# comex_component(<name> SOURCES ... [LIBS ...])
# A component plugin: a Qt plugin wrapping the component's static library, written to the
# plugin folder so that registration can find it.
function(comex_component name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} comex_warnings)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${COMEX_PLUGIN_DIR}" PREFIX ""
        INSTALL_RPATH "$ORIGIN/${COMEX_PLUGIN_TO_LIBDIR}")
    comex_is_test_folder(test)
    if(NOT test)
        install(TARGETS ${name} LIBRARY DESTINATION "${COMEX_INSTALL_PLUGINDIR}")
    endif()
    comex_pch(${name})
endfunction()

# comex_program(<name> SOURCES ... [LIBS ...])
# A program of the suite, installed in bin/.
function(comex_program name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} comex_warnings)
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/../${COMEX_INSTALL_LIBDIR}")
    comex_is_test_folder(test)
    if(NOT test)
        install(TARGETS ${name} RUNTIME DESTINATION bin)
    endif()
    comex_pch(${name})
endfunction()

# comex_component_version(<library> <json>)
# A form component's version is written once, in its plugin metadata (<json>, key "Version",
# "major.minor.revision"); the component's library gets it as COMEX_COMPONENT_VERSION_MAJOR,
# _MINOR and _REVISION for the windows that show it.
function(comex_component_version library json)
    file(READ "${json}" metadata)
    string(JSON version GET "${metadata}" Version)
    string(REPLACE "." ";" parts "${version}")
    list(GET parts 0 major)
    list(GET parts 1 minor)
    list(GET parts 2 revision)
    target_compile_definitions(${library} PRIVATE COMEX_COMPONENT_VERSION_MAJOR=${major}
                               COMEX_COMPONENT_VERSION_MINOR=${minor}
                               COMEX_COMPONENT_VERSION_REVISION=${revision})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json}")
endfunction()

# ----------------------------------------------------------------------------------------------
# How quickly a program starts: the dynamic loader's share.
#
# At start the loader looks up every symbol that a library imports (thousands, in Qt's libraries
# alone) in the program's libraries in the order the program names them, and a lookup passes by
# every library named before the one that defines the symbol. Programs name Qt's libraries, the
# C++ runtime and the C library first, where nearly every lookup ends, and the suite's own
# libraries after them (each named only when the program uses it).
#
# In the suite's shared libraries and plugins a call from one function to another of the same
# library binds within the library (-Bsymbolic-functions), not through the loader: nothing is
# meant to replace those functions from outside.
#
# The sanitizer builds keep the usual order: their runtime must come first.
if(NOT COMEX_SANITIZE)
    set(comex_is_library
        "$<OR:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>>")
    add_link_options("$<${comex_is_library}:LINKER:-Bsymbolic-functions>")
    set(comex_first_libraries
        "$<TARGET_FILE:Qt6::Widgets>" "$<TARGET_FILE:Qt6::Gui>" "$<TARGET_FILE:Qt6::Core>"
        -lstdc++ -lm -lc)
    add_link_options(
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--push-state,--as-needed;${comex_first_libraries};LINKER:--pop-state>")
    unset(comex_is_library)
    unset(comex_first_libraries)
endif()
