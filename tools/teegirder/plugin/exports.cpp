// The export of the TeeGirder plug-in: the stand-alone entry the tool
// table's row TXL names.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "teegirder/txl_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_TXLJS(ui::Window*, const char* workPath, const char* title) {
    return RunTxlEntry(workPath, title);
}
