// Volumes and closure of the four operations on the unit cube against
// solids that lie apart, inside, equal, touching, overlapping on coplanar
// faces, and crossing it in general position.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "solid_fixtures.h"
#include "spacekernel/solid_boolean.h"

namespace {

using namespace solidtest;

enum Op { kUnion, kIntersection, kAMinusB, kBMinusA };

void RunOperation(const std::function<void(CYQSBObject3D&)>& makeB, Op op, CYQSBObject3D& out) {
    CYQSBObject3D a, b;
    MakeBox(a, 0, 0, 0, 1, 1, 1);
    makeB(b);
    CYqSolidBoolean boolean(&a, &b);
    switch (op) {
        case kUnion: EXPECT_EQ(boolean.Union_A_And_B(), 1); break;
        case kIntersection: EXPECT_EQ(boolean.Intersect_A_And_B(), 1); break;
        case kAMinusB: EXPECT_EQ(boolean.Diference_A_And_B(), 1); break;
        case kBMinusA: EXPECT_EQ(boolean.Diference_B_And_A(), 1); break;
    }
    // Copy the result out before the boolean (and its result) goes.
    out = *boolean.result;
}

// How closed a result is checked beyond its volume and area vectors.
enum Closure {
    // Coplanar faces meet: T-junctions are legitimate.
    kTJunctionsAllowed,
    // Every directed edge once and its reverse once; the results that are
    // one ball have V - E + F = 2.
    kEdgeExact,
};

struct VolumeCase {
    std::string name;
    std::function<void(CYQSBObject3D&)> makeB;
    // Expected volumes of union, intersection, A - B, B - A; empty < 0.
    std::array<double, 4> volumes;
    Closure closure;
};

std::function<void(CYQSBObject3D&)> Box(double x0, double y0, double z0, double x1, double y1,
                                        double z1) {
    return [=](CYQSBObject3D& s) { MakeBox(s, x0, y0, z0, x1, y1, z1); };
}

const std::vector<VolumeCase>& Cases() {
    static const std::vector<VolumeCase> cases = {
        {"apart", Box(5, 0, 0, 6, 1, 1), {2, -1, 1, 1}, kTJunctionsAllowed},
        {"inside", Box(0.25, 0.25, 0.25, 0.75, 0.75, 0.75), {1, 0.125, 0.875, -1},
         kTJunctionsAllowed},
        {"copy", Box(0, 0, 0, 1, 1, 1), {1, 1, -1, -1}, kTJunctionsAllowed},
        {"shared face", Box(1, 0, 0, 2, 1, 1), {2, -1, 1, 1}, kTJunctionsAllowed},
        {"half overlap", Box(0.5, 0, 0, 1.5, 1, 1), {1.5, 0.5, 0.5, 0.5}, kTJunctionsAllowed},
        {"shifted", Box(0.5, 0.4, 0.3, 1.5, 1.4, 1.3), {1.79, 0.21, 0.79, 0.79}, kEdgeExact},
        // The prism's bottom face holds a whole loop of the cut. Its pieces
        // are re-split by the cube's pieces, and the fan edges of those
        // pieces cross the loop at points the cube's faces do not have: the
        // surface is closed but has T-junctions along the cut.
        {"prism", MakePrism, {2.3125, 0.6875, 0.3125, 1.3125}, kTJunctionsAllowed},
    };
    return cases;
}

TEST(SolidBooleanVolume, TableOfOperations) {
    const char* opNames[] = {"union", "intersection", "A-B", "B-A"};
    for (const auto& c : Cases()) {
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE(c.name + " " + opNames[op]);
            CYQSBObject3D r;
            RunOperation(c.makeB, static_cast<Op>(op), r);
            const double expected = c.volumes[static_cast<std::size_t>(op)];
            if (expected < 0) {
                EXPECT_EQ(r.IsValid(), 0) << "faces: " << r.faces.size();
                continue;
            }
            EXPECT_NEAR(Volume(r), expected, 1e-9);
            // Closed: the volume does not depend on the origin and the area
            // vectors cancel.
            EXPECT_NEAR(Volume(r, Point(3.5, -2.25, 7.125)), expected, 1e-9);
            const CGeoVector area = AreaVectorSum(r);
            EXPECT_NEAR(area.x, 0, 1e-9);
            EXPECT_NEAR(area.y, 0, 1e-9);
            EXPECT_NEAR(area.z, 0, 1e-9);
            if (c.closure == kEdgeExact) {
                const Topology t = Analyse(r);
                EXPECT_TRUE(t.closed);
                EXPECT_EQ(t.vertices - t.edges + t.faces, 2);
            }
        }
    }
}

}  // namespace
