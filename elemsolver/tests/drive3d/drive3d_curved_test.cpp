// Members on curved domains and on an annulus: the mesh covers the
// surface, its nodes lie on it, and the shells take the reference
// direction of their domain kind.

#include <gtest/gtest.h>

#include <cmath>

#include "drive3d/drive3d_models.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"

namespace drive3d_curved_test {

// Adds half the length of the cross product of two edges from each element's first node. Three
// nodes are read per element, so this holds for triangles; their orientation does not matter,
// because the length has no sign.
double SurfaceArea(const CJsMianGouJian3D& member) {
    double sum = 0.0;
    for (const CFemElement* e : member.m_cFemEle) {
        const CFemNode* a = e->m_nodes[0];
        const CFemNode* b = e->m_nodes[1];
        const CFemNode* c = e->m_nodes[2];
        const double u[3] = {b->m_x - a->m_x, b->m_y - a->m_y, b->m_z - a->m_z};
        const double v[3] = {c->m_x - a->m_x, c->m_y - a->m_y, c->m_z - a->m_z};
        sum += 0.5 * std::sqrt(std::pow(u[1] * v[2] - u[2] * v[1], 2) + std::pow(u[2] * v[0] - u[0] * v[2], 2) +
                               std::pow(u[0] * v[1] - u[1] * v[0], 2));
    }
    return sum;
}

TEST(FemDrive3DCurved, QuarterCylinderIsMeshedOnItsSurface) {
    drive3dtest::ModelBuilder b;
    // The cylinder has radius 2 and its axis at x = 10, y = 0. Halfway round the quarter, at 45
    // degrees, both offsets from the axis are 2 · cos 45° = √2, which gives the intermediate point
    // of the two curved edges.
    const double r2 = std::sqrt(2.0);
    CJsNode3D* c1 = b.Point(12, 0, 0);
    CJsNode3D* c2 = b.Point(10, 2, 0);
    CJsNode3D* c3 = b.Point(10, 2, 3);
    CJsNode3D* c4 = b.Point(12, 0, 3);
    // The edges form one closed loop, c1-c2-c3-c4-c1, so the upper arc runs opposite to the lower
    // one.
    CJsDomain3D* d = b.Domain(1, {b.Through(c1, c2, 10 + r2, r2, 0, 1, 0.25), b.Straight(c2, c3, 0.25),
                                  b.Through(c3, c4, 10 + r2, r2, 3, 1, 0.25), b.Straight(c4, c1, 0.25)});
    CJsMianGouJian3D* m = b.Shell(d);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    ASSERT_FALSE(m->m_cFemEle.empty());
    // Quarter arc π · 2 / 2 = π times height 3. Flat triangles cut inside the curve: a chord over
    // 0.25 of arc spans 0.125 rad and is short by about 0.125² / 24, or 0.07 %, well within the
    // 0.5 % allowed.
    EXPECT_NEAR(SurfaceArea(*m), 3.0 * M_PI, 0.005 * 3.0 * M_PI);
    // Mesh points within 0.05 of the first generator (x = 12, y = 0) keep
    // their developed place, off the surface by at most 0.05² / 2R.
    for (const auto& node : driver.m_nodes) {
        // Distance is taken in plan, so the whole height of the generator counts. The wider bound
        // comes to 0.0025 / 4 = 0.000625.
        const bool nearFirst = std::hypot(node->m_x - 12.0, node->m_y) < 0.05;
        EXPECT_NEAR(std::hypot(node->m_x - 10.0, node->m_y), 2.0, nearFirst ? 0.05 * 0.05 / 4.0 : 1e-6);
    }
    for (const CFemElement* e : m->m_cFemEle) {
        const auto* shell = dynamic_cast<const CEleShellTri3Thick*>(e);
        double cx = 0.0, cy = 0.0;
        for (const CFemNode* n : e->m_nodes) {
            // Summed over three nodes, the 10/3 terms take the axis position off the mean x, so
            // (cx, cy) is the radius vector to the centroid.
            cx += n->m_x / 3.0 - 10.0 / 3.0;
            cy += n->m_y / 3.0;
        }
        // Circumferential: horizontal and square to the radius.
        EXPECT_NEAR(shell->m_fResultDir[2], 0.0, 1e-9);
        // The dot product with the unit radius vanishes for a tangential direction, whichever way
        // round it points.
        EXPECT_NEAR((shell->m_fResultDir[0] * cx + shell->m_fResultDir[1] * cy) / std::hypot(cx, cy), 0.0, 1e-6);
    }
    EXPECT_TRUE(drive3dtest::NumberingHolds(driver));
}

TEST(FemDrive3DCurved, PlaneShellsTakeTheMemberAxisAsReference) {
    drive3dtest::ModelBuilder b;
    CJsMianGouJian3D* m = b.Shell(b.Rect(0, 0, 0, 2, 1));
    // The axis is deliberately not of unit length: 3 and 4 divided by the length 5 give the 0.6
    // and 0.8 expected below. It is set before meshing, when the shells take their direction.
    m->m_fAxisRef[0] = 3.0;
    m->m_fAxisRef[1] = 4.0;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    for (const CFemElement* e : m->m_cFemEle) {
        const auto* shell = dynamic_cast<const CEleShellTri3Thick*>(e);
        EXPECT_DOUBLE_EQ(shell->m_fResultDir[0], 0.6);
        EXPECT_DOUBLE_EQ(shell->m_fResultDir[1], 0.8);
        double n[3];
        driver.GetElementVn(const_cast<CFemElement*>(e), n);
        // The absolute value accepts a normal pointing up or down.
        EXPECT_NEAR(std::fabs(n[2]), 1.0, 1e-12);
    }
}

TEST(FemDrive3DCurved, FlatAnnularSectorMeshesItsRing) {
    drive3dtest::ModelBuilder b;
    // Midpoints of the arcs at 45 degrees: √2 for the outer radius 2 and √0.5 for the inner radius
    // 1.
    const double r2 = std::sqrt(2.0), h2 = std::sqrt(0.5);
    CJsNode3D* r1 = b.Point(2, 0, 0);
    CJsNode3D* q2 = b.Point(0, 2, 0);
    CJsNode3D* q3 = b.Point(0, 1, 0);
    CJsNode3D* q4 = b.Point(1, 0, 0);
    // The loop follows the outer arc, steps in to radius 1, returns along the inner arc and steps
    // out again.
    CJsDomain3D* d = b.Domain(0, {b.Through(r1, q2, r2, r2, 0, 1, 0.2), b.Straight(q2, q3, 0.2),
                                  b.Through(q3, q4, h2, h2, 0, 1, 0.2), b.Straight(q4, r1, 0.2)});
    CJsMianGouJian3D* m = b.Shell(d);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    // A quarter of the ring between radii 1 and 2, about 2.356. Chords lose area at the outer arc
    // and gain some at the inner one.
    const double ring = M_PI * (4.0 - 1.0) / 4.0;
    EXPECT_NEAR(SurfaceArea(*m), ring, 0.005 * ring);
    for (const CFemElement* e : m->m_cFemEle) {
        const auto* shell = dynamic_cast<const CEleShellTri3Thick*>(e);
        // Only x and y enter the length, so a unit direction tilted out of the ring's plane would
        // come out shorter than 1.
        const double len = std::hypot(shell->m_fResultDir[0], shell->m_fResultDir[1]);
        EXPECT_NEAR(len, 1.0, 1e-6);
    }
}

}  // namespace drive3d_curved_test
