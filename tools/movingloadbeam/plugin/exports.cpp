// The export of the MovingLoadBeam plug-in: the stand-alone entry the tool
// table's row LXL names.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "movingloadbeam/ldjx_entry.h"
#include "movingloadbeam/ldjx_pages.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_LDJXJS(ui::Window*, const char* workPath, const char* title) {
    return RunLdjxEntry<CDlgLdjxShuRu, CDlgLdjxTuXing, CDlgLdjxBiaoGe, CLdjxJiSuan, CLdjxResult>(workPath, title);
}
