// Fender types, parameters and fenders: elements written and read back,
// damaged row counts, and the plan and section drawings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>

#include "members_support.h"
#include "piermodel/pdqw_huxian.h"
#include "piermodel/read_check.h"

namespace pdqw_huxian_test {

// Pins the XML form of the fender parameters and fenders, then the coordinates of their drawings.
// ParaDocument writes both elements as siblings under one root, so a single reader can take them
// in turn and a second write can be compared byte for byte. Faults found while reading reach the
// test through a ReadCheck, not through the LoadData result. The drawing tests render onto a fresh
// in-memory canvas and inspect the polylines in the order they were drawn.
std::string ParaDocument(const CPDQWHuXianPara& para) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) {
        xml.NewChild("SEG");
        para.SaveData(&xml, "HXPARA");
        CPDQWHuXian fender;
        fender.KCGJ = 2;
        fender.OFF = 1.25;
        fender.POS = 0;
        fender.SaveData(&xml, "HUXIAN");
        xml.EndNode();
    });
}

TEST(PmFender, ParametersAndFendersRoundTrip) {
    CPDQWHuXianPara para;
    // Only the second row's type is set below; the first keeps its constructed values, so the
    // read-back also covers defaults.
    para.NUM = 2;
    para.BZ = 0;
    para.LEVEL = {3.5, 1.25};
    para.HXSTD[1].XH = "SUC1000H";
    para.HXSTD[1].LEN = 2.5;
    para.HXSTD[1].PF = 3;
    para.HXSTD[1].BX = 1;
    para.HXSTD[1].R = 812.5;
    para.HXSTD[1].E = 95.25;
    const std::string bytes = ParaDocument(para);
    // Reals are written with six decimals and integers plain. The search stops after the last
    // attribute, so how the tag closes is left open.
    EXPECT_NE(bytes.find("<HXSTD XH=\"SUC1000H\" LEN=\"2.500000\" PF=\"3\" BX=\"1\" R=\"812.500000\" E=\"95.250000\""),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("<HXPARA NUM=\"2\" BZ=\"0\""), std::string::npos) << bytes;

    // The check is never handed to the reader, yet it collects the reader's faults, so it has to
    // exist before the first LoadData and outlive the last.
    pier::ReadCheck check;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWHuXianPara back;
    CPDQWHuXian fender;
    EXPECT_EQ(back.LoadData(&reader, "HXPARA"), 1);
    EXPECT_EQ(fender.LoadData(&reader, "HUXIAN"), 1);
    EXPECT_TRUE(check.Clean()) << check.First();
    EXPECT_EQ(back.NUM, 2);
    EXPECT_EQ(back.BZ, 0);
    EXPECT_EQ(back.LEVEL[0], 3.5);
    EXPECT_EQ(back.LEVEL[1], 1.25);
    // This row was not assigned before writing, so the name is the default one carried through the
    // text.
    EXPECT_EQ(back.HXSTD[0].XH, "SA200H");
    EXPECT_EQ(back.HXSTD[1].XH, "SUC1000H");
    EXPECT_EQ(back.HXSTD[1].LEN, 2.5);
    EXPECT_EQ(back.HXSTD[1].PF, 3);
    EXPECT_EQ(back.HXSTD[1].BX, 1);
    EXPECT_EQ(back.HXSTD[1].R, 812.5);
    EXPECT_EQ(back.HXSTD[1].E, 95.25);
    EXPECT_EQ(fender.KCGJ, 2);
    EXPECT_EQ(fender.OFF, 1.25);
    EXPECT_EQ(fender.POS, 0);
    // The fender inside ParaDocument is fixed, so a difference here can only come from the
    // parameters read back.
    EXPECT_EQ(ParaDocument(back), bytes);
}

TEST(PmFender, RowCountOutsideOneToTwoIsDamaged) {
    // One value above the range, the lower neighbour, and a negative count that must not turn into
    // a huge size.
    for (const char* num : {"3", "0", "-1"}) {
        // The element carries three levels and three types, so a reader that trusted NUM="3" would
        // have data to overrun two rows with.
        const std::string doc = std::string("<SEG><HXPARA NUM=\"") + num +
                                "\" BZ=\"0\">5,6,7<HXSTD XH=\"X\"/><HXSTD/><HXSTD/></HXPARA>"
                                "<HUXIAN KCGJ=\"4\" OFF=\"0.5\" POS=\"1\"/></SEG>";
        pier::ReadCheck check;
        CYqXMLLoadAndSave reader(doc);
        CPDQWHuXianPara para;
        CPDQWHuXian fender;
        // A damaged element still returns 1; the fault shows only in the check's first message,
        // which names the element.
        EXPECT_EQ(para.LoadData(&reader, "HXPARA"), 1);
        EXPECT_EQ(fender.LoadData(&reader, "HUXIAN"), 1);
        EXPECT_NE(check.First().find("HXPARA"), std::string::npos) << num;
        // One row, level 0 and the default name, instead of 5 and "X", show that nothing from the
        // damaged element was kept.
        EXPECT_EQ(para.NUM, 1);
        EXPECT_EQ(para.LEVEL[0], 0);
        EXPECT_EQ(para.HXSTD[0].XH, "SA200H");
        EXPECT_EQ(fender.KCGJ, 4);  // the next sibling is still read
    }
}

TEST(PmFender, ModelNameCutToItsByteLimit) {
    std::string longName(60, 'A');
    for (int i = 0; i < 30; ++i) longName += "型";  // 60 + 60 GBK bytes
    CPDQWHuXianStd written;
    written.XH = longName;
    written.PF = 2;
    written.R = 3;
    written.E = 4;
    const std::string doc = pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { written.SaveData(&xml, "HXSTD"); });
    CYqXMLLoadAndSave reader(doc);
    CPDQWHuXianStd type;
    type.LoadData(&reader, "HXSTD");
    // 60 single-byte letters and 21 two-byte characters make 60 + 42 = 102 bytes; a 22nd character
    // would make 104.
    std::string expected(60, 'A');
    for (int i = 0; i < 21; ++i) expected += "型";  // 102 bytes; a character is never split
    EXPECT_EQ(type.XH, expected);
    // The attributes written along with the overlong name must come back whole, so the cut affects
    // the name alone.
    EXPECT_EQ(type.PF, 2);
    EXPECT_EQ(type.R, 3);
    EXPECT_EQ(type.E, 4);
}

TEST(PmFender, SectionDrawsOneBoxAndPostPerRow) {
    CPDQWHuXian fender;
    for (int rows : {1, 2}) {
        CPDQWHuXianPara para;
        para.NUM = rows;
        para.LEVEL = {2.0, -1.0};
        auto canvas = CBase_SGT::NewMemDxf();
        // A colour chosen before drawing, so the check after DrawDM shows that it puts the
        // caller's colour back.
        canvas->SetCurColor(3);
        fender.DrawDM(canvas.get(), 100, 0, &para, 1);
        EXPECT_EQ(canvas->GetCurColor(), 3);
        const auto polys = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
        // Each row adds its box first and its post second, which is why the indexes 0 and 1 below
        // belong to the first row.
        ASSERT_EQ(polys.size(), static_cast<size_t>(2 * rows)) << rows;
        // The first row's box lies left of x (side 1) at its elevation.
        const auto& box = polys[0]->vertices;
        ASSERT_EQ(box.size(), 4u);
        // Extremes are compared, not single corners, so the order of the box's vertices does not
        // matter.
        float minX = box[0].x, maxX = minX, minY = box[0].y, maxY = minY;
        for (const auto& v : box) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        // The box runs 500 from x = 100 to the left. Level 2.0 becomes y = 2000 at 1000 drawing
        // units per level unit, and the box reaches 250 above and below it.
        EXPECT_FLOAT_EQ(minX, -400);
        EXPECT_FLOAT_EQ(maxX, 100);
        EXPECT_FLOAT_EQ(minY, 1750);
        EXPECT_FLOAT_EQ(maxY, 2250);
        const auto& post = polys[1]->vertices;
        ASSERT_EQ(post.size(), 2u);
        // The post stands on the box's far edge and spans 500 each way from the level: 2000 + 500
        // down to 2000 - 500.
        EXPECT_FLOAT_EQ(post[0].x, -400);
        EXPECT_FLOAT_EQ(post[0].y, 2500);
        EXPECT_FLOAT_EQ(post[1].x, -400);
        EXPECT_FLOAT_EQ(post[1].y, 1500);
        EXPECT_EQ(polys[1]->vertices[0].startWidth, 50);
    }
    CPDQWHuXianPara three;
    three.NUM = 3;  // never read past the two rows
    auto canvas = CBase_SGT::NewMemDxf();
    fender.DrawDM(canvas.get(), 0, 0, &three, 0);
    // Two rows of two polylines each; a count of 3 taken at its word would give six.
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas).size(), 4u);
}

TEST(PmFender, PlanBoxOnItsSideOfTheFace) {
    CPDQWHuXian fender;
    fender.OFF = 2;
    for (int pos : {1, 0}) {
        fender.POS = pos;
        auto canvas = CBase_SGT::NewMemDxf();
        fender.DrawPM(canvas.get(), 1000, 0);
        const auto polys = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
        ASSERT_EQ(polys.size(), 3u);
        // POS 1 puts the fender on the negative y side of the face, POS 0 on the positive side.
        const double sign = pos == 1 ? -1 : 1;
        float minY = 1e9f, maxY = -1e9f;
        for (const auto& v : polys[0]->vertices) minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        // The box is centred 250 from the face, half the 500 depth that the last polyline reaches.
        EXPECT_FLOAT_EQ((minY + maxY) / 2, static_cast<float>(sign * 250)) << pos;
        // OFF = 2 moves the centre from x = 1000 to 3000; the two end lines stand 400 either side,
        // at 2600 and 3400.
        EXPECT_FLOAT_EQ(polys[1]->vertices[0].x, 2600);
        EXPECT_FLOAT_EQ(polys[1]->vertices[0].y, 0);
        EXPECT_FLOAT_EQ(polys[2]->vertices[1].x, 3400);
        EXPECT_FLOAT_EQ(polys[2]->vertices[1].y, static_cast<float>(sign * 500));
    }
    CPDQWHuXian other;
    other.SetInfo(&fender);
    EXPECT_EQ(other.OFF, 2);
    // The loop left the source's POS at 0, so a 1 here shows that SetInfo copies the offset but
    // not the side.
    EXPECT_EQ(other.POS, 1);
}

}  // namespace pdqw_huxian_test
