/*
 * Checks the drawing in memory: its tables, line types, extents, nested blocks and colours. The
 * tests build small drawings by direct calls and compare them with values that can be worked out
 * by hand. Extents come from GetFRect, with x1, y1 as the lower left and x2, y2 as the upper right
 * corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf.h"
#include "drawing_test_support.h"

namespace {

TEST(DrawingModel, NewDrawingTablesAndWriteTables) {
    DXF dxf;
    ASSERT_NE(dxf.GetLayer("0"), nullptr);
    EXPECT_NE(dxf.GetLTypeDef("CONTINUOUS"), nullptr);
    EXPECT_NE(dxf.GetLTypeDef("bylayer"), nullptr);
    auto t = std::make_unique<ACAD_TEXT>();
    t->m_strLayer = "DIM";
    t->m_strLType = "DASHED";
    t->style = "NEWSTYLE";
    dxf.Add(std::move(t));
    // Adding an entity does not define the layer, line type or style it names. Write_Tables does
    // that for the names in use, so the lookups below succeed only after it.
    EXPECT_EQ(dxf.GetLayer("DIM"), nullptr);
    dxf.Write_Tables();
    EXPECT_NE(dxf.GetLayer("DIM"), nullptr);
    ASSERT_NE(dxf.GetLTypeDef("DASHED"), nullptr);  // a built-in standard type
    EXPECT_FALSE(dxf.GetLTypeDef("DASHED")->dashes.empty());
    EXPECT_NE(dxf.GetStyle("NEWSTYLE"), nullptr);
    EXPECT_NE(dxf.GetStyle("STANDARD"), nullptr);
}

TEST(DrawingModel, LineTypesFromCallsAndFiles) {
    DXF dxf;
    const float dashes[2] = {1.0f, -0.5f};
    // The last argument scales the pattern: dashes 1 and -0.5 become 2 and -1, and the cycle is 2
    // + 1 = 3, gaps counted by their length.
    EXPECT_EQ(dxf.Add_LType("MINE", "__ __", 2, 1.5f, dashes, 2.0f), 1);
    ASSERT_NE(dxf.GetLTypeDef("MINE"), nullptr);
    EXPECT_FLOAT_EQ(dxf.GetLTypeDef("MINE")->dashes[1], -1.0f);
    EXPECT_FLOAT_EQ(dxf.GetLTypeDef("MINE")->cycle, 3.0f);
    EXPECT_EQ(dxf.Add_LType("", "x", 0, 0, nullptr), 0);
    // A dash count without an array is refused, as is an empty name above.
    EXPECT_EQ(dxf.Add_LType("BAD", "x", 2, 0, nullptr), 0);

    drawing_test::TempFolder dir;
    // The file mixes CRLF and LF line ends, and its names are found in either case. LONG has four
    // elements, the 0 being a dot, with a cycle of 12.5 + 2.5 + 0 + 2.5 = 17.5.
    winport::WriteFileAtomic(dir / "my.lin", "*LONG,Long dashes\r\nA,12.5,-2.5,0,-2.5\n*OTHER,x\nA,1,-1\n");
    EXPECT_EQ(dxf.Add_LType(dir / "my.lin", "long"), 1);
    ASSERT_NE(dxf.GetLTypeDef("LONG"), nullptr);
    EXPECT_EQ(dxf.GetLTypeDef("LONG")->dashes.size(), 4u);
    EXPECT_FLOAT_EQ(dxf.GetLTypeDef("LONG")->cycle, 17.5f);
    EXPECT_EQ(dxf.Add_LType(dir / "my.lin", "NOSUCH"), 0);
    // When the file cannot be read, the name is looked up among the built-in types, so a known
    // name still succeeds.
    EXPECT_EQ(dxf.Add_LType(dir / "missing.lin", "CENTER"), 1);  // the standard types
    EXPECT_EQ(dxf.Add_LType(dir / "missing.lin", "NOSUCH"), 0);
}

TEST(DrawingModel, EmptyExtentsAreZero) {
    DXF dxf;
    const CFRect r = dxf.GetFRect();
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.x2, 0);
    EXPECT_EQ(r.y2, 0);
}

TEST(DrawingModel, ArcExtentsAcrossQuadrants) {
    struct Case {
        float a0, a1;
        CFRect expect;
    };
    // Radius 10 about (0, 0).
    const Case cases[] = {
        {10, 80, {static_cast<float>(10 * std::cos(80 * M_PI / 180)), static_cast<float>(10 * std::sin(10 * M_PI / 180)),
                  static_cast<float>(10 * std::cos(10 * M_PI / 180)), static_cast<float>(10 * std::sin(80 * M_PI / 180))}},
        {45, 135, {static_cast<float>(-10 * std::cos(M_PI / 4)), static_cast<float>(10 * std::sin(M_PI / 4)),
                   static_cast<float>(10 * std::cos(M_PI / 4)), 10}},
        {350, 10, {static_cast<float>(10 * std::cos(10 * M_PI / 180)), static_cast<float>(-10 * std::sin(10 * M_PI / 180)),
                   10, static_cast<float>(10 * std::sin(10 * M_PI / 180))}},
        {-90, 180, {-10, -10, 10, 10}},
        {0, 360, {-10, -10, 10, 10}},
    };
    for (const auto& c : cases) {
        CBase_SGT canvas;
        canvas.Draw_Arc(0, 0, 10, c.a0, c.a1);
        const CFRect r = canvas.GetFRect();
        EXPECT_NEAR(r.x1, c.expect.x1, 1e-4) << c.a0 << ".." << c.a1;
        EXPECT_NEAR(r.y1, c.expect.y1, 1e-4) << c.a0 << ".." << c.a1;
        EXPECT_NEAR(r.x2, c.expect.x2, 1e-4) << c.a0 << ".." << c.a1;
        EXPECT_NEAR(r.y2, c.expect.y2, 1e-4) << c.a0 << ".." << c.a1;
    }
}

TEST(DrawingModel, BulgeAndTextExtentsAreExact) {
    CBase_SGT canvas;
    // A half circle from (0, 0) to (10, 0) bulging below (counter-clockwise).
    const float xs[2] = {0, 10}, ys[2] = {0, 0}, bulges[2] = {1, 0};
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. The chord of
    // 10 gives a radius of 5 and a lowest point at y = -5, which the two vertices alone would
    // miss.
    canvas.Draw_Pline(2, xs, ys, bulges);
    CFRect r = canvas.GetFRect();
    EXPECT_NEAR(r.y1, -5, 1e-4);
    EXPECT_NEAR(r.y2, 0, 1e-4);
    CBase_SGT text;
    // 90 wide, turned up; at a character height of 21 the font's glyphs
    // reach from 7 below to 25 above the base line, which turned up are
    // x 1 + 7 and x 1 - 25.
    text.Draw_Text(1, 2, 21, 90, "0.000");
    r = text.GetFRect();
    EXPECT_NEAR(r.x1, 1 - 25, 1e-3);
    EXPECT_NEAR(r.x2, 1 + 7, 1e-3);
    // The width factor stretches along the text, which runs up the page here, so it acts on y and
    // leaves x alone.
    EXPECT_NEAR(r.y2, 2 + 90 * static_cast<const ACAD_TEXT&>(*text.GetEntity(0)).widthFactor, 1e-3);
}

// Block A holds a line and an insert of A itself at x = 100. Following that insert would never end
// and would push the extents past 100.
TEST(DrawingModel, SelfInsertingBlocksStayFinite) {
    DXF dxf;
    DXF_BLOCK* a = dxf.AddBlock("A");
    auto line = std::make_unique<ACAD_LINE>();
    line->p2 = {1, 1, 0};
    a->entities.push_back(std::move(line));
    auto self = std::make_unique<ACAD_INSERT>();
    self->block = "A";
    self->pt = {100, 0, 0};
    a->entities.push_back(std::move(self));
    auto ins = std::make_unique<ACAD_INSERT>();
    ins->block = "A";
    dxf.Add(std::move(ins));
    const CFRect r = dxf.GetFRect();
    EXPECT_FLOAT_EQ(r.x2, 1);  // the cycle is not followed
    const std::string bytes = dxf.WriteDxfBytes();
    // First and last occurrence coincide, so the insert inside the block definition is not
    // written.
    EXPECT_EQ(bytes.find("INSERT"), bytes.rfind("INSERT"));  // only the top-level insert is written
    DXF copy;
    EXPECT_EQ(copy.InsertDxf(&dxf, 0, 0), 1);
    // The top-level insert is resolved into the block's line, and the insert nested in it adds
    // nothing.
    EXPECT_EQ(copy.GetEntityCount(), 1);
}

TEST(DrawingModel, ColorTexts) {
    EXPECT_EQ(ParseColorText("7"), 7);
    EXPECT_EQ(ParseColorText("bylayer"), 256);
    EXPECT_EQ(ParseColorText("ByBlock"), 0);
    // Numbers run from 0 to 256. Refusal is -1 because 0 already means by block.
    EXPECT_EQ(ParseColorText("257"), -1);
    EXPECT_EQ(ParseColorText("red"), -1);
    EXPECT_EQ(ParseColorText(""), -1);
    ACAD_LINE l;
    l.m_nColor = 1;
    // Red is in the high byte, the reverse of a Windows COLORREF. Colour 256 below depends on the
    // layer, so the entity alone gives -1.
    EXPECT_EQ(l.GetColorNew(), 0xFF0000);
    l.m_nColor = 256;
    EXPECT_EQ(l.GetColorNew(), -1);
}

}  // namespace
