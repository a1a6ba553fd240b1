// The multi-case hoisting tool: descriptor, result file, the checks, the
// sweep and its figure.

#include <algorithm>
#include <cmath>

#include <calcframe/text_file.h>
#include <pilehoistkit/hoist_kit.h>
#include <ui/requests.h>

#include "pilehoistcases/lddm_tool.h"

namespace pilehoistcases {

// The single figure title belongs to tab 0, the one CreateJt draws.
void Describe6DDM(C6DDDataMGK& data) {
    data.m_strCode = "6DDM";
    data.m_strCaption = "多工况六点吊运计算";
    data.m_strFileStem = "ZadeZuz_6DDM";
    data.m_strFullName = "多工况六点吊运计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 1;
    data.m_nFlag[3] = 0;
    data.m_nFlag[6] = 0;
    data.m_nFlag[9] = 1;
    data.AddJtTitle("内力包络图");
    data.AddJssTitle("计算书");
}

// Success means only that the tag matches. No moments or shears are restored, so they have to be
// calculated again.
int C6DDMGKResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    return 1;
}

int C6DDMGKResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // The outcome of closing decides the result, so a failure reported at that point is not taken
    // for a saved file.
    return file->Close() ? 1 : 0;
}

// The wall check shows its own box, hence the bare return. The cases are looked at only when the
// arrangement is free of faults, so at most one box appears.
int C6DDMGKJiSuan::CheckData() {
    C6DDDataMGK& d = Data();
    if (!pilehoistkit::WallLeavesACore(d)) return 0;
    std::string fault = pilehoistkit::ArrangementFault(d, false);
    if (fault.empty()) fault = pilehoistkit::CaseFault(d);
    if (!fault.empty()) {
        ui::MessageBox(nullptr, fault, "提示", ui::MB_OK);
        return 0;
    }
    return 1;
}

int C6DDMGKJiSuan::JiSuan() {
    C6DDDataMGK& d = Data();
    // Bounds the copy below to the fixed number of records; a negative count becomes 0.
    m_calc.m_nGKNum = std::clamp(d.m_nGKNum, 0, C6DDDataMGK::kMaxCases);
    for (int i = 0; i < m_calc.m_nGKNum; ++i) m_calc.m_GK[i] = d.m_GK[i];
    m_calc.m_Param = d.m_Param;
    m_calc.m_dGammaPile = d.m_dGammaPile;
    m_calc.m_dGammaCore = d.m_dGammaCore;
    m_calc.m_dGammaWater = d.m_dGammaWater;
    // The pile goes in by pointer while the other inputs were copied. The largest moment and shear
    // land in m_dM and m_dV, which the document prints.
    return m_calc.CalDZNL(&d.m_Zhuang, m_dM, m_dV) == 1 ? 1 : 0;
}

int C6DDMGKJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    // Draws from m_calc, so JiSuan has to run first. Another tab or a null canvas draws nothing
    // and still returns 1.
    if (canvas && tab == 0) m_calc.DrawNLBL(canvas, 0, 0);
    return 1;
}

// M1 = 40 with M2 = -55 gives -55; M1 = -40 with M2 = 25 gives 25, as 25 exceeds -40. Equality
// gives M1.
double PrintedMoment(const tag_KPt_DZ& station) {
    // Kept as the tool has always printed it: the right moment's magnitude
    // against the left moment with its sign.
    return std::fabs(station.M2) > station.M1 ? station.M2 : station.M1;
}

}  // namespace pilehoistcases
