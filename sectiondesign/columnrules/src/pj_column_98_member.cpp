// Member quantities of the 1998 column rules: section areas, radius of
// gyration, stability coefficient, eccentricity amplification, the distance
// to the tension steel and the axial-compression ratio.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/numerics/interpolation.h>

#include <coderules/rule_common.h>

#include "sectiondesign/pj_column_98.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

// The stability coefficient φ by l0/i: row 0 the code's table, row 1 the
// alternative row.
constexpr int kFaiPoints = 22;
constexpr float kFaiSlenderness[kFaiPoints] = {28,  35,  42,  48,  55,  62,  69,  76,
                                               83,  90,  97,  104, 111, 118, 125, 132,
                                               139, 146, 153, 160, 167, 174};
constexpr float kFaiRows[2][kFaiPoints] = {
    {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
     0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f},
    {1.0f,  0.98f, 0.96f, 0.94f, 0.92f, 0.89f, 0.86f, 0.83f, 0.80f, 0.77f, 0.73f,
     0.70f, 0.67f, 0.62f, 0.56f, 0.50f, 0.44f, 0.40f, 0.37f, 0.33f, 0.30f, 0.28f},
};

// The stirrup characteristic value λv by seismic grade (1…3) and axial
// ratio band; each band includes its upper bound.
constexpr float kZybBands[8] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
// The ninth column serves ratios above 1.0, past the last of the eight bounds, so band indices 0
// to 8 are valid.
constexpr float kLambdaV[3][9] = {
    {0.10f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.23f, 0.23f, 0.24f},
    {0.08f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f, 0.22f, 0.24f},
    {0.06f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.22f},
};

// The grade indexes the rows unchecked and must be 1, 2 or 3; ZhouYaBi tests it before the call.
// Grade 2 with ratio 0.45 passes the bounds 0.3 and 0.4, stops at 0.5 and reads band 2, λv = 0.11.
float StirrupCharacteristic(int grade, float ratio) {
    int band = 0;
    while (band < 8 && ratio > kZybBands[band]) ++band;
    return kLambdaV[grade - 1][band];
}

// The smallest volumetric stirrup ratio of a seismic grade (0 for none).
float SeismicStirrupMinimum(int grade) {
    switch (grade) {
    case 1: return 0.008f;
    case 2: return 0.006f;
    case 3: return 0.004f;
    default: return 0.0f;
    }
}

}  // namespace

void PJ_COLUMN_GangGong98::Get_JMArea(COLUMNJM_TYPE kind, float& area) {
    if (kind == COLUMNJM_JX)
        area = b * h;
    else if (kind == COLUMNJM_YX)
        area = static_cast<float>(kQuarterPi * D * D);
}

// Uses the depth h - as where Get_JMArea takes the full h. A kind without a branch leaves area as
// it was, so callers preset it.
void PJ_COLUMN_GangGong98::Get_PJArea(COLUMNJM_TYPE kind, float& area) {
    if (kind == COLUMNJM_JX)
        area = (h - as) * b;
    else if (kind == COLUMNJM_YKFX)
        area = static_cast<float>((h - as) * b - std::numbers::pi * D * D / 4);
}

// A rectangle's radius is side/√12: 300 mm gives 86.6 mm. The object's moments pick the side: s2
// under Mx, otherwise s1 under My, otherwise the smaller radius. The order of s1 and s2 in a call
// therefore matters. Other shapes leave i untouched.
int PJ_COLUMN_GangGong98::JiSuan_i(float s1, float s2, float d, float& i) {
    if (sectionType == COLUMNJM_YX) {
        i = d / 4;
    } else if (sectionType == COLUMNJM_JX) {
        const float twelfth = std::sqrt(1.0f / 12);
        const float i1 = twelfth * s1;
        const float i2 = twelfth * s2;
        if (std::fabs(Mx) > eps)
            i = i2;
        else if (std::fabs(My) > eps)
            i = i1;
        else
            i = std::min(i1, i2);
    }
    return 1;
}

// Up to l0/i = 28 φ stays 1; from there to 174 it comes from the chosen row. A radius left at 0
// counts as slenderness 0 and also gives φ = 1.
double PJ_COLUMN_GangGong98::GetFaiByi(double s1, double s2, double d, double l0Arg, int row) {
    float i = 0;
    JiSuan_i(static_cast<float>(s1), static_cast<float>(s2), static_cast<float>(d), i);
    double lambda = i > 0 ? l0Arg / i : 0;
    lambda = std::max(lambda, 0.0);
    const float* ordinates = kFaiRows[row ? 1 : 0];
    double fai = 1.0;
    if (lambda > 28) fai = liner_inter(kFaiSlenderness, ordinates, kFaiPoints, static_cast<float>(lambda));
    // Past the table's end the last ordinate replaces the looked-up value. Both branches write the
    // flag, so a slender result does not linger into the next call.
    if (lambda > 174) {
        fai = ordinates[kFaiPoints - 1];
        tell_error1(1, "l0 / i = %.2f > 174, 压弯构件稳定系数按%.2f取", lambda, fai);
        varWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
    } else {
        varWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    return fai;
}

// The floors l0/600 and h/30 raise only this local copy of e0, and keep the divisor above zero for
// a real member. With l0 = 6000, h = 400, h0 = 360, e0 = 100 and ζ1 = 1: r = 15, ζ2 = 1 and η = 1
// + 225/388.9 = 1.58. At r = 15 both forms of ζ2 meet at 1.
void PJ_COLUMN_GangGong98::Get_aita(float e0, float hArg, float h0, float A, float NArg, float& aita) {
    // A vanishing axial force takes ζ1 at its upper limit.
    const float n = std::fabs(NArg);
    const float zeta1 = n > 0 ? std::min(0.5f * fc * A / n, 1.0f) : 1.0f;
    const float r = l0 / hArg;
    const float zeta2 = r > 15 ? 1.15f - 0.01f * r : 1.0f;
    e0 = std::max(e0, l0 / 600);
    e0 = std::max(e0, hArg / 30);
    aita = 1 + r * r * zeta1 * zeta2 / (1400 * e0 / h0);
    if (r < 8 + eps) aita = 1;
}

// Leaves its result in the member e, which callers read right afterwards. NArg must not be zero.
// With M/N = 200, ea = 20, η = 1.2, h = 500 and as = 40, e = 264 + 210 = 474.
void PJ_COLUMN_GangGong98::Get_e(float hArg, float M, float NArg, float aita) {
    e = std::fabs((std::fabs(M / NArg) + ea) * aita + hArg / 2 - as);
}

void PJ_COLUMN_GangGong98::ZhouYaBi() {
    Ini_CJCX();
    switch (seismicGrade) {
    case 1: zybLimit = 0.7f; break;
    case 2: zybLimit = 0.8f; break;
    case 3: zybLimit = 0.9f; break;
    default: zybLimit = 0.95f; break;
    }
    // Short columns: shear span over the effective depth of 2 or less.
    if (MxIn / (VyIn + 0.0001f) / (h - as) <= 2 || MyIn / (VxIn + 0.0001f) / (b - as) <= 2)
        zybLimit -= 0.05f;
    rou_v_min = 0.004f;

    // A positive force is tension: the ratio is 0 and only the stirrup minimum is set, with no
    // limit check or report values.
    if (NIn > 0) {
        zyb = 0;
        if (seismicGrade == 4)
            rou_v_min = 0.004f;
        else
            rou_v_min = std::max(rou_v_min, SeismicStirrupMinimum(seismicGrade));
        rou_v_min = std::max(rou_v_min, 0.004f) * rouVFactor;
        return;
    }

    const float n = std::fabs(NIn);
    zyb = sectionType == COLUMNJM_JX ? n / (b * h * fc)
                                     : static_cast<float>(n / (std::numbers::pi * b * b * fc));
    if (seismicGrade >= 1 && seismicGrade <= 3) {
        const float lambdaV = StirrupCharacteristic(seismicGrade, zyb);
        // With λv = 0.11, fc = 15 and a capped strength of 210 this gives 0.00786, which stays
        // above the grade 2 minimum of 0.006.
        rou_v_min = lambdaV * fc / std::min(fyv, coderules::kSteelCap);
        rou_v_min = std::max(rou_v_min, SeismicStirrupMinimum(seismicGrade));
    } else {
        rou_v_min = 0.004f;
    }
    // Grade 0 still gets a limit above, but is never reported as exceeding it.
    const bool exceeded = zyb > zybLimit && seismicGrade != 0;
    if (exceeded) {
        bCJCX[0] = 1;
        SetMsg(0, calcframe::FormatTyped("轴压比超:           N/(A*fc)   >   最大轴压比=%.4f\n", zybLimit));
    }
    // The factor comes after the floor, so it scales the 0.004 as well.
    rou_v_min = std::max(rou_v_min, 0.004f) * rouVFactor;

    constexpr const char* kDescription = "轴压比是否超限";
    varWan.SetVar("Zhu.Wan.bChaoZYB", kDescription, "%d", exceeded ? 1 : 0);
    if (seismicGrade == 0)
        varWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", kDescription, "轴压比=N/(A*fc)=%.2f", zyb);
    else if (exceeded)
        varWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", kDescription,
                      std::string(coderules::kFullSpace) + coderules::kColourMark +
                          "轴压比=N/(A*fc)=%.2f > 轴压比限值=%.2f 超限!",
                      zyb, zybLimit);
    else
        varWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", kDescription, "轴压比=N/(A*fc)=%.2f < 轴压比限值=%.2f 满足。",
                      zyb, zybLimit);
}
