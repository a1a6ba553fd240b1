/*
 * Starts the host-mode tool by handing RunWaveHostEntry two factories, so the input page and the
 * calculation object are created on demand by the entry sequence, whose return value passes
 * through unchanged.
 */
#include "wavethrust/bll_host_run.h"

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/bll_host_entry.h"
#include "wavethrust/bll_host_page.h"

namespace wavethrust {

int RunBoLangLiHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                    const char* title) {
    return RunWaveHostEntry(
        project, scheme, workPath, title, [] { return std::make_unique<CDlgBLLHostInput>(); },
        [] { return std::make_unique<CBoLangLiHostJiSuan>(); });
}

}  // namespace wavethrust
