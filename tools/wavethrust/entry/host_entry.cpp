// The host-mode export of the WaveThrust plug-in: a gravity-wharf design
// program hands over its project and design scheme.

#include <tool_entry.h>

#include "wavethrust/bll_host_run.h"

QUAY_TOOL_ENTRY int JiSuanBoLangLi(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                   gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    return wavethrust::RunBoLangLiHost(project, scheme, workPath, title);
}
