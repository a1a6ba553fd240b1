// The run record and the batch switch.

#include "dialogshell/run_record.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace dialogshell {
namespace {
RunRecord g_record;
std::optional<bool> g_batch;
}  // namespace

const RunRecord& LastRunRecord() { return g_record; }
RunRecord& MutableRunRecord() { return g_record; }

void SetBatchMode(bool on) { g_batch = on; }

bool IsBatchMode() {
    if (g_batch) return *g_batch;
    const char* shell = std::getenv("QUAY_SHELL");
    return shell && std::strcmp(shell, "batch") == 0;
}

}  // namespace dialogshell
