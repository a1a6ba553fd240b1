// Face statuses, repeatability, ray perturbation and the split limit of the
// solid boolean.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <winport/crt.h>

#include "solid_fixtures.h"
#include "spacekernel/solid_boolean.h"

namespace {

using namespace solidtest;

Point Centroid(const CYQSBFace& f) {
    return Point((f.V1->x + f.V2->x + f.V3->x) / 3, (f.V1->y + f.V2->y + f.V3->y) / 3,
                 (f.V1->z + f.V2->z + f.V3->z) / 3);
}

TEST(SolidBooleanClassify, StatusesOfSimpleArrangements) {
    struct Case {
        std::string name;
        std::array<double, 6> b;
        // Expected status of a face of A and of B, by the face's centroid.
        std::function<int(const Point&)> statusA, statusB;
    };
    const auto always = [](int s) { return [s](const Point&) { return s; }; };
    const auto onPlaneX1 = [](int on, int off) {
        return [=](const Point& c) { return std::fabs(c.x - 1) < 1e-9 ? on : off; };
    };
    const Case cases[] = {
        {"apart", {5, 0, 0, 6, 1, 1}, always(YQSBF_OUTSIDE), always(YQSBF_OUTSIDE)},
        {"inside", {0.25, 0.25, 0.25, 0.75, 0.75, 0.75}, always(YQSBF_OUTSIDE),
         always(YQSBF_INSIDE)},
        {"copy", {0, 0, 0, 1, 1, 1}, always(YQSBF_SAME), always(YQSBF_SAME)},
        {"shared face", {1, 0, 0, 2, 1, 1}, onPlaneX1(YQSBF_OPPOSITE, YQSBF_OUTSIDE),
         onPlaneX1(YQSBF_OPPOSITE, YQSBF_OUTSIDE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CYQSBObject3D a, b;
        MakeBox(a, 0, 0, 0, 1, 1, 1);
        MakeBox(b, c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5]);
        CYqSolidBoolean boolean(&a, &b);
        EXPECT_EQ(a.faces.size(), 12u);  // nothing crosses: no face is split
        EXPECT_EQ(b.faces.size(), 12u);
        for (const auto& f : a.faces) EXPECT_EQ(f->status, c.statusA(Centroid(*f)));
        for (const auto& f : b.faces) EXPECT_EQ(f->status, c.statusB(Centroid(*f)));
    }
}

TEST(SolidBooleanClassify, CoplanarStatusIsStoredAsVertexState) {
    // Kept behaviour: a ray verdict of "same" marks the face's unknown
    // vertices with the face status 4 itself.
    CYQSBObject3D a, b;
    MakeBox(a, 0, 0, 0, 1, 1, 1);
    MakeBox(b, 0, 0, 0, 1, 1, 1);
    for (const auto& v : a.vertices) v->SetState(YQSBV_UNKNOWN);
    CYqSolidBoolean boolean(&a, &b);
    for (const auto& v : a.vertices) EXPECT_EQ(v->state, 4);
}

TEST(SolidBooleanClassify, DifferenceRepeatsAndLeavesTheSubtrahendAsItWas) {
    CYQSBObject3D a, b;
    MakeBox(a, 0, 0, 0, 1, 1, 1);
    MakeBox(b, 0.5, 0.4, 0.3, 1.5, 1.4, 1.3);
    CYqSolidBoolean boolean(&a, &b);

    struct FaceCopy {
        const CYQSBVertex *v1, *v2, *v3;
        double nx, ny, nz;
        int status;
        bool operator==(const FaceCopy&) const = default;
    };
    const auto snapshot = [](const CYQSBObject3D& s) {
        std::vector<FaceCopy> out;
        for (const auto& f : s.faces)
            out.push_back({f->V1, f->V2, f->V3, f->normal.x, f->normal.y, f->normal.z, f->status});
        return out;
    };
    const auto points = [](const CYQSBObject3D& s) {
        std::vector<double> out;
        for (const auto& f : s.faces)
            for (const CYQSBVertex* v : {f->V1, f->V2, f->V3})
                out.insert(out.end(), {v->x, v->y, v->z});
        return out;
    };
    const std::vector<FaceCopy> before = snapshot(b);
    ASSERT_EQ(boolean.Diference_A_And_B(), 1);
    const std::vector<double> first = points(*boolean.result);
    EXPECT_EQ(snapshot(b), before);
    ASSERT_EQ(boolean.Diference_A_And_B(), 1);
    EXPECT_EQ(points(*boolean.result), first);
    EXPECT_EQ(snapshot(b), before);
    EXPECT_NEAR(Volume(*boolean.result), 0.79, 1e-9);
}

TEST(SolidBooleanClassify, UnknownFacesAreTakenByNoOperation) {
    CYQSBObject3D a, b;
    MakeBox(a, 0, 0, 0, 1, 1, 1);
    MakeBox(b, 5, 0, 0, 6, 1, 1);
    CYqSolidBoolean boolean(&a, &b);
    a.faces[3]->status = YQSBF_UNKNOWN;
    b.faces[0]->status = YQSBF_UNKNOWN;
    EXPECT_EQ(boolean.Union_A_And_B(), 1);
    EXPECT_EQ(boolean.result->faces.size(), 22u);
    EXPECT_EQ(boolean.Diference_B_And_A(), 1);
    EXPECT_EQ(boolean.result->faces.size(), 11u);
}

// A = the unit cube whose first face is the bottom triangle (0,0,0),
// (1,1,0), (1,0,0) with its centroid at y = 1/3; B lies apart with a face in
// the plane y = 1/3, which holds that face's classification ray.
struct PerturbedRun {
    std::vector<double> points;
    std::vector<int> statusesA;
    double unionVolume = 0;
    int nextDraw = 0;
};

PerturbedRun RunWithRayInFacePlane(std::uint32_t seed) {
    CYQSBObject3D a, b;
    MakeBox(a, 0, 0, 0, 1, 1, 1);
    MakeBox(b, 5, 1.0 / 3, 0, 6, 4.0 / 3, 1);
    PerturbedRun run;
    CYqSolidBoolean boolean(&a, &b, seed);
    for (const auto& f : a.faces) run.statusesA.push_back(f->status);
    boolean.Union_A_And_B();
    for (const auto& f : boolean.result->faces)
        for (const CYQSBVertex* v : {f->V1, f->V2, f->V3})
            run.points.insert(run.points.end(), {v->x, v->y, v->z});
    run.unionVolume = Volume(*boolean.result);
    return run;
}

TEST(SolidBooleanClassify, RayInAFacePlaneIsPerturbedWithThePrivateGenerator) {
    std::srand(4242);
    const int expectedRand = std::rand();
    winport::srand(4242);
    const int expectedWinRand = winport::rand();
    std::srand(4242);
    winport::srand(4242);

    const PerturbedRun first = RunWithRayInFacePlane(CYqSolidBoolean::kDefaultSeed);
    const PerturbedRun second = RunWithRayInFacePlane(CYqSolidBoolean::kDefaultSeed);

    EXPECT_EQ(std::rand(), expectedRand);  // the process's generators are untouched
    EXPECT_EQ(winport::rand(), expectedWinRand);
    for (int status : first.statusesA) EXPECT_EQ(status, YQSBF_OUTSIDE);
    EXPECT_NEAR(first.unionVolume, 2.0, 1e-12);
    EXPECT_EQ(first.points, second.points);
}

TEST(SolidBooleanClassify, RestartedRayForgetsTheFaceOfTheAbandonedRay) {
    // The face's ray runs from the origin along +z. B's face 0 lies across
    // it at z = 5; B's face 1 lies in the plane x = 0, which holds the ray,
    // so the pass restarts with the direction nudged by 41e-5, 0.18467 and
    // 0.06334 (seed 1). The nudged ray misses both faces: outside.
    CYQSBObject3D a, b;
    a.SetOctaTreeBound(-1, -1, -1, 2, 2, 1);
    CYQSBFace* face = a.AddFace(Point(-1, -1, 0), Point(2, -1, 0), Point(-1, 2, 0));
    ASSERT_NE(face, nullptr);
    b.SetOctaTreeBound(-1, -1, 4, 1, 12, 12);
    ASSERT_NE(b.AddFace(Point(-0.1, -0.1, 5), Point(0.2, -0.1, 5), Point(-0.1, 0.2, 5)), nullptr);
    ASSERT_NE(b.AddFace(Point(0, 10, 10), Point(0, 11, 10), Point(0, 10, 11)), nullptr);

    winport::WinRandom rng(1);
    face->RayTraceClassify(b, rng);
    EXPECT_EQ(face->status, YQSBF_OUTSIDE);

    winport::WinRandom reference(1);
    for (int k = 0; k < 3; ++k) reference.Next();
    EXPECT_EQ(rng.Next(), reference.Next());  // exactly one nudge was drawn
}

TEST(SolidBooleanClassify, SplittingStopsAtTheLimit) {
    // Kept behaviour: a solid of one face cut by 60 small boxes would grow
    // to hundreds of faces; it stops once it holds more than 100 times its
    // initial face count, or 50 times while the face being cut is a sliver
    // (pieces of a plain face can be slivers too). The operations still run
    // and return 1.
    struct Case {
        const char* name;
        Point p1, p2, p3;
        std::size_t low, high;
    };
    const Case cases[] = {
        {"plain triangle", {0, -1, 0}, {100, -1, 0}, {0, 99, 0}, 50, 100 + 4},
        // Smallest angle 0.004 degrees: all its pieces are slivers as well.
        {"sliver", {0, 0, 0}, {1000, 0, 0}, {1000, 0.07, 0}, 50, 50 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CYQSBObject3D a, b;
        a.SetOctaTreeBound(0, -1, -1, 1000, 99, 1);
        ASSERT_NE(a.AddFace(c.p1, c.p2, c.p3), nullptr);
        b.SetOctaTreeBound(0, -1, -1, 1000, 1, 1);
        for (int k = 0; k < 60; ++k) {
            CYQSBObject3D box;
            const double x = 2.0 * k + 1.25;
            MakeBox(box, x, -0.5, -0.5, x + 0.5, 0.5, 0.5);
            for (const auto& f : box.faces)
                b.AddFace(f->V1->GetPosition(), f->V2->GetPosition(), f->V3->GetPosition());
        }
        CYqSolidBoolean boolean(&a, &b);
        // One split adds at most four faces beyond the limit.
        EXPECT_GT(a.faces.size(), c.low);
        EXPECT_LE(a.faces.size(), c.high);
        EXPECT_EQ(boolean.Union_A_And_B(), 1);
        EXPECT_EQ(boolean.Intersect_A_And_B(), 1);
        EXPECT_EQ(boolean.Diference_A_And_B(), 1);
        EXPECT_EQ(boolean.Diference_B_And_A(), 1);
    }
}

}  // namespace
