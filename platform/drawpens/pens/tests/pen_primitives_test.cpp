/*
 * Checks the pens by calling a drawing method and then reading back the entities the pen holds. A
 * table of small calls goes through the helper Draw, which gives each its own pen and sums up the
 * result as counts per entity kind plus the first entity's layer and colour. The other tests look
 * at geometry, such as hook directions, text anchors, dimension blocks and insert transforms,
 * mostly by fetching entities in the order they were drawn. The last one draws a shared fixture
 * and sends it through DXF bytes and back.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "drawpens/pen_sgt.h"
#include "pens_fixture.h"

namespace {

// Entity kinds a call adds, with the layer and colour of the first.
struct Drawn {
    int result = 0;
    // Entity type code to number of entities; a kind that was not drawn has no entry, which
    // matters when whole maps are compared.
    std::map<int, int> kinds;
    std::string layer;
    // Stays -1, with an empty layer, when the call drew nothing.
    int color = -1;
};

// Each call gets a fresh pen, so counts and settings cannot leak between cases. Steel and
// dimension colours are set to different values, 4 and 2, so that a case can tell which of them
// was applied. A lambda may still change the pen before it draws.
Drawn Draw(const std::function<int(CPenSGT2&)>& call) {
    CPenSGT2 pen;
    pen.SetSteelColor("4");
    pen.SetDimColor("2");
    Drawn d;
    d.result = call(pen);
    for (int i = 0; i < pen.GetEntityCount(); ++i) ++d.kinds[pen.GetEntity(i)->GetType()];
    if (pen.GetEntityCount() > 0) {
        d.layer = pen.GetEntity(0)->GetLayer();
        d.color = pen.GetEntity(0)->GetColor();
    }
    return d;
}

// Corners of a 10 x 10 square, counter-clockwise, so index 2 is (10, 10).
const float kXs[] = {0, 10, 10, 0}, kYs[] = {0, 0, 10, 10};

// The counts pin down how primitives are built. Each dot bar is a polyline, so n = 2 distances
// give 3 and three steps on a circle give 4. A symmetry line is one axis plus two strokes at both
// ends, 5 lines. In a drawing name the wide underline counts as a polyline and the zero-width one
// as a line. Rejected input must return 0 and leave the pen empty.
TEST(PensPrimitives, EntityKindsLayersAndColours) {
    const struct {
        const char* name;
        std::function<int(CPenSGT2&)> call;
        int result;
        std::map<int, int> kinds;
        const char* layer;  // null: not checked
        int color;          // -1: not checked
    } cases[] = {
        {"outline line", [](CPenSGT2& p) { return p.Draw_Line(0, 0, 0, 10, 0); }, 1, {{DXF_LINE, 1}}, "YQ_OUTLINE", 256},
        {"bar line, steel colour", [](CPenSGT2& p) { return p.Draw_Line(1, 0, 0, 10, 0); }, 1, {{DXF_LINE, 1}}, "YQ_STEEL", 4},
        {"bar polyline", [](CPenSGT2& p) { return p.Draw_Line(1, 0, 0, 10, 0, true); }, 1, {{DXF_POLYLINE, 1}}, "YQ_STEEL", 4},
        {"overrides", [](CPenSGT2& p) { return p.Draw_Line(1, 0, 0, 10, 0, false, "L1", "3"); }, 1, {{DXF_LINE, 1}}, "L1", 3},
        {"kind 7 acts as 6", [](CPenSGT2& p) { p.SetCurColor("5"); return p.Draw_Line(7, 0, 0, 1, 0); }, 1, {{DXF_LINE, 1}}, "DEFAULT", 5},
        {"zero radius circle", [](CPenSGT2& p) { return p.Draw_Circle(0, 0, 0, 0); }, 0, {}, nullptr, -1},
        {"dimension circle", [](CPenSGT2& p) { return p.Draw_Circle(2, 0, 0, 5); }, 1, {{DXF_CIRCLE, 1}}, "YQ_DIMENSION", 2},
        {"arc", [](CPenSGT2& p) { return p.Draw_Arc(6, 0, 0, 5, 0, 90); }, 1, {{DXF_ARC, 1}}, nullptr, -1},
        {"null polyline", [](CPenSGT2& p) { return p.Draw_PLine(0, 4, nullptr, kYs, nullptr, 1); }, 0, {}, nullptr, -1},
        {"one-point polyline", [](CPenSGT2& p) { return p.Draw_PLine(0, 1, kXs, kYs, nullptr, 1); }, 0, {}, nullptr, -1},
        {"closed polyline", [](CPenSGT2& p) { return p.Draw_PLine(0, 4, kXs, kYs, nullptr, 1); }, 1, {{DXF_POLYLINE, 1}}, nullptr, -1},
        {"lines", [](CPenSGT2& p) { return p.Draw_Lines(4, kXs, kYs); }, 1, {{DXF_LINE, 3}}, nullptr, -1},
        {"bar text", [](CPenSGT2& p) { return p.Draw_Text(5, 0, 0, 0, "4D20", "BL"); }, 1, {{DXF_TEXT, 1}}, "YQ_GJWZ", -1},
        {"empty text", [](CPenSGT2& p) { return p.Draw_Text(5, 0, 0, 0, "", "BL"); }, 0, {}, nullptr, -1},
        {"dot bars", [](CPenSGT2& p) { const float d[] = {0, 5, 5}; return p.Draw_DotSteel(0, 0, 0, 2, d); }, 1, {{DXF_POLYLINE, 3}}, "YQ_DOTSTEEL", 4},
        {"dot bars, null distances", [](CPenSGT2& p) { return p.Draw_DotSteel(0, 0, 0, 2, nullptr); }, 0, {}, nullptr, -1},
        {"bars on a circle", [](CPenSGT2& p) { const float a[] = {90, 90, 90}; return p.Draw_DotSteels_Circle(0, 0, 10, 0, 3, a); }, 1, {{DXF_POLYLINE, 4}}, nullptr, -1},
        {"aligned dimension", [](CPenSGT2& p) { return p.Draw_AlignedDim(2, 0, 0, 10, 0, 0, 5, "TC", nullptr); }, 1, {{DXF_DIMENSION, 1}}, "YQ_DIMENSION", 2},
        {"angular dimension", [](CPenSGT2& p) { return p.Draw_AngularDim(0, 0, 0, 0, 90, 50, 30, "TC", nullptr); }, 1, {{DXF_DIMENSION, 1}}, nullptr, -1},
        {"empty axis label", [](CPenSGT2& p) { return p.Draw_AxisLine(0, 0, 0, 50, "", false, true); }, 1, {{DXF_LINE, 1}, {DXF_CIRCLE, 1}}, "YQ_AXIS", -1},
        {"axis label", [](CPenSGT2& p) { return p.Draw_AxisLine(0, 0, 0, 50, "A", false, true); }, 1, {{DXF_LINE, 1}, {DXF_CIRCLE, 1}, {DXF_TEXT, 1}}, nullptr, -1},
        {"no mark circle", [](CPenSGT2& p) { return p.Draw_LeaderSteelDim(0, 0, 10, 10, 20, 0, "4D20", "TR", -1); }, 1, {{DXF_LINE, 2}, {DXF_TEXT, 1}}, "YQ_GJWZ", -1},
        {"mark circle", [](CPenSGT2& p) { return p.Draw_LeaderSteelDim(0, 0, 10, 10, 20, 0, "4D20", "TR", 3); }, 1, {{DXF_LINE, 2}, {DXF_TEXT, 2}, {DXF_CIRCLE, 1}}, nullptr, -1},
        {"hatch", [](CPenSGT2& p) { return p.Draw_Hatch({0, 10, 10}, {0, 0, 10}, {}, "", "SOLID", 0, 1, false, false, 0); }, 1, {{DXF_HATCH, 1}}, nullptr, -1},
        {"hatch, two points", [](CPenSGT2& p) { return p.Draw_Hatch({0, 10}, {0, 0}, {}, "", "SOLID", 0, 1, false, false, 0); }, 0, {}, nullptr, -1},
        {"3D face", [](CPenSGT2& p) { return p.Draw_3DFace(0, 0, 1, 0, 1, 1, 0, 1); }, 1, {{DXF_3DFACE, 1}}, nullptr, -1},
        {"solid", [](CPenSGT2& p) { return p.Draw_Solid(0, 0, 1, 0, 0, 1, 1, 1); }, 1, {{DXF_SOLID, 1}}, nullptr, -1},
        {"force symbol", [](CPenSGT2& p) { return p.Draw_ForceSymbol(0, 10, 0, 0, "P", 100, 100, 0); }, 1, {{DXF_LINE, 1}, {DXF_SOLID, 1}, {DXF_TEXT, 1}}, nullptr, -1},
        {"moment symbol", [](CPenSGT2& p) { return p.Draw_MomentSymbol(0, 0, 10, 0, 270, "M", 100, 80, 0); }, 1, {{DXF_ARC, 1}, {DXF_SOLID, 1}, {DXF_TEXT, 1}}, nullptr, -1},
        {"load arrow", [](CPenSGT2& p) { return p.Draw_LoadFM(5, 0, 0, 0, 1, 1, "5kN", 10); }, 1, {{DXF_LINE, 1}, {DXF_SOLID, 1}, {DXF_TEXT, 1}}, nullptr, -1},
        {"load row", [](CPenSGT2& p) { return p.Draw_LoadSingle(1, 2, 40, 1, 50, 0, 0, 0, 4, 0, 0, 0, 10, 20, "1", "2"); }, 1, {{DXF_LINE, 6}, {DXF_SOLID, 5}, {DXF_POLYLINE, 1}, {DXF_TEXT, 2}}, nullptr, -1},
        {"rect binder, two rings", [](CPenSGT2& p) { p.m_nBinderStyle = 1; return p.Draw_RectBinder(0, 0, 40, 60, 0, 2, 5); }, 1, {{DXF_POLYLINE, 2}}, nullptr, -1},
        {"rect binder with hooks", [](CPenSGT2& p) { return p.Draw_RectBinder(0, 0, 40, 60, 0, 1, 0); }, 1, {{DXF_POLYLINE, 1}, {DXF_LINE, 2}}, nullptr, -1},
        {"polygon binder, no hook", [](CPenSGT2& p) { return p.Draw_PolygonBinder(4, kXs, kYs, 1, 0); }, 1, {{DXF_POLYLINE, 1}}, nullptr, -1},
        {"polygon binder, hook at a corner", [](CPenSGT2& p) { return p.Draw_PolygonBinder(4, kXs, kYs, 1, 0, 2); }, 1, {{DXF_POLYLINE, 1}, {DXF_LINE, 2}}, nullptr, -1},
        {"polygon binder, hook past the corners", [](CPenSGT2& p) { return p.Draw_PolygonBinder(4, kXs, kYs, 1, 0, 4); }, 1, {{DXF_POLYLINE, 1}}, nullptr, -1},
        {"polygon binder, hookless style", [](CPenSGT2& p) { p.m_nBinderStyle = 1; return p.Draw_PolygonBinder(4, kXs, kYs, 1, 0, 2); }, 1, {{DXF_POLYLINE, 1}}, nullptr, -1},
        {"bar with hooks", [](CPenSGT2& p) { const float x[] = {0, 50}, y[] = {0, 0}; return p.Draw_PLineSteel(8, 2, x, y, nullptr, 1, 2, 0, 2); }, 1, {{DXF_POLYLINE, 1}}, "YQ_STEEL2", 4},
        {"drawing name with scale", [](CPenSGT2& p) { return p.Draw_DrawingName(0, 0, "A-A", true, 'R'); }, 1, {{DXF_TEXT, 2}, {DXF_POLYLINE, 1}, {DXF_LINE, 1}}, nullptr, -1},
        {"symmetry line", [](CPenSGT2& p) { return p.Draw_SymmeLine(0, 0, 0, 50); }, 1, {{DXF_LINE, 5}}, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Draw(c.call);
        EXPECT_EQ(d.result, c.result);
        // Comparing the whole map also fails on kinds the case did not list.
        EXPECT_EQ(d.kinds, c.kinds);
        if (c.layer) {
            EXPECT_EQ(d.layer, c.layer);
        }
        if (c.color >= 0) {
            EXPECT_EQ(d.color, c.color);
        }
    }
}

// The hooks start beside the hook corner, one on each edge, and bend
// inwards along the corner's bisector.
TEST(PensPrimitives, PolygonBinderHooksAtTheGivenCorner) {
    // In this square corner 2 is (100, 100), with edges running down and to the left. The expected
    // hooks therefore start on x = 100 or y = 100 and head down and left at 45 degrees.
    CPenSGT2 pen;
    const float xs[] = {0, 100, 100, 0}, ys[] = {0, 0, 100, 100};
    ASSERT_EQ(pen.Draw_PolygonBinder(4, xs, ys, 1, 0, 2), 1);
    int hooks = 0;
    for (int i = 0; i < pen.GetEntityCount(); ++i) {
        // Passes over the stirrup's outline, which is a polyline, and makes the cast below valid.
        if (pen.GetEntity(i)->GetType() != DXF_LINE) continue;
        const auto* l = static_cast<const ACAD_LINE*>(pen.GetEntity(i));
        ++hooks;
        EXPECT_LT(std::hypot(l->p1.x - 100, l->p1.y - 100), 50) << "starts beside corner 2";
        // Exact comparison works because the edges are parallel to the axes: one coordinate of the
        // start point has nothing added to it.
        EXPECT_TRUE(l->p1.x == 100 || l->p1.y == 100) << "on an edge of the corner";
        // Equal steps in x and y mean a slope of 45 degrees; the next check settles which of the
        // two ways it runs.
        EXPECT_NEAR(l->p2.x - l->p1.x, l->p2.y - l->p1.y, 1e-3) << "along the bisector";
        EXPECT_LT(l->p2.x, l->p1.x) << "into the stirrup";
    }
    // Without this count the test would pass if no hooks were drawn, since the checks above sit
    // inside the loop.
    EXPECT_EQ(hooks, 2);
}

// Returns the first text of the block or null. The pointer refers to an entity the block owns, so
// it is good just as long as the block is.
const ACAD_TEXT* FindText(const DXF_BLOCK& block) {
    for (const auto& e : block.entities)
        if (e->GetType() == DXF_TEXT) return static_cast<const ACAD_TEXT*>(e.get());
    return nullptr;
}

// Covers both forms of the call: one with a point for the dimension line and a null text, which
// must write the distance from 0 to 1500 as 1500, and one without that point whose given text L
// must be kept.
TEST(PensDimensions, NullTextWritesTheMeasuredLength) {
    CPenSGT pen;
    ASSERT_EQ(pen.Draw_AlignedDim(2, 0, 0, 1500, 0, 0, 500, "TC", nullptr), 1);
    ASSERT_EQ(pen.Draw_AlignedDim(2, 0, 0, 1500, 0, "TC", "L"), 1);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(pen.GetEntity(i)->GetType(), DXF_DIMENSION);
        const auto* dim = static_cast<const ACAD_DIMENSION*>(pen.GetEntity(i));
        // The visible text is not in the dimension entity itself but in the block it names, so the
        // block has to be looked up first.
        const DXF_BLOCK* block = pen.GetBlock(dim->block);
        ASSERT_NE(block, nullptr);
        const ACAD_TEXT* text = FindText(*block);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, i == 0 ? "1500" : "L");
    }
    // The dimension line through the given point.
    const auto* dim = static_cast<const ACAD_DIMENSION*>(pen.GetEntity(0));
    EXPECT_FLOAT_EQ(dim->defPoint.y, 500.0f);
}

// The first letter of a code sets the height and the second the side: B stands the text on the
// point, T hangs it below, L starts it there, C centres it and R ends it there. Each stored pt is
// the text's lower left corner, so TR at (100, 50) is expected at (100 - w, 50 - h).
TEST(PensTexts, PositionCodesPlaceTheText) {
    CPenSGT pen;
    const float h = pen.GetCurZiGao(0);
    pen.Draw_Text(0, 100, 50, 0, "ABC", "BC");
    pen.Draw_Text(0, 100, 50, 0, "ABC", "BL");
    pen.Draw_Text(0, 100, 50, 0, "ABC", "TR");
    const auto* bc = static_cast<const ACAD_TEXT*>(pen.GetEntity(0));
    const auto* bl = static_cast<const ACAD_TEXT*>(pen.GetEntity(1));
    const auto* tr = static_cast<const ACAD_TEXT*>(pen.GetEntity(2));
    // Measured with the width factor and style stored in the drawn text, so the expected positions
    // use the same width as the pen.
    const float w = pen.DXF::GetTextWidth("ABC", h, bc->widthFactor, bc->style.c_str());
    EXPECT_FLOAT_EQ(bc->pt.x, 100 - w / 2);  // centred above the point
    EXPECT_FLOAT_EQ(bc->pt.y, 50);
    EXPECT_FLOAT_EQ(bl->pt.x, 100);          // to its right
    EXPECT_FLOAT_EQ(tr->pt.x, 100 - w);
    EXPECT_FLOAT_EQ(tr->pt.y, 50 - h);
}

// The condition is an origin, a turn in degrees and a scale. With (100, 50, 0, 2) the line's end
// at 10 lands on 100 + 2 * 10 = 120, and the inserted drawing's end (1, 1) on (102, 52).
TEST(PensInsertCondition, MovesScalesAndTurnsLinesAndInsertions) {
    CPenSGT small;
    small.Draw_Line(0, 0, 0, 1, 1);
    CPenSGT pen;
    pen.SetInsertCondition(100, 50, 0, 2);
    pen.Draw_Line(0, 0, 0, 10, 0);
    pen.InsertDxf(&small, 0, 0);
    ASSERT_EQ(pen.GetEntityCount(), 2);
    const auto* a = static_cast<const ACAD_LINE*>(pen.GetEntity(0));
    const auto* b = static_cast<const ACAD_LINE*>(pen.GetEntity(1));
    EXPECT_FLOAT_EQ(a->p1.x, 100);
    EXPECT_FLOAT_EQ(a->p1.y, 50);
    EXPECT_FLOAT_EQ(a->p2.x, 120);
    EXPECT_FLOAT_EQ(b->p2.x, 102);
    EXPECT_FLOAT_EQ(b->p2.y, 52);

    // A new condition replaces the old one for what is drawn next. The turn comes after the
    // insertion offset: placed at (5, 0), the small line runs from (5, 0) to (6, 1), and a quarter
    // turn takes these to (0, 5) and (-1, 6).
    pen.SetInsertCondition(0, 0, 90, 1);
    pen.Draw_Line(0, 0, 0, 10, 0);
    pen.InsertDxf(&small, 5, 0);
    const auto* c = static_cast<const ACAD_LINE*>(pen.GetEntity(2));
    const auto* d = static_cast<const ACAD_LINE*>(pen.GetEntity(3));
    EXPECT_NEAR(c->p2.x, 0, 1e-5);
    EXPECT_NEAR(c->p2.y, 10, 1e-5);
    EXPECT_NEAR(d->p1.y, 5, 1e-5);
    EXPECT_NEAR(d->p2.x, -1, 1e-5);

    // After the reset, coordinates must go through unchanged; the entity count has reached five,
    // so this line has index 4.
    pen.ResetInsertCondition();
    pen.Draw_Line(0, 1, 2, 3, 4);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_LINE*>(pen.GetEntity(4))->p1.x, 1);
}

// A sheet without columns is refused. In the other the columns are 20 and 30 wide, which puts the
// centre of the second at 20 + 15 = 35, and rows of 10 go down from y = 100, so the middle of the
// second is 100 - 10 - 5 = 85.
TEST(PensSheet, GridAndCentredTexts) {
    CPenSGT2 pen;
    EXPECT_EQ(pen.draw_sheet({0, 0}, 0, {}, 10, {{"a"}}), 0);
    ASSERT_EQ(pen.draw_sheet({0, 100}, 0, {20, 30}, 10, {{"a", "b"}, {"c", "d"}}), 1);
    int texts = 0;
    for (int i = 0; i < pen.GetEntityCount(); ++i) {
        if (pen.GetEntity(i)->GetType() != DXF_TEXT) continue;
        const auto* t = static_cast<const ACAD_TEXT*>(pen.GetEntity(i));
        if (t->text == "d") {
            // The stored point is the text's lower left corner, so half the width and height are
            // added to get its centre.
            const float w = pen.DXF::GetTextWidth("d", t->height, t->widthFactor, t->style.c_str());
            EXPECT_NEAR(t->pt.x + w / 2, 35, 1e-4);        // centre of the second column
            EXPECT_NEAR(t->pt.y + t->height / 2, 85, 1e-4); // middle of the second row
        }
        ++texts;
    }
    EXPECT_EQ(texts, 4);
}

// A broad check that the fixture still covers the main entity kinds and that its drawing survives
// being written and read; positions are not compared here.
TEST(PensFixture, EveryPrimitiveDraws) {
    CPenSGT2 pen;
    const int cells = DrawPensFixture(pen);
    EXPECT_GT(cells, 25);
    std::map<int, int> kinds;
    for (int i = 0; i < pen.GetEntityCount(); ++i) ++kinds[pen.GetEntity(i)->GetType()];
    for (int kind : {DXF_LINE, DXF_TEXT, DXF_CIRCLE, DXF_ARC, DXF_POLYLINE, DXF_SOLID, DXF_3DFACE, DXF_DIMENSION,
                     DXF_HATCH})
        EXPECT_GT(kinds[kind], 0) << kind;
    // The file reads back with as many entities.
    const std::string bytes = pen.WriteDxfBytes();
    DXF back;
    // Stops here if reading fails, as the count below would then say nothing about the written
    // data.
    ASSERT_EQ(back.ReadDxfBytes(bytes), 1);
    EXPECT_EQ(back.GetEntityCount(), pen.GetEntityCount());
}

}  // namespace
