// The backfill's regions on a placed caisson section, against polygons
// built by hand, and their weights with one homogeneous soil.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gravitymodel/tianliao.h"
#include "section/section_test_support.h"

namespace {

using namespace gravitymodel;

// The placed section (wall 0 … 5.2 on the slab, top 9.1; slab 0 … 12.4,
// 4.7 … 5.5; bed top −14) with a rear toe of 1 m (box 11.4 wide) and one
// soil of 18 kN/m³ everywhere.
struct Backfilled : section_test::Placed {
    Backfilled() {
        ChenXiang->m_ToeH.m_Len = 1.0;
        UpdateDuanMianModel();
        const double corners[4][2] = {{-100, 100}, {100, 100}, {100, -100}, {-100, -100}};
        for (int i = 0; i < 4; ++i) {
            CDMDiCeng_Node node;
            node.No = i + 1;
            node.X = corners[i][0];
            node.Y = corners[i][1];
            DiCeng.SoilDomain.NodesAdd.push_back(node);
        }
        DiCeng.SoilDomain.Layers.resize(1);
        DiCeng.SoilDomain.Layers[0].NodeNos = {1, 2, 3, 4};
        DiCeng.SoilDomain.Layers[0].GamaAbove = 18;
    }
};

void ExpectPolygon(const CDPtArray& got, const std::vector<std::pair<double, double>>& want) {
    ASSERT_EQ(got.GetSize(), static_cast<int>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[static_cast<int>(i)].x, want[i].first, 1e-5) << i;
        EXPECT_NEAR(got[static_cast<int>(i)].y, want[i].second, 1e-5) << i;
    }
}

TEST(GmBackfill, RegionsAndWeights) {
    Backfilled s;
    CGRQWTianLiao t(&s);
    EXPECT_EQ(t.GetSoilLayerDomain(), &s.DiCeng.SoilDomain);
    CDPtArray xq, cx, hz;
    // Behind the upper wall: its back face (4 … 5.2, steps at 7.0) closed at
    // the top: 1.2 × 2.1.
    t.Region_XQUp(xq);
    ExpectPolygon(xq, {{4, 9.1}, {4, 7}, {5.2, 7}, {5.2, 5.5}, {5.2, 9.1}});
    // On the slab behind the wall, up to the wall top: 7.2 × 3.6.
    t.Region_CXUp(cx);
    ExpectPolygon(cx, {{5.2, 9.1}, {5.2, 5.5}, {12.4, 5.5}, {12.4, 9.1}});
    // Over the rear toe (root 0.8, end 0.4 above −14) up to the caisson top:
    // 1 × (17.9 + 18.3)/2.
    t.Region_HZUp(hz);
    ExpectPolygon(hz, {{11.4, 4.7}, {11.4, -13.2}, {12.4, -13.6}, {12.4, 4.7}});

    struct Case {
        void (CGRQWTianLiao::*weigh)(int, double, CMTGouJianGravity&) const;
        double area;
    };
    const Case cases[] = {
        {&CGRQWTianLiao::GetGouJianW_XQUp, 1.2 * 2.1},
        {&CGRQWTianLiao::GetGouJianW_CXUp, 7.2 * 3.6},
        {&CGRQWTianLiao::GetGouJianW_HZUp, (17.9 + 18.3) / 2},
    };
    for (const Case& c : cases) {
        CMTGouJianGravity g;
        (t.*c.weigh)(0, -50, g);
        EXPECT_NEAR(g.V, c.area, 1e-6);
        EXPECT_NEAR(g.W, 18 * c.area, 1e-5);
    }
}

TEST(GmBackfill, EmptyFills) {
    section_test::Placed s;  // no rear toe
    CGRQWTianLiao t(&s);
    CMTGouJianGravity g;
    g.W = g.V = g.V1 = g.V2 = 9;
    t.GetGouJianW_HZUp(0, 0, g);
    EXPECT_EQ(g.W, 0);
    EXPECT_EQ(g.V1 + g.V2 + g.V, 0);
    // A wall whose back lies landward of the caisson's top corner: nothing
    // on the caisson top behind it.
    s.XiongQiang.FrontX = 10;
    s.UpdateDuanMianModel();
    CGRQWTianLiao landward(&s);
    g.W = 9;
    landward.GetGouJianW_CXUp(0, 0, g);
    EXPECT_EQ(g.W, 0);
    // An empty region weighs as the domain weighing says.
    CMTGouJianGravity empty;
    landward.GetGouJianW_Domain(0, 0, CDPtArray(), s.DiCeng.SoilDomain, empty);
    EXPECT_EQ(empty.W, 0);
    EXPECT_EQ(empty.V, 0);
}

TEST(GmBackfill, SlabPointsAtTheirTruePlace) {
    // A wall in front of the slab, standing on the caisson (top 4.7, so the
    // wall top is 8.3): the slab's front edge rises from 4.7 to 5.5 at x 0.
    section_test::Placed s;
    s.XiongQiang.FrontX = -6;
    s.UpdateDuanMianModel();
    ASSERT_NEAR(s.XiongQiang.BottomY, 4.7, 1e-12);
    CGRQWTianLiao t(&s);
    CDPtArray cx;
    t.Region_CXUp(cx);
    ExpectPolygon(cx, {{-0.8, 8.3}, {-0.8, 4.7}, {0, 4.7}, {0, 5.5}, {12.4, 4.7}, {12.4, 8.3}});
}

TEST(GmBackfill, RearToeWithinTheCorbelNeedsFourPoints) {
    section_test::Placed s;
    s.ChenXiang->m_ToeH.m_Len = 0.2;
    s.ChenXiang->m_bNT_HB = 1;  // corbel 0.25 wide: T ≤ K
    s.UpdateDuanMianModel();
    CGRQWTianLiao t(&s);
    CDPtArray hz;
    EXPECT_GT(t.Region_HZUp(hz), 3);
    CMTGouJianGravity g;
    t.GetGouJianW_HZUp(0, 0, g);
    EXPECT_TRUE(std::isfinite(g.W));
}

}  // namespace
