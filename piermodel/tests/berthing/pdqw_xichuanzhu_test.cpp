// The bollard: plan circles, the mirrored section profile, the 3D post and
// tapered cap against the closed forms of their n-gon solids, the element.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <calcframe/base_sgt.h>
#include <glport/column3d.h>
#include <markupio/xml_load_save.h>

#include "members_support.h"
#include "piermodel/pdqw_xichuanzhu.h"
#include "piermodel/read_check.h"

namespace pdqw_xichuanzhu_test {

// Area of the n-gon inscribed in a circle of radius r.
double Polygon(double r, int n) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); }

// Model lengths are in metres and drawings in millimetres, so XOFF 1.5 drawn from x = 100 puts the
// centre at 100 + 1500 = 1600. The post stands 500 to one side of the base line y = 2000 by
// default and 500 to the other with POS = 0, hence 2500 and 1500. The colour set beforehand has to
// be current again after DrawPM.
TEST(PmBollard, PlanCirclesOffTheAxis) {
    CPDQWXiChuanZhu bollard;
    bollard.XOFF = 1.5;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(7);
    bollard.DrawPM(canvas.get(), 100, 2000);
    EXPECT_EQ(canvas->GetCurColor(), 7);
    const auto circles = pm_test::EntitiesOf<ACAD_CIRCLE>(*canvas);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0]->radius, 400);
    EXPECT_FLOAT_EQ(circles[1]->radius, 200);
    for (const auto* c : circles) EXPECT_TRUE(pm_test::At(c->center, 1600, 2500));
    bollard.POS = 0;
    auto other = CBase_SGT::NewMemDxf();
    bollard.DrawPM(other.get(), 100, 2000);
    EXPECT_TRUE(pm_test::At(pm_test::EntitiesOf<ACAD_CIRCLE>(*other)[0]->center, 1600, 1500));
}

// With Y = 0.8 the default POS puts the post at base + 800 and POS = 0 puts it at base − 800.
// Bases 0 and 1600 therefore share the axis x = 800, and each x of one profile must be 1600 − x in
// the other: 600 becomes 1000, 1100 becomes 500.
TEST(PmBollard, SectionProfilesMirrorAboutThePost) {
    CPDQWXiChuanZhu toward, away;
    toward.Y = away.Y = 0.8;
    away.POS = 0;
    auto a = CBase_SGT::NewMemDxf(), b = CBase_SGT::NewMemDxf();
    toward.DrawDM(a.get(), 0, 100);
    away.DrawDM(b.get(), 1600, 100);  // both posts at c = 800
    const double c = 800;
    const auto linesA = pm_test::EntitiesOf<ACAD_LINE>(*a), linesB = pm_test::EntitiesOf<ACAD_LINE>(*b);
    ASSERT_EQ(linesA.size(), 5u);
    ASSERT_EQ(linesB.size(), 5u);
    // Lines are paired by index, so this also needs DrawDM to emit its lines in the same order for
    // both values of POS.
    for (size_t i = 0; i < linesA.size(); ++i) {
        EXPECT_FLOAT_EQ(linesB[i]->p1.x, 2 * c - linesA[i]->p1.x) << i;
        EXPECT_FLOAT_EQ(linesB[i]->p2.x, 2 * c - linesA[i]->p2.x) << i;
        EXPECT_FLOAT_EQ(linesB[i]->p1.y, linesA[i]->p1.y) << i;
    }
    EXPECT_FLOAT_EQ(linesA[0]->p1.x, 600);
    EXPECT_FLOAT_EQ(linesA[3]->p2.x, 1100);  // the head reaches c + 300
    const auto arcsA = pm_test::EntitiesOf<ACAD_ARC>(*a), arcsB = pm_test::EntitiesOf<ACAD_ARC>(*b);
    ASSERT_EQ(arcsA.size(), 2u);
    ASSERT_EQ(arcsB.size(), 2u);
    // std::remainder folds each difference into −180…180, so angles a full turn apart, such as −90
    // and 270, count as equal.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(arcsB[i]->center.x, 2 * c - arcsA[i]->center.x);
        // Angles mirror: a → 180 − a, the sweep reversed.
        EXPECT_NEAR(std::remainder(arcsB[i]->startAngle - (180 - arcsA[i]->endAngle), 360), 0, 1e-4);
        EXPECT_NEAR(std::remainder(arcsB[i]->endAngle - (180 - arcsA[i]->startAngle), 360), 0, 1e-4);
    }
}

// The expected volumes use the area of the kFacets-sided polygon rather than the circle, because
// the solids are faceted and a true circle's area would come out too large for the 1e-6 tolerance.
TEST(PmBollard, PostAndCapVolumesOfTheirFacetedSolids) {
    CPDQWXiChuanZhu bollard;
    bollard.XOFF = 2;
    bollard.H = 0.45;
    ASSERT_EQ(bollard.FormMe_3D(10, 20, 3), 1);
    ASSERT_EQ(bollard.objects3D.size(), 2u);
    const int n = CPDQWXiChuanZhu::kFacets;
    const double a1 = Polygon(0.2, n), a2 = Polygon(0.3, n);
    EXPECT_NEAR(pm_test::Volume(*bollard.objects3D[0]), a1 * 0.45, 1e-6);
    // Frustum volume is h/3 · (A1 + A2 + √(A1·A2)), here with h = 0.15 between the radii 0.2 and
    // 0.3.
    EXPECT_NEAR(pm_test::Volume(*bollard.objects3D[1]), 0.15 / 3 * (a1 + a2 + std::sqrt(a1 * a2)), 1e-6);
    for (const auto& solid : bollard.objects3D) {
        EXPECT_EQ(solid->m_bSolid, 1);
        EXPECT_EQ(solid->m_fColor[0], 0.0f);
        EXPECT_EQ(solid->m_fColor[1], 1.0f);
        EXPECT_EQ(solid->m_fColor[2], 1.0f);
    }
    // The cap stands on the post's top at (12, 20.5).
    const auto& cap = bollard.objects3D[1]->m_aVertex;
    // These indices rely on the builder's vertex order: the first vertex is the axis point of the
    // lower end, at z = 3 + 0.45, and cap[5] is the z of the second vertex, on the upper end at
    // 3.45 + 0.15.
    EXPECT_NEAR(cap[0], 12, 1e-5);
    EXPECT_NEAR(cap[1], 20.5, 1e-5);
    EXPECT_NEAR(cap[2], 3.45, 1e-5);
    EXPECT_NEAR(cap[5], 3.6, 1e-5);
}

// A closed frustum needs n triangles for each end and 2n for the side, 4n in all, so 12 for n = 3.
// The axis is (3, 4, 0), which gives the length 5.
TEST(PmBollard, TaperBuilderFrustumAndRefusals) {
    const double p1[3] = {1, 2, 3}, p2[3] = {4, 6, 3};  // a horizontal axis of length 5
    for (int n : {3, 7, 24}) {
        CColumn3D frustum;
        ASSERT_TRUE(frustum.FormTaper(0.5, 1.25, p1, p2, 360, n));
        const double a1 = Polygon(0.5, n), a2 = Polygon(1.25, n);
        EXPECT_NEAR(pm_test::Volume(frustum), 5.0 / 3 * (a1 + a2 + std::sqrt(a1 * a2)), 1e-5) << n;
        EXPECT_EQ(frustum.TriangleCount(), 4 * n) << n;
    }
    // With equal radii the taper must give the column's vertices exactly, with the same values in
    // the same order, as the vectors are compared without a tolerance.
    CColumn3D equal, column;
    ASSERT_TRUE(equal.FormTaper(0.4, 0.4, p1, p2, 360, 12));
    ASSERT_TRUE(column.FormColumn(0.4, p1, p2, 360, 12));
    EXPECT_EQ(equal.m_aVertex, column.m_aVertex);
    // A zero or negative radius, an axis of no length and fewer than three facets are each
    // refused, and none of them may leave vertices behind.
    CColumn3D refused;
    EXPECT_FALSE(refused.FormTaper(0, 1, p1, p2, 360, 10));
    EXPECT_FALSE(refused.FormTaper(1, -1, p1, p2, 360, 10));
    EXPECT_FALSE(refused.FormTaper(1, 1, p1, p1, 360, 10));
    EXPECT_FALSE(refused.FormTaper(1, 1, p1, p2, 360, 2));
    EXPECT_TRUE(refused.m_aVertex.empty());
}

TEST(PmBollard, ElementRoundTripAndCopy) {
    CPDQWXiChuanZhu bollard;
    bollard.ZXID = 3;
    bollard.XOFF = 12.5;
    bollard.Y = 0.75;
    bollard.H = 0.4;
    bollard.POS = 0;
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { bollard.SaveData(&xml, "XCZ"); });
    // The searched text stops after POS, so the order and six-decimal form of these attributes are
    // fixed while the way the element closes is left open.
    EXPECT_NE(bytes.find("<XCZ ZXID=\"3\" XOFF=\"12.500000\" Y=\"0.750000\" H=\"0.400000\" POS=\"0\""),
              std::string::npos)
        << bytes;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWXiChuanZhu back;
    back.LoadData(&reader, "XCZ");
    EXPECT_EQ(back.ZXID, 3);
    EXPECT_EQ(back.XOFF, 12.5);
    EXPECT_EQ(back.Y, 0.75);
    EXPECT_EQ(back.H, 0.4);
    EXPECT_EQ(back.POS, 0);
    {
        // ZXID="1" is readable and comes before the bad XOFF, yet it must not be taken over: one
        // value that is not finite leaves the whole object at its defaults.
        pier::ReadCheck check;
        CYqXMLLoadAndSave bad(std::string("<XCZ ZXID=\"1\" XOFF=\"nan\" Y=\"1\" H=\"1\" POS=\"1\"/>"));
        CPDQWXiChuanZhu kept;
        kept.LoadData(&bad, "XCZ");
        EXPECT_FALSE(check.Clean());
        EXPECT_EQ(kept.ZXID, -1);
        EXPECT_EQ(kept.XOFF, 0);
    }
    // SetInfo carries over the offset, Y and height but not the axis id or the side: the source
    // has ZXID 3 and POS 0, while the copy stays at −1 and 1.
    CPDQWXiChuanZhu copy;
    copy.SetInfo(&bollard);
    EXPECT_EQ(copy.Y, 0.75);
    EXPECT_EQ(copy.XOFF, 12.5);
    EXPECT_EQ(copy.H, 0.4);
    EXPECT_EQ(copy.ZXID, -1);
    EXPECT_EQ(copy.POS, 1);
}

}  // namespace pdqw_xichuanzhu_test
