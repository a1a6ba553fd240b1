// Load and support symbols read back from a recording canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <winport/encoding.h>

#include "movingloadbeam/ldjx_symbols.h"
#include "support/ldjx_canvas_reading.h"

namespace symbols_test {

using ldjx_test::EntitiesOf;
using ldjx_test::NewRecordingCanvas;
using ldjx_test::TextsOf;

// Draws load and support symbols on a recording canvas and checks the lines, circles and texts it
// holds afterwards, by count, coordinates, colour and height. The load tests lay the symbol on a
// straight horizontal span starting at the origin, so expected coordinates can be worked out by
// hand; the support symbols need only a style. Entities come back in drawing order, and some tests
// rely on the first line being an arrow's shaft or a support's base. A test that compares counts
// takes a new canvas for each case, because entities accumulate on it.
CLdjxCurve HorizontalSpan(float length) {
    CLdjxCurve span;
    span.Set({0, 0}, {length, 0}, 0.0f, 1e-5f);
    return span;
}

float Length(const ACAD_LINE* line) { return std::hypot(line->p2.x - line->p1.x, line->p2.y - line->p1.y); }

struct LoadCase {
    const char* name;
    CLdjxLoadStyle style;
    int lines;  // an arrow is its shaft and two head strokes
    int texts;
};

// Kind and first value are set before `change` runs, so a case may override them. The lambda
// receives the style by reference and alters only what its case is about.
CLdjxLoadStyle Load(int kind, auto&& change) {
    CLdjxLoadStyle style;
    style.m_nKind = kind;
    style.m_fValue1 = 12.5f;
    change(style);
    return style;
}

TEST(LxlSymbols, LoadKindsDrawTheirArrowsAndTexts) {
    // Line counts are written as outline lines plus three per arrow. A uniform load with n
    // intervals has n + 1 arrows, so count 10 gives 2 + 11 * 3 = 35, and spacing 2.5 on the 10
    // long span gives four intervals and five arrows. Count 0 and spacing 0 both fall back to five
    // intervals, hence six arrows.
    const LoadCase cases[] = {
        {"force", Load(0, [](auto& s) { s.m_fPos = 4; }), 3, 1},
        {"moment", Load(1, [](auto& s) { s.m_fPos = 4; }), 2, 1},  // arc + two head strokes
        {"moment beyond the span", Load(1, [](auto& s) { s.m_fPos = 10.5f; }), 0, 0},
        {"uniform, count 10", Load(2, [](auto& s) { s.m_nArrowCount = 10; }), 2 + 11 * 3, 1},
        {"uniform, spacing 0", Load(2, [](auto& s) { s.m_bBySpacing = 1, s.m_fArrowSpacing = 0; }), 2 + 6 * 3, 1},
        {"uniform, spacing 2.5", Load(2, [](auto& s) { s.m_bBySpacing = 1, s.m_fArrowSpacing = 2.5f; }),
         2 + 5 * 3, 1},
        {"uniform, count 0", Load(2, [](auto& s) { s.m_nArrowCount = 0; }), 2 + 6 * 3, 1},
        {"triangle, count 3 made even", Load(3, [](auto& s) { s.m_nArrowCount = 3; }), 1 + 1 * 3 + 2, 1},
        {"trapezoid ramp 2", Load(4, [](auto& s) { s.m_fPos = 2, s.m_nArrowCount = 4; }), 1 + 3 * 3 + 6, 1},
        {"trapezoid no ramp", Load(4, [](auto& s) { s.m_fPos = 0, s.m_nArrowCount = 4; }), 1 + 5 * 3 + 4, 1},
        {"partial, count 3 made even", Load(5, [](auto& s) { s.m_fPos = 2, s.m_fLen = 4, s.m_fValue2 = 5,
                                                            s.m_nArrowCount = 3; }),
         3 * 3 + 4, 2},
        {"vertical projection", Load(6, [](auto& s) { s.m_nArrowCount = 2; }), 2 + 3 * 3, 1},
        {"combined, all parts", Load(8, [](auto& s) { s.m_fLen = 3, s.m_fValue2 = 1, s.m_fPos = 1; }), 3 + 3 + 2, 3},
        {"combined, zero parts left out",
         Load(8, [](auto& s) { s.m_fLen = 3, s.m_fValue2 = 0, s.m_fPos = 0, s.m_bZeroParts = 0; }), 3, 1},
        {"combined beyond the span", Load(8, [](auto& s) { s.m_fLen = 10.01f; }), 0, 0},
        {"no text", Load(0, [](auto& s) { s.m_bText = 0; }), 3, 0},
        {"unknown kind", Load(9, [](auto&) {}), 0, 0},
    };
    // Length 10 puts the moment at 10.5 and the combined load of length 10.01 just past the end,
    // where nothing at all may be drawn.
    const CLdjxCurve span = HorizontalSpan(10);
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = NewRecordingCanvas();
        DrawLoadSymbol(canvas.get(), span, c.style);
        EXPECT_EQ(static_cast<int>(EntitiesOf<ACAD_LINE>(*canvas).size()), c.lines);
        EXPECT_EQ(static_cast<int>(TextsOf(*canvas).size()), c.texts);
    }
}

TEST(LxlSymbols, LoadsStandOnTheSideOfTheSpanAndPrintTheirValues) {
    auto canvas = NewRecordingCanvas();
    CLdjxLoadStyle style;
    style.m_nKind = 0;
    style.m_fPos = 4;
    style.m_fValue1 = 100;
    style.m_fSymbolHeight = 2;
    style.m_fScale = 1000;
    style.m_strLineColor = "5";
    DrawLoadSymbol(canvas.get(), HorizontalSpan(10), style);
    const auto lines = EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_FALSE(lines.empty());
    // The scale multiplies both position and symbol height: 4 * 1000 = 4000 along the span and 2 *
    // 1000 = 2000 above it.
    EXPECT_NEAR(lines[0]->p1.x, 4000, 1e-2);  // tail above the load point
    EXPECT_NEAR(lines[0]->p1.y, 2000, 1e-2);
    EXPECT_NEAR(lines[0]->p2.y, 0, 1e-2);
    EXPECT_EQ(lines[0]->GetColor(), 5);
    ASSERT_EQ(TextsOf(*canvas).size(), 1u);
    EXPECT_EQ(TextsOf(*canvas)[0], "100.000");
}

TEST(LxlSymbols, PartialLoadOfZeroValuesAtFullHeight) {
    auto canvas = NewRecordingCanvas();
    CLdjxLoadStyle style;
    style.m_nKind = 5;
    style.m_fPos = 2;
    style.m_fLen = 4;
    style.m_fSymbolHeight = 1.5f;
    DrawLoadSymbol(canvas.get(), HorizontalSpan(10), style);
    float top = 0;
    int arrows = 0;
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas)) {
        top = std::max({top, line->p1.y, line->p2.y});
        // A shaft is recognised as a vertical line running from the full height down to the span,
        // in that direction. Head strokes fail this test, but the closing outline edge passes it,
        // which is the extra one in the count below.
        if (std::fabs(line->p1.y - 1.5f) < 1e-5f && std::fabs(line->p2.y) < 1e-5f && std::fabs(line->p1.x - line->p2.x) < 1e-5f) ++arrows;
    }
    EXPECT_FLOAT_EQ(top, 1.5f);
    EXPECT_EQ(arrows, 11 + 1);  // n = 10: n + 1 arrows and the outline back to the span
}

TEST(LxlSymbols, NothingOnADegenerateSpanOrWithoutCanvas) {
    CLdjxLoadStyle style;
    style.m_nKind = 2;
    // Each call here has its own reason to draw nothing: no canvas, a vanishing scale, a span of
    // no length, or support kind 0. The calls with a canvas share one, so the single count at the
    // end covers them all.
    DrawLoadSymbol(nullptr, HorizontalSpan(10), style);
    auto canvas = NewRecordingCanvas();
    style.m_fScale = 1e-7f;
    DrawLoadSymbol(canvas.get(), HorizontalSpan(10), style);
    // The scale is put back to 1 so that the zero length alone must stop the next drawing.
    style.m_fScale = 1;
    DrawLoadSymbol(canvas.get(), HorizontalSpan(0), style);
    CLdjxSupportStyle support;
    support.m_nKind = 1;
    DrawSupportSymbol(nullptr, support);
    support.m_nKind = 0;
    DrawSupportSymbol(canvas.get(), support);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
}

TEST(LxlSymbols, SupportKindsDrawTheirCirclesAndNineHatchStrokes) {
    struct Expect {
        int kind, circles, hatch;
    };
    // Kind 5 is the exception among the kinds: one circle and no hatch strokes.
    for (const Expect e : {Expect{1, 3, 9}, Expect{2, 0, 9}, Expect{3, 0, 9}, Expect{4, 2, 9}, Expect{5, 1, 0},
                           Expect{6, 1, 9}}) {
        SCOPED_TRACE(e.kind);
        auto canvas = NewRecordingCanvas();
        CLdjxSupportStyle style;
        style.m_nKind = e.kind;
        style.m_fX = 500;
        style.m_fY = 200;
        DrawSupportSymbol(canvas.get(), style);
        EXPECT_EQ(static_cast<int>(EntitiesOf<ACAD_CIRCLE>(*canvas).size()), e.circles);
        int strokes = 0;
        for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas)) {
            EXPECT_EQ(line->GetColor(), 3);
            // Hatch strokes are told from the symbol's other lines by their length of 20 alone, so
            // a change of stroke length, or another line of that length, upsets this count.
            if (std::fabs(Length(line) - 20.0f) < 1e-3f) ++strokes;
        }
        EXPECT_EQ(strokes, e.hatch);
    }
}

TEST(LxlSymbols, HatchLeansByTheTurnAndTheFixedEndLiesAlongItsBase) {
    auto canvas = NewRecordingCanvas();
    CLdjxSupportStyle style;
    style.m_nKind = 2;
    style.m_fBeta = static_cast<float>(M_PI / 2);  // a vertical wall
    style.m_nHatchTurn = 1;
    DrawSupportSymbol(canvas.get(), style);
    const auto lines = EntitiesOf<ACAD_LINE>(*canvas);
    // One base line and nine hatch strokes; the base must be drawn first for the indices below to
    // hold.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_NEAR(lines[0]->p1.x, 0, 1e-3);  // the base along β through the point
    EXPECT_NEAR(lines[0]->p2.x, 0, 1e-3);
    // The absolute value leaves open which end of the base is drawn first.
    EXPECT_NEAR(std::fabs(lines[0]->p2.y - lines[0]->p1.y), 100, 1e-3);
    // β + π + 45°: down and to the right
    const float dx = lines[1]->p2.x - lines[1]->p1.x, dy = lines[1]->p2.y - lines[1]->p1.y;
    // 1.75π is π/2 + π + π/4, the direction for this β, so the stroke of 20 runs about +14.14 in x
    // and -14.14 in y.
    EXPECT_NEAR(dx, 20 * std::cos(1.75 * M_PI), 1e-3);
    EXPECT_NEAR(dy, 20 * std::sin(1.75 * M_PI), 1e-3);
}

TEST(LxlSymbols, SpringHasAtLeastTwoTurns) {
    for (const int turns : {1, 2, 4}) {
        SCOPED_TRACE(turns);
        auto canvas = NewRecordingCanvas();
        CLdjxSupportStyle style;
        style.m_nKind = 3;
        style.m_nSpringTurns = turns;
        DrawSupportSymbol(canvas.get(), style);
        // Three lines a turn, one more line and nine hatch strokes: 1 turn is raised to 2 and
        // gives 16 lines like 2 itself, while 4 turns give 22.
        EXPECT_EQ(static_cast<int>(EntitiesOf<ACAD_LINE>(*canvas).size()), 3 * std::max(2, turns) + 1 + 9);
    }
}

TEST(LxlSymbols, SpringLabelCutAt299BytesOnACharacter) {
    struct LabelCase {
        std::string label;
        std::size_t drawnBytes;
    };
    std::string hanzi;
    // Each of these characters takes two bytes in GBK, 300 in all. A cut at 299 would split the
    // last one, so 149 whole characters, 298 bytes, are expected.
    for (int i = 0; i < 150; ++i) hanzi += "中";
    for (const LabelCase& c : {LabelCase{std::string(300, 'k'), 299}, LabelCase{hanzi, 298},
                               LabelCase{"10.000MN/m", 10}}) {
        auto canvas = NewRecordingCanvas();
        CLdjxSupportStyle style;
        style.m_nKind = 3;
        style.m_bLabel = 1;
        style.m_fLabelHeight = 500;  // above the symbol height: the height is the symbol's
        style.m_strLabel = c.label;
        style.m_nLabelColor = 2;
        DrawSupportSymbol(canvas.get(), style);
        const auto texts = EntitiesOf<ACAD_TEXT>(*canvas);
        ASSERT_EQ(texts.size(), 1u);
        // The length is counted in GBK bytes, whatever encoding the string is held in.
        EXPECT_EQ(winport::GbkLength(texts[0]->text), c.drawnBytes);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // drawn text is a prefix of the label.
        EXPECT_EQ(c.label.rfind(texts[0]->text, 0), 0u);
        EXPECT_FLOAT_EQ(texts[0]->height, 100.0f);
        EXPECT_EQ(texts[0]->GetColor(), 2);
    }
}

}  // namespace symbols_test
