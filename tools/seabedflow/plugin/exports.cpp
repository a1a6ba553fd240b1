// The export of the SeabedFlow plug-in: the stand-alone entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "seabedflow/qdls_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_QianDiLiuSu(ui::Window*, const char* workPath, const char* title) {
    return seabedflow::RunQianDiLiuSu(workPath, title);
}
