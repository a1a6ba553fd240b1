// The hollow-core slab's own shear check for a concentrated load.

#include <algorithm>
#include <string>

#include <calcframe/rtf.h>

#include "hollowslab/kxb_calc.h"

namespace {

// Zero tolerance of the checks, in single precision like the member's.
constexpr double kEps = static_cast<double>(1e-6f);

// A line in the failure colour after four blanks.
void Failing(CRTF& rtf, const char* text) {
    // The literal is split because a hex escape takes in every hex digit after it: written as one,
    // 06 would become part of \x01.
    std::string line = "    \x01" "06";
    line += text;
    rtf.InsertText(line);
}

}  // namespace

namespace kxbshear {

// With a = 1000, c = 100, h0 = 450 and b = 2000, case 1 gives 600 + 100 + 1620 = 2320, cut to
// 2000, and case 2 gives 300 + 100 + 810 = 1210.
double EffectiveWidth(int loadCase, double a, int c, double h0, int b) {
    double width = b;
    if (loadCase == 1) width = 0.6 * a + c + 3.6 * h0;
    if (loadCase == 2) width = 0.3 * a + c + 1.8 * h0;
    return std::min(width, static_cast<double>(b));
}

double Gamma(int loadCase, int b, double span) {
    if (loadCase != 1 || span <= 0) return 1.0;
    return std::min(0.3 * b / span + 0.8, 1.2);
}

// Without a positive h0 the ratio is the upper bound 4, which gives the smallest concrete share.
// For h0 = 450, a = 1000 gives 2.22 and a = 300 gives 0.67, raised to 1.
double ShearSpanRatio(double a, double h0) {
    const double lambda = h0 > 0 ? a / h0 : 4.0;
    return std::clamp(lambda, 1.0, 4.0);
}

}  // namespace kxbshear

int CKXBJiSuan::ShearHollowSlab(int& item, CRTF* rtf) {
    CKXBData* d = Data();
    if (!d || !rtf) return 1;
    rtf->InsertText("\n");
    ++item;
    rtf->InsertText("%d、斜截面抗剪承载力计算\n", item);
    rtf->InsertText("\n");
    const double V = (d->fGammaQ * d->fVq + d->fGammaG * d->fVg) * d->dGamma0 * d->SeismicShearFactor() * 1000;
    const double h0 = dH0, b = d->b;
    const double bc = kxbshear::EffectiveWidth(d->loadCase, d->a, d->c, h0, d->b);
    // Both terms are scaled to the effective width, and the second caps the first. The stresses
    // and areas are members this method only reads, so it has to run after JiBenCanShu and
    // PreLoss, as CreateJss does.
    const double np0 = std::min((sigcon - sigmaL) * Ap * bc / b, 0.3 * fc * A0 * bc / b);
    const double gamma = kxbshear::Gamma(d->loadCase, d->b, d->fSpan);
    const double rho = d->HollowRatio();
    // The limits are single-precision values widened to double. Four holes of 300 in 2000 by 500
    // give 4·300²·0.7854/1000000 = 0.283, which passes. Outside the range the item keeps its
    // heading and the reason, and no stirrup area is worked out.
    if (rho < static_cast<double>(0.2f) || rho > static_cast<double>(0.35f)) {
        rtf->InsertText("    板的空心率=%.3f，不满足规范要求的0.2～0.35的范围，程序退出斜截面抗剪计算。\n", rho);
        return 0;
    }
    const double lambda = kxbshear::ShearSpanRatio(d->a, h0);
    const double vc = gamma * (1 - 1.7 * rho) * 0.2 / (lambda + 0.8) * ft * bc * h0;
    double hb = 0, alpha = 0;
    Get_hb(hb);
    Get_Sheer_alfa(hb, alpha);
    const double betac = Get_Betac();
    const double gd = d->dGammaDShear;
    // The section limit uses the full width b, not bc. A factor gd of kEps or less makes vu zero,
    // so a positive V then fails the size check.
    const double vu = (gd > kEps ? 1 / gd : 0.0) * alpha * betac * fc * b * h0;
    if (V > vu) {
        rtf->InsertText("    V = %.2f(kN) > (1/γ`d~)%.2fβ`c~f`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alpha, vu / 1000);
        rtf->InsertText("    β`c~ = %.3f\n ", betac);
        Failing(*rtf, "抗剪计算截面尺寸不够, 请考虑加大截面尺寸。\n");
        return 1;
    }
    rtf->InsertText("    V = %.2f(kN) ≤ (1/γ`d~)%.2fβ`c~f`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alpha, vu / 1000);
    rtf->InsertText("    β`c~ = %.3f\n ", betac);
    rtf->InsertText("   抗剪计算截面尺寸满足要求。\n");
    // This is area per mm of length. It is held at zero when concrete and prestress already carry
    // the shear, and the test on dFyv·h0 keeps the division from a zero divisor.
    double q = dFyv * h0 > kEps ? std::max((V * gd - vc - 0.05 * np0) / (dFyv * h0), 0.0) : 0.0;
    if (q < b * dRhoSvMin) {
        rtf->InsertText("    计算配箍率 A`v~/bs = %.2f%% < 最小配箍率 ρ`min~ = %.2f%%。", q / b * 100, dRhoSvMin * 100);
        rtf->InsertText("    程序按最小配箍率配筋。\n");
        q = b * dRhoSvMin;
    }
    rtf->InsertText(
        "    计算箍筋截面面积:  A`sv~/s = (Vγ`d~-γξ(0.2/(λ+0.8))f`t~b`c~h`0~-0.05N`p0~)/(f`yv~h`0~) = %.3f(mm^2~/m)\n",
        q * 1000);
    const double provided = GuJinArea(*d);
    rtf->InsertText("    实配箍筋截面面积:  A`sv~/s = %.3f(mm^2~/m)\n", provided);
    if (provided > kEps) {
        // The provided area is per metre, hence q times 1000; kEps lets an equal area pass. With
        // no stirrups provided, neither verdict is written.
        if (provided + kEps > q * 1000)
            rtf->InsertText("    箍筋配置满足要求。\n");
        else
            Failing(*rtf, "箍筋配置不满足要求。\n");
    }
    return 1;
}
