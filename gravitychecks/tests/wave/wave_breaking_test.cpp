// Far- and near-breaking wave profiles, the K tables and the cut of a
// profile to a level range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <calcframe/doc_model.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/bl_one_res_data.h>

#include "wave_test_support.h"

namespace wave_breaking_test {

namespace {

using Calc = CBoLangLiJiSuan_JTS145_2_2013;
using gravitymodel::CBLOneResData;
using gcwave_test::Text;

// Matches an exact piece of the report text. Passing a whole row with its '|' separators ties
// label, formula, printed value and unit together, so a right number in a wrong row doesn't pass.
bool Has(const CRTF& w, const std::string& part) { return Text(w).find(part) != std::string::npos; }
std::string F3(double v) { return calcframe::FormatTyped("%.3f", v); }

// The count comes from z alone and is read before the move, since a moved-from vector has no
// guaranteed size. p may be longer than z, which the cut test uses. The default uplift of −1 is a
// marker that shows whether an operation wrote BasePressure.
CBLOneResData Profile(std::vector<double> z, std::vector<double> p, double uplift = -1) {
    CBLOneResData r;
    r.n = static_cast<int>(z.size());
    r.Elevations = std::move(z);
    r.Pressures = std::move(p);
    r.BasePressure = uplift;
    return r;
}

TEST(GcWaveBreaking, KTablesInterpolateAndExtend) {
    // K1 between 0.025 (1.40) and 0.04 (1.54): 1.40 + 0.14·(0.005/0.015).
    EXPECT_NEAR(Calc::GetK1_b8161(0.03), 1.446667, 1e-5);
    EXPECT_NEAR(Calc::GetK1_b8161(0.01), 1.25, 1e-6);
    // Beyond 0.1 the last segment goes on: 1.89 + 0.35/0.06·0.02.
    EXPECT_NEAR(Calc::GetK1_b8161(0.12), 1.89 + 0.35 / 0.06 * 0.02, 1e-5);
    EXPECT_NEAR(Calc::GetK2_b8162(1, 20.5), 1.32, 1e-6);
    // Below the table the first segment goes on in the same way: 1.01 − 2·0.05 = 0.91.
    EXPECT_NEAR(Calc::GetK2_b8162(1, 12), 1.01 - 2 * 0.05, 1e-5);
}

// The clause is called twice in each block. With a null writer it fills crest and trough; with a
// writer it produces the report instead. The report is then compared with numbers formatted from
// the expected pressures.
TEST(GcWaveBreaking, FarBreakingWave) {
    const double gamma = 10, L = 40, i = 0.03;
    {
        SCOPED_TRACE("H = 0.8d is limited to 0.78d");
        CBLOneResData crest, trough;
        const double d = 5, H = 4;
        Calc::JiSuan_8_1_6(crest, trough, H, L, d, 0, gamma, i, nullptr, 0);
        const double h = 3.9;  // 0.78d; d/H = 1.282 <= 1.7: p_d = 0.6·p_s
        // K2 takes the limited height 3.9, not the H = 4 passed in, so the limit acts on p_s
        // twice: as a factor and through the table. The table functions are the production ones;
        // their values are pinned by the test above, their combination here.
        const double ps = gamma * Calc::GetK1_b8161(i) * Calc::GetK2_b8162(h, L) * h;
        ASSERT_EQ(crest.n, 4);
        EXPECT_NEAR(crest.Elevations[0], h, 1e-12);
        EXPECT_NEAR(crest.Pressures[1], ps, 1e-9);
        EXPECT_NEAR(crest.Pressures[2], 0.7 * ps, 1e-9);
        EXPECT_NEAR(crest.Pressures[3], 0.6 * ps, 1e-9);
        // Uplift is 0.7 of the foot pressure: 0.7 · 0.6 = 0.42.
        EXPECT_NEAR(crest.BasePressure, 0.42 * ps, 1e-9);
        // The trough uses the limited height as well: 0.5 · 10 · 3.9 = 19.5, where the height as
        // given would lead to 20.
        EXPECT_NEAR(trough.Pressures[1], 0.5 * gamma * h, 1e-12);
        EXPECT_NEAR(trough.Pressures[2], 0.5 * gamma * h, 1e-12);
        EXPECT_NEAR(trough.BasePressure, 0.5 * gamma * h, 1e-12);
        CRTF w;
        Calc::JiSuan_8_1_6(crest, trough, H, L, d, 0, gamma, i, &w, 0);
        EXPECT_TRUE(Has(w, "|静水面以上高度|H|3.900|m|")) << Text(w);
        EXPECT_TRUE(Has(w, "Pd|0.6Ps|" + F3(0.6 * ps) + "|kPa|"));
    }
    // The two ratios lie on either side of the switch from 0.6 to 0.5, with 1.7 itself still on
    // the 0.6 side. Both waves stay below 0.78d (2 m against 2.652 m and 2.808 m), so the height
    // limit doesn't disturb the ratio.
    for (const auto& [dOverH, factor, line] :
         {std::tuple{1.7, 0.6, "Pd|0.6Ps|"}, std::tuple{1.8, 0.5, "Pd|0.5Ps|"}}) {
        SCOPED_TRACE(dOverH);
        CBLOneResData crest, trough;
        const double H = 2, d = dOverH * H;
        Calc::JiSuan_8_1_6(crest, trough, H, L, d, 0, gamma, i, nullptr, 0);
        // Compared with the crest's own p_s, so this check depends on the factor and not on the K
        // tables.
        EXPECT_NEAR(crest.Pressures[3], factor * crest.Pressures[1], 1e-9);
        CRTF w;
        Calc::JiSuan_8_1_6(crest, trough, H, L, d, 0, gamma, i, &w, 0);
        EXPECT_TRUE(Has(w, line));
    }
}

TEST(GcWaveBreaking, NearBreakingWaveCases) {
    const double gamma = 10, H = 2, d = 10;
    struct Case {
        const char* name;
        double d1;
        bool secondFormula;
        const char* note;  // coloured note ("" none)
    };
    // The cases cover both sides of d1/d = 1/3, where the formula changes, and both sides of the
    // clause's range from 1/4 to 2/3. Outside that range the nearer formula is still applied, and
    // the report has to say so.
    const Case cases[] = {
        {"A: d1/d 0.7", 7, false, "d1/d > 2/3不在规范8.1.9的范围内，但仍然采用公式8.1.9-2"},
        {"B: d1/d 0.5", 5, false, ""},
        {"C: d1/d 0.3", 3, true, ""},
        {"D: d1/d 0.2", 2, true, "d1/d < 1/4不在规范8.1.9的范围内，但仍然采用公式8.1.9-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_9(crest, trough, H, 40, d, c.d1, gamma, 0, nullptr, 0);
        // With H/d1 = 0.4, case B gives 25 · 0.56 · 0.948 = 13.272. With H/d1 = 2/3, case C gives
        // 25 · 1.02007 · 0.91333 = 23.292.
        const double ps = c.secondFormula
                              ? 1.25 * gamma * H * ((13.9 - 36.4 * c.d1 / d) * (H / c.d1 - 0.67) + 1.03) * (1 - 0.13 * H / c.d1)
                              : 1.25 * gamma * H * (1.8 * H / c.d1 - 0.16) * (1 - 0.13 * H / c.d1);
        // The same as 0.27H + 0.53·d1; for case B 0.54 + 2.65 = 3.19 m above still water.
        const double z = H * (0.27 + 0.53 * c.d1 / H);
        ASSERT_EQ(crest.n, 3);
        EXPECT_NEAR(crest.Elevations[0], z, 1e-12);
        EXPECT_NEAR(crest.Pressures[1], std::max(ps, 0.0), 1e-9);
        EXPECT_NEAR(crest.Pressures[2], 0.6 * std::max(ps, 0.0), 1e-9);
        EXPECT_NEAR(crest.BasePressure, 0.7 * crest.Pressures[2], 1e-12);
        // Trough: all zeros, its foot at d1 (deeper than H/2).
        EXPECT_EQ(trough.Elevations, (std::vector<double>{0, -1, -c.d1}));
        EXPECT_EQ(trough.Pressures, (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(trough.BasePressure, 0);
        CRTF w;
        // A colour set by the caller beforehand, so that the last check of the loop can tell
        // whether the coloured note puts it back.
        w.SetCurColor(3);
        Calc::JiSuan_8_1_9(crest, trough, H, 40, d, c.d1, gamma, 0, &w, 0);
        EXPECT_TRUE(Has(w, "Pb|0.6Ps|" + F3(crest.Pressures[2]) + "|kPa|")) << Text(w);
        if (*c.note) {
            EXPECT_TRUE(Has(w, c.note)) << Text(w);
            EXPECT_EQ(gcwave_test::ColourOf(w, "不在规范"), calcframe::doc::StandardColour(1));
        } else {
            // Searches for the part both notes share, so neither may appear when d1/d is within
            // the range.
            EXPECT_EQ(Text(w).find("不在规范"), std::string::npos);
        }
        EXPECT_EQ(w.GetCurColor(), 3);  // restored after the note
    }
    {
        SCOPED_TRACE("negative bracket: no pressure");
        // d1/d = 1/3 (case C), H/d1 = 0.05: (13.9 − 12.133)(0.05 − 0.67) + 1.03 = −0.066.
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_9(crest, trough, 0.5, 40, 30, 10, gamma, 0, nullptr, 0);
        // The bare formula would give about −0.41 kPa. The pressure is raised to zero before the
        // foot and uplift are derived from it, so these are zero too.
        EXPECT_EQ(crest.Pressures[1], 0);
        EXPECT_EQ(crest.Pressures[2], 0);
        EXPECT_EQ(crest.BasePressure, 0);
    }
    {
        SCOPED_TRACE("d1 <= H/2: the trough's foot repeats H/2");
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_9(crest, trough, 5, 40, 10, 2, gamma, 0, nullptr, 0);
        // H/2 = 2.5 is deeper than d1 = 2, so the foot stays at −2.5. The profile keeps its three
        // points and its levels never turn upwards.
        EXPECT_EQ(trough.Elevations, (std::vector<double>{0, -2.5, -2.5}));
    }
}

TEST(GcWaveBreaking, ShallowFootTakesTheFullPressureInProfileAndReport) {
    // d1 = 0.8 m: p_b = p_s, uplift 0.7·p_s, and the report says so.
    const double gamma = 10, H = 1, d = 2, d1 = 0.8;
    CBLOneResData crest, trough;
    Calc::JiSuan_8_1_9(crest, trough, H, 30, d, d1, gamma, 0, nullptr, 0);
    // d1/d = 0.4 selects the first formula: 12.5 · 2.09 · 0.8375 = 21.880, with an uplift of
    // 15.316.
    const double ps = 1.25 * gamma * H * (1.8 * H / d1 - 0.16) * (1 - 0.13 * H / d1);
    EXPECT_NEAR(crest.Pressures[1], ps, 1e-9);
    EXPECT_NEAR(crest.Pressures[2], ps, 1e-9);
    EXPECT_NEAR(crest.BasePressure, 0.7 * ps, 1e-9);
    CRTF w;
    Calc::JiSuan_8_1_9(crest, trough, H, 30, d, d1, gamma, 0, &w, 0);
    EXPECT_TRUE(Has(w, "|墙底处的波浪压力强度 Pb|Ps|" + F3(ps) + "|kPa|")) << Text(w);
    // The formula column has to change together with the number; the usual 0.6 factor may not
    // remain anywhere in the text.
    EXPECT_FALSE(Has(w, "0.6Ps"));
}

TEST(GcWaveBreaking, WriterModeLeavesTheProfilesAlone) {
    // Arbitrary values with two points, unlike the four and three crest points these clauses
    // store, so a stray write would show.
    const CBLOneResData before = Profile({1.5, -3.25}, {7.0, 9.5}, 4.25);
    CBLOneResData crest = before, trough = before;
    CRTF w;
    // The same two objects go through both clauses, so the comparison below covers a write by
    // either.
    Calc::JiSuan_8_1_6(crest, trough, 2, 40, 5, 0, 10, 0.03, &w, 0);
    Calc::JiSuan_8_1_9(crest, trough, 2, 40, 5, 2, 10, 0, &w, 0);
    for (const CBLOneResData* p : {&crest, &trough}) {
        EXPECT_EQ(p->n, before.n);
        EXPECT_EQ(p->Elevations, before.Elevations);
        EXPECT_EQ(p->Pressures, before.Pressures);
        EXPECT_EQ(p->BasePressure, before.BasePressure);
        EXPECT_EQ(p->ModeFlag, before.ModeFlag);
    }
}

TEST(GcWaveBreaking, CutToLevelRange) {
    const std::vector<double> z{3, 2.5, 1, -5, -10}, p{0, 10, 20, 30, 40};
    {
        SCOPED_TRACE("two points above the top level");
        CBLOneResData r = Profile(z, p);
        // The second argument is the bottom level, the third the top. The points at 3 and 2.5 are
        // replaced by a single interpolated one at 2, which turns five points into four.
        Calc::Deal_OverRange_815(r, -20, 2);
        // Between 2.5 (10) and 1 (20) at 2: 10 + (2 − 2.5)(20 − 10)/(1 − 2.5).
        EXPECT_EQ(r.n, 4);
        EXPECT_EQ(r.Elevations, (std::vector<double>{2, 1, -5, -10}));
        EXPECT_NEAR(r.Pressures[0], 10 + 10.0 / 3, 1e-12);
        // Only the top was cut, yet the uplift is set again, from its initial −1.
        EXPECT_EQ(r.BasePressure, 40);  // the last pressure after the cut
    }
    {
        SCOPED_TRACE("two points below the bottom level");
        CBLOneResData r = Profile(z, p);
        // The mirror case: −5 and −10 give way to one point at −4, and the uplift follows the new
        // foot pressure.
        Calc::Deal_OverRange_815(r, -4, 10);
        // Between 1 (20) and −5 (30) at −4: 30 + (−4 + 5)(20 − 30)/6 = 28.333.
        EXPECT_EQ(r.n, 4);
        EXPECT_EQ(r.Elevations, (std::vector<double>{3, 2.5, 1, -4}));
        EXPECT_NEAR(r.Pressures[3], 30 - 10.0 / 6, 1e-12);
        EXPECT_NEAR(r.BasePressure, 30 - 10.0 / 6, 1e-12);
    }
    {
        SCOPED_TRACE("bottom level on a point, top above the profile");
        CBLOneResData r = Profile(z, p, -1);
        // A point exactly on the limit is kept as it is and doesn't count as outside. With nothing
        // cut, the uplift marker survives.
        Calc::Deal_OverRange_815(r, -5, 10);
        EXPECT_EQ(r.n, 5);
        EXPECT_EQ(r.Elevations, z);
        EXPECT_EQ(r.BasePressure, -1);  // untouched
    }
    {
        SCOPED_TRACE("a stored count beyond the lists");
        CBLOneResData r = Profile({3, -1}, {0, 10, 99});
        // The count claims 40 points where there are two levels and three pressures. The result
        // has two of each: at level 1, halfway between 3 and −1, the pressure is 5, and the
        // surplus 99 is gone.
        r.n = 40;
        Calc::Deal_OverRange_815(r, -20, 1);
        EXPECT_EQ(r.n, 2);
        EXPECT_EQ(r.Elevations, (std::vector<double>{1, -1}));
        EXPECT_EQ(r.Pressures, (std::vector<double>{5, 10}));
        CBLOneResData single = Profile({3}, {0});
        single.n = 5;
        // A single point has no neighbour to interpolate with, so it stays at 3 although the top
        // level is 1.
        Calc::Deal_OverRange_815(single, -20, 1);
        EXPECT_EQ(single.Elevations, (std::vector<double>{3}));
    }
}

}  // namespace

}  // namespace wave_breaking_test
