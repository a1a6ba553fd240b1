// I sections with unsymmetric bars by the 2011 column rules: As on the
// tension side and A's on the compression side from the force and moment
// equilibrium of each force case, solved in closed form (square roots of
// quadratics); a case without a real root reports its numbered message and
// goes on with the radicand taken as 0.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <coderules/column_common.h>

#include "sectiondesign/pj_column_variants.h"
#include "sectiondesign/restore_on_exit.h"

using coderules::kLaYaTypeDescription;
using coderules::kLaYaTypeRtfDescription;

namespace {

// Small-eccentric tension designs bars above this strength with it.
constexpr float kUnsymTensionSteelCap = 310;
// η is 1 up to this slenderness l0/i.
constexpr double kUnsymShortSlenderness = 17.5;

// A square root whose negative radicand is reported and taken as 0.
double ReportedRoot(double radicand, const char* message) {
    // Keeps NaN out of the steel areas: −0.02 is reported and gives a root of 0, while an exact 0
    // passes without a message.
    if (radicand < 0) {
        tell_error(0, message);
        radicand = 0;
    }
    return std::sqrt(radicand);
}

}  // namespace

double PJ_COLUMN_I_FeiDuiCheng_GangGong2011::FlangeRoot(double T, double K, double W, double h0,
                                                        const char* message) const {
    // Solves T − K = fc·W·x·(h0 − x/2) for x/h0. With fc = 14.3, W = 400, h0 = 560 and T − K = 3e8
    // the share is 0.184, so x is about 103 mm. If the steel's moment K exceeds T the share turns
    // negative and x becomes 0; a radicand taken as 0 gives x = h0.
    const double share = 1 - ReportedRoot(1 - 2 * (T - K) / (fc * W * h0 * h0), message);
    return h0 * std::max(share, 0.0);
}

double PJ_COLUMN_I_FeiDuiCheng_GangGong2011::PastWebMoment(double x, double bw, double d, double h0) const {
    // m is the depth of the block inside the tension flange. The strip's arm to the steel is hf_la
    // − as − m/2: 120, 40 and 20 give 70 mm.
    const double m = x - d;
    return fc * ((hf_la - as - m / 2) * m * bf_la + (h0 - d / 2) * d * bw);
}

double PJ_COLUMN_I_FeiDuiCheng_GangGong2011::TensionFlangeRoot(double T, double K, double bw, double d, double h0,
                                                               double Mf, const char* message) const {
    // x² − 2q·x + 2c = 0 from T − K − Mf = PastWebMoment(x), the smaller root.
    const double p = d / 2 + hf_la - as;
    // Since d = h − hf_la, q works out to h0, so the smaller root lies on the compression side of
    // the tension steel.
    const double q = d / 2 + p;
    const double c = d * p - ((K + (h0 - d / 2) * d * fc * bw + Mf - T) / fc) / bf_la;
    // Unlike FlangeRoot this is not held at 0, so the result can be negative.
    return q - ReportedRoot(q * q - 2 * c, message);
}

void PJ_COLUMN_I_FeiDuiCheng_GangGong2011::PianLaYa() {
    Ini_CJCX();
    // These flags start at 0 because the checks below write 1 just for the rules that apply.
    varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
    float areaF = 0;
    Get_JMArea(sectionType, areaF);
    const double A = areaF;

    double tensionSide = 0;
    double compressionSide = 0;
    double axial = 0;
    if (Mx != 0) {
        Dan_PianLaYa(b, h, l0, Mx, N, &tensionSide, &compressionSide);
        Dan_ZhouLaYa(b, h, l0, N, &axial, nullptr);
        // Bending must not leave less steel than the axial force alone needs. The shortage is
        // split evenly: an axial need of 2000 against 1200 and 500 adds 150 to each face.
        const double short_ = axial - tensionSide - compressionSide;
        if (short_ > 0) {
            tensionSide += short_ / 2;
            compressionSide += short_ / 2;
        }
    } else {
        // Without a moment neither face is the tension side, so each takes half the axial steel,
        // and a negative need counts as 0.
        Dan_ZhouLaYa(b, h, l0, N, &axial, nullptr);
        tensionSide = compressionSide = std::max(axial / 2, 0.0);
    }

    const bool compression = N < 0;
    // The tension face's minimum depends on the sign of N, with zero counted as tension. The
    // compression face uses rou_min_one in both cases.
    const float tensionMinimum = compression ? rou_min_one : rou_min_la;
    const char* laDescription = compression ? "受压构件竖向拉边构造配筋" : "受拉构件竖向拉边构造配筋";
    const char* yaDescription = compression ? "受压构件竖向压边构造配筋" : "受拉构件竖向压边构造配筋";
    if (tensionSide < tensionMinimum * A) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", tensionSide / A * 100,
                                         tensionMinimum * 100));
        tensionSide = tensionMinimum * A;
        varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", laDescription, "%d", 1);
    }
    if (compressionSide < rou_min_one * A) {
        bGZPJ[1] = 1;
        SetMsg(4, calcframe::FormatTyped("受压边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n",
                                         compressionSide / A * 100, rou_min_one * 100));
        compressionSide = rou_min_one * A;
        varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", yaDescription, "%d", 1);
    }
    // The whole-section minimum applies under compression or with a seismic grade. Raising each
    // face to at least half of it can overshoot the total: a minimum of 3000 with faces of 1800
    // and 600 gives 1800 and 1500.
    if ((compression || seismicGrade != 0) && rouMinInput * A > tensionSide + compressionSide) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n",
                                         (tensionSide + compressionSide) / A * 100, rouMinInput * 100));
        // Each face keeps its own minimum.
        tensionSide = std::max(tensionSide, rouMinInput * A / 2);
        compressionSide = std::max(compressionSide, rouMinInput * A / 2);
        varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
        // The whole-section flag takes over from the two face flags, so the results name one
        // governing rule.
        varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", laDescription, "%d", 0);
        varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", yaDescription, "%d", 0);
    }
    // Tested last, so the steel added by the minimum rules counts as well. The areas are reported,
    // not reduced.
    if (rou_max_all * A < tensionSide + compressionSide) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n",
                                         (tensionSide + compressionSide) / A * 100, rou_max_all * 100));
        varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
    }
    Asx = tensionSide;
    As_ya = compressionSide;
}

void PJ_COLUMN_I_FeiDuiCheng_GangGong2011::Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M,
                                                        double NArg, double* AsOut, double* AsCompressionOut) {
    M = std::fabs(M);
    // N is moved by 1 N away from zero whatever its size, so e0 is finite. N = 0 becomes +1, and M
    // = 1e8 then gives e0 = 1e8 mm, a large-eccentric tension.
    const double N1 = NArg >= 0 ? NArg + 1 : NArg - 1;
    const double e0 = M / std::fabs(N1);
    double tensionSide = 0;
    double compressionSide = 0;
    if (N1 >= 0)
        DanPianLa(bArg, hArg, N1, e0, &tensionSide, &compressionSide);
    else
        DanPianYa(bArg, hArg, l0Arg, N1, e0, &tensionSide, &compressionSide);
    // Either output may be null, and a negative area is returned as 0.
    if (AsOut) *AsOut = std::max(tensionSide, 0.0);
    if (AsCompressionOut) *AsCompressionOut = std::max(compressionSide, 0.0);
}

void PJ_COLUMN_I_FeiDuiCheng_GangGong2011::DanPianLa(double bArg, double hArg, double N1, double e0,
                                                     double* AsOut, double* AsCompressionOut) {
    const double h0 = hArg - as;
    const double lever = h0 - as;
    // Distance from mid-depth to either bar layer: h = 600 and as = 40 give h0 = 560, lever = 520
    // and E = 260.
    const double E = hArg / 2 - as;
    // The force acts between the two bar layers, so the bars carry it alone and no concrete term
    // appears.
    if (e0 <= E) {
        varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "小偏拉");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, E);
        float steel = fy;
        if (fy > kUnsymTensionSteelCap) {
            varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription,
                          "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=310N/mm^2~计算。", e0, E, fy);
            steel = kUnsymTensionSteelCap;
        }
        // Puts the capped strength into the member fy for the two divisions below and gives the
        // old value back on return. With N1 = 310000, e0 = 100, E = 260, lever = 520 and fy = 310,
        // the faces get about 692 and 308 mm², together N1/fy.
        RestoreOnExit<float> capped(fy, steel);
        *AsOut = N1 * (E + e0) / (fy * lever);
        *AsCompressionOut = N1 * (E - e0) / (fy * lever);
        return;
    }

    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "大偏拉");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, E);
    // The force's distance beyond the tension steel; eCompression is its distance to the
    // compression steel. With E = 260 and e0 = 500 they are 240 and 760.
    const double e = e0 - E;
    const double eCompression = e0 + E;
    // The compression steel is first sized with the block at its balanced depth, where the
    // concrete gives its most with the tension bars still yielding. The real x is then solved
    // again, since the minimum may have raised that steel.
    const double xb = csi_b * h0;
    const double rho1A = [&] {
        float area = 0;
        Get_JMArea(sectionType, area);
        return rou_min_one * double(area);
    }();
    const double bw = bArg;
    // Force and moment of the flange overhang, the part of the compression flange wider than the
    // web.
    const double Fflange = (bf_ya - bw) * fc * hf_ya;
    const double Mflange = (h0 - hf_ya / 2.0) * Fflange;
    const double blockRect = csi_b * (1 - csi_b / 2);
    double compressionSide = 0;
    double x = 0;
    double tensionSide = 0;
    // With a block no deeper than 2·as the compression bars may not yield, so moments about them
    // give a second value and the larger one counts. It reads the current x, so call it after the
    // steel has been recalculated for that x.
    const auto twoAsRule = [&] {
        if (x <= 2 * as) tensionSide = std::max(tensionSide, N1 * eCompression / (lever * fy));
    };
    // Force equilibrium: the tension bars balance the concrete, the compression bars and N1
    // itself. webSteel does the same with the overhang as a separate force.
    const auto flangeSteel = [&] { tensionSide = (fc * bf_ya * x + fy * compressionSide + N1) / fy; };
    const auto webSteel = [&] { tensionSide = (fc * bw * x + Fflange + fy * compressionSide + N1) / fy; };

    // The branches follow where the balanced block ends: in the compression flange, in the web, or
    // in the tension flange.
    if (xb <= hf_ya) {
        compressionSide = std::max(rho1A, (N1 * e - fc * bf_ya * h0 * h0 * blockRect) / (lever * fy));
        x = FlangeRoot(N1 * e, fy * lever * compressionSide, bf_ya, h0, "I形非对称配筋大偏心受拉异常(方程无解) 11!");
        flangeSteel();
        twoAsRule();
    } else if (xb <= hArg - hf_la) {
        compressionSide =
            std::max(rho1A, (N1 * e - fc * blockRect * h0 * h0 * bw - Mflange) / (lever * fy));
        x = FlangeRoot(N1 * e, fy * lever * compressionSide, bf_ya, h0, "I形非对称配筋大偏心受拉异常(方程无解) 21!");
        flangeSteel();
        twoAsRule();
        // The first root assumed the full flange width. A block that leaves the flange is solved
        // again with the web width, after taking the overhang's moment off the load's, and the new
        // steel replaces the old.
        if (x > hf_ya) {
            x = FlangeRoot(N1 * e - Mflange, fy * lever * compressionSide, bw, h0,
                           "I形非对称配筋大偏心受拉异常(方程无解) 31!");
            webSteel();
            twoAsRule();
        }
    } else {
        const double d = hArg - hf_la;
        compressionSide = std::max(rho1A, (N1 * e - PastWebMoment(xb, bw, d, h0) - Mflange) / (lever * fy));
        x = FlangeRoot(N1 * e, fy * lever * compressionSide, bf_ya, h0, "I形非对称配筋大偏心受拉异常(方程无解) 41!");
        flangeSteel();
        twoAsRule();
        if (x > hf_ya) {
            x = FlangeRoot(N1 * e - Mflange, fy * lever * compressionSide, bw, h0,
                           "I形非对称配筋大偏心受拉异常(方程无解) 41!");
            webSteel();
            twoAsRule();
        }
        // The web root assumes the web's width below d as well: whenever it
        // reaches past d the zone is solved with the flange's width there.
        if (x > d) {
            x = TensionFlangeRoot(N1 * e, fy * lever * compressionSide, bw, d, h0, Mflange,
                                  "I形非对称配筋大偏心受拉异常(方程无解) 51!");
            // TensionFlangeRoot can return a negative depth, so it is reported and set to 0 here
            // before the forces are summed.
            if (x < 0) {
                tell_error(0, "I形非对称配筋大偏心受拉异常(方程无解) 52!");
                x = 0;
            }
            // The block is summed in three parts: the strip inside the tension flange, the web
            // over d and the compression overhang.
            tensionSide = ((x - d) * fc * bf_la + d * fc * bw + Fflange + fy * compressionSide + N1) / fy;
            twoAsRule();
        }
    }
    *AsOut = tensionSide;
    *AsCompressionOut = compressionSide;
}

void PJ_COLUMN_I_FeiDuiCheng_GangGong2011::DanPianYa(double bArg, double hArg, double l0Arg, double N1, double e0,
                                                     double* AsOut, double* AsCompressionOut) {
    const double n = std::fabs(N1);
    const double h0 = hArg - as;
    const double lever = h0 - as;
    const double bw = bArg;
    const double beta = beta1;
    float areaF = 0;
    Get_JMArea(sectionType, areaF);
    const double A = areaF;
    const double rho1A = rou_min_one * A;

    // The moment magnifier.
    const double radius = std::sqrt(SecondMomentX() / A);
    // The additional eccentricity is h/30 but at least 20 mm: h = 900 gives 30, h = 500 gives 20.
    const double eaOwn = std::max(hArg / 30, 20.0);
    const double ei = e0 + eaOwn;
    // Uses the force as given in NIn, not the N1 that was moved by 1 N, so zero needs its own case
    // below.
    const double axialIn = std::fabs(NIn);
    const double zeta1 =
        axialIn > 0 ? std::min(0.5 * fc * (bw * hArg + 2 * (bf_ya - bw) * hf_ya) / axialIn, 1.0) : 1.0;
    const double slender = l0Arg / hArg;
    // Starts to fall at l0/h = 15, where the formula also gives 1, so there is no jump; l0/h = 20
    // gives 0.95.
    const double zeta2 = slender >= 15 ? 1.15 - 0.01 * slender : 1.0;
    // With l0/h = 10, both factors 1, ei = 120 and h0 = 560 this is 1 + 100/300 = 1.333.
    double aita = 1 + slender * slender * zeta1 * zeta2 / (1400 * ei / h0);
    // A short column is not magnified. This test uses the radius of gyration, whereas the formula
    // above uses l0/h.
    if (l0Arg / radius <= kUnsymShortSlenderness) aita = 1;
    // Distance from the force to the tension steel: h = 600, as = 40 and a magnified eccentricity
    // of 160 give 420.
    const double e = hArg / 2 + aita * ei - as;

    double tensionSide = 0;
    double compressionSide = 0;
    // The magnified eccentricity picks the case: 160 against 0.3·560 = 168 is small-eccentric, and
    // equality counts as large.
    if (aita * ei >= 0.3 * h0) {
        const double blockRect = csi_b * (1 - csi_b / 2);
        // Tension steel from moments about the compression bars. It is negative when the force
        // acts between the two layers, and then loses against the other value.
        const double byCompressionSteel = n * (aita * ei - hArg / 2 + as) / (fy * lever);
        const double F = (bf_ya - bw) * fc * hf_ya;
        const double Mf = (h0 - hf_ya / 2.0) * F;
        double x = 0;
        // As in tension, A's is sized at the balanced depth and x is solved again with the area
        // kept; n now enters the force balance with a minus sign.
        if (csi_b * h0 <= hf_ya) {
            compressionSide = std::max(rho1A, (n * e - blockRect * fc * bf_ya * h0 * h0) / (lever * fy));
            x = FlangeRoot(n * e, lever * fy * compressionSide, bf_ya, h0, "I形非对称配筋大偏心受压异常(方程无解) 1!");
            tensionSide = (fy * compressionSide + fc * bf_ya * x - n) / fy;
            if (x <= 2 * as) tensionSide = std::max(tensionSide, byCompressionSteel);
        } else {
            // A balanced block that reaches the tension flange takes its
            // width below the web's end d.
            const double d = hArg - hf_la;
            const double xb = csi_b * h0;
            // Past d the balanced block also covers part of the tension flange, so the plain web
            // formula would leave out that width.
            const double balanced = xb > d ? PastWebMoment(xb, bw, d, h0) : blockRect * h0 * h0 * bw * fc;
            compressionSide = std::max(rho1A, (n * e - balanced - Mf) / (lever * fy));
            x = FlangeRoot(n * e, lever * fy * compressionSide, bf_ya, h0, "I形非对称配筋大偏心受压异常(方程无解) 3!");
            if (x > hf_ya) {
                // Below the flange the block narrows to the web, and widens
                // again where it reaches the tension flange.
                x = FlangeRoot(n * e - Mf, lever * fy * compressionSide, bw, h0,
                               "I形非对称配筋大偏心受压异常(方程无解) 3!");
                // The web root holds down to d. A deeper block is solved again with the tension
                // flange's width, and its force gets the extra strip.
                if (x > d) {
                    x = TensionFlangeRoot(n * e, lever * fy * compressionSide, bw, d, h0, Mf,
                                          "I形非对称配筋大偏心受压异常(方程无解) 5!");
                    tensionSide = ((x - d) * fc * bf_la + d * fc * bw + F + fy * compressionSide - n) / fy;
                } else {
                    tensionSide = (F + fc * bw * x + fy * compressionSide - n) / fy;
                }
            } else {
                tensionSide = (fc * bf_ya * x + fy * compressionSide - n) / fy;
            }
            tensionSide = std::max(tensionSide, byCompressionSteel);
        }
        varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "大偏压");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。",
                      x, x / h0, csi_b);
    } else {
        const double E = hArg / 2 - as;
        // Sizes the far bars for the whole section in compression, with the additional
        // eccentricity taken the other way (e0 − eaOwn). Moments are about the near bars: web, far
        // flange overhang and near flange overhang each have their own arm. The result is at least
        // the one-face minimum.
        tensionSide = std::max(
            rho1A, ((E - (e0 - eaOwn)) * n - fc * ((hArg / 2 - as) * bw * hArg +
                                                   (hArg - as - hf_la / 2.0) * (bf_la - bw) * hf_la +
                                                   (hf_ya / 2.0 - as) * (bf_ya - bw) * hf_ya)) /
                       (lever * fy));
        const double a = as / h0;
        // The far bars' stress is fy·(ξ − β)/(ξb − β), which reaches −fy at ξ = 2β − ξb. β = 0.8
        // and ξb = 0.518 put the limit at 1.082.
        const double yieldLimit = 2 * beta - csi_b;
        const double farSteel = fy * tensionSide;  // the far bars at yield
        // The trial of a compressed zone of width W with the force F and
        // moment Mf of the parts outside it: ξ by the stress of the far bars
        // proportional to ξ between β and ξb.
        const auto trial = [&](double W, double F, double Mf, const char* message) {
            // Eliminating A's from the force and moment equilibrium leaves ξ² − 2v·ξ − 2(1 − a)·w
            // + 2(n·e − Mf)/(k·h0) = 0. The larger root is taken and held at 0 or more.
            const double k = fc * W * h0;
            const double u = farSteel / ((beta - csi_b) * k);
            const double v = (u + 1) * a - u;
            const double w = beta * u + (n - F) / k;
            const double R = 2 * (1 - a) * w + v * v - 2 * (n * e - Mf) / (k * h0);
            return std::max(v + ReportedRoot(R, message), 0.0);
        };
        // ξ with the far bars yielding in compression.
        const auto yielded = [&](double W, double F, double Mf, const char* message) {
            // The far bars now give a constant force, so the equation reduces to ξ² − 2a·ξ +
            // 2X/(fc·W·h0²) = 0.
            const double X = n * e - Mf - lever * (n - F - farSteel);
            return a + ReportedRoot(a * a - 2 * X / (fc * W * h0 * h0), message);
        };
        // Begins with a block of full flange width and nothing outside it; the result decides
        // whether the web has to be considered.
        double ksi = trial(bf_ya, 0, 0, "I形非对称配筋小偏心受压异常(方程无解) 11!");
        if (ksi * h0 <= hf_ya) {
            if (ksi > yieldLimit) {
                // From ξ = h/h0 on, the block covers the whole depth, so x is fixed at h and A's
                // follows from moments alone.
                if (ksi >= hArg / h0) {
                    compressionSide = (n * e - (h0 - hArg / 2) * fc * bf_ya * hArg) / (lever * fy);
                } else {
                    ksi = yielded(bf_ya, 0, 0, "I形非对称配筋小偏心受压异常(方程无解) 21!");
                    // With the far bars at yield, the compression steel is what the force balance
                    // leaves over.
                    compressionSide = (n - fc * bf_ya * ksi * h0 - farSteel) / fy;
                }
            } else {
                compressionSide = (n * e - (1 - ksi / 2) * ksi * fc * bf_ya * h0 * h0) / (lever * fy);
            }
        } else {
            const double F = (bf_ya - bw) * fc * hf_ya;
            const double Mf = (h0 - hf_ya / 2.0) * F;
            // The block leaves the flange: solve again with the web width, the overhang entering
            // as a fixed force and moment.
            ksi = trial(bw, F, Mf, "I形非对称配筋小偏心受压异常(方程无解) 31!");
            const double d = hArg - hf_la;
            if (ksi * h0 <= d) {
                if (ksi > yieldLimit) {
                    if (ksi >= hArg / h0) {
                        compressionSide = (n * e - Mf - (hArg / 2 - as) * fc * bw * hArg) / (lever * fy);
                    } else {
                        ksi = yielded(bw, F, Mf, "I形非对称配筋小偏心受压异常(方程无解) 41!");
                        compressionSide = (n - F - fc * bw * ksi * h0 - farSteel) / fy;
                    }
                } else {
                    compressionSide = (n * e - Mf - (1 - ksi / 2) * ksi * fc * bw * h0 * h0) / (lever * fy);
                }
            } else {
                // The compressed zone reaches the tension flange: the web
                // over d, the full flange width below; y = ξ·h0 from the
                // quadratic a2·y² + a1·y + a0 = 0 of both equilibria.
                const double webPart = fc * bw * d;
                // The moment left for the tension flange strip and the compression steel once the
                // overhang and the full web are taken off.
                const double fixedMoment = n * e - Mf - webPart * (h0 - d / 2);
                const auto depth = [&](bool farYields, const char* message) {
                    const double a2 = -fc * bf_la / 2;
                    double a1 = fc * bf_la * h0 - lever * fc * bf_la;
                    double a0 = -fc * bf_la * d * (h0 - d / 2) + lever * (n - F - webPart + fc * bf_la * d) -
                                fixedMoment;
                    if (farYields) {
                        a0 -= lever * farSteel;
                    } else {
                        // The far bars' stress is linear in ξ = y/h0, so its part with y goes into
                        // a1 and its constant part with β into a0.
                        a1 += lever * farSteel / (h0 * (csi_b - beta));
                        a0 -= lever * farSteel * beta / (csi_b - beta);
                    }
                    // a2 is negative, so the minus sign before the root gives the larger depth.
                    const double y = (-a1 - ReportedRoot(a1 * a1 - 4 * a2 * a0, message)) / (2 * a2);
                    return std::max(y / h0, 0.0);
                };
                ksi = depth(false, "I形非对称配筋小偏心受压异常(方程无解) 51!");
                if (ksi > yieldLimit) {
                    if (ksi >= hArg / h0) {
                        // The whole section is compressed: the web over h, the compression
                        // overhang in Mf and the tension flange's overhang each contribute their
                        // moment.
                        compressionSide = (n * e - Mf - (hArg / 2 - as) * fc * bw * hArg -
                                           (hf_la / 2.0 - as) * (bf_la - bw) * fc * hf_la) /
                                          (lever * fy);
                    } else {
                        // The linear stress would pass yield here, so the depth is solved again
                        // with the far bars' force held at farSteel.
                        ksi = depth(true, "I形非对称配筋小偏心受压异常(方程无解) 61!");
                        compressionSide =
                            (n - F - d * fc * bw - (ksi * h0 - d) * fc * bf_la - farSteel) / fy;
                    }
                } else {
                    // The depth inside the tension flange; its strip acts at hf_la − as − y/2 from
                    // the far bars.
                    const double y = ksi * h0 - d;
                    compressionSide = (n * e - Mf - (h0 - d / 2) * d * fc * bw -
                                       (hf_la - as - y / 2) * y * fc * bf_la) /
                                      (lever * fy);
                }
            }
        }
        // Reports the last ξ, so after a second solution with yielding far bars the text shows
        // that value.
        varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "小偏压");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。",
                      ksi * h0, ksi, csi_b);
    }
    *AsOut = tensionSide;
    *AsCompressionOut = compressionSide;
}
