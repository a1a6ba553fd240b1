// The export of the GirderSection plug-in: the stand-alone entry the tool
// table's row LJM names.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "girdersection/ljm_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_LJMJS(ui::Window*, const char* workPath, const char* title) {
    return RunLjmEntry(workPath, title);
}
