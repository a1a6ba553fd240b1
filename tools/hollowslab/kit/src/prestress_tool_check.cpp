// What a calculation of a prestressed member tool can take: the values the
// tool's tables show within the tables' limits, the member's own check and
// the tool's geometry, each refusal by the label of its cell.

#include <cstring>

#include <materials/material_lookup.h>

#include "prestresskit/prestress_tool_data.h"

namespace {

// The smallest value the tables take where they take no zero.
constexpr double kAboveZero = 1e-6;
// The largest force, moment, span or area the tables take.
constexpr double kTableMost = 1e6;

// A value of the tables with its label and the limits of its cell; a nan
// lies within no limits.
struct Bounded {
    const char* label;
    double value;
    double low;
    double high;
};

bool Within(const Bounded& b) { return b.value >= b.low && b.value <= b.high; }

// The labels of the member's fields, for the names its check gives.
struct FieldLabel {
    const char* field;
    const char* label;
};
constexpr FieldLabel kMemberLabels[] = {
    {"nTensionMethod", "张拉方式"},
    {"nSteelKind", "预应力钢筋类别"},
    {"nSteelGrade", "预应力钢筋种类"},
    {"nOverTension", "超张拉类型"},
    {"nRelaxation", "松弛类型"},
    {"dOverTensionFactor", "超张拉时张拉控制应力增大倍数"},
    {"nShimPlates", "加垫板的块数"},
    {"nShimGap", "每块后加垫板的缝隙"},
    {"dAnchorSlip", "锚具变形和内缩值a"},
    {"dAl", "砼局部受压面积Al"},
    {"dAb", "砼局部受压计算底面积Ab"},
    {"dTendonLength", "张拉端至锚固端的距离"},
    {"nDuctType", "孔道成型方式"},
    {"dCurveRadius", "曲线预应力筋的曲率半径"},
    {"dDistX", "张拉端至计算截面的距离"},
    {"dAngle", "曲线预应力筋的夹角"},
    {"dTempDiff", "砼加热养护时的温差"},
    {"nEnvironment", "构件的工作环境"},
    {"nDaysToLoad", "预加应力到承受外荷载的天数"},
    {"dDuctArea", "孔道面积"},
    {"nFptk", "强度标准值fptk"},
    {"nConcreteGrade", "混凝土强度等级"},
    {"nRebarGrade", "非预应力钢筋级别"},
    {"bSeismic", "是否考虑抗震"},
    {"dSigconCoef", "受拉区张拉控制应力系数"},
    {"dStrengthRatio", "施加预应力时砼强度百分比"},
    {"nCrackGrade", "裂缝控制等级"},
    {"dSeismicShear", "抗剪计算时抗震调整系数"},
    {"dSeismicBending", "抗弯计算时抗震调整系数"},
    {"dGammaDBending", "抗弯计算结构系数"},
    {"dGammaDShear", "抗剪计算结构系数"},
    {"dAlphaCt", "混凝土拉应力限制系数"},
    {"aGrid", "方格网间接钢筋"},
    {"spiral", "螺旋式间接钢筋"},
    {"bLocalCompression", "是否进行局部受压验算"},
    {"nCover", "钢筋保护层厚度"},
    {"bSpiralRing", "是否为配螺旋筋的环形构件"},
    {"nIndirectForm", "间接钢筋形式"},
    {"dGamma0", "结构重要性系数"},
    {"fShrinkageStrain", "混凝土收缩应变系数终极值"},
    {"fCreepCoef", "混凝土徐变系数终极值"},
    {"fTimeShrinkCreep", "随时间变化的预应力收缩徐变损失系数"},
    {"fTimeRelaxation", "随时间变化的预应力松弛损失系数"},
    {"nSectionType", "截面类型"},
    {"dB", "截面腹板宽度"},
    {"dH", "截面高度"},
    {"dTensionFlangeB", "下翼缘宽度"},
    {"dTensionFlangeH", "下翼缘高度"},
    {"dCompFlangeB", "上翼缘宽度"},
    {"dCompFlangeH", "上翼缘高度"},
    {"nRowCount", "钢筋排数"},
    {"nPTPerBundle", "受拉区预应力钢筋每束根数"},
    {"nPCPerBundle", "受压区预应力钢筋每束根数"},
    {"fPTDia", "受拉区预应力钢筋直径"},
    {"fPCDia", "受压区预应力钢筋直径"},
    {"nSTDia", "受拉区非预应力钢筋直径"},
    {"nSCDia", "受压区非预应力钢筋直径"},
    {"fPTDuctDia", "受拉区预应力钢筋孔道直径"},
    {"fPCDuctDia", "受压区预应力钢筋孔道直径"},
    {"nPTBundles", "受拉区预应力钢筋束数"},
    {"nPCBundles", "受压区预应力钢筋束数"},
    {"nSTBars", "受拉区非预应力钢筋根数"},
    {"nSCBars", "受压区非预应力钢筋根数"},
    {"fPTDist", "受拉区预应力钢筋到受拉边缘的距离"},
    {"fPTJackDist", "受拉区预应力钢筋张拉端至计算截面的距离"},
    {"fPTRadius", "曲线筋的曲率半径"},
    {"fPTAngle", "曲线筋与X轴的夹角"},
    {"fPCDist", "受压区预应力钢筋到受压边缘的距离"},
    {"fPCJackDist", "受压区预应力钢筋张拉端至计算截面的距离"},
    {"fSTDist", "受拉区非预应力钢筋到受拉边缘的距离"},
    {"fSCDist", "受压区非预应力钢筋到受压边缘的距离"},
    {"fSpan", "计算跨度"},
    {"fDeflCoef", "挠度系数α"},
    {"fLiftFactor", "起吊动力系数"},
    {"fUnitWeight", "钢筋混凝土重度"},
};

const char* LabelOfMemberField(const char* field) {
    for (const FieldLabel& known : kMemberLabels)
        if (std::strcmp(known.field, field) == 0) return known.label;
    return field;
}

// The label of the first value the tables show outside its cell's limits,
// or null.
const char* FirstOutsideTheTables(const CWanQuData& d) {
    const auto widened = [](float limit) { return static_cast<double>(limit); };
    const Bounded always[] = {
        {"恒载弯矩标准值", d.fMg, 0, kTableMost},
        {"恒载剪力标准值", d.fVg, 0, kTableMost},
        {"恒载分项系数", d.fGammaG, kAboveZero, 10},
        {"活载弯矩标准值", d.fMq, 0, kTableMost},
        {"活载剪力标准值", d.fVq, 0, kTableMost},
        {"活载分项系数", d.fGammaQ, kAboveZero, 10},
        {"准永久值系数", d.fPsiQ, 0, 10},
        {"频遇值系数", d.fPsiF, 0, 10},
        {"结构重要性系数", d.dGamma0, 0.5, 2},
        {"抗剪计算结构系数", d.dGammaDShear, 1, 2},
        {"抗弯计算结构系数", d.dGammaDBending, kAboveZero, kTableMost},
        {"受拉区张拉控制应力系数", d.dSigconCoef, widened(0.4f), 1},
        {"张拉端至锚固端的距离", d.dTendonLength, widened(1e-6f), kTableMost},
        {"施加预应力时砼强度百分比", d.dStrengthRatio, 0.75, 1},
        {"钢筋混凝土重度", d.fUnitWeight, kAboveZero, 100},
        {"抗弯计算时抗震调整系数", d.dSeismicBending, kAboveZero, kTableMost},
        {"抗剪计算时抗震调整系数", d.dSeismicShear, kAboveZero, kTableMost},
        {"计算跨度", d.fSpan, widened(1e-6f), kTableMost},
        {"挠度系数α", d.fDeflCoef, kAboveZero, 1},
        {"起吊动力系数", d.fLiftFactor, kAboveZero, 10},
        {"受拉区预应力钢筋直径", d.fPTDia, 0, 50},
        {"受压区预应力钢筋直径", d.fPCDia, 0, 50},
        {"受拉区预应力钢筋孔道直径", d.fPTDuctDia, 0, 1000},
        {"受压区预应力钢筋孔道直径", d.fPCDuctDia, 0, 1000},
        {"受拉区非预应力钢筋直径", static_cast<double>(d.nSTDia), 0, tendoncalc::kMaxBarDia},
        {"受压区非预应力钢筋直径", static_cast<double>(d.nSCDia), 0, tendoncalc::kMaxBarDia},
    };
    for (const Bounded& b : always)
        if (!Within(b)) return b.label;
    // The cells a table shows only with their switch.
    const struct {
        bool shown;
        Bounded bounded;
    } switched[] = {
        {d.nRowCount[1] > 0, {"受压区张拉控制应力系数", d.fSigconCoefC, widened(0.4f), widened(0.8f)}},
        {d.nOverTension == 1, {"超张拉时张拉控制应力增大倍数", d.dOverTensionFactor, 1, 10}},
        {d.nTensionMethod == 0, {"砼加热养护时的温差", d.dTempDiff, 0, 100}},
        {d.nDaysToLoad > 0, {"混凝土收缩应变系数终极值", d.fShrinkageStrain, 0, 1e7}},
        {d.nDaysToLoad > 0, {"混凝土徐变系数终极值", d.fCreepCoef, 0, 1e7}},
        {d.nDaysToLoad > 0, {"随时间变化的预应力松弛损失系数", d.fTimeRelaxation, widened(0.1f), 1}},
        {d.nDaysToLoad > 0, {"随时间变化的预应力收缩徐变损失系数", d.fTimeShrinkCreep, widened(0.1f), 1}},
        {d.nTensionMethod == 1 && d.bLocalCompression != 0, {"砼局部受压面积Al", d.dAl, widened(1e-6f), kTableMost}},
        {d.nTensionMethod == 1 && d.bLocalCompression != 0, {"砼局部受压计算底面积Ab", d.dAb, widened(1e-6f), kTableMost}},
        {d.nCrackGrade == 1, {"混凝土拉应力限制系数", d.dAlphaCt, 0, 1}},
        {d.bCheckShear != 0, {"箍筋肢数", static_cast<double>(d.nStirrupLegs), 2, 60}},
        {d.bCheckShear != 0, {"箍筋直径", static_cast<double>(d.nStirrupDia), 6, 50}},
        {d.bCheckShear != 0, {"箍筋间距", static_cast<double>(d.nStirrupSpacing), 70, 500}},
    };
    for (const auto& cell : switched)
        if (cell.shown && !Within(cell.bounded)) return cell.bounded.label;
    // A stirrup grade the material table does not hold has no strength.
    Rein_Prop stirrup;
    if (d.bCheckShear != 0 && !d.customMaterials.m_bCustomGJ &&
        !get_rein_property(d.nStirrupGrade, &stirrup, materials::CodeEdition::JTS151_2011))
        return "箍筋级别";
    return nullptr;
}

}  // namespace

const char* CPrestressToolData::FirstInvalidField() {
    if (const char* own = FirstInvalidOwnField()) return own;
    // The member's section comes from the tool's geometry, checked above.
    FormSection();
    if (const char* table = FirstOutsideTheTables(*this)) return table;
    const char* member = tendoncalc::FirstInvalidMemberField(*this);
    return *member ? LabelOfMemberField(member) : nullptr;
}
