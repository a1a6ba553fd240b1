// The stand-alone bearing-capacity check, calculation, figure and result file.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>

#include "bearingcheck/czl_tables.h"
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

namespace {

// A real of the input with the range the calculation takes; below `high`
// only, where `high` itself has no value (a friction angle of 90°).
struct BoundedField {
    std::string label;
    double value;
    double low, high;
    bool belowHigh = false;
};

bool InRange(const BoundedField& field) {
    if (!toolframe::IsToolValue(field.value) || field.value < field.low) return false;
    return field.belowHigh ? field.value < field.high : field.value <= field.high;
}

std::string RangeFault(const BoundedField& field) {
    // A bound at the tables' largest value bounds nothing: the range is
    // told by the bound that holds.
    if (!toolframe::IsToolValue(field.value)) return calcframe::FormatTyped("%s的值无效", field.label);
    if (field.high >= toolframe::kLargestToolValue)
        return field.low == 0 ? calcframe::FormatTyped("%s不能小于零", field.label)
                              : calcframe::FormatTyped("%s的值%g不能小于%g", field.label, field.value, field.low);
    if (field.belowHigh)
        return calcframe::FormatTyped("%s的值%g不在%g…%g之内(须小于%g)", field.label, field.value, field.low,
                                      field.high, field.high);
    return calcframe::FormatTyped("%s的值%g不在%g…%g之内", field.label, field.value, field.low, field.high);
}

constexpr double kAnyLow = -toolframe::kLargestToolValue;
constexpr double kAnyHigh = toolframe::kLargestToolValue;
// A friction angle of 90° or more has no tangent the formulas can take.
constexpr double kRightAngle = 90.0;

// The cells of the geology the foundation type reads: the first layer for
// uniform soil; the borehole top and every layer for layered soil; every
// borehole's position, top and layer bottoms and the first borehole's
// layers for non-uniform soil. Labels as the tables show them.
void AddGeologyFields(const CDiJiChengZaiLiJiSuan& b, std::vector<BoundedField>& fields) {
    const gravitymodel::CMTDiZhi& geology = b.geology;
    const gravitymodel::CMTBZZK& first = geology.Holes[0];
    const int layers = b.soilMode == kUniformSoil ? 1 : first.UsedLayers();
    for (int i = 0; i < layers; ++i) {
        const gravitymodel::CMTBZDC& layer = first.Layers[static_cast<std::size_t>(i)];
        const std::string row = b.soilMode == kUniformSoil ? std::string() : calcframe::FormatTyped("第%d层", i + 1);
        if (b.soilMode == kLayeredSoil) fields.push_back({row + "层底标高(m)", layer.BottomElev, kAnyLow, kAnyHigh});
        fields.push_back({row + "重度(kN/m3)", layer.GamaAbove, 0.0, kAnyHigh});
        fields.push_back({row + "浮重度(kN/m3)", layer.GamaBelow, 0.0, kAnyHigh});
        fields.push_back({row + "粘聚力(kPa)", layer.CAbove, 0.0, kAnyHigh});
        fields.push_back({row + "内摩擦角(°)", layer.FaiAbove, 0.0, kRightAngle, true});
    }
    if (b.soilMode == kLayeredSoil) fields.push_back({"孔口标高(m)", first.TopElev, kAnyLow, kAnyHigh});
    if (b.soilMode != kNonUniformSoil) return;
    const int holes = std::clamp(geology.HoleCount, 0, gravitymodel::CMTDiZhi::kMaxHoles);
    for (int h = 0; h < holes; ++h) {
        const gravitymodel::CMTBZZK& hole = geology.Holes[static_cast<std::size_t>(h)];
        const std::string column = calcframe::FormatTyped("钻孔%d", h + 1);
        fields.push_back({column + "孔口X坐标(m)", hole.Position, kAnyLow, kAnyHigh});
        fields.push_back({column + "孔口高程(m)", hole.TopElev, kAnyLow, kAnyHigh});
        for (int i = 0; i < std::min(hole.UsedLayers(), first.UsedLayers()); ++i)
            fields.push_back({calcframe::FormatTyped("%s第%d层底高程(m)", column, i + 1),
                              hole.Layers[static_cast<std::size_t>(i)].BottomElev, kAnyLow, kAnyHigh});
    }
}

// λ = γk·Be/(qk·tanφk + ck) of the uniform and layered models: without a
// side load on soil of no cohesion its divisor is zero. The factors are
// taken on a copy set up as the calculation sets it (the entered width and
// stresses, the strength pairs copied).
bool LambdaDefined(const CDiJiChengZaiLiJiSuan& b) {
    if (b.soilMode == kNonUniformSoil || b.surcharge != 0) return true;
    CDiJiChengZaiLiJiSuan trial = b;
    trial.progressParent = nullptr;
    trial.widthFromSpread = 0;
    trial.pressureFromSpread = 0;
    CopyStrengthToSecondPair(trial.geology.Holes[0]);
    CDiJiCZL_Result factors;
    trial.GetFk(&factors);
    return std::isfinite(factors.lambda);
}

}  // namespace

int CDiJiCZLToolJiSuan::CheckData() {
    const CDiJiChengZaiLiJiSuan& b = Data().bearing;
    std::vector<BoundedField> fields = {
        {"计算面宽度Be(m)", b.givenWidth, 0.001, CDiJiChengZaiLiJiSuan::kMaxWidth},
        {"计算面标高(m)", b.loadLevel, kAnyLow, kAnyHigh},
        {"计算面起始x坐标(m)", b.loadLeftX, kAnyLow, kAnyHigh},
        {"计算面前端竖向应力标准值(kPa)", b.pressureLeft, 0.0, kAnyHigh},
        {"计算面后端竖向应力标准值(kPa)", b.pressureRight, 0.0, kAnyHigh},
        {"计算面上水平合力标准值(kN/m)", b.horizontalForce, 0.0, kAnyHigh},
        {"重要性系数γ0", b.checkFactorA, kSmallestFactor, kAnyHigh},
        {"作用综合分项系数γs", b.verticalFactor, 0.0, kAnyHigh},
        {"抗力分项系数γR", b.checkFactorB, kSmallestFactor, kAnyHigh},
        {"计算面以上边载标准值(kPa)", b.surcharge, 0.0, kAnyHigh},
        {"极角增量(°)", b.spiralStep, CDiJiChengZaiLiJiSuan::kMinSpiralStep, CDiJiChengZaiLiJiSuan::kMaxSpiralStep}};
    AddGeologyFields(b, fields);
    for (const BoundedField& field : fields) {
        if (InRange(field)) continue;
        ui::MessageBox(nullptr, RangeFault(field) + "，不计算地基承载力!");
        return 0;
    }
    if (b.intervalCount < 1 || b.intervalCount > CDiJiChengZaiLiJiSuan::kMaxIntervals) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("分区数M的值%d不在1…%d之内，不计算地基承载力!", b.intervalCount,
                                                       CDiJiChengZaiLiJiSuan::kMaxIntervals));
        return 0;
    }
    if (!LambdaDefined(b)) {
        ui::MessageBox(nullptr, "计算面以上边载标准值(kPa)为零而地基土无粘聚力：λ = γk·Be/(qk·tanφk + ck)的分母为零，"
                                "不计算地基承载力!");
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
