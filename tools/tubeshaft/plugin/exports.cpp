// The exports of the TubeShaft plug-in: the PHC and the large-pile entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_PHCPile(ui::Window*, const char* workPath, const char* database, const char* title) {
    return tubeshaft::RunGuanZhuang(tubeshaft::kPhcPile, workPath, database, title);
}

QUAY_TOOL_ENTRY int ZADEZUZ_LargePile(ui::Window*, const char* workPath, const char* database, const char* title) {
    return tubeshaft::RunGuanZhuang(tubeshaft::kLargePile, workPath, database, title);
}
