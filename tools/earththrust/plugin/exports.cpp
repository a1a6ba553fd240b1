// The exports of the EarthThrust plug-in.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "earththrust/tyl_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_TuYaLi(ui::Window*, const char* workPath, const char* title) {
    return earththrust::RunStandAlone(workPath, title);
}
