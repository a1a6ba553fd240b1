// Breaking-wave pressure profiles and the cut of a profile to a level
// range.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <calcframe/formula_steps.h>
#include <calcframe/typed_format.h>
#include <quaytables/mt_liner_inter.h>

#include "clause_support.h"
#include "gravitychecks/bo_lang_li_ji_suan.h"

using gravitychecks::detail::kEps;
using gravitychecks::detail::Print;
using gravitychecks::detail::ProfilePoints;
using gravitychecks::detail::Store;
using Calc = CBoLangLiJiSuan_JTS145_2_2013;

namespace {

// Slope coefficient K1 by the sea-bed slope i.
constexpr float kK1Slope[7] = {0.01f, 0.0125f, 1.0f / 60.0f, 0.02f, 0.025f, 0.04f, 0.1f};
// Paired with kK1Slope by position, and the slopes must stay ascending for the interpolation; a
// slope of 0.02 gives 1.37.
constexpr float kK1[7] = {1.25f, 1.29f, 1.33f, 1.37f, 1.40f, 1.54f, 1.89f};
// Steepness coefficient K2 by L/H = 14 … 30.
constexpr float kK2Steepness[17] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Paired with kK2Steepness by position, so both arrays change together; L/H = 20 gives 1.30.
constexpr float kK2[17] = {1.01f, 1.06f, 1.12f, 1.17f, 1.21f, 1.26f, 1.30f, 1.34f, 1.37f,
                           1.41f, 1.44f, 1.46f, 1.49f, 1.50f, 1.52f, 1.54f, 1.55f};

// A near-breaking wave whose wall foot lies at most 1 m below still water
// takes the full still-water pressure at the foot (the larger, safe-side
// load that stored results hold); false would take 0.6·p_s everywhere.
constexpr bool kFullPressureAtShallowFoot = true;
// Depth of the wall foot in metres, compared with d1 and not with the whole depth d.
constexpr double kShallowFoot = 1.0;

// The cut's tolerances are single precision.
constexpr float kLevelTol = 1e-4f;
// Smallest level difference the cut divides by; below it the pressure of the nearby point is used
// instead.
constexpr float kStepTol = 1e-5f;

}  // namespace

double Calc::GetK1_b8161(double i) {
    return quaytables::MT_liner_inter(kK1Slope, kK1, 7, static_cast<float>(i), 0);
}

double Calc::GetK2_b8162(double H, double L) {
    return quaytables::MT_liner_inter(kK2Steepness, kK2, 17, static_cast<float>(L / H), 0);
}

double Calc::GetPs_8161(double H, double gamma, double K1, double K2) { return gamma * K1 * K2 * H; }
// Multiplied out this is 0.27H + 0.53d1: H 2 and d1 3 give 0.54 + 1.59 = 2.13 m above still water.
double Calc::Getz_8191(double H, double d1) { return H * (0.27 + 0.53 * d1 / H); }
// Falls below zero once H/d1 exceeds 1 / 0.13 = 7.69, because the last factor changes sign; the
// caller raises such results to 0.
double Calc::GetPs_8192(double H, double d1, double gamma) {
    return 1.25 * gamma * H * (1.8 * H / d1 - 0.16) * (1 - 0.13 * H / d1);
}
double Calc::GetPs_8193(double H, double d, double d1, double gamma) {
    return 1.25 * gamma * H * ((13.9 - 36.4 * d1 / d) * (H / d1 - 0.67) + 1.03) * (1 - 0.13 * H / d1);
}

// The wall-foot depth is left unnamed because the profile runs down to the sea bed at d. All
// values are computed before the writer is looked at, so report and stored profile share the same
// numbers.
int Calc::JiSuan_8_1_6(Profile& crest, Profile& trough, double H, double L, double d, double, double gamma,
                       double i, CRTF* w, double z0) {
    // Has to come first, because K2, p_s, d/H and the trough pressure all use the limited height.
    // With d 10, a height of 9 becomes 7.8, and L 100 then gives L/H 12.8 instead of 11.1.
    if (H - 0.78 * d > -kEps) H = 0.78 * d;
    const double K1 = GetK1_b8161(i);
    const double K2 = GetK2_b8162(H, L);
    const double ps = GetPs_8161(H, gamma, K1, K2);
    const double pz = 0.7 * ps;
    // Uses the limited height: H 2 in d 3 gives d/H 1.5 and the factor 0.6, H 2 in d 4 gives 2 and
    // the factor 0.5.
    const bool steepFoot = d / H <= 1.7;
    const double pd = steepFoot ? 0.6 * ps : 0.5 * ps;
    const double pt = 0.5 * gamma * H;

    if (!w) {
        ProfilePoints c;
        c.Add(z0 + H, 0);
        c.Add(z0, ps);
        c.Add(z0 - H / 2, pz);
        // Keeps the levels strictly falling. H is at most 0.78d here, so H/2 is at most 0.39d and
        // the point is left out only for depths close to zero.
        if (H / 2 - d < -kEps) c.Add(z0 - d, pd);  // the sea bed lies deeper than H/2
        c.uplift = 0.7 * pd;
        Store(crest, c);
        ProfilePoints t;
        t.Add(z0, 0);
        t.Add(z0 - H / 2, pt);
        // The trough pressure stays constant from H/2 down to the sea bed, so both lower points
        // carry pt.
        t.Add(z0 - d, pt);
        t.uplift = pt;
        Store(trough, t);
        return 1;
    }
    const auto& code = G_strJTS145Clause;
    Print(w, "1)波峰作用下的远破波作用力: \n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_6_1_1]);
        steps.Step("静水面以上高度", "H", H, "m");
        steps.Step("该处波浪压力强度 P`s~", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_6_1_2]);
        steps.Step("系数 K`1~", "", K1);
        steps.Step("系数 K`2~", "", K2);
        steps.Step("静水面处波浪压力强度 P`s~", "γK`1~K`2~H", ps, "kPa");
        steps.Clause(code[jts145::k8_1_6_1_4]);
        steps.Step("静水面以下深度", "H/2", H / 2, "m");
        steps.Step("该处波浪压力强度 P`z~", "0.7P`s~", pz, "kPa");
        steps.Clause(code[jts145::k8_1_6_1_5]);
        steps.Step("水底处波浪压力强度 P`d~", steepFoot ? "0.6P`s~" : "0.5P`s~", pd, "kPa");
    }
    Print(w, "\n2)波谷作用下的远破波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_6_3_1]);
        steps.Step("静水面处波浪压力强度 p`s~", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_6_3_2]);
        steps.Step("静水面以下深度", "H/2", H / 2, "m");
        steps.Step("该深度至水底的波浪压力强度 p`z~", "0.5γH", pt, "kPa");
    }
    return 1;
}

int Calc::JiSuan_8_1_9(Profile& crest, Profile& trough, double H, double, double d, double d1, double gamma,
                       double, CRTF* w, double z0) {
    // Keeps the divisions by d1 finite when no water stands over the bed. With H 2 the factor 1 −
    // 0.13H/d1 is then hugely negative, and the check on ps below turns the result into 0.
    if (d1 <= kEps) d1 = kEps;
    const double z = Getz_8191(H, d1);
    const double r = d / d1;
    // r is the inverse of the ratio in the remarks: r < 1.5 means d1/d > 2/3 and r > 4 means d1/d
    // < 1/4. Both flags only add a remark; the pressure is still computed.
    const bool caseA = r < 1.5;
    const bool caseD = r > 4;
    const bool shallowFormula = r < 3;  // cases A and B
    double ps = shallowFormula ? GetPs_8192(H, d1, gamma) : GetPs_8193(H, d, d1, gamma);
    if (ps < 0) ps = 0;
    // Changes the uplift too, as it is taken from pb: for ps 50 the foot has 50 and the uplift 35
    // kPa, against 30 and 21 with the factor 0.6.
    const bool fullAtFoot = kFullPressureAtShallowFoot && d1 <= kShallowFoot;
    const double pb = fullAtFoot ? ps : 0.6 * ps;

    if (!w) {
        ProfilePoints c;
        c.Add(z0 + z, 0);
        c.Add(z0, ps);
        c.Add(z0 - d1, pb);
        c.uplift = 0.7 * pb;
        Store(crest, c);
        ProfilePoints t;
        t.Add(z0, 0);
        t.Add(z0 - H / 2, 0);
        // The trough carries no pressure, but its three points still run top first. With H 4 and
        // d1 1 the last level would be above the second, so it stays at z0 − 2.
        t.Add(d1 > H / 2 ? z0 - d1 : z0 - H / 2, 0);
        t.uplift = 0;
        Store(trough, t);
        return 1;
    }
    const auto& code = G_strJTS145Clause;
    Print(w, "波峰作用下的近破波作用力: \n");
    CFormulaSteps steps(w);
    steps.Clause(code[jts145::k8_1_9_1_1]);
    steps.Step("静水面以上高度 z", "(0.27 + 0.53d`1~/H)H", z, "m");
    steps.Step("该处波浪压力强度 P`s~", "", "0", "kPa");
    steps.Clause(code[jts145::k8_1_9_1_2]);
    steps.Step("静水面处的波浪压力强度 P`s~",
               shallowFormula ? "1.25γH(1.8H/d`1~ - 0.16)(1 - 0.13H/d`1~)"
                              : "1.25γH[(13.9 - 36.4d`1~/d)(H/d`1~ - 0.67) + 1.03](1 - 0.13H/d`1~)",
               ps, "kPa");
    if (caseA || caseD) {
        // The remark is written in another colour, and the saved one is set back so that the later
        // steps keep theirs.
        const int colour = w->GetCurColor();
        w->SetCurColor(1);
        if (caseA)
            steps.Remark(calcframe::FormatTyped("d1/d > 2/3不在规范%s的范围内，但仍然采用公式%s", code[jts145::k8_1_9],
                                                code[jts145::k8_1_9_eq2]));
        else
            steps.Remark(calcframe::FormatTyped("d1/d < 1/4不在规范%s的范围内，但仍然采用公式%s", code[jts145::k8_1_9],
                                                code[jts145::k8_1_9_eq3]));
        w->SetCurColor(colour);
    }
    steps.Clause(code[jts145::k8_1_9_1_3]);
    steps.Step("墙底处的波浪压力强度 P`b~", fullAtFoot ? "P`s~" : "0.6P`s~", pb, "kPa");
    return 1;
}

// Cuts the top first, then the bottom, on local copies. For levels 12, 10, 5 with pressures 0, 20,
// 10 and the range 6 to 11, the top becomes 11 with 10 kPa and the bottom 6 with 10 + 1·10/5 = 12
// kPa.
int Calc::Deal_OverRange_815(Profile& profile, double zb, double zt) {
    // Profiles come from files: work on the points both lists really hold.
    std::size_t n = std::min(profile.Elevations.size(), profile.Pressures.size());
    // One point makes no segment, and n − 1 in the loops below would wrap around for an empty
    // list.
    if (n < 2) return 1;
    std::vector<double> e(profile.Elevations.begin(), profile.Elevations.begin() + n);
    std::vector<double> p(profile.Pressures.begin(), profile.Pressures.begin() + n);
    bool cut = false;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // Looks for the segment that passes zt. A point already on zt within the tolerance counts
        // as its upper end, so its pressure stays and the points above it are dropped.
        if (e[k] - zt > -kLevelTol && e[k + 1] - zt < -kLevelTol) {
            double pt = p[k + 1];
            if (std::fabs(e[k + 1] - e[k]) >= kStepTol) pt = p[k] + (zt - e[k]) * (p[k + 1] - p[k]) / (e[k + 1] - e[k]);
            e[k] = zt;
            p[k] = pt;
            e.erase(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(k));
            p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(k));
            // The lower search starts from n − 1, so n has to follow the erased points; at least
            // two remain because k + 1 was below n.
            n -= k;
            cut = true;
            break;
        }
    }
    // Stops at 1 because e[j − 1] is read and an unsigned j cannot go below zero.
    for (std::size_t j = n - 1; j >= 1; --j) {
        if (e[j] - zb < -kLevelTol && e[j - 1] - zb > kLevelTol) {
            double pbot = p[j];
            if (std::fabs(e[j - 1] - e[j]) >= kStepTol)
                pbot = p[j] + (zb - e[j]) * (p[j - 1] - p[j]) / (e[j - 1] - e[j]);
            e[j] = zb;
            p[j] = pbot;
            n = j + 1;
            e.resize(n);
            p.resize(n);
            cut = true;
            break;
        }
    }
    // Without a crossing the profile keeps its points and the base pressure it came with.
    if (!cut) return 1;
    profile.Elevations = std::move(e);
    profile.Pressures = std::move(p);
    profile.n = static_cast<int>(n);
    // After a cut at either end the base pressure is that of the lowest remaining point.
    profile.BasePressure = profile.Pressures.back();
    return 1;
}
