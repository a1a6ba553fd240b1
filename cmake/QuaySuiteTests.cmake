# Read by CTest (not by the configure step): registers the test suites of one
# GoogleTest executable, one CTest test per suite, each running its suite's
# tests in one process. qb_discover_tests writes the call.
#
# Under the sanitizers a test process spends a third of a second starting
# (loading and relocating the instrumented libraries, leak scan at exit),
# which one process per test paid some two thousand times.

# The exit code of a test run in which no test passed and none failed
# (qbtest::kSkippedExitCode, compiled from this value).
set(QB_SKIPPED_EXIT_CODE 77)

# The suites and their tests in the output of --gtest_list_tests: a suite
# line "Suite." (parameterised: "Prefix/Suite."), then its tests indented,
# each possibly followed by a comment "  # GetParam() = ...". Sets, in the
# caller, `suites` to the suite names and `tests_<index>` to the full names
# of the tests of the suite at that index.
function(qb_parse_gtest_listing listing)
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  set(index -1)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  +#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND names "${suite}")
      math(EXPR index "${index} + 1")
      set(tests_${index})
    elseif(line MATCHES "^  +([^ ]+)$" AND index GREATER -1)
      list(APPEND tests_${index} "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(suites "${names}" PARENT_SCOPE)
  if(index GREATER -1)
    foreach(i RANGE ${index})
      set(tests_${i} "${tests_${i}}" PARENT_SCOPE)
    endforeach()
  endif()
endfunction()

# Lists the executable's tests that `filter` selects (in `directory`) and
# writes to `out` one test per suite, named <executable name>.<suite>, with
# the label and environment given and, for a suite named in `timeouts`
# (entries <suite>=<seconds>), its own timeout. A listing that fails becomes a test that
# fails with its output (echoed by QB_CMAKE_COMMAND, which the caller sets:
# CTest gives its scripts no CMAKE_COMMAND), so that a broken executable is
# never silently left out.
function(qb_write_suite_tests executable filter label directory environment timeouts out)
  get_filename_component(name "${executable}" NAME)
  execute_process(COMMAND "${executable}" --gtest_list_tests "--gtest_filter=${filter}"
                  WORKING_DIRECTORY "${directory}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                  TIMEOUT 120)
  if(NOT status EQUAL 0)
    string(REPLACE "]==]" "] ==]" errors "${listing}${errors}")
    file(WRITE "${out}"
         "add_test([==[${name}.LISTING_FAILED]==] [==[${QB_CMAKE_COMMAND}]==] -E echo [==[${errors}]==])\n"
         "set_tests_properties([==[${name}.LISTING_FAILED]==] PROPERTIES LABELS [==[${label}]==]"
         " WILL_FAIL TRUE)\n")
    file(REMOVE "${out}.suites")
    return()
  endif()
  qb_parse_gtest_listing("${listing}")
  # The test main exits with QB_SKIPPED_EXIT_CODE only when none of the
  # suite's tests passed and none failed; a failure exits with another code
  # whatever the tests printed, so a failing suite never shows as skipped.
  set(content)
  set(index 0)
  foreach(suite IN LISTS suites)
    list(JOIN tests_${index} ":" selected)
    set(test "${name}.${suite}")
    string(APPEND content
           "add_test([==[${test}]==] [==[${executable}]==] --gtest_also_run_disabled_tests"
           " [==[--gtest_filter=${selected}]==])\n"
           "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${label}]==]"
           " WORKING_DIRECTORY [==[${directory}]==] SKIP_RETURN_CODE ${QB_SKIPPED_EXIT_CODE}")
    if(environment)
      string(APPEND content " ENVIRONMENT [==[${environment}]==]")
    endif()
    foreach(entry IN LISTS timeouts)
      if(entry MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
        string(APPEND content " TIMEOUT ${CMAKE_MATCH_2}")
      endif()
    endforeach()
    string(APPEND content ")\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${out}" "${content}")
  # The suites this registration covers, for the check that every suite of
  # every test executable carries a label.
  list(JOIN suites "\n" suite_lines)
  file(WRITE "${out}.suites" "${suite_lines}\n")
endfunction()

# The suites of `executable`, listed again only when the executable, the
# calling file or this script is newer than the list kept in `out`. An
# executable not built yet stands as one test that cannot start, under the
# label, so that `ctest -L <label>` in a tree built only in part fails
# rather than leave its suites out.
function(qb_suite_tests executable filter label directory environment timeouts out)
  if(NOT EXISTS "${executable}")
    get_filename_component(name "${executable}" NAME)
    add_test("${name}_NOT_BUILT" "${name}_NOT_BUILT")
    set_tests_properties("${name}_NOT_BUILT" PROPERTIES LABELS "${label}")
    return()
  endif()
  if(NOT EXISTS "${out}" OR NOT "${out}" IS_NEWER_THAN "${executable}"
     OR NOT "${out}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
     OR NOT "${out}" IS_NEWER_THAN "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    qb_write_suite_tests("${executable}" "${filter}" "${label}" "${directory}" "${environment}" "${timeouts}"
                         "${out}")
  endif()
  include("${out}")
endfunction()
