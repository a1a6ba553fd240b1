/*
 * Turns a zero result without any passed test into the exit code for skipped.
 */
#include "qbtest/exit_code.h"

#include <gtest/gtest.h>

namespace qbtest {

int ExitCode(int run_all_tests_result) {
    if (run_all_tests_result != 0) return run_all_tests_result;
    return testing::UnitTest::GetInstance()->successful_test_count() == 0 ? kSkippedExitCode : 0;
}

}  // namespace qbtest
