/*
 * Checks segments against segments, points and lines in the xy-plane through tables of cases. The
 * result code tells how many output points are valid: 0 for none, 1 for the first, and 2 for a
 * shared stretch. Position is judged on x and y alone, while the computed points carry a z. Each
 * table also covers segments or lines whose two ends coincide.
 */
#include "spacekernel/space_math.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

namespace {

using SM = CYqSpaceMath;

// Lies away from the coordinates used in the tables, so finding it afterwards shows that the
// output was not written.
const CGeoVertex kUntouched(-99, -99, -99);

void ExpectVertex(const CGeoVertex& p, const CGeoVertex& q) {
    EXPECT_NEAR(p.x, q.x, 1e-12);
    EXPECT_NEAR(p.y, q.y, 1e-12);
    EXPECT_NEAR(p.z, q.z, 1e-12);
}

TEST(SpaceMath2D, SegmentAgainstSegment) {
    struct Case {
        CGeoVertex s0, s1, q0, q1;
        int result;
        CGeoVertex i0, i1;
    };
    // Only a 2 fills i1, so callers must not read it after a 1. In the last case the first segment
    // crosses at its middle, where z = 0 + 4 * 0.5 = 2; the z comes from the first segment, not
    // from the second, which lies at z = 0.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}, kUntouched},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 2, {1, 0}, {2, 0}},       // collinear overlap
        {{2, 0}, {0, 0}, {1, 0}, {3, 0}, 2, {1, 0}, {2, 0}},       // either direction
        {{0, 0}, {2, 0}, {2, 0}, {4, 0}, 1, {2, 0}, kUntouched},   // end to end
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, 0, kUntouched, kUntouched},
        {{0, 1}, {0, 3}, {0, 0}, {0, 2}, 2, {0, 1}, {0, 2}},       // along y
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, 0, kUntouched, kUntouched},  // parallel
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, 0, kUntouched, kUntouched},
        {{1, 0}, {1, 0}, {0, 0}, {2, 0}, 1, {1, 0}, kUntouched},   // point on segment
        {{0, 0}, {2, 0}, {3, 0}, {3, 0}, 0, kUntouched, kUntouched},
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}, 1, {1, 1}, kUntouched},
        {{1, 1}, {1, 1}, {2, 2}, {2, 2}, 0, kUntouched, kUntouched},
        // Vertical segments are points in the plane, whatever their length in z.
        {{1, 0, 0}, {1, 0, 5}, {0, 0}, {2, 0}, 1, {1, 0, 0}, kUntouched},
        {{1, 1, 0}, {1, 1, 3}, {1, 1, 1}, {1, 1, 7}, 1, {1, 1, 0}, kUntouched},
        // Points are computed in 3D.
        {{0, -1, 0}, {0, 1, 4}, {-1, 0, 0}, {1, 0, 0}, 1, {0, 0, 2}, kUntouched},
    };
    for (const Case& c : cases) {
        // The outputs are reset for each case, so a value left by an earlier one cannot pass as a
        // result.
        CGeoVertex i0 = kUntouched, i1 = kUntouched;
        EXPECT_EQ(SM::Test_Insertsect_Seg_And_Seg_2D(c.s0, c.s1, c.q0, c.q1, i0, i1), c.result)
            << c.s0.x << ',' << c.s0.y << ' ' << c.q0.x << ',' << c.q0.y;
        ExpectVertex(i0, c.i0);
        ExpectVertex(i1, c.i1);
    }
}

TEST(SpaceMath2D, PointInSegmentRange) {
    struct Case {
        CGeoVertex p, s0, s1;
        int result;
    };
    // Only one axis is compared: (1, 5) passes although it is five units off the segment. The
    // answer means "on the segment" only for a point already known to lie on its line.
    const Case cases[] = {
        {{1, 5}, {0, 0}, {2, 0}, 1},  // x range only
        {{2, 0}, {2, 0}, {0, 0}, 1},  {{3, 0}, {0, 0}, {2, 0}, 0},
        {{7, 1}, {0, 0}, {0, 2}, 1},  // a segment along y tests y
        {{0, 3}, {0, 0}, {0, 2}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SM::Is_Point_In_Seg_2D(c.p, c.s0, c.s1), c.result);
}

TEST(SpaceMath2D, SegmentAgainstLine) {
    struct Case {
        CGeoVertex s0, s1, l0, l1;
        int result;
        CGeoVertex point;
    };
    // Here 2 means that the segment lies along the line; no single point exists, so the output
    // stays untouched, unlike in the test between two segments. For a crossing, z comes from the
    // segment: halfway from 0 to 4 gives 2. A line whose two points coincide gives a hit only in
    // the case where the segment is that same point.
    const Case cases[] = {
        {{0, -1, 0}, {0, 1, 4}, {-5, 0}, {5, 0}, 1, {0, 0, 2}},
        {{3, -1}, {3, 1}, {-5, 0}, {-4, 0}, 1, {3, 0}},            // the line goes on
        {{0, 1}, {0, 2}, {-5, 0}, {5, 0}, 0, kUntouched},
        {{1, 0}, {2, 0}, {0, 0}, {5, 0}, 2, kUntouched},           // lies on the line
        {{1, 1}, {2, 1}, {0, 0}, {5, 0}, 0, kUntouched},
        {{3, 0, 7}, {3, 0, 7}, {0, 0}, {5, 0}, 1, {3, 0, 7}},      // point segment on the line
        {{1, 0}, {2, 0}, {3, 0}, {3, 0}, 0, kUntouched},           // no line
        {{3, 0}, {3, 0}, {3, 0}, {3, 0}, 1, {3, 0}},
        {{3, 0}, {3, 0}, {4, 0}, {4, 0}, 0, kUntouched},
    };
    for (const Case& c : cases) {
        CGeoVertex p = kUntouched;
        EXPECT_EQ(SM::Test_Insertsect_Seg_And_Line_2D(c.s0, c.s1, c.l0, c.l1, p), c.result);
        ExpectVertex(p, c.point);
    }
}

}  // namespace
