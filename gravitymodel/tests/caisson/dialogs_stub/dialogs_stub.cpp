// A stand-in for the irregular-caisson dialogs library, for the tests of
// the run-time call. It keeps the library's contract: the dialog edits a
// heap copy; OK assigns the copy back and recomputes the cell length, Cancel
// leaves the caisson alone. The test chooses the answer and the edit through
// the environment: CAISSON_STUB_ANSWER (1 OK, 2 Cancel) and
// CAISSON_STUB_NZQ (the column count the "user" types).

#include <cstdlib>
#include <memory>

#include "gravitymodel/chenxiang_juxing.h"

extern "C" __attribute__((visibility("default"))) int YXCXDoModal(gravitymodel::CGRQWChenXiang_JuXing* caisson,
                                                                  int /*option*/) {
    auto copy = std::make_unique<gravitymodel::CGRQWChenXiang_JuXing>();
    *copy = *caisson;
    const char* columns = std::getenv("CAISSON_STUB_NZQ");
    if (columns) copy->m_nZQ = std::atoi(columns);
    const char* answer = std::getenv("CAISSON_STUB_ANSWER");
    const int result = answer ? std::atoi(answer) : 2;
    if (result == 1) {
        *caisson = *copy;
        caisson->CalZQB();
    }
    return result;
}
