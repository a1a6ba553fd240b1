// The export of the ElasticBedBeam plug-in: the stand-alone entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "elasticbedbeam/djl_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int JiSuan_TXLiang_Box(ui::Window*, const char* workPath, const char* title) {
    return RunDJLTool(workPath, title);
}
