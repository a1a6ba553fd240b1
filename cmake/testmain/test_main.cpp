// The main of the test executables that need no set-up of their own.

#include <gmock/gmock.h>

#include "qbtest/exit_code.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return qbtest::ExitCode(RUN_ALL_TESTS());
}
