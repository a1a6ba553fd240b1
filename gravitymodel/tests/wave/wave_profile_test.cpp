// The wave-pressure profile: look-up, insertion, cutting, resultants and the
// diagram, against hand-worked values and an independent quadrature.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/base_sgt.h>

#include "gravitymodel/bl_one_res_data.h"

namespace {

using gravitymodel::CBLOneResData;

// Checks the profile's geometry on small cases that can be worked by hand, then on a stepped one
// against numerical integration. Profile fills the two lists and sets n to the number of
// elevations, so a test states only its points, top first. The look-up is tested before the
// resultants because Quadrature samples it: an error there would spoil the reference value too.
// The last two tests draw into an in-memory canvas and read the stored entities back, which makes
// their order and coordinates part of what is fixed.
CBLOneResData Profile(std::vector<double> z, std::vector<double> p) {
    CBLOneResData d;
    d.n = static_cast<int>(z.size());
    d.Elevations = std::move(z);
    d.Pressures = std::move(p);
    return d;
}

TEST(GmWaveProfile, DefaultsAndReset) {
    CBLOneResData d;
    EXPECT_EQ(d.CurrentBottomElev, -9.0);
    EXPECT_EQ(d.ModeFlag, 1);
    EXPECT_EQ(d.UnstoredFlag, 1);
    EXPECT_EQ(d.n, 0);
    // Points and changed values are put in first, so the reset has something to clear.
    d = Profile({0, -1}, {1, 2});
    d.BasePressure = 3;
    d.CurrentBottomElev = 4;
    EXPECT_EQ(d.IniData(), 1);
    EXPECT_EQ(d.n, 0);
    EXPECT_TRUE(d.Elevations.empty() && d.Pressures.empty());
    EXPECT_EQ(d.BasePressure, 0);
    EXPECT_EQ(d.CurrentBottomElev, -9.0);
}

TEST(GmWaveProfile, PressureAtElevation) {
    const CBLOneResData d = Profile({0, -4, -4, -10}, {10, 6, 3, 0});
    // A start value of 99 shows that a refused look-up still writes p, as 0.
    double p = 99;
    // The first point's own elevation counts as outside, although its pressure is 10;
    // interpolation starts just below it.
    EXPECT_EQ(d.GetBoLangLiPz(p, 0, -20, 0), 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(d.GetBoLangLiPz(p, 2, -20, 0), 0);
    EXPECT_EQ(d.GetBoLangLiPz(p, -4, -20, 0), 1);
    EXPECT_DOUBLE_EQ(p, 6);  // the step's upper value
    EXPECT_EQ(d.GetBoLangLiPz(p, -2, -20, 0), 1);
    EXPECT_DOUBLE_EQ(p, 8);
    EXPECT_EQ(d.GetBoLangLiPz(p, -4.5, -20, 0), 1);
    // Below the step the lower value 3 starts the segment to −10, so 5.5 of its 6 m remain:
    // 3·5.5/6 = 2.75. Using the upper value 6 would double it.
    EXPECT_DOUBLE_EQ(p, 3 * 5.5 / 6);  // below the step
    EXPECT_EQ(d.GetBoLangLiPz(p, -11, -20, 0), 0);
    EXPECT_EQ(p, 0);

    CBLOneResData base = d;
    base.BasePressure = 7.5;
    // −10 also lies on the last point, yet the base pressure wins: the reference test comes before
    // interpolation in mode 1.
    EXPECT_EQ(base.GetBoLangLiPz(p, -10, -10, 1), 2);
    EXPECT_EQ(p, 7.5);
    EXPECT_EQ(base.GetBoLangLiPz(p, -9, -10, 1), 1);  // above the reference
    EXPECT_EQ(base.GetBoLangLiPz(p, -12, -10, 0), 0);  // base mode off

    const CBLOneResData one = Profile({-3}, {5});
    EXPECT_EQ(one.GetBoLangLiPz(p, -3, -20, 0), 0);
    EXPECT_EQ(one.GetBoLangLiPz(p, -5, -20, 0), 0);
    // One point encloses no segment, so interpolation fails, but the base pressure is still given.
    // With no points at all even that is refused, as the next check shows.
    EXPECT_EQ(one.GetBoLangLiPz(p, -25, -20, 1), 2);
    EXPECT_EQ(CBLOneResData().GetBoLangLiPz(p, 0, 0, 1), 0);
}

TEST(GmWaveProfile, InsertPosition) {
    CBLOneResData d = Profile({0, -4, -10}, {10, 6, 0});
    // 5e-6 is within the 1e-5 tolerance, so no second point appears beside −4 and no near-zero
    // segment arises.
    d.InsertPos(-4 + 5e-6);  // on a point
    d.InsertPos(1);          // outside
    d.InsertPos(-10.5);
    EXPECT_EQ(d.n, 3);
    EXPECT_EQ(d.Elevations.size(), 3u);
    EXPECT_EQ(d.InsertPos(-7), 1);
    ASSERT_EQ(d.n, 4);
    EXPECT_EQ(d.Elevations, (std::vector<double>{0, -4, -7, -10}));
    // −7 is half way between −4 and −10, so the new pressure is (6 + 0)/2 = 3 and the profile
    // keeps its shape.
    EXPECT_DOUBLE_EQ(d.Pressures[2], 3);
    CBLOneResData one = Profile({0}, {1});
    one.InsertPos(-1);
    EXPECT_EQ(one.n, 1);
}

TEST(GmWaveProfile, PartBetweenElevations) {
    const CBLOneResData d = Profile({0, -4, -10}, {10, 6, 0});
    std::vector<double> z, p;
    // Clipped at both ends.
    ASSERT_EQ(d.GetBoLangFenBu(z, p, -2, -7), 1);
    EXPECT_EQ(z, (std::vector<double>{-2, -4, -7}));
    ASSERT_EQ(p.size(), 3u);
    // −2 is half way between 0 and −4, giving (10 + 6)/2 = 8. The inner point −4 is kept with its
    // own pressure.
    EXPECT_DOUBLE_EQ(p[0], 8);
    EXPECT_DOUBLE_EQ(p[1], 6);
    EXPECT_DOUBLE_EQ(p[2], 3);
    // Top above and bottom below the profile: the profile itself.
    ASSERT_EQ(d.GetBoLangFenBu(z, p, 5, -20), 1);
    EXPECT_EQ(z, d.Elevations);
    EXPECT_EQ(p, d.Pressures);
    // Both ends inside one segment.
    ASSERT_EQ(d.GetBoLangFenBu(z, p, -5, -6), 1);
    EXPECT_EQ(z, (std::vector<double>{-5, -6}));
    // From −4 to −10 the pressure falls by 1 per metre, so −5 gives 5 and −6 gives 4; no stored
    // point lies between the two ends.
    EXPECT_DOUBLE_EQ(p[0], 5);
    EXPECT_DOUBLE_EQ(p[1], 4);
    // Refusals empty the outputs.
    EXPECT_EQ(d.GetBoLangFenBu(z, p, -7, -2), 0);
    EXPECT_TRUE(z.empty() && p.empty());
    // Here the order of the ends is right, but the whole range lies above the first point.
    EXPECT_EQ(d.GetBoLangFenBu(z, p, 3, 1), 0);
    EXPECT_EQ(Profile({0}, {1}).GetBoLangFenBu(z, p, 1, -1), 0);
}

TEST(GmWaveProfile, TriangleResultantAtOneThird) {
    const CBLOneResData d = Profile({0, -10}, {10, 0});
    double f = 0, z = 0;
    ASSERT_EQ(d.GetBoLangHeLi(f, z, 0, -10), 1);
    EXPECT_NEAR(f, 50, 1e-12);
    EXPECT_NEAR(z, -10.0 / 3, 1e-12);
    EXPECT_EQ(Profile({0}, {1}).GetBoLangHeLi(f, z, 0, -1), 0);
    EXPECT_EQ(f, 0);
    // A refusal still sets both outputs: force 0 and the bottom elevation asked for, so z stays a
    // usable level.
    EXPECT_EQ(z, -1);
}

// Resultant and its elevation by a fine midpoint rule over GetBoLangLiPz
// (a step costs at most its jump times half a cell).
void Quadrature(const CBLOneResData& d, double top, double bottom, double& f, double& z) {
    const int steps = 200000;
    const double h = (top - bottom) / steps;
    double sum = 0, moment = 0;
    for (int k = 0; k < steps; ++k) {
        // Midpoints avoid the top elevation itself, where the look-up answers 0.
        const double zz = bottom + (k + 0.5) * h;
        double p = 0;
        // The reference far below the range and mode 0 keep the base pressure out of the sum.
        d.GetBoLangLiPz(p, zz, bottom - 100, 0);
        sum += p * h;
        moment += p * (zz - bottom) * h;
    }
    f = sum;
    // Moments are taken about the bottom, and dividing by the sum needs a resultant other than
    // zero.
    z = bottom + moment / sum;
}

TEST(GmWaveProfile, ResultantMatchesQuadratureOnSteppedProfile) {
    const CBLOneResData d = Profile({3, 0, -4, -4, -9, -12}, {0, 12, 9, 5, 7, 2});
    const double cuts[][2] = {{3, -12}, {1.5, -6}, {-1, -10.5}, {10, -20}};
    for (const auto& c : cuts) {
        double f, z, fq, zq;
        ASSERT_EQ(d.GetBoLangHeLi(f, z, c[0], c[1]), 1);
        // The range is clipped to the profile so that no cells are spent outside it. For the full
        // cut a cell is 15/200000 = 7.5e-5 m and the jump at −4 is 4, an error of at most 1.5e-4
        // on a force of 103.5, well inside the tolerance of 1e-3.
        Quadrature(d, std::min(c[0], 3.0), std::max(c[1], -12.0), fq, zq);
        EXPECT_NEAR(f, fq, 1e-5 * std::fabs(fq)) << c[0] << " " << c[1];
        EXPECT_NEAR(z, zq, 1e-4) << c[0] << " " << c[1];
    }
}

TEST(GmWaveProfile, CurrentForce) {
    CBLOneResData d;
    d.CurrentTopP = 2;
    d.CurrentTopElev = 0;
    d.CurrentBottomP = 1;
    d.CurrentBottomElev = -10;
    double f, z;
    // Trapezoid 10·(1 + 2)/2 acting (1 + 2·2)/(3·3) of the height up.
    ASSERT_EQ(d.GetShuiLiuLi(f, z, 5, -20), 1);
    EXPECT_DOUBLE_EQ(f, 15);
    EXPECT_NEAR(z, -10 + 10 * 5.0 / 9, 1e-12);
    EXPECT_NEAR(z, -4.444, 1e-3);
    // Part of it: p(−5) = 1.5, p(−10) = 1.
    ASSERT_EQ(d.GetShuiLiuLi(f, z, -5, -10), 1);
    EXPECT_DOUBLE_EQ(f, 5 * 2.5 / 2);
    EXPECT_NEAR(z, -10 + 5 * (1 + 3) / (3 * 2.5), 1e-12);
    EXPECT_EQ(d.GetShuiLiuLi(f, z, -5, -5), 0);   // no height
    EXPECT_EQ(d.GetShuiLiuLi(f, z, 5, 1), 0);     // above the profile
    EXPECT_EQ(d.GetShuiLiuLi(f, z, -12, -15), 0); // below it
    EXPECT_EQ(f, 0);
    // With no force the position falls back to the bottom passed in, not to the profile's own
    // bottom.
    EXPECT_EQ(z, -15);

    d.CurrentTopElev = d.CurrentBottomElev = -3;
    d.CurrentBottomP = 4.5;
    ASSERT_EQ(d.GetShuiLiuLi(f, z, 0, -10), 1);
    // With top and bottom at one elevation there is no area to integrate: the bottom pressure 4.5
    // is taken as a concentrated force at −3, and the top pressure 2 plays no part.
    EXPECT_EQ(f, 4.5);
    EXPECT_EQ(z, -3);
}

TEST(GmWaveProfile, DiagramNormalisedAgainstTheWall) {
    auto c = CBase_SGT::NewMemDxf();
    const CBLOneResData d = Profile({0, -4}, {2, -1});
    // Largest |p| 2: the scale 3 becomes 1.5.
    ASSERT_EQ(d.Draw_BoLangLi(5, 1, c.get(), 1, 3), 1);
    std::vector<std::array<float, 4>> lines;
    std::vector<std::pair<std::string, CFPoint>> texts;
    for (const auto& e : c->m_aEntity) {
        if (e->GetType() == DXF_LINE) {
            // The type check makes the cast valid; entities of other kinds are passed over.
            const auto& l = static_cast<const ACAD_LINE&>(*e);
            lines.push_back({l.p1.x, l.p1.y, l.p2.x, l.p2.y});
        } else if (e->GetType() == DXF_TEXT) {
            const auto& t = static_cast<const ACAD_TEXT&>(*e);
            texts.emplace_back(t.text, t.pt);
        }
    }
    // Pressure 2 is drawn 3 to the left of the wall at 5, so x = 2; pressure −1 goes 1.5 to the
    // right, x = 6.5. The horizontal at the last point comes twice, once for the point and once
    // closing the segment, and the wall line is last.
    const std::vector<std::array<float, 4>> want = {
        {2, 1, 5, 1}, {6.5f, -3, 5, -3}, {2, 1, 6.5f, -3}, {6.5f, -3, 5, -3}, {5, 1, 5, -3}};
    EXPECT_EQ(lines, want);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "2.00");
    EXPECT_FLOAT_EQ(texts[0].second.x, 5);
    EXPECT_FLOAT_EQ(texts[0].second.y, 0.9f);
    EXPECT_EQ(texts[1].first, "-1.00");
    // The label of a negative pressure is moved left by its own width so that it ends at the wall,
    // while a positive one starts there: both stand opposite their part of the diagram.
    EXPECT_FLOAT_EQ(texts[1].second.x, 5 - c->GetTextWidth("-1.00", 0.2f, 0.85f, c->GetCurStyle().c_str()));

    EXPECT_EQ(d.Draw_BoLangLi(0, 0, nullptr, 1, 1), 0);
    EXPECT_EQ(Profile({0}, {1}).Draw_BoLangLi(0, 0, c.get(), 1, 1), 0);
    // n larger than the lists: only the points present are drawn.
    CBLOneResData longer = d;
    longer.n = 9;
    EXPECT_EQ(longer.Draw_BoLangLi(0, 0, c.get(), 0, 1), 1);
}

TEST(GmWaveProfile, DiagramWithWaterLevelRestoresTheCanvas) {
    auto c = CBase_SGT::NewMemDxf();
    // A colour other than the drawing's own shows whether the caller's colour comes back.
    c->SetCurColor(4);
    const float dims[10] = {8, 2, 2, 2.5f, 1, 3, 8, 0, 0, 1};
    const CBLOneResData d = Profile({2.5, 0, -8}, {0, 10, 4});
    ASSERT_EQ(d.Draw_BoLangLi(c.get(), 0, 0, 3, -9, 2.5f, 0.1f), 1);
    EXPECT_EQ(c->GetCurColor(), 4);
    EXPECT_FLOAT_EQ(c->GetBiLiChi(), 1.0f);
    EXPECT_TRUE(std::equal(std::begin(dims), std::end(dims), c->DimSize));
    // Wall in colour 0, water line in the caller's colour 4, diagram in 3.
    const auto& wall = static_cast<const ACAD_LINE&>(*c->m_aEntity.at(0));
    EXPECT_EQ(wall.m_nColor, 0);
    EXPECT_FLOAT_EQ(wall.p1.y, 3);
    EXPECT_FLOAT_EQ(wall.p2.y, -9);
    const auto& water = static_cast<const ACAD_LINE&>(*c->m_aEntity.at(1));
    EXPECT_EQ(water.m_nColor, 4);
    EXPECT_FLOAT_EQ(water.p1.x, -1.5f);
    int dimensions = 0;
    for (const auto& e : c->m_aEntity)
        if (e->GetType() == DXF_DIMENSION) {
            ++dimensions;
            const auto& dim = static_cast<const ACAD_DIMENSION&>(*e);
            EXPECT_FLOAT_EQ(dim.ext1.x, -1.0f);  // x − scale·p[1]
            EXPECT_FLOAT_EQ(dim.ext1.y, 2.5f);
            EXPECT_FLOAT_EQ(dim.ext2.y, 0.0f);
        }
    // The profile has two segments, but only the upper one, from 2.5 to 0, gets a dimension.
    EXPECT_EQ(dimensions, 1);
    EXPECT_EQ(d.Draw_BoLangLi(nullptr, 0, 0, 1, -1, 0, 1), 0);
}

}  // namespace
