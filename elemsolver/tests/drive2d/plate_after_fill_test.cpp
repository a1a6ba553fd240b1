// A plate whose elements are added after the fill: its rotations are decided
// when the calculation starts, so the plate bends as a plate.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <cmath>

#include "drive2d/h2d_models.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "support/model_builders.h"

namespace {

using namespace drivetest;

class PlateAfterFill : public ::testing::Test {
protected:
    void SetUp() override {
        calcframe::ResetMessageState();
        calcframe::SeedRandom(11);
    }
};

TEST_F(PlateAfterFill, SimplySupportedSquareOfQuadrilaterals) {
    // Timoshenko & Woinowsky-Krieger, Table 8 (ν = 0.3): w = 0.00406 q a⁴/D.
    constexpr double a = 2.0, t = 0.02, gamma = 25, E = 3e7;
    constexpr int cells = 20;
    const double h = a / cells, q = gamma * t;
    const double D = E * t * t * t / (12 * (1 - 0.09));
    ModelBuilder b;
    int first = 0;
    const int d = b.Rect(0, 0, a, a, h, &first);
    CJsMianGouJian& slab = b.Slab(d, E, 0.3, t);
    slab.m_fGama = gamma;
    for (int k = 0; k < 4; ++k) b.Support(first + k, 2, 0, 0);
    b.model.m_eEleType3 = 20;  // grid nodes, no elements from the fill
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_TRUE(driver.m_elements.empty());
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const double x[4] = {h * i, h * (i + 1), h * (i + 1), h * i};
            const double y[4] = {h * j, h * j, h * (j + 1), h * (j + 1)};
            CElePlateQua4thick* quad = nullptr;
            ASSERT_EQ(driver.AddElePlateQua4thick(x, y, &slab, &quad), 1);
        }
    ASSERT_TRUE(Solve(driver));
    const CFemNode* centre = NodeAt(driver, a / 2, a / 2);
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(-centre->m_fDisp[0] * D / (q * std::pow(a, 4)), 0.00406, 0.01 * 0.00406);
    EXPECT_NEAR(SumVerticalReaction(driver), q * a * a, 1e-9 * q * a * a);
    // Inside the plate the rotations are free; only the edges' are held.
    EXPECT_EQ(centre->m_nYueShu[1], YUESHU_FREE);
    EXPECT_EQ(centre->m_nYueShu[2], YUESHU_FREE);
}

TEST_F(PlateAfterFill, ClearForgetsTheHingeFixingsOfTheNodesThatWent) {
    // A lone node's rotation is fixed by the hinge treatment; after Clear
    // the model's new first node is held by a beam and by a support of its
    // own, which the treatment of the new model keeps.
    CFemV2D model;
    femtest::AddNode(model, 0, 0);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    ASSERT_EQ(model.m_nodes[0]->m_nYueShu[2], YUESHU_FIXED);
    model.Clear();
    femtest::AddNode(model, 0, 0).AddYueShu(2, YUESHU_FIXED, 0.0);
    femtest::AddNode(model, 1, 0);
    femtest::AddBeam(model, 1, 2, 1e6, 1e3);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    EXPECT_EQ(model.m_nodes[0]->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_EQ(model.m_nodes[1]->m_nYueShu[2], YUESHU_FREE);
}

}  // namespace
