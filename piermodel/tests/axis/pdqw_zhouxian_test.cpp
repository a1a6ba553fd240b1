// The axis lines: counts and distances, labels, the XML element and the
// plan drawings as entity lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/model_functions.h"
#include "piermodel/pdqw_zhouxian.h"
#include "piermodel/read_check.h"

namespace pdqw_zhouxian_test {

// Pins down the behaviour of the axis set with fixed expected values. Spacings are checked as a
// list one shorter than the number of axes, and labels as a sequence without repeats. XML output
// is compared with a stored file, while reading uses short documents held in memory. The drawing
// tests use an in-memory canvas and inspect its entities; spacings of 2.0 and 3.0 appear there as
// 2000 and 3000, so the drawing unit is a thousandth of the spacing unit.
const std::string kFixtures = std::string(PIERMODEL_FIXTURES) + "/members/";

TEST(PmAxis, SetNumAndDistances) {
    CPDQWZhouXian axes;
    axes.SetNum(4);
    // Four axes have three spaces between them, and new spaces start at 5.2.
    EXPECT_EQ(axes.m_aJianJu, (std::vector<double>{5.2, 5.2, 5.2}));
    axes.m_aJianJu = {1.8, 6.0, 7.5};
    EXPECT_EQ(axes.GetJianJu(3, 1), axes.GetJianJu(1, 3));
    // Axes are counted from 0, so 1 to 3 spans the second and third spacings: 6.0 + 7.5.
    EXPECT_DOUBLE_EQ(axes.GetJianJu(1, 3), 13.5);
    EXPECT_DOUBLE_EQ(axes.GetJianJu(0, 10), 15.3);  // stops at the last spacing
    // With one argument the distance runs from the first axis: 1.8 + 6.0.
    EXPECT_DOUBLE_EQ(axes.GetJianJu(2), 7.8);
    EXPECT_DOUBLE_EQ(axes.GetJianJuAll(), 15.3);
    // Shrinking keeps the leading spacings, and a single axis leaves none.
    axes.SetNum(2);
    EXPECT_EQ(axes.m_aJianJu, (std::vector<double>{1.8}));
    axes.SetNum(1);
    EXPECT_TRUE(axes.m_aJianJu.empty());
    EXPECT_EQ(axes.GetJianJuAll(), 0);
}

TEST(PmAxis, Labels) {
    const struct {
        int i, front;
        const char* label;
    } cases[] = {{0, 1, "码头前沿线"}, {0, 0, "桩台前沿线"}, {1, 0, "A"},   {8, 0, "H"},   {9, 0, "J"},
                 {13, 0, "N"},     {14, 0, "P"},          {24, 0, "Z"},   {25, 0, "AA"}, {26, 0, "AB"},
                 {32, 0, "AH"},    {33, 0, "AJ"},         {48, 0, "AZ"},  {49, 1, "BA"}, {600, 0, "ZZ"},
                 {601, 0, "AAA"},  {-1, 0, ""}};
    for (const auto& c : cases) EXPECT_EQ(CPDQWZhouXian::GetBHZ(c.i, c.front), c.label) << c.i;
    // Letters only, never a label twice.
    std::vector<std::string> seen;
    // Starts at 1 because index 0 is not a letter label, and runs past 601 so that three-letter
    // labels are covered too.
    for (int i = 1; i < 2000; ++i) {
        const std::string label = CPDQWZhouXian::GetBHZ(i, 0);
        EXPECT_EQ(label.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ"), std::string::npos) << i;
        seen.push_back(label);
    }
    // Sorting brings equal labels together, so one pass over neighbours finds a repeat.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(CPDQWZhouXian::GetBHH(0), "1");
    EXPECT_EQ(CPDQWZhouXian::GetBHH(11), "12");
}

TEST(PmAxis, XmlElementGoldenAndCountIgnored) {
    CPDQWZhouXian axes;
    axes.m_aJianJu = {1.8, 5.2, 6.25};
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& w) {
        w.NewChild("P");
        axes.SaveData(&w, "ZZX");
        w.EndNode();
    });
    std::string golden;
    ASSERT_TRUE(winport::ReadFileBytes(kFixtures + "axes.xml", golden));
    // A comparison of whole bytes also catches changes in number format, attribute order or line
    // breaks.
    EXPECT_EQ(bytes, golden);

    CPDQWZhouXian read;
    // NUM claims 9 but the text holds three values; the text decides.
    CYqXMLLoadAndSave reader(std::string_view("<P><ZZX NUM=\"9\">5,6,7</ZZX></P>"));
    EXPECT_EQ(read.LoadData(&reader, "ZZX"), 1);
    EXPECT_EQ(read.m_aJianJu, (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(read.LoadData(nullptr, "ZZX"), 0);
    EXPECT_EQ(axes.SaveData(nullptr, "ZZX"), 0);
}

TEST(PmAxis, DamagedOrMissingElementKeepsTheSet) {
    std::string many = "<P><ZZX NUM=\"1\">";
    // The loop adds the limit plus one values and the closing text adds another, which makes the
    // 10002 named in the expected fault.
    for (int i = 0; i <= kMaxZhouXianSpans; ++i) many += "1,";
    many += "1</ZZX></P>";
    const struct {
        std::string document, fault;
    } cases[] = {{"<P><ZZX NUM=\"3\">5,nan</ZZX></P>", "元素ZZX的轴线间距不是有限数值"},
                 {many, "元素ZZX的轴线间距个数超出范围：10002（0…10000）"},
                 {"<P><HZX NUM=\"3\">5,6</HZX></P>", "缺少元素ZZX"}};
    for (const auto& c : cases) {
        // Made afresh for each case and before the read, so First() reports the fault of that
        // case.
        pier::ReadCheck check;
        CPDQWZhouXian axes;
        axes.SetNum(3);
        CYqXMLLoadAndSave reader{std::string_view(c.document)};
        // A rejected or missing element still returns 1. The recorded fault is what tells it from
        // a good read, and the two default spacings must survive.
        EXPECT_EQ(axes.LoadData(&reader, "ZZX"), 1);
        EXPECT_EQ(axes.m_aJianJu, (std::vector<double>{5.2, 5.2}));
        EXPECT_EQ(check.First(), c.fault);
    }
}

TEST(PmAxis, LongitudinalDrawing) {
    auto canvas = CBase_SGT::NewMemDxf();
    // Taken before drawing, to show that the drawing call puts back the sizes and the colour it
    // found.
    const float dimSizes[3] = {canvas->DimSize[0], canvas->DimSize[3], canvas->DimSize[5]};
    canvas->SetCurColor(4);
    CPDQWZhouXian axes;
    axes.m_aJianJu = {2.0, 3.0};
    axes.m_bMaTouQianYan = 1;
    // The first axis lies at 100, so spacings 2.0 and 3.0 put the others at 2100 and 5100.
    // Labelling lengthens the 0 to 10000 lines by 2000 at both ends.
    axes.DrawMeZ(canvas.get(), 100, 0, 10000, 0, 1);
    EXPECT_EQ(canvas->GetCurColor(), 4);
    EXPECT_EQ(canvas->DimSize[0], dimSizes[0]);
    EXPECT_EQ(canvas->DimSize[3], dimSizes[1]);
    EXPECT_EQ(canvas->DimSize[5], dimSizes[2]);
    const auto lines = pm_test::EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const float y = std::vector<float>{100, 2100, 5100}[static_cast<std::size_t>(i)];
        EXPECT_EQ(lines[i]->p1.x, -2000);
        EXPECT_EQ(lines[i]->p2.x, 12000);
        EXPECT_EQ(lines[i]->p1.y, y);
        EXPECT_EQ(lines[i]->GetLType(), "DASHDOT");
        EXPECT_EQ(lines[i]->GetColor(), 8);
    }
    const auto circles = pm_test::EntitiesOf<ACAD_CIRCLE>(*canvas);  // none round the front line
    ASSERT_EQ(circles.size(), 2u);
    // The line ends at 12000 and the radius is 1000, so the circle just touches the line's end.
    EXPECT_EQ(circles[0]->center.x, 13000);
    EXPECT_EQ(circles[0]->center.y, 2100);
    EXPECT_EQ(circles[0]->radius, 1000);
    const auto texts = pm_test::EntitiesOf<ACAD_TEXT>(*canvas);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, "码头前沿线");
    EXPECT_EQ(texts[2]->text, "B");
    // The label is placed 300 left of and 500 below its circle's centre at (13000, 5100).
    EXPECT_EQ(texts[2]->pt.x, 12700);
    EXPECT_EQ(texts[2]->pt.y, 4600);
    EXPECT_EQ(texts[2]->height, 1000);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_DIMENSION>(*canvas).size(), 2u);
    const DXF_LTYPE* dashDot = canvas->GetLTypeDef("DASHDOT");
    ASSERT_NE(dashDot, nullptr);
    EXPECT_EQ(dashDot->description, "- . - . - . - . -");
    // In a DXF line type a positive length is a dash, a negative one a gap and zero a dot.
    EXPECT_EQ(dashDot->dashes, (std::vector<float>{1000, -500, 0, -500}));

    auto plain = CBase_SGT::NewMemDxf();
    axes.DrawMeZ(plain.get(), 0, 0, 10000, 0, 0);  // unlabelled: lines only, not lengthened
    EXPECT_EQ(plain->GetEntityCount(), 3);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_LINE>(*plain)[0]->p1.x, 0);
}

TEST(PmAxis, TransverseDrawingPicksEachAxis) {
    auto canvas = CBase_SGT::NewMemDxf();
    CPDQWZhouXian axes;
    axes.m_aJianJu = {4.0, 5.0, 6.0};
    // The axes stand at 1000, 5000, 10000 and 16000, the running sum of the spacings from the
    // start.
    axes.DrawMeH(canvas.get(), 1000, 0, 30000, 1, 1);
    EXPECT_EQ(canvas->GetCurEntityID(), 0);
    const auto lines = pm_test::EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_EQ(lines.size(), 4u);
    // Each line carries the index of its axis, which is what lets a picked line be traced back.
    // The check above expects the canvas's current ID to be 0 again after drawing.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i]->GetGJIndex(), i);
    EXPECT_EQ(lines[0]->p1.y, 0);  // the first and the last axis unlabelled
    EXPECT_EQ(lines[1]->p1.x, 5000);
    EXPECT_EQ(lines[1]->p1.y, -2000);
    EXPECT_EQ(lines[1]->p2.y, 32000);
    const auto texts = pm_test::EntitiesOf<ACAD_TEXT>(*canvas);
    ASSERT_EQ(texts.size(), 2u);
    // Numbering begins at the first labelled axis, so the second axis, at 5000, reads 1.
    EXPECT_EQ(texts[0]->text, "1");
    EXPECT_EQ(texts[0]->pt.x, 4700);
    EXPECT_EQ(texts[0]->pt.y, -3500);
    EXPECT_EQ(texts[1]->text, "2");
    const auto circles = pm_test::EntitiesOf<ACAD_CIRCLE>(*canvas);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0]->center.x, 5000);
    // The lengthened line starts at -2000, and the circle of radius 1000 sits below it.
    EXPECT_EQ(circles[0]->center.y, -3000);
    const auto dims = pm_test::EntitiesOf<ACAD_DIMENSION>(*canvas);
    // The three spacings are all dimensioned, including those that reach the unlabelled end axes.
    EXPECT_EQ(dims.size(), 3u);
}

}  // namespace pdqw_zhouxian_test
