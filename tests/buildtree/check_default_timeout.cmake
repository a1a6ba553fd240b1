# Runs a probe test under the build tree's CTest configuration and fails
# unless ctest computes the tree's default limit of 300 s for it.
#   cmake -DBUILD=<build tree> -DCTEST=<ctest> -DWORK=<scratch> -P check_default_timeout.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(NOT EXISTS "${BUILD}/DartConfiguration.tcl")
  message(FATAL_ERROR "${BUILD}/DartConfiguration.tcl is missing: a plain ctest has no default limit")
endif()
file(COPY "${BUILD}/DartConfiguration.tcl" DESTINATION "${WORK}")
file(WRITE "${WORK}/CTestTestfile.cmake" "add_test(probe \"${CMAKE_COMMAND}\" -E true)\n")
execute_process(COMMAND "${CTEST}" -V WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the probe failed (${status}):\n${out}")
endif()
if(NOT out MATCHES "Test timeout computed to be: 300\n")
  message(FATAL_ERROR "a plain ctest does not give a test 300 s:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
