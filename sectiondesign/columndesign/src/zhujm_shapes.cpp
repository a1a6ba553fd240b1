// The column driver's rules calls by section shape: the data into the
// rules object of the shape, the design and, for the calculation kinds that
// ask for it, the capacity check of the selected bars; the rules' areas,
// stirrups, capacities and variable stores into the result.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <calcframe/messages.h>
#include <calcframe/numerics/clamp_to_int.h>

#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result_access.h"

namespace {

// The bar distance as the rules take it, whole millimetres; a value that is
// not a number or beyond int never reaches the conversion.
int BarDistance(float as) {
    return calcframe::ClampToInt(as, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Loads below this size count as absent. The same value serves the input loads and, in
// CheckGivenSteel, the moments already held by the rules.
constexpr float kShapeTol = 1e-6f;

bool Present(float v) { return std::fabs(v) > kShapeTol; }

// The design part runs for kinds 0 and 2, the check part for 1 and 2.
bool Designs(const CZhuJMData& d) { return d.nJiSuanType == 0 || d.nJiSuanType == 2; }
bool Checks(const CZhuJMData& d) { return d.nJiSuanType == 1 || d.nJiSuanType == 2; }

// Sum of the four selected faces.
double SelectedTotal(const CZhuXuanJinRes& s) {
    return s.ZJShang.m_dArea + s.ZJXia.m_dArea + s.ZJZuo.m_dArea + s.ZJYou.m_dArea;
}

}  // namespace

void CZhuJMJiSuan::SetCustom(PJ_COLUMN_GangGong2011* rules) {
    const CCustomJMData& c = Data()->CustomRC;
    if (c.m_bCustomCon[0]) rules->SetCustomCon(c.m_ConProp[0]);
    if (c.m_bCustomZJ[0]) rules->SetCustomReinZ(c.m_ZJProp[0]);
    if (c.m_bCustomGJ) rules->SetCustomReinG(c.m_GJProp);
}

// Loads grades, cover and tendons; the loads and sizes of the case follow through set_value. It
// also writes to the input data: bDuiChengPJ becomes 1 here, so a caller that needs the user's
// choice has to read it before this call.
void CZhuJMJiSuan::PrepareRules(PJ_COLUMN_GangGong2011& rules, const CColuYYLData* tendons, int cover,
                                CZhuJMResult* r) {
    CZhuJMData& d = *Data();
    d.bDuiChengPJ = 1;
    d.bSideGouZao = 1;
    rules.useSimplifiedFormula = d.nXiaoPianYa;
    r->dYYLHandOver = 0;
    // Shapes without tendons clear what the shared object may hold.
    rules.IniYYLData(tendons, r->dYYLHandOver);
    // With tendons the grade is scaled by the transfer ratio, so grade 40 at 0.75 is passed as 30,
    // and the minimum steel ratio comes from the tendon record. Either ratio is a percentage: 0.6
    // reaches Ini as 0.006.
    const double grade = tendons ? d.nCGrade * tendons->m_dTransferRatio : d.nCGrade;
    const double rouMin = tendons ? tendons->m_dStored3 : d.fRouMin;
    rules.Ini(grade, d.nZJGrade, d.nGJGrade, static_cast<float>(rouMin / 100), d.nKangZhenDengJi, cover);
    SetCustom(&rules);
}

void CZhuJMJiSuan::CopyStirrups(PJ_COLUMN_GangGong2011& rules, CZhuJMResult* r) {
    const CZhuJMData& d = *Data();
    if (Present(d.fV1) && Present(d.fV2))
        tell_error(0, "双向受剪受拉压构件，规范无双向受剪承载力公式;\n此处按两个方向分别进行抗剪计算。");
    rules.LaYaJian_x();
    rules.LaYaJian_y();
    // The result holds stirrup areas per metre, hence the factor: 0.785 becomes 785. The larger
    // direction sets Av, so 785 and 502 give 785.
    r->Avx = rules.Avx * 1000.0;
    r->Avy = rules.Avy * 1000.0;
    r->Av = std::max(r->Avx, r->Avy);
    r->vsWan = rules.varWan;
    r->vsJian = rules.varJianNiu;
    // Jss_JianJS prints the Avy slot and not the Avx one. When X governs, its text is therefore
    // put into that slot under an X caption; on a tie the Y text stays.
    if (r->Avx > r->Avy) r->vsJian.SetText("Zhu.Jian.RTF.Avy", "X向箍筋面积计算", r->vsJian["Zhu.Jian.RTF.Avx"]);
}

// Common course of the rectangular and the holed section. setCase must load the same object that
// is passed as rules, or the design would run without this case's loads. An unsolved design
// returns -2 but stops nothing: the areas are still copied and the check still runs for kind 2.
int CZhuJMJiSuan::CalColumnFaces(PJ_COLUMN_GangGong2011& rules, const std::function<void()>& setCase,
                                 bool handOverLoss, CZhuJMResult* r) {
    CZhuJMData& d = *Data();
    const CColuYYLData* p = Prestress();
    PrepareRules(rules, p, BarDistance(d.asXia), r);
    setCase();
    int value = 1;
    if (Designs(d)) {
        rules.PianLaYa();
        if (!rules.solveOk) value = -2;
        if (p) {
            r->AsReqShang = r->AsReqXia = rules.Apx;
            r->AsReqZuo = r->AsReqYou = rules.Apy;
            // Two flags in one number: 2 for a negative Apx, 1 for a positive sigmaP0Fpy. Both
            // together give 3, on which Jss_ShiJiPJ reports failure and lists no bars.
            r->nYYLState = (rules.Apx >= 0 ? 0 : 2) + (rules.sigmaP0Fpy > 0 ? 1 : 0);
        } else {
            r->AsReqShang = r->AsReqXia = rules.Asx;
            r->AsReqZuo = r->AsReqYou = rules.Asy;
        }
        r->AsAll = r->AsReqShang + r->AsReqXia + r->AsReqZuo + r->AsReqYou;
        CopyStirrups(rules, r);
    }
    if (Checks(d)) CheckGivenSteel(rules, p != nullptr, handOverLoss, r);
    return value;
}

void CZhuJMJiSuan::CheckGivenSteel(PJ_COLUMN_GangGong2011& rules, bool prestressed, bool handOverLoss,
                                   CZhuJMResult* r) {
    r->XuanJin.pData = Data();
    r->XuanJin.pResult = r;
    r->XuanJin.Get_A_as();
    if (prestressed) r->XuanJin.Get_A_as_YYL();
    const CZhuXuanJinRes& s = r->XuanJin;
    const bool noMoment = !Present(rules.Mx) && !Present(rules.My);
    // Without moments all four faces carry the force; with a moment only the larger of bottom and
    // right counts. Top and bottom of 600 with left and right of 400 give 2000 or 600.
    const double given = noMoment ? SelectedTotal(s) : std::max(s.ZJXia.m_dArea, s.ZJYou.m_dArea);
    if (prestressed && handOverLoss) {
        // The total loss is set before GetSigmap0 is called, and the stress difference is then
        // renewed from it. The nYYLState of CalColumnFaces was derived from the earlier difference
        // and stays as it is.
        rules.sigma_l = zhures::TotalLoss(*r, 1);
        rules.sigmaP0Fpy = rules.GetSigmap0() - rules.propP.fy1;
    }
    zhures::CapacityPassed(*r) =
        prestressed ? rules.CheckMCapacity(nullptr, &given) : rules.CheckMCapacity(&given, nullptr);
    r->SecRes.CopyCapacityRes(&rules);
}

int CZhuJMJiSuan::CalColumnJX(int shape, CZhuJMResult* r) {
    const CZhuJMData& d = *Data();
    return CalColumnFaces(
        column,
        [&] {
            // Moments, forces and the length are scaled to N and mm. Compression is positive in
            // the input and negative in the rules, so 500 goes in as -500000. Moments and shears
            // go in as magnitudes; their signs are dropped here.
            column.set_value(std::fabs(d.fM1) * 1e6f, std::fabs(d.fV1) * 1e3f, std::fabs(d.fM2) * 1e6f,
                             std::fabs(d.fV2) * 1e3f, -1000 * d.fN, d.fB, d.fH, d.fD, 1000 * d.fL0, d.fEa,
                             d.fSGGYXS, d.fJianKuaBi, d.fKangZhenXS, static_cast<COLUMNJM_TYPE>(shape), d.bKangZhen);
        },
        true, r);
}

int CZhuJMJiSuan::CalColumnYKFX(int shape, CZhuJMResult* r) {
    const CZhuJMData& d = *Data();
    return CalColumnFaces(
        columnSquareHole,
        [&] {
            columnSquareHole.set_value(std::fabs(d.fM1) * 1e6f, std::fabs(d.fV1) * 1e3f, std::fabs(d.fM2) * 1e6f,
                                       std::fabs(d.fV2) * 1e3f, -1000 * d.fN, d.fB, d.fH, d.fD, 1000 * d.fL0,
                                       d.fEa, d.fSGGYXS, d.fJianKuaBi, d.fKangZhenXS,
                                       static_cast<COLUMNJM_TYPE>(shape), d.bKangZhen);
        },
        false, r);
}

int CZhuJMJiSuan::CalColumnYX(int shape, CZhuJMResult* r) {
    const CZhuJMData& d = *Data();
    PrepareRules(column, nullptr, BarDistance(d.asXia), r);
    column.set_value(std::fabs(d.fM1) * 1e6f, std::fabs(d.fV1) * 1e3f, std::fabs(d.fM2) * 1e6f,
                     std::fabs(d.fV2) * 1e3f, -1000 * d.fN, d.fB, d.fH, d.fD, 1000 * d.fL0, d.fEa, d.fSGGYXS,
                     d.fJianKuaBi, d.fKangZhenXS, static_cast<COLUMNJM_TYPE>(shape), d.bKangZhen);
    // The circle does not look at nJiSuanType: the design runs for every kind, and CheckGivenSteel
    // is not used.
    column.PianLaYa();
    const int value = column.solveOk ? 1 : -2;
    r->AsAll = column.As;
    column.LaYaJian_y();
    // A circle's stirrups for the resultant shear.
    r->Avx = r->Av = column.Avx * 1000.0;
    r->Avy = 0;
    r->vsWan = column.varWan;
    r->vsJian = column.varJianNiu;
    r->SecRes.CopyCapacityRes(&column);
    const bool moment = Present(column.Mx) || Present(column.My);
    const bool compression = column.N < 0;
    // With a moment the state is 1 in compression and 3 otherwise; without one it is 6 in
    // compression and 5 otherwise. A zero axial force falls on the "otherwise" side.
    zhures::ForceState(*r) = moment ? (compression ? 1 : 3) : (compression ? 6 : 5);
    return value;
}

int CZhuJMJiSuan::CalColumnHX(int shape, CZhuJMResult* r) {
    const CZhuJMData& d = *Data();
    PrepareRules(columnRing, nullptr, BarDistance(d.asXia), r);
    columnRing.set_value(std::fabs(d.fM1) * 1e6f, std::fabs(d.fV1) * 1e3f, std::fabs(d.fM2) * 1e6f,
                         std::fabs(d.fV2) * 1e3f, -1000 * d.fN, d.fD, d.fd, 1000 * d.fL0, d.fEa, d.fSGGYXS,
                         d.fJianKuaBi, d.fKangZhenXS, static_cast<COLUMNJM_TYPE>(shape), d.bKangZhen);
    int value = 1;
    const bool moments = Present(d.fM1) || Present(d.fM2);
    // A ring in eccentric tension is not calculated.
    if (d.fN > tolNegative || !moments) {
        columnRing.PianLaYa();
        if (!columnRing.solveOk) value = -2;
    }
    r->AsAll = columnRing.As;
    r->Avx = r->Avy = r->Av = 0;
    r->vsWan = columnRing.varWan;
    r->vsJian = columnRing.varJianNiu;
    return value;
}

int CZhuJMJiSuan::CalColumnI(int shape, CZhuJMResult* r) {
    CZhuJMData& d = *Data();
    // Read before PrepareRules, which sets the flag to 1 whatever the user chose.
    const bool symmetric = d.bDuiChengPJ == 1;
    PJ_COLUMN_I_GangGong2011& rules = symmetric ? columnI : columnIUnsym;
    const CColuYYLData* p = symmetric ? Prestress() : nullptr;
    const float cover = symmetric ? d.asXia : std::max(d.asXia, d.asShang);
    PrepareRules(rules, p, static_cast<int>(cover), r);
    // The rules take a tension and a compression flange, not top and bottom, and receive only the
    // size of the moment. Its sign therefore survives in the flange order alone: fM1 = -80 passes
    // the bottom flange first as the tension side. The unsymmetric areas are turned back to top
    // and bottom with the same flag further down.
    const bool topInTension = d.fM1 >= 0;
    const float bfLa = topInTension ? d.fBfT : d.fBfB, hfLa = topInTension ? d.fHfT : d.fHfB;
    const float bfYa = topInTension ? d.fBfB : d.fBfT, hfYa = topInTension ? d.fHfB : d.fHfT;
    rules.set_value(std::fabs(d.fM1) * 1e6f, std::fabs(d.fV1) * 1e3f, std::fabs(d.fM2) * 1e6f,
                    std::fabs(d.fV2) * 1e3f, -1000 * d.fN, d.fB, d.fH, bfLa, hfLa, bfYa, hfYa, 1000 * d.fL0,
                    static_cast<COLUMNJM_TYPE>(shape), d.bKangZhen);
    const bool prestressed = p != nullptr;
    int value = 1;
    if (Designs(d)) {
        rules.PianLaYa();
        if (!rules.solveOk) value = -2;
        if (symmetric) {
            r->AsReqShang = r->AsReqXia = prestressed ? rules.Apx : rules.Asx;
        } else {
            r->AsReqShang = topInTension ? columnIUnsym.Asx : columnIUnsym.As_ya;
            r->AsReqXia = topInTension ? columnIUnsym.As_ya : columnIUnsym.Asx;
        }
        r->AsReqZuo = r->AsReqYou = 0;
        r->AsAll = r->AsReqShang + r->AsReqXia;
        rules.LaYaJian_y();
        r->Avy = r->Av = rules.Avy * 1000.0;
        r->Avx = 0;
        r->vsWan = rules.varWan;
        r->vsJian = rules.varJianNiu;
    }
    if (Checks(d) && symmetric) CheckGivenSteel(rules, prestressed, true, r);
    return value;
}
