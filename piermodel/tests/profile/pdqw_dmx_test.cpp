// Profile lines: elevation and distance queries with their end rule,
// crossings through the lead-in, the drawing's slope labels and the
// element with its damaged forms.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <markupio/xml_load_save.h>

#include "members_support.h"
#include "piermodel/pdqw_dmx.h"
#include "piermodel/read_check.h"

namespace pdqw_dmx_test {

// Turns a start point and (dx, dy) steps into a profile. Just the first NUM entries of DX and DY
// are written and the rest keep their defaults, so the list has to fit those arrays.
CPDQWDMX Line(double x0, double y0, std::initializer_list<std::pair<double, double>> segments) {
    CPDQWDMX p;
    p.X0 = x0;
    p.Y0 = y0;
    p.NUM = static_cast<int>(segments.size());
    int i = 0;
    for (auto [dx, dy] : segments) {
        p.DX[static_cast<std::size_t>(i)] = dx;
        // The index goes up in this second write, so DX has to be set first for both values to
        // land on the same segment.
        p.DY[static_cast<std::size_t>(i++)] = dy;
    }
    return p;
}

TEST(PmProfileLine, ElevationAndDistanceWithTheEndRule) {
    const CPDQWDMX flat;
    EXPECT_EQ(flat.Get_XsY(5, 0), 0);
    EXPECT_EQ(flat.Get_YsX(0, 0), 0);
    // Elevation 0 fits the whole level line from x 0 to x 10, so the flag decides: 0 gives its
    // start, 1 its end.
    EXPECT_EQ(flat.Get_YsX(0, 1), 10);
    EXPECT_EQ(flat.Get_XAll(), 10);

    const CPDQWDMX falling = Line(0, 0, {{10, -5}});
    EXPECT_DOUBLE_EQ(falling.Get_XsY(4, 0), -2);
    EXPECT_EQ(falling.Get_XsY(-3, 0), 0);
    EXPECT_EQ(falling.Get_XsY(15, 0), -5);
    EXPECT_EQ(falling.Get_YsX(2, 0), 0);
    // The line falls 5 over 10, so elevation -1 lies at x = 1 · 10/5 = 2. Elevation -9 is below
    // the whole line and gives the end x, just as x 15 gave the end elevation.
    EXPECT_DOUBLE_EQ(falling.Get_YsX(-1, 0), 2);
    EXPECT_EQ(falling.Get_YsX(-9, 0), 10);

    // A vertical step answers with its start or its end by the flag.
    const CPDQWDMX step = Line(2, 1, {{3, 0}, {0, -4}, {5, 0}});
    // The points are (2, 1), (5, 1), (5, -3) and (10, -3). x 5 lies on the drop, where flag 0
    // gives the upper point.
    EXPECT_EQ(step.Get_XsY(5, 0), 1);
    const CPDQWDMX wall = Line(0, 0, {{0, -4}, {5, 0}});
    EXPECT_EQ(wall.Get_XsY(0, 0), 0);
    EXPECT_EQ(wall.Get_XsY(0, 1), -4);
    EXPECT_EQ(step.Get_XsY(7, 0), -3);
    // Point indexes are held in range: -1 gives the start and 9 the last point. Index 2 comes
    // after two segments, 2 + 3 + 0 = 5.
    EXPECT_EQ(step.Get_Xi(-1), 2);
    EXPECT_EQ(step.Get_Xi(2), 5);
    EXPECT_EQ(step.Get_Yi(9), -3);
    EXPECT_EQ(step.Get_XsY(0, 0), 1);
    CPDQWDMX none = flat;
    none.NUM = 0;
    EXPECT_EQ(none.Get_XsY(5, 1), 0);
    EXPECT_EQ(none.Get_XAll(), 0);
}

TEST(PmProfileLine, CrossingsLengthenTheLineAndReachThroughTheLeadIn) {
    const CPDQWDMX flat = Line(0, -2, {{10, 0}});
    double x = 0, y = 0;
    // A vertical pile line left of the start, wholly above the profile.
    EXPECT_EQ(flat.Get_XY(-30, 5, -30, 4, x, y), 1);
    // The hit needs both rules at once: the pile line is lengthened down from y 4, and the start
    // elevation -2 carries on to the left of x 0.
    EXPECT_NEAR(x, -30, 1e-9);
    EXPECT_NEAR(y, -2, 1e-9);
    // An inclined line that reaches the profile only when lengthened.
    const CPDQWDMX falling = Line(0, 0, {{10, -5}});
    EXPECT_EQ(falling.Get_XY(4, 10, 4.5, 8, x, y), 1);
    EXPECT_NEAR(y, falling.Get_XsY(x, 0), 1e-9);
    // The crossing has to lie on both lines: -x/2 = 26 - 4x gives x 7.43 and y -3.71, inside the
    // profile's 0 … 10.
    EXPECT_NEAR(y, 10 - 4 * (x - 4), 1e-9);
    // Nothing lengthens the profile beyond its last point.
    x = y = 0;
    EXPECT_EQ(flat.Get_XY(20, 5, 20, 4, x, y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // A line more than 1000 m beyond the lead-in stays clear.
    EXPECT_EQ(flat.Get_XY(-1500, 5, -1500, 4, x, y), 0);
}

TEST(PmProfileLine, DrawingWithSlopeLabelsAndItsLabel) {
    const CPDQWDMX p = Line(0, 0, {{20, -2}, {10, 0}, {3, -2}});
    auto canvas = CBase_SGT::NewMemDxf();
    p.DrawMe(canvas.get(), 1, 2, 1, "回填面");
    const auto texts = pm_test::EntitiesOf<ACAD_TEXT>(*canvas);
    std::vector<std::string> shown;
    for (const ACAD_TEXT* t : texts) shown.push_back(t->text);
    // A label is dx/dy of its segment: 20/-2 = -10 and 3/-2 = -1.5. The level middle segment has
    // no slope and gets none.
    EXPECT_EQ(shown, (std::vector<std::string>{"1:-10", "1:-1.5", "回填面"}));
    EXPECT_EQ(texts[0]->height, 700);
    EXPECT_TRUE(pm_test::At(texts.back()->pt, 34000, -3000));

    auto plain = CBase_SGT::NewMemDxf();
    p.DrawMe(plain.get(), 0, 0, 0, "开挖面");
    const auto lines = pm_test::EntitiesOf<ACAD_LINE>(*plain);
    // The three segments and the lead-in, which comes first and starts 15 m left of the profile.
    // Canvas coordinates are 1000 times the profile's.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(pm_test::At(lines[0]->p1, -15000, 0));
    EXPECT_TRUE(pm_test::At(lines[1]->p2, 20000, -2000));
    const auto labels = pm_test::EntitiesOf<ACAD_TEXT>(*plain);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(pm_test::At(labels[0]->pt, 33000, -4000));
}

TEST(PmProfileLine, ElementRoundTripAndDamagedCountsKept) {
    const CPDQWDMX p = Line(1.5, -3, {{20, 10}, {40, 0}});
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { p.SaveData(&xml, "HTPM"); });
    EXPECT_NE(bytes.find("<HTPM X0=\"1.500000\" Y0=\"-3.000000\" NUM=\"2\"><DX>20.000000,40.000000</DX>"
                         "<DY>10.000000,0.000000</DY></HTPM>"),
              std::string::npos)
        << bytes;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWDMX back;
    EXPECT_EQ(back.LoadData(&reader, "HTPM"), 1);
    EXPECT_EQ(back.NUM, 2);
    EXPECT_EQ(back.DX[1], 40);
    EXPECT_EQ(back.DY[0], 10);
    EXPECT_EQ(back.Y0, -3);

    for (const char* doc : {"<KWPM X0=\"0\" Y0=\"0\" NUM=\"21\"><DX>1</DX><DY>1</DY></KWPM>",
                            "<KWPM X0=\"0\" Y0=\"0\" NUM=\"0\"><DX></DX><DY></DY></KWPM>",
                            "<KWPM X0=\"0\" Y0=\"0\" NUM=\"2\"><DX>1,nan</DX><DY>1,1</DY></KWPM>"}) {
        // The check has to be alive before LoadData to collect its faults, and a new one for each
        // document keeps them apart.
        pier::ReadCheck check;
        CYqXMLLoadAndSave r{std::string_view(doc)};
        CPDQWDMX kept = p;
        // The return value is 1 even for damaged content, so the fault shows only in the check.
        // The old profile stays whole: the good first value 1 of the nan list is not taken either.
        EXPECT_EQ(kept.LoadData(&r, "KWPM"), 1);
        EXPECT_EQ(kept.NUM, 2) << doc;
        EXPECT_EQ(kept.DX[0], 20) << doc;
        EXPECT_FALSE(check.Clean()) << doc;
    }
}

}  // namespace pdqw_dmx_test
