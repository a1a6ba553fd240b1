// The floating-stability tool's stand-alone and host-mode runs.

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include <dialogshell/data_file_open.h>
#include <gravitychecks/fuyou_jisuan.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <toolframe/tool_entry_run.h>

#include "floatcheck/fywd_entry.h"
#include "floatcheck/fywd_pages.h"

namespace floatcheck {

namespace {

// Starts the tool either in the shared stand-alone shell or for a host program that supplies the
// caisson, water and ballast. The host run loads the earlier data file, lays the host's values
// over it, shows the calculation dialog on that object and saves it again, so the remaining
// parameters carry over from one call to the next.
constexpr int kWaterDensityIndex = 421;

void NotCalculated(double* gm) {
    if (gm) *gm = std::numeric_limits<double>::quiet_NaN();
}

// What the host gives on every call: the caisson, the water and the
// ballast overwrite what the data file held.
void TakeOverFromHost(CFuYouToolData& data, gravitymodel::CGRQWChenXiang_JuXing& caisson, const double* host,
                      const double* ballast, double gamma) {
    CGRQWFuYouWenDingParam& p = data.m_Param;
    JuXingChenXiangToFYParam(&caisson, &p);
    // Set after the conversion, so the caisson's own unit weight stands whatever the conversion
    // left in this field.
    p.m_dGama2 = CaissonUnitWeight(caisson);
    // Density to unit weight: 1.025 t/m³ gives 10.25 kN/m³.
    if (host) p.m_dGamaW = 10.0 * host[kWaterDensityIndex];
    p.m_dGamaYaZai = gamma;
    p.m_bYeTi = 1;
    // The smaller of the two counts keeps the copy inside the parameters' rows. A null ballast
    // copies nothing.
    const int cells = std::min(BoundedCellCount(caisson.m_nHQ), p.RowCount());
    for (int i = 0; ballast && i < cells; ++i) p.m_dYaZaiH[static_cast<std::size_t>(i)] = ballast[i];
}

}  // namespace

int RunFuYouStandAlone(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<CFuYouToolData, CDlgFuYouTool, CFuYouToolJiSuan, CFuYouToolResult>(
        workPath, title, DescribeFuYou);
}

int RunFuYouHost(const double* host, gravitymodel::CGRQWFangAn* scheme, const double* ballast, double gamma,
                 double* gm) {
    // Set first, so every early return leaves NaN.
    NotCalculated(gm);
    // Without the caller's work folder the files would land in the current
    // folder.
    if (G_strWorkPath.empty()) return 0;
    gravitymodel::CGRQWChenXiang_JuXing* caisson =
        scheme && scheme->DuanMian ? scheme->DuanMian->ChenXiang.get() : nullptr;
    if (!caisson) return 0;
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CFuYouToolData>();
    const std::string path = G_strWorkPath + "FYWDJS.dat";
    // A refused file returns before SaveData, so it is not overwritten.
    if (dialogshell::OpenDataFile(*data, path, nullptr) == dialogshell::DataFileOpen::Refused) return 2;
    TakeOverFromHost(*data, *caisson, host, ballast, gamma);

    CDlgFuYouCalc dialog(data.get());
    dialog.DoModal();
    // Saved even without a calculation, which keeps edits made in the dialog.
    data->SaveData(path);
    if (!dialog.Calculated()) return 2;
    if (gm) *gm = dialog.MetacentricHeight();
    return 1;
}

}  // namespace floatcheck
