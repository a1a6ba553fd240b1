// The column driver's serviceability steps: the crack width of the
// selected bars under the quasi-permanent forces, the steel a width limit
// needs, the prestress calculator's input, the anticrack tendon area and
// the anticrack check of a prestressed section.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <drawpens/gang_jin.h>
#include <drawpens/tb_env.h>
#include <materials/material_lookup.h>
#include <sectiondesign/bar_records.h>

#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result_access.h"

namespace {

// Forces whose magnitude is below this count as zero, so a rounding residue in fNq or fMq cannot
// move a section into another load state.
constexpr float kCrackTol = 1e-6f;
// The failure colour mark of the texts, after a full-width space.
constexpr const char* kFailMark = "　\x01" "06";
// SetCrackParam caps the cover here, so a cover of 60 enters the crack formula as 50 while the
// data keeps 60.
constexpr float kMaxCrackCover = 50;
constexpr float kFallbackEc = 28000;
constexpr float kFallbackEs = 200000;
constexpr float kFallbackFyk = 235;

// Concrete properties of the data: the user-defined concrete, else the
// grade's.
Con_Prop ConcreteOf(const CZhuJMData& d) {
    // Only entry 0 of the user-defined concretes is looked at. When its flag is set, the grade
    // table is not consulted at all.
    if (d.CustomRC.m_bCustomCon[0]) return d.CustomRC.m_ConProp[0];
    return GetConProp(d.nCGrade);
}

}  // namespace

// Returns 0 where no crack width is due: section types 2 and 3, or the check switched off.
// Otherwise it returns 1, even when extra load records make it leave before calculating. Cal_ZhuJM
// sets nNeiLiNum to 0, so after a normal run the calculation is reached.
int CZhuJMJiSuan::JiSuan_LieFeng() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    if (d.nJMType == 2 || d.nJMType == 3 || !d.bLieFeng) return 0;
    if (d.nNeiLiNum > 0) return 1;
    if (d.nPJFangXiang == 1) {
        Cal_LieFeng();
        // WriteCrackTexts picks fMq or fMq2 by this direction, so it has to be set before the
        // texts are written. The other branch gets its 0 inside Cal_LieFeng_X.
        r.nLieFengDir = 1;
    } else {
        Cal_LieFeng_X();
    }
    WriteCrackTexts(&r);
    return 1;
}

// Judges values already stored in the result: Wmax and SigmaSk must come from a finished
// Cal_LieFeng or Cal_LieFeng_X run on the same bars.
void CZhuJMJiSuan::WriteCrackTexts(CZhuJMResult* rp) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *rp;
    const double w = r.Wmax();
    const double wlim = d.fWLim;
    // A width exactly at the limit passes, and the text below follows the same split.
    r.WidthOk() = w <= wlim ? 1 : 0;
    if (w > wlim)
        r.vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "%sW`max~=%.3fmm > Wmax`lim~=%.3fmm, 不满足!~", kFailMark, w,
                       wlim);
    else
        r.vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "W`max~=%.3fmm < W`lim~=%.3fmm, 满足。", w, wlim);
    Rein_Prop steel;
    d.Get_ZJProp(steel);
    const double sigma = r.SigmaSk();
    const double mq = r.nLieFengDir == 1 ? d.fMq : d.fMq2;
    if (std::fabs(mq) < kCrackTol || steel.fyk >= sigma) {
        r.vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 0);
        r.vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "σ`sk~=%.2fN/mm^2~ < fyk=%.0fN/mm^2~。\n", sigma, steel.fyk);
    } else {
        r.vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 1);
        r.vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "%sσ`sk~=%.2fN/mm^2~ > fyk=%.0fN/mm^2~，不满足!\n", kFailMark,
                       sigma, steel.fyk);
    }
}

// Works out the width for the moment fMq about the section as it currently stands in the data.
// SetCrackParam loads the selected bars, GetNMState classifies the forces and the calculator does
// the rest. The return is 1 even when the section type is refused; the zeros SetCrackParam left in
// Wmax and SigmaSk are then the result.
int CZhuJMJiSuan::Cal_LieFeng() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    r.XuanJin.pData = &d;
    r.XuanJin.pResult = &r;
    cross_liefeng rec;
    if (!SetCrackParam(1, &rec)) return 1;
    const double depth = d.nJMType == 1 ? d.fD : d.fH;
    const int state = GetNMState(depth, d.asXia);
    CJsLieFen2011 calc;
    // The factors turn kN into N and kN·m into N·mm, to match the millimetre sizes in the record.
    const float w = calc.Cal(1000 * d.fNq, 1e6f * d.fMq, state, &rec);
    // A negative width means no crack and is stored as 0, so the limit check and the text never
    // show a negative number.
    r.Wmax() = w > 0 ? w : 0;
    r.SigmaSk() = calc.sigmas;
    r.Ate() = calc.Ate;
    r.RhoTe() = calc.rhote;
    return 1;
}

// Checks the other direction by turning the section instead of the formulas. Cal_LieFeng and its
// helpers read fMq, fB, fH and the face records straight from the shared data and result, so these
// are exchanged, the same routine runs, and everything is put back.
int CZhuJMJiSuan::Cal_LieFeng_X() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    CZhuXuanJinRes& s = r.XuanJin;
    // These are full copies, because the face records are overwritten below and restored from here
    // at the end.
    const CZongJinOneEdge faces[4] = {s.ZJShang, s.ZJXia, s.ZJZuo, s.ZJYou};
    const float mq = d.fMq, b = d.fB, h = d.fH;
    // SetCrackParam and GetNMState look at fMq for the tension face and the eccentricity, so the
    // second moment has to stand in its place during the run.
    d.fMq = d.fMq2;
    std::swap(d.fB, d.fH);
    if (d.nPJFangXiang == 1) {
        tell_error(0, "非主方向不算裂缝");
    } else {
        // The left and right faces take the places of the top and bottom.
        s.ZJShang = faces[2];
        s.ZJXia = faces[3];
        s.ZJZuo = faces[1];
        s.ZJYou = faces[0];
    }
    Cal_LieFeng();
    r.nLieFengDir = 0;
    // There is no return between the exchange and this point. An early exit added in between would
    // leave the caller with a turned section and the wrong moment.
    d.fMq = mq;
    d.fB = b;
    d.fH = h;
    s.ZJShang = faces[0];
    s.ZJXia = faces[1];
    s.ZJZuo = faces[2];
    s.ZJYou = faces[3];
    return 1;
}

// Sorts the forces into the state number the calculator takes: 0 nothing to check, 1 axial
// tension, 2 bending without axial force, 3 tension with small eccentricity, 4 tension with large
// eccentricity, 5 compression with moment. Compression is positive in fNq.
int CZhuJMJiSuan::GetNMState(double h, double as) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const double nq = d.fNq;
    // Moments by magnitude: a negative moment cracks as a positive one.
    const double mq = std::fabs(d.fMq);
    const double mq2 = std::fabs(d.fMq2);
    if (nq > -kCrackTol && std::fabs(nq) < kCrackTol) return mq <= kCrackTol && mq2 <= kCrackTol ? 0 : 2;
    // Pure compression opens no crack, so it is reported, the stored width and stress are cleared
    // and state 0 goes back.
    if (nq >= kCrackTol) {
        if (mq >= kCrackTol || mq2 >= kCrackTol) return 5;
        tell_error(0, "轴压不计算裂缝。");
        r.Wmax() = 0;
        r.SigmaSk() = 0;
        return 0;
    }
    if (mq < kCrackTol) return 1;
    // Moment over force is in metres, and the 1000 makes it millimetres. With Mq = 50 and Nq =
    // -200, e0 is 250; for h = 500 and as = 40 the limit is 250 - 40 = 210, so the state is 4.
    // With Mq = 30, e0 is 150 and the state is 3.
    const double e0 = 1000 * std::fabs(d.fMq / nq);
    // A round section is split by e0 relative to its radius: for a diameter of 600 the change
    // comes at 0.365 * 300 = 109.5 mm.
    if (d.nJMType == 1) return e0 / (h / 2) > 0.365 ? 4 : 3;
    if (d.nJMType == 0 || d.nJMType == 4) return e0 > std::fabs(h / 2 - as) ? 4 : 3;
    return 0;
}

// Fills the calculator's record. With useSelectedBars it takes the area and equivalent diameter of
// the chosen bars, for checking a width; without it, the required areas, for finding the steel a
// width needs. Only section types 0 and 1 are accepted; others clear the stored width and stress
// and return 0.
int CZhuJMJiSuan::SetCrackParam(int useSelectedBars, cross_liefeng* rec) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    rec->alfa1 = d.fAlfa1;
    rec->alfa2 = d.fAlfa2;
    rec->alfa3 = d.fAlfa3;
    rec->ea = d.fEa;
    rec->Ec = ConcreteOf(d).Ec;
    // Written as a negated comparison so that a NaN modulus is caught along with zero and negative
    // ones. The run goes on with the fallback after the message.
    if (!(rec->Ec > 0)) {
        tell_error(0, "混凝土标号错误");
        rec->Ec = kFallbackEc;
    }
    Rein_Prop steel;
    if (!d.Get_ZJProp(steel) || !(steel.Es > 0)) {
        tell_error(0, "钢筋标号错误");
        // Modulus and yield strength are replaced together, so the record never mixes a fallback
        // value with one from a failed lookup.
        steel.Es = kFallbackEs;
        steel.fyk = kFallbackFyk;
    }
    rec->Es = steel.Es;
    rec->fyk = steel.fyk;

    const CZhuXuanJinRes& s = r.XuanJin;
    const CZongJinOneEdge* tension = nullptr;
    double required = 0;
    if (d.nJMType == 0) {
        rec->type = 1;
        rec->h = d.fH;
        rec->b = d.fB;
        // A positive moment puts the top face in tension.
        const bool top = d.fMq > -kCrackTol;
        // The tolerance makes a zero moment count as positive, so the top face is used then. Area
        // and required area must come from the same face.
        tension = top ? &s.ZJShang : &s.ZJXia;
        required = top ? r.AsReqShang : r.AsReqXia;
    } else if (d.nJMType == 1) {
        rec->type = 7;
        rec->h = rec->b = d.fD;
        tension = &s.ZJYuan;
        required = r.AsAll;
    } else {
        tell_error(0, "无此类型截面裂缝计算");
        r.Wmax() = 0;
        r.SigmaSk() = 0;
        return 0;
    }
    // A plain section is expressed as a flanged one without flanges: no flange depth, and flange
    // widths equal to the web's.
    rec->hf = rec->hf1 = 0;
    rec->bf = rec->bf1 = rec->b;
    if (useSelectedBars) {
        rec->As = static_cast<float>(tension->m_dArea);
        rec->d = GetDengXiaD(*tension);
    } else {
        rec->As = static_cast<float>(required);
        // No bars are chosen yet in this mode, so the larger of the two given diameters stands in
        // for them.
        rec->d = static_cast<float>(std::max(d.nZJDia1, d.nZJDia2));
    }
    rec->c = std::min(d.fCover, kMaxCrackCover);
    rec->l0 = 1000 * d.fL0;
    rec->as = rec->as1 = d.asXia;
    // With tension and no moment every face pulls, so the single tension face chosen above is
    // replaced by the sum of all four, or by the whole ring of a round section.
    if (d.fNq < -kCrackTol && std::fabs(d.fMq) < kCrackTol) {
        // Axial tension: the whole section's steel.
        if (d.nJMType == 1)
            rec->As = static_cast<float>(useSelectedBars ? s.ZJYuan.m_dArea : r.AsAll);
        else
            rec->As = static_cast<float>(useSelectedBars
                                             ? s.ZJShang.m_dArea + s.ZJXia.m_dArea + s.ZJZuo.m_dArea + s.ZJYou.m_dArea
                                             : r.AsReqShang + r.AsReqXia + r.AsReqZuo + r.AsReqYou);
    }
    return 1;
}

// Equivalent diameter of a face with two bar groups: the sum of n*d*d over the sum of nu*n*d. Text
// that cannot be parsed gives 0, and a single group gives its own diameter. Two 25 and two 20,
// both on the same side of the base diameter, give 2050 / 90 = 22.8.
float CZhuJMJiSuan::GetDengXiaD(const CZongJinOneEdge& face) {
    CGangJin bars;
    bars.m_nType = GJ_COUNTED;
    bars.m_nGrade = Data()->Get_ZJGrade();
    if (bars.FromString(face.m_szOneEdgePJ) != 1) return 0;
    if (bars.n2 <= 0 || bars.d2 <= 0) return static_cast<float>(bars.d1);
    const int base = G_TbEnv.dT;
    // A thinner group on the other side of the base diameter bonds less.
    double nu1 = 1.0, nu2 = 1.0;
    const bool thin1 = bars.d1 < base, thin2 = bars.d2 < base;
    // The factor applies only when exactly one group is below the base. With a base of 12, two 14
    // and two 10 give 592 / (28 + 0.7 * 20) = 14.1 instead of 12.3; two thin groups keep 1.0 each.
    if (thin1 != thin2) (thin1 ? nu1 : nu2) = 0.7;
    const double num = bars.n1 * bars.d1 * bars.d1 + bars.n2 * bars.d2 * bars.d2;
    const double den = nu1 * bars.n1 * bars.d1 + nu2 * bars.n2 * bars.d2;
    return static_cast<float>(num / den);
}

// The reverse of Cal_LieFeng: it asks for the steel area that keeps the width at fWLim.
// JiSuan_MianJi calls it before any bars are selected and treats a result that is not above zero
// as failure.
double CZhuJMJiSuan::GetCrackAs(int /*unused*/) {
    const CZhuJMData& d = *Data();
    cross_liefeng rec;
    SetCrackParam(0, &rec);
    const double depth = d.nJMType == 1 ? d.fD : d.fH;
    const int state = GetNMState(depth, d.asXia);
    CJsLieFen2011 calc;
    return calc.GetAsByWmax(1000.0 * d.fNq, 1e6 * d.fMq, state, d.fWLim, 400, &rec);
}

// Loads the calculator from data and result, and must run before any loss or stress is asked of
// it. The steel area goes to exactly one side: to the tendons when Prestress() is not null,
// otherwise to the ordinary bars.
void CZhuJMJiSuan::SetYYLParam(int useSelectedBars, CColuYYLCalc* calc) {
    CZhuJMData& d = *Data();
    const CZhuJMResult& r = *Result();
    CColuYYLData* p = d.pYYLData;
    calc->m_pYYLData = p;
    calc->m_dH = d.fH;
    calc->m_dB = d.fB;
    calc->m_dd0 = d.nJMType == 3 ? d.fD : 0;
    // This writes into the prestress data itself, not only into the calculator. ColumnJMJiSuan
    // sets the same field to asXia when it starts.
    if (p) p->m_dap = std::max({d.asXia, d.asShang, d.asZuo, d.asYou});
    const CZhuXuanJinRes& s = r.XuanJin;
    const double area = useSelectedBars ? s.ZJShang.m_dArea + s.ZJXia.m_dArea + s.ZJZuo.m_dArea + s.ZJYou.m_dArea
                                        : r.AsAll;
    const bool prestressed = Prestress() != nullptr;
    calc->m_dAp = prestressed ? area : 0;
    calc->m_dAs = prestressed ? 0 : area;
    calc->m_ConProp = ConcreteOf(d);
    Rein_Prop steel;
    d.Get_ZJProp(steel);
    calc->m_dEs = steel.Es;
    if (p) {
        Rein_Prop tendon;
        p->Get_Rein_Prop(tendon);
        calc->m_dEp = tendon.Es;
        calc->m_dfptk = tendon.fyk;
    }
    calc->m_dNq = d.fNq;
    calc->m_dMq = d.fMq;
}

// Returns 0 without prestress data or when the calculator finds no area. In both cases
// tendonDiameter is left as the caller set it, so the caller has to give it a starting value.
double CZhuJMJiSuan::GetAnticrackAp(int useSelectedBars, double* tendonDiameter) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    if (!d.pYYLData) return 0;
    CColuYYLCalc calc;
    SetYYLParam(useSelectedBars, &calc);
    const double gamma = calc.GetGamma(d.GetGammam());
    const int found = calc.GetAnticrackAp(d.pYYLData->m_dTransferRatio, gamma);
    // Stored before the result is tested, so the calculator's message is kept for a failed search
    // too.
    r.strKangLieMsg = calc.m_strMessage;
    if (!found) return 0;
    if (tendonDiameter) *tendonDiameter = calc.m_dd;
    return calc.m_dAp;
}

// Runs the section calculation again for the selected tendons, with nJiSuanType at 1. That value
// makes ColumnJMJiSuan return before it overwrites the areas kept from before selection. Any
// non-zero outcome, negative ones included, is reported as 1.
int CZhuJMJiSuan::CheckMu(CZhuJMResult* rp) {
    CZhuJMData& d = *Data();
    CColuYYLData* p = d.pYYLData;
    const int kind = d.nJiSuanType;
    d.nJiSuanType = 1;
    CColuYYLCalc own;
    CColuYYLCalc* calc = yylCalc ? yylCalc : &own;
    SetYYLParam(1, calc);
    const double minLoss = p ? p->m_dMinLoss : 0;
    // Unless the user gave the total loss, the loss just calculated from the selected tendons
    // stands in as the minimum loss during the run. The user's own minimum is put back afterwards.
    if (p && !p->m_bTotalLossGiven) {
        calc->CalSigmal(1);
        p->m_dMinLoss = calc->m_dSigmal;
    }
    const int value = ColumnJMJiSuan(rp);
    if (p) p->m_dMinLoss = minLoss;
    d.nJiSuanType = kind;
    return value != 0 ? 1 : 0;
}

// Applies only to prestressed sections of type 0 or 3, without seismic design, in crack grade 0 or
// 1; anything else returns 0. The section properties and stresses come from one calculator, so
// loading it and calculating the losses come first.
int CZhuJMJiSuan::JiSuan_KangLie() {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    CColuYYLData* p = Prestress();
    if (!p || (d.nJMType != 0 && d.nJMType != 3) || d.bKangZhen || (p->m_nCrackGrade != 0 && p->m_nCrackGrade != 1))
        return 0;
    CColuYYLCalc own;
    CColuYYLCalc* calc = yylCalc ? yylCalc : &own;
    SetYYLParam(1, calc);
    calc->CalSigmal(1);
    const double ratio = p->m_dTransferRatio;
    // The concrete is weaker when the tendons are released: grade 40 with a transfer ratio of 0.75
    // is treated as grade 30 for all the transfer strengths.
    const double grade = d.nCGrade * ratio;
    zhures::TransferGrade(r) = grade;
    zhures::TransferFck(r) = Getfck(grade);
    zhures::TransferFtk(r) = Getftk(grade);
    zhures::TransferFc(r) = Getfc(grade);
    zhures::TransferFt(r) = Getft(grade);
    zhures::TransferEc(r) = GetEc(grade);
    zhures::A0(r) = calc->GetA0();
    // The top face's tendons give the calculator its diameter.
    double count = 0, diameter = 0;
    if (sectiondesign::ParseCountedTendons(r.XuanJin.ZJShang.m_szOneEdgePJ, 's', count, diameter) && diameter > 0)
        calc->m_dd = diameter;
    // Has to follow the diameter set just above, so that the modulus belongs to the tendons
    // actually selected.
    zhures::W0(r) = calc->GetW0();
    const double sigmal = calc->m_dSigmal;
    zhures::Sigmal1(r) = calc->m_dSigmal1;
    zhures::Sigmal3(r) = calc->m_dSigmal3;
    zhures::Sigmal4(r) = calc->m_dSigmal4;
    zhures::Sigmal5(r) = calc->m_dSigmal5;
    zhures::TotalLoss(r, 1) = sigmal;
    zhures::Np0(r) = calc->GetNp0(sigmal, 1) * 0.001;
    zhures::Sigmap0(r) = calc->GetSigmap0(sigmal);
    const double sigmapc = calc->GetSigmapc(sigmal, 1);
    r.SigmaPc() = sigmapc;
    const double sigmack = calc->GetSigmac(p->m_dNk, p->m_dMk);
    r.SigmaCk() = sigmack;
    const double gamma = calc->GetGamma(d.GetGammam());
    zhures::Gamma(r) = gamma;
    double stress = 0;
    zhures::SigmactPassed(r) = calc->CheckSigmact(sigmal, ratio, gamma, &stress);
    zhures::SigmaccPassed(r) = calc->CheckSigmacc(sigmal, ratio, &stress);

    const auto verdict = [&](bool pass) { return pass ? std::string() : std::string("\x01" "06"); };
    // The service check uses the full grade, unlike the transfer strengths above.
    const double ftk = Getftk(d.nCGrade);
    if (p->m_nCrackGrade == 1) {
        // Grade 1 allows limited tension. With alpha 0.5, gamma 1.6 and ftk 2.4 the limit is 1.92,
        // so 9.5 - 8.0 = 1.5 passes.
        const double limit = p->m_dAlphaCt * gamma * ftk;
        const bool passK = sigmack - sigmapc <= limit;
        r.vsWan.SetVar("Wan.RTF.Anticrackk", "在作用的标准组合下抗裂是否满足要求",
                       "%sσ`ck~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s α`ct~γf`tk~=%.3f(N/mm^2~), %s。", verdict(passK),
                       sigmack, sigmapc, sigmack - sigmapc, passK ? "≤" : ">", limit, passK ? "满足" : "不满足");
        const double sigmacq = calc->GetSigmac(d.fNq, d.fMq);
        r.SigmaCq() = sigmacq;
        // Under the quasi-permanent forces grade 1 allows no net tension; exactly zero still
        // passes.
        const bool passQ = sigmacq - sigmapc <= 0;
        r.vsWan.SetVar("Wan.RTF.Anticrackq", "在作用的准永久组合下抗裂是否满足要求",
                       "%sσ`cq~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s 0, %s。", verdict(passQ), sigmacq, sigmapc,
                       sigmacq - sigmapc, passQ ? "≤" : ">", passQ ? "满足" : "不满足");
    } else {
        // Grade 0 allows no net tension even under the standard combination, so the
        // quasi-permanent check is not made and its text is not written here.
        const bool pass = sigmack - sigmapc <= 0;
        r.vsWan.SetVar("Wan.RTF.Anticrackk", "在作用的标准组合下抗裂是否满足要求",
                       "%sσ`ck~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s 0, %s。", verdict(pass), sigmack, sigmapc,
                       sigmack - sigmapc, pass ? "≤" : ">", pass ? "满足" : "不满足");
    }
    return 1;
}
