// The single-position hoisting tool: descriptor, result file, the checks,
// the calculation, the figures and the pulley coordinates.

#include <calcframe/text_file.h>
#include <dialogshell/run_record.h>
#include <pilehoistkit/hoist_kit.h>
#include <ui/requests.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {

// Carries one C6DDData from its descriptor through the pulley coordinates and the checks to the
// reactions, the largest moment and shear, and the figures. ComputePulleyCoordinates writes the
// coordinates into the data's parameters and sets the flag of the in-air or in-water state, and
// CheckData refuses a run until IsCalZB reports them. JiSuan then copies the inputs into m_calc.
// Tab 1 draws from m_calc and so needs JiSuan first, while tab 0 draws from the data alone.
void Describe6DD(C6DDData& data) {
    data.m_strCode = "M6DD";
    data.m_strCaption = "六点吊运计算";
    data.m_strFileStem = "ZadeZuz_6DD";
    data.m_strFullName = "六点吊运计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 1;
    data.m_nFlag[3] = 0;
    data.m_nFlag[6] = 0;
    data.m_nFlag[9] = 1;
    data.AddJtTitle("结果简图");
    data.AddJtTitle("内力图");
    data.AddJssTitle("计算书");
}

int C6DDResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    return 1;
}

int C6DDResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // The answer is Close's, so the file counts as saved only once it has closed well.
    return file->Close() ? 1 : 0;
}

int C6DDJiSuan::CheckData() {
    C6DDData& d = Data();
    if (!pilehoistkit::WallLeavesACore(d)) return 0;
    // An empty text means that the values passed.
    if (const std::string fault = pilehoistkit::ArrangementFault(d, true); !fault.empty()) {
        ui::MessageBox(nullptr, fault, "提示", ui::MB_OK);
        return 0;
    }
    // Kept: any edit of the current state's cells, and ticking "桩尖入水",
    // asks for the button again.
    if (!d.IsCalZB()) {
        ui::MessageBox(nullptr, kNoCoordinatesText, "提示", ui::MB_OK);
        dialogshell::NameMissingStep(kNoCoordinatesText);
        return 0;
    }
    return 1;
}

int C6DDJiSuan::JiSuan() {
    C6DDData& d = Data();
    // m_calc works on copies, so edits made after a run reach it only at the next JiSuan.
    m_calc.m_Param = d.m_Param;
    m_calc.m_dGammaPile = d.m_dGammaPile;
    m_calc.m_dGammaCore = d.m_dGammaCore;
    m_calc.m_dGammaWater = d.m_dGammaWater;
    return m_calc.CalDZNLOne(&d.m_Zhuang, d.m_bInWater, m_dM, m_dV) == 1 ? 1 : 0;
}

int C6DDJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    if (!canvas) return 1;
    if (tab == 0) Data().Draw_JianTu(canvas);
    if (tab == 1) m_calc.DrawNL(canvas, 0, 0);
    return 1;
}

int ComputePulleyCoordinates(C6DDData& data) {
    // The centre of gravity and the angle are those the sketch works out
    // for the present data.
    {
        // Drawn for what it leaves in the data, m_dJianTuXc and m_dJianTuTheta; the canvas is
        // dropped with the block.
        auto scratch = pilehoistkit::NewSketchCanvas();
        data.Draw_JianTu(scratch.get());
    }
    CDiaoZhuangJS6 rig;
    rig.m_Param = data.m_Param;
    rig.m_dGammaPile = data.m_dGammaPile;
    rig.m_dGammaCore = data.m_dGammaCore;
    rig.m_dGammaWater = data.m_dGammaWater;
    double* v = data.m_Param.m_dValue;
    using P = CDiaoZhuangJS6_Param;
    // Both pointers lead into the data's own m_dValue, so the coordinates found land there
    // directly, while rig reads its copy. With m_bInWater set, the in-air coordinates stay as they
    // were.
    double* along = v + (data.m_bInWater ? P::kWaterAlong : P::kAirAlong);
    double* across = v + (data.m_bInWater ? P::kWaterAcross : P::kAirAcross);
    if (rig.CalDDZBAFGV(data.m_dJianTuXc, data.m_dJianTuTheta, along, across) != 1) {
        ui::MessageBox(nullptr, kCoordinatesFailedText, "提示", ui::MB_OK);
        return 0;
    }
    (data.m_bInWater ? data.m_bCalZBWater : data.m_bCalZBAir) = 1;
    return 1;
}

}  // namespace pilehoist
