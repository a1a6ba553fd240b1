// Bounds, vertices, faces and solids of the boolean's mesh model.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "solid_fixtures.h"
#include "spacekernel/solid_bool_model.h"

namespace {

using solidtest::Point;

// Both objects go through the same steps, so the index and the plain scan must agree. The last
// argument of AddVertex decides between reusing a vertex and appending one.
TEST(SolidBoolModel, VertexSearchMergesOnlyWhenAsked) {
    CYQSBObject3D indexed;
    indexed.SetOctaTreeBound(0, 0, 0, 1, 1, 1);
    CYQSBObject3D scanned;  // no index: found by a scan
    for (CYQSBObject3D* s : {&indexed, &scanned}) {
        CYQSBVertex* first = s->AddVertex(Point(0.5, 0.5, 0.5), YQSBV_UNKNOWN, 1);
        // The offset of 0.9e-5 lies just under the 1e-5 matching tolerance, so the search must
        // return the first vertex.
        CYQSBVertex* again = s->AddVertex(Point(0.5, 0.5, 0.5 + 0.9e-5), YQSBV_INSIDE, 1);
        EXPECT_EQ(again, first);
        EXPECT_EQ(first->state, YQSBV_INSIDE);  // the found vertex takes the state
        // With 0 as the last argument no search is made: an exact duplicate position still gives a
        // second vertex, hence the count of 2.
        CYQSBVertex* fresh = s->AddVertex(Point(0.5, 0.5, 0.5), YQSBV_UNKNOWN, 0);
        EXPECT_NE(fresh, first);
        EXPECT_EQ(s->vertices.size(), 2u);
    }
}

TEST(SolidBoolModel, PointOutsideTheIndexRootIsNeverFoundAgain) {
    // Kept behaviour: the vertex stays in the list but not in the index, so
    // a later face through the same point gets a second vertex.
    CYQSBObject3D s;
    s.SetOctaTreeBound(0, 0, 0, 1, 1, 1);
    const Point far(5, 5, 5);
    ASSERT_NE(s.AddFace(Point(0, 0, 0), Point(1, 0, 0), far), nullptr);
    EXPECT_EQ(s.FindVertex(far), nullptr);
    EXPECT_NE(s.FindVertex(Point(1, 0, 0)), nullptr);
    ASSERT_NE(s.AddFace(Point(0, 1, 0), Point(0, 0, 0), far), nullptr);
    // The first face makes three vertices. The second reuses (0, 0, 0) but adds (0, 1, 0) and
    // another vertex at the far point: 3 + 2 = 5.
    EXPECT_EQ(s.vertices.size(), 5u);
    EXPECT_NE(s.faces[0]->V3, s.faces[1]->V3);
}

TEST(SolidBoolModel, DegenerateFacesAreRefused) {
    CYQSBObject3D s;
    s.SetOctaTreeBound(0, 0, 0, 1, 1, 1);
    EXPECT_EQ(s.IsValid(), 0);
    // Two points equal within 1e-5: refused before any vertex is made.
    EXPECT_EQ(s.AddFace(Point(0, 0, 0), Point(1, 0, 0), Point(1, 0, 0.5e-5)), nullptr);
    EXPECT_TRUE(s.vertices.empty());
    // Area 7.5e-6 between distinct points: refused, but its vertices stay.
    EXPECT_EQ(s.AddFace(Point(0, 0, 0), Point(1, 0, 0), Point(0.5, 1.5e-5, 0)), nullptr);
    EXPECT_EQ(s.vertices.size(), 3u);
    // Vertices alone do not make the object valid; it takes an accepted face.
    EXPECT_EQ(s.IsValid(), 0);
    CYQSBFace* f = s.AddFace(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.IsValid(), 1);
    EXPECT_EQ(s.vertices.size(), 4u);  // (0, 0, 0) and (1, 0, 0) reused
    EXPECT_DOUBLE_EQ(f->GetArea(), 0.5);
    EXPECT_DOUBLE_EQ(f->normal.z, 1.0);
    EXPECT_EQ(f->status, YQSBF_UNKNOWN);
}

TEST(SolidBoolModel, FaceEqualityKeepsTheOrientation) {
    CYQSBVertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    CYQSBVertex b2(1, 0, 0.9e-5);  // equal to b within 1e-5
    const CYQSBFace face(&a, &b, &c);
    EXPECT_EQ(face.Equals(CYQSBFace(&b2, &c, &a)), 1);  // rotated by one place
    EXPECT_EQ(face.Equals(CYQSBFace(&c, &a, &b)), 1);
    // Swapping two corners keeps the same three points but turns the normal round, which no
    // rotation of the corners can undo.
    EXPECT_EQ(face.Equals(CYQSBFace(&b, &a, &c)), 0);  // reversed
}

TEST(SolidBoolModel, InvertReversesOrientationAndNormal) {
    CYQSBObject3D s;
    CYQSBFace* f = s.AddFace(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    ASSERT_NE(f, nullptr);
    CYQSBVertex* v1 = f->V1;
    f->Invert();
    EXPECT_EQ(f->V2, v1);
    EXPECT_DOUBLE_EQ(f->normal.z, -1.0);
    f->status = YQSBF_INSIDE;
    // Only the status set above makes this face eligible. The second inversion cancels the first,
    // so V1 and the normal return to their initial values.
    s.InvertInsideFaces();
    EXPECT_EQ(f->V1, v1);
    EXPECT_DOUBLE_EQ(f->normal.z, 1.0);
    const CYQSBVertex* below = s.AddVertex(Point(3, 3, -2), YQSBV_UNKNOWN, 0);
    // The distance is signed along the face normal. The face lies in z = 0 with its normal at +z,
    // so a point at z = -2 gives -2; a normal left reversed would give +2.
    EXPECT_DOUBLE_EQ(CYQSBObject3D::ComputeDistance(below, f), -2.0);
}

TEST(SolidBoolModel, TooBadTriangles) {
    struct Case {
        const char* name;
        Point p1, p2, p3;
        int bad;
    };
    const double tiny = std::tan(0.001 * 3.14159265358979 / 180);  // 0.001 degrees
    // In both thin cases the shortest edge is longer than 1e-5 (about 0.017 and 5e-5), so they
    // must be refused for their angle. The last case fails on its edge of 0.5e-5.
    const Case cases[] = {
        {"right isosceles", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0},
        {"smallest angle 0.001 degrees", {0, 0, 0}, {1000, 0, 0}, {1000, 1000 * tiny, 0}, 1},
        // Its angle at the origin is 5e-6 rad: a sliver, not a good triangle.
        {"needle", {0, 0, 0}, {10, 0, 0}, {10, 5e-5, 0}, 1},
        {"edge below 1e-5", {0, 0, 0}, {0.5e-5, 0, 0}, {0, 1, 0}, 1},
    };
    for (const auto& c : cases) {
        CYQSBVertex a(c.p1), b(c.p2), v(c.p3);
        EXPECT_EQ(CYQSBFace(&a, &b, &v).IsTooBadTri(0.005), c.bad) << c.name;
    }
}

TEST(SolidBoolModel, Bounds) {
    // The extremes of each axis come from different points, so every corner has to be taken into
    // account.
    CYQSBBound box(Point(0, 2, 0), Point(1, 0, -1), Point(0.5, 3, 2));
    EXPECT_EQ(box.xmin, 0);
    EXPECT_EQ(box.xmax, 1);
    EXPECT_EQ(box.ymin, 0);
    EXPECT_EQ(box.ymax, 3);
    EXPECT_EQ(box.zmin, -1);
    EXPECT_EQ(box.zmax, 2);

    // The y and z ranges overlap, so x alone decides: a gap of 0.9e-5 beyond xmax = 1 still counts
    // as contact, one of 2e-5 does not.
    const CYQSBBound near(std::vector<Point>{{1 + 0.9e-5, 0, 0}, {2, 1, 1}});
    EXPECT_EQ(box.Overlap(near), 1);
    const CYQSBBound apart(std::vector<Point>{{1 + 2e-5, 0, 0}, {2, 1, 1}});
    EXPECT_EQ(box.Overlap(apart), 0);

    CYQSBBound joined = box;
    joined.Uint(apart);
    EXPECT_EQ(joined.xmax, 2);
    EXPECT_EQ(joined.zmin, -1);

    CYQSBBound common = box;
    common.Intersert(apart);  // disjoint on x
    // The common range takes the larger minimum, 1.00002, and the smaller maximum, 1. An empty
    // intersection therefore shows as an inverted range.
    EXPECT_GT(common.xmin, common.xmax);
}

TEST(SolidBoolModel, CloneAndAssignmentCopyTheSurface) {
    CYQSBObject3D s;
    solidtest::MakeBox(s, 0, 0, 0, 1, 1, 1);
    s.faces[0]->V2->attribute = {7, -3};
    s.faces[0]->status = YQSBF_INSIDE;

    // A clone gets vertices of its own and keeps their attributes, but its face statuses start
    // again as unknown.
    const std::unique_ptr<CYQSBObject3D> clone = s.Clone();
    ASSERT_EQ(clone->faces.size(), 12u);
    EXPECT_EQ(clone->vertices.size(), 8u);
    EXPECT_EQ(clone->faces[0]->V2->attribute, (std::array<std::int32_t, 2>{7, -3}));
    EXPECT_EQ(clone->faces[0]->status, YQSBF_UNKNOWN);
    EXPECT_NE(clone->faces[0]->V2, s.faces[0]->V2);

    CYQSBObject3D copy;
    // This distant face must vanish on assignment; if it left a trace, the bound would reach x =
    // 10 and the counts would be too high.
    copy.AddFace(Point(9, 9, 9), Point(10, 9, 9), Point(9, 10, 9));
    copy = s;
    ASSERT_EQ(copy.faces.size(), 12u);
    EXPECT_EQ(copy.vertices.size(), 8u);
    EXPECT_EQ(copy.bound.xmax, 1);  // follows the re-added vertices
    // Unlike Clone, assignment does not carry the vertex attributes over.
    EXPECT_EQ(copy.faces[0]->V2->attribute, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_DOUBLE_EQ(solidtest::Volume(copy), 1.0);
    const CYQSBObject3D& self = copy;
    // Self-assignment must not clear the faces it is about to copy.
    copy = self;
    EXPECT_EQ(copy.faces.size(), 12u);
    EXPECT_DOUBLE_EQ(solidtest::Volume(copy), 1.0);

    // Resetting the bound first means the values below can only come from CalBound.
    copy.bound = CYQSBBound();
    copy.CalBound();
    EXPECT_EQ(copy.bound.ymax, 1);
    EXPECT_EQ(copy.bound.zmin, 0);
}

TEST(SolidBoolModel, NeighboursAreKeptOnceWithOrWithoutIndex) {
    CYQSBVertex a(0, 0, 0), b(1, 0, 0), c(1, 0, 0);  // b and c share a position
    CYQSBVertex indexed(0, 0, 0);
    indexed.SetOctaTreeBound(-1, -1, -1, 2, 2, 2);
    for (CYQSBVertex* v : {&a, &indexed}) {
        b.pos = b.GetPosition();
        c.pos = c.GetPosition();
        v->AddAdjancentVertex(&b);
        v->AddAdjancentVertex(&b);
        EXPECT_EQ(v->FindAjancent(&b), 1);
        EXPECT_EQ(v->FindAjancent(&c), 0);  // the object counts, not the place
        v->AddAdjancentVertex(&c);
        // Three further additions were made, but the repeated b is dropped, leaving b and c.
        EXPECT_EQ(v->neighbours.size(), 2u);
    }
}

TEST(SolidBoolModel, MarkSpreadsOverUnknownVerticesOfALongChain) {
    // Long enough that a recursive walk would exhaust the call stack.
    const int n = 300000;
    std::vector<std::unique_ptr<CYQSBVertex>> chain;
    for (int k = 0; k < n; ++k) chain.push_back(std::make_unique<CYQSBVertex>(k, 0, 0));
    // Each link is entered from both ends, so a walk can go either way along the chain.
    for (int k = 0; k + 1 < n; ++k) {
        chain[k]->AddAdjancentVertex(chain[k + 1].get());
        chain[k + 1]->AddAdjancentVertex(chain[k].get());
    }
    // The vertices behind the wall can be reached only through it, so they show whether the spread
    // stops at a state other than unknown.
    const int wall = n - 10;
    chain[wall]->SetState(YQSBV_BOUNDARY);

    chain[0]->Mark(YQSBV_UNKNOWN);  // changes nothing
    EXPECT_EQ(chain[1]->state, YQSBV_UNKNOWN);

    // A face status is stored unchanged as the state (5 is no vertex state).
    chain[0]->Mark(static_cast<YQSBV_STATE>(YQSBF_OPPOSITE));
    EXPECT_EQ(chain[wall - 1]->state, 5);
    EXPECT_EQ(chain[wall]->state, YQSBV_BOUNDARY);
    EXPECT_EQ(chain[wall + 1]->state, YQSBV_UNKNOWN);
}

class RawDump : public ::testing::TestWithParam<const char*> {};

TEST_P(RawDump, WritesTheTextFormatInTheCLocale) {
    // The name is copied because a later setlocale call may overwrite the string it returned.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale unchanged, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";

    CYQSBObject3D s;
    s.SetOctaTreeBound(0, 0, 0, 1, 1, 1);
    // The coordinate 0.5 has a fractional part, which would expose a decimal comma in the output.
    ASSERT_NE(s.AddFace(Point(0, 0, 0), Point(0.5, 0, 0), Point(0, 1, 0)), nullptr);
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    s.OutPutRaw(fp);
    std::rewind(fp);
    std::string text;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) text.push_back(static_cast<char>(ch));
    std::fclose(fp);
    s.ImPortRaw(nullptr);  // reads nothing
    std::setlocale(LC_ALL, previous.c_str());

    // After the marker come the vertex and face counts, the coordinates, then each face as
    // zero-based vertex numbers.
    EXPECT_EQ(text,
              "#\n3 1\n0.000000 0.000000 0.000000\n0.500000 0.000000 0.000000\n"
              "0.000000 1.000000 0.000000\n0 1 2\n");
    EXPECT_EQ(s.vertices[2]->index, 2);
    EXPECT_EQ(s.faces.size(), 1u);
}

// The German locale writes a decimal comma, so locale-dependent formatting would give 0,500000
// there while the "C" run still passed.
INSTANTIATE_TEST_SUITE_P(Locales, RawDump, ::testing::Values("C", "de_DE.UTF-8"));

}  // namespace
