// A point load on a point no element uses: told and left out, so that the
// reactions balance what the solve carried.

#include <gtest/gtest.h>

#include "calcframe/messages.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"

namespace bare_node_load_test {

using drive3dtest::ModelBuilder;

void PointLoad(CJsNode3D* point, int id, double fz) {
    auto load = std::make_unique<CJsNodeLoad3D>();
    load->m_nID = id;
    load->m_nGongKuangHao = 1;
    load->m_fP[2] = fz;
    point->m_cLoad.push_back(std::move(load));
}

TEST(FemPointLoadOnBareNode, ToldAndSkipped) {
    ModelBuilder b;
    CJsLineGouJian3D* beam = loads3dtest::Cantilever(b, 4, 0, 0, 1.0);
    PointLoad(b.model.m_cNode[1].get(), 1, -7.0);  // the cantilever's tip
    CJsNode3D* bare = b.Point(2, 3, 0);
    PointLoad(bare, 2, -50.0);
    ASSERT_EQ(b.Prepare(), 1);
    calcframe::ResetMessageState();
    CFemEasy3D driver;
    ASSERT_TRUE(loads3dtest::Solve(driver, b.model));
    ASSERT_FALSE(beam->m_cFemEle.empty());
    int told = 0;
    for (const auto& m : calcframe::Messages())
        told += m.code == 7 && m.text == "警告：结点荷载[id=2]所在的结点(2.000, 3.000, 0.000)没有单元，荷载未施加";
    EXPECT_EQ(told, 1);
    const CFemNode* node = loads3dtest::NodeAt(driver, 2, 3, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->m_loads.empty());
    EXPECT_EQ(loads3dtest::NodeAt(driver, 4, 0, 0)->m_loads.size(), 1u);
    EXPECT_NEAR(loads3dtest::ReactionSums(driver)[2], 7.0, 1e-9);
}

}  // namespace bare_node_load_test
