// Sections: closed forms, the haunched shapes against their outline
// polygons, composite stages, pile queries, XML and text forms, sketches.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_section.h"
#include "qbtest/scratch_folder.h"

namespace pdqw_section_test {

// The order of the members matters, since the expected values below are given as plain brace
// lists.
struct Props {
    double A, Ix, Iy, yc;
};
// The area and the two moments come back through references, while the centroid height above the
// bottom edge is the return value. Props starts at zero, so a value left unset reads as 0.
Props Of(const CPDQWSection& s) {
    Props p{};
    p.yc = s.GetJieMianCS(p.A, p.Ix, p.Iy);
    return p;
}

TEST(PmSection, ClosedForms) {
    struct Case {
        int type;
        double B, H;
        Props expected;
    };
    // Code 1 is a B by H rectangle: 400 by 600 gives Ix = 400 * 600^3 / 12 = 7.2e9. Code 2 is a
    // circle of diameter B. Code 4 is a ring with outer diameter B and inner diameter H: pi / 4 *
    // (1000^2 - 600^2) = 502654.8. Code 0 is a square of side B that ignores H. Codes outside 0 to
    // 14 must give zeros.
    const Case cases[] = {
        {1, 400, 600, {240000, 7.2e9, 3.2e9, 300}},
        {2, 1000, 0, {785398.16339744830, 4.9087385212340519e10, 4.9087385212340519e10, 500}},
        {4, 1000, 600, {502654.82457436691, 4.2725660088821e10, 4.2725660088821e10, 500}},
        {0, 500, 0, {250000, 500.0 * 500 * 500 * 500 / 12, 500.0 * 500 * 500 * 500 / 12, 250}},
        {15, 400, 600, {0, 0, 0, 0}},
        {-1, 400, 600, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CPDQWSection s;
        s.TYPE = c.type;
        s.B = c.B;
        s.H = c.H;
        const Props p = Of(s);
        // The tolerance scales with the expected value. The added 1 keeps it above zero for the
        // codes that expect 0.
        EXPECT_NEAR(p.A, c.expected.A, 1e-6 * (1 + c.expected.A)) << c.type;
        EXPECT_NEAR(p.Ix, c.expected.Ix, 1e-9 * (1 + c.expected.Ix)) << c.type;
        EXPECT_NEAR(p.Iy, c.expected.Iy, 1e-9 * (1 + c.expected.Iy)) << c.type;
        EXPECT_NEAR(p.yc, c.expected.yc, 1e-9) << c.type;
    }
    CPDQWSection none;
    none.TYPE = 15;
    EXPECT_EQ(none.GetAs(), 0.0);
}

TEST(PmSection, ZeroDimensionsGiveZeros) {
    for (int type = 0; type <= 14; ++type) {
        CPDQWSection_Z s;
        s.TYPE = type;
        // With no area, a centroid or a radius of gyration would be 0 / 0, which is NaN, unless
        // the section handles that case before it divides.
        s.B = s.H = s.Bt = s.Ht1 = s.Ht2 = s.Bd = s.Hd1 = s.Hd2 = s.BXJ = s.HXJ = 0;
        const Props p = Of(s);
        for (double v : {p.A, p.Ix, p.Iy, p.yc, s.Geti(), s.GetW(), s.GetAs()}) {
            EXPECT_FALSE(std::isnan(v)) << type;
            EXPECT_EQ(v, 0.0) << type;
        }
    }
}

// The outline with triangular haunches, counter-clockwise, symmetric about
// x = 0 where the shape is; inverted L shapes keep the right haunch only.
std::vector<std::pair<double, double>> Outline(const CPDQWSection& s) {
    const double B = s.B, H = s.H, Bt = s.Bt, Ht1 = s.Ht1, Ht2 = s.Ht2, Bd = s.Bd, Hd1 = s.Hd1, Hd2 = s.Hd2;
    const int t = s.TYPE;
    // The codes combine a few features. Code 9, for instance, has a top flange, haunches on both
    // sides and a cast layer, while code 8 is a plain web with a layer on top.
    const bool layer = t == 8 || t == 9 || t == 10 || t == 12 || t == 14;
    const bool iShape = t == 6 || t == 10;
    const bool bottomFlange = iShape || t == 7;
    const bool topFlange = t != 7 && t != 8;
    const bool leftHaunch = t == 5 || t == 6 || t == 9 || t == 10;
    // right runs from the bottom edge at y = 0 up to y = H. The full outline is built from it, so
    // the order of its points must stay upward.
    std::vector<std::pair<double, double>> right, pts;
    if (bottomFlange) {
        // The flange is Bd wide over the height Hd1, then narrows to the web width B over Hd2.
        right = {{Bd / 2, 0}, {Bd / 2, Hd1}, {B / 2, Hd1 + Hd2}};
    } else {
        right = {{B / 2, 0}};
    }
    if (topFlange) {
        right.push_back({B / 2, H - Ht1 - Ht2});
        right.push_back({Bt / 2, H - Ht1});
        right.push_back({Bt / 2, H});
    } else {
        right.push_back({B / 2, H});
    }
    pts = right;
    // The layer sits on the top edge, BXJ wide and HXJ high, and is entered from the right to keep
    // the counter-clockwise order.
    if (layer) {
        pts.push_back({s.BXJ / 2, H});
        pts.push_back({s.BXJ / 2, H + s.HXJ});
        pts.push_back({-s.BXJ / 2, H + s.HXJ});
        pts.push_back({-s.BXJ / 2, H});
    }
    // The left side mirrors the right, bottom up reversed.
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({-it->first, it->second});
    // Only the haunch is missing on the left; the flange still reaches out to -Bt / 2. Comparing
    // doubles with == works here because the corner was computed from the same expressions.
    if (topFlange && !leftHaunch) {
        // One haunch: the left corner under the flange is square.
        for (auto& p : pts)
            if (p.first == -B / 2 && p.second == H - Ht1 - Ht2) p.second = H - Ht1;
    }
    return pts;
}

TEST(PmSection, HaunchedShapesMatchTheirOutlines) {
    // The fixed seed makes a failing trial repeat on the next run.
    std::mt19937 rng(11);
    auto u = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int trial = 0; trial < 20; ++trial) {
        for (int type = 5; type <= 14; ++type) {
            CPDQWSection s;
            s.TYPE = type;
            s.B = u(200, 800);
            // The flanges are never narrower than the web, and H exceeds all flange and haunch
            // heights together by at least 100. Without this the outline could cross itself and
            // its area would no longer describe the section.
            s.Bt = s.B + u(0, 1000);
            s.Bd = s.B + u(0, 1000);
            s.Ht1 = u(100, 300);
            s.Ht2 = u(0, 150);
            s.Hd1 = u(100, 300);
            s.Hd2 = u(0, 150);
            s.H = s.Ht1 + s.Ht2 + s.Hd1 + s.Hd2 + u(100, 1500);
            s.BXJ = u(100, 2000);
            s.HXJ = u(0, 400);
            const auto pts = Outline(s);
            std::vector<double> x, y;
            for (auto [px, py] : pts) {
                x.push_back(px);
                y.push_back(py);
            }
            const int n = static_cast<int>(pts.size());
            double A = 0, Sy = 0, Yy = 0, Xx = 0;
            // The last two arguments are the powers of x and y under the area integral: 0, 0 gives
            // the area and 0, 1 the first moment about the bottom edge.
            ASSERT_EQ(GetArea_xn_yn(n, x.data(), y.data(), &A, 0, 0), 1);
            GetArea_xn_yn(n, x.data(), y.data(), &Sy, 0, 1);
            GetArea_xn_yn(n, x.data(), y.data(), &Yy, 0, 2);
            GetArea_xn_yn(n, x.data(), y.data(), &Xx, 2, 0);
            const double yc = Sy / A;
            const Props p = Of(s);
            const std::string what = "code " + std::to_string(type) + " trial " + std::to_string(trial);
            EXPECT_NEAR(p.A, A, 1e-9 * A) << what;
            EXPECT_NEAR(p.yc, yc, 1e-9 * yc) << what;
            // Yy is taken about the bottom edge, so the parallel axis theorem moves it to the
            // centroid by subtracting A * yc^2.
            EXPECT_NEAR(p.Ix, Yy - A * yc * yc, 1e-8 * p.Ix) << what;
            // From code 11 on only one side has a haunch, so the centroid leaves x = 0 and Xx is
            // no longer the moment about the centroid.
            const bool symmetric = type <= 10;
            if (symmetric) EXPECT_NEAR(p.Iy, Xx, 1e-8 * Xx) << what;
        }
    }
}

TEST(PmSection, AreaCountsHaunchesAsRectangles) {
    CPDQWSection t;
    t.TYPE = 5;
    t.B = 400;
    t.Bt = 1000;
    t.H = 1000;
    t.Ht1 = 200;
    t.Ht2 = 100;
    const Props p = Of(t);
    // The haunch zone is 600 wide in total and 100 high. GetAs() counts it as 60000, the exact
    // area as 30000, so the two differ by 30000.
    EXPECT_NEAR(t.GetAs() - p.A, (1000 - 400) * 100 / 2.0, 1e-6);  // rectangle zone vs two triangles
    t.Bt = t.B;  // a flange as wide as the web: no haunch
    EXPECT_NEAR(t.GetAs(), Of(t).A, 1e-6);
}

TEST(PmSection, CompositeStagesRestoreTheLayer) {
    CPDQWSection_L beam;
    EXPECT_EQ(beam.TYPE, 1);
    beam.TYPE = 9;
    double A1 = 0, I1 = 0, y1 = 0, A2 = 0, I2 = 0, y2 = 0;
    // This stage takes the layer height as an argument. The full height must match the stage with
    // the whole layer, and zero the stage without it.
    beam.GetJieMianCS_BanDieHe(A1, I1, y1, beam.HXJ);
    beam.GetJieMianCS_QuanDiHe(A2, I2, y2);
    EXPECT_EQ(A1, A2);
    EXPECT_EQ(I1, I2);
    EXPECT_EQ(y1, y2);
    beam.GetJieMianCS_BanDieHe(A1, I1, y1, 0.0);
    beam.GetJieMianCS_NoDieHe(A2, I2, y2);
    EXPECT_EQ(A1, A2);
    EXPECT_EQ(I1, I2);
    // The height 0.0 passed above must not stay behind in the section.
    EXPECT_EQ(beam.HXJ, 600.0);
    EXPECT_EQ(beam.GetB_Top(), 1600.0);
    EXPECT_EQ(beam.GetB_Bottom(), 1000.0);
    // Code 10 has a bottom flange and code 9 has not, so the bottom width grows from 1000 to 1600.
    // Code 8 has no top flange, and its top width falls back to 1000.
    beam.TYPE = 10;
    EXPECT_EQ(beam.GetB_Bottom(), 1600.0);
    beam.TYPE = 8;
    EXPECT_EQ(beam.GetB_Top(), 1000.0);
}

TEST(PmSection, PileQueries) {
    CPDQWSection_Z pile;
    EXPECT_EQ(pile.TYPE, 0);
    EXPECT_EQ(pile.B, 820.0);
    EXPECT_EQ(pile.H, 760.0);
    pile.TYPE = 2;
    pile.B = 800;
    // For a circle of diameter 800 the perimeter is pi * 800 = 2513.27 and the tip area pi *
    // 400^2.
    EXPECT_NEAR(pile.GetU(), 2513.2741228718346, 1e-9);
    EXPECT_NEAR(pile.GetAd(), M_PI * 160000, 1e-6);
    EXPECT_NEAR(pile.Geti(), 200.0, 1e-9);  // D/4
    EXPECT_NEAR(pile.GetW(), M_PI * 800 * 800 * 800 / 32, 1e-3);
    pile.TYPE = 0;
    pile.B = 500;
    EXPECT_EQ(pile.GetU(), 2000.0);
    EXPECT_EQ(pile.GetAd(), 250000.0);
    pile.TYPE = 1;
    // A rectangle answers 0 here, not B * H.
    EXPECT_EQ(pile.GetAd(), 0.0);
}

TEST(PmSection, XmlAndTextForms) {
    const qbtest::ScratchFolder scratch("pm_section_test");
    const std::string path = scratch.File("section.xml");
    CPDQWSection beam;
    beam.TYPE = 9;
    beam.B = 450.25;
    beam.BXJ = 700.6;
    CPDQWSection_Z pile;
    pile.TYPE = 4;
    pile.B = 1200;
    {
        // The enclosing braces end the writer's life before a reader opens the same path.
        CYqXMLLoadAndSave writer(path.c_str(), 1);
        writer.NewChild("Model");
        beam.SaveData(&writer, "JM");
        pile.SaveData(&writer, "ZJM");
        writer.EndNode();
    }
    CPDQWSection readBeam;
    CPDQWSection_Z readPile;
    {
        CYqXMLLoadAndSave reader(path.c_str(), 0);
        // The sections are read in the order they were written, JM before ZJM.
        EXPECT_EQ(readBeam.LoadData(&reader, "JM"), 1);
        EXPECT_EQ(readPile.LoadData(&reader, "ZJM"), 1);
        CPDQWSection untouched;
        untouched.B = 5;
        // A section that is not found leaves the fields as they were, so defaults set before
        // loading survive.
        untouched.LoadData(&reader, "JM");  // none follows
        EXPECT_EQ(untouched.B, 5.0);
    }
    EXPECT_EQ(readBeam.TYPE, 9);
    EXPECT_DOUBLE_EQ(readBeam.B, 450.25);
    // The XML form rounds this width, 700.6 to 701, although B keeps its 450.25. The text form
    // below keeps 700.6, so the two forms are not interchangeable.
    EXPECT_DOUBLE_EQ(readBeam.BXJ, 701.0);  // no decimals
    EXPECT_EQ(readPile.TYPE, 4);
    EXPECT_EQ(readPile.B, 1200.0);

    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(beam.SaveData(out.get()), 1);
    // One line per section, with the code first. The next two numbers have three decimals and the
    // rest have six, so a change of format or field order shows here.
    EXPECT_EQ(out->Bytes(),
              "9,450.250,1500.000,2000.000000,1600.000000,300.000000,100.000000,1600.000000,300.000000,0.000000,"
              "700.600000,600.000000\n");
    CPDQWSection back;
    // The line starting with ## must be skipped before the values are read.
    auto in = calcframe::TextFile::FromBytes("## section\n" + out->Bytes());
    EXPECT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(back.TYPE, 9);
    EXPECT_DOUBLE_EQ(back.BXJ, 700.6);
    EXPECT_EQ(back.SaveData(nullptr), 0);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

}  // namespace pdqw_section_test

namespace pdqw_section_test {

TEST(PmSection, OutlineSketch) {
    // Codes 7, 13 and 15 have no sketch.
    const struct {
        int type;
        bool draws;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true},   {5, true},   {6, true},  {7, false},
                 {8, true}, {9, true}, {10, true}, {11, true}, {12, true}, {13, false}, {14, true}, {15, false}};
    for (const auto& c : cases) {
        // A new canvas for each code, so the entity count belongs to that code alone.
        auto canvas = CBase_SGT::NewMemDxf();
        CPDQWSection s;
        s.TYPE = c.type;
        // DrawMe() returns 1 even when the code draws nothing; 0 is the answer for a missing
        // canvas.
        EXPECT_EQ(s.DrawMe(canvas.get(), 5000, 0, 0, 0, 0.5, 1), 1) << c.type;
        EXPECT_EQ(canvas->GetEntityCount() > 0, c.draws) << c.type;
    }
    CPDQWSection circle;
    circle.TYPE = 4;
    circle.B = 1000;
    circle.H = 600;
    auto canvas = CBase_SGT::NewMemDxf();
    circle.DrawMe(canvas.get(), 10, 20, 0, 0, 0.5, 0);
    ASSERT_EQ(canvas->GetEntityCount(), 2);
    const auto* outer = dynamic_cast<const ACAD_CIRCLE*>(canvas->GetEntity(0));
    ASSERT_NE(outer, nullptr);
    // The outer diameter 1000 at scale 0.5 gives a radius of 250. The outer circle comes first in
    // the list, the inner one second.
    EXPECT_EQ(outer->radius, 250.0f);
    EXPECT_EQ(outer->center.x, 10.0f);
    EXPECT_EQ(CPDQWSection().DrawMe(nullptr, 0, 0, 0, 0, 1, 0), 0);
}

}  // namespace pdqw_section_test
