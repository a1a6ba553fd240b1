// The export of the PileHoist plug-in: the stand-alone entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "pilehoist/ldd_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_6DDJS(ui::Window*, const char* workPath, const char* title) {
    return pilehoist::RunPileHoist(workPath, title);
}
