// The weight record: polygons cut by the water level, the algebra, the
// record; and the member base: deep copies and outline edges.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <calcframe/text_file.h>
#include <quaytables/polyline_cut.h>
#include <spacekernel/solid_bool_model.h>

#include "gm_test_support.h"
#include "gravitymodel/goujian_base.h"

namespace {

using namespace gravitymodel;

// Puts the points at z = 0 in the order given and does not repeat the first one at the end. The
// outlines in these tests run counter-clockwise.
CDPtArray Polygon(std::initializer_list<std::pair<double, double>> pts) {
    CDPtArray a;
    for (auto [x, y] : pts) a.Add(CDPoint(x, y, 0));
    return a;
}

// With an area of 1, the expected volumes are plain fractions and the weight of an uncut square
// equals the unit weight.
const CDPtArray kUnitSquare = Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

// A member whose weight is its material's, for the protected splitter.
class Block : public CMTGouJianBase {
public:
    double GetTopBG() const override { return 1.0; }
    using CMTGouJianBase::Get_GouJian_W_One;
};

// The two unit weights differ, so a part weighed on the wrong side of the water level changes the
// total.
CMTMaterial_GJ Concrete() {
    CMTMaterial_GJ m;
    m.GamaAbove = 25;
    m.GamaBelow = 15;
    return m;
}

TEST(GmWeightSplit, UnitSquareCutAtHalf) {
    Block b;
    b.Material = Concrete();
    CMTGouJianGravity g;
    g.z = 7;
    // The return value tells where the polygon lies: 2 when the level cuts it, 1 when it is wholly
    // below, 0 when wholly above, -1 when there is no polygon. Here W = 25 · 0.5 + 15 · 0.5 = 20.
    ASSERT_EQ(b.Get_GouJian_W_One(kUnitSquare, 0.5, 0, &g), 2);
    EXPECT_DOUBLE_EQ(g.W, 20);
    EXPECT_DOUBLE_EQ(g.V1, 0.5);
    EXPECT_DOUBLE_EQ(g.V2, 0.5);
    EXPECT_DOUBLE_EQ(g.V, 1);
    // (25·0.5·0.75 + 15·0.5·0.25)/20
    EXPECT_DOUBLE_EQ(g.y, 9.0 / 16);
    EXPECT_DOUBLE_EQ(g.x, 0.5);
    EXPECT_EQ(g.z, 7);  // never changed
    EXPECT_DOUBLE_EQ(g.c1.y, 0.75);
    EXPECT_DOUBLE_EQ(g.c2.y, 0.25);
    EXPECT_EQ(g.Gama1, 25);
    EXPECT_EQ(g.Gama2, 15);

    // With 1 as the third argument the submerged half is weighed at 25 as well, so the centre
    // returns to mid-height. The result is still 2, and g is overwritten, not added to.
    ASSERT_EQ(b.Get_GouJian_W_One(kUnitSquare, 0.5, 1, &g), 2);
    EXPECT_DOUBLE_EQ(g.W, 25);
    EXPECT_DOUBLE_EQ(g.y, 0.5);

    CMTGouJianGravity w;
    // The free function makes the same split without reporting which case it met.
    GetW(kUnitSquare, Concrete(), 0.5, 0, w);
    EXPECT_DOUBLE_EQ(w.W, 20);
    EXPECT_DOUBLE_EQ(w.V1, 0.5);
    EXPECT_DOUBLE_EQ(w.y, 9.0 / 16);
    EXPECT_EQ(w.Name, "构件自重");
}

TEST(GmWeightSplit, WhollyBelowAndEmpty) {
    Block b;
    b.Material = Concrete();
    CMTGouJianGravity g;
    // The level at 2 lies over the square's top at 1, so the whole area goes to V2 and c2 becomes
    // the centre of the square, while c1 is set to the origin.
    ASSERT_EQ(b.Get_GouJian_W_One(kUnitSquare, 2, 0, &g), 1);
    EXPECT_DOUBLE_EQ(g.W, 15);
    EXPECT_EQ(g.V1, 0);
    EXPECT_DOUBLE_EQ(g.V2, 1);
    EXPECT_TRUE(g.c2 == CDPoint(0.5, 0.5, 0));
    EXPECT_TRUE(g.c1 == CDPoint(0, 0, 0));
    EXPECT_EQ(g.Gama2, 15);

    CMTGouJianGravity w;
    // Here GetW differs from the member's splitter: W, V2 and the centre are filled, but c2 stays
    // at the origin and Gama2 at 0. Code that needs these for a submerged polygon can't take them
    // from GetW.
    GetW(kUnitSquare, Concrete(), 2, 0, w);
    EXPECT_DOUBLE_EQ(w.W, 15);
    EXPECT_DOUBLE_EQ(w.V2, 1);
    EXPECT_DOUBLE_EQ(w.x, 0.5);
    EXPECT_TRUE(w.c2 == CDPoint(0, 0, 0));
    EXPECT_EQ(w.Gama2, 0);

    g.Gama1 = 3;
    // An empty polygon clears the weight and the volumes, yet leaves the unit weights of the
    // previous result in place.
    EXPECT_EQ(b.Get_GouJian_W_One(CDPtArray(), 0, 0, &g), -1);
    EXPECT_EQ(g.W, 0);
    EXPECT_EQ(g.V2, 0);
    EXPECT_EQ(g.Gama1, 3);  // left as it was

    CMTGouJianGravity untouched;
    untouched.W = 5;
    // Two points enclose no area. GetW then returns without touching the record, so a caller keeps
    // whatever it held before.
    GetW(Polygon({{0, 0}, {1, 1}}), Concrete(), 0, 0, untouched);
    EXPECT_EQ(untouched.W, 5);
}

TEST(GmWeightAlgebra, EmptyPlusRecordAndSelfMinus) {
    Block b;
    b.Material = Concrete();
    CMTGouJianGravity r;
    // A rectangle 2 wide and 4 high, cut in the middle: 4 of area on each side, W = 25 · 4 + 15 ·
    // 4 = 160.
    b.Get_GouJian_W_One(Polygon({{2, -1}, {4, -1}, {4, 3}, {2, 3}}), 1, 0, &r);
    r.z = 0;
    CMTGouJianGravity sum;
    // Adding to an empty record has to reproduce r, including its centres and unit weights,
    // although the left side brings no weight to average with.
    sum += r;
    EXPECT_DOUBLE_EQ(sum.W, r.W);
    EXPECT_DOUBLE_EQ(sum.x, r.x);
    EXPECT_DOUBLE_EQ(sum.y, r.y);
    EXPECT_DOUBLE_EQ(sum.V1, r.V1);
    EXPECT_DOUBLE_EQ(sum.V2, r.V2);
    EXPECT_DOUBLE_EQ(sum.c1.x, r.c1.x);
    EXPECT_DOUBLE_EQ(sum.c2.y, r.c2.y);
    EXPECT_DOUBLE_EQ(sum.Gama1, 25);
    EXPECT_DOUBLE_EQ(sum.Gama2, 15);
    EXPECT_EQ(sum.z, 0);

    // With the weight gone, a weighted mean would divide by almost nothing. The centres are
    // therefore expected to be exactly zero, while W is only held to rounding.
    sum -= r;
    EXPECT_NEAR(sum.W, 0, 1e-12);
    EXPECT_EQ(sum.x, 0);
    EXPECT_EQ(sum.y, 0);
    EXPECT_TRUE(sum.c1 == CDPoint());
    EXPECT_TRUE(sum.c2 == CDPoint());
}

TEST(GmWeightAlgebra, PartsAddUpToTheWhole) {
    // The fixed seed repeats the same engine sequence on each run, so a failing trial number can
    // be looked at again.
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> u(-5, 5);
    Block b;
    b.Material = Concrete();
    for (int trial = 0; trial < 50; ++trial) {
        // A convex polygon: points on an ellipse in angle order.
        const double cx = u(rng), cy = u(rng), rx = 1 + std::fabs(u(rng)), ry = 1 + std::fabs(u(rng));
        CDPtArray poly;
        for (int k = 0; k < 7; ++k) {
            // Seven points evenly spaced in angle; the start turns by 0.1 with each trial, so the
            // level meets different edges.
            const double t = 2 * 3.141592653589793 * k / 7 + 0.1 * trial;
            poly.Add(CDPoint(cx + rx * std::cos(t), cy + ry * std::sin(t), 0));
        }
        // The level stays within ry/2 of the centre, while the heptagon reaches at least 0.9·ry
        // both up and down. It is therefore cut in every trial, which the ASSERT on DivideTwo
        // relies on.
        const double level = cy + u(rng) * ry / 10;  // within the middle half
        CMTGouJianGravity whole, upper, lower, sum;
        b.Get_GouJian_W_One(poly, level, 0, &whole);
        // Each piece on its own: the upper one wholly above a level under
        // the polygon, the lower one wholly below a level over it.
        std::vector<CDPoint> pts(poly.begin(), poly.end()), above, below;
        ASSERT_EQ(DivideTwo(pts, CDPoint(0, level, 0), CDPoint(10, level, 0), above, below), 2);
        CDPtArray up, down;
        for (const CDPoint& p : above) up.Add(p);
        for (const CDPoint& p : below) down.Add(p);
        // The centre lies within 5 of the origin and ry is at most 6, so no point is farther than
        // 11 from y = 0. Levels of -100 and 100 are safely outside.
        ASSERT_EQ(b.Get_GouJian_W_One(up, -100, 0, &upper), 0);
        ASSERT_EQ(b.Get_GouJian_W_One(down, 100, 0, &lower), 1);
        // The upper piece carries only V1 and the lower only V2, so the sum's c1 has to come from
        // the one and its c2 from the other.
        sum += upper;
        sum += lower;
        // The weight is compared relative to its size, which changes from trial to trial; the
        // centres are compared absolutely.
        EXPECT_NEAR(sum.W, whole.W, 1e-9 * whole.W) << trial;
        EXPECT_NEAR(sum.x, whole.x, 1e-9) << trial;
        EXPECT_NEAR(sum.y, whole.y, 1e-9) << trial;
        EXPECT_NEAR(sum.c1.y, whole.c1.y, 1e-9) << trial;
        EXPECT_NEAR(sum.c2.x, whole.c2.x, 1e-9) << trial;

        CMTGouJianGravity scaled = whole;
        // Scaling acts on the weight and the volumes. The centre and the unit weights do not
        // depend on the amount and stay.
        scaled *= 2.5;
        EXPECT_DOUBLE_EQ(scaled.W, 2.5 * whole.W);
        EXPECT_DOUBLE_EQ(scaled.V2, 2.5 * whole.V2);
        EXPECT_EQ(scaled.x, whole.x);
        EXPECT_EQ(scaled.Gama1, whole.Gama1);
    }
}

TEST(GmWeightAlgebra, MoveAndRecord) {
    CMTGouJianGravity g;
    g.W = 10, g.x = 1, g.y = 2, g.z = 3;
    g.c1 = CDPoint(1, 1, 1);
    // The move shifts the centre and both part centres alike, even c2, which was still at the
    // origin and has no volume behind it.
    g.MovePt(1, -1, 2);
    EXPECT_EQ(g.x, 2);
    EXPECT_EQ(g.z, 5);
    EXPECT_TRUE(g.c1 == CDPoint(2, 0, 3));
    EXPECT_TRUE(g.c2 == CDPoint(1, -1, 2));
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(g.Save_Data(f.get()), 1);
    // Version, name in GBK bytes, then seven numbers with six decimals: W comes first, the moved
    // x, y, z are the third to fifth, and V2 is last. The part centres are not stored.
    EXPECT_EQ(f->Bytes(), "2\n\xb9\xb9\xbc\xfe\xd7\xd4\xd6\xd8\n10.000000,0.000000,2.000000,1.000000,5.000000,0.000000,0.000000\n");
    CMTGouJianGravity v1;
    auto r = calcframe::TextFile::FromBytes("1\n4,5,6,7,8,9,10\n");
    ASSERT_EQ(v1.Load_Data(r.get()), 1);  // version 1: no name line
    EXPECT_EQ(v1.W, 4);
    EXPECT_EQ(v1.V2, 10);
}

// A cube of twelve triangles over eight shared vertices.
std::unique_ptr<CYQSBObject3D> Cube() {
    auto s = std::make_unique<CYQSBObject3D>();
    s->SetOctaTreeBound(-1, -1, -1, 2, 2, 2);
    const CGeoVertex v[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Corner indices of each face, counter-clockwise as seen from outside, so that the normals
    // point outwards.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    for (const auto& q : faces) {
        // Both triangles share the diagonal from the first to the third corner and keep the face's
        // winding.
        s->AddFace(v[q[0]], v[q[1]], v[q[2]]);
        s->AddFace(v[q[0]], v[q[2]], v[q[3]]);
    }
    return s;
}

TEST(GmMemberBase, OutlineOfACubeAndDeepCopies) {
    Block b;
    // Without a solid there is nothing to outline, and the count is 0.
    EXPECT_EQ(b.FormOutLine(), 0);
    b.Solid = Cube();
    ASSERT_EQ(b.Solid->faces.size(), 12u);
    // The diagonals are left out because the two triangles of a face lie in one plane. Each of the
    // 12 cube edges counts twice, once for either face: 6 · 4 = 24.
    EXPECT_EQ(b.FormOutLine(), 24);  // four edges per face, each face on its own
    // A null entry checks that copying carries an empty slot over in its place instead of
    // dereferencing it.
    b.OutLine.push_back(nullptr);

    Block copy(b);
    ASSERT_TRUE(copy.Solid);
    EXPECT_NE(copy.Solid.get(), b.Solid.get());
    EXPECT_EQ(copy.Solid->faces.size(), 12u);
    ASSERT_EQ(copy.OutLine.size(), 25u);
    EXPECT_NE(copy.OutLine[0].get(), b.OutLine[0].get());
    EXPECT_EQ(copy.OutLine[24], nullptr);
    Block other;
    other.Solid = Cube();
    // Assigning a member without a solid has to drop the old one, not keep it.
    other = Block();
    EXPECT_FALSE(other.Solid);
    other = copy;
    // The copied outline held 25 entries, yet 24 come back: the old entries are not counted in.
    EXPECT_EQ(other.FormOutLine(), 24);
    other.Clear3DData();
    other.ClearOutLine();
    EXPECT_FALSE(other.Solid);
    EXPECT_TRUE(other.OutLine.empty());
}

TEST(GmMemberBase, RecordAndDefaults) {
    Block b;
    b.Name = "胸墙, 现浇";
    b.FrontX = 1.5;
    b.BottomY = -2.25;
    b.MaterialIndex = 3;
    b.Material.GamaAbove = 23.5;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(b.Save_Data(f.get()), 1);
    // The name holds a comma, so its field in the first line is left empty and the closing 1 says
    // that the name follows separately. Between them stand FrontX, BottomY and MaterialIndex.
    EXPECT_EQ(f->Bytes().substr(0, 24), ",1.500000,-2.250000,3,1\n");
    Block back;
    auto r = calcframe::TextFile::FromBytes(f->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Name, "胸墙, 现浇");
    EXPECT_EQ(back.BottomY, -2.25);
    EXPECT_EQ(back.MaterialIndex, 3);
    EXPECT_EQ(back.Material.GamaAbove, 23.5);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");
    // Without the name-follows flag the name is the first field.
    Block old;
    // The older form ends its first line with 0 and has the name in front; the material's numbers
    // and its name follow.
    auto o = calcframe::TextFile::FromBytes("Wall,1,2,0\n0,1,24,14,24,1\nC20\n");
    ASSERT_EQ(old.Load_Data(o.get()), 1);
    EXPECT_EQ(old.Name, "Wall");
    EXPECT_EQ(old.Material.Name, "C20");

    CMTGouJianGravity g;
    // Block overrides none of the functions called here, so these are the base's own answers: no
    // weight, no points, and success for the 3D data.
    EXPECT_EQ(b.GetGouJianW(0, 0, g), 0);
    CDPtArray pts;
    EXPECT_EQ(b.GetGouJianJiaoDian(pts), 0);
    EXPECT_EQ(b.Form3DData(0, 0, 0, 0), 1);
    EXPECT_EQ(b.Load_Data(nullptr), 0);

    CMTGuiFanParam param;
    auto p = calcframe::TextFile::FromBytes("anything\nNEXT\n");
    // The reader takes one line whatever it says, while the writer below puts out nothing and
    // still returns 1.
    EXPECT_EQ(param.Load_Data(p.get()), 1);
    EXPECT_EQ(gm_test::NextLine(p.get()), "NEXT\n");
    auto w = calcframe::TextFile::ToMemory();
    EXPECT_EQ(param.Save_Data(w.get()), 1);
    EXPECT_TRUE(w->Bytes().empty());
    EXPECT_EQ(param.Save_Data(nullptr), 0);
}

}  // namespace
