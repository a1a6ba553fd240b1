// The settlement tool's host-mode export: a gravity-wharf design program
// hands over its project and design scheme.

#include <memory>

#include <tool_entry.h>

#include "subsidence/cj_host_calc.h"
#include "subsidence/cj_host_pages.h"
#include "subsidence/cj_host_run.h"

QUAY_TOOL_ENTRY int JiSuanChenJiang(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                    gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    using namespace subsidence;
    return RunChenJiangHost(
        project, scheme, workPath, title, [] { return std::make_unique<CDlgChenJiangHost>(); },
        [] { return std::make_unique<CChenJiangHostJiSuan>(); });
}
