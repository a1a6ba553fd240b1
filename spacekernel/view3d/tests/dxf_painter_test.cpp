// The painter through the recording seam: batch runs, extents, colours,
// the pick pass, line types, polyline arcs, the result field and the
// options table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/cad_color.h>
#include <calcframe/globals.h>
#include <glport/recorder.h>

#include "recorded_calls.h"
#include <ui/requests.h>
#include <ui/script_backend.h>
#include <calcframe/tab_input.h>

#include "painter_fixture.h"

namespace {

using recorded::Args;
using recorded::Count;

using glport::RecordedCall;
using namespace painter_test;

TEST(DxfPainterTest, BatchedArcsAndCirclesMakeRunsOfSegmentsPlusOne) {
    OptionScope options;
    G_cPainterGLOption.m_nArcSegments = 10;
    G_cPainterGLOption.m_nCircleSegments = 20;
    auto dxf = NewDrawing();
    auto* wrap = Add<ACAD_ARC>(*dxf);
    wrap->radius = 2;
    // The end is smaller than the start, so the sweep has to be 20° through 0 and not 340°
    // backwards.
    wrap->startAngle = 350;
    wrap->endAngle = 10;  // through 360
    auto* arc = Add<ACAD_ARC>(*dxf);
    arc->radius = 1;
    arc->startAngle = 0;
    arc->endAngle = 90;
    Add<ACAD_CIRCLE>(*dxf)->radius = 3;

    CDxfPainterGL painter;
    glport::ScopedRecorder recorder;
    ASSERT_EQ(painter.DrawDxf(GL_RENDER, dxf.get()), 1);
    // Both arcs share one array: 10 segments need 11 points, so two arcs take 22. The circle's 20
    // segments take 21 points, the last repeating the first.
    ASSERT_EQ(painter.m_aArc.size(), 22u);
    ASSERT_EQ(painter.m_aCircle.size(), 21u);
    EXPECT_NEAR(painter.m_aArc[10].x, 2 * std::cos(10 * M_PI / 180), 1e-5);  // the wrapped arc's end
    EXPECT_NEAR(painter.m_aArc[10].y, 2 * std::sin(10 * M_PI / 180), 1e-5);
    // Index 21 is the last point of the second arc, at 90° on radius 1, hence x = 0.
    EXPECT_NEAR(painter.m_aArc[21].x, 0, 1e-6);
    EXPECT_NEAR(painter.m_aCircle[20].x, painter.m_aCircle[0].x, 1e-5);
    const auto draws = Args(recorder.Calls(), "glDrawArrays");
    // Each entry is mode, first vertex and count. The second arc starts at 11, right after the
    // first one's points; a wrong offset would join the two arcs or skip a point.
    const std::vector<std::vector<double>> expected{
        {GL_LINE_STRIP, 0, 11}, {GL_LINE_STRIP, 11, 11}, {GL_LINE_LOOP, 0, 21}};
    EXPECT_EQ(draws, expected);
    EXPECT_EQ(Count(recorder.Calls(), "glPushAttrib"), Count(recorder.Calls(), "glPopAttrib"));
    // No point, line, polyline or 3DFACE: the extents keep their sentinels.
    EXPECT_EQ(painter.m_fMaxX, -1e10f);
    EXPECT_EQ(painter.m_fMinZ, 1e10f);

    // The same painter draws again, now with a line in the drawing. Each axis is taken separately
    // from both end points: x −1..4, y −5..2, z 3..6.
    AddLine(*dxf, {-1, 2, 3}, {4, -5, 6});
    painter.DrawDxf(GL_RENDER, dxf.get());
    EXPECT_EQ(painter.m_fMinX, -1);
    EXPECT_EQ(painter.m_fMaxY, 2);
    EXPECT_EQ(painter.m_fMinY, -5);
    EXPECT_EQ(painter.m_fMaxZ, 6);
}

TEST(DxfPainterTest, ImmediateArcOfAThousandSegmentsIsOneStrip) {
    OptionScope options;
    G_cPainterGLOption.m_nArcSegments = 1000;
    auto dxf = NewDrawing();
    auto* arc = Add<ACAD_ARC>(*dxf);
    arc->radius = 5;
    arc->startAngle = 30;
    arc->endAngle = 300;
    CDxfPainterGL painter;
    painter.m_nBatch = 0;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    EXPECT_EQ(Args(recorder.Calls(), "glBegin"), (std::vector<std::vector<double>>{{GL_LINE_STRIP}}));
    const auto vertices = Args(recorder.Calls(), "glVertex3d");
    // A strip of n segments has n + 1 vertices, and the single glBegin above shows that the arc is
    // not split, whatever its length.
    ASSERT_EQ(vertices.size(), 1001u);
    EXPECT_NEAR(vertices.back()[0], 5 * std::cos(300 * M_PI / 180), 1e-9);
}

TEST(DxfPainterTest, ColoursFollowLayerBlockBackgroundAndHighlight) {
    auto dxf = NewDrawing();
    dxf->Add_Layer("BLUE", 5, "CONTINUOUS");
    auto* own = AddLine(*dxf, {0, 0, 0}, {1, 0, 0}, 3);               // green
    auto* byLayer = AddLine(*dxf, {0, 0, 0}, {1, 0, 0});
    byLayer->m_strLayer = "BLUE";
    auto* likeBackground = AddLine(*dxf, {0, 0, 0}, {1, 0, 0}, 1);    // red on a red background
    auto* highlighted = AddLine(*dxf, {0, 0, 0}, {1, 0, 0}, 3);
    highlighted->m_bHighlight = true;
    // The base point (10, 0) is also where the block's line starts, so the insert should move that
    // start exactly onto its own insertion point.
    DXF_BLOCK* block = dxf->AddBlock("B", {10, 0, 0});
    auto byBlock = std::make_unique<ACAD_LINE>();
    byBlock->m_nColor = kColorByBlock;
    byBlock->p1 = {10, 0, 0};
    byBlock->p2 = {11, 0, 0};
    block->entities.push_back(std::move(byBlock));
    auto* insert = Add<ACAD_INSERT>(*dxf, 4);  // cyan
    insert->block = "B";
    insert->pt = {100, 50, 0};
    // Added after the insert, so its vertices follow those of the block's line in the batch.
    auto* topByBlock = AddLine(*dxf, {0, 0, 0}, {1, 0, 0}, kColorByBlock);
    (void)own, (void)topByBlock, (void)likeBackground;

    CDxfPainterGL painter;  // background 255: red as 0x00BBGGRR
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    // Expected colours come from the same palette function and the same division by 255, so the
    // floats can be compared exactly.
    auto rgb = [](int index) {
        int r, g, b;
        Get_AcadRGB(index, r, g, b);
        return std::vector<float>{r / 255.0f, g / 255.0f, b / 255.0f};
    };
    auto colourOf = [](const GLVertexC3V3& v) { return std::vector<float>{v.r, v.g, v.b}; };
    // Six lines with two vertices each: five at top level and one through the insert. They are
    // stored in drawing order, so line k starts at index 2k and the insert's line is at 8.
    ASSERT_EQ(painter.m_aLine.size(), 12u);
    EXPECT_EQ(colourOf(painter.m_aLine[0]), rgb(3));
    EXPECT_EQ(colourOf(painter.m_aLine[2]), rgb(5));
    EXPECT_EQ(colourOf(painter.m_aLine[4]), (std::vector<float>{0, 0, 0}));  // grey of 255 − red byte
    // The highlight replaces the line's own colour 3 with pure red, and does so although the
    // background is red too.
    EXPECT_EQ(colourOf(painter.m_aLine[6]), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(colourOf(painter.m_aLine[8]), rgb(4));   // BYBLOCK in the insert
    EXPECT_EQ(colourOf(painter.m_aLine[10]), rgb(7));  // BYBLOCK at top level
    // The batch record of the block's line is placed by the insert: the
    // base point (10, 0) lands on the insertion point.
    EXPECT_EQ(painter.m_aLine[8].x, 100);
    // The block's end point x = 11 becomes 11 − 10 + 100 = 101, and y = 0 becomes 50. The batch
    // holds final coordinates, as no matrix is applied to it per insert.
    EXPECT_EQ(painter.m_aLine[9].x, 101);
    EXPECT_EQ(painter.m_aLine[9].y, 50);
}

TEST(DxfPainterTest, PickPassNamesOnlyPickableDrawnKindsAndMapsBack) {
    auto dxf = NewDrawing();
    // The current entity ID is set before each line is added: 0 makes the first line unpickable, 7
    // makes what follows eligible.
    dxf->SetCurEntityID(0);
    AddLine(*dxf, {0, 0, 0}, {1, 1, 0});  // not pickable
    dxf->SetCurEntityID(7);
    ACAD_LINE* line = AddLine(*dxf, {0, 0, 0}, {1, 1, 0});
    Add<ACAD_TEXT>(*dxf)->text = "A";
    Add<ACAD_INSERT>(*dxf)->block = "NONE";
    auto* hatch = Add<ACAD_HATCH>(*dxf);
    // The hatch and the dimension get real geometry, so their absence from the names is not due to
    // having nothing to draw.
    hatch->loops = {{{0, 0}, {1, 0}, {1, 1}}};
    auto* dim = Add<ACAD_DIMENSION>(*dxf);
    dim->ext2 = {1, 0, 0};
    auto* circle = Add<ACAD_CIRCLE>(*dxf);
    circle->radius = 1;

    CDxfPainterGL painter;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_SELECT, dxf.get());
    const auto names = Args(recorder.Calls(), "glPushName");
    // Of seven entities only the second line and the circle are named, in drawing order. Each name
    // is popped again, so names do not nest.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Count(recorder.Calls(), "glPopName"), 2);
    EXPECT_EQ(painter.PickedEntity(GLuint(names[0][0])), line);
    EXPECT_EQ(painter.PickedEntity(GLuint(names[1][0])), circle);
    // Name 0 stands for no entity, so the names given out for the line and the circle cannot be 0.
    EXPECT_EQ(painter.PickedEntity(0), nullptr);
    // The pick pass sends geometry without attribute pushes of its own.
    EXPECT_EQ(Count(recorder.Calls(), "glPushAttrib"), 1);
}

TEST(DxfPainterTest, MissingLineTypeStyleOrBlockSkipsTheEntityWithStacksBalanced) {
    OptionScope options;
    G_cPainterGLOption.m_nShowLineType = 1;
    G_cPainterGLOption.m_nShowText = 1;
    G_cPainterGLOption.m_nTextStyle = 2;
    auto dxf = NewDrawing();
    AddLine(*dxf, {0, 0, 0}, {1, 0, 0})->m_strLType = "NOSUCH";
    Add<ACAD_CIRCLE>(*dxf)->m_strLType = "NOSUCH";
    Add<ACAD_TEXT>(*dxf)->style = "NOSUCH";
    Add<ACAD_INSERT>(*dxf)->block = "NOSUCH";
    // The line has no type of its own here. Its layer is defined only afterwards, so the layer and
    // its line type have to be looked up while drawing, not when the line is added.
    auto* dashed = AddLine(*dxf, {0, 0, 0}, {1, 0, 0});
    dashed->m_strLayer = "D";
    dxf->Add_Layer("D", 1, "DASHED");  // BYLAYER goes through the layer

    CDxfPainterGL painter;
    // Immediate mode makes a drawn entity visible as a glBegin, which the count below relies on.
    painter.m_nBatch = 0;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    const auto& calls = recorder.Calls();
    // An entity that is skipped after a push must still pop; otherwise each broken entity would
    // leave the stack one deeper for those that follow.
    EXPECT_EQ(Count(calls, "glPushAttrib"), Count(calls, "glPopAttrib"));
    EXPECT_EQ(Count(calls, "glPushMatrix"), Count(calls, "glPopMatrix"));
    EXPECT_EQ(Count(calls, "glBegin"), 1);  // the dashed line alone
    EXPECT_EQ(Args(calls, "glLineStipple"), (std::vector<std::vector<double>>{{1, 0xF8F8}}));
}

TEST(DxfPainterTest, ABlockInsertingItselfStopsAtTheNestingBound) {
    auto dxf = NewDrawing();
    DXF_BLOCK* block = dxf->AddBlock("LOOP", {});
    auto line = std::make_unique<ACAD_LINE>();
    line->p2 = {1, 0, 0};
    block->entities.push_back(std::move(line));
    auto self = std::make_unique<ACAD_INSERT>();
    self->block = "LOOP";
    // The block contains one line and then an insert of itself, so without a bound the drawing
    // would recurse until the stack ran out.
    self->pt = {2, 0, 0};
    block->entities.push_back(std::move(self));
    Add<ACAD_INSERT>(*dxf)->block = "LOOP";
    CDxfPainterGL painter;
    painter.m_nBatch = 0;
    glport::ScopedRecorder recorder;
    EXPECT_EQ(painter.DrawDxf(GL_RENDER, dxf.get()), 1);
    // Each level draws the line once before going deeper, so the number of glBegin calls equals
    // the number of levels entered. Reaching the bound is no error: DrawDxf still returns 1.
    EXPECT_EQ(Count(recorder.Calls(), "glBegin"), kMaxBlockNesting);
    EXPECT_EQ(Count(recorder.Calls(), "glPushMatrix"), Count(recorder.Calls(), "glPopMatrix"));
}

// The vertices of the strips of one immediate polyline.
std::vector<std::vector<double>> PolylineStrip(ACAD_POLYLINE& pl) {
    // Returns one {x, y, z} per vertex in calling order, with the separate glBegin blocks run
    // together, so callers count vertices and not strips.
    auto dxf = NewDrawing();
    auto* added = Add<ACAD_POLYLINE>(*dxf);
    *added = pl;
    CDxfPainterGL painter;
    // Only immediate drawing sends glVertex3d; batched geometry would go into arrays and leave the
    // result empty.
    painter.m_nBatch = 0;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    return Args(recorder.Calls(), "glVertex3d");
}

TEST(DxfPainterTest, BulgedSegmentLiesOnItsCircleAndClosingFollowsTheFlagWord) {
    OptionScope options;
    // An even count puts a vertex exactly halfway along the arc: 16 segments give 17 vertices, and
    // v[8] is the middle one checked against sagY.
    G_cPainterGLOption.m_nArcSegments = 16;
    struct Case {
        float bulge;
        double cy;      // centre (1, cy) for P (0, 0), Q (2, 0)
        double sagY;    // the arc's middle point
    };
    // c = 1, b = ±0.5: r = c(1 + b²)/(2|b|) = 1.25, h = 0.5.
    for (const Case& c : {Case{0.5f, 0.75, -0.5}, Case{-0.5f, -0.75, 0.5}}) {
        // A positive bulge turns counterclockwise from P to Q, so from left to right the arc runs
        // below the chord: centre y = 0.75, lowest point 0.75 − 1.25 = −0.5. A negative bulge
        // mirrors it.
        ACAD_POLYLINE pl;
        pl.vertices = {{0, 0, 0, c.bulge}, {2, 0, 0}};
        const auto v = PolylineStrip(pl);
        ASSERT_EQ(v.size(), 17u);
        for (const auto& p : v) EXPECT_NEAR(std::hypot(p[0] - 1, p[1] - c.cy), 1.25, 1e-6);
        EXPECT_NEAR(v.front()[0], 0, 1e-6);
        EXPECT_NEAR(v.back()[0], 2, 1e-6);
        EXPECT_NEAR(v[8][1], c.sagY, 1e-6);
    }
    ACAD_POLYLINE open;
    open.vertices = {{0, 0}, {1, 0}, {1, 1}};
    // Straight segments send two vertices each: two segments make 4, and the closing one brings it
    // to 6.
    EXPECT_EQ(PolylineStrip(open).size(), 4u);
    for (int flags : {1, 2, 4, 8}) {  // any non-zero flag word closes it
        open.flags = flags;
        EXPECT_EQ(PolylineStrip(open).size(), 6u) << flags;
    }
}

TEST(DxfPainterTest, WideSegmentsAreQuadsAndBulgedHatchEdgesFollowTheirArcs) {
    ACAD_POLYLINE wide;
    // The start width comes from the first vertex's fifth value and the end width from the second
    // vertex's sixth; the 2 and 4 are full widths and are halved.
    wide.vertices = {{0, 0, 0, 0, 2, 0}, {10, 0, 0, 0, 0, 4}};  // half widths 1 at the start, 2 at the end
    const auto quad = PolylineStrip(wide);
    // Corner order is left and right of the start, then right and left of the end, seen along the
    // segment. This goes round the outline, so the quad does not cross itself.
    const std::vector<std::vector<double>> expected{{0, 1, 0}, {0, -1, 0}, {10, -2, 0}, {10, 2, 0}};
    EXPECT_EQ(quad, expected);

    // Two vertices bulging by 1 toward each other: a circle of radius 1 in
    // 2 × 20 chords.
    auto dxf = NewDrawing();
    auto* hatch = Add<ACAD_HATCH>(*dxf);
    hatch->loops = {{{0, 0, 0, 1}, {2, 0, 0, 1}}};
    CDxfPainterGL painter;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    // Bulge 1 is a half circle, so the outline is a regular polygon of 40 sides with area 40/2 ·
    // sin(360°/40) ≈ 3.129, a little under π. Straight edges would enclose no area at all.
    EXPECT_NEAR(recorded::TriangleArea(recorder.Calls()), 20 * std::sin(2 * M_PI / 40), 1e-9);
}

TEST(DxfPainterTest, FlatTextIsABitmapAtTheScaledInsertionPoint) {
    OptionScope options;
    G_cPainterGLOption.m_nShowText = 1;
    G_cPainterGLOption.m_nTextStyle = 2;
    auto dxf = NewDrawing();
    // Text whose style is missing is left out, as tested above, so the style has to be there
    // before drawing.
    dxf->Add_STyle("STANDARD", "txt", "", 0, 1);
    auto* text = Add<ACAD_TEXT>(*dxf);
    text->text = "Q1";
    text->pt = {5, 6, 7};
    text->height = 2;
    text->angle = 30;
    text->widthFactor = 0.5f;
    CDxfPainterGL painter;
    glport::ScopedRecorder recorder;
    painter.DrawDxf(GL_RENDER, dxf.get());
    const auto& calls = recorder.Calls();
    // The global text ratio multiplies the entity's height of 2; the width factor 0.5 then applies
    // to x alone.
    const double h = G_RatioText * 2;
    EXPECT_EQ(Args(calls, "glTranslated"), (std::vector<std::vector<double>>{{5, 6, 7}}));
    EXPECT_EQ(Args(calls, "glRotated"), (std::vector<std::vector<double>>{{30, 0, 0, 1}}));
    ASSERT_EQ(Args(calls, "glScaled").size(), 1u);
    EXPECT_NEAR(Args(calls, "glScaled")[0][0], h * 0.5, 1e-6);
    // The position is already in the matrix, so the raster position is the local origin; adding
    // the insertion point here would count it twice.
    EXPECT_EQ(Args(calls, "glRasterPos2i"), (std::vector<std::vector<double>>{{0, 0}}));
    EXPECT_EQ(Count(calls, "glBitmap"), 1);

    // The Western 3D font calls one list per Latin-1 character.
    G_cPainterGLOption.m_nTextStyle = 1;
    // In UTF-8 "Qé" takes three bytes, but the call below must pass 2, so the text has to be
    // converted to one byte per character before the lists are called.
    text->text = "Qé";
    // Clears the earlier calls so that the counts below cover the next drawing only.
    recorder.Clear();
    painter.DrawDxf(GL_RENDER, dxf.get());
    EXPECT_EQ(Args(recorder.Calls(), "glCallLists"), (std::vector<std::vector<double>>{{2, GL_UNSIGNED_BYTE}}));

    G_cPainterGLOption.m_nTextStyle = 0;  // immediate drawing has no shape-font text
    painter.m_nBatch = 0;
    recorder.Clear();
    painter.DrawDxf(GL_RENDER, dxf.get());
    EXPECT_EQ(Count(recorder.Calls(), "glBegin"), 0);
    EXPECT_EQ(Count(recorder.Calls(), "glDrawArrays"), 0);
}

TEST(DxfPainterTest, FieldLevelsRunFromColourTenAtTheMaximumToTwoHundred) {
    CChang field;
    field.m_aNode = {CChangNode(0, 0, 5.0f), CChangNode(1, 0, 1.0f), CChangNode(0, 1, 3.0f)};
    // Triangles number their nodes from 1: node 1 is m_aNode[0] with the value 5. That is why a 0
    // cannot refer to a node.
    field.m_aTri = {CChangTri(1, 2, 3), CChangTri(0, 2, 3)};
    CDxfPainterGL painter;
    auto colours = [&] {
        glport::ScopedRecorder recorder;
        EXPECT_EQ(painter.DrawChang(GL_RENDER, &field), 1);
        return Args(recorder.Calls(), "glColor3f");
    };
    auto rgb = [](int index) {
        int r, g, b;
        Get_AcadRGB(index, r, g, b);
        return std::vector<double>{r / 255.0f, g / 255.0f, b / 255.0f};
    };
    auto c = colours();
    ASSERT_EQ(c.size(), 3u);  // the triangle with node 0 is left out
    EXPECT_EQ(c[0], rgb(10));
    EXPECT_EQ(c[1], rgb(200));
    // The maximum 5 gives level 1 and colour 10, the minimum 1 gives 1 + 19 = 20 and colour 200.
    // For the value 3, 19 · 2 / 4 = 9.5 is cut to 9, giving level 10 and colour 100.
    EXPECT_EQ(c[2], rgb(100));  // 1 + trunc(19 · 2 / 4) = 10
    // With equal values the range is 0, so the level formula would divide by zero; this case has
    // to yield level 1 instead.
    for (auto& node : field.m_aNode) node.SetValue(1, 2.0f);
    c = colours();
    for (const auto& colour : c) EXPECT_EQ(colour, rgb(10));  // one value: level 1
    EXPECT_EQ(painter.DrawChang(GL_RENDER, nullptr), 0);
}

TEST(DxfPainterTest, InverseColourAndStippleTables) {
    EXPECT_EQ(GetInverseColor(0x0000FF), 0u);
    EXPECT_EQ(GetInverseColor(0), 0xFFFFFFu);
    // Only the lowest byte, red, counts: 255 − 0x40 = 0xBF, repeated in all three channels. The
    // 0x12 and 0x34 have no effect.
    EXPECT_EQ(GetInverseColor(0x123440), 0xBFBFBFu);
    for (unsigned i = 0; i <= 12; ++i) {
        const bool differ = GetLineTypeByIndex(i) != CDxfPainterGL::GetLineTypeByIndex(static_cast<unsigned short>(i));
        // The free function and the static member keep separate tables that agree except at 8 to
        // 11, so one cannot stand in for the other.
        EXPECT_EQ(differ, i >= 8 && i <= 11) << i;
    }
    EXPECT_EQ(GetLineTypeByIndex(1), 0xFCFC);
    EXPECT_EQ(CDxfPainterGL::GetLineTypeByIndex(11), 0x3333);
}

TEST(DxfPainterTest, OptionsTableConfirmsCancelsAndHidesSegmentsOfHiddenKinds) {
    OptionScope options;
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    const float ratio = G_RatioText;
    // The answer is queued before the dialog opens, because the refused value 2 brings up a
    // message box while the dialog's script is running.
    script.AnswerBox(ui::IDOK);  // the refused segment count
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "绘图选项参数设置");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_NE(ui::FindImage("bmp201001"), nullptr);  // the segment rows' prompt picture
        EXPECT_FALSE(table.Commit(7, 2, "2"));    // below 3
        // The count is entered while arcs are still on, since the row shows "---" once they are
        // hidden.
        EXPECT_TRUE(table.Commit(7, 2, "1000"));
        EXPECT_TRUE(table.Choose(6, 2, 0));       // arcs off: the segment row shows "---"
        EXPECT_EQ(table.Text(7, 2), "---");
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(G_cPainterGLOption.SetUpOptionParam(), 1);
    EXPECT_EQ(G_cPainterGLOption.m_nShowArc, 0);
    // Hiding the arcs masks the row's text only; the 1000 entered before is still stored on OK.
    EXPECT_EQ(G_cPainterGLOption.m_nArcSegments, 1000);

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        // Both edits are accepted by the table but then cancelled, so neither the circle segments
        // nor the global text ratio may change.
        EXPECT_TRUE(table.Commit(9, 2, "50"));
        EXPECT_TRUE(table.Commit(13, 2, "2.5"));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(G_cPainterGLOption.SetUpOptionParam(), 0);
    EXPECT_EQ(G_cPainterGLOption.m_nCircleSegments, 20);
    EXPECT_EQ(G_RatioText, ratio);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
