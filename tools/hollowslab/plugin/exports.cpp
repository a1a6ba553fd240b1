// The export of the HollowSlab plug-in: the stand-alone entry the tool
// table's row KXB names.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "hollowslab/kxb_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_KXBJS(ui::Window*, const char* workPath, const char* title) {
    return RunKxbEntry(workPath, title);
}
