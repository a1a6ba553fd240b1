// Geometry of 3D lines and planar domains: division counts, arc frames and
// points along arcs, the on-line and on-edge tests, the rectangle test,
// closure and loop order.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/run_message_box.h"
#include "model3d/model3d_test_support.h"
#include "winport/message_box.h"

namespace model3d_geometry_test {
namespace {

using model3d_test::Sketch;
// Checks the geometry of lines and domains against values worked out by hand. Each test draws its
// points, lines and domains in a Sketch, which owns them and numbers lines and nodes from 1 in
// creation order, then calls the geometry methods on the returned pointers. Those numbers appear
// in expected message texts and loop orders, so the order of the drawing calls matters. The
// message list is shared by the tests, hence the reset before messages are counted. GetMeshNum
// keeps state in its line, so tests put m_nMeshNum back to 1 to get a fresh count.
constexpr double kPi = std::numbers::pi;

// Counts entries where both the code and the whole text agree, each match adding 1 through the
// bool. The text must be exact, including any line id in it.
int CountMessages(int code, const std::string& text) {
    int n = 0;
    for (const auto& m : calcframe::Messages()) n += m.code == code && m.text == text;
    return n;
}

TEST(FemModel3DDivisions, StraightLines) {
    calcframe::ResetMessageState();
    Sketch s;
    CJsLine3D* line = s.Straight(s.Node(0, 0, 0), s.Node(1, 0, 0));
    line->m_fDivLen = 0.3;
    EXPECT_EQ(line->GetMeshNum(line->GetLength(), 0, 0), 4);  // 1.01 / 0.3 = 3.37 -> 3, raised to even
    EXPECT_EQ(line->GetMeshNum(1.0, 0, 0), 4) << "a count above 1 is kept";
    // Without this the 4 from the calls above would be returned again and m_bNoDivide would go
    // untested.
    line->m_nMeshNum = 1;
    line->m_bNoDivide = 1;
    EXPECT_EQ(line->GetMeshNum(1.0, 0, 0), 1);
    line->m_nMeshNum = 1;
    // The third argument 401 overrides m_bNoDivide, still set here: 2 comes back where 0 gave 1.
    EXPECT_EQ(line->GetMeshNum(1.0, 0, 401), 2);

    // Second line of the sketch, hence id=2 in the message below. Its length of 0.04 is reported
    // as too short, yet a count of 2 is still returned.
    CJsLine3D* shortLine = s.Straight(s.Node(0, 0, 0), s.Node(0.04, 0, 0));
    EXPECT_EQ(shortLine->GetMeshNum(shortLine->GetLength(), 0, 0), 2);
    EXPECT_EQ(CountMessages(7, "注意：线[id=2]的长度过短，请检查输入信息"), 1);
    shortLine->m_nMeshNum = 1;
    // With the second argument at 1 the same short line stays in one piece instead of two.
    EXPECT_EQ(shortLine->GetMeshNum(0.04, 1, 0), 1);

    CJsLine3D* tinyDivision = s.Straight(s.Node(0, 0, 0), s.Node(2, 0, 0));
    tinyDivision->m_fDivLen = 0.01;
    EXPECT_EQ(tinyDivision->GetMeshNum(2.0, 0, 0), 2);  // the division length becomes the length
    // The call writes to the line: the division length 0.01 has been replaced by the length passed
    // in, 2.0.
    EXPECT_EQ(tinyDivision->m_fDivLen, 2.0);
    EXPECT_EQ(CountMessages(7, "注意：线[id=3]的剖分长度过短，请检查输入信息"), 1);
}

TEST(FemModel3DDivisions, ArcsAndSpirals) {
    Sketch s;
    // A quarter circle of radius 10 is 15.708 long; at the default division length of 0.5 that
    // gives 31.4, cut to 31.
    CJsLine3D* quarter = s.About(s.Node(10, 0, 0), s.Node(0, 10, 0), 0, 0, 0);
    EXPECT_EQ(quarter->GetMeshNum(quarter->GetLength(), 0, 0), 32);  // 31 by length, raised to even

    // At 170 degrees the arc is still the shorter way round, so About needs no angle. The two
    // radii give lengths of about 0.30 and 0.59, one below and one above the default division
    // length of 0.5.
    auto arc170 = [&](double r) {
        const double a = 170.0 * kPi / 180.0;
        return s.About(s.Node(r, 0, 0), s.Node(r * std::cos(a), r * std::sin(a), 0), 0, 0, 0);
    };
    CJsLine3D* small = arc170(0.1);
    EXPECT_EQ(small->GetMeshNum(small->GetLength(), 0, 0), 2);
    small->m_nMeshNum = 1;
    EXPECT_EQ(small->GetMeshNum(small->GetLength(), 1, 0), 1);
    CJsLine3D* wider = arc170(0.2);
    // Six pieces bring each down to 170 / 6 = 28.3 degrees. The smaller arc above keeps 2 although
    // its pieces span 85 degrees as well.
    EXPECT_EQ(wider->GetMeshNum(wider->GetLength(), 0, 0), 6);  // 2 by length, 85 degrees each: by angle

    CJsLine3D* spiral = s.Line(s.Node(1, 0, 0), s.Node(0, 1, 1), 3);
    spiral->m_fDivLen = 0.05;
    // The length is passed by hand, so the spiral's own geometry plays no part. By length 10 /
    // 0.05 would be 200, but so small a division length ends in 2 pieces.
    EXPECT_EQ(spiral->GetMeshNum(10.0, 0, 0), 2);
    spiral->m_nMeshNum = 1;
    spiral->m_fDivLen = 0.3;
    // 1.0 / 0.3 = 3.33 gives 3, where a straight line with the same numbers is raised to 4.
    EXPECT_EQ(spiral->GetMeshNum(1.0, 0, 0), 3) << "a spiral's count may be odd";
}

// A count beyond 1000 is reported and kept; inside a run scope the box of
// a repeated text shows once, its repeats go to the sink at 201.
TEST(FemModel3DDivisions, CountOutOfRangeBoxOncePerRun) {
    calcframe::ResetMessageState();
    winport::RecordingMessageBoxBackend boxes;
    // Boxes go to the recording backend while this object lives, so the test can count them.
    winport::ScopedMessageBoxBackend installed(&boxes);
    Sketch s;
    CJsLine3D* a = s.Straight(s.Node(0, 0, 0), s.Node(1000, 0, 0));
    CJsLine3D* b = s.Straight(s.Node(0, 1, 0), s.Node(1000, 1, 0));
    {
        elemsolver::BoxRunScope run;
        // 1000 / 0.5 = 2000 divisions, above the limit of 1000. Both lines raise the same text:
        // the first shows the box, the second becomes the 201 message counted below.
        EXPECT_EQ(a->GetMeshNum(1000.0, 0, 0), 2000);
        EXPECT_EQ(b->GetMeshNum(1000.0, 0, 0), 2000);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "剖分线分段时计算错误");
    EXPECT_EQ(CountMessages(201, "剖分线分段时计算错误"), 1);
    // The kept 2000 would be returned without a new calculation, so the count goes back to 1 to
    // raise the error again after the run scope has ended.
    a->m_nMeshNum = 1;
    EXPECT_EQ(a->GetMeshNum(1000.0, 0, 0), 2000);
    EXPECT_EQ(boxes.Shown().size(), 2u) << "outside a run every box shows";
}

// The parameter t runs from 0 at the line's start to 1 at its end. A tolerance of 0 demands exact
// equality.
void ExpectPoint(CJsLine3D* line, double t, double x, double y, double z, double tol) {
    double px, py, pz;
    line->GetXYZ(t, &px, &py, &pz);
    EXPECT_NEAR(px, x, tol) << "t = " << t;
    EXPECT_NEAR(py, y, tol) << "t = " << t;
    EXPECT_NEAR(pz, z, tol) << "t = " << t;
}

TEST(FemModel3DLineGeometry, HalfCircleTakesItsPlaneFromTheThirdPoint) {
    Sketch s;
    // The two ends and the centre lie on one straight line, so they fix no plane; the third point
    // has to supply it.
    CJsLine3D* half = s.Through(s.Node(1, 0, 0), s.Node(-1, 0, 0), 0, 0, 1);
    EXPECT_EQ(half->m_fArcAngle, kPi);
    double lamda[9];
    half->Get3pLamda(lamda);
    // Entries 6 to 8 hold the normal, and 7 is its y part: (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
    EXPECT_NEAR(lamda[7], -1.0, 1e-12) << "normal along -y: the arc rises through (0, 0, 1)";
    EXPECT_NEAR(half->GetLength(), kPi, 1e-6);
    ExpectPoint(half, 0.5, 0, 0, 1, 1e-6);
    ExpectPoint(half, 1.0, -1, 0, 0, 1e-6);
}

TEST(FemModel3DLineGeometry, LongArcSwapsItsEndsForTheFrameAndRunsStartToEnd) {
    Sketch s;
    const double end = 200.0 * kPi / 180.0, mid = 100.0 * kPi / 180.0;
    // The third point at 100 degrees selects the long way round, 200 degrees, instead of the 160
    // degrees left on the other side.
    CJsLine3D* arc = s.Through(s.Node(2, 0, 0), s.Node(2 * std::cos(end), 2 * std::sin(end), 0), 2 * std::cos(mid),
                               2 * std::sin(mid), 0);
    EXPECT_NEAR(arc->m_fArcAngle, end, 1e-12);
    EXPECT_NEAR(arc->GetLength(), 2 * end, 1e-5);
    ExpectPoint(arc, 0.0, 2, 0, 0, 1e-5);
    ExpectPoint(arc, 0.5, 2 * std::cos(mid), 2 * std::sin(mid), 0, 1e-5);
    ExpectPoint(arc, 1.0, 2 * std::cos(end), 2 * std::sin(end), 0, 1e-5);
    // The frame starts at the end point; the arc passes the frame's angle 0
    // there, and the on-line test takes both sides of it.
    struct Case {
        double degrees, radius;
        int on;
    };
    // At radius 2, 0.3 degrees past an end is about 0.01 away and still counts as on the line,
    // while 5 degrees is about 0.17 away and does not. The last case has a fitting angle but lies
    // 0.02 outside the circle.
    for (const Case c : {Case{100, 2, 1}, Case{199, 2, 1}, Case{200.3, 2, 1}, Case{205, 2, 0}, Case{-0.3, 2, 1},
                         Case{-10, 2, 0}, Case{300, 2, 0}, Case{100, 2.02, 0}}) {
        const double a = c.degrees * kPi / 180.0;
        EXPECT_EQ(arc->PointInLine(c.radius * std::cos(a), c.radius * std::sin(a), 0), c.on) << c.degrees;
    }
    // Angles along it: the polar angle in the frame, from 160 to 360 degrees.
    EXPECT_NEAR(arc->GetMidAngle(0.0), 160.0 * kPi / 180.0, 1e-6);
    // The frame's zero lies at 200 degrees, so the middle at 100 degrees reads 100 - 200 = -100,
    // that is 260, and the start reads 160.
    EXPECT_NEAR(arc->GetMidAngle(0.5), 260.0 * kPi / 180.0, 1e-6);
}

TEST(FemModel3DLineGeometry, StraightLinesAlongAndBeside) {
    Sketch s;
    CJsLine3D* line = s.Straight(s.Node(0, 0, 0), s.Node(0, 10, 0));
    ExpectPoint(line, 0.25, 0, 2.5, 0, 0);
    EXPECT_NEAR(line->GetMidAngle(0.0), 0.0, 1e-7) << "the normal of a line along +y points along +x";
    // The pair 0.009 and 0.011 brackets the sideways tolerance of the on-line test.
    EXPECT_EQ(line->PointInLine(0.009, 5, 0), 1);
    EXPECT_EQ(line->PointInLine(0.011, 5, 0), 0);
    // The nodes are 10 apart, so the 12 can come from m_fLength alone.
    line->m_fLength = 12.0;
    EXPECT_EQ(line->GetLength(), 12.0) << "a given length wins";
}

// The parallelogram's corners are right angles within the domain's
// tolerance (0.01 rad) at 90.5 degrees, not at 91.
TEST(FemModel3DDomainGeometry, RectangleWithinTheAngleTolerance) {
    // Half a degree off is 0.0087 rad, inside the tolerance of 0.01 that Sketch gives a domain;
    // one degree is 0.0175 rad, outside it.
    for (const double degrees : {90.5, 91.0}) {
        Sketch s;
        const double a = degrees * kPi / 180.0, dx = 3 * std::cos(a), dy = 3 * std::sin(a);
        CJsNode3D* p0 = s.Node(0, 0, 0);
        CJsNode3D* p1 = s.Node(4, 0, 0);
        CJsNode3D* p2 = s.Node(4 + dx, dy, 0);
        CJsNode3D* p3 = s.Node(dx, dy, 0);
        CJsDomain3D* d = s.Domain(0, {s.Straight(p0, p1), s.Straight(p1, p2), s.Straight(p2, p3), s.Straight(p3, p0)});
        CFPoint corners[4];
        EXPECT_EQ(d->isRect(corners), degrees < 91.0 ? 1 : 0) << degrees;
        if (degrees < 91.0) {
            // The corners start at the second point, p1, and end with p0 at the origin.
            EXPECT_EQ(corners[0].x, 4.0f);
            EXPECT_EQ(corners[3].x, 0.0f);
            EXPECT_EQ(corners[3].y, 0.0f);
        }
    }
}

TEST(FemModel3DDomainGeometry, RectangleNeedsFourStraightLinesWithMatchingCounts) {
    Sketch s;
    CJsNode3D* p[4] = {s.Node(0, 0, 0), s.Node(4, 0, 0), s.Node(4, 2, 0), s.Node(0, 2, 0)};
    std::vector<CJsLine3D*> sides = {s.Straight(p[0], p[1]), s.Straight(p[1], p[2]), s.Straight(p[2], p[3]),
                                     s.Straight(p[3], p[0])};
    CJsDomain3D* d = s.Domain(0, sides);
    EXPECT_EQ(d->isRect(nullptr), 1);
    // Opposite sides must carry equal counts. A 4 on the bottom alone breaks the match, and the
    // same 4 on the top restores it.
    sides[0]->m_nMeshNum = 4;
    EXPECT_EQ(d->isRect(nullptr), 0);
    sides[2]->m_nMeshNum = 4;
    EXPECT_EQ(d->isRect(nullptr), 1);
    // Split in two along a side: the straight joint is no corner.
    CJsNode3D* mid = s.Node(4, 1, 0);
    // Bottom and top still match at 4 here, so the refusal comes from the fifth line.
    CJsDomain3D* five = s.Domain(0, {sides[0], s.Straight(p[1], mid), s.Straight(mid, p[2]), sides[2], sides[3]});
    EXPECT_EQ(five->isRect(nullptr), 0);
    sides[1]->m_bArc = 1;
    EXPECT_EQ(d->isRect(nullptr), 0);
    d->m_nDomainType = 1;
    EXPECT_EQ(d->isRect(nullptr), 1) << "curved sides pass on a cylinder";
    EXPECT_DOUBLE_EQ(d->GetAreaConstraint(), 0.125);
}

TEST(FemModel3DDomainGeometry, ClosureAndLoopOrder) {
    Sketch s;
    CJsNode3D* p[4] = {s.Node(0, 0, 0), s.Node(1, 0, 0), s.Node(1, 1, 0), s.Node(0, 1, 0)};
    CJsLine3D* l12 = s.Straight(p[0], p[1]);
    CJsLine3D* l23 = s.Straight(p[1], p[2]);
    CJsLine3D* l34 = s.Straight(p[2], p[3]);
    CJsLine3D* l41 = s.Straight(p[3], p[0]);
    CJsDomain3D* d = s.Domain(0, {});
    std::vector<int> out;
    ASSERT_EQ(d->LineArrayToNodeArray({l12, l23, l34, l41}, out), 1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
    out.clear();
    ASSERT_EQ(d->LineArrayToNodeArray({l12, l34, l23, l41}, out), 1);
    // The loop is found by shared points, not list order: it runs 2-1, 1-4, 4-3 and closes 3-2,
    // here the opposite way round.
    EXPECT_EQ(out, (std::vector<int>{2, 1, 4, 3}));
    // Point 1 used three times.
    CJsLine3D* l13 = s.Straight(p[0], p[2]);
    // Point 1 belongs to l12, l13 and l41, and point 4 to l41 alone; a closed loop needs two lines
    // at each point.
    EXPECT_EQ(d->_isClosed({l12, l23, l13, l41}), 0);
    calcframe::ResetMessageState();
    out.clear();
    EXPECT_EQ(d->LineArrayToNodeArray({l12, l23, l13, l41}, out), 0);
    EXPECT_EQ(CountMessages(7, "出错：设置域上线排序时，区域未封闭"), 1);
    EXPECT_TRUE(out.empty());
    // Two separate loops pair up but do not chain.
    CJsNode3D* q[3] = {s.Node(5, 0, 0), s.Node(6, 0, 0), s.Node(6, 1, 0)};
    // Each of the six points has its two lines, so the pairing test passes, but the chain from l12
    // is back at its start after three lines. That gives a different message from the one above.
    EXPECT_EQ(d->LineArrayToNodeArray({l12, l23, l13, s.Straight(q[0], q[1]), s.Straight(q[1], q[2]),
                                       s.Straight(q[2], q[0])},
                                      out),
              0);
    EXPECT_EQ(CountMessages(4, "出错：区域内的线构不成封闭区域"), 1);
    EXPECT_EQ(d->_isClosed({}), 0);
}

TEST(FemModel3DDomainGeometry, PointsOnStraightAndArcEdges) {
    Sketch s;
    CJsNode3D* a = s.Node(1, 0, 0);
    CJsNode3D* b = s.Node(0, 1, 0);
    CJsNode3D* o = s.Node(0, 0, 0);
    CJsDomain3D* sector = s.Domain(0, {s.Straight(o, a), s.About(a, b, 0, 0, 0), s.Straight(b, o)});
    EXPECT_EQ(sector->PointOnEdge(0.5, 0.04, 0), 1) << "straight edges within 0.05";
    EXPECT_EQ(sector->PointOnEdge(0.5, 0.06, 0), 0);
    // Direction of 30 degrees, well inside the quarter arc. Radius 1.005 is accepted and 1.02
    // refused, a tighter limit than the 0.05 of the straight edges.
    const double c = std::cos(kPi / 6), sn = std::sin(kPi / 6);
    EXPECT_EQ(sector->PointOnEdge(c * 1.005, sn * 1.005, 0), 1) << "on the arc";
    EXPECT_EQ(sector->PointOnEdge(c * 1.02, sn * 1.02, 0), 0);
    EXPECT_EQ(sector->PointOnEdge(-c, -sn, 0), 0) << "on the circle, outside the arc";
}

}  // namespace
}  // namespace model3d_geometry_test
