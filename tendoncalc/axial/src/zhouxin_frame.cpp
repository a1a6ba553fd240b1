// The axial-tension calculation's frame: the framework slots, the check of
// the member, the parameter step, the section quantities and the run.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <winport/message_box.h>

#include "axial_detail.h"
#include "tendoncalc/zhouxin_jisuan.h"

using tendoncalc::axial::kSmallFpy;

namespace {

constexpr double kAxialQuarterPi = 0.7853981633974483;

}  // namespace

// Materials, areas and losses stay those of the left-hand object, so Ini_Data has to run before
// they describe the newly bound member.
CZhouXinJiSuan& CZhouXinJiSuan::operator=(const CZhouXinJiSuan& other) {
    pData = other.pData;
    nSpare = other.nSpare;
    return *this;
}

int CZhouXinJiSuan::CheckData() {
    if (!pData) return 0;
    const char* field = tendoncalc::FirstInvalidAxialField(*pData);
    if (!*field) {
        // The material values the formulas divide by, from a scratch step
        // that leaves this object and the member as they are.
        CZhouXinJiSuan probe(*this);
        // The member is copied as well because Ini_Data writes dDuctArea of a pretensioned member.
        // The probe must point at the copy before the step runs.
        CZhouXinData member(*pData);
        probe.pData = &member;
        probe.Ini_Data();
        // Each value is a divisor later: fpy in Get_Ap, fy in default_min_PJ, Ec in the modular
        // ratios, fcuPre in PreLoss5. The negated comparisons also catch NaN.
        if (std::fabs(probe.fpy) < kSmallFpy) field = "nSteelGrade";
        else if (!(std::fabs(probe.fy) > 0)) field = "nRebarGrade";
        else if (!(std::fabs(probe.Ec) > 0)) field = "nConcreteGrade";
        else if (!(probe.fcuPre > 0)) field = "dStrengthRatio";
        else if (member.nTensionMethod == 0 && !(Get_JMArea() - probe.Ap > 0)) field = "nTendonCount";
    }
    if (!*field) return 1;
    tell_error(0, std::string("数据“") + field + "”有误，不能计算。");
    return 0;
}

int CZhouXinJiSuan::JiSuan() {
    // Has to come first: the run below takes fpy, fy and As from this object and does not compute
    // them itself.
    Ini_Data();
    return JiSuan(pData);
}

int CZhouXinJiSuan::JiSuan_AfterModify() { return 1; }

int CZhouXinJiSuan::CreateJt(int, CBase_SGT*, CChang*) { return -1; }

int CZhouXinJiSuan::SetDefPeiJin() {
    winport::MessageBox(nullptr, "设置缺省配筋, 尚未完成 !", "");
    return 1;
}

int CZhouXinJiSuan::DrawSGT(DXF*, int, int) {
    winport::MessageBox(nullptr, "绘制施工图, 尚未完成 !", "");
    return 1;
}

int CZhouXinJiSuan::ChengZaiLi_JiSuan() {
    winport::MessageBox(nullptr, "承载力计算, 尚未完成 !", "");
    return 1;
}

int CZhouXinJiSuan::ChengZaiLi_YanSuan() {
    winport::MessageBox(nullptr, "承载力验算, 尚未完成 !", "");
    return 1;
}

// The order matters. The ratios need Es, Ep and Ec, ρmin needs ft and fy, An needs αEs, As and,
// when pretensioned, Ap, and A0 needs An. Without a member nothing changes and the result is still
// 1.
int CZhouXinJiSuan::Ini_Data() {
    if (!pData) return 1;
    CZhouXinData& d = *pData;
    Get_Con_CanShu(d);
    Get_GJ_CanShu(d);
    alphaEs = Es / Ec;
    alphaEp = Ep / Ec;
    default_min_PJ();
    Get_sigcon(d);
    Get_fcu(d);
    Get_YYLGJ_Ap();
    Get_FYYLGJ_As();
    Get_JingJM_An();
    Get_HuanSuan_A0();
    return 1;
}

int CZhouXinJiSuan::default_min_PJ() {
    // With ft = 1.43 and fy = 360 the first term is 0.00179, so 0.002 governs and ρmin is 0.8 %.
    // With ft = 1.71 and fy = 300 it is 0.00257, giving about 1.03 %.
    double r = 0.45 * ft / fy;
    if (r < 0.002) r = 0.002;
    dMinRatio = 4 * r;
    return 1;
}

int CZhouXinJiSuan::Get_YYLGJ_Ap() {
    if (!pData) return 1;
    Ap = pData->nTendonCount * Get_YYLGJ_A(*pData, pData->fTendonDia);
    return 1;
}

int CZhouXinJiSuan::Get_FYYLGJ_As() {
    if (!pData) return 1;
    As = pData->nBarCount * tendoncalc::axial::BarArea(pData->nBarDia);
    return 1;
}

int CZhouXinJiSuan::Get_JingJM_An() {
    if (!pData) return 1;
    CZhouXinData& d = *pData;
    // This changes the bound member, not just this object: the tendons displace their own area of
    // concrete, and any duct area entered before is lost.
    if (d.nTensionMethod == 0) d.dDuctArea = Ap;
    // The gross area already counts concrete where the bars lie, so only the excess αEs − 1 is
    // added. For 200 × 200 with a duct area of 1000, αEs = 7 and As = 800, An = 40000 − 1000 +
    // 4800 = 43800.
    const double steel = (alphaEs - 1) * As;
    if (d.nSectionType == 0) An = d.nB * d.nH - d.dDuctArea + steel;
    else An = std::numbers::pi * (d.nD * d.nD) / 4 - d.dDuctArea + steel;
    return 1;
}

int CZhouXinJiSuan::Get_HuanSuan_A0() {
    // The full αEp applies, not αEp − 1, because An has already lost the tendon or duct area. With
    // An = 43800, αEp = 6 and Ap = 500, A0 is 46800.
    A0 = alphaEp * Ap + An;
    return 1;
}

double CZhouXinJiSuan::Get_JMArea() const {
    if (!pData) return 0;
    if (pData->nSectionType == 0) return static_cast<double>(pData->nB) * pData->nH;
    if (pData->nSectionType == 1) return kAxialQuarterPi * pData->nD * pData->nD;
    return 0;
}

// Any section type other than 1 is treated as a rectangle here, whereas Get_JMArea gives 0 for an
// unknown type. Without a member both outputs keep their old values.
int CZhouXinJiSuan::Get_JM_CanShu(double& area, double& perimeter) {
    if (!pData) return 1;
    const CZhouXinData& d = *pData;
    if (d.nSectionType == 1) {
        area = std::numbers::pi * d.nD * d.nD / 4;
        perimeter = std::numbers::pi * d.nD;
    } else {
        area = static_cast<double>(d.nB) * d.nH;
        perimeter = 2.0 * (d.nB + d.nH);
    }
    return 1;
}

double CZhouXinJiSuan::DesignTension() const {
    if (!pData) return 0;
    // Loads are in kN and the result in N: 1.3 × 300 + 1.5 × 100 = 540 kN becomes 540000 N when
    // both further factors are 1.
    const float loads = pData->fGammaG * pData->fNg + pData->fGammaQ * pData->fNq;
    return loads * pData->dGamma0 * pData->dSeismicBending * 1000;
}

double CZhouXinJiSuan::SigconAtTensioning() const {
    return pData && pData->nOverTension != 0 ? sigcon * pData->dOverTensionFactor : sigcon;
}

double CZhouXinJiSuan::Get_Ap() {
    if (!pData) return 0;
    const float loads = pData->fGammaG * pData->fNg + pData->fGammaQ * pData->fNq;
    // Unlike DesignTension this leaves out dSeismicBending, so dApReq can differ from the area the
    // report asks for.
    const double n = loads * pData->dGamma0 * 1000;
    if (std::fabs(fpy) < kSmallFpy) fpy = kSmallFpy;
    // With n = 540000, fy = 360, As = 804 and fpy = 1320 this gives about 190 mm². It is negative
    // when the ordinary bars alone carry the tension.
    return (n - fy * As) / fpy;
}

double CZhouXinJiSuan::Estimate_Ap(CZhouXinData* data) {
    if (!data) return 0;
    if (std::fabs(fpy) < kSmallFpy) {
        fpy = 10.0;
        tell_error1(0, "估算预应力钢筋面积时\n，预应力钢筋抗拉强度设计值为0!");
        return 0;
    }
    const float loads = data->fGammaG * data->fNg + data->fGammaQ * data->fNq;
    const double n = loads * data->dGamma0 * 1000;
    // Only the loads and γ0 come from the argument; fy, As and fpy are those this object already
    // holds.
    return (n - fy * As) / fpy;
}

int CZhouXinJiSuan::JiSuan(CZhouXinData* data) {
    pData = data;
    if (!data) return 1;
    // Set before the canvas is made, so the required area is available even when no sketch can be
    // drawn.
    dApReq = Get_Ap();
    auto canvas = CBase_SGT::NewMemDxf();
    if (!canvas) return 1;
    data->Draw_JianTu(canvas.get());
    tendoncalc::MemberSketchState state;
    if (data->nSectionType == 0) Draw_RecStl(*data, canvas.get(), state);
    else Draw_CirSt(*data, canvas.get(), state);
    // The sketch goes inside the work path under the member's own figure
    // name: never without a work path, never a stem that leaves it.
    if (!G_strWorkPath.empty() && data->StemIsSafe()) {
        const std::filesystem::path path = std::filesystem::path(G_strWorkPath) / data->GetJtFileName(0);
        canvas->Write_MemDxf_To_File(path.string(), 1);
    }
    return 1;
}
