// The bearing tool's host-mode export: a gravity-wharf design program
// hands over its project and design scheme.

#include <memory>

#include <tool_entry.h>

#include "bearingcheck/czl_host_pages.h"
#include "bearingcheck/czl_host_run.h"

QUAY_TOOL_ENTRY int JiSuanDiJiCZL(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                  gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    using namespace bearingcheck;
    return RunDiJiCZLHost(
        project, scheme, workPath, title, [] { return std::make_unique<CDlgDiJiCZLHost>(); },
        [] { return std::make_unique<CDiJiCZLHostJiSuan>(); });
}
