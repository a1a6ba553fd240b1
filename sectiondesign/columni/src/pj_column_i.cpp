// The frame of the I-section column rules: section properties, the input
// routine with its seismic factors, the axial and shear operations.

#include "sectiondesign/pj_column_i.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>

#include <coderules/column_common.h>

namespace {

// Seismic adjustment factors of compression (below and from the axial
// ratio limit), tension and shear.
constexpr float kSeismicCompressionLow = 0.75f;
constexpr float kSeismicCompression = 0.8f;
constexpr float kSeismicTension = 0.85f;
constexpr float kSeismicShear = 0.85f;
constexpr float kSeismicRatioLimit = 0.15f;

}  // namespace

// ---- section properties ----

double PJ_COLUMN_I_GangGong2011::AreaOf(double web, double depth) const {
    // The web is counted over the full depth, so each flange adds only what stands out beyond it.
    // With a 200 × 600 web and two 400 × 100 flanges this gives 120000 + 20000 + 20000 = 160000
    // mm². A flange as wide as the web adds nothing.
    return web * depth + (bf_ya - web) * hf_ya + (bf_la - web) * hf_la;
}

// Each outstand contributes its own inertia plus its area times the squared distance to
// mid-height. For a 400 × 100 flange on a 200 × 600 web the arm is 250 mm, and the second term,
// 1.25e9 mm⁴, far outweighs the first, 1.67e7 mm⁴.
double PJ_COLUMN_I_GangGong2011::SecondMomentXOf(double web, double depth) const {
    const auto flange = [&](double width, double thickness) {
        const double outstand = width - web;
        const double arm = depth / 2 - thickness / 2;
        return outstand * thickness * thickness * thickness / 12 + outstand * thickness * arm * arm;
    };
    return web * depth * depth * depth / 12 + flange(bf_ya, hf_ya) + flange(bf_la, hf_la);
}

// Here the flanges enter with their full width, so the web must be cut to the depth between them;
// using the full depth would count the web strip inside the flanges twice.
double PJ_COLUMN_I_GangGong2011::SecondMomentYOf(double web, double depth) const {
    const double cube = web * web * web;
    return cube * (depth - hf_la - hf_ya) / 12 + double(bf_la) * bf_la * bf_la * hf_la / 12 +
           double(bf_ya) * bf_ya * bf_ya * hf_ya / 12;
}

double PJ_COLUMN_I_GangGong2011::SectionArea() const { return AreaOf(b, h); }

double PJ_COLUMN_I_GangGong2011::WebHeight() const { return double(h) - hf_la - hf_ya; }

double PJ_COLUMN_I_GangGong2011::SecondMomentX() const { return SecondMomentXOf(b, h); }

double PJ_COLUMN_I_GangGong2011::SecondMomentY() const { return SecondMomentYOf(b, h); }

double PJ_COLUMN_I_GangGong2011::RadiusX() const { return std::sqrt(SecondMomentX() / SectionArea()); }

double PJ_COLUMN_I_GangGong2011::RadiusY() const { return std::sqrt(SecondMomentY() / SectionArea()); }

void PJ_COLUMN_I_GangGong2011::Get_JMArea(COLUMNJM_TYPE /*kind*/, float& area) {
    area = static_cast<float>(SectionArea());
    // The area is a divisor in the axial ratio and in the steel ratio, so an empty section gets 1
    // instead of zero.
    if (area < eps) area = 1;
}

// The section comes from the arguments s1 (web) and s2 (depth), but the flanges and the moments
// come from the members, so both must be set before the call. Mx takes precedence when both
// moments act.
int PJ_COLUMN_I_GangGong2011::JiSuan_i(float s1, float s2, float /*d*/, float& i) {
    const double area = AreaOf(s1, s2);
    const float ix = static_cast<float>(std::sqrt(SecondMomentXOf(s1, s2) / area));
    const float iy = static_cast<float>(std::sqrt(SecondMomentYOf(s1, s2) / area));
    if (std::fabs(Mx) > eps)
        i = ix;
    else if (std::fabs(My) > eps)
        i = iy;
    else
        i = std::min(ix, iy);
    return 1;
}

float PJ_COLUMN_I_GangGong2011::Get_hw() { return static_cast<float>(WebHeight()); }

// ---- the case ----

void PJ_COLUMN_I_GangGong2011::set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                                         float bArg, float hArg, float bfLa, float hfLa, float bfYa, float hfYa,
                                         float l0Arg, COLUMNJM_TYPE kind, int seismicFlag) {
    bf_la = bfLa;
    hf_la = hfLa;
    bf_ya = bfYa;
    hf_ya = hfYa;

    bSeismic = seismicGrade == 0 ? 0 : seismicFlag;
    if (bSeismic) {
        gammaRE_ya = kSeismicCompression;
        gammaRE_la = kSeismicTension;
        gammaRE_v = kSeismicShear;
    }

    sectionType = kind;
    MxIn = MxInArg;
    VxIn = VxInArg;
    MyIn = MyInArg;
    VyIn = VyInArg;
    NIn = NInArg;
    b = bArg;
    h = hArg;
    l0 = l0Arg;
    // Written as a negated comparison so that a NaN length also takes the fallback.
    if (!(l0 > 0)) {
        tell_error(210, coderules::kColumnLengthError);
        l0 = coderules::kColumnFallbackLength;
    }

    // The compression factor by the member's axial ratio on the I area.
    if (bSeismic && NIn <= 0) {
        // The ratio uses the unfactored force, since the factor is what is being chosen. For N =
        // −300 kN, fc = 14.3 and 160000 mm² it is 300000 / 2288000 = 0.13, below 0.15, so 0.75
        // applies; a ratio of exactly 0.15 gets 0.8.
        float area = 0;
        Get_JMArea(sectionType, area);
        const float ratio = std::fabs(NIn) / (area * fc);
        gammaRE_ya = ratio < kSeismicRatioLimit ? kSeismicCompressionLow : kSeismicCompression;
    }

    Vx = VxIn * gammaRE_v;
    Vy = VyIn * gammaRE_v;
    // One factor scales both moments and the axial force, which keeps the eccentricity M/N
    // unchanged. A zero axial force counts as compression here.
    const float forceFactorOfSign = NIn > 0 ? gammaRE_la : gammaRE_ya;
    Mx = MxIn * forceFactorOfSign;
    My = MyIn * forceFactorOfSign;
    N = NIn * forceFactorOfSign;

    CheckSectionSizes();

    // Results of the previous case are cleared so that they cannot pass for results of this one.
    zyb = 0;
    As = Asx = Asy = 0;
    Avx = Avy = 0;
    Ini_CJCX();
    default_min_PJ();
    default_max_PJ();
    varWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", rou_min_la);
    varWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rou_min_ya);
    Ap_ya = 0;
}

// ---- axial force and shear ----

void PJ_COLUMN_I_GangGong2011::Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                                          double* ApOut) {
    const double n = std::fabs(NArg);
    float area = 0;
    Get_JMArea(sectionType, area);
    const double fai = GetFaiByi(bArg, hArg, D, l0Arg, IsPrestressed() ? 1 : 0);
    // This is N = 0.9φ(fc·A + f′y·As) solved for the force left to the steel. It turns negative
    // when the concrete alone is enough, and the area below then stays negative for the caller to
    // handle.
    const double rest = n / 0.9 / fai - fc * area;
    if (!IsPrestressed() && AsOut) {
        *AsOut = rest / fy1;
        varWan.SetVar("Zhu.Wan.RTF.AsAll", coderules::kAsAxialDescription, "A`s~=%s/f`y~=%.0fmm^2~",
                      "[N/(0.9φ)-f`c~A]", *AsOut);
        // Above 3 % the concrete displaced by the bars matters, so their net strength is f′y − fc.
        // With rest = 1800000 N and f′y = 360 the first area is 5000 mm², 3.1 % of 160000, and
        // with fc = 14.3 it becomes 5207 mm².
        if (*AsOut / area > 0.03) {
            *AsOut = rest / (fy1 - fc);
            varWan.SetVar("Zhu.Wan.RTF.AsAll", coderules::kAsAxialDescription, "A`s~=%s/(f`y~-f`c~)=%.0fmm^2~",
                          "[N/(0.9φ)-f`c~A]", *AsOut);
        }
    }
    // sigmaP0Fpy has the opposite sign to the divisor in the printed formula, hence the minus.
    if (IsPrestressed() && ApOut) {
        *ApOut = -rest / sigmaP0Fpy;
        varWan.SetVar("Zhu.Wan.RTF.AsAll", coderules::kAsAxialDescription,
                      "A`p~=[N/(0.9φ)-f`c~A]/(f'`py~-σ`p0~)=%.0fmm^2~", *ApOut);
    }
    varWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
}

void PJ_COLUMN_I_GangGong2011::LaYaJian_x() { Dan_LaYaJian(b, h, l0, Vx, N, &Avx, "X向"); }

void PJ_COLUMN_I_GangGong2011::LaYaJian_y() { Dan_LaYaJian(b, h, l0, Vy, N, &Avy, "Y向"); }
