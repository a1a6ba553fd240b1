// JTS 151-2011 flexure: materials, factors by grade, the effective depth and
// ξb with tendons, the minima, and the single and double designs.

#include "sectiondesign/pj_beam_2011.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include <coderules/rule_common.h>

using coderules::kSteelCap;

// Designs the tension and compression steel of a b × h section in bending, with ordinary bars or
// tendons, and checks the capacity of given areas. Ini loads the material strengths first,
// set_value then takes the forces and section and fixes h0, and Bent_DJ or Bent_SJ follows. Both
// turn the moment into αs, αs into ξ and the concrete force into steel, then apply the minima.
// iYYLCase decides which areas are unknown and which are given. The areas live in the members,
// where the design writes them and the capacity check reads them.
void PJ_BEAM_GangGong2011::Ini(double gradeArg, int zjCode, int zjCode1, int gjCode,
                               int /*unused*/, float rouMinYaPercent, int loadForm,
                               float lambdaArg, float asArg, float as1Arg, BEAM_TYPE beamType,
                               GouJianJM_TYPE jmType) {
    IniCommon(rouMinYaPercent, loadForm, lambdaArg, asArg, as1Arg, beamType, jmType);
    grade = gradeArg;
    nZJ = zjCode;
    nGJ = gjCode;

    const Con_Prop con = GetConProp(grade);
    fc = con.fc;
    ft = con.ft;
    Ec = con.Ec;
    Rein_Prop zj;
    get_rein_property(zjCode, &zj);
    Es = zj.Es;
    fy = zj.fy;
    Rein_Prop zj1;
    get_rein_property(zjCode1, &zj1);
    fy1 = zj1.fy1;
    Rein_Prop gj;
    get_rein_property(gjCode, &gj);
    // Only the stirrup strength is capped here: a steel of 400 works with 360, while fy and fy1
    // are taken as looked up.
    fyv = std::min(gj.fy, kSteelCap);
    FinishIni();
}

// Constant outside grades 50 to 80 and linear between them: grade 65 gives 0.97.
float PJ_BEAM_GangGong2011::Get_Alfa1() const {
    return static_cast<float>(ChaZhiByGrade(grade, 50, 1.0, 80, 0.94));
}

float PJ_BEAM_GangGong2011::Get_Beta1() const {
    return static_cast<float>(ChaZhiByGrade(grade, 50, 0.8, 80, 0.74));
}

float PJ_BEAM_GangGong2011::Get_Betac() const {
    return static_cast<float>(ChaZhiByGrade(grade, 50, 1.0, 80, 0.8));
}

// Up to grade 50 the clamps hold 0.0033 and 0.002; grade 80 gives 0.0030 and 0.00215. A moment of
// practically zero means uniform compression and takes the second value, so M must be set before
// this is called.
float PJ_BEAM_GangGong2011::Get_ecu() const {
    const double c = (grade - 50) * 0.00001;
    const double ecu = std::min(0.0033 - c, 0.0033);
    const double e0 = std::max(0.002 + 0.5 * c, 0.002);
    return static_cast<float>(std::fabs(M) < eps ? e0 : ecu);
}

// Also stores its result in Ksaib. With fy = 360, Es = 200000 and grade 50 or below, ξb = 0.8 / (1
// + 360/660) ≈ 0.518.
float PJ_BEAM_GangGong2011::JS_csi_b() {
    const double beta1 = Get_Beta1();
    const double ecu = Get_ecu();
    if (iYYLCase <= 0) {
        Ksaib = static_cast<float>(beta1 / (1 + fy / (ecu * Es)));
    } else {
        // With tendons, only the stress still to be gained beyond sigp0 counts towards the strain
        // at the limit.
        const double sigp0 = bUseSigp0 == 1 ? GetSigmap0() : GetSigmap0y();
        Ksaib = static_cast<float>(beta1 / (1 + (propP.fy - sigp0) / (ecu * propP.Es)));
    }
    return Ksaib;
}

int PJ_BEAM_GangGong2011::JS_alfas(float moment, float width, float depth, float& alfas) {
    double m = moment;
    if (KeepsLargerAp()) m += sigp0_fpy1 * Ap1 * (depth - ap1);
    // αs = ξ(1 - 0.5ξ) peaks at 0.5 where ξ = 1, and a larger αs has no real ξ; a negative moment
    // counts as zero.
    alfas = static_cast<float>(
        std::clamp(m / (Get_Alfa1() * fc * width * depth * depth), 0.0, 0.5));
    return 1;
}

// Reads T, ft and fy, so the materials and forces must be in place before it runs.
void PJ_BEAM_GangGong2011::default_min_PJ() {
    if (bMinPJ == 0) {
        rou_min_ya = rou_min = rou_min2 = rou_sv_min = rou_tsv_min = 0;
        return;
    }
    rou_min_ya = rou_min_ya_given;
    rou_sv_min = nGJ == 1 ? 0.0012f : 0.0008f;
    if (T > T_eps) {
        rou_tsv_min = rou_sv_min;
        rou_tl_min = nZJ == 1 ? 0.003f : 0.002f;
        rou_tv_min = nGJ == 1 ? 0.0015f : 0.001f;
    }
    // With fy = 360, ft = 1.43 gives 0.0018 and the floor of 0.002 governs; ft = 1.71 gives 0.0021
    // and governs itself.
    rou_min = rou_min2 = std::max(0.002f, 0.45f * ft / fy);
    // iNoMin drops the tension minimum at 1, the compression minimum at 2 and both at 3.
    if (iNoMin == 1 || iNoMin == 3) rou_min = rou_min2 = 0;
    if (iNoMin == 2 || iNoMin == 3) rou_min_ya = 0;
}

void PJ_BEAM_GangGong2011::set_value(float moment, float shear, float torque, float width,
                                     float height, int position, float zetaArg, int option) {
    PJ_BEAM_GangGong98::set_value(moment, shear, torque, width, height, position, zetaArg,
                                  option);
    // Has to follow the base call, because the depth is measured from the height passed there.
    JS_h0();
}

// Bars and tendons present together use the plain mean of their covers, since one of the areas may
// still be unknown: as = 40, ap = 60 and h = 600 give h0 = 550. GetKsi and GetMu, with the areas
// known, weight by area instead.
void PJ_BEAM_GangGong2011::JS_h0() {
    double a = as;
    if (iYYLCase == 1 || iYYLCase == 3) a = Ap > 0 ? (as + ap) / 2 : as;
    if (iYYLCase == 2 || iYYLCase == 4) a = As > 0 ? (as + ap) / 2 : ap;
    h0 = static_cast<float>(h - a);
    if (h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        h0 = 300;
    }
}

double PJ_BEAM_GangGong2011::GetA(int /*side*/) { return static_cast<double>(b) * h; }

double PJ_BEAM_GangGong2011::Getz() { return h / 2.0; }

double PJ_BEAM_GangGong2011::GetI(double y) {
    const double width = b;
    const double height = h;
    return CalI(1, &width, &height, y);
}

// ---- design steps ----

double PJ_BEAM_GangGong2011::Js_As_DJ(double F) {
    As1 = 0;
    Ap1 = 0;
    const double fpy = propP.fy;
    // F is the compression force of the concrete; the steel being sought takes what the given
    // steel leaves of it.
    if (FindsAs()) {
        if (iYYLCase == 0) Ap = 0;
        As = static_cast<float>((F - Ap * fpy) / fy);
        return As;
    }
    const double previous = Ap;
    Ap = (F - fy * As - (KeepsLargerAp() ? sigp0_fpy1 * Ap1 : 0.0)) / fpy;
    if (KeepsLargerAp()) {
        // A given Ap larger than the need is kept and marked by state 4; state 1 means the
        // calculated area replaced it.
        if (previous > Ap) {
            Ap = previous;
            iYYLState = 4;
            return Ap;
        }
        iYYLState = 1;
    }
    return Ap;
}

// Horizontal balance with the compression areas already fixed by the caller: F + fy1·As1 = fy·As +
// fpy·Ap + sigp0_fpy1·Ap1, solved for As or Ap.
void PJ_BEAM_GangGong2011::Js_As_SJ(double F) {
    if (iYYLCase == 0) Ap = Ap1 = 0;
    const double fpy = propP.fy;
    if (FindsAs()) {
        As = static_cast<float>((F + fy1 * As1 - fpy * Ap - sigp0_fpy1 * Ap1) / fy);
        return;
    }
    const double previous = Ap;
    Ap = (F + fy1 * As1 - fy * As - sigp0_fpy1 * Ap1) / fpy;
    if (KeepsLargerAp()) {
        if (previous > Ap) {
            Ap = previous;
            iYYLState = 4;
        } else {
            iYYLState = 1;
        }
    }
}

// Mu1 is the moment the concrete carries at ξb; compression steel takes the rest. A remainder of
// 60e6 N·mm with h0 - as1 = 420 and fy1 = 360 needs about 397 mm². The compression area is solved
// first because the tension balance uses it.
void PJ_BEAM_GangGong2011::Js_As_SJ(double F, double Mu1) {
    if (iYYLCase == 0) Ap = Ap1 = 0;
    const double fpy = propP.fy;
    const int c = iYYLCase;
    if (c == 0 || c == 1 || c == 4 || c == 7)
        As1 = static_cast<float>((M - Mu1 + sigp0_fpy1 * Ap1 * (h0 - ap1)) / ((h0 - as1) * fy1));
    const double previousAp1 = Ap1;
    if (c == 2 || c == 3 || c == 6)
        Ap1 = (M - Mu1 - fy1 * As1 * (h0 - as1)) / (-sigp0_fpy1 * (h0 - ap1));
    if (FindsAs()) As = static_cast<float>((F + fy1 * As1 - fpy * Ap - sigp0_fpy1 * Ap1) / fy);
    if (c == 6) {
        // A positive sigp0_fpy1 means the upper tendon still pulls, so more of it cannot add
        // compression; the given Ap1 is then restored with state 0.
        if (sigp0_fpy1 > 0 || Ap1 < 0) {
            iYYLState = 0;
            Ap1 = previousAp1;
        } else {
            iYYLState = 3;
        }
    }
    if (c == 2 || c == 4 || c == 5 || c == 7)
        Ap = (F + fy1 * As1 - fy * As - sigp0_fpy1 * Ap1) / fpy;
}

// The answer is in ok; the return value is 1 either way. With as1 = 40, x = 70 is below 80, so the
// tension steel comes from moments about the compression steel, and ok = 0 tells the caller not to
// replace it by the force balance.
int PJ_BEAM_GangGong2011::PanDuan_x_2as(double x, int& ok) {
    if (x >= 2 * as1) {
        ok = 1;
        return 1;
    }
    ok = 0;
    const double fpy = propP.fy;
    if (FindsAs())
        As = static_cast<float>(
            (M - fpy * Ap * (h - ap - as1) - sigp0_fpy1 * Ap1 * (ap1 - as1)) / (fy * (h0 - as1)));
    else
        Ap = (M - fy * As * (h - as - as1) - sigp0_fpy1 * Ap1 * (ap1 - as1)) /
             (fpy * (h - ap - as1));
    return 1;
}

double PJ_BEAM_GangGong2011::As_Min_Bent_La() {
    const double total = Ap + As;
    const double A0 = GetA(0);
    // The extra 1 mm² makes areas just above the minimum count as minimum: for 200 × 500 at 0.002,
    // a total of 200.5 is set to 200 and flagged.
    if (A0 * rou_min + 1 > total) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], calcframe::FormatTyped(
                                 "抗弯拉筋按构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n",
                                 total / A0 * 100, rou_min * 100));
        const double amin = A0 * rou_min;
        if (FindsAs())
            As = static_cast<float>(amin - Ap);
        else
            Ap = amin - As;
        return amin;
    }
    return total;
}

double PJ_BEAM_GangGong2011::As_Min_Bent_Ya(double alfa1, double fpyArg, double width,
                                            double& mainArea, float& ksi) {
    double total1 = Ap1 + As1;
    const double amin1 = GetA(1) * rou_min_ya;
    if (amin1 > total1) {
        total1 = amin1;
        const int c = iYYLCase;
        if (c == 0 || c == 1 || c == 4)
            As1 = static_cast<float>(amin1 - Ap1);
        else
            Ap1 = amin1 - As1;
        // The enlarged compression steel carries more moment, so ξ and the tension steel are
        // worked out again from M - g. The caller's ksi changes with them.
        const double g = As1 * fy1 * (h0 - as1) - Ap1 * sigp0_fpy1 * (h0 - ap1);
        float alfas = 0;
        JS_alfas(static_cast<float>(M - g), static_cast<float>(width), h0, alfas);
        JS_csi(alfas, ksi);
        int ok = 1;
        PanDuan_x_2as(ksi * h0, ok);
        if (ok) {
            const double F = alfa1 * ksi * fc * width * h0;
            if (FindsAs())
                As = static_cast<float>((F + fy1 * As1 - fpyArg * Ap - sigp0_fpy1 * Ap1) / fy);
            else
                Ap = (F + fy1 * As1 - fy * As - sigp0_fpy1 * Ap1) / fpyArg;
        }
        bGouZao2 = 1;
        SetMsgText(szMsg[3], calcframe::FormatTyped("抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n",
                                                    rou_min_ya * 100));
    }
    mainArea = MainArea();
    return total1;
}

void PJ_BEAM_GangGong2011::Bent_DJ() {
    Ini_CJCX();
    float alfas = 0;
    JS_alfas(M, b, h0, alfas);
    // An over-reinforced section is flagged but still designed, with αs held at αsb, so the areas
    // found are those of the limit state.
    if (alfas > Alfasb - eps) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], calcframe::FormatTyped(
                                 "单筋不够: M/(α1*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
                                 alfas, Alfasb));
        alfas = Alfasb;
    }
    float ksi = 0;
    JS_csi(alfas, ksi);
    const double mainArea = Js_As_DJ(Get_Alfa1() * ksi * fc * b * h0);
    // Taken before the minimum is applied, because As_Min_Bent_La may overwrite As or Ap and the
    // results report the calculated steel.
    const double total = Ap + As;
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 1, 0);
}

void PJ_BEAM_GangGong2011::Bent_SJ() {
    Ini_CJCX();
    float alfas = 0;
    JS_alfas(M, b, h0, alfas);
    float ksi = 0;
    JS_csi(alfas, ksi);
    const double alfa1 = Get_Alfa1();
    // From αsb upwards the concrete stays at ξb and compression steel carries the excess. Below it
    // none is needed, so the compression area being sought is zeroed and the given one is left
    // alone.
    if (alfas >= Alfasb) {
        Js_As_SJ(alfa1 * fc * b * h0 * Ksaib, Alfasb * alfa1 * fc * b * h0 * h0);
    } else {
        alfas = std::max(alfas, 0.0f);
        JS_csi(alfas, ksi);
        if (iYYLCase == 0 || iYYLCase == 1 || iYYLCase == 4)
            As1 = 0;
        else
            Ap1 = 0;
        Js_As_SJ(alfa1 * ksi * fc * b * h0);
    }
    As1_calc = As1;
    double mainArea = 0;
    // Must precede the sum below, since raising the compression steel can change As or Ap.
    const double total1 = As_Min_Bent_Ya(alfa1, propP.fy, b, mainArea, ksi);
    const double total = Ap + As;
    mainArea = MainArea();
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 0, total1);
}

// ---- capacity check ----

double PJ_BEAM_GangGong2011::GetKsi() {
    const double tension = As + Ap;
    if (tension <= 0) return 0;  // no tension steel, no compression zone
    // As = 1000 alone with fy = 360, α1·fc = 14.3 and b = 200 gives x ≈ 126; with h = 500 and as =
    // 40, ξ ≈ 0.27.
    const double x = (sigp0_fpy1 * Ap1 + fy * As - fy1 * As1 + propP.fy * Ap) /
                     (Get_Alfa1() * fc * b);
    return x / (h - (as * As + ap * Ap) / tension);
}

double PJ_BEAM_GangGong2011::GetMu() {
    const double tension = As + Ap;
    if (tension <= 0) return 0;
    const double ksi = GetKsi();
    const double depth = h - (as * As + ap * Ap) / tension;
    const double compression = As1 + Ap1;
    // When the zone is shallower than twice the compression steel's cover, moments are taken about
    // that steel at as1, so the concrete and As1 drop out. Testing compression > 0 first avoids
    // dividing by zero.
    const bool shallow =
        compression > 0 && 2 * (as1 * As1 + ap1 * Ap1) / compression > h0 * ksi;
    if (shallow)
        return sigp0_fpy1 * Ap1 * (ap1 - as1) + propP.fy * Ap * (h - ap - as1) +
               fy * As * (h - as - as1);
    // Moments about the area-weighted centroid of the tension steel.
    return Get_Alfa1() * fc * b * depth * depth * ksi * (1 - ksi / 2) +
           fy1 * As1 * (depth - as1) - sigp0_fpy1 * Ap1 * (depth - ap1);
}

int PJ_BEAM_GangGong2011::CheckKsi(double& ksi, double& ksib) {
    ksi = GetKsi();
    // Refreshes the Ksaib member too; ξ equal to ξb passes.
    ksib = JS_csi_b();
    return ksi <= ksib ? 1 : 0;
}

int PJ_BEAM_GangGong2011::CheckMu(double& mu) {
    mu = GetMu();
    // Signs are ignored. A demand of 200e6 N·mm accepts a capacity up to 200 N·mm short, and a
    // section without tension steel, whose mu is 0, passes only for M = 0.
    return coderules::Carries(std::fabs(mu), std::fabs(M)) ? 1 : 0;
}
