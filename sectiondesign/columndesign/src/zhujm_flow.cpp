// The column driver's frame: the calculation slots, the design with and
// without bar selection, one section calculation and the input checks.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>
#include <sectiondesign/custom_jm_data.h>

#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result_access.h"

namespace {

constexpr float kColumnTol = 1e-6f;

// Sign does not matter: a moment of -5 counts as present just as 5 does.
bool NonZero(float v) { return std::fabs(v) > kColumnTol; }

// A "%d" flag of a store: 1 when it reads 1.
bool FlagSet(const CVarStore& store, const char* key) { return store[key] == "1"; }

}  // namespace

// The cast is unchecked, so m_pData must really point to a CZhuJMData. A null pointer stays null,
// which CheckData and Prestress rely on.
CZhuJMData* CZhuJMJiSuan::Data() const { return static_cast<CZhuJMData*>(m_pData); }

CZhuJMResult* CZhuJMJiSuan::Result() const { return static_cast<CZhuJMResult*>(m_pResult); }

// The one test for a prestressed column in this driver. Null means ordinary bars, either because
// the switch is off or because no prestress data is attached, so callers need only test the
// pointer.
CColuYYLData* CZhuJMJiSuan::Prestress() const {
    const CZhuJMData* d = Data();
    return d && d->bYYL ? d->pYYLData : nullptr;
}

// Stops at the first bad value with one message and returns 0. Without any data there is nothing
// to refuse and the result is 1.
int CZhuJMJiSuan::CheckData() {
    const CZhuJMData* d = Data();
    if (!d) return 1;
    // Sizes in mm: a file may carry any real, the formulas take a section.
    // The sizes the section's shape is made of are more than zero; no size,
    // cover or distance is less.
    constexpr double kLargestSize = 1e6;
    // Decides which sizes must be above zero. A round column may leave B and H at 0, while a
    // section given by its sides may leave D at 0 but not B or H.
    const bool bySides = d->nJMType == 0 || d->nJMType == 3 || d->nJMType == 4;
    const bool round = d->nJMType == 1 || d->nJMType == 2;
    const struct {
        const char* label;
        float value;
        bool shape;
    } sizes[] = {{"截面宽度B", d->fB, bySides},
                 {"截面高度H", d->fH, bySides},
                 {"直径D", d->fD, round},
                 {"内径d", d->fd, false},
                 {"保护层厚度", d->fCover, false},
                 {"下侧钢筋合力点距离as", d->asXia, false},
                 {"上侧钢筋合力点距离as'", d->asShang, false},
                 {"左侧钢筋合力点距离", d->asZuo, false},
                 {"右侧钢筋合力点距离", d->asYou, false}};
    for (const auto& size : sizes) {
        // Finiteness is tested first because every comparison with NaN is false, so a NaN would
        // slip through the tests for negative and zero below.
        if (!std::isfinite(size.value) || std::fabs(size.value) > kLargestSize) {
            tell_error1(0, "%s的值无效（超出±1000000mm），不计算!", size.label);
            return 0;
        }
        if (size.value < 0 || (size.shape && size.value == 0)) {
            tell_error1(0, size.shape ? "%s必须大于零，不计算!" : "%s不能小于零，不计算!", size.label);
            return 0;
        }
    }
    // The negated form also rejects NaN.
    if (!(d->fL0 > 0)) {
        tell_error(0, "计算长度L0必须大于零，不计算!");
        return 0;
    }
    // The bar areas divide by the strength of the code grade: a grade the
    // code tables do not hold has none.
    Rein_Prop bars;
    // User-defined bars skip the table lookup, but only when the global switch and the data's own
    // flag are both on.
    if (!(G_bCustomRC && d->CustomRC.m_bCustomZJ[0]) && !get_rein_property(d->nZJGrade, &bars)) {
        tell_error1(0, "纵筋级别%d的值无效，不计算!", d->nZJGrade);
        return 0;
    }
    return 1;
}

int CZhuJMJiSuan::DrawSGT(DXF* /*drawing*/, int /*figure*/, int /*mode*/) { return 1; }

int CZhuJMJiSuan::ChengZaiLi_JiSuan() { return 1; }

int CZhuJMJiSuan::ChengZaiLi_YanSuan() { return 1; }

int CZhuJMJiSuan::CheckGouZao() { return 1; }

// Goes through all three lists before returning, so the user sees every empty one in a single
// pass.
int CZhuJMJiSuan::CheckXuanJinData() {
    int ok = 1;
    const std::pair<const std::vector<int>*, const char*> lists[] = {
        {&allowedZJDiameters, "纵筋直径范围错误"},
        {&allowedGJDiameters, "箍筋直径范围错误"},
        {&allowedGJSpacings, "箍筋间距范围错误"}};
    for (const auto& [list, message] : lists) {
        if (list->empty()) {
            tell_error(0, message);
            ok = 0;
        }
    }
    return ok;
}

// Runs the whole design and then copies the "0"/"1" text flags of the result variables into the
// result's numeric fields. Cal_ZhuJM has to come first because it is what fills those variables.
int CZhuJMJiSuan::JiSuan() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    int value = Cal_ZhuJM();
    // Status -3 means that only the anticrack tendon area could not be found. The section itself
    // was calculated, so the caller gets 1 and reads the cause from nJSStatus.
    if (r.nJSStatus == -3) value = 1;
    if (d.nJMType == 0 || d.nJMType == 4) {
        // The stored flag says the section is exceeded, so the value is turned round: "0" becomes
        // 1 for acceptable.
        r.SectionOk() = r.vsJian["Zhu.Jian.bChaoJM"] == "0" ? 1 : 0;
        r.bGouZaoGJX = FlagSet(r.vsJian, "Zhu.Jian.bGouZao_X") ? 1 : 0;
        r.bGouZaoGJY = FlagSet(r.vsJian, "Zhu.Jian.bGouZao_Y") ? 1 : 0;
    }
    const bool eccentricTension = d.fN < -kColumnTol && (NonZero(d.fM1) || NonZero(d.fM2));
    if ((d.nJMType == 2 || d.nJMType == 3) && eccentricTension) {
        // Not calculated: the section is shown with constructional bars.
        r.ChaoJin() = 0;
        r.bGouZaoShang = r.bGouZaoXia = r.bGouZaoZuo = r.bGouZaoYou = 1;
        return value;
    }
    r.ChaoJin() = FlagSet(r.vsWan, "Zhu.Wan.bChaoPJ") ? 1 : 0;
    r.bGouZaoShang = FlagSet(r.vsWan, "Zhu.Wan.bGouZaoShang") ? 1 : 0;
    r.bGouZaoXia = FlagSet(r.vsWan, "Zhu.Wan.bGouZaoXia") ? 1 : 0;
    r.bGouZaoZuo = FlagSet(r.vsWan, "Zhu.Wan.bGouZaoZuo") ? 1 : 0;
    r.bGouZaoYou = FlagSet(r.vsWan, "Zhu.Wan.bGouZaoYou") ? 1 : 0;
    return value;
}

// Prepares a run: the main direction is decided first, since the selection order and the crack
// check both read it, and the result is tied to the data before anything is calculated.
int CZhuJMJiSuan::Cal_ZhuJM(void* /*unused*/) {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    GetPeiJinFangXiang();
    // Extra load records are kept with the data but never calculated.
    d.nNeiLiNum = 0;
    r.AttachData(&d);
    r.XuanJin.pData = &d;
    r.XuanJin.pResult = &r;
    return JiSuan_MianJi_XuanJin();
}

// Two ways to a design. With bLieFengPJ off, ColumnJMPeiJin calculates and selects for strength
// alone. With it on, JiSuan_MianJi also finds the steel for crack control, the areas are raised to
// it and the bars are selected afterwards.
int CZhuJMJiSuan::JiSuan_MianJi_XuanJin() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    if (!d.bLieFengPJ) {
        // The calculation changes the data as it goes. The copy is what returns the user's input
        // once the run is over.
        savedData = d;
        if (!CheckDataBase()) return 0;
        const int value = ColumnJMPeiJin();
        if (value == 1) {
            // ColumnJMXuanJin tied the selection to the scratch result of ColumnJMPeiJin, which no
            // longer exists here, so the pointers must be set again before Get_vs uses them.
            r.XuanJin.pData = &d;
            r.XuanJin.pResult = &r;
            if (r.nXJStatus == 1) r.XuanJin.Get_vs();
        }
        // The run's cover distances and the two flags stay.
        CZhuJMData run = d;
        d = savedData;
        d.asXia = run.asXia;
        d.asShang = run.asShang;
        d.asZuo = run.asZuo;
        d.asYou = run.asYou;
        d.bSideGouZao = run.bSideGouZao;
        d.bHavePeiJin = run.bHavePeiJin;
        r.KangLieRaised() = 0;
        return value;
    }

    const int value = JiSuan_MianJi();
    r.nJSStatus = value;
    if (value > 0) {
        // The anticrack area is shared out by side length. For B = 400, H = 600 and Ap = 2000 the
        // share is 0.4, so top and bottom get 400 each and the sides 600 each, which adds up to
        // 2000 again.
        const double share = d.fB / (d.fB + d.fH);
        const double Ap = r.ApKangLie;
        double topBottom = share * Ap / 2;
        double sides = (1 - share) * Ap / 2;
        const CColuYYLData* p = Prestress();
        // With several tendons per face the split by side length is dropped: each face gets the
        // area of n tendons of the diameter found. The lower bound of 0 covers the -1 that
        // dTendonD holds when no diameter was set.
        if (p && p->m_nNum > 1) {
            const double phi = std::max(r.dTendonD, 0.0);
            topBottom = sides = p->m_nNum * std::numbers::pi * phi * phi / 4;
        }
        // Taking the larger value means crack control can add steel but never lowers what strength
        // asks for.
        r.AsReqShang = std::max(r.AsReqShang, topBottom);
        r.AsReqXia = std::max(r.AsReqXia, topBottom);
        r.AsReqZuo = std::max(r.AsReqZuo, sides);
        r.AsReqYou = std::max(r.AsReqYou, sides);
        r.AsAll = std::max(r.AsAll, Ap);
        r.nXJStatus = ColumnJMXuanJin(&r);
        if (r.nXJStatus == -100 || r.nXJStatus == 0) {
            tell_error(0, "选筋失败");
        } else if (r.nJSStatus == 1) {
            r.XuanJin.pData = &d;
            r.XuanJin.pResult = &r;
            if (r.nXJStatus == 1) r.XuanJin.Get_vs();
        }
    } else if (!Prestress()) {
        // Without a crack area the ordinary design stands.
        d.bLieFengPJ = 0;
        // The recursion goes one level deep, because with the flag off the first branch above
        // always returns. That branch restores the data with the flag still off, so it has to be
        // set back to 1 here.
        const int ordinary = JiSuan_MianJi_XuanJin();
        d.bLieFengPJ = 1;
        return ordinary;
    }
    return value;
}

// Calculates and selects in a scratch result and copies it over at the end. It returns 1 when bars
// were found, otherwise the selection status, so the caller's test for 1 tells the two apart.
int CZhuJMJiSuan::ColumnJMPeiJin() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    d.bHavePeiJin = 1;
    CZhuJMResult scratch;
    scratch.AttachData(&d);
    scratch.nJSStatus = ColumnJMJiSuan(&scratch);
    scratch.nXJStatus = ColumnJMXuanJin(&scratch);
    // The assignment keeps the target's prestress state, before-selection
    // areas and anticrack text: they are this run's results.
    const auto assign = [&] {
        r = scratch;
        // The fields from here on are the ones a plain assignment would leave at their old values.
        r.nYYLState = scratch.nYYLState;
        std::copy(std::begin(scratch.AsPre), std::end(scratch.AsPre), r.AsPre);
        r.AsAllPre = scratch.AsAllPre;
        std::copy(std::begin(scratch.ApFace), std::end(scratch.ApFace), r.ApFace);
        r.strKangLieMsg = scratch.strKangLieMsg;
    };
    if (scratch.nXJStatus != -100 && scratch.nXJStatus != 0) {
        assign();
        return 1;
    }
    d.bHavePeiJin = 0;
    assign();
    r.AttachData(&d);
    r.nJSStatus = scratch.nJSStatus;
    r.nXJStatus = scratch.nXJStatus;
    // No bars fix the face distances in this case, so the distances of the data are shown instead.
    r.XuanJin.ZJShang.m_fas = d.asShang;
    r.XuanJin.ZJXia.m_fas = d.asXia;
    r.XuanJin.ZJZuo.m_fas = d.asZuo;
    r.XuanJin.ZJYou.m_fas = d.asYou;
    tell_error(0, "选筋失败");
    return scratch.nXJStatus;
}

// Calculates the section by its type into the result it is given, then adds the explanatory texts
// and, in design runs, the areas before selection. CheckMu calls it too, with nJiSuanType at 1,
// and then only the first part applies.
int CZhuJMJiSuan::ColumnJMJiSuan(CZhuJMResult* rp) {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *rp;
    CColuYYLData* p = Prestress();
    if (p) p->m_dap = d.asXia;
    if (d.nNeiLiNum > 0) return 1;
    d.bDuiChengPJ = 1;
    int value = 1;
    switch (d.nJMType) {
    case 0: value = CalColumnJX(0, &r); break;
    case 1: value = CalColumnYX(1, &r); break;
    case 2: value = CalColumnHX(2, &r); break;
    case 3: value = CalColumnYKFX(3, &r); break;
    default: break;
    }
    // Must follow the section calculation, because it reads the constructional flags and the
    // stability factor which that writes.
    ResetPeiJinMsg(&r);

    // Starts at 0 in every run, so that a 1 from an earlier load does not remain when the section
    // is now calculated.
    r.vsWan.SetVar("Zhu.Wan.JS", "是否计算,1-不计算,0-计算", "%d", 0);
    const bool shear = NonZero(d.fV1) || NonZero(d.fV2);
    const bool moment = NonZero(d.fM1) || NonZero(d.fM2);
    const char* notCalculated = nullptr;
    // For the ring, compression with shear, tension with moment and tension with shear are left
    // out. When tension comes with both moment and shear, the moment decides the text.
    if (d.nJMType == 2) {
        if (d.fN > tolNegative && shear)
            notCalculated = "此截面不进行压剪计算";
        else if (d.fN <= tolNegative && moment)
            notCalculated = "此截面不进行偏拉计算";
        else if (d.fN <= tolNegative && shear)
            notCalculated = "此截面不进行拉剪计算";
    } else if (d.nJMType == 3 && d.fN <= tolNegative && moment) {
        // The holed square in eccentric tension gets only axial and minimum
        // bars: shown as not calculated, as the ring.
        notCalculated = "此截面不进行偏拉计算";
    }
    if (notCalculated) {
        r.vsWan.SetVar("Zhu.Wan.JS", "是否计算,1-不计算,0-计算", "%d", 1);
        r.vsWan.SetVar("Zhu.Wan.JSSM", "是否计算", "%s", notCalculated);
    }

    // A check run ends here, so the areas remembered from the design are not replaced by those of
    // the check.
    if (d.nJiSuanType != 0) return value;
    r.AsAllPre = r.AsAll;
    // Round sections have one ring of bars and no faces, so the total is all there is to remember.
    if (d.nJMType == 1 || d.nJMType == 2) return value;
    const double faces[4] = {r.AsReqShang, r.AsReqXia, r.AsReqZuo, r.AsReqYou};
    if (!p) {
        std::copy(std::begin(faces), std::end(faces), r.AsPre);
        return value;
    }
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        r.ApFace[i] = std::max(faces[i], 0.0);
        total += r.ApFace[i];
    }
    const int n = p->m_nNum;
    // The allowance leaves one tendon of n out: a total of 1000 with n = 5 gives 800, and with n =
    // 1 nothing. CheckDataBase refuses n below 1, which keeps this from dividing by zero.
    r.ApAllow = total * (n - 1) / n;
    if (r.nYYLState == 3) {
        r.nJSStatus = -1;
        return -1;
    }
    if (yylCalc) {
        SetYYLParam(0, yylCalc);
        yylCalc->CalSigmal(0);
        zhures::Sigmal1(r) = yylCalc->m_dSigmal1;
        zhures::Sigmal3(r) = yylCalc->m_dSigmal3;
        zhures::Sigmal4(r) = yylCalc->m_dSigmal4;
        zhures::Sigmal5(r) = yylCalc->m_dSigmal5;
    }
    return value;
}

// Calculates for strength and then, if bLieFengPJ is on, looks for the steel that crack control
// needs: tendons for a prestressed section, ordinary bars otherwise. A value above 0 tells
// JiSuan_MianJi_XuanJin to go on to selection.
int CZhuJMJiSuan::JiSuan_MianJi() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    r.KangLieRaised() = 0;
    if (!CheckDataBase()) return 0;
    int value = ColumnJMJiSuan(&r);
    if (!d.bLieFengPJ || value <= 0) return value;

    const CColuYYLData* p = Prestress();
    // The same conditions as in JiSuan_KangLie, so tendons are sized for anticrack only where that
    // check is made afterwards. Keep the two in step.
    if (p && (d.nJMType == 0 || d.nJMType == 3) && !d.bKangZhen &&
        (p->m_nCrackGrade == 0 || p->m_nCrackGrade == 1)) {
        // GetAnticrackAp leaves the diameter alone on failure, so -1 marks that none was found.
        r.dTendonD = -1;
        r.ApKangLie = GetAnticrackAp(0, &r.dTendonD);
        if (!(r.ApKangLie > 0))
            value = -3;
        else if (r.ApKangLie > r.AsAll)
            r.KangLieRaised() = 1;
        return value;
    }
    if (!p && d.bLieFeng) {
        const double before = r.AsReqShang + r.AsReqXia + r.AsReqZuo + r.AsReqYou;
        const double A = GetCrackAs(0);
        // A failed search ends in -1, which makes JiSuan_MianJi_XuanJin fall back to the ordinary
        // design.
        if (!(A > 0)) return -1;
        if (d.nJMType == 0 || d.nJMType == 4) {
            if (d.fNq >= kColumnTol || std::fabs(d.fMq) >= kColumnTol) {
                r.AsReqShang = r.AsReqXia = r.AsReqZuo = r.AsReqYou = A;
            } else {
                // No compression and no moment: spread over the perimeter.
                const double perimeter = 2 * (d.fB + d.fH);
                // For B = 400, H = 600 and A = 2000 the perimeter is 2000: top and bottom get 400
                // each, the sides 600 each.
                r.AsReqShang = r.AsReqXia = A * d.fB / perimeter;
                r.AsReqZuo = r.AsReqYou = A * d.fH / perimeter;
            }
        } else if (d.nJMType == 1) {
            r.AsAll = A;
        }
        if (r.AsReqShang + r.AsReqXia + r.AsReqZuo + r.AsReqYou > before) r.KangLieRaised() = 1;
        return value;
    }
    // An area left from an earlier run would otherwise raise the faces in JiSuan_MianJi_XuanJin.
    r.ApKangLie = 0;
    return value;
}

// Picks the main direction, 1 or 0, and stores it in the data. Round types always get 1. Without
// moments the width decides, and a square counts as 1. With moments the first must be clearly
// larger: 50 against 50 gives 0.
int CZhuJMJiSuan::GetPeiJinFangXiang() {
    CZhuJMData& d = *Data();
    int direction = 1;
    if (d.nJMType != 1 && d.nJMType != 2) {
        if (!NonZero(d.fM1) && !NonZero(d.fM2))
            direction = d.fB + kColumnTol >= d.fH ? 1 : 0;
        else
            direction = std::fabs(d.fM1) - std::fabs(d.fM2) > kColumnTol ? 1 : 0;
    }
    d.nPJFangXiang = direction;
    return direction;
}

// Brings texts, losses and checks up to date with the bars now in the result, without selecting
// again. A prestressed column gets losses, strength and anticrack; an ordinary one gets the crack
// width if that is switched on.
int CZhuJMJiSuan::JiSuan_AfterModify() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    r.XuanJin.pData = &d;
    r.XuanJin.pResult = &r;
    if (r.nXJStatus == 1) r.XuanJin.Get_vs();
    if (CColuYYLData* p = Prestress()) {
        CColuYYLCalc own;
        CColuYYLCalc* calc = yylCalc ? yylCalc : &own;
        SetYYLParam(1, calc);
        calc->CalSigmal(0);
        // Copied out at once, because CheckMu and JiSuan_KangLie below load the same shared
        // calculator again.
        const double s1 = calc->m_dSigmal1, s3 = calc->m_dSigmal3, s4 = calc->m_dSigmal4, s5 = calc->m_dSigmal5;
        zhures::Sigmal1(r) = s1;
        zhures::Sigmal3(r) = s3;
        zhures::Sigmal4(r) = s4;
        zhures::Sigmal5(r) = s5;
        if (p->m_bTotalLossGiven) {
            zhures::TotalLoss(r, 0) = zhures::TotalLoss(r, 1) = p->m_dTotalLoss;
        } else {
            // The first total leaves out s5 and the second includes it, each with the minimum loss
            // as a floor. With 20, 30 and 40, s5 = 60 and a minimum of 100, the totals are 100 and
            // 150.
            zhures::TotalLoss(r, 0) = std::max(s1 + s3 + s4, p->m_dMinLoss);
            zhures::TotalLoss(r, 1) = std::max(s1 + s3 + s4 + s5, p->m_dMinLoss);
        }
        CheckMu(&r);
        JiSuan_KangLie();
    } else if (d.bLieFeng) {
        JiSuan_LieFeng();
    }
    return 1;
}

// Last guard before calculating: 0 stops the run. A cover too large for the section is only
// reported, while bar distances too large for the depth stop it: with asShang = 40 the depth must
// be at least 86.
int CZhuJMJiSuan::CheckDataBase() {
    const CZhuJMData& d = *Data();
    if (d.fH < 0 || d.fB < 0 || d.fD < 0 || d.fd < 0) {
        tell_error(0, "截面尺寸<0错误!");
        return 0;
    }
    if (2 * d.fCover + 6 > d.fH || 2 * d.fCover + 6 > d.fB) tell_error(0, "截面尺寸太小错误!");
    if (2 * d.asShang + 6 > d.fH || 2 * d.asXia + 6 > d.fH) {
        tell_error(0, "截面尺寸太小错误!");
        return 0;
    }
    // The total tendon area is scaled by (n − 1)/n.
    if (const CColuYYLData* p = Prestress(); p && p->m_nNum < 1) {
        tell_error(0, "预应力钢筋根数错误!");
        return 0;
    }
    return 1;
}
