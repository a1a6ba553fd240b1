// The work-path guard of the tool entries.

#include "toolframe/tool_entry_run.h"

namespace toolframe {

WorkPathGuard::WorkPathGuard(const char* workPath) {
    scope_.emplace(G_strWorkPath, G_strWorkPath);
    calcframe::SetWorkPath(workPath ? workPath : "");
}

}  // namespace toolframe
