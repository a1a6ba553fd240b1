// The export of the ColumnSection plug-in: the stand-alone entry the tool
// table's row ZJM names.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "columnsection/zjm_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_ZJMJS(ui::Window*, const char* workPath, const char* title) {
    return RunZjmEntry(workPath, title);
}
