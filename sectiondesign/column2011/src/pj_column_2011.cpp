// The frame of the 2011 column rules: inputs, coefficients, distances,
// slenderness and the minimum ratios.

#include "sectiondesign/pj_column_2011.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/numerics/interpolation.h>
#include <sectiondesign/pj_beam_2011.h>

namespace {

// The stability factor φ by slenderness: l0/b of rectangles, l0/d of
// circles; ordinary and prestressed members.
constexpr int kFai2011Points = 22;
// Must stay ascending, since GetFai clamps to the first and last entries. Entry k pairs with entry
// k of each φ row.
constexpr float kSlendernessRect[kFai2011Points] = {8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                                    30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
constexpr float kSlendernessRound[kFai2011Points] = {7,  8.5f, 10.5f, 12, 14,    15.5f, 17,    19, 21,    22.5f, 24,
                                                     26, 28,   29.5f, 31, 33,    34.5f, 36.5f, 38, 40,    41.5f, 43};
// Row 0 serves ordinary members and row 1 prestressed ones.
constexpr float kFai2011Rows[2][kFai2011Points] = {
    {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
     0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f},
    {1.0f,  0.98f, 0.96f, 0.94f, 0.92f, 0.89f, 0.86f, 0.83f, 0.80f, 0.77f, 0.73f,
     0.70f, 0.67f, 0.62f, 0.56f, 0.50f, 0.44f, 0.40f, 0.37f, 0.33f, 0.30f, 0.28f},
};

// η is 1 up to this slenderness l0/i.
constexpr float kShortSlenderness = 17.5f;

}  // namespace

// ---- inputs ----

void PJ_COLUMN_GangGong2011::Ini(double concreteGrade, int longitudinalGrade, int stirrupGrade, float rouMinTotal,
                                 int seismic, int asArg) {
    IniMaterials(concreteGrade, longitudinalGrade, stirrupGrade, rouMinTotal, seismic, asArg, false);
    solveOk = 1;
    // Cleared so that CopyCapacityRes does not hand on values left from an earlier calculation.
    Nu = Mu = xi = sigmaP = 0;
    capacityCase = -1;
    alfaRound = aitaRound = e0Round = 0;
}

void PJ_COLUMN_GangGong2011::set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                                       float bArg, float hArg, float DArg, float l0Arg, float eaArg,
                                       float constructionFactor, float lambda, float forceFactorArg,
                                       COLUMNJM_TYPE kind, int seismicFlag) {
    SetCase(MxInArg, VxInArg, MyInArg, VyInArg, NInArg, bArg, hArg, DArg, l0Arg, eaArg, constructionFactor, lambda,
            forceFactorArg, kind, seismicFlag);
    // Records the edge ratios as they stand after SetCase; default_min_PJ itself records only
    // rou_min_all.
    varWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", rou_min_la);
    varWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rou_min_ya);
}

void PJ_COLUMN_GangGong2011::default_min_PJ() {
    // One edge takes at least a quarter of the whole-section input: 0.008 gives 0.002.
    const float quarter = rouMinInput / 4;
    if (IsPrestressed()) {
        float area = 0;
        Get_JMArea(sectionType, area);
        // With no area the tendon share is 0 and the input ratios decide.
        const float byTendons = area > 0 ? static_cast<float>(dYYLArg / area) : 0.0f;
        rou_min_all = std::max(byTendons, rouMinInput);
        rou_min_one = rou_min_ya = rou_min_la = std::max(byTendons, quarter);
    } else {
        // Grade 3 bars in grade 50 concrete need 0.005 + 0.001 = 0.006, unless the input ratio is
        // larger.
        float whole = reinZGrade > 2 ? 0.005f : 0.006f;
        if (conGrade >= 50) whole += 0.001f;
        rou_min_all = std::max(whole, rouMinInput);
        // With ft 1.71 and fy 300 this gives 0.00257; weaker concrete or stronger bars fall back
        // to 0.002.
        const float tension = std::max(0.45f * ft / fy, 0.002f);
        rou_min_one = std::max(quarter, 0.002f);
        rou_min_ya = std::max(quarter, 0.002f);
        rou_min_la = std::max(quarter, tension);
    }
    rou_v_min = reinGGrade == 1 ? 0.0012f : 0.0008f;
    varWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", rou_min_all);
}

// ---- coefficients ----

double PJ_COLUMN_GangGong2011::Get_Alfa1() { return ChaZhiByGrade(conGrade, 50, 1.0, 80, 0.94); }

double PJ_COLUMN_GangGong2011::Get_Beta1() const { return ChaZhiByGrade(conGrade, 50, 0.8, 80, 0.74); }

double PJ_COLUMN_GangGong2011::Get_Betac() const { return ChaZhiByGrade(conGrade, 50, 1.0, 80, 0.8); }

float PJ_COLUMN_GangGong2011::Get_Betah(float h0) const { return PJ_BEAM_GangGong2011::Get_Betah(h0); }

// Capped at 0.0033 up to grade 50, then falling by 1e-5 per grade, so grade 80 gives 0.0030.
float PJ_COLUMN_GangGong2011::Get_ecu() const {
    return static_cast<float>(std::min(0.0033 - (conGrade - 50) * 1e-5, 0.0033));
}

// Stores the limit depth ratio in csi_b as well as returning it, and GetXu reads it from there.
// With β1 0.8, ecu 0.0033, fy 360 and Es 200000 the result is 0.8 / (1 + 360 / 660) = 0.518. For
// tendons only the stress beyond GetSigmap0 counts.
float PJ_COLUMN_GangGong2011::JS_csi_b() {
    const double beta1 = Get_Beta1();
    const double ecu = Get_ecu();
    if (IsPrestressed())
        csi_b = static_cast<float>(beta1 / (1 + (propP.fy - GetSigmap0()) / (ecu * propP.Es)));
    else
        csi_b = static_cast<float>(beta1 / (1 + fy / (ecu * Es)));
    return csi_b;
}

// Depth at which the steel on side 1 reaches its compressive strength fy1, from a stress linear in
// the depth ratio. JS_csi_b must have run first. With β1 0.8, csi_b 0.518 and fy1 equal to fy the
// ratio is 1.082, so the result can exceed the effective depth.
double PJ_COLUMN_GangGong2011::GetXu() {
    const double beta1 = Get_Beta1();
    const double ksiU = IsPrestressed() ? beta1 - propP.fy1 * (csi_b - beta1) / (propP.fy - GetSigmap0())
                                        : beta1 - fy1 * (csi_b - beta1) / fy;
    return ksiU * (h - Get_a(1));
}

float PJ_COLUMN_GangGong2011::Get_hw() { return h - as; }

float PJ_COLUMN_GangGong2011::Get_Jkb() { return jkb; }

// ---- distances and eccentricities ----

double PJ_COLUMN_GangGong2011::Get_a(int side) const {
    if (!IsPrestressed()) return side == 1 ? as : as1;
    // The distance is the mean of bar and tendon distances weighted by ratioAsAp: ratio 1 with as
    // 40 and ap 60 gives 50, and ratio 0 leaves the tendon distance alone.
    const double r = ratioAsAp;
    if (side == 1) return r >= eps ? (r * as + ap) / (r + 1) : ap;
    return r > 0 ? (r * as1 + ap1) / (r + 1) : ap1;
}

// Side 1 leaves its result in the member e, which CopyCapacityRes passes on; other sides set e1.
// NArg must not be zero. For depth 600, e0 200, ea 20, aita 1.1 and a distance of 40, side 1 gives
// 300 + 242 - 40 = 502.
double PJ_COLUMN_GangGong2011::Get_e(double hArg, double M, double NArg, double aita, int side) {
    const double e0 = std::fabs(M / NArg);
    if (side == 1) {
        e = std::fabs(hArg / 2 + aita * (e0 + ea) - Get_a(1));
        return e;
    }
    const double compressionSide = std::fabs(Get_a(0) + aita * (e0 + ea) - hArg / 2);
    e1 = static_cast<float>(compressionSide);
    return compressionSide;
}

// ---- slenderness ----

int PJ_COLUMN_GangGong2011::JiSuan_i(float s1, float s2, float d, float& i) {
    float depthWise = 0;
    float widthWise = 0;
    switch (sectionType) {
    case COLUMNJM_JX:
        depthWise = s2 / (2 * std::sqrt(3.0f));
        widthWise = s1 / (2 * std::sqrt(3.0f));
        break;
    case COLUMNJM_YX: depthWise = widthWise = d / 4; break;
    case COLUMNJM_HX: depthWise = widthWise = std::sqrt(2.0f) * d / 4; break;
    default: break;
    }
    // Mx decides when both moments act; with neither, the smaller radius gives the larger
    // slenderness.
    if (std::fabs(Mx) > eps)
        i = depthWise;
    else if (std::fabs(My) > eps)
        i = widthWise;
    else
        i = std::min(depthWise, widthWise);
    return 1;
}

void PJ_COLUMN_GangGong2011::Get_aita(float ei, float hArg, float h0, float A, float NArg, float& aita) {
    const float n = std::fabs(NArg);
    const float zeta1 = n > 0 ? std::min(0.5f * fc * A / n, 1.0f) : 1.0f;
    const float r = l0 / hArg;
    // Both branches meet at 1.0 for a ratio of 15; a ratio of 20 gives 0.95.
    const float zeta2 = r <= 15 ? 1.0f : 1.15f - 0.01f * r;
    // ei and h0 must be non-zero. A ratio of 10, both zetas 1 and ei / h0 of 0.2 give 1 + 100 /
    // 280 = 1.357.
    aita = 1 + r * r * zeta1 * zeta2 / (1400 * ei / h0);
    float i = 0;
    JiSuan_i(b, h, D, i);
    // Without a radius (other sections) the slenderness is unbounded.
    if (i > 0 && l0 / i <= kShortSlenderness) aita = 1;
}

// Other kinds leave area untouched, so the caller must set it beforehand.
void PJ_COLUMN_GangGong2011::Get_PJArea(COLUMNJM_TYPE kind, float& area) {
    if (kind == COLUMNJM_JX)
        area = b * h;
    else if (kind == COLUMNJM_YKFX)
        area = static_cast<float>(b * h - std::numbers::pi * D * D / 4);
}

// Returns -1 for shapes without a table, which callers must not use as a factor. An ordinary 400
// by 600 rectangle with l0 4400 has ratio 11, midway between 0.98 and 0.95.
double PJ_COLUMN_GangGong2011::GetFai() {
    const float* slenderness = nullptr;
    float ratio = 0;
    if (sectionType == COLUMNJM_JX) {
        slenderness = kSlendernessRect;
        ratio = l0 / std::min(b, h);
    } else if (sectionType == COLUMNJM_YX) {
        slenderness = kSlendernessRound;
        ratio = l0 / D;
    } else {
        return -1;
    }
    // The table's ends hold outside it.
    ratio = std::clamp(ratio, slenderness[0], slenderness[kFai2011Points - 1]);
    return liner_inter(slenderness, kFai2011Rows[IsPrestressed() ? 1 : 0], kFai2011Points, ratio);
}
