#pragma once

// The exit code of a GoogleTest run as CTest reads it: RUN_ALL_TESTS()'s
// result, except that a run in which no test passed and none failed (every
// selected test skipped) exits with kSkippedExitCode, which the suites are
// registered to report as skipped. A failure always exits non-zero and is
// never mistaken for a skip, whatever the tests printed.
namespace qbtest {

inline constexpr int kSkippedExitCode = QB_SKIPPED_EXIT_CODE;

// Call with RUN_ALL_TESTS()'s result, after it returned.
int ExitCode(int run_all_tests_result);

}  // namespace qbtest
