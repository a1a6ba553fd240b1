/*
 * Draws sample calls of the pen into a grid of framed, captioned cells, so that the results can be
 * looked over by eye. A cell pairs a caption with a callback that draws in local coordinates. The
 * loop at the end places the frame and caption in sheet coordinates, then sets an insert condition
 * that moves the callback's output into the frame. The cells run in list order on the same pen, so
 * state that one of them changes is still there for the next.
 */
#include "pens_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include <winport/encoding.h>

namespace {

// The callback gets the pen as an argument and knows nothing of its place in the grid, so cells
// can be added or reordered without changing their coordinates. The caption is not owned; string
// literals are used.
struct Cell {
    const char* caption;
    std::function<void(CPenSGT2&)> draw;  // in a 100 × 80 cell at the origin
};

}  // namespace

// Returns the number of cells. Several callbacks capture the arrays below by reference, which
// holds because they are all run before this function returns.
int DrawPensFixture(CPenSGT2& pen) {
    const float xs[] = {10, 50, 90, 70, 20}, ys[] = {10, 10, 40, 70, 60};
    // One bulge for each point, applying to the segment that starts there: only (50, 10) to (90,
    // 40) is curved. In DXF a bulge is the tangent of a quarter of the arc's angle, so 0.4 is
    // about 87°.
    const float bul[] = {0, 0.4f, 0, 0, 0};
    const float steps[] = {15, 15, 15};
    const float lens[] = {30, 20, 40};
    const std::vector<float> hx = {20, 80, 80, 20}, hy = {15, 15, 60, 60}, hb = {0, 0, 0, 0};
    // Kept as a named string because a callback further down passes its c_str(), which must still
    // be valid when that cell is drawn.
    const std::string bars = "4" + winport::SymbolText(0x83) + "20";
    const std::vector<Cell> cells = {
        {"Draw_Line kinds 0 1 2 4 8", [](CPenSGT2& p) {
             // k % 5 gives the row: kinds 0, 1, 2, 4 and 8 land at y = 10, 22, 34, 58 and 46. Kind
             // 8 fills the row left free by 3, so no two lines coincide.
             for (int k : {0, 1, 2, 4, 8}) p.Draw_Line(k, 10, 10 + 12.0f * (k % 5), 90, 10 + 12.0f * (k % 5), true);
         }},
        {"MoveTo LineTo Relative", [](CPenSGT2& p) {
             p.MoveTo(10, 10);
             p.LineTo(40, 60);
             // Relative steps start from the current point: (40, 60) becomes (80, 60) here, and
             // the next move goes on to (90, 10).
             p.LineTo_Relative(6, 40, 0);
             p.MoveTo_Relative(10, -50);
             p.LineTo_Relative(6, 30, 45, true);
         }},
        {"Draw_Lines", [&](CPenSGT2& p) { p.Draw_Lines(5, xs, ys); }},
        {"Draw_Arc Draw_Circle", [](CPenSGT2& p) {
             p.Draw_Arc(0, 30, 40, 20, 0, 180);
             p.Draw_Arc(1, 70, 40, 20, 90, 270, true, 0.5f, 1.5f);
             p.Draw_Circle(6, 50, 40, 10);
         }},
        {"Draw_PLine bulges closed", [&](CPenSGT2& p) { p.Draw_PLine(0, 5, xs, ys, bul, 1); }},
        {"Draw_PLine polar widths", [&](CPenSGT2& p) {
             // Three segments have four points, hence four widths in each array. The pairs 0/2 and
             // 2/0 meet at the second point with the same width, 2.
             const float l[] = {40, 30, 30}, a[] = {0, 60, 150}, w1[] = {0, 2, 0, 0}, w2[] = {2, 0, 0, 0};
             p.Draw_PLine(6, 10, 10, 3, l, a, true, nullptr, w1, w2, 0);
         }},
        {"Draw_DoNut Draw_Solid", [](CPenSGT2& p) {
             p.Draw_DoNut(25, 40, 5, 15);
             // The corners go in zigzag order, as a DXF SOLID takes them. Listing them around the
             // edge would give a bow tie.
             p.Draw_Solid(50, 20, 90, 20, 50, 60, 90, 60);
         }},
        {"Draw_Rectangle_P _LB", [](CPenSGT2& p) {
             p.Draw_Rectangle_P(10, 10, 45, 60);
             p.Draw_Rectangle_LB(60, 15, 25, 40, 20, true);
         }},
        {"Draw_Hatch ANSI31 / SOLID", [&](CPenSGT2& p) {
             p.Draw_Hatch(hx, hy, hb, "", "ANSI31", 0, 5, false, false, 0);
             // This triangle lies inside the hatched rectangle, so the two fills overlap. It
             // passes an empty bulge list where the call above passes four zeros.
             p.Draw_Hatch({30, 45, 45}, {25, 25, 45}, {}, "", "SOLID", 0, 1, false, false, 0);
         }},
        {"Draw_Text positions", [](CPenSGT2& p) {
             // A reference line at x = 50, the insertion x of the three texts below, which shows
             // how each alignment code places its text.
             p.Draw_Line(6, 50, 5, 50, 75);
             p.Draw_Text(0, 50, 60, 0, "BC above", "BC");
             p.Draw_Text(5, 50, 40, 0, "BL 钢筋", "BL");
             p.Draw_Text(50, 20, 0, "TR h5", 5.0f, "TR");
         }},
        {"Draw_AlignedDim measured/text", [](CPenSGT2& p) {
             p.Draw_AlignedDim(2, 10, 20, 90, 20, 10, 35, "TC", nullptr);
             p.Draw_AlignedDim(2, 10, 50, 60, 0, "TC", "L=60", nullptr, "5");
         }},
        {"Draw_ContinueDim two forms", [&](CPenSGT2& p) {
             // Three points bound two dimensions, while the three lengths of the second form make
             // three: from x = 10 they reach 40, 60 and 100, the cell's right edge.
             const float px[] = {10, 40, 90}, py[] = {10, 10, 10};
             p.Draw_ContinueDim(3, px, py, 10, 25, 0, "TC", nullptr);
             p.Draw_ContinueDim(10, 50, 3, lens, 0, "TC", nullptr);
         }},
        {"Draw_AngularDim two forms", [&](CPenSGT2& p) {
             p.Draw_AngularDim(0, 20, 20, 0, 60, 40, 30, "TC", nullptr);
             const float sw[] = {30, 40};
             p.Draw_AngularDim(60, 20, 90, 2, sw, 25, 20, "TC", nullptr);
         }},
        {"Force / Moment symbols", [](CPenSGT2& p) {
             p.Draw_ForceSymbol(20, 70, 20, 20, "P", 100, 100, 0);
             p.Draw_MomentSymbol(65, 40, 20, 30, 240, "M", 100, 80, 0);
         }},
        {"Draw_AxisLine labelled / empty", [](CPenSGT2& p) {
             p.Draw_AxisLine(25, 5, 0, 50, "A", false, true);
             p.Draw_AxisLine(70, 5, 50, 90, "", true, true);
         }},
        {"Break / Wave line", [](CPenSGT2& p) {
             p.Draw_BreakLine(10, 25, 90, 25);
             p.Draw_WaveLine(10, 55, 90, 55);
         }},
        {"Section / Horizon line", [](CPenSGT2& p) {
             p.Draw_SectionLine(15, 60, 85, 60, "1", false, false);
             p.Draw_HorizonLine(10, 20, 90, 20, 3);
         }},
        {"Draw_LevelMark 0 / 3.5", [](CPenSGT2& p) {
             p.Draw_LevelMark(20, 20, 0, 0, false, false, nullptr);
             p.Draw_LevelMark(70, 50, 3.5f, 0, true, false, nullptr);
         }},
        {"Draw_DrawingName", [](CPenSGT2& p) { p.Draw_DrawingName(45, 30, "配筋图", true, 'R'); }},
        {"Symme / Center line", [](CPenSGT2& p) {
             p.Draw_SymmeLine(30, 5, 30, 75);
             p.Draw_CenterLine(50, 40, 95, 40, 0, 0);
         }},
        {"TitleText / RoundRect", [](CPenSGT2& p) {
             p.Draw_TitleText(50, 55, "标题", 1, 82, 0, 0);
             p.Draw_RoundRect(15, 10, 70, 30, 0, 1, 0);
         }},
        {"DotSteel / DotSteels / Circle", [&](CPenSGT2& p) {
             const float d[] = {0, 10, 10, 10};
             p.Draw_DotSteel(10, 70, 0, 3, d);
             const float cx[] = {10, 20}, cy[] = {50, 50};
             p.Draw_DotSteels(2, cx, cy, nullptr, nullptr);
             const float a[] = {60, 60, 60, 60, 60};
             p.Draw_DotSteels_Circle(65, 35, 20, 0, 5, a);
         }},
        {"PLineSteel three forms", [&](CPenSGT2& p) {
             p.Draw_PLineSteel(1, 10, 65, 70, 0, 10, 10, 1, 1, false, 0);
             const float bx[] = {10, 80}, by[] = {40, 40};
             p.Draw_PLineSteel(8, 2, bx, by, nullptr, 2, 2, 0, 2);
             p.Draw_PLineSteel(1, 10, 15, 3, steps, steps, nullptr, 0, 1, false, 0);
         }},
        {"Rect / Polygon / Circular binder", [](CPenSGT2& p) {
             p.Draw_RectBinder(5, 10, 35, 55, 0, 2, 4);
             const float px[] = {50, 70, 60}, py[] = {15, 15, 40};
             p.Draw_PolygonBinder(3, px, py, 1, 0.0f);
             p.Draw_CircularBinder(75, 55, 15);
         }},
        {"SlabSteel / Dim / StrainSteel", [](CPenSGT2& p) {
             p.Draw_SlabSteel(1, 10, 50, 90, 50, 15, 1, "D12@150", 2);
             p.Draw_SlabSteelDim(50, 15, 0, "D10@200", -1);
             p.Draw_StrainSteel(10, 30, 90, 30, true, true);
         }},
        {"LeaderDim text / points", [](CPenSGT2& p) {
             p.Draw_LeaderDim(10, 10, 20, 20, 40, 0, "leader", "TC", false, "below");
             p.Draw_LeaderDim(10, 50, 20, 15, 40, 0, {20, 30}, {45, 40}, "dots", "TL");
         }},
        {"LeaderSteelDim single/spacing/points", [&](CPenSGT2& p) {
             p.Draw_LeaderSteelDim(10, 70, 10, -10, 40, 0, bars.c_str(), "TR", 1, false, "");
             p.Draw_LeaderSteelDim(10, 40, 0, -15, 50, 0, 2, steps, "D14@150", "TL", 2, true, false, "");
             const float px[] = {20, 30}, py[] = {15, 15};
             p.Draw_LeaderSteelDim(10, 15, 30, 10, 35, 0, 2, px, py, "2D16", "TR", -1, true, false, "");
         }},
        {"LoadFM / LoadSingle", [](CPenSGT2& p) {
             p.Draw_LoadFM(50, 20, 10, 0, 1, 1, "50kN", 40);
             p.Draw_LoadSingle(10, 20, 50, 1, 50, 0, 0, 0, 5, 0, 0, 0, 15, 30, "10", "20");
         }},
        {"3DFace / InsertDxf / sheet", [](CPenSGT2& p) {
             // Unlike Draw_Solid above, the corners here go around the edge.
             p.Draw_3DFace(5, 5, 30, 5, 30, 30, 5, 30);
             CPenSGT2 small;
             // The nested drawing is centred on its own origin, so it turns and scales about the
             // point where it is inserted. The line across the circle makes the 45° turn visible,
             // and the radius of 5 becomes 7.5.
             small.Draw_Circle(0, 0, 0, 5);
             small.Draw_Line(0, -5, 0, 5, 0);
             p.InsertDxf(&small, 45, 20, 45, 1.5f, 1.5f);
             // Two column widths match the two texts in each row, and 60 + 15 + 20 = 95 stays
             // inside the cell's width of 100.
             p.draw_sheet({60, 75}, 0, {15, 20}, 8, {{"a", "b"}, {"1", "2"}, {"3", "4"}});
         }},
    };
    const int columns = 5;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells of 100 × 80 at a pitch of 110 × 100 leave gaps of 10 across and 20 down; the
        // caption goes in the lower gap. Integer division gives the row: cell 7 is in column 2 of
        // row 1, at (220, -100).
        const float x = 110.0f * static_cast<float>(i % columns), y = -100.0f * static_cast<float>(i / columns);
        // The previous cell's insert condition is still set. Since x and y already hold the grid
        // offset, keeping it would shift the frame twice.
        pen.ResetInsertCondition();
        pen.Draw_Rectangle_P(x, y, x + 100, y + 80);
        pen.Draw_Text(0, x + 2, y - 2, 0, cells[i].caption, "TL");
        // Must come after the frame and caption and before the callback, whose coordinates are
        // moved by (x, y) with no turn and a scale of 1.
        pen.SetInsertCondition(x, y, 0, 1);
        cells[i].draw(pen);
    }
    // Hands the pen back without the last cell's offset, so that whatever the caller draws next is
    // not moved.
    pen.ResetInsertCondition();
    return static_cast<int>(cells.size());
}
