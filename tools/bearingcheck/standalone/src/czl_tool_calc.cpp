// The stand-alone bearing-capacity check, calculation, figure and result file.

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>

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
    const CDiJiChengZaiLiJiSuan& b = Data().bearing;
    const struct {
        const char* label;
        double value;
        double low, high;
    } fields[] = {{"计算面宽度Be(m)", b.givenWidth, 0.001, CDiJiChengZaiLiJiSuan::kMaxWidth},
                  {"计算面标高(m)", b.loadLevel, -toolframe::kLargestToolValue, toolframe::kLargestToolValue},
                  {"计算面起始x坐标(m)", b.loadLeftX, -toolframe::kLargestToolValue, toolframe::kLargestToolValue},
                  {"计算面前端竖向应力标准值(kPa)", b.pressureLeft, 0.0, toolframe::kLargestToolValue},
                  {"计算面后端竖向应力标准值(kPa)", b.pressureRight, 0.0, toolframe::kLargestToolValue},
                  {"计算面上水平合力标准值(kN/m)", b.horizontalForce, 0.0, toolframe::kLargestToolValue},
                  {"作用综合分项系数γs", b.verticalFactor, 0.0, toolframe::kLargestToolValue},
                  {"计算面以上边载标准值(kPa)", b.surcharge, 0.0, toolframe::kLargestToolValue},
                  {"极角增量(°)", b.spiralStep, CDiJiChengZaiLiJiSuan::kMinSpiralStep,
                   CDiJiChengZaiLiJiSuan::kMaxSpiralStep}};
    for (const auto& field : fields) {
        if (toolframe::IsToolValue(field.value) && field.value >= field.low && field.value <= field.high) continue;
        // A bound at the tables' largest value bounds nothing: the range is
        // told by the bound that holds.
        std::string fault;
        if (!toolframe::IsToolValue(field.value))
            fault = calcframe::FormatTyped("%s的值无效", field.label);
        else if (field.high >= toolframe::kLargestToolValue)
            fault = field.low == 0 ? calcframe::FormatTyped("%s不能小于零", field.label)
                                   : calcframe::FormatTyped("%s的值%g不能小于%g", field.label, field.value, field.low);
        else
            fault = calcframe::FormatTyped("%s的值%g不在%g…%g之内", field.label, field.value, field.low, field.high);
        ui::MessageBox(nullptr, fault + "，不计算地基承载力!");
        return 0;
    }
    if (b.intervalCount < 1 || b.intervalCount > CDiJiChengZaiLiJiSuan::kMaxIntervals) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("分区数M的值%d不在1…%d之内，不计算地基承载力!", b.intervalCount,
                                                       CDiJiChengZaiLiJiSuan::kMaxIntervals));
        return 0;
    }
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
