// The rectangular caisson's 3D solid: closed, outward, and of the volume the
// weight routine gives.

#include <gtest/gtest.h>

#include <ostream>

#include <calcframe/messages.h>
#include <spacekernel/solid_bool_model.h>

#include "../caisson/src/juxing_solid_parts.h"
#include "gravitymodel/chenxiang_juxing.h"

namespace {

using namespace gravitymodel;

// Divergence theorem over the triangles.
double MeshVolume(const CYQSBObject3D& s) {
    // Each triangle adds a·(b × c), six times the signed volume of its tetrahedron with the
    // origin. For a closed surface the position of the origin cancels out. Faces turned inward
    // make the sum negative, so comparing with a positive volume also checks orientation.
    double v = 0;
    for (const auto& f : s.faces) {
        const CYQSBVertex &a = *f->V1, &b = *f->V2, &c = *f->V3;
        v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return v / 6;
}

struct Case {
    const char* what;
    void (*edit)(CGRQWChenXiang_JuXing&);
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class GmRectCaissonSolid : public ::testing::TestWithParam<std::tuple<Case, double>> {};

TEST_P(GmRectCaissonSolid, ClosedWithTheWeightVolume) {
    const auto& [c, scale] = GetParam();
    CGRQWChenXiang_JuXing k;
    c.edit(k);
    // The edits change toes and chambers only, so the cell sizes have to follow before the weight
    // and the solid are formed.
    k.CalHQB();
    k.CalZQB();
    CMTGouJianGravity g;
    k.GetGouJianW(0, 0, g);
    ASSERT_EQ(k.Form3DData(1, 2, 3, scale), 1) << c.what;
    ASSERT_TRUE(k.Solid);
    EXPECT_EQ(solid::IsClosed(*k.Solid), 1) << c.what;
    // V is the volume per metre of caisson length, and a scale of 2 multiplies the solid's volume
    // by 8. The offsets 1, 2, 3 do not affect it.
    const double expected = g.V * k.m_L * scale * scale * scale;
    EXPECT_NEAR(MeshVolume(*k.Solid), expected, 1e-9 * expected) << c.what;
}

// No case switches on the inner corbels: their shells can overlap, and MeshVolume would count the
// shared part twice.
const Case kCases[] = {
    {"default", [](CGRQWChenXiang_JuXing&) {}},
    {"both toes", [](CGRQWChenXiang_JuXing& k) { k.m_ToeH.m_Len = 0.8; }},
    {"outer corbels", [](CGRQWChenXiang_JuXing& k) { k.m_bNT_QB = k.m_bNT_HB = 1; }},
    {"chambers at both ends", [](CGRQWChenXiang_JuXing& k) { k.m_bDLQLeft = k.m_bDLQRight = 1; }},
    {"a right-end chamber", [](CGRQWChenXiang_JuXing& k) { k.m_bDLQRight = 1; }},
};

INSTANTIATE_TEST_SUITE_P(GmRectCaissonSolidShapes, GmRectCaissonSolid,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1.0, 2.0)));

TEST(GmRectCaissonSolidParts, InnerCorbelsAreShellsOfTheirOwn) {
    CGRQWChenXiang_JuXing k;
    ASSERT_EQ(k.Form3DData(0, 0, 0, 1), 1);
    const double plain = MeshVolume(*k.Solid);
    // Two corbels per cell, each (0.5 + 0.25)/2·0.25 in section, along the
    // 3.7 m faces (longitudinal partitions) or the 3.75 m faces, 15 cells.
    // Both kinds at once overlap in the cell corners, as separate shells.
    const double section = (0.5 + 0.25) / 2 * 0.25;
    // One section is 0.09375, so the longitudinal partitions add 15 · 0.09375 · 2 · 3.7 =
    // 10.40625.
    k.m_bNT_ZGQ = 1;
    ASSERT_EQ(k.Form3DData(0, 0, 0, 1), 1);
    EXPECT_NEAR(MeshVolume(*k.Solid) - plain, 15 * section * 2 * 3.7, 1e-9);
    k.m_bNT_ZGQ = 0;
    k.m_bNT_HGQ = 1;
    ASSERT_EQ(k.Form3DData(0, 0, 0, 1), 1);
    EXPECT_NEAR(MeshVolume(*k.Solid) - plain, 15 * section * 2 * 3.75, 1e-9);
    // With both kinds on, only the return value is checked, since the overlaps make the plain sum
    // unsuitable.
    k.m_bNT_ZGQ = 1;
    EXPECT_EQ(k.Form3DData(0, 0, 0, 1), 1);
}

TEST(GmRectCaissonSolidParts, SizesThatDoNotFitAreReported) {
    calcframe::ResetMessageState();
    CGRQWChenXiang_JuXing k;
    // Set directly, without CalZQB, which would derive 3.7 again. The cells alone would need 25 m.
    k.m_ZQB = 5;  // five columns of 5 m in a 20 m caisson
    // A failed build returns 0 but still leaves the faces in Solid, along with a message.
    EXPECT_EQ(k.Form3DData(0, 0, 0, 1), 0);
    ASSERT_TRUE(k.Solid);
    EXPECT_GT(k.Solid->faces.size(), 0u);
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back().text, "沉箱尺寸不协调，三维实体不封闭");
}

TEST(GmRectCaissonSolidParts, OpenSurfaceModel) {
    CGRQWChenXiang_JuXing k;
    ASSERT_EQ(k.Form3DDataNew(0, 0, 0, 1), 1);
    ASSERT_TRUE(k.Solid);
    // Three separate rectangles of two triangles each, with no walls joining them, so the surface
    // cannot be closed.
    EXPECT_EQ(k.Solid->faces.size(), 6u);
    EXPECT_EQ(solid::IsClosed(*k.Solid), 0);
    double area = 0;
    for (const auto& f : k.Solid->faces) area += f->GetArea();
    // Bottom 13.4·20, front wall top 0.4·20, rear wall top 0.35·20.
    EXPECT_NEAR(area, (13.4 + 0.4 + 0.35) * 20, 1e-9);
}

}  // namespace
