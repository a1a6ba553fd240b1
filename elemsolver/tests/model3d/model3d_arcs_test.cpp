// Arc completion, recognition of curved domains, segments on them, the
// space helpers and the comparators over model objects.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "calcframe/messages.h"
#include "elemsolver/model3d_compare.h"
#include "elemsolver/space3d_helpers.h"
#include "model3d/model3d_test_support.h"

namespace model3d_arcs_test {
namespace {

using model3d_test::Sketch;
// Builds small models through a Sketch and checks the geometry derived from them: arcs completed
// from three points or from a centre, predicates that recognise curved domains, and tests of
// whether a segment lies on such a surface. The surface fixtures keep their Sketch beside the
// domain pointer, so a test can bend one node or field and ask the predicate again on the same
// object. Results that must come out as given constants are compared exactly, derived ones within
// a tolerance. The last two tests leave domains aside and call the space helpers and comparators
// directly.
constexpr double kPi = std::numbers::pi;

TEST(FemModel3DArcs, SweptAnglesByThreePointsAndByCentre) {
    Sketch s;
    // The ends lie a diameter apart, so either side sweeps half a turn; the comparison is exact,
    // without a tolerance.
    EXPECT_EQ(s.Through(s.Node(1, 0, 0), s.Node(-1, 0, 0), 0, 1, 0)->m_fArcAngle, kPi) << "diametric ends";
    const double h = std::sqrt(0.5);
    // The ends are 90 degrees apart and the third point sits at 225 degrees, so the arc must go
    // the long way round: 270 degrees. The next case puts the third point at 45 degrees and gets
    // the short 90.
    CJsLine3D* longer = s.Through(s.Node(1, 0, 0), s.Node(0, 1, 0), -h, -h, 0);
    EXPECT_NEAR(longer->m_fArcAngle, 1.5 * kPi, 1e-12);
    CJsLine3D* shorter = s.Through(s.Node(1, 0, 0), s.Node(0, 1, 0), h, h, 0);
    EXPECT_NEAR(shorter->m_fArcAngle, 0.5 * kPi, 1e-12);
    // Third point past the middle of the long arc: the pieces turn in
    // opposite senses, and the far side decides.
    const double a = 300.0 * kPi / 180.0, t = 60.0 * kPi / 180.0;
    // The end is at 300 degrees and the third point at 60. The second piece covers 240 degrees,
    // which measured the short way is 120 in the other sense; the sweep must still be 60 + 240 =
    // 300.
    CJsLine3D* wide = s.Through(s.Node(1, 0, 0), s.Node(std::cos(a), std::sin(a), 0), std::cos(t), std::sin(t), 0);
    EXPECT_NEAR(wide->m_fArcAngle, a, 1e-12);
    // With 2 as the last argument the same three points that gave 90 degrees above give a full
    // turn: the ends no longer limit the sweep.
    EXPECT_EQ(s.Through(s.Node(1, 0, 0), s.Node(0, 1, 0), h, h, 0, 2)->m_fArcAngle, 6.283185307179586);

    // Without a given angle, two ends and a centre fit both 90 and 270 degrees, and the smaller is
    // taken. The next About call passes 1.5 pi, and that value is kept unchanged.
    CJsLine3D* byCentre = s.About(s.Node(2, 0, 0), s.Node(0, 2, 0), 0, 0, 0);
    EXPECT_NEAR(byCentre->m_fArcAngle, 0.5 * kPi, 1e-12);
    EXPECT_EQ(byCentre->m_fR, 2.0);
    EXPECT_EQ(s.About(s.Node(2, 0, 0), s.Node(0, 2, 0), 0, 0, 0, 1.5 * kPi)->m_fArcAngle, 1.5 * kPi);

    // The ends differ in height, 5 against 7, so the three points do not lie on a level circle.
    // The centre height of 0 and radius of 1 below show that the arc is worked out in plan.
    CJsLine3D* spiral = s.Line(s.Node(1, 0, 5), s.Node(0, 1, 7), 3);
    spiral->m_fThirdPt[0] = h;
    spiral->m_fThirdPt[1] = h;
    spiral->m_fThirdPt[2] = 6;
    // The third point has to be in place before this call, which derives centre, radius and angle
    // from it and the two ends.
    spiral->GetArcInfoby3P();
    EXPECT_EQ(spiral->m_fCenter[2], 0.0);
    EXPECT_NEAR(spiral->m_fR, 1.0, 1e-12);
    EXPECT_NEAR(spiral->m_fArcAngle, 0.5 * kPi, 1e-12);
    // The rise of 2 does not count: the plan arc is about 1.571 long, while the path in space
    // would be about 2.543.
    EXPECT_NEAR(spiral->GetLength(), 0.5 * kPi, 1e-6) << "a spiral's length is that of its plan arc";
}

// Random circles in random planes: centre, radius and sweep come back.
TEST(FemModel3DArcs, RandomCirclesInRandomPlanes) {
    // The fixed seed repeats the same sequence on each run, so the count printed with a failure
    // leads back to the same circle.
    std::mt19937 random(20261219);
    // The third point stays between 10 and 90 percent of the sweep, and the sweep stays 0.3 clear
    // of zero and of a full turn, so no two of the three points fall together.
    std::uniform_real_distribution<double> unit(-1.0, 1.0), share(0.1, 0.9), sweep(0.3, 2 * kPi - 0.3);
    std::uniform_real_distribution<double> radius(0.5, 10.0);
    int checked = 0;
    // Counts accepted circles, not draws: a rejected draw goes round again without raising the
    // count, so 200 circles are really compared.
    while (checked < 200) {
        const double centre[3] = {5 * unit(random), 5 * unit(random), 5 * unit(random)};
        double e1[3] = {unit(random), unit(random), unit(random)}, r[3] = {unit(random), unit(random), unit(random)};
        const double l1 = std::hypot(e1[0], e1[1], e1[2]);
        for (double& v : e1) v /= l1;
        // Takes the part of r along e1 away, which leaves e2 perpendicular to e1; the pair then
        // spans the plane of the circle.
        const double along = r[0] * e1[0] + r[1] * e1[1] + r[2] * e1[2];
        double e2[3] = {r[0] - along * e1[0], r[1] - along * e1[1], r[2] - along * e1[2]};
        const double l2 = std::hypot(e2[0], e2[1], e2[2]);
        // Short vectors would magnify rounding in the frame, so they are drawn again. The test
        // comes after the division by l1, but a zero l1 is still caught here before its quotients
        // are used.
        if (l1 < 0.1 || l2 < 0.1) continue;
        for (double& v : e2) v /= l2;
        const double R = radius(random), phi = sweep(random), s3 = share(random), a0 = 2 * kPi * share(random);
        // Near-diametric pairs take the diameter rules; leave them out.
        if (std::fabs(phi - kPi) < 1e-3 || std::fabs(phi * s3 - kPi) < 1e-3 || std::fabs(phi * (1 - s3) - kPi) < 1e-3)
            continue;
        // Coordinate k of the point at angle a. Because e1 and e2 are perpendicular unit vectors,
        // the point lies at distance R from the centre for whatever angle is passed.
        auto at = [&](double a, int k) { return centre[k] + R * (std::cos(a) * e1[k] + std::sin(a) * e2[k]); };
        Sketch s;
        // The third point lies at the share s3 of the sweep, between start and end, so the
        // expected angle is phi itself even where phi exceeds pi.
        CJsLine3D* arc = s.Through(s.Node(at(a0, 0), at(a0, 1), at(a0, 2)),
                                   s.Node(at(a0 + phi, 0), at(a0 + phi, 1), at(a0 + phi, 2)), at(a0 + phi * s3, 0),
                                   at(a0 + phi * s3, 1), at(a0 + phi * s3, 2));
        for (int k = 0; k < 3; ++k) ASSERT_NEAR(arc->m_fCenter[k], centre[k], 1e-9) << checked;
        ASSERT_NEAR(arc->m_fR, R, 1e-9) << checked;
        ASSERT_NEAR(arc->m_fArcAngle, phi, 1e-9) << checked;
        ++checked;
    }
}

// A quarter cylinder about the z axis, radius 2, height 3: arcs at z = 0
// and z = 3, generators at 90 and 0 degrees.
struct QuarterCylinder {
    Sketch s;
    CJsDomain3D* domain = nullptr;
    // secondTop moves the upper end of the generator at 90 degrees alone; topRadius changes the
    // upper arc and with it the top of the generator at 0 degrees.
    explicit QuarterCylinder(double secondTop = 3.0, double topRadius = 2.0) {
        CJsNode3D* a = s.Node(2, 0, 0);
        CJsNode3D* b = s.Node(0, 2, 0);
        CJsNode3D* c = s.Node(0, topRadius, 3);
        CJsNode3D* d = s.Node(topRadius, 0, 3);
        // A node of its own, though with the defaults it coincides with c: the generator from b
        // can then change length without moving the upper arc's end.
        CJsNode3D* top = s.Node(0, 2, secondTop);
        domain = s.Domain(1, {s.About(a, b, 0, 0, 0), s.Straight(b, top), s.About(c, d, 0, 0, 3), s.Straight(d, a)},
                          {a, b, c, d});
    }
};

TEST(FemModel3DRecognition, CylinderGeneratorsAndRadii) {
    EXPECT_EQ(QuarterCylinder().domain->IsColumn(), 1);
    // The generators are 3 and 3.005 long, a difference of 0.005; the next case has 0.02 and
    // fails, so the limit lies between the two.
    EXPECT_EQ(QuarterCylinder(3.005).domain->IsColumn(), 1) << "generators differ below tol";
    EXPECT_EQ(QuarterCylinder(3.02).domain->IsColumn(), 0) << "generators differ above tol";
    // A top radius of 3 puts d at (3, 0, 3) and would tilt the generator from d to a. Its upper
    // end is therefore replaced by a point at radius 2, which leaves the arcs' radii, 2 and 3, as
    // the sole difference.
    QuarterCylinder wider(3.0, 3.0);
    // Both generators stay vertical at radius 2.
    wider.domain->m_cLine[3]->m_pNode[0] = wider.s.Node(2, 0, 3);
    EXPECT_EQ(wider.domain->IsColumn(), 1) << "the radii of the two curves are not compared";
    EXPECT_EQ(QuarterCylinder().domain->IsYuantai(), 0);
}

TEST(FemModel3DRecognition, SegmentsOnTheCylinder) {
    QuarterCylinder q;
    CJsDomain3D& d = *q.domain;
    // The point at 45 degrees on the radius of 2, about (1.414, 1.414), in the middle of the arc's
    // range of 0 to 90 degrees.
    const double c = 2 * std::cos(kPi / 4), s = 2 * std::sin(kPi / 4);
    EXPECT_EQ(d.LineInColumn(c, s, 0, c, s, 3), 1);
    EXPECT_EQ(d.LineInColumn(c, s, 3, c, s, 0), 1);
    // The point opposite, at 225 degrees: the distance from the axis is still 2, so the angle
    // alone rules it out.
    EXPECT_EQ(d.LineInColumn(-c, -s, 0, -c, -s, 3), 0) << "on the circles, outside the arc's range";
    EXPECT_EQ(d.LineInColumn(c, s, 0, c + 0.1, s, 3), 0) << "not parallel to the axis";
    // Parallel to the axis and within the angular range, but at distance 1.414 instead of 2.
    EXPECT_EQ(d.LineInColumn(1, 1, 0, 1, 1, 3), 0) << "inside the cylinder";
}

// The angular range of the arc is taken between the ordered polar angles of
// its ends in its frame, without regard to an arc that passes the frame's
// angle 0: a 200-degree arc's frame starts at its end, so the range held is
// the 160 degrees the arc leaves out.
TEST(FemModel3DRecognition, SegmentsOnTheCylinderKeepTheUnwrappedRange) {
    Sketch s;
    // Taking the third point at 100 degrees makes the arc run the long way, through 200 degrees,
    // not the 160 on the other side.
    const double end = 200.0 * kPi / 180.0, mid = 100.0 * kPi / 180.0;
    auto arcAt = [&](double z) {
        return s.Through(s.Node(1, 0, z), s.Node(std::cos(end), std::sin(end), z), std::cos(mid), std::sin(mid), z);
    };
    CJsLine3D* bottom = arcAt(0);
    CJsLine3D* top = arcAt(2);
    CJsDomain3D* d = s.Domain(1, {bottom, s.Straight(bottom->m_pNode[1], top->m_pNode[1]), top,
                                  s.Straight(top->m_pNode[0], bottom->m_pNode[0])});
    EXPECT_EQ(d->IsColumn(), 1);
    auto onAt = [&](double degrees) {
        const double a = degrees * kPi / 180.0;
        return d->LineInColumn(std::cos(a), std::sin(a), 0, std::cos(a), std::sin(a), 2);
    };
    // 100 degrees is the arc's own third point, and 280 the middle of the stretch from 200 to 360,
    // so the two checks tell which range is held.
    EXPECT_EQ(onAt(100), 0);
    EXPECT_EQ(onAt(280), 1);
}

// A frustum about the z axis: circles of radius r0 at z = 0 and r1 at z = h
// joined by two generators in the planes y = 0 and x = 0.
struct Frustum {
    Sketch s;
    CJsDomain3D* domain = nullptr;
    // secondReversed swaps the ends of the generator in the plane x = 0, which turns its direction
    // round but leaves its place unchanged.
    Frustum(double r0, double r1, double h, bool secondReversed) {
        CJsNode3D* a = s.Node(r0, 0, 0);
        CJsNode3D* b = s.Node(0, r0, 0);
        CJsNode3D* c = s.Node(0, r1, h);
        CJsNode3D* d = s.Node(r1, 0, h);
        domain = s.Domain(2, {s.About(a, b, 0, 0, 0), secondReversed ? s.Straight(c, b) : s.Straight(b, c),
                              s.About(c, d, 0, 0, h), s.Straight(d, a)},
                          {a, b, c, d});
    }
};

TEST(FemModel3DRecognition, TruncatedConeWindowAndFolding) {
    // The radius shrinks by 2 over a height of 2, so the generators stand at 45 degrees to the
    // axis, well inside the window.
    EXPECT_EQ(Frustum(3, 1, 2, false).domain->IsYuantai(), 1);
    EXPECT_EQ(Frustum(3, 1, 2, true).domain->IsYuantai(), 1) << "the generators' senses are free";
    // 0.5 degrees from the axis: below the window.
    EXPECT_EQ(Frustum(3, 3 - 2 * std::tan(0.5 * kPi / 180), 2, false).domain->IsYuantai(), 0);
    // 89 degrees from the axis; the reversed generator makes 91, folded to 89.
    const double h = 0.1, dr = h * std::tan(89.0 * kPi / 180.0);
    // dr is about 5.73 over a height of 0.1, so the radii are about 6.03 and 0.3.
    EXPECT_EQ(Frustum(dr + 0.3, 0.3, h, true).domain->IsYuantai(), 1);
    Frustum f(3, 1, 2, false);
    EXPECT_EQ(f.domain->IsColumn(), 0);
    // The generator at 0.3 radians, from radius 3 at the bottom to radius 1 at the top. The
    // following segment ends at radius 1.2 instead and leaves the surface.
    EXPECT_EQ(f.domain->LineInYuantai(3 * std::cos(0.3), 3 * std::sin(0.3), 0, std::cos(0.3), std::sin(0.3), 2), 1);
    EXPECT_EQ(f.domain->LineInYuantai(3 * std::cos(0.3), 3 * std::sin(0.3), 0, 1.2 * std::cos(0.3),
                                      1.2 * std::sin(0.3), 2),
              0);
}

TEST(FemModel3DRecognition, ConeAndAnnularSector) {
    Sketch s;
    CJsNode3D* a = s.Node(2, 0, 0);
    CJsNode3D* b = s.Node(0, 2, 0);
    CJsNode3D* apex = s.Node(0, 0, 3);
    CJsDomain3D* cone = s.Domain(3, {s.About(a, b, 0, 0, 0), s.Straight(b, apex), s.Straight(apex, a)}, {a, b, apex});
    EXPECT_EQ(cone->IsCone(), 1);
    // The lines hold pointers to this node, so moving it tilts both generators at once: about 26.6
    // degrees to the vertical from a, about 34.5 from b.
    apex->m_fx = 0.5;
    EXPECT_EQ(cone->IsCone(), 0) << "generators of different angles";

    CJsNode3D* i0 = s.Node(1, 0, 0);
    CJsNode3D* i1 = s.Node(0, 1, 0);
    CJsLine3D* outer = s.About(a, b, 0, 0, 0);
    CJsLine3D* inner = s.About(i1, i0, 0, 0, 0);
    // The two arcs stand first and the straight lines after them, which is not the order met when
    // walking round the boundary.
    CJsDomain3D* ring = s.Domain(5, {outer, inner, s.Straight(b, i1), s.Straight(i0, a)});
    EXPECT_EQ(ring->IsYuanHuan(), 1);
    // Shifts the stored centre and leaves radius and end points alone: the refusal comes from arcs
    // that are no longer concentric.
    inner->m_fCenter[0] = 0.02;
    EXPECT_EQ(ring->IsYuanHuan(), 0);
}

// A quarter turn of a spiral surface of pitch 4 between radii 1 and 2.
struct SpiralSurface {
    Sketch s;
    CJsDomain3D* domain = nullptr;
    // rise lifts d alone, so any value but 0 tilts the straight line from c to d. With 0 the
    // surface climbs 1 in a quarter turn, which is what a pitch of 4 gives.
    explicit SpiralSurface(double rise) {
        CJsNode3D* a = s.Node(1, 0, 0);
        CJsNode3D* b = s.Node(2, 0, 0);
        CJsNode3D* c = s.Node(0, 2, 1);
        CJsNode3D* d = s.Node(0, 1, 1 + rise);
        CJsLine3D* outer = s.Line(b, c, 3);
        CJsLine3D* inner = s.Line(d, a, 3);
        // Pitch, angle and radius are written into the fields directly, with no third point to
        // derive them from.
        for (CJsLine3D* l : {outer, inner}) {
            l->m_fPitch = 4.0;
            l->m_fArcAngle = kPi / 2;
        }
        outer->m_fR = 2.0;
        inner->m_fR = 1.0;
        domain = s.Domain(4, {s.Straight(a, b), outer, s.Straight(c, d), inner}, {a, b, c, d});
    }
};

TEST(FemModel3DRecognition, SpiralSurfaces) {
    EXPECT_EQ(SpiralSurface(0.0).domain->IsSpiral(), 1);
    EXPECT_EQ(SpiralSurface(0.002).domain->IsSpiral(), 0) << "a rising straight line";
    SpiralSurface q(0.0);
    // Index 1 is the outer spiral and index 3 the inner. The nodes climb 1 in a quarter turn; a
    // pitch of 4.1 would climb 1.025.
    q.domain->m_cLine[1]->m_fPitch = 4.1;
    EXPECT_EQ(q.domain->IsSpiral(), 1) << "the pitch of the last spiral line is compared";
    q.domain->m_cLine[3]->m_fPitch = 4.1;
    EXPECT_EQ(q.domain->IsSpiral(), 0);

    SpiralSurface on(0.0);
    const double c = std::cos(kPi / 4), sn = std::sin(kPi / 4);
    // At 45 degrees half of the quarter turn is done, so the surface stands at height 0.5; radii
    // 1.2 and 1.8 lie between the two spirals.
    EXPECT_EQ(on.domain->LineInSpiral(1.2 * c, 1.2 * sn, 0.5, 1.8 * c, 1.8 * sn, 0.5), 1);
    EXPECT_EQ(on.domain->LineInSpiral(1.2 * c, 1.2 * sn, 0.5, 1.8 * c, 1.9 * sn, 0.5), 0) << "not radial";
    EXPECT_EQ(on.domain->LineInSpiral(-1.2 * c, -1.2 * sn, 0.5, -1.8 * c, -1.8 * sn, 0.5), 0) << "outside the sweep";
    EXPECT_EQ(on.domain->LineInSpiral(1.2 * c, 1.2 * sn, 3, 1.8 * c, 1.8 * sn, 3), 0) << "above the surface";
}

TEST(FemModel3DSpaceHelpers, FootFrameDotAndBilinearLoad) {
    double foot[4];
    // The first three values of foot are the nearest point on the line, the fourth is the
    // distance: (1, 1, 0) falls on (1, 0, 0) at distance 1.
    elemsolver::GetDist_Point_Line(1, 1, 0, 0, 0, 0, 2, 0, 0, foot);
    EXPECT_DOUBLE_EQ(foot[0], 1.0);
    EXPECT_DOUBLE_EQ(foot[1], 0.0);
    EXPECT_DOUBLE_EQ(foot[3], 1.0);
    elemsolver::GetDist_Point_Line(5, 2, 0, 0, 0, 0, 2, 0, 0, foot);
    EXPECT_DOUBLE_EQ(foot[0], 5.0) << "the line is infinite";

    double frame[9];
    // The rows are the axes: the first runs from the first point to the second, the second points
    // towards the third point at right angles to it, the third is their normal.
    elemsolver::Get3pLamda(0, 0, 0, 0, 2, 0, -1, 1, 0, frame);
    const double expected[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(frame[k], expected[k], 1e-15) << k;

    calcframe::ResetMessageState();
    const double x[3] = {1, 0, 0}, almost[3] = {-1.0000001, 0, 0}, two[3] = {2, 0, 0};
    // A product just beyond -1 is taken as rounding and cut to -1 silently. The product of 2
    // further down is also cut, to 1, but leaves a message that the vectors were not unit vectors.
    EXPECT_EQ(elemsolver::Get_vector_dot_vector(x, almost), -1.0);
    EXPECT_TRUE(calcframe::Messages().empty());
    EXPECT_EQ(elemsolver::Get_vector_dot_vector(two, x), 1.0);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].code, 100);
    EXPECT_EQ(calcframe::Messages()[0].text, "在求角度时采用了未单元化的矢量进行点积");

    CJsMianLoad3D load;
    for (int k = 0; k < 4; ++k) load.m_fQCoef[k] = k + 1;
    const double cx[4] = {0, 2, 2, 0}, cy[4] = {0, 0, 2, 2}, cz[4] = {1, 1, 1, 1};
    double out = 0;
    // At the middle of the square the corner values 1, 2, 3 and 4 weigh equally: 10 / 4 = 2.5. At
    // a corner that corner's own value comes back, 1 at (0, 0) and 3 at (2, 2).
    EXPECT_DOUBLE_EQ(elemsolver::GetEleLoadonLocalTrap(&load, 1, 1, 1, cx, cy, cz, out), 2.5);
    EXPECT_DOUBLE_EQ(out, 2.5);
    EXPECT_DOUBLE_EQ(elemsolver::GetEleLoadonLocalTrap(&load, 0, 0, 1, cx, cy, cz, out), 1.0);
    EXPECT_DOUBLE_EQ(elemsolver::GetEleLoadonLocalTrap(&load, 2, 2, 1, cx, cy, cz, out), 3.0);
}

TEST(FemModel3DCompare, PointsAndLines) {
    Sketch s;
    CJsNode3D* a = s.Node(10, 0, 0);
    CJsNode3D* near = s.Node(10.005, 0.005, 3);
    CJsNode3D* flagged = s.Node(12, 0, 0);
    flagged->m_bDoubleNode = 1;
    // The points differ by 0.005 in x and y, which counts as equal, and by 3 in z, which is not
    // looked at.
    EXPECT_EQ(CompareFlaggedPointXY(near, a), 0);
    // The flag outweighs the position: x = 12 would otherwise sort after x = 10, as the unflagged
    // point at 11 does below.
    EXPECT_EQ(CompareFlaggedPointXY(flagged, a), -1) << "a retained point sorts first";
    EXPECT_EQ(CompareFlaggedPointXY(a, flagged), 1);
    CJsNode3D* b = s.Node(11, 0, 0);
    EXPECT_EQ(CompareFlaggedPointXY(b, a), 1);
    EXPECT_EQ(CompareFlaggedPointXY(a, b), -1);
    const CFPoint f = GetNodeFPoint(near);
    EXPECT_EQ(f.x, 10.005f);

    CTriPointN p{1, 2, 3, 0}, q{1.005, 2.005, 3.005, 0}, r{1, 2, 3.5, 0};
    // Here z counts too: three differences of 0.005 are still equal, while 0.5 in z alone decides
    // the order of r and p.
    EXPECT_EQ(ComparePointXYZ(&p, &q), 0);
    EXPECT_EQ(ComparePointXYZ(&r, &p), 1);
    EXPECT_EQ(ComparePointXYZ(&p, &r), -1);

    CJsLine3D* ab = s.Straight(a, b);
    CJsLine3D* ba = s.Straight(b, a);
    // The same two ends in either order make equal lines here; CompareJsLineNodes keeps the
    // direction and so tells ab from ba.
    EXPECT_EQ(CompareLineNodePair(ab, ba), 0);
    EXPECT_EQ(CompareJsLineNodes(ab, ba), -1);
    EXPECT_EQ(CompareJsLineNodes(ba, ab), 1);
}

}  // namespace
}  // namespace model3d_arcs_test
