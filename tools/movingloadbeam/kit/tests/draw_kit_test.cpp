// Drawing kit: scaled primitives, arrows, dimension chains, placing drawings
// and report pictures, read back from the canvas entities.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <ldjxkit/ldjx_curve.h>
#include <ldjxkit/ldjx_draw.h>
#include <winport/encoding.h>

namespace {

// Filters by dynamic type and keeps the drawing order, which lets tests index the result. The
// pointers still belong to the drawing and are valid only while it keeps those entities.
template <class T>
std::vector<const T*> EntitiesOf(const DXF& d) {
    std::vector<const T*> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const T*>(d.GetEntity(i))) out.push_back(e);
    return out;
}

// ResetCanvas takes the owning pointer itself, so it can fill an empty one as well as renew an
// existing canvas.
std::unique_ptr<CBase_SGT> NewCanvas() {
    std::unique_ptr<CBase_SGT> canvas;
    ResetCanvas(canvas);
    return canvas;
}

// Resetting has two effects to check: a new canvas has the HZ text style at width factor 0.75, and
// a canvas already drawn on comes back without entities.
TEST(LdjxDrawKit, ResetCanvasMakesTheTextStyle) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    canvas->Draw_Line(0, 0, 1, 1);
    const DXF_STYLE* style = canvas->GetStyle("HZ");
    ASSERT_NE(style, nullptr);
    EXPECT_FLOAT_EQ(style->widthFactor, 0.75f);
    ResetCanvas(canvas);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
}

// Drawing calls must accept a missing canvas. The return values differ: the arrow head still
// reports 1, while inserting a drawing into no target reports 0, so a 1 does not prove that
// something was drawn.
TEST(LdjxDrawKit, NullCanvasDrawsNothing) {
    CLdjxCurve c;
    c.Set({0, 0}, {1, 0}, 0.3f, 1e-5f);
    c.Draw(nullptr, 0, 0, 1000);
    c.DrawBand(nullptr, 1, 1, 0, 0, 1000);
    DrawScaledText(nullptr, {0, 0}, {1, 0}, 0, 0, 1, 0, "x", 0, 0, 1);
    EXPECT_EQ(DrawArrowHead(nullptr, {0, 0}, {1, 0}, 0, 0, 1, 0.1f, 0.1f, 0, 0, 1), 1);
    EXPECT_EQ(InsertDxfBeside(nullptr, nullptr, 0, 0, 1), 0);
}

TEST(LdjxDrawKit, ArcDrawnCounterClockwiseInDegrees) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    CLdjxCurve c;
    // The rise is a fraction of the chord: 0.5 · 2 gives a sagitta of 1 and so a radius of 1 about
    // (1, 0).
    c.Set({0, 0}, {2, 0}, -0.5f, 1e-5f);  // clockwise half circle over the chord, bulging up
    c.Draw(canvas.get(), 1, 0, 1000);
    const auto arcs = EntitiesOf<ACAD_ARC>(*canvas);
    ASSERT_EQ(arcs.size(), 1u);
    // The shift is added before scaling: (1 + 1) · 1000 = 2000.
    EXPECT_NEAR(arcs[0]->center.x, 2000, 1e-2);
    EXPECT_NEAR(arcs[0]->radius, 1000, 1e-2);
    // The canvas runs from the end angle 0° to the start angle 180°.
    EXPECT_NEAR(arcs[0]->startAngle, 0, 1e-3);
    EXPECT_NEAR(arcs[0]->endAngle, 180, 1e-3);
}

// A head of length 50 on a segment of length 10 is cut to 0.8 · 10 = 8, which puts its base at x =
// 2. The width of 2 is not cut and leaves 1 on either side of the axis.
TEST(LdjxDrawKit, ArrowHeadCappedAtFourFifths) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    DrawArrowHead(canvas.get(), {0, 0}, {10, 0}, 0.0f, 0, 1, 50.0f, 2.0f, 0, 0, 1);
    const auto lines = EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_EQ(lines.size(), 3u);  // the segment and two strokes
    // Entity 0 is the segment itself. The strokes are compared by |y|, so their order does not
    // matter.
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(lines[i]->p1.x, 2.0, 1e-5);  // base 8 back from the tip
        EXPECT_NEAR(std::fabs(lines[i]->p1.y), 1.0, 1e-5);
        EXPECT_NEAR(lines[i]->p2.x, 10.0, 1e-5);
    }
}

// The limit counts GBK bytes, not characters or UTF-8 bytes, and never splits a character. 300
// ASCII letters keep 299, while 150 two-byte characters keep 149, which is 298 bytes, because the
// 150th would end at byte 300.
TEST(LdjxDrawKit, TextCutAt299BytesWhole) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    const std::string ascii(300, 'a');
    DrawScaledText(canvas.get(), {0, 0}, {1, 0}, 0, 0, 1, 0, ascii, 0, 0, 1);
    std::string gbk;
    for (int i = 0; i < 150; ++i) gbk += "板";  // 300 GBK bytes
    DrawScaledText(canvas.get(), {0, 0}, {1, 0}, 0, 0, 1, 0, gbk, 0, 0, 1);
    const auto texts = EntitiesOf<ACAD_TEXT>(*canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, std::string(299, 'a'));
    EXPECT_EQ(winport::GbkLength(texts[1]->text), 298u);
    // The source string is UTF-8 with three bytes per character, hence 149 · 3.
    EXPECT_EQ(texts[1]->text, gbk.substr(0, 149 * 3));

    // Along a curve a text over 299 bytes is not drawn at all.
    CLdjxCurve c;
    c.Set({0, 0}, {1, 0}, 0, 1e-5f);
    c.DrawText(canvas.get(), 0.5f, 0, ascii, 1, 1, 0, 0, 1);
    c.DrawText(canvas.get(), 0.5f, 0, ascii.substr(0, 299), 1, 1, 0, 0, 1);
    // Two texts from above plus the one of exactly 299 bytes; the one of 300 added nothing.
    EXPECT_EQ(EntitiesOf<ACAD_TEXT>(*canvas).size(), 3u);
}

// Each gap between neighbouring positions gives one dimension labelled with its scaled length:
// (2.5 − 0) · 1000 = 2500 and (6 − 2.5) · 1000 = 3500.
TEST(LdjxDrawKit, DimensionChainTextsAndSides) {
    CLdjxDrawStyle style;
    const std::vector<float> positions = {0.0f, 2.5f, 6.0f};
    struct Case {
        int axis, side;
        float at;      // x of a vertical chain or y of a horizontal one
        int vertical;
    };
    // Reference rectangle 0..6000 × 0..1000; k = 20, s = 1000.
    const Case cases[] = {{0, 0, 0.0f, 1}, {0, 1, 6000.0f, 1}, {1, 0, -20000.0f, 0}, {1, 1, 21000.0f, 0}};
    // Vertical chains start at the rectangle's edges, x = 0 and 6000. Horizontal ones stand 20 ·
    // 1000 away from it, at 0 − 20000 and 1000 + 20000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis * 10 + c.side);
        std::unique_ptr<CBase_SGT> canvas = NewCanvas();
        canvas->Draw_Line(0, 0, 6000, 1000);
        // Taken before the chain is drawn, so that the dimensions themselves do not widen the
        // reference rectangle.
        const CFRect rect = canvas->GetFRect();
        DrawDimChain(canvas.get(), style, &rect, positions, c.axis, c.side);
        const auto dims = EntitiesOf<ACAD_DIMENSION>(*canvas);
        ASSERT_EQ(dims.size(), 2u);
        EXPECT_EQ(dims[0]->text, "2500");
        EXPECT_EQ(dims[1]->text, "3500");
        // The second dimension begins where the first ends, at 2.5 · 1000 along the chain.
        const CFPoint& p = dims[1]->ext1;
        EXPECT_NEAR(c.vertical ? p.x : p.y, c.at, 1e-2);
        EXPECT_NEAR(c.vertical ? p.y : p.x, 2500, 1e-2);
        EXPECT_NEAR(dims[0]->angle, c.vertical ? 90 : 0, 1e-6);
    }
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    // One position leaves no gap to dimension, and the next call names a side that is neither 0
    // nor 1; neither may draw.
    DrawDimChain(canvas.get(), style, nullptr, {1.0f}, 1, 0);
    DrawDimChain(canvas.get(), style, nullptr, positions, 1, 2);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
}

// Expected sizes are written as multiples of u = 4 · 2 · 0.5 · 10 = 40, so the first row asks for
// −80 in DimSize[0] and 12 in DimSize[6]. Mode, axis and side change only these two; the other
// sizes are the same for every row.
TEST(LdjxDrawKit, DimensionSizesByAxisSideAndMode) {
    CLdjxDrawStyle style;
    style.m_fBaseSize = 2.0f;
    style.m_fScale = 10.0f;
    style.m_fFactor[1] = 0.5f;
    const float u = 4 * 2.0f * 0.5f * 10.0f;  // 40
    struct Case {
        int mode, axis, side;
        float a, b;
    };
    const Case cases[] = {
        {0, 0, 0, -2 * u, 0.3f * u},  {1, 0, 0, -3.5f * u, 2.5f * u}, {0, 0, 1, 2.5f * u, 1.5f * u},
        {1, 0, 1, 3.5f * u, 2.5f * u}, {0, 1, 0, -1.5f * u, 1.2f * u}, {1, 1, 0, -3.5f * u, 2.5f * u},
        {2, 0, 0, 1.5f * u, 1.2f * u}, {0, 1, 1, 1.5f * u, 1.2f * u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.axis * 10 + c.side);
        std::unique_ptr<CBase_SGT> canvas = NewCanvas();
        float unit = 0;
        // Starts at ones so that the 0 found below proves the rectangle was overwritten from the
        // empty canvas.
        CFRect rect{1, 1, 1, 1};
        EXPECT_EQ(SetDimStyleFromDrawStyle(canvas.get(), style, &rect, &unit, c.mode, c.axis, c.side), 1);
        EXPECT_FLOAT_EQ(unit, 4.0f);
        EXPECT_FLOAT_EQ(rect.x2, 0.0f);
        const float* s = canvas->DimSize;
        EXPECT_FLOAT_EQ(s[0], c.a);
        EXPECT_FLOAT_EQ(s[6], c.b);
        EXPECT_FLOAT_EQ(s[1], 0.3f * u);
        EXPECT_FLOAT_EQ(s[2], 0.3f * u);
        EXPECT_FLOAT_EQ(s[3], 0.5f * u);
        EXPECT_FLOAT_EQ(s[4], 0.15f * u);
        EXPECT_FLOAT_EQ(s[5], 100 * 0.5f * 10);
        EXPECT_FLOAT_EQ(s[7], 0.2f * u);
        EXPECT_FLOAT_EQ(s[8], 0.0f);  // decimals untouched
        // The style is an output as well: the call stores two extra sizes of 0.1 · 40 = 4 in it.
        EXPECT_FLOAT_EQ(style.m_fExtraDimSize[0], 0.1f * u);
        EXPECT_FLOAT_EQ(style.m_fExtraDimSize[1], 0.1f * u);
    }
}

// Every chain's dimension line lies outside the drawing on its side: the
// canvas adds the first size to x (vertical) or y (horizontal).
TEST(LdjxDrawKit, DimensionLinesLieOutsideTheDrawing) {
    struct Case {
        int mode, axis, side;
    };
    // Mode 2 is left out because its first size is positive even for side 0, as the size table
    // above shows, so its line would not lie on the side tested here.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.axis * 10 + c.side);
        CLdjxDrawStyle style;
        std::unique_ptr<CBase_SGT> canvas = NewCanvas();
        canvas->Draw_Line(0, 0, 6000, 1000);
        CFRect rect;
        // Has to run before the chain is drawn, because it fills both the rectangle and the canvas
        // sizes the chain is placed with. The unit output may be null.
        SetDimStyleFromDrawStyle(canvas.get(), style, &rect, nullptr, c.mode, c.axis, c.side);
        DrawDimChain(canvas.get(), style, &rect, {0.0f, 6.0f}, c.axis, c.side);
        const auto dims = EntitiesOf<ACAD_DIMENSION>(*canvas);
        ASSERT_EQ(dims.size(), 1u);
        const CFPoint& line = dims[0]->defPoint;
        if (c.axis == 0)
            EXPECT_TRUE(c.side == 0 ? line.x < rect.x1 : line.x > rect.x2) << line.x;
        else
            EXPECT_TRUE(c.side == 0 ? line.y < rect.y1 : line.y > rect.y2) << line.y;
    }
}

// The target spans 0..100 × 0..50 and the other drawing 10..30 × 10..40. With a gap of 5, the copy
// above runs from 50 + 5 = 55 to 85, and the copy on the left from −25 to −5. The coordinate
// across the chosen axis stays as it was, and an axis of 3 moves nothing.
TEST(LdjxDrawKit, InsertBesideWithGap) {
    std::unique_ptr<CBase_SGT> target = NewCanvas(), other = NewCanvas();
    target->Draw_Line(0, 0, 100, 50);
    other->Draw_Line(10, 10, 30, 40);
    struct Case {
        int axis, side;
        CFRect expected;  // extents of the inserted copy
    };
    const Case cases[] = {{1, 0, {10, -35, 30, -5}},
                          {1, 1, {10, 55, 30, 85}},
                          {0, 0, {-25, 10, -5, 40}},
                          {0, 1, {105, 10, 125, 40}},
                          {3, 0, {10, 10, 30, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis * 10 + c.side);
        // A new copy per case, since an inserted drawing would enlarge the extents the next case
        // is placed against.
        std::unique_ptr<CBase_SGT> t = NewCanvas();
        t->InsertDxf(target.get(), 0, 0);
        EXPECT_EQ(InsertDxfBeside(t.get(), other.get(), c.axis, c.side, 5.0f), 1);
        ASSERT_EQ(t->GetEntityCount(), 2);
        const auto* line = dynamic_cast<const ACAD_LINE*>(t->GetEntity(1));
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(std::min(line->p1.x, line->p2.x), c.expected.x1, 1e-4);
        EXPECT_NEAR(std::min(line->p1.y, line->p2.y), c.expected.y1, 1e-4);
        EXPECT_NEAR(std::max(line->p1.y, line->p2.y), c.expected.y2, 1e-4);
    }
    // A missing source counts as success, unlike a missing target.
    EXPECT_EQ(InsertDxfBeside(target.get(), nullptr, 0, 0, 1), 1);
}

// Walks all runs of all paragraphs and lets later pictures replace earlier ones. The result is a
// copy, so it stays valid after the local document is gone.
std::optional<calcframe::doc::Picture> LastPicture(const CRTF& report) {
    std::optional<calcframe::doc::Picture> found;
    const calcframe::doc::Document doc = report.GetDocument();
    for (const auto& block : doc.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& run : p->runs)
                if (run.picture) found = run.picture;
    return found;
}

TEST(LdjxDrawKit, ReportPictureFitAndRepeatedText) {
    const std::string file = ::testing::TempDir() + "ldjx_wide.dxf";
    {
        std::unique_ptr<CBase_SGT> wide = NewCanvas();
        wide->Draw_Line(0, 0, 200, 100);
        ASSERT_EQ(wide->Write_MemDxf_To_File(file), 1);
    }
    struct Case {
        int fit;
        double width, height;  // shown, mm
    };
    // Asked 100 × 100 at k = 1; the writer fits the picture into the box.
    const Case cases[] = {{1, 100, 50}, {3, 200, 100}, {0, 100, 50}, {2, 200, 100}};
    // The call asks for 50 × 50 with factor 2, giving the box of 100 × 100. For this 2:1 drawing
    // fits 2 and 3 widen the box to 200 × 100; fits 0 and 1 leave it square and the writer shrinks
    // the height to 50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit);
        CRTF report;
        EXPECT_EQ(InsertDxfPicture(&report, file, 50, 50, c.fit, 2.0f), 1);
        const std::optional<calcframe::doc::Picture> pic = LastPicture(report);
        ASSERT_TRUE(pic.has_value());
        EXPECT_NEAR(calcframe::doc::TwipsToMm(pic->widthTwips), c.width, 0.1);
        EXPECT_NEAR(calcframe::doc::TwipsToMm(pic->heightTwips), c.height, 0.1);
    }
    CRTF report;
    EXPECT_EQ(InsertDxfPicture(nullptr, file, 50, 50, 1, 1), 0);
    EXPECT_EQ(InsertDxfPicture(&report, file + ".missing", 50, 50, 1, 1), 0);
    EXPECT_EQ(InsertTextRepeated(nullptr, "x", 2), 0);
    // The text must go in literally: read as a format string, "%d " would ask for an argument that
    // is not there.
    EXPECT_EQ(InsertTextRepeated(&report, "%d ", 3), 1);
    const auto doc = report.GetDocument();
    std::string all;
    for (const auto& block : doc.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& run : p->runs) all += run.text;
    EXPECT_EQ(all, "%d %d %d ");
    float buffer[3] = {1, 2, 3};
    // The result is 0 even though the buffer was cleared, so it says nothing about success.
    EXPECT_EQ(ZeroFloats(buffer, 3), 0);
    EXPECT_EQ(buffer[2], 0.0f);
}

// Every curve kind, arrows, a split band and a dimension chain, written for
// review with dxfrender.
TEST(LdjxDrawKit, SampleDrawingOfEveryKind) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    CLdjxDrawStyle style;
    style.m_fBaseSize = 0.05f;  // metres, as the drawing settings give them
    style.m_fTextHeight = 0.2f;
    // Ordered so that the index equals the kind Set derives: straight, then major and minor
    // clockwise, then minor and major counter-clockwise.
    const float rises[] = {0.0f, -0.7f, -0.25f, 0.25f, 0.7f};
    for (int i = 0; i < 5; ++i) {
        CLdjxCurve c;
        const float x = 3.0f * static_cast<float>(i);
        c.Set({x, 0}, {x + 2, 0}, rises[i], 1e-5f);
        EXPECT_EQ(c.m_nKind, i);
        c.Draw(canvas.get(), 0, 0, 1000);
        c.DrawText(canvas.get(), 0.5f, 0, "kind " + std::to_string(i), 0.15f, 0.1f, 0, 0.2f, 1000);
    }
    DrawArrowHead(canvas.get(), {0, -2}, {4, -2}, 0.0f, 0, 1, 0.4f, 0.2f, 0, 0, 1000);
    DrawArrowHead(canvas.get(), {6, -2}, {10, -2}, 0.3f, 1, 0, 0.1f, 0.2f, 0, 0, 1000);
    DrawSplitSegment(canvas.get(), {0, -4}, {6, -4}, 0.0f, 0, 1, 1.5f, 0.1f, 0, 0, 1000);
    DrawSplitSegment(canvas.get(), {8, -4}, {12, -4}, -0.2f, 1, 0, 0.25f, 0.1f, 0, 0, 1000);
    // The positions are the starts and ends of the five curves, 3 apart with chords of 2. Ten
    // positions give the nine dimensions expected below.
    DrawDimChainStyled(canvas.get(), style, {0.0f, 2.0f, 3.0f, 5.0f, 6.0f, 8.0f, 9.0f, 11.0f, 12.0f, 14.0f}, 1, 1);
    // The four bent curves alone give four arcs; the bent arrow and band may add more, hence a
    // lower bound.
    EXPECT_GE(EntitiesOf<ACAD_ARC>(*canvas).size(), 4u);
    EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(*canvas).size(), 9u);
    EXPECT_GE(EntitiesOf<ACAD_POLYLINE>(*canvas).size(), 4u);
    EXPECT_EQ(canvas->Write_MemDxf_To_File("ldjx_kit_sample.dxf"), 1);
}

}  // namespace
