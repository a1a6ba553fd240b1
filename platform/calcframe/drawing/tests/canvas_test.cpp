/*
 * Drives the 2D and 3D canvases in memory and reads back the entities they produce. Each test
 * builds its own canvas, sets the drawing state (colour, style, layer, origin), calls drawing
 * functions and then inspects entities by index, so the order of the calls fixes which index is
 * checked. Expected positions and texts are worked out from the arguments. Casts to a concrete
 * entity type rely on that same order.
 */
#include <gtest/gtest.h>

#include <winport/encoding.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "drawing_test_support.h"

namespace {

// Two saved levels, each with its own changes, show that a pop returns to the level just below and
// not straight to the first one.
TEST(DrawingCanvas, NestedPopRestoresEveryState) {
    CBase_SGT c;
    c.SetCurColor(3);
    c.SetCurStyle("HZ");
    c.SetCurLType("DASHED");
    c.SetBiLiChi(2);
    c.m_fTextH = 4;
    c.DimSize[5] = 7;
    c.SetOrigin(1, 2);
    c.Push_ENV();
    // The name is stored as colour number 0, which is what the first pop must bring back.
    c.SetCurColor("BYBLOCK");
    c.SetCurStyle("A");
    c.Push_ENV();
    c.SetCurColor(5);
    c.SetCurLType("DOT");
    c.SetBiLiChi(9);
    c.m_fTextH = 9;
    c.DimSize[5] = 9;
    c.SetOrigin(9, 9);
    EXPECT_EQ(c.Pop_ENV(), 1);
    EXPECT_EQ(c.GetCurColor(), 0);
    EXPECT_EQ(c.GetCurStyle(), "A");
    // Set before the first push and left alone at the second level: a push keeps the current
    // values rather than resetting them.
    EXPECT_EQ(c.GetCurLType(), "DASHED");
    EXPECT_EQ(c.Pop_ENV(), 1);
    EXPECT_EQ(c.GetCurColor(), 3);
    EXPECT_EQ(c.GetCurStyle(), "HZ");
    EXPECT_FLOAT_EQ(c.GetBiLiChi(), 2);
    EXPECT_FLOAT_EQ(c.m_fTextH, 4);
    EXPECT_FLOAT_EQ(c.DimSize[5], 7);
    EXPECT_FLOAT_EQ(c.m_fOriginX, 1);
    // Nothing pushed: no change, 0.
    EXPECT_EQ(c.Pop_ENV(), 0);
    EXPECT_EQ(c.GetCurColor(), 3);
    CDXF_3D d;
    EXPECT_EQ(d.Pop_ENV(), 0);
}

TEST(DrawingCanvas, ColourTextsAndNames) {
    CBase_SGT c;
    EXPECT_EQ(c.SetCurColor("8"), 1);
    EXPECT_EQ(c.GetCurColor(), 8);
    // A refused colour, whether an unknown word or a number out of range, returns 0 and leaves the
    // earlier 8 in force.
    EXPECT_EQ(c.SetCurColor("green"), 0);
    EXPECT_EQ(c.SetCurColor(300), 0);
    EXPECT_EQ(c.GetCurColor(), 8);
    // 256 lies just above the plain colour numbers yet is accepted, since it stands for BYLAYER.
    c.SetCurColor(256);
    EXPECT_EQ(c.GetCurColorName(), "BYLAYER");
}

TEST(DrawingCanvas, NewMemDxfStyleAndTemplates) {
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetCurStyle(), "HZ");
    const DXF_STYLE* hz = c->GetStyle("HZ");
    ASSERT_NE(hz, nullptr);
    EXPECT_EQ(hz->font, "txt");
    EXPECT_EQ(hz->bigFont, "hztxt");
    EXPECT_FLOAT_EQ(hz->widthFactor, 0.75f);
    EXPECT_NE(c->GetLTypeDef("DASHDOT"), nullptr);
    // A template that cannot be read gives null, not an empty canvas.
    EXPECT_EQ(CBase_SGT::NewMemDxf("/nonexistent/template.dxf"), nullptr);
    drawing_test::TempFolder dir;
    // The written drawing holds one line, so a count of 1 after loading shows that a template
    // brings its entities along.
    c->Draw_Line(0, 0, 1, 1);
    ASSERT_EQ(c->Write_MemDxf_To_File(dir / "t.dxf", 1), 1);
    auto fromTemplate = CBase_SGT::NewMemDxf((dir / "t.dxf").c_str());
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->GetEntityCount(), 1);
}

TEST(DrawingCanvas, PrimitivesUseStateAndOrigin) {
    CBase_SGT c;
    c.SetOrigin(100, 0);
    c.SetCurColor(2);
    c.SetCurLayer("L1");
    c.SetCurEntityID(7);
    c.Draw_Line(0, 0, 1, 0);
    const auto& line = static_cast<const ACAD_LINE&>(*c.GetEntity(0));
    // The origin (100, 0) is added to the coordinates given: 0 becomes 100.
    EXPECT_FLOAT_EQ(line.p1.x, 100);
    EXPECT_EQ(line.GetColor(), 2);
    EXPECT_EQ(line.GetLayer(), "L1");
    EXPECT_EQ(line.GetGJIndex(), 7);
    c.Draw_Line(0, 0, 1, 0, 0.5f);  // a width: a polyline
    EXPECT_EQ(c.GetEntity(1)->GetType(), DXF_POLYLINE);
    const float xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    c.Draw_Hatch(3, xs, ys, "Solid", "/no/such.pat", 0, 1);  // fills without its file
    EXPECT_TRUE(static_cast<const ACAD_HATCH&>(*c.GetEntity(2)).solid);
    c.Draw_Hatch(3, xs, ys, "ANSI31", "", 0, 1);
    EXPECT_FALSE(static_cast<const ACAD_HATCH&>(*c.GetEntity(3)).solid);
}

TEST(DrawingCanvas, TextAlongLineIsUprightAndJustified) {
    CBase_SGT c;
    c.Add_STyle("S", "txt", "", 0, 1);
    c.SetCurStyle("S");
    // Measured with the same style, height and width factor as the drawn texts, so the expected
    // positions hold whatever widths the font gives.
    const float w = c.GetTextWidth("AB", 2, 1, "S");
    // A line drawn right to left: the text still reads left to right.
    c.Draw_Text_Along_Line_Exact(10, 0, 0, 0, 0.5f, 0, "AB", 2, 1);
    const auto& t = static_cast<const ACAD_TEXT&>(*c.GetEntity(0));
    EXPECT_NEAR(t.angle, 0, 1e-4);
    // Position 0.5 is the midpoint x = 5; centring moves the start back by half the width, and the
    // last argument lifts the text by 1.
    EXPECT_NEAR(t.pt.x, 5 - w / 2, 1e-4);
    EXPECT_NEAR(t.pt.y, 1, 1e-4);
    c.Draw_Text_Along_Line_Exact(0, 0, 10, 0, 0, 5, "AB", 2, 0);  // keypad 5: middle centre
    const auto& m = static_cast<const ACAD_TEXT&>(*c.GetEntity(1));
    // Position 0 is the line's start; middle centre moves the insertion point back by half the
    // width and down by half the height of 2.
    EXPECT_NEAR(m.pt.x, -w / 2, 1e-4);
    EXPECT_NEAR(m.pt.y, -1, 1e-4);
    c.Draw_Text_Along_Line_Exact(0, 0, 10, 0, 1, 1, "AB", 2, 0);  // 1: right-justified
    EXPECT_NEAR(static_cast<const ACAD_TEXT&>(*c.GetEntity(2)).pt.x, 10 - w, 1e-4);
}

TEST(DrawingCanvas, DimensionsCarryTheirBlocks) {
    CBase_SGT c;
    c.DimSize[8] = 1;
    c.Draw_Dim_Points(0, 0, 100, 0, 0, 2.0f);
    const auto& d = static_cast<const ACAD_DIMENSION&>(*c.GetEntity(0));
    // The text shows the measured length times the last argument: 100 · 2.0.
    EXPECT_EQ(d.text, "200.0");
    const DXF_BLOCK* block = c.GetBlock(d.block);
    ASSERT_NE(block, nullptr);
    int texts = 0, solids = 0;
    for (const auto& e : block->entities) {
        // A comparison adds 1 or 0, so these lines count the entities of each type in the
        // dimension's block.
        texts += e->GetType() == DXF_TEXT;
        solids += e->GetType() == DXF_SOLID;
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(solids, 2);
    const float xs[3] = {0, 10, 30}, ys[3] = {0, 5, 0};
    c.Draw_Dim_Points(3, xs, ys, 0, 1, 1);
    // Three points make two dimensions, which join the one already drawn.
    EXPECT_EQ(c.GetEntityCount(), 3);
    c.Draw_DimJiaoDu(0, 0, 10, 0, 90);
    EXPECT_EQ(static_cast<const ACAD_DIMENSION&>(*c.GetEntity(3)).text, "90.0\u00B0");
}

TEST(DrawingCanvas, ElevationZeroLabelAndRebarText) {
    CBase_SGT c;
    c.Draw_BiaoGao(0, 0, 0.0f);
    c.Draw_BiaoGao(0, 0, -1.5f);
    std::vector<std::string> texts;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_TEXT) texts.push_back(static_cast<const ACAD_TEXT&>(*c.GetEntity(i)).text);
    // Stops here on a wrong count, since the lines below index the vector.
    ASSERT_EQ(texts.size(), 2u);
    // Zero gets a symbol in front, while a negative level carries only its own minus sign.
    EXPECT_EQ(texts[0], winport::SymbolText(0x80) + "0.000");
    EXPECT_EQ(texts[1], "-1.500");
    std::string grade2 = "4";
    grade2 += winport::SymbolText(0x83);
    grade2 += "16";
    EXPECT_EQ(CBase_SGT::FormString_GJ_nqd(4, 2, 16), grade2);
    std::string spaced = winport::SymbolText(0x82);
    spaced += "8@200";
    // A count of 0 is left out of the text, and a spacing is appended after "@".
    EXPECT_EQ(CBase_SGT::FormString_GJ_nqd(0, 1, 8, 200), spaced);
    // Grade 3 uses byte 139, the symbol the bar notation reads as grade 3.
    EXPECT_EQ(CBase_SGT::FormString_GJ_nqd(2, 3, 25), "2" + winport::SymbolText(0x8B) + "25");
}

TEST(DrawingCanvas, ThreeDimensionalDrawing) {
    auto d = NewMem3DDxf();
    d->SetCurColor("3");
    d->Push_ENV();
    d->SetCurColor(4);
    d->Draw_3DFace(0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    d->Pop_ENV();
    d->Draw_Line(0, 0, 0, 0, 0, 5);
    // The face keeps the colour in force when it was drawn; the pop affects only the line after
    // it.
    EXPECT_EQ(d->GetEntity(0)->GetColor(), 4);
    EXPECT_EQ(d->GetEntity(1)->GetColor(), 3);
    // The face reaches z = 1 and the line z = 5, so the maximum must take in both entities.
    EXPECT_FLOAT_EQ(d->Get_Max_Point().z, 5);
}

}  // namespace
