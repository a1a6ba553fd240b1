// The plane spring: its global stiffness, a node held by two springs
// through the model, its record and its drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

#include "calcframe/base_sgt.h"
#include "calcframe/messages.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/ele_spring2d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "support/model_builders.h"
#include "support/test_model.h"
#include "support/scratch_work.h"
#include "symbols/entity_log.h"

namespace {

using namespace femtest;

// The spring in the test model too.
const bool kRegistered = RegisterElementKind(
    CEleSpring2D::kType, {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<CEleSpring2D>(); },
                          [](CFemElement& e) { return std::span<int>(&static_cast<CEleSpring2D&>(e).m_nNodeNum, 1); }});

// T^T K T of a spring.
void GlobalStiffness(CEleSpring2D& spring, double G[9]) {
    double K[9], T[9];
    // The stiffness comes in the spring's own axes and T turns global components into them, so
    // both must be filled before the product.
    spring.GetEleStiff(K);
    spring.GetEleLamda(T);
    mut_matrix_lr_1(G, T, K, T, 3, 3, 3, 3);
}

TEST(FemSpringTest, GlobalStiffnessActsAlongTheDirectionOnly) {
    struct Case {
        double k, angle, kr;
    };
    // The cases are a slanted spring with rotation stiffness, one along y without it, and one that
    // resists rotation alone.
    for (const Case& c : {Case{5.0, 0.3, 2.0}, Case{7.0, std::numbers::pi / 2, 0.0}, Case{0.0, 1.0, 3.0}}) {
        CEleSpring2D spring;
        spring.m_fK = c.k, spring.m_fAngle = c.angle, spring.m_fKr = c.kr;
        double G[9];
        GlobalStiffness(spring, G);
        const double cs = std::cos(c.angle), sn = std::sin(c.angle);
        // With the unit direction d = (cs, sn) the translation part is k d d^T, and kr stands
        // alone on the rotation. For k = 7 along y this leaves 7 at index 4; the cosine of pi/2 is
        // not exactly zero in floating point, hence the tolerance.
        const double expected[9] = {c.k * cs * cs, c.k * cs * sn, 0, c.k * cs * sn, c.k * sn * sn, 0, 0, 0, c.kr};
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(G[i], expected[i], 1e-12) << c.angle << " " << i;
    }
}

TEST(FemSpringTest, NodeOnTwoSpringsMovesByForceOverStiffness) {
    ScratchWork work;
    calcframe::ResetMessageState();
    CFemV2D model;
    AddNodeLoad(AddNode(model, 1.0, 2.0), 1, {6.0, -4.0, 3.0});
    auto add = [&](double k, double angle, double kr) {
        auto spring = std::make_unique<CEleSpring2D>();
        // The spring is tied to its node by number, counted from 1.
        spring->m_fK = k, spring->m_fAngle = angle, spring->m_fKr = kr, spring->m_nNodeNum = 1;
        model.m_elements.push_back(std::move(spring));
    };
    add(200.0, 0.0, 0.0);
    // The two springs stand at right angles, so x and y do not couple and each displacement is a
    // plain quotient: 0.03, -0.08 and 0.1. The rotation stiffness of 30 is needed as well, since
    // the first spring has none and the moment of 3 would meet no resistance.
    add(50.0, std::numbers::pi / 2, 30.0);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    // There is one load case, so one factor is enough, and 1 leaves the displacements unscaled.
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    const CFemNode& node = *model.m_nodes[0];
    EXPECT_NEAR(node.m_fDisp[0], 6.0 / 200.0, 1e-12);
    EXPECT_NEAR(node.m_fDisp[1], -4.0 / 50.0, 1e-12);
    EXPECT_NEAR(node.m_fDisp[2], 3.0 / 30.0, 1e-12);
    // A spring holds no rotation for the hinge treatment.
    CFemV2D hinge;
    AddNode(hinge, 0, 0);
    auto spring = std::make_unique<CEleSpring2D>();
    spring->m_nNodeNum = 1;
    hinge.m_elements.push_back(std::move(spring));
    hinge.DealJiaoJie();
    // Index 2 is the rotation. Fixing it takes out an equation that would otherwise have no
    // stiffness.
    EXPECT_EQ(hinge.m_nodes[0]->m_nYueShu[2], YUESHU_FIXED);
}

TEST(FemSpringTest, RecordRoundTripsByteExact) {
    CEleSpring2D spring;
    spring.m_nID = 3, spring.m_nNum = 9, spring.m_fK = 1.5, spring.m_fAngle = 0.25, spring.m_fKr = -2.0;
    spring.m_nNodeNum = 17;
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(spring.SaveData(file), 1);
    const long size = std::ftell(file);
    // Three ints, three doubles and the node number make 40 bytes with no padding between the
    // fields.
    EXPECT_EQ(size, 4 * 3 + 8 * 3 + 4);
    // A stream open for update needs a repositioning call between writing and reading.
    std::rewind(file);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::int32_t head[3];
    // Copying the bytes avoids reading ints through a char pointer. After the leading 80 come
    // m_nID and m_nNum.
    std::memcpy(head, bytes.data(), 12);
    EXPECT_EQ(head[0], 80);
    EXPECT_EQ(head[1], 3);
    EXPECT_EQ(head[2], 9);
    // The fread above moved the position to the end, so LoadData needs the start again.
    std::rewind(file);
    CEleSpring2D back;
    ASSERT_EQ(back.LoadData(file), 1);
    EXPECT_EQ(back.m_fAngle, 0.25);
    EXPECT_EQ(back.m_nNodeNum, 17);
    std::fclose(file);
    // Cut the record at lengths 0 to 39, so that the end of the file falls inside or before each
    // field in turn. LoadData must return 0 in all these cases, including the empty file.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::FILE* cut = std::tmpfile();
        std::fwrite(bytes.data(), 1, n, cut);
        std::rewind(cut);
        CEleSpring2D shortRead;
        EXPECT_EQ(shortRead.LoadData(cut), 0) << n;
        std::fclose(cut);
    }
}

TEST(FemSpringTest, SketchIsTheSymbolTurnedIntoTheDirection) {
    CFemNode node(3);
    node.m_x = 1.0, node.m_y = 2.0;
    CEleSpring2D spring;
    spring.m_fK = 12.5, spring.m_fAngle = std::numbers::pi / 2;
    // No model binds the node here, so the link is set by hand.
    spring.m_nodes = {&node};
    auto sgt = CBase_SGT::NewMemDxf();
    float param[2] = {0.1f, 1.4f};
    ASSERT_EQ(spring.DrawDXF(0, sgt.get(), param), 1);
    const std::string log = EntityLog(*sgt);
    // The symbol's first stroke runs from the node along +y.
    EXPECT_NE(log.find("LINE 1000.0,2000.0 1000.0,2300.0"), std::string::npos) << log;
    // The drawing is 1000 times the model's size: the node at (1, 2) appears at 1000,2000, and the
    // text height of 100 matches the 0.1 in param. The label is the stiffness m_fK.
    EXPECT_NE(log.find("TEXT \"12.5\" h100.0"), std::string::npos) << log;
    auto other = CBase_SGT::NewMemDxf();
    // Mode 4 still reports success but must add no entity.
    EXPECT_EQ(spring.DrawDXF(4, other.get(), param), 1);
    EXPECT_EQ(EntityLog(*other), "");
}

}  // namespace
