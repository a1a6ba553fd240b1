// Crack width by JTJ 267-98 and what both editions share.

#include "sectiondesign/js_liefen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "crack_common.h"

namespace {

constexpr const char* kTitle98 = "根据《港口工程混凝土结构设计规范》：\n";

}  // namespace

namespace crackwidth {

void ReportSmallEccentricity(const char* title) {
    tell_error(0, title);
    tell_error(0, "    对e0/h <= 0.55的偏心受压构件,不需要验算裂缝\n");
    tell_error(0, "    程序中给出裂缝结果，以供参考。\n");
}

float Depth(const cross_liefeng* rec) { return rec->h - rec->as; }

}  // namespace crackwidth

using crackwidth::Depth;

// Runs stress, then ρte, then width. The steps are virtual except axial tension, so the 2011 class
// reuses this body with its own formulas. Members are stored only at the end: an early return of 0
// leaves sigmas and wmax as they were.
float CJsLieFen::Cal(float N, float M, int forceCase, const cross_liefeng* rec) {
    bChaoStress = 0;
    if (!(rec->h > 1e-6f && rec->b > 1e-6f)) return 0;
    if (forceCase == 2) {
        if (std::fabs(M) < 1e-6f || rec->As < 1e-6f) {
            // Bending without moment or steel has no width, yet rhote is still refreshed; As = 0
            // over a positive area gives the lower limit of the ratio.
            float ratio = rhote;
            if (Get_rho_te(N, M, 2, rec, ratio)) rhote = ratio;
            return 0;
        }
    } else if (std::fabs(N) < 1e-6f || rec->As < 1e-6f) {
        // The eccentric cases divide by N in Get_e0, and the stress formulas need As above zero.
        return 0;
    }
    float stress = 0;
    Get_stres(N, M, forceCase, rec, stress);
    float ratio = 0;
    if (!Get_rho_te(N, M, forceCase, rec, ratio)) return 0;
    const float w = crack_w(forceCase, stress, ratio, rec);
    sigmas = stress;
    rhote = ratio;
    wmax = w;
    return w;
}

int CJsLieFen::Get_stres(float N, float M, int forceCase, const cross_liefeng* rec,
                         float& stress) {
    stress = 0;
    switch (forceCase) {
    case 1: Get_stres_ZhouLa(N, M, rec, stress); break;
    case 2: Get_stres_Wan(N, M, rec, stress); break;
    case 3: Get_stres_XiaoPianLa(N, M, rec, stress); break;
    case 4: Get_stres_DaPianLa(N, M, rec, stress); break;
    case 5: Get_stres_PianYa(N, M, rec, stress); break;
    default: break;
    }
    // Reaching fyk only raises the flag and text; the width is still computed from the full
    // stress. Cal clears the flag, so a direct caller keeps one raised earlier.
    if (stress >= rec->fyk) {
        szMessage = calcframe::FormatTyped("钢筋应力 = %.2f(N/mm*mm) >= fyk = %.2f (N/mm*mm)\n",
                                           stress, rec->fyk);
        bChaoStress = 1;
    }
    return 1;
}

int CJsLieFen::Get_stres_ZhouLa(float N, float /*M*/, const cross_liefeng* rec, float& stress) {
    stress = std::fabs(N) / rec->As;
    return 1;
}

int CJsLieFen::Get_e0(float N, float M, const cross_liefeng* rec, float& e0) const {
    // M = 30e6 and N = 200000 give 150 mm, and ea = 20 makes it 170; N = −200000 stays at 150
    // because tension takes no ea.
    e0 = std::fabs(M / N);
    if (N >= 0) e0 += rec->ea;
    return 1;
}

int CJsLieFen::Get_ys(const cross_liefeng* rec, float& ys) const {
    const float b = rec->b, h = rec->h;
    float y = h / 2;  // rectangles, holed squares, composite and unknown shapes
    switch (rec->type) {
    case 2:
        // First moment of the web over the full height plus the flange overhang, divided by the
        // area. For b = 200, h = 500, bf1 = 600 and hf1 = 100 this is 43e6/140000 ≈ 307 mm above
        // the tension face; as = 40 leaves ys ≈ 267.
        y = (b * h * h / 2 + (rec->bf1 - b) * rec->hf1 * (h - rec->hf1 / 2)) /
            (b * h + (rec->bf1 - b) * rec->hf1);
        break;
    case 3:
    case 4:
        y = (b * h * h / 2 + (rec->bf1 - b) * rec->hf1 * (h - rec->hf1 / 2) +
             (rec->bf - b) * rec->hf * rec->hf / 2) /
            (b * h + (rec->bf1 - b) * rec->hf1 + (rec->bf - b) * rec->hf);
        break;
    case 7:
    case 8: y = b / 2; break;
    default: break;
    }
    ys = y - rec->as;
    return 1;
}

void CJsLieFen::Out_CJCX(calcframe::TextFile* f) const {
    if (bChaoStress != 1) return;
    std::string text = szMessage;
    if (!text.empty() && text.back() == '\n') text.pop_back();  // the writer ends the line
    CorvaneScript_Text(f, text, 255, 1.0f);
}

int CJsLieFen::NonCircularCompression(float N, float M, const cross_liefeng* rec,
                                      const char* title, float& stress) {
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    const float h = rec->h, b = rec->b, h0 = Depth(rec);
    if (e0 / h <= 0.55f) crackwidth::ReportSmallEccentricity(title);
    const float gammaf1 = (rec->bf1 - b) * rec->hf1 / (b * h0);
    const float slenderness = rec->l0 / h;
    // The second-order growth of e0 starts at l0/h = 14. With l0/h = 20, e0 = 300 and h0 = 460 it
    // is 1 + 400/2608.7 ≈ 1.15.
    const float etas =
        slenderness < 14 + 1e-6f ? 1.0f : 1 + slenderness * slenderness / (4000 * e0 / h0);
    float ys = 0;
    Get_ys(rec, ys);
    const float e = etas * e0 + ys;
    // z is the arm between the tension steel and the compression resultant, and e the distance
    // from that steel to the force; moments about the resultant give the stress.
    const float z = (0.87f - 0.12f * (1 - gammaf1) * (h0 / e) * (h0 / e)) * h0;
    stress = std::fabs(N) * (e - z) / (rec->As * z);
    return 1;
}

// ---- 1998 rules ----

namespace {

struct Circle98 {
    float r, t, alfaE, rho;
};

// The floor on ρ also enters the stress formulas: b = 1000 and As = 4000 give 0.0051, so 0.006 is
// used. t is the radius of the bar circle over r, 0.88 for as = 60.
Circle98 CircleOf(const cross_liefeng* rec) {
    Circle98 c;
    c.r = rec->b / 2;
    c.t = (c.r - rec->as) / c.r;
    c.alfaE = rec->Es / rec->Ec;
    c.rho = std::max(rec->As / (std::numbers::pi_v<float> * c.r * c.r), 0.006f);
    return c;
}

// 130·αE·(cos α + t)/(27.3·α + 203.6·t²·αE·ρ − 24.4).
float CircleFactor(const Circle98& c, float alfa) {
    return 130 * c.alfaE * (std::cos(alfa) + c.t) /
           (27.3f * alfa + 203.6f * c.t * c.t * c.alfaE * c.rho - 24.4f);
}

}  // namespace

int CJsLieFen::Get_stres_Wan(float /*N*/, float M, const cross_liefeng* rec, float& stress) {
    if (rec->type == 7) {
        const Circle98 c = CircleOf(rec);
        const float ar = c.alfaE * c.rho;
        // alfa depends on the steel and moduli alone, so the stress is proportional to M.
        const float alfa = (614 * ar + 48.2f) / (390 * ar + 50);
        stress = CircleFactor(c, alfa) * std::fabs(M) / (c.r * c.r * c.r);
        return 1;
    }
    stress = std::fabs(M) / (0.87f * rec->As * Depth(rec));
    return 1;
}

int CJsLieFen::Get_stres_XiaoPianLa(float N, float M, const cross_liefeng* rec, float& stress) {
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    if (rec->type == 7) {
        const float r = rec->b / 2;
        // The bars act as a thin ring of radius r − as with section modulus As·(r − as)/2, hence
        // the factor 2.
        stress = std::fabs(N) * (1 + 2 * e0 / (r - rec->as)) / rec->As;
        return 1;
    }
    // Moments about the compression steel: e1 is the distance of the force from it, h0 − as1 the
    // distance between the layers. For h = 500, as = as1 = 40 and e0 = 100 the steel takes 310/420
    // of N.
    const float e1 = std::fabs(rec->h / 2 - rec->as1 + e0);
    stress = std::fabs(N) * e1 / (rec->As * (Depth(rec) - rec->as1));
    return 1;
}

int CJsLieFen::Get_stres_DaPianLa(float N, float M, const cross_liefeng* rec, float& stress) {
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    if (rec->type == 7) {
        const Circle98 c = CircleOf(rec);
        const float ar = c.alfaE * c.rho;
        const float eta = e0 / c.r;
        const float alfa = eta * (614 * ar + 48.2f) / (eta * (390 * ar + 50) + 14.46f + 184.2f * ar);
        stress = std::fabs(N) * (std::cos(alfa) + c.t) / (2 * rec->As * std::cos(alfa));
        return 1;
    }
    const float h0 = Depth(rec);
    // Distance from the force to the tension steel; adding 0.87·h0 gives its arm about the
    // compression resultant.
    const float e1 = std::fabs(e0 - rec->h / 2 + rec->as);
    stress = std::fabs(N) * (e1 + 0.87f * h0) / (0.87f * h0 * rec->As);
    return 1;
}

int CJsLieFen::Get_stres_PianYa(float N, float M, const cross_liefeng* rec, float& stress) {
    if (rec->type != 7) return NonCircularCompression(N, M, rec, kTitle98, stress);
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    const Circle98 c = CircleOf(rec);
    if (e0 / c.r <= 0.25f) {
        tell_error(0, "对e0 <= 0.25r的圆形灌注桩,可以不验算裂缝\n");
        tell_error(0, "    程序中给出裂缝结果，以供参考。\n");
    }
    const float ar = c.alfaE * c.rho;
    const float eta = e0 / c.r;
    const float alfa = (eta * (614 * ar + 48.2f) + 203.6f * c.t * c.t * ar - 24.4f) /
                       (eta * (390 * ar + 50) - 27.3f);
    // Outside 0 … π the whole section is in compression: no tension steel
    // stress and no crack.
    if (!(alfa > 0 && alfa < std::numbers::pi_v<float>)) {
        // The negated test also catches a NaN alfa. Zero stress then passes through crack_w as
        // zero width.
        tell_error(0, "对全截面受压的圆形构件,钢筋不受拉,裂缝宽度为0\n");
        stress = 0;
        return 1;
    }
    stress = CircleFactor(c, alfa) * std::fabs(N) * eta / (c.r * c.r);
    return 1;
}

int CJsLieFen::Get_rho_te(float /*N*/, float /*M*/, int forceCase, const cross_liefeng* rec,
                          float& ratio) {
    const float b = rec->b, h = rec->h;
    if (rec->type == 7) {
        // Circles use the gross area with a floor of 0.006 and no upper limit, unlike the 0.01 to
        // 0.1 kept for other shapes.
        Ate = std::numbers::pi_v<float> * b * b / 4;
        ratio = std::max(static_cast<float>(rec->As / Ate), 0.006f);
        return 1;
    }
    double area = 0;
    if (forceCase == 1) {
        switch (rec->type) {
        case 1: area = static_cast<double>(b) * h; break;
        case 2:
        case 3:
        case 4:
            area = static_cast<double>(b) * h + (rec->bf - b) * rec->hf + (rec->bf1 - b) * rec->hf1;
            break;
        case 5:
        case 6:
            area = static_cast<double>(rec->hf) * rec->bf + rec->h3 * rec->b3 +
                   (h - rec->hf - rec->hf1 - rec->h3) * b + rec->hf1 * rec->bf1;
            break;
        default:
            // Rings, holed squares and unknown shapes have no gross area here.
            tell_error(0, "暂不支持环形和圆孔方形");
            return 0;
        }
    } else {
        // A strip twice as deep as the steel centroid, so centred on the bars. For a rectangle
        // with b = 200 and as = 40 it is 16000 mm²: As = 1500 gives 0.094, and As = 2000 is held
        // at 0.1.
        area = 2.0 * rec->as * (rec->type == 1 ? b : rec->bf);
    }
    Ate = area;
    ratio = std::clamp(static_cast<float>(rec->As / area), 0.01f, 0.1f);
    return 1;
}

float CJsLieFen::crack_w(int /*forceCase*/, float stress, float ratio, const cross_liefeng* rec) {
    // The width is linear in stress. Factors 1, 1 and 1.5, stress 200, Es = 200000, c = 30, d = 20
    // and ratio 0.05 give 0.0015·50/0.37 ≈ 0.20 mm for a non-circular section.
    const float k = rec->alfa1 * rec->alfa2 * rec->alfa3 * stress / rec->Es;
    if (rec->type == 7) return k * (30 + rec->d) / (0.28f + 10 * ratio);
    return k * (rec->c + rec->d) / (0.30f + 1.4f * ratio);
}
