// The stand-alone bearing-capacity check, calculation, figure and result file.

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "bearingcheck/czl_tool_calc.h"

namespace bearingcheck {

namespace {
// A friction angle at or below this is no friction (the calculation's rule).
constexpr double kNoFriction = 0.001;
}  // namespace

bool BearingFormulaFails(const CDiJiCZL_Result& result) {
    if (result.frictionAngle > kNoFriction) return result.deltaPrime > result.frictionAngle;
    return result.kappa > 1.0;
}

void CopyStrengthToSecondPair(gravitymodel::CMTBZZK& borehole) {
    for (gravitymodel::CMTBZDC& layer : borehole.Layers) {
        layer.CBelow = layer.CAbove;
        layer.FaiBelow = layer.FaiAbove;
    }
}

int CDiJiCZLToolResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    return file && CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CDiJiCZLToolResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

int CDiJiCZLToolJiSuan::CheckData() {
    CopyStrengthToSecondPair(Data().bearing.geology.Holes[0]);
    return 1;
}

int CDiJiCZLToolJiSuan::JiSuan() {
    CDiJiCZLToolData& d = Data();
    CDiJiChengZaiLiJiSuan& calc = d.bearing;
    calc.progressParent = m_pPage;
    calc.widthFromSpread = 0;
    calc.pressureFromSpread = 0;
    CDiJiCZLToolResult& res = Res();
    res.vd = calc.GetVd();
    res.fk = calc.GetFk(&res.bearing);
    calc.progressParent = nullptr;
    d.UpdateFigureTabs();
    return 1;
}

int CDiJiCZLToolJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    CDiJiCZLToolData& d = Data();
    if (canvas && d.bearing.soilMode == kNonUniformSoil)
        Res().bearing.Draw_FeiJunZhiJT(canvas, &d.bearing.geology, 0.0, 0.0, 1.0);
    return 1;
}

int CDiJiCZLToolJiSuan::CreateJss(int, CRTF* writer) {
    if (writer) WriteDiJiCZLToolDocument(writer, Data(), Res());
    return 1;
}

}  // namespace bearingcheck
