// Snapped points, points on planes and lines, and the work planes.

#include <gtest/gtest.h>

#include <cmath>

#include <glport/recorder.h>

#include "spacekernel/cad_database.h"
#include "view_fixture.h"

namespace {

// Turns pixels and reference points into world points through the view, then tests the work planes
// and their grid directly. The fixture joins a 200 by 100 view without an OpenGL surface to its
// own document, whose scene setups supply the snap unit. The document is declared after the view
// and so destroyed before it, which is why the destructor detaches it first. Tests that project
// pixels position the camera beforehand, since the projection depends on it. The later tests use
// CPlanes alone, and the last one reads the recorded OpenGL calls.
class SnapView : public ::testing::Test {
protected:
    glport::ScopedRecorder recorder;
    ViewFixture f{200, 100, false};
    CYqCADDataBase doc;
    C3dCamera& camera = *f.view.GetCamera();

    SnapView() { f.view.m_pDataBase = &doc; }
    ~SnapView() override { f.view.m_pDataBase = nullptr; }

    // With the three axes fixed, the result comes from the reference point and the unit alone, not
    // from a pixel. The unit index goes into byte 4 of the scene setups; the callers use 3 for a
    // unit of 1 and 2 for 0.1. The output flag starts as true, so the check proves that the call
    // clears it.
    CGeoVertex SnapFixed(const CGeoVertex& reference, int unitIndex) {
        SCENE_SETUPS setups;
        setups.bytes[4] = std::uint8_t(unitIndex);
        doc.SetSceneSetups(setups);
        IViewPort::GET_SNAP_IN in;
        in.fixX = in.fixY = in.fixZ = true;
        in.reference = reference;
        IViewPort::GET_SNAP_OUT out;
        out.onWorkPlane = true;
        f.view.GetWorldPointAfterSnap(in, out);
        EXPECT_FALSE(out.onWorkPlane);
        return out.point;
    }
};

TEST_F(SnapView, RoundsHalvesAwayFromZeroOnSinglePrecisionUnits) {
    const CGeoVertex units1 = SnapFixed({2.5, -2.5, 2.49}, 3);
    EXPECT_DOUBLE_EQ(units1.x, 3);
    EXPECT_DOUBLE_EQ(units1.y, -3);
    EXPECT_DOUBLE_EQ(units1.z, 2);
    // 1.25 / 0.1f falls just short of 12.5.
    const CGeoVertex tenths = SnapFixed({1.25, -1.25, 0.04}, 2);
    // The quotient rounds to 12 and not 13. Twelve times the single-precision 0.1 is about 1.8e-8
    // above 1.2, hence the wider tolerance.
    EXPECT_NEAR(tenths.x, 1.2, 1e-6);
    EXPECT_NEAR(tenths.y, -1.2, 1e-6);
    EXPECT_NEAR(tenths.z, 0.0, 1e-12);
}

TEST_F(SnapView, ScreenPointOntoAPlaneProjectsBackToThePixel) {
    camera.PositionCamera();
    CGeoVector normal(0, 0, 1);
    CGeoVertex out;
    // Normal (0, 0, 1) with value 0 is the plane z = 0. Projecting the point found there must lead
    // back to pixel (130, 70).
    ASSERT_TRUE(f.view.ProjectScreenPointOnPlane(130, 70, normal, 0, out));
    double sx, sy, sz;
    f.view.ProjectWorldPoint(out, sx, sy, sz);
    EXPECT_NEAR(out.z, 0, 1e-9);
    EXPECT_NEAR(sx, 130, 1e-6);
    EXPECT_NEAR(sy, 70, 1e-6);
    // A plane the ray runs along: no point.
    camera.SetLookAtPos(0, 0, 0);
    // From (10, 0, 0) towards the origin, the ray through the centre pixel stays within z = 0 and
    // never crosses it.
    camera.SetEyePos(10, 0, 0);
    camera.SetUpVector(0, 0, 1);
    camera.PositionCamera();
    CGeoVector side(0, 0, 1);
    EXPECT_FALSE(f.view.ProjectScreenPointOnPlane(100, 50, side, 0, out));
    // A failed call sets the output to the origin and does not leave the earlier point in place.
    EXPECT_EQ(out.Distance(CGeoVertex(0, 0, 0)), 0.0);
}

TEST_F(SnapView, PointOnALineFailsEndOnAndLandsUnderThePixelOtherwise) {
    camera.SetLookAtPos(0, 0, 0);
    camera.SetEyePos(0, 0, 20);
    camera.SetUpVector(0, 1, 0);
    camera.PositionCamera();
    // A start value away from the origin makes the reset on failure visible.
    CGeoVertex out(1, 1, 1);
    EXPECT_FALSE(f.view.ProjectScreenPointOnLine(100, 50, {1, 1, 0}, {0, 0, 1}, out));
    EXPECT_EQ(out.Distance(CGeoVertex(0, 0, 0)), 0.0);
    // The line is y = 1, z = 0, running along x. Only its x is free, so the result is checked
    // against the pixel's column and not its row.
    ASSERT_TRUE(f.view.ProjectScreenPointOnLine(120, 30, {0, 1, 0}, {1, 0, 0}, out));
    double sx, sy, sz;
    f.view.ProjectWorldPoint(out, sx, sy, sz);
    EXPECT_NEAR(sx, 120, 1e-6);
    EXPECT_NEAR(out.y, 1, 1e-9);
    EXPECT_NEAR(out.z, 0, 1e-9);
}

TEST_F(SnapView, FreePointOnTheWorkPlaneReportsThePlane) {
    camera.PositionCamera();
    IViewPort::GET_SNAP_IN in;
    in.x = 120;
    in.y = 60;
    in.mode = 1;  // the view's snap type: none
    IViewPort::GET_SNAP_OUT out;
    f.view.GetWorldPointAfterSnap(in, out);
    EXPECT_TRUE(out.onWorkPlane);
    EXPECT_DOUBLE_EQ(out.planeValue, 0);
    EXPECT_DOUBLE_EQ(out.planeNormal.z, 1);
    EXPECT_DOUBLE_EQ(out.point.z, 0);
    EXPECT_TRUE(f.view.GetWorkPlanes()->IsUsingPlanePoint());
    // An object snap computes the hits and keeps the caller's point.
    in.mode = 7;
    IViewPort::GET_SNAP_OUT kept;
    kept.point.Set(4, 5, 6);
    f.view.GetWorldPointAfterSnap(in, kept);
    EXPECT_EQ(kept.point.Distance(CGeoVertex(4, 5, 6)), 0.0);
}

TEST(WorkPlanes, FloorAndGridStep) {
    // Positive values round down to a multiple of the step. Zero and negative values go one step
    // below the truncated multiple, so even the exact multiple -20 gives -30.
    EXPECT_DOUBLE_EQ(floor_g(-5, 10), -10);
    EXPECT_DOUBLE_EQ(floor_g(0, 0.5), -0.5);
    EXPECT_DOUBLE_EQ(floor_g(25, 10), 20);
    EXPECT_DOUBLE_EQ(floor_g(-20, 10), -30);
    // The step is the largest power of ten strictly below the distance, ignoring its sign: 55
    // gives 10, but exactly 1000 gives 100.
    const std::pair<double, double> steps[] = {{0.0005, 0.0001}, {0.001, 0.0001}, {0.5, 0.1}, {55, 10},
                                               {-55, 10},        {1000, 100},     {1e6, 100000}};
    for (const auto& [distance, step] : steps) EXPECT_DOUBLE_EQ(GridStepForDistance(distance), step) << distance;
}

TEST(WorkPlanes, ShallowRayIsTakenInTheSecondPass) {
    CPlanes planes;
    CGeoVertex origin(0, 0, 5);
    CGeoVector dir(0.95, 0, -0.3);
    dir.Normalize();
    const CGeoVertex* p = planes.GetPointOnWorkPlanes(&origin, &dir);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->z, 0, 1e-12);
    // The ray drops 5 units at 0.3 per 0.95 of x, so it lands at x = 15.83.
    EXPECT_NEAR(p->x, 5 * 0.95 / 0.3, 1e-9);
    // Planes are numbered 0 for X, 1 for Y and 2 for Z.
    EXPECT_EQ(planes.ActivePlane(), 2);
    // Pointing away from the plane: none, and the active plane is cleared.
    CGeoVector away(0, 0, 1);
    EXPECT_EQ(planes.GetPointOnWorkPlanes(&origin, &away), nullptr);
    // With no active plane, GetCurrentWorkPlane leaves its arguments alone, so the marker values 9
    // and 7 must survive.
    double value = 9;
    CGeoVector normal(7, 7, 7);
    planes.GetCurrentWorkPlane(value, normal);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(normal.x, 7);
}

TEST(WorkPlanes, SteepPlaneWinsOverANearerShallowOne) {
    CPlanes planes;
    planes.EnableXWorkPlane(1);
    planes.m_Planes[0].position = -8;  // X = -8, met steeply and farther
    CGeoVertex origin(0, 0, 1);
    // Along this direction z = 0 is reached after 2.5 lengths and x = -8 only after about 8.9. The
    // ray meets the X plane more squarely, 0.9 against 0.4, and that decides before distance does.
    CGeoVector dir(-0.9, 0, -0.4);
    dir.Normalize();
    const CGeoVertex* p = planes.GetPointOnWorkPlanes(&origin, &dir);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(planes.ActivePlane(), 0);
    EXPECT_NEAR(p->x, -8, 1e-9);
}

TEST(WorkPlanes, GridSizeComesFromZThenYThenX) {
    CPlanes planes;
    planes.m_Planes[0].gridSize = 1;
    planes.m_Planes[1].gridSize = 2;
    planes.m_Planes[2].gridSize = 3;
    planes.EnableXWorkPlane(1);
    planes.EnableYWorkPlane(1);
    EXPECT_EQ(planes.GetActiveWorkPlaneGridSize(), 3.0f);
    planes.EnableZWorkPlane(0);
    EXPECT_EQ(planes.GetActiveWorkPlaneGridSize(), 2.0f);
    planes.EnableYWorkPlane(0);
    EXPECT_EQ(planes.GetActiveWorkPlaneGridSize(), 1.0f);
    planes.EnableXWorkPlane(0);
    EXPECT_EQ(planes.GetActiveWorkPlaneGridSize(), 0.0f);
    CPlanes copy;
    CGeoVertex origin(0, 0, 5);
    CGeoVector down(0, 0, -1);
    // This gives the copy a plane point of its own before the assignment. The assignment takes
    // over the enable flags but must not replace that pointer.
    copy.GetPointOnWorkPlanes(&origin, &down);
    copy = planes;
    EXPECT_NE(copy.m_pPlanePoint, nullptr);  // its own point stays
    EXPECT_EQ(copy.IsZWorkPlaneEnable(), 0);
}

TEST(WorkPlanes, GridFromFiftyFiveAwayStepsTenWithBlackEveryHundred) {
    glport::ScopedRecorder recorder;
    C3dCamera camera;
    camera.SetLookAtPos(0, 0, 0);
    camera.SetEyePos(0, 0, 55);
    camera.SetUpVector(0, 1, 0);
    camera.ResetView(200, 100);
    camera.PositionCamera();
    CPlanes planes;
    // Drops what the camera set-up recorded, so that only the grid's calls are counted.
    recorder.Clear();
    planes.DrawWorkPlanes(&camera, false);
    EXPECT_FLOAT_EQ(planes.m_Planes[2].gridSize, 10.0f);
    // Lines -80 … 70 in each direction: 16 each, the one at 0 black.
    int black = 0, blue = 0;
    for (const auto& call : recorder.Calls()) {
        if (call.name != "glColor4f") continue;
        // The third argument is the blue component, which is zero for the black lines. Between -80
        // and 70 only 0 is a multiple of 100, so there is one black line per direction, leaving 30
        // blue ones out of 32.
        if (call.args[2] == 0) {
            ++black;
            EXPECT_NEAR(call.args[3], 0.2 + 0.3, 1e-6);
        } else {
            ++blue;
            EXPECT_NEAR(call.args[3], 0.2 + 0.1, 1e-6);
        }
    }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(blue, 30);
}

}  // namespace
