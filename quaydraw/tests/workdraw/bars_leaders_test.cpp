// Bars with their marks, leader dimensions and the leader objects.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <drawpens/tb_env.h>

#include <cmath>
#include <string>

#include "workdraw/work_probe.h"
#include "quaydraw/leader_dims.h"
#include "quaydraw/work_draw.h"

namespace quaydraw {
// Forwards to CalLabelShape, so a test can read the raw label offset and leader angle. GetLabel_X
// adds the slope of the leader to that offset, which would hide a wrong raw value.
struct LeaderDimTestAccess {
    static void Shape(const CMTDrawLineLeaderDim& d, double& x, double& y, double& a) { d.CalLabelShape(x, y, &a); }
};
}  // namespace quaydraw

namespace {

using namespace quaydraw_test;
using quaydraw::CMTDrawDotLeaderDim;
using quaydraw::CMTDrawLineLeaderDim;
using quaydraw::CMTWorkDraw;

// A CMTWorkDraw built without given settings looks for a settings file beside G_strWorkPath.
// Clearing that global keeps a file on the machine from changing the widths, colours and heights
// the tests expect; the old value comes back afterwards because the global outlives the test.
class NoWorkPath : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = G_strWorkPath;
        G_strWorkPath.clear();
    }
    void TearDown() override { G_strWorkPath = saved_; }
    std::string saved_;
};

using QdWorkBars = NoWorkPath;
using QdWorkLeaders = NoWorkPath;

// Each entry of the length marks belongs to one segment and picks the side of its text, 1 for left
// and 2 for right of the drawing direction. Each entry of the angle marks belongs to one inner
// corner, so three points take two length marks and one angle mark.
TEST_F(QdWorkBars, PolylineWithLengthAndAngleMarks) {
    CMTWorkDraw wd(50);
    CPenSGT2& pen = *wd.GetDXFPtr();
    // Copied by value, because the same call is made again after drawing. If it hands back the
    // same object, a reference kept here would only be compared with itself.
    const LAYER_ENV envBefore = *pen.SetLayerEnv(1, 999, 999.0f);
    const std::size_t layersBefore = G_TbEnv.Layer.size();
    const float widthBefore = pen.SteelWidth1;

    const std::vector<CDPoint> pts = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    const std::vector<int> lengthMarks = {1, 2}, angleMarks = {1};
    wd.DrawPLineSteel(1, pts, &lengthMarks, &angleMarks);

    // Drawing switches layers and widths for the bar and its marks, so the pen's layer
    // environment, the number of table layers and the bar width must all be back at their earlier
    // values.
    const LAYER_ENV& envAfter = *pen.SetLayerEnv(1, 999, 999.0f);
    EXPECT_EQ(envAfter.layer, envBefore.layer);
    EXPECT_EQ(envAfter.color, envBefore.color);
    EXPECT_EQ(envAfter.width, envBefore.width);
    EXPECT_EQ(G_TbEnv.Layer.size(), layersBefore);
    EXPECT_EQ(pen.SteelWidth1, widthBefore);

    // Distance from the bar's axis to the middle of its text: half the text height, the gap, and
    // half the bar's drawn width. That width is 0.6 at scale 50, so 30, and 15 of it lies on
    // either side of the axis.
    const double o = pen.m_fTextHight / 2 + wd.GetGap() + 0.6 * 50 / 2;
    const ACAD_TEXT* first = FindText(pen, "1000");
    const ACAD_TEXT* second = FindText(pen, "500");
    ASSERT_TRUE(first && second);
    const Anchor a1 = AnchorOf(pen, *first, "MC"), a2 = AnchorOf(pen, *second, "MC");
    // The first segment runs along +x, so its left side is +y and the text sits at (500, o). The
    // second runs along +y, so its right side is +x and the text sits at (1000 + o, 250).
    EXPECT_NEAR(a1.x, 500, 1e-2);
    EXPECT_NEAR(a1.y, o, 1e-2) << "mark 1 left of the segment";
    EXPECT_NEAR(first->angle, 180, 1e-4) << "a horizontal segment's text is turned by 180";
    EXPECT_NEAR(a2.x, 1000 + o, 1e-2) << "mark 2 right of the segment";
    EXPECT_NEAR(a2.y, 250, 1e-2);
    EXPECT_NEAR(second->angle, 90, 1e-4);
    EXPECT_EQ(first->m_strLayer, "标注");

    auto dims = All<ACAD_DIMENSION>(pen, DXF_DIMENSION);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0]->text, std::string("90") + char(127));
    EXPECT_EQ(dims[0]->m_strLayer, "标注");

    auto plines = All<ACAD_POLYLINE>(pen, DXF_POLYLINE);
    ASSERT_EQ(plines.size(), 1u);
    EXPECT_EQ(plines[0]->m_strLayer, "长筋");
    EXPECT_EQ(plines[0]->m_nColor, 6);
    ASSERT_EQ(plines[0]->vertices.size(), 3u);
    // The width is stored on the vertices already multiplied by the scale: 0.6 × 50 = 30.
    EXPECT_FLOAT_EQ(plines[0]->vertices[0].startWidth, 0.6f * 50);
}

TEST_F(QdWorkBars, MarkCountsAndFoldedAngles) {
    // The first case has one length mark for two segments and two angle marks for one corner; a
    // list of the wrong size draws nothing. In the second the sizes fit, but the values 0 and 3
    // ask for no text. The last case runs out and straight back, which is a turn of 180° and still
    // gets both length texts.
    const struct {
        std::vector<CDPoint> pts;
        std::vector<int> lengths, angles;
        int texts;
        std::string angleText;
    } cases[] = {
        {{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, {1}, {1, 1}, 0, ""},
        {{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, {0, 3}, {0}, 0, ""},
        // Directions 170° then -170°: the turn folds to 20°.
        {{{0, 0, 0}, {-984.8, 173.6, 0}, {-1969.6, 0, 0}}, {}, {1}, 0, "20"},
        {{{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, {2, 2}, {1}, 2, "180"},
    };
    for (const auto& c : cases) {
        // A new drawing for each case keeps the entity counts from adding up.
        CMTWorkDraw wd(50);
        wd.DrawPLineSteel(0, c.pts, &c.lengths, &c.angles);
        const DXF& d = *wd.GetDXFPtr();
        EXPECT_EQ(All<ACAD_TEXT>(d, DXF_TEXT).size(), static_cast<std::size_t>(c.texts));
        auto dims = All<ACAD_DIMENSION>(d, DXF_DIMENSION);
        ASSERT_EQ(dims.size(), c.angleText.empty() ? 0u : 1u);
        if (!c.angleText.empty()) EXPECT_EQ(dims[0]->text, c.angleText + char(127));
        EXPECT_EQ(All<ACAD_POLYLINE>(d, DXF_POLYLINE).at(0)->m_strLayer, "短筋");
    }
}

// Spacings are steps between neighbours, so n of them give n + 1 bars: {200, 200} puts bars at 0,
// 200 and 400.
TEST_F(QdWorkBars, RowsByInsertion) {
    CMTWorkDraw wd(50);
    wd.DrawPLineSteels(1, CDPoint(0, 0, 0), CDPoint(1000, 0, 0), {200, 200});
    auto plines = All<ACAD_POLYLINE>(*wd.GetDXFPtr(), DXF_POLYLINE);
    ASSERT_EQ(plines.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(plines[i]->vertices[0].y, 200.0 * i, 1e-3) << "90° for bars along x";

    // The extent of a single dot is subtracted from the extent of the row, which leaves the
    // distance between the first and last centres whatever size a dot is drawn at.
    CMTWorkDraw one(50), dots(50);
    one.DrawDotSteel(0, 0);
    dots.DrawDotSteelsByXSpace(CDPoint(0, 0, 0), {100, 100}, 60);
    const CFRect dot = one.GetFRect(), r = dots.GetFRect();
    EXPECT_NEAR((r.x2 - r.x1) - (dot.x2 - dot.x1), 200, 1e-2) << "horizontal spacing kept";
    // The steps are measured along x, so the rise follows from the angle: 200 × tan 60° ≈ 346.4.
    EXPECT_NEAR((r.y2 - r.y1) - (dot.y2 - dot.y1), 200 * std::tan(60 * std::acos(-1.0) / 180), 1e-1);
    CMTWorkDraw upright(50);
    // At 90° a horizontal step would need an endless rise. The steps are then taken along the row
    // itself, so two steps of 100 give a height of 200.
    upright.DrawDotSteelsByXSpace(CDPoint(0, 0, 0), {100, 100}, 90);
    const CFRect u = upright.GetFRect();
    EXPECT_NEAR((u.y2 - u.y1) - (dot.y2 - dot.y1), 200, 1e-2) << "right angles keep their steps";
}

TEST_F(QdWorkLeaders, LabelShapeByCode) {
    // The code picks the leader's angle. An empty or unknown code falls back to 90, the same as
    // "TC".
    const struct {
        const char* code;
        double angle;
    } codes[] = {{"TR", 45}, {"TC", 90}, {"TL", 135}, {"BL", 225}, {"BC", 270}, {"BR", 315}, {"", 90}, {"XX", 90}};
    for (const auto& c : codes) {
        for (bool third : {false, true}) {
            // Both signs are run because the fixed offsets for slanted leaders and for a third
            // text line must take the sign of the offset given, not always point to the positive
            // side.
            for (double sign : {1.0, -1.0}) {
                CMTDrawLineLeaderDim d;
                d.m_strAlign = c.code;
                d.m_strText3 = third ? "第三行" : "";
                d.m_fLabelX = 123 * sign;
                d.m_fLabelY = 321 * sign;
                double x = 0, y = 0, a = 0;
                quaydraw::LeaderDimTestAccess::Shape(d, x, y, a);
                EXPECT_EQ(a, c.angle) << c.code;
                EXPECT_EQ(y, third ? 500 * sign : 321 * sign) << c.code;
                // True for 90 and 270, where the leader has no sideways lean and the given x is
                // kept. The four slanted angles replace x with 800, or with 1000 when there is a
                // third text line.
                const bool right = std::fmod(c.angle, 90) == 0;
                EXPECT_EQ(x, right ? 123 * sign : (third ? 1000 : 800) * sign) << c.code;
                // A slanted leader moves sideways as it climbs, by y / tan(angle). For "TR"
                // without a third line that is 800 + 321 = 1121; for "TL" the tangent is negative
                // and it becomes 800 - 321 = 479.
                EXPECT_NEAR(d.GetLabel_X(), right ? x : x + y / std::tan(a * std::acos(-1.0) / 180), 1e-9);
                EXPECT_EQ(d.GetLabel_Y(), y);
            }
        }
    }
    // In manual mode the alignment code is ignored: "TR" would give 45, yet the angle is 135, and
    // the given x of 10 is not replaced by a fixed offset.
    CMTDrawLineLeaderDim manual;
    manual.m_nManual = 1;
    manual.m_strAlign = "TR";
    manual.m_fLabelX = 10;
    double x = 0, y = 0, a = 0;
    quaydraw::LeaderDimTestAccess::Shape(manual, x, y, a);
    EXPECT_EQ(a, 135);
    EXPECT_EQ(x, 10);

    // The label point lies at the end of all the spacings, counted from the start point. Direction
    // 1 adds them to y, 2 + 100 + 150 = 252; direction 0 adds them to x, 1 + 250 = 251.
    CMTDrawLineLeaderDim along;
    along.SetStartPt(CDPoint(1, 2, 0), 1);
    along.m_aSpacing = {100, 150};
    EXPECT_EQ(along.GetLabelPt().y, 252);
    along.m_nDirection = 0;
    EXPECT_EQ(along.GetLabelPt().x, 251);
}

TEST_F(QdWorkLeaders, TickedLeaderEndsInTheMarkCircle) {
    // The sign of the last run decides on which side the circle hangs. Zero is included because it
    // has to fall on one side, and it counts as left.
    for (double run : {-800.0, 0.0, 800.0}) {
        CMTWorkDraw wd(50);
        const double lengths[] = {300, 600, run};
        const std::string texts[] = {"8Φ12", ""};
        wd.DrawLeaderSteelDimEx(0, 0, {200, 200}, lengths, texts, "3", 135, 0, 1);
        const DXF& d = *wd.GetDXFPtr();
        const double r = wd.GetLeaderDimDia() / 2;
        // The leader starts at the first length in x and the sum of the spacings in y, (300, 400).
        // At 135° a rise of 600 shifts it by k = -600, so the slanted part ends at (-300, 1000).
        const double lx = 300, ly = 400, k = 600 / std::tan(135 * std::acos(-1.0) / 180);
        auto circles = All<ACAD_CIRCLE>(d, DXF_CIRCLE);
        ASSERT_EQ(circles.size(), 1u);
        // The circle touches the end of the run, so its centre lies one radius further out: 500 +
        // r for a run of 800, -1100 - r for -800 and -300 - r for 0.
        EXPECT_NEAR(circles[0]->center.x, lx + k + run + (run < 1e-5 ? -r : r), 1e-2) << run;
        EXPECT_NEAR(circles[0]->center.y, ly + 600, 1e-2);
        EXPECT_NEAR(circles[0]->radius, r, 1e-3);
        EXPECT_EQ(circles[0]->m_strLayer, "标注");
        const ACAD_TEXT* mark = FindText(d, "3");
        ASSERT_NE(mark, nullptr);
        const Anchor m = AnchorOf(d, *mark, "MC");
        EXPECT_NEAR(m.x, circles[0]->center.x, 1e-2);
        EXPECT_NEAR(m.y, circles[0]->center.y, 1e-2);
        ASSERT_NE(FindText(d, "8Φ12"), nullptr);
        // Two ticks, the run through them, the extension.
        EXPECT_GE(All<ACAD_LINE>(d, DXF_LINE).size(), 4u);
    }
}

TEST_F(QdWorkLeaders, DotLeadersVerticalHorizontalAndRows) {
    CMTWorkDraw wd(50);
    const double r = wd.GetLeaderDimDia() / 2;
    // With a last length of 0 the leader goes straight up from (500, 200) by 800, and the mark's
    // circle sits on top at 1000 + r.
    const double vertical[] = {500, 200, 800, 0};
    wd.DrawDotLeaderSteelDimEx(0, 0, vertical, {CDPoint(0, -100, 0)}, "4Φ16", "5");
    const DXF& d = *wd.GetDXFPtr();
    const Anchor mark = AnchorOf(d, *FindText(d, "5"), "MC");
    EXPECT_NEAR(mark.x, 500, 1e-2);
    EXPECT_NEAR(mark.y, 1000 + r, 1e-2);
    const ACAD_TEXT* label = FindText(d, "4Φ16");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->angle, 90, 1e-4);
    // The text is turned by 90°, so its top edge faces left. Anchoring that edge at 500 + r places
    // the whole label to the right of the leader.
    EXPECT_NEAR(AnchorOf(d, *label, "TC").x, 500 + r, 1e-2);

    CMTWorkDraw flat(50);
    // A last length other than 0 adds a horizontal run: up from 200 by 300, then 600 to the right,
    // with the circle's centre one radius past the end.
    const double horizontal[] = {500, 200, 300, 600};
    flat.DrawDotLeaderSteelDimEx(0, 0, horizontal, {CDPoint(100, 0, 0)}, "2Φ20", "7");
    const DXF& f = *flat.GetDXFPtr();
    const Anchor m7 = AnchorOf(f, *FindText(f, "7"), "MC");
    EXPECT_NEAR(m7.x, 500 + 600 + r, 1e-2);
    EXPECT_NEAR(m7.y, 200 + 300, 1e-2);
    bool knee = false, fromDot = false;
    // Lines are searched rather than indexed, so the drawing order does not matter. The leader
    // from the dot at x = 100 must end at 600, shifted by the same 500 as the one from the start
    // point, which keeps both parallel.
    for (const ACAD_LINE* l : All<ACAD_LINE>(f, DXF_LINE)) {
        knee |= std::fabs(l->p1.x) < 1e-3 && std::fabs(l->p2.x - 500) < 1e-3 && std::fabs(l->p2.y - 200) < 1e-3;
        fromDot |= std::fabs(l->p1.x - 100) < 1e-3 && std::fabs(l->p2.x - 600) < 1e-3;
    }
    EXPECT_TRUE(knee);
    EXPECT_TRUE(fromDot);

    CMTWorkDraw rows(50);
    const double lengths[] = {400, 150, 0, 0};
    rows.DrawYLeaderSteelDim(0, 0, 3000, lengths, 50, "6Φ12", "9");
    const DXF& y = *rows.GetDXFPtr();
    // What is left of the height after 150 at both ends and the circle's diameter is shared
    // equally above and below the circle. The centre at 150 + k + r therefore comes out at 1500,
    // the middle of 3000, whatever the diameter is.
    const double k = (3000 - 2 * 150 - rows.GetLeaderDimDia()) / 2;
    int marks = 0;
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(y, DXF_TEXT)) {
        if (t->text != "9") continue;
        ++marks;
        EXPECT_NEAR(AnchorOf(y, *t, "MC").y, 150 + k + r, 1e-2);
    }
    EXPECT_EQ(marks, 1) << "the upper leader has no mark";
}

TEST_F(QdWorkLeaders, ObjectsDrawAndMirror) {
    CMTWorkDraw wd(50);
    CMTDrawDotLeaderDim dot;
    dot.SetStartPt(CDPoint(0, 0, 0));
    dot.m_aDots = {CDPoint(200, 0, 0)};
    dot.m_strText1 = "2Φ25";
    dot.m_strText2 = "4";
    dot.m_fLabelY = 300;
    dot.m_fLabelX = 600;
    dot.Draw_Mirror(wd, "5");
    const DXF& d = *wd.GetDXFPtr();
    const double r = wd.GetLeaderDimDia() / 2, endY = 200 + 300;
    const Anchor m4 = AnchorOf(d, *FindText(d, "4"), "MC"), m5 = AnchorOf(d, *FindText(d, "5"), "MC");
    EXPECT_NEAR(m4.y, endY, 1e-2);
    // The mirror axis lies 2r above the label end, so a mark at endY lands at endY + 4r. The two
    // circles of radius r then stand 2r apart, and x does not change.
    EXPECT_NEAR(m5.y, endY + 2 * 2 * r, 1e-2) << "mirrored about the label end raised by 2r";
    EXPECT_NEAR(m5.x, m4.x, 1e-2);

    CMTWorkDraw lines(50);
    CMTDrawLineLeaderDim line;
    line.SetStartPt(CDPoint(0, 0, 0), 1);
    line.m_aSpacing = {150, 150};
    line.m_strAlign = "TR";
    line.m_strText1 = "2";
    line.m_strText2 = "Φ12@150";
    line.Draw(lines);
    const DXF& l = *lines.GetDXFPtr();
    const auto circles = All<ACAD_CIRCLE>(l, DXF_CIRCLE);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->center.x, line.GetLabel_X() + lines.GetLeaderDimDia() / 2, 1e-2);
    // The label offset is counted from the end of the spacings, 150 + 150 = 300, not from the
    // start point.
    EXPECT_NEAR(circles[0]->center.y, 300 + line.GetLabel_Y(), 1e-2);
    EXPECT_NE(FindText(l, "Φ12@150"), nullptr);
}

}  // namespace
