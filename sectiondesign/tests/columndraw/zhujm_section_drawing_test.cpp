// The column section drawings read back from the pen's entities: the
// stirrup layouts of the rectangle and I section, the circle, the placed
// drawing with its checks and restored state, the bars, the annotation
// and the row labels, and the bar positions they read.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "support/pen_probe.h"

namespace zhujm_draw_test {

using pen_probe::Point;
using pen_probe::Poly;
using pen_probe::Probe;

// Offsets in x and y differ and are nonzero, so a drawing that drops or swaps the insertion point
// misses the expected coordinates.
constexpr float kX = 1000, kY = 2000;  // an origin away from zero

// Fixture that ties input data, result and bar selection together for one section. The constructor
// sets both pData pointers to this object's own data, so a test can change c.data afterwards and
// the drawing code reads the change through them. Defaults are a 600 × 800 section, direction flag
// 1 and two legs in each stirrup direction.
struct Column {
    CZhuJMData data;
    CZhuJMResult result;
    CZhuXuanJinRes& s = result.XuanJin;

    explicit Column(int shape, float b = 600, float h = 800) {
        data.nJMType = shape;
        data.fB = b;
        data.fH = h;
        data.nPJFangXiang = 1;
        data.bSideGouZao = 0;
        result.pData = &data;
        s.pData = &data;
        s.GJ1.m_nLegs = 2;
        s.GJ2.m_nLegs = 2;
        s.GJ1.m_szPJ = "d10@100(2)";
        s.GJ1.m_nD = 10;
        s.GJ1.m_nS = 100;
    }
    // A copied object would keep pData pointers and the reference s aimed at the source object, so
    // helpers take a Column by reference.
    Column(const Column&) = delete;
    // A row of one or two kinds; the face's combined text and area follow.
    void Row(CZongJinOneEdge& face, int k, const std::string& first, const std::string& second = "",
             int mark1 = 1, int mark2 = 2) {
        CZongJinPai& row = face.m_Pai[k];
        row.m_szPJ1 = first;
        row.m_szPJ2 = second;
        row.m_nMark1 = mark1;
        row.m_nMark2 = mark2;
        face.m_szPJ[k] = second.empty() ? first : first + "+" + second;
        // The maximum keeps the count right when rows are filled out of order: row 1 and then row
        // 0 still gives 2.
        face.m_nPaiNum = std::max(face.m_nPaiNum, k + 1);
        // The face text comes from row 0 whichever row was just filled, so row 0 has to be filled
        // for the face to have its own notation.
        face.m_szOneEdgePJ = face.m_szPJ[0];
        // A fixed positive area; it is not computed from the notation.
        face.m_dArea = 1000;
    }
    // Bars at the coordinates, of diameter d.
    static void Bars(CZongJinPai& row, int d, std::initializer_list<float> at) {
        // Positions are appended to those already in the row, and the count is then taken from the
        // whole list, so a second call adds bars instead of replacing them.
        for (float v : at) row.m_Bars.push_back({d, v});
        row.m_nNum = static_cast<int>(row.m_Bars.size());
    }
};

// Compares straight-line distance, not each axis separately; the tolerance absorbs float rounding
// in coordinates of a few thousand.
bool Near(Point p, float x, float y, float tol = 0.05f) { return std::hypot(p.x - x, p.y - y) < tol; }

bool HasVertex(const Poly& p, float x, float y) {
    return std::any_of(p.pts.begin(), p.pts.end(), [&](Point v) { return Near(v, x, y); });
}

// A closed four-corner stirrup by its lower-left corner and size.
bool HasHoop(const Probe& pr, float x, float y, float w, float h) {
    // Corners 0 and 2 are opposite, so this fixes position and size together. The outline must
    // start at its lower-left corner, but may run either way round.
    for (const Poly* p : pr.Closed())
        if (p->pts.size() == 4 && Near(p->pts[0], x, y) && Near(p->pts[2], x + w, y + h)) return true;
    return false;
}

// An open two-point bar between the points (ties), either way round.
bool HasTie(const Probe& pr, float x1, float y1, float x2, float y2) {
    for (const Poly* p : pr.Open())
        if (p->pts.size() == 2 && ((Near(p->pts[0], x1, y1) && Near(p->pts[1], x2, y2)) ||
                                   (Near(p->pts[1], x1, y1) && Near(p->pts[0], x2, y2))))
            return true;
    return false;
}

// Counts the open two-point polylines of the whole drawing, so a test can show that no ties exist
// beyond those it looked up by position.
int TieCount(const Probe& pr) {
    return static_cast<int>(std::count_if(pr.polys.begin(), pr.polys.end(),
                                          [](const Poly& p) { return !p.closed && p.pts.size() == 2; }));
}

// ---- rectangle stirrups ----

TEST(SdColumnDrawRect, StirrupLayoutsByLegCountsAndSwitch) {
    // 600 × 800, c 10, t 10, d 20: hoop corner (x − 295, y + 5), 590 × 790.
    const float xl = kX - 295, yl = kY + 5;
    {
        SCOPED_TRACE("legs 4 × 4, polygons on: hoop and octagon, hook at vertex 5");
        // Each block of this test sets the polygon switch itself, so no case depends on the value
        // an earlier one used.
        calcframe::Scoped<int> polygons(G_TbEnv.nPolygonBinder, 1);
        Column c(0);
        c.s.GJ1.m_nLegs = 4;
        c.s.GJ2.m_nLegs = 4;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_JX(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_TRUE(HasHoop(pr, xl, yl, 590, 790));
        const Poly* octagon = nullptr;
        for (const Poly* p : pr.Closed())
            if (p->pts.size() == 8) octagon = p;
        // Ends the test here if no octagon was drawn, because the vertex checks below dereference
        // the pointer.
        ASSERT_NE(octagon, nullptr);
        // Half the octagon's flat sides: a sixth of 560 and of 760, the section less 20 at each
        // face. That gives 93.33 and 126.67, so the bottom side runs from x = 906.67 to 1093.33
        // and the right side from y = 2273.33 to 2526.67.
        const float s6 = 560.0f / 6, q6 = 760.0f / 6;
        const Point want[] = {{kX - s6, yl}, {kX + s6, yl}, {kX + 295, kY + 400 - q6}, {kX + 295, kY + 400 + q6},
                              {kX + s6, kY + 795}, {kX - s6, kY + 795}, {kX - 295, kY + 400 + q6},
                              {kX - 295, kY + 400 - q6}};
        // Vertices are compared by index, so the drawing must start at the left end of the bottom
        // side and go counterclockwise. The hook check below relies on the same numbering.
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(Near(octagon->pts[i], want[i].x, want[i].y)) << i;
        // The hoop's two hooks start beside its top-left corner; the
        // octagon's two beside vertex 5.
        int nearHook = 0;
        // Vertex 5 is at (906.67, 2795) and the hoop's top-left corner at (705, 2795), about 202
        // away. The radius of 100 therefore picks out the octagon's hooks and leaves out those
        // beside the hoop corner.
        for (const auto& l : pr.lines) nearHook += std::hypot(l.a.x - want[5].x, l.a.y - want[5].y) < 100;
        EXPECT_EQ(nearHook, 2);
        EXPECT_EQ(TieCount(pr), 0);
    }
    {
        SCOPED_TRACE("legs 2 × 5, polygons on: the rectangular layout");
        calcframe::Scoped<int> polygons(G_TbEnv.nPolygonBinder, 1);
        Column c(0);
        c.s.GJ1.m_nLegs = 2;
        c.s.GJ2.m_nLegs = 5;
        CPenSGT pen;
        c.result.Draw_JieMian_JX(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_TRUE(HasHoop(pr, xl, yl, 590, 790));
        // Five legs across the depth are two from the outer hoop, two from this inner one and one
        // tie. The inner hoop starts a quarter of the way up, at 2202.5, and is half as high, so
        // it ends at 2597.5, centred on the tie at 2400.
        EXPECT_TRUE(HasHoop(pr, xl, yl + 790.0f / 4, 590, 395));
        EXPECT_TRUE(HasTie(pr, kX - 280, kY + 400, kX + 280, kY + 400));
        // Even with polygons switched on, these unequal leg counts must not produce an octagon.
        for (const Poly* p : pr.Closed()) EXPECT_EQ(p->pts.size() == 8 || p->pts.size() == 9, false);
    }
    {
        SCOPED_TRACE("legs 3 × 4, flag 1, side bars, polygons off: hoop and three ties");
        calcframe::Scoped<int> polygons(G_TbEnv.nPolygonBinder, 0);
        Column c(0);
        c.data.bSideGouZao = 1;
        c.s.GJ1.m_nLegs = 3;
        c.s.GJ2.m_nLegs = 4;
        CPenSGT pen;
        c.result.Draw_JieMian_JX(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_TRUE(HasHoop(pr, xl, yl, 590, 790));
        EXPECT_TRUE(HasTie(pr, kX, kY + 20, kX, kY + 780));
        // Offset of the two horizontal ties from mid-height: 131.67 − 5 − 10 = 116.67, which puts
        // them at y = 2283.33 and 2516.67.
        const float e4 = 790.0f / 6 - 5 - 10;
        EXPECT_NEAR(e4, 116.67f, 0.01f);
        EXPECT_TRUE(HasTie(pr, kX - 280, kY + 400 - e4, kX + 280, kY + 400 - e4));
        EXPECT_TRUE(HasTie(pr, kX - 280, kY + 400 + e4, kX + 280, kY + 400 + e4));
        // One vertical tie for the third leg of GJ1 and two horizontal ones for the inner legs of
        // GJ2; the total rules out extras.
        EXPECT_EQ(TieCount(pr), 3);
    }
    {
        SCOPED_TRACE("legs 4 primary across the depth (flag 0): two hoops of 2/3 height");
        calcframe::Scoped<int> polygons(G_TbEnv.nPolygonBinder, 0);
        Column c(0);
        // With flag 1 the cases above take the legs stacked up the depth from GJ2. With flag 0
        // they come from GJ1, while GJ2 keeps its two.
        c.data.nPJFangXiang = 0;
        c.s.GJ1.m_nLegs = 4;
        CPenSGT pen;
        c.result.Draw_JieMian_JX(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_TRUE(HasHoop(pr, xl, yl, 590, 790 * 2.0f / 3));
        // The hoops span y = 2005 to 2531.67 and 2268.33 to 2795. They overlap in the middle
        // third, so their horizontal sides form four evenly spaced legs.
        EXPECT_TRUE(HasHoop(pr, xl, yl + 790.0f / 3, 590, 790 * 2.0f / 3));
    }
}

// ---- I section ----

// 300 × 1000 web, flanges 600 wide, the top one 150 deep.
void ISection(Column& c, float hf, float haunch) {
    c.data.fBfB = c.data.fBfT = 600;
    c.data.fHfB = hf;
    c.data.fHhB = haunch;
    c.data.fHfT = 150;
    c.data.fHhT = 0;
    c.Row(c.s.ZJXia, 0, "4D20");
    c.Row(c.s.ZJShang, 0, "4D20");
    Column::Bars(c.s.ZJXia.m_Pai[0], 20, {-270, -90, 90, 270});
    Column::Bars(c.s.ZJShang.m_Pai[0], 20, {-270, -90, 90, 270});
}

TEST(SdColumnDrawI, FlangeAndWebStirrups) {
    {
        SCOPED_TRACE("hf 80 without haunch: open four-point bottom stirrup");
        Column c(4, 300, 1000);
        ISection(c, 80, 0);
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_GZX(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        bool found = false;
        // The stirrup is a U open upwards: down the right side, along the bottom and up the left.
        // Its ends stop 5 below the top of the 80 deep flange, at y = 2075.
        for (const Poly* p : pr.Open())
            if (p->pts.size() == 4 && Near(p->pts[0], kX + 295, kY + 75) && Near(p->pts[1], kX + 295, kY + 5) &&
                Near(p->pts[2], kX - 295, kY + 5) && Near(p->pts[3], kX - 295, kY + 75))
                found = true;
        EXPECT_TRUE(found);
        // The 13-point outline.
        ASSERT_FALSE(pr.Closed().empty());
        // Taking the front element relies on the section outline being the first closed polyline
        // drawn, ahead of any hoop.
        EXPECT_EQ(pr.Closed().front()->pts.size(), 13u);
    }
    {
        SCOPED_TRACE("hf 150 without haunch: closed hoop round the first bottom row");
        Column c(4, 300, 1000);
        ISection(c, 150, 0);
        CPenSGT pen;
        c.result.Draw_JieMian_GZX(kX, kY, &pen, 1);
        EXPECT_TRUE(HasHoop(pen_probe::Read(pen), kX - 270 - 10 - 5, kY + 5, 590, 140));
    }
    {
        SCOPED_TRACE("a one-leg stirrup ends the haunch stirrup at the middle");
        Column c(4, 300, 1000);
        ISection(c, 150, 50);
        c.s.GJ1.m_nLegs = 1;
        CPenSGT pen;
        c.result.Draw_JieMian_GZX(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // The haunch rises 50 over an overhang of (600 − 300)/2 = 150. Carrying that slope on
        // across half the web, another 150, adds 50 more, so the sides meet on the centre line at
        // y = 2195 + 50 = 2245.
        const float yh = kY + 150 + 50 - 10 + 5 + 300.0f * 50 / (600 - 300);
        bool found = false;
        // First and last points coincide at the middle, yet the polyline stays open, so it has to
        // be sought among the open ones.
        for (const Poly* p : pr.Open())
            if (p->pts.size() == 6 && Near(p->pts[0], kX, yh) && Near(p->pts[5], kX, yh)) found = true;
        EXPECT_TRUE(found);
        EXPECT_TRUE(HasTie(pr, kX, kY + 20, kX, kY + 980));  // the single web leg
    }
    {
        SCOPED_TRACE("web ties spaced (2a + h − hf′ − hf)/(n + 1)");
        Column c(4, 300, 1000);
        ISection(c, 150, 0);
        c.data.asShang = 40;
        c.Row(c.s.ZJZuo, 0, "3D20");
        // Row leaves the bar count alone, so it is set by hand; three side bars give three ties
        // and four spaces.
        c.s.ZJZuo.m_Pai[0].m_nNum = 3;
        CPenSGT pen;
        c.result.Draw_JieMian_GZX(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // The divided length reaches 40 into each flange, from y = 2110 to 2890. The spacing is
        // 780 / 4 = 195, which puts the ties at 2305, 2500 and 2695, symmetric about mid-height.
        const float sp = (2 * 40.0f + 1000 - 150 - 150) / 4;
        for (int i = 1; i <= 3; ++i) {
            const float yi = kY + 150 - 40 + i * sp;
            EXPECT_TRUE(HasTie(pr, kX - 130, yi, kX + 130, yi)) << i;
        }
    }
}

// ---- circle ----

void Circle(Column& c, const std::string& first, const std::string& second = "") {
    c.data.fD = 800;
    c.data.fAxisYPos = 400;
    c.data.fAxisXPos = 400;
    // Both marks are set even when there is no second kind, so the label test can tell a
    // suppressed mark from one that was never given.
    c.Row(c.s.ZJYuan, 0, first, second, 5, 6);
}

TEST(SdColumnDrawCircle, RingStirrupAndLabels) {
    // The stirrup line lies 5 inside the 400 radius and the bar centres 20 inside it.
    const float Rh = 395, R = 380;
    // The stirrup label starts on the stirrup circle between two bars. Twelve bars stand 30° apart
    // and the label sits at 45°, midway between 30° and 60°. Nine bars stand 40° apart and it sits
    // at 30°, since 395·cos 30° = 342.08 and 395·sin 30° = 197.5.
    const struct {
        const char* first;
        const char* second;
        int bars;
        float ax, ay;  // stirrup label anchor from the centre
    } cases[] = {
        {"6D20", "6D18", 12, Rh / std::numbers::sqrt2_v<float>, Rh / std::numbers::sqrt2_v<float>},
        {"9D20", "", 9, 342.08f, 197.5f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bars);
        Column c(1);
        Circle(c, k.first, k.second);
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_YX(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        // The number of dots must match first, because the expected angle of each one is derived
        // from the bar count.
        ASSERT_EQ(pr.dots.size(), static_cast<std::size_t>(k.bars));
        for (std::size_t i = 0; i < pr.dots.size(); ++i) {
            EXPECT_NEAR(std::hypot(pr.dots[i].x - kX, pr.dots[i].y - kY), R, 0.05f);
            const float a = std::atan2(pr.dots[i].y - kY, pr.dots[i].x - kX) * 180 / std::numbers::pi_v<float>;
            const float want = 360.0f / k.bars * i;
            // Dots must come in counterclockwise order from the positive x axis. atan2 returns
            // −180° to 180°, so both sides are brought into one turn: bar 7 of nine reads −80° and
            // becomes 280°, which is 7 · 40°.
            EXPECT_NEAR(std::fmod(a + 360, 360), std::fmod(want, 360), 0.05f) << i;
        }
        // The outline and the axis bubbles are circles too, so the stirrup is identified by both
        // radius and centre.
        const bool stirrup = std::any_of(pr.circles.begin(), pr.circles.end(), [&](const pen_probe::Round& r) {
            return std::fabs(r.r - Rh) < 0.05f && Near({r.x, r.y}, kX, kY);
        });
        EXPECT_TRUE(stirrup);
        EXPECT_GE(pr.LinesFrom(kX + k.ax, kY + k.ay), 1) << "stirrup label";
        // This leader starts at the centre of the first bar, at angle zero.
        EXPECT_GE(pr.LinesFrom(kX + R, kY), 1) << "first-kind label";
        EXPECT_EQ(pr.TextCount("5"), 1);
        EXPECT_EQ(pr.TextCount("6"), k.second[0] ? 1 : 0);
    }
}

TEST(SdColumnDrawCircle, TooManyBarsAndNoBars) {
    {
        Column c(1);
        Circle(c, "1001D20");
        // Clears the earlier state so that the last message read below belongs to this drawing.
        calcframe::ResetMessageState();
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_YX(kX, kY, &pen, 1), 0);
        EXPECT_EQ(pen.GetEntityCount(), 0);
        const auto msgs = calcframe::Messages();
        ASSERT_FALSE(msgs.empty());
        EXPECT_EQ(msgs.back(), (calcframe::Message{0, "纵筋根数太多!"}));
        CPenSGT placed;
        // The same column through Draw_JieMian returns 1 although nothing is drawn, so its return
        // value alone does not show that the pen received entities.
        EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &placed, 1), 1);
        EXPECT_EQ(placed.GetEntityCount(), 0);
    }
    {
        // A notation of no bars: outline and stirrup, no ring or labels.
        Column c(1);
        Circle(c, " ");
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_YX(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_TRUE(pr.dots.empty());
        EXPECT_EQ(pr.circles.size(), 5u);  // outline, stirrup, its mark, the two axis bubbles
        EXPECT_EQ(pr.TextCount("5"), 0);
    }
}

// ---- the placed drawing ----

// A drawable rectangle: two bottom and top bars, side rows, stirrups.
void DrawableRect(Column& c) {
    for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia, &c.s.ZJZuo, &c.s.ZJYou}) c.Row(*f, 0, "4D20", "", 3, 4);
    c.s.GJ1.m_nMark = 7;
    c.s.YYShang.m_nMark1 = 8;
    // Comes after the rows are filled. A top row without positions makes Draw_JieMian return 0, as
    // ShapesAndChecks shows.
    c.result.FillBarPositions();
}

TEST(SdColumnDrawPlaced, MarksAndLabelsRestoredOnEveryReturn) {
    Column c(0);
    DrawableRect(c);
    c.result.nBianHaoMode = 2;
    c.data.szAxisY = "0";
    c.data.szAxisX = "B";
    CPenSGT pen;
    EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &pen, 1), 1);
    const Probe pr = pen_probe::Read(pen);
    // No mark bubble: every text is a notation or the axis label.
    EXPECT_EQ(pr.TextCount("3"), 0);
    EXPECT_EQ(pr.TextCount("7"), 0);
    EXPECT_EQ(pr.TextCount("-10000"), 0);
    EXPECT_EQ(pr.TextCount("0"), 0) << "the axis \"0\" has an empty bubble";
    EXPECT_EQ(pr.TextCount("B"), 1);
    // Hiding the bubbles must leave no trace in the caller's data: marks and axis names hold their
    // earlier values once the drawing returns.
    EXPECT_EQ(c.s.ZJShang.m_Pai[0].m_nMark1, 3);
    EXPECT_EQ(c.s.ZJYou.m_Pai[0].m_nMark2, 4);
    EXPECT_EQ(c.s.GJ1.m_nMark, 7);
    EXPECT_EQ(c.s.YYShang.m_nMark1, 8);
    EXPECT_EQ(c.data.szAxisY, "0");

    // A failed check: flag 0 without left rows draws nothing, restores all.
    c.data.nPJFangXiang = 0;
    // Row 0 keeps its notation and bars; only the row count says that the left face is empty, and
    // that is enough to fail the check.
    c.s.ZJZuo.m_nPaiNum = 0;
    CPenSGT failed;
    EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &failed, 1), 0);
    EXPECT_EQ(failed.GetEntityCount(), 0);
    // The early return has to restore the same state as the successful one.
    EXPECT_EQ(c.data.szAxisY, "0");
    EXPECT_EQ(c.s.ZJShang.m_Pai[0].m_nMark1, 3);
}

TEST(SdColumnDrawPlaced, ShapesAndChecks) {
    {
        SCOPED_TRACE("rectangle placed on the axes: outline from x − b1, y − h1");
        Column c(0);
    DrawableRect(c);
        // The offsets are named after the axis they locate: fAxisYPos shifts the section along x
        // and fAxisXPos along y. The lower-left corner thus lands at (900, 1800).
        c.data.fAxisYPos = 100;
        c.data.fAxisXPos = 200;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        ASSERT_FALSE(pr.Closed().empty());
        EXPECT_TRUE(Near(pr.Closed().front()->pts[0], kX - 100, kY - 200));
    }
    for (int shape : {2, 3}) {
        SCOPED_TRACE(shape);
        Column c(0);
    DrawableRect(c);
        // The type changes only after a complete rectangle is set up, so the empty pen is due to
        // the shape and not to missing reinforcement. The call still returns 1.
        c.data.nJMType = shape;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &pen, 1), 1);
        EXPECT_EQ(pen.GetEntityCount(), 0);
    }
    {
        SCOPED_TRACE("a top row without bar positions");
        Column c(0);
    DrawableRect(c);
        // The notation stays in place, which shows that text without bar positions does not pass
        // the check.
        c.s.ZJShang.m_Pai[0].m_Bars.clear();
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &pen, 1), 0);
        EXPECT_EQ(pen.GetEntityCount(), 0);
    }
    {
        SCOPED_TRACE("a circle without a ring notation");
        Column c(1);
        // An empty notation makes Draw_JieMian return 0, whereas the blank one given directly to
        // Draw_JieMian_YX above still yields outline and stirrup.
        Circle(c, "");
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian(kX, kY, &pen, 1), 0);
    }
}

TEST(SdColumnDrawError, OutlineAndDimensionsByShape) {
    // Shapes 0, 3 and 4 give one closed outline with two dimensions, shapes 1 and 2 one circle
    // with a single dimension. Shapes 2 and 3 get an outline here although Draw_JieMian leaves
    // them blank.
    const struct {
        int shape;
        std::size_t outlines, rounds, dims;
    } cases[] = {{0, 1, 0, 2}, {3, 1, 0, 2}, {4, 1, 0, 2}, {1, 0, 1, 1}, {2, 0, 1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shape);
        Column c(4, 300, 1000);
        // One fixture carries the width, height, flange and diameter values together, so only the
        // shape type differs between cases.
        ISection(c, 150, 0);
        c.data.nJMType = k.shape;
        c.data.fD = 800;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_JieMian_Error(kX, kY, &pen, 1, "not shown"), 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_EQ(pr.Closed().size(), k.outlines);
        EXPECT_EQ(pr.circles.size(), k.rounds);
        EXPECT_EQ(pr.dims.size(), k.dims);
        // The message passed in must not turn up as text in the drawing.
        EXPECT_EQ(pr.TextCount("not shown"), 0);
    }
}

}  // namespace zhujm_draw_test
