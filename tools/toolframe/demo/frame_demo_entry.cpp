// The export of the FrameDemo plug-in.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "frame_demo.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_FrameDemo(ui::Window*, const char* workPath, const char* title) {
    return framedemo::RunFrameDemo(workPath, title);
}
