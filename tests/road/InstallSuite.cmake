# The road tests' fixture: the build installed into a prefix of its own, as `cmake --install`
# puts the suite on a machine. The prefix is emptied first, so nothing a previous run installed
# (a component since removed) can stand in for what this build installs.
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<folder> -P InstallSuite.cmake
foreach(variable IN ITEMS BUILD_DIR PREFIX)
    if(NOT ${variable})
        message(FATAL_ERROR "InstallSuite.cmake needs -D${variable}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
