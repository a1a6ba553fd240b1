// Crack width by JTS 151-2011: circles, composite beams and the least steel
// area for a width limit.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <calcframe/messages.h>

#include "crack_common.h"
#include "sectiondesign/js_liefen.h"

namespace {

constexpr const char* kTitle2011 = "根据《水运工程混凝土结构设计规范》：\n";

// (0.45 + 0.26·t)·r of a circle.
float CircleArm(const cross_liefeng* rec) {
    // b = 1000 and as = 60 give t = 0.88 and an arm of 339.4 mm. Bending divides by the arm
    // itself, large-eccentric tension and compression by arm/r.
    const float r = rec->b / 2;
    const float t = (r - rec->as) / r;
    return (0.45f + 0.26f * t) * r;
}

// ηs·e0 of a circle: e0 + (l0/b)²·(b − as)/4000.
float SlenderEccentricity(float e0, const cross_liefeng* rec) {
    // The usual factor 1 + (l0/b)²/(4000·e0/h0) is multiplied out with h0 = b − as, so e0 = 0
    // causes no division. l0/b = 20, b = 1000 and as = 60 add 94 mm. No slenderness limit is
    // applied here.
    const float slenderness = rec->l0 / rec->b;
    return e0 + slenderness * slenderness * (rec->b - rec->as) / 4000;
}

// The grow-then-halve search of the least area whose width W(A) stays
// within wlim, from max(one bar, start) up to n bars.
double SearchArea(double barDiameter, double start, int n, double wlim,
                  const std::function<double(double)>& width) {
    n = std::max(n, 1);
    const double bar = std::numbers::pi * barDiameter * barDiameter / 4;
    double cap = n * bar;
    if (cap <= 0) return -1;
    double a = std::max(bar, start);
    // The cap is raised to the start, so an area already above n bars is still tried. With d = 20,
    // n = 10 and start 500 the growth tries 500, 1000, 2000 and then the cap, 3141.6.
    cap = std::max(cap, a);
    if (width(a) <= wlim) return a;
    a = std::min(2 * a, cap);
    while (width(a) > wlim) {
        if (a >= cap) return -1;
        a = std::min(2 * a, cap);
    }
    // From here on upper is an area that met the limit. After a full doubling, a / 2 is the last
    // area that failed.
    double upper = a;
    double lower = a / 2;
    // The last step to the cap may be shorter than a doubling, so a / 2 may not have been tried
    // yet and is tested before it serves as the lower bound.
    if (a >= cap) {
        lower = a / 2;
        while (width(lower) <= wlim) {
            upper = lower;
            lower /= 2;
        }
    }
    // Halving stops once upper − mid is 5 mm² or less, and both exits return an area that passed.
    // With 1000 failing, 2000 passing and the limit met from 1300 up, it tries 1500, 1250, 1375
    // and so on to 1300.78, which is returned.
    for (;;) {
        const double mid = (lower + upper) / 2;
        if (width(mid) > wlim) {
            if (upper - mid > 5)
                lower = mid;
            else
                return upper;
        } else {
            if (upper - mid > 5)
                upper = mid;
            else
                return mid;
        }
    }
}

}  // namespace

using crackwidth::Depth;

int CJsLieFen2011::Get_stres_Wan(float N, float M, const cross_liefeng* rec, float& stress) {
    if (rec->type != 7) return CJsLieFen::Get_stres_Wan(N, M, rec, stress);
    stress = std::fabs(M) / (rec->As * CircleArm(rec));
    return 1;
}

int CJsLieFen2011::Get_stres_XiaoPianLa(float N, float M, const cross_liefeng* rec,
                                        float& stress) {
    if (rec->type != 7) return CJsLieFen::Get_stres_XiaoPianLa(N, M, rec, stress);
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    // eta is held at the upper end of this case: with r = 500, e0 = 100 gives 0.2 and a factor of
    // 1.26, while e0 = 300 is cut to 0.365 and 1.47.
    const float eta = std::min(e0 / (rec->b / 2), 0.365f);
    stress = std::fabs(N) * (1 + 1.3f * eta) / rec->As;
    return 1;
}

int CJsLieFen2011::Get_stres_DaPianLa(float N, float M, const cross_liefeng* rec, float& stress) {
    if (rec->type != 7) return CJsLieFen::Get_stres_DaPianLa(N, M, rec, stress);
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    // The same 0.365 is the lower bound here, which also keeps eta − 0.17 away from zero.
    const float eta = std::max(e0 / (rec->b / 2), 0.365f);
    stress = std::fabs(N) * eta * eta * eta /
             (rec->As * (CircleArm(rec) / (rec->b / 2)) * (eta - 0.17f) * (eta - 0.17f));
    return 1;
}

int CJsLieFen2011::Get_stres_PianYa(float N, float M, const cross_liefeng* rec, float& stress) {
    if (rec->type != 7) return NonCircularCompression(N, M, rec, kTitle2011, stress);
    float e0 = 0;
    Get_e0(N, M, rec, e0);
    const float r = rec->b / 2;
    if (e0 / r <= 0.55f) crackwidth::ReportSmallEccentricity(kTitle2011);
    const float etaE0 = rec->l0 / rec->b <= 14 ? e0 : SlenderEccentricity(e0, rec);
    const float eta = etaE0 / r;
    stress = std::fabs(N) * eta * eta * eta /
             (rec->As * (CircleArm(rec) / r) * (eta + 0.2f) * (eta + 0.2f));
    return 1;
}

float CJsLieFen2011::Get_Beta(float N, float M, int forceCase, const cross_liefeng* rec) {
    // GetAte divides by β, so a smaller β means a larger effective area. ρ has no floor here.
    const float r = rec->b / 2;
    const float rho = static_cast<float>(rec->As / (std::numbers::pi * r * r));
    float e0 = 0;
    switch (forceCase) {
    case 1: return 1.0f;
    case 2: return 0.4f + 2.5f * rho;
    // At e0 = 0 this is 1, the axial value.
    case 3: Get_e0(N, M, rec, e0); return 1 / (1 + 2 * e0 / r);
    case 4: return 0.45f;
    case 5: {
        Get_e0(N, M, rec, e0);
        // As this ratio grows, the last factor tends to 1 and β to its bending value.
        const float ratio = SlenderEccentricity(e0, rec) / r;
        return (0.4f + 2.5f * rho) * (1 + 0.353f / (ratio * ratio));
    }
    default: return 1.0f;
    }
}

double CJsLieFen2011::GetAte(int forceCase, const cross_liefeng* rec, const double* N,
                             const double* M) {
    const int type = rec->type;
    const double b = rec->b, h = rec->h;
    // Refused under every force case, whereas the 1998 rules refuse these shapes under axial
    // tension only.
    if (type == 8 || type == 9) {
        tell_error(0, "暂不支持环形和圆孔方形");
        return -1;
    }
    if (type == 4 && h - rec->hf - rec->hf1 < 0) return -2;
    if (type == 6 && h - rec->hf - rec->hf1 - rec->h3 < 0) return -2;
    if (type == 7) {
        if (!M) return -1;
        const float beta = Get_Beta(N ? static_cast<float>(*N) : 0.0f, static_cast<float>(*M),
                                    forceCase, rec);
        const double r = b / 2;
        // A ring 2·as thick, centred on the bars: r = 500 and as = 60 give 250000 − 380² = 105600,
        // and β = 0.425 then makes Ate about 780600 mm².
        const double ring = r * r - (r - 2 * rec->as) * (r - 2 * rec->as);
        return ring > 0 ? std::numbers::pi * ring / beta : -2;
    }
    if (type < 1 || type > 9) return -1;
    if (forceCase != 1) return 2.0 * rec->as * (type == 1 ? b : rec->bf);
    switch (type) {
    case 1: return b * h;
    case 2:
    case 3:
    case 4: return static_cast<double>(rec->hf) * rec->bf + rec->hf1 * rec->bf1 +
                   (h - rec->hf - rec->hf1) * b;
    default:
        return static_cast<double>(rec->hf) * rec->bf + rec->h3 * rec->b3 +
               (h - rec->hf - rec->hf1 - rec->h3) * b + rec->hf1 * rec->bf1;
    }
}

int CJsLieFen2011::Get_rho_te(float N, float M, int forceCase, const cross_liefeng* rec,
                              float& ratio) {
    const double n = N, m = M;
    Ate = GetAte(forceCase, rec, &n, &m);
    // Both negative codes become a plain 0 for the caller, while Ate keeps the code. Circles share
    // the 0.01 to 0.1 limits.
    if (Ate < 0) return 0;
    ratio = std::clamp(static_cast<float>(rec->As / Ate), 0.01f, 0.1f);
    return 1;
}

float CJsLieFen2011::crack_w(int /*forceCase*/, float stress, float ratio,
                             const cross_liefeng* rec) {
    const float k = rec->alfa1 * rec->alfa2 * rec->alfa3 * stress / rec->Es;
    return k * (rec->c + rec->d) / (0.30f + 1.4f * ratio);
}

// ---- composite beams ----

double CJsLieFen2011::GetSigmal1s(double h01, double h0, double M, double As) const {
    // k is the second-stage layer's share of the full depth. h01 = 360 and h0 = 460 give k ≈ 0.217
    // and a factor of 0.929; equal depths give 1, the form of GetSigmal2s. M keeps its sign so
    // that stages can offset each other.
    const double k = 1 - h01 / h0;
    return (1 - 1.5 * k * k) * M / (0.87 * As * h01);
}

double CJsLieFen2011::GetSigmal1s(double M, const cross_liefeng* rec) const {
    return GetSigmal1s(rec->h - rec->h3 - rec->as, Depth(rec), M, rec->As);
}

double CJsLieFen2011::GetSigmal2s(double h0, double M, double As) const {
    return M / (0.87 * As * h0);
}

double CJsLieFen2011::GetSigmal2s(double M, const cross_liefeng* rec) const {
    return GetSigmal2s(Depth(rec), M, rec->As);
}

double CJsLieFen2011::GetSigmals(int mode, const double* M1, double M2,
                                 const cross_liefeng* rec) const {
    if (mode == 1) return GetSigmal1s(M1[0], rec) + GetSigmal2s(M2, rec);
    if (mode == 2)
        return GetSigmal1s(M1[0], &rec[0]) + GetSigmal1s(M1[1], &rec[1]) + GetSigmal2s(M2, rec);
    return 0;
}

float CJsLieFen2011::Cal_DH(float M1, float M2, const cross_liefeng* rec) {
    bChaoStress = 0;
    if (!(rec->h > 1e-6f && rec->b > 1e-6f)) return 0;
    if (std::fabs(M1 + M2) < 1e-6f || rec->As < 1e-6f) return 0;
    // The two stages superpose whatever their signs; the record describes
    // the tension face, so the width follows the magnitude.
    const float stress = static_cast<float>(std::fabs(GetSigmal1s(M1, rec) + GetSigmal2s(M2, rec)));
    float ratio = 0;
    // Zero N and M suffice, since under bending the effective area depends on the record alone.
    if (!Get_rho_te(0, 0, 2, rec, ratio)) return 0;
    const float w = crack_w(2, stress, ratio, rec);
    sigmas = stress;
    rhote = ratio;
    wmax = w;
    return w;
}

double CJsLieFen2011::GetWmax(int forceCase, double stress, const cross_liefeng* rec) {
    if (rec->type == 7 || rec->type == 8) return -1;
    // Cleared first, so that rhote is 0 when no area can be formed.
    rhote = 0;
    float ratio = 0;
    if (!Get_rho_te(0, 0, forceCase, rec, ratio)) return -1;
    rhote = ratio;
    return crack_w(forceCase, static_cast<float>(std::fabs(stress)), rhote, rec);
}

double CJsLieFen2011::GetWmax(int mode, const double* M1, double M2, const cross_liefeng* rec) {
    if (mode == 1) return Cal_DH(static_cast<float>(M1[0]), static_cast<float>(M2), rec);
    // The 2 passed to GetWmax is the force case, bending, not the mode. This path sets rhote but
    // not sigmas or wmax, which mode 1 stores through Cal_DH.
    if (mode == 2) return GetWmax(2, GetSigmals(2, M1, M2, rec), rec);
    return 0;
}

double CJsLieFen2011::GetAsByWmax(double N, double M, int forceCase, double wlim, int n,
                                  cross_liefeng* rec) {
    const double result = SearchArea(rec->d, rec->As, n, wlim, [&](double area) {
        rec->As = static_cast<float>(area);
        return static_cast<double>(Cal(static_cast<float>(N), static_cast<float>(M), forceCase, rec));
    });
    // Each trial leaves its area in rec->As and the last one may have been rejected, so the
    // accepted area is written back.
    if (result > 0) rec->As = static_cast<float>(result);
    return result;
}

double CJsLieFen2011::GetAsByWmax(int mode, const double* M1, double M2, double wlim, int n,
                                  cross_liefeng* rec) {
    // Other modes are turned away first because GetWmax returns 0 for them, which would pass as a
    // width within the limit.
    if ((mode != 1 && mode != 2) || rec->type == 7) return -1;
    const double result = SearchArea(rec->d, rec->As, n, wlim, [&](double area) {
        rec->As = static_cast<float>(area);
        return GetWmax(mode, M1, M2, rec);
    });
    if (result > 0) rec->As = static_cast<float>(result);
    return result;
}
