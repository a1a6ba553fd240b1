# Registers the stand-in's suites as the build registers every test
# executable's, runs them under CTest, and checks what CTest reports:
#   cmake -DPROBE=<stand-in executable> -DWORK=<scratch folder> -P check_registration.cmake
cmake_minimum_required(VERSION 3.25)
set(script ${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuaySuiteTests.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(probe_name "${PROBE}" NAME)

# Two registrations like the build's: the stand-in with an environment of
# two variables and a timeout of its own for one suite, and an executable
# whose listing fails.
file(WRITE "${WORK}/CTestTestfile.cmake"
  "include([==[${script}]==])\n"
  "set(QB_CMAKE_COMMAND [==[${CMAKE_COMMAND}]==])\n"
  "qb_suite_tests([==[${PROBE}]==] [==[*]==] [==[PROBE]==] [==[${WORK}]==]"
  " [==[QB_PROBE_FIRST=1;QB_PROBE_SECOND=two]==] [==[SkipAndPass=900]==] [==[${WORK}/probe.cmake]==])\n"
  "qb_suite_tests([==[${CMAKE_COMMAND}]==] [==[*]==] [==[PROBE]==] [==[${WORK}]==]"
  " [==[]==] [==[]==] [==[${WORK}/broken.cmake]==])\n")

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${WORK}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${output}${errors}")

set(failures)
if(status EQUAL 0)
  list(APPEND failures "ctest exited 0 although suites failed")
endif()
get_filename_component(cmake_name "${CMAKE_COMMAND}" NAME)
# Each test and the result CTest must give it.
set(expected
    "${probe_name}.OnlyFails|\\*\\*\\*Failed"
    "${probe_name}.FailsWithSkipText|\\*\\*\\*Failed"
    "${probe_name}.SkipAndFail|\\*\\*\\*Failed"
    "${probe_name}.OnlySkipped|\\*\\*\\*Skipped"
    "${probe_name}.SkipAndPass|Passed"
    "${probe_name}.Environment|Passed"
    "${probe_name}.Small/Parameterised|Passed"
    "${probe_name}.Typed/0|Passed"
    "${probe_name}.Typed/1|Passed"
    "${cmake_name}.LISTING_FAILED|\\*\\*\\*Failed")
foreach(entry IN LISTS expected)
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 test)
  list(GET pair 1 result)
  string(REPLACE "." "\\." pattern "${test}")
  if(NOT output MATCHES "Test +#[0-9]+: ${pattern} \\.+ *${result}")
    list(APPEND failures "${test} is not reported as ${result}")
  endif()
endforeach()

# The suite given a timeout of its own carries it; another keeps the default.
foreach(entry "SkipAndPass|TRUE" "OnlyFails|FALSE")
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 suite)
  list(GET pair 1 expected)
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${WORK}" -R "\\.${suite}$" --show-only=json-v1
                  OUTPUT_VARIABLE json)
  string(JSON properties GET "${json}" tests 0 properties)
  set(found FALSE)
  if(properties MATCHES "\"name\" *: *\"TIMEOUT\",[ \n]*\"value\" *: *900(\\.0)?[ \n]")
    set(found TRUE)
  endif()
  if(NOT found STREQUAL expected)
    list(APPEND failures "${probe_name}.${suite}: timeout 900 found ${found}, expected ${expected}")
  endif()
endforeach()

# The label check: the stand-in's suites pass it with the registration's
# list of suites and fail it when one suite is missing from every list.
set(list_file "${WORK}/labels.cmake")
file(WRITE "${list_file}" "set(QB_CHECKED_EXECUTABLES [==[${PROBE}|${WORK}/probe.cmake.suites]==])\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQB_SUITE_LABEL_LIST=${list_file}
                        -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckSuiteLabels.cmake
                RESULT_VARIABLE labelled_status OUTPUT_QUIET ERROR_QUIET)
if(NOT labelled_status EQUAL 0)
  list(APPEND failures "the label check refuses suites that all carry a label")
endif()
file(STRINGS "${WORK}/probe.cmake.suites" suites)
list(REMOVE_ITEM suites "OnlySkipped")
list(JOIN suites "\n" partial)
file(WRITE "${WORK}/partial.suites" "${partial}\n")
file(WRITE "${list_file}" "set(QB_CHECKED_EXECUTABLES [==[${PROBE}|${WORK}/partial.suites]==])\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQB_SUITE_LABEL_LIST=${list_file}
                        -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckSuiteLabels.cmake
                RESULT_VARIABLE unlabelled_status ERROR_VARIABLE unlabelled_errors OUTPUT_QUIET)
if(unlabelled_status EQUAL 0 OR NOT unlabelled_errors MATCHES "suite OnlySkipped is registered under no label")
  list(APPEND failures "the label check passes a suite without a label")
endif()

# The label check on stand-in CTest folders: one of labelled tests passes it;
# a test that skips by a pattern of its output and a name registered twice
# are each refused, named.
file(WRITE "${WORK}/no-executables.cmake" "set(QB_CHECKED_EXECUTABLES)\n")
string(CONCAT labelled
       "add_test([==[Folder.Passes]==] [==[${CMAKE_COMMAND}]==] -E true)\n"
       "set_tests_properties([==[Folder.Passes]==] PROPERTIES LABELS PROBE)\n")
set(clean_tests "${labelled}")
set(clean_refusal "")
string(CONCAT skip_pattern_tests "${labelled}"
       "add_test([==[Folder.SkipsByPattern]==] [==[${CMAKE_COMMAND}]==] -E true)\n"
       "set_tests_properties([==[Folder.SkipsByPattern]==] PROPERTIES LABELS PROBE"
       " SKIP_REGULAR_EXPRESSION [==[is not installed]==])\n")
set(skip_pattern_refusal "CTest test Folder.SkipsByPattern skips by a pattern of its output")
string(CONCAT twice_tests "${labelled}" "${labelled}")
set(twice_refusal "CTest test Folder.Passes is registered twice")
foreach(folder_case clean skip_pattern twice)
  set(folder "${WORK}/folder-${folder_case}")
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}/CTestTestfile.cmake" "${${folder_case}_tests}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DQB_SUITE_LABEL_LIST=${WORK}/no-executables.cmake -DQB_BUILD_DIR=${folder}
                          -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckSuiteLabels.cmake
                  RESULT_VARIABLE folder_status ERROR_VARIABLE folder_errors OUTPUT_QUIET)
  set(refusal "${${folder_case}_refusal}")
  if(refusal)
    string(FIND "${folder_errors}" "${refusal}" at)
    if(folder_status EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "the label check does not refuse the folder ${folder_case} with \"${refusal}\": ${folder_errors}")
    endif()
  elseif(NOT folder_status EQUAL 0)
    list(APPEND failures "the label check refuses a folder of labelled tests: ${folder_errors}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Suite registration:\n  ${text}")
endif()
