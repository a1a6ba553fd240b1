/*
 * Checks the side test of the plane and the containment and overlap tests of the box. The plane
 * keeps the normal it is given, so its tolerance scales with that normal's length, while a plane
 * built from three points gets a unit normal. The box test for points is exact, but the one for
 * overlap allows a small gap.
 */
#include "spacekernel/box3d.h"
#include "spacekernel/plane3d.h"

#include <gtest/gtest.h>

namespace {

TEST(Plane3D, SideIsMeasuredWithTheNormalAsGiven) {
    const CYqPlane3D doubled(CGeoVector(0, 0, 2), CGeoVertex(5, 5, 0));
    const CYqPlane3D unit(CGeoVector(0, 0, 1), CGeoVertex(5, 5, 0));
    EXPECT_EQ(doubled.d, 0);
    EXPECT_EQ(doubled.z, 2);  // kept as given
    // The point is 0.6e-5 above the plane. The doubled normal makes that 1.2e-5, outside the
    // tolerance, while the unit normal keeps it within.
    EXPECT_EQ(doubled.IsPointOnMe(CGeoVertex(1, 1, 0.6e-5)), 1);
    EXPECT_EQ(unit.IsPointOnMe(CGeoVertex(1, 1, 0.6e-5)), 0);
    EXPECT_EQ(unit.IsPointOnMe(CGeoVertex(1, 1, -2e-5)), -1);
    EXPECT_EQ(CYqPlane3D(CGeoVector(0, 0, 1), -3.0).IsPointOnMe(CGeoVertex(0, 0, 3)), 0);
    const CYqPlane3D none;
    EXPECT_EQ(none.d, 0);
}

TEST(Plane3D, ThroughThreePoints) {
    // The edges (3, 0, 0) and (0, 4, 0) give a cross product of (0, 0, 12), which becomes the unit
    // normal; d is then -2.
    const CYqPlane3D p(CGeoVertex(0, 0, 2), CGeoVertex(3, 0, 2), CGeoVertex(0, 4, 2));
    EXPECT_NEAR(p.z, 1, 1e-15);
    EXPECT_NEAR(p.d, -2, 1e-15);
    EXPECT_EQ(p.IsPointOnMe(CGeoVertex(7, 7, 2)), 0);
    EXPECT_EQ(p.IsPointOnMe(CGeoVertex(7, 7, 3)), 1);

    // Coincident points make no plane: a zero normal and d = 0, defined values.
    const CYqPlane3D same(CGeoVertex(1, 1, 1), CGeoVertex(1, 1, 1), CGeoVertex(2, 3, 4));
    EXPECT_EQ(same.x, 0);
    EXPECT_EQ(same.y, 0);
    EXPECT_EQ(same.z, 0);
    EXPECT_EQ(same.d, 0);
    // With a zero normal and d = 0, every point measures as on the plane.
    EXPECT_EQ(same.IsPointOnMe(CGeoVertex(9, 9, 9)), 0);
    const CYqPlane3D collinear(CGeoVertex(1, 0, 0), CGeoVertex(2, 0, 0), CGeoVertex(3, 0, 0));
    EXPECT_EQ(collinear.d, 0);
}

TEST(Box3D, ClosedPointTestAndOverlapWithSlack) {
    const CYqBox3D box(0, 0, 0, 1, 2, 3);
    EXPECT_EQ(box.IsPointInMe(1, 2, 3), 1);
    EXPECT_EQ(box.IsPointInMe(0, 1, 3), 1);
    EXPECT_EQ(box.IsPointInMe(1 + 1e-12, 1, 1), 0);
    EXPECT_EQ(box.IsPointInMe(0.5, 1, -1e-12), 0);
    EXPECT_EQ(CYqBox3D().IsPointInMe(0, 0, 0), 1);

    struct Case {
        double gap;
        int overlap;
    };
    // A gap of 0.9e-5 still counts as touching and 2e-5 does not; -0.5 is a real overlap. The gap
    // is tried on x, y and z, and once with the boxes swapped.
    for (const Case c : {Case{0.0, 1}, Case{0.9e-5, 1}, Case{2e-5, 0}, Case{-0.5, 1}}) {
        EXPECT_EQ(box.Overlap(CYqBox3D(1 + c.gap, 0, 0, 5, 1, 1)), c.overlap) << c.gap;
        EXPECT_EQ(box.Overlap(CYqBox3D(0, -5, 0, 1, -c.gap, 1)), c.overlap) << c.gap;
        EXPECT_EQ(box.Overlap(CYqBox3D(0, 0, 3 + c.gap, 1, 1, 4)), c.overlap) << c.gap;
        EXPECT_EQ(CYqBox3D(1 + c.gap, 0, 0, 5, 1, 1).Overlap(box), c.overlap) << c.gap;
    }
}

}  // namespace
