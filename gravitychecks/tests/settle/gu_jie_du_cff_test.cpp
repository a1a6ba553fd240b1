/*
 * Tests the step-by-step consolidation of a layered soil column on equally spaced nodes. Layer
 * data go in first, Prepare_Pz sets up the nodes, the initial pressures are written to m_pP,
 * Prepare_Uz chooses the time step, and QianJin advances by a number of steps, continuing from
 * where the last call stopped. Messages collect in state shared by the whole process, so tests
 * that count them reset it first.
 */
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <gravitychecks/consolidation.h>

namespace gu_jie_du_cff_test {

// One 10 m layer of the given Cv on 21 nodes, both faces drained, a
// uniform initial pressure of 100.
CGuJieDuJiSuan_CFF PreparedLayer(double cv) {
    // The pressures must be written between the two calls: Prepare_Uz fails without Prepare_Pz.
    // The 21 nodes make 20 intervals of 0.5 m.
    CGuJieDuJiSuan_CFF cff;
    cff.m_nCeng = 1;
    cff.m_dCengH[0] = 10.0;
    cff.m_dCengCv[0] = cv;
    cff.m_nJieDian = 21;
    EXPECT_EQ(cff.Prepare_Pz(), 1);
    for (double& p : cff.m_pP) p = 100.0;
    EXPECT_EQ(cff.Prepare_Uz(), 1);
    return cff;
}

// The trapezoid mean of the nodal degrees.
double MeanDegree(const CGuJieDuJiSuan_CFF& cff) {
    const std::vector<double>& uz = cff.m_pUz;
    double sum = (uz.front() + uz.back()) / 2;
    for (std::size_t j = 1; j + 1 < uz.size(); ++j) sum += uz[j];
    return sum / static_cast<double>(uz.size() - 1);
}

std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const calcframe::Message& message : calcframe::Messages()) texts.push_back(message.text);
    return texts;
}

// Cv for which 400 daily steps make Tv = 0.2 on the drainage path of 5 m.
constexpr double kCv = 0.2 * 25.0 / (400 * 86400.0);

TEST(GcSettleCff, ApproachesTerzaghiSeries) {
    calcframe::ResetMessageState();
    CGuJieDuJiSuan_CFF cff = PreparedLayer(kCv);
    // The stable limit is 0.5·0.05²/(kCv/10²), ten days here, yet the step taken is one day.
    EXPECT_EQ(cff.m_dDt, 86400.0);
    EXPECT_DOUBLE_EQ(cff.m_dHAll, 10.0);
    EXPECT_DOUBLE_EQ(cff.m_dDz, 0.5);
    EXPECT_DOUBLE_EQ(cff.m_dDz1, 0.05);
    const std::vector<calcframe::Message> messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].code, calcframe::kInfoCode);
    EXPECT_EQ(messages[0].text, "提示：固结度时间积分间隔为24.00小时");
    ASSERT_EQ(cff.QianJin(400), 1);
    EXPECT_NEAR(MeanDegree(cff), CMTGuJieDuJiSuan::GetUz(0.2, 1.0), 0.01 * CMTGuJieDuJiSuan::GetUz(0.2, 1.0));
    // These steps add to the 400 before: 1000 steps in all give Tv = 0.2·1000/400 = 0.5.
    ASSERT_EQ(cff.QianJin(600), 1);
    EXPECT_NEAR(MeanDegree(cff), CMTGuJieDuJiSuan::GetUz(0.5, 1.0), 0.01 * CMTGuJieDuJiSuan::GetUz(0.5, 1.0));
    EXPECT_DOUBLE_EQ(cff.m_dT, 1000 * 86400.0);
    EXPECT_EQ(cff.QianJin(0), 1);
    // Steps within the stable limit add no warning to the one notice from Prepare_Uz.
    EXPECT_EQ(calcframe::Messages().size(), 1u);
}

TEST(GcSettleCff, DrainedFaceKeepsItsPressureForTheFirstStep) {
    CGuJieDuJiSuan_CFF cff = PreparedLayer(kCv);
    cff.QianJin(1);
    // Node 1 still saw the initial pressure at the face: nothing drained.
    EXPECT_DOUBLE_EQ(cff.m_pU[1], 100.0);
    EXPECT_EQ(cff.m_pUz[1], 0.0);
    cff.QianJin(1);
    EXPECT_EQ(cff.m_pU[0], 0.0);
    EXPECT_EQ(cff.m_pU[20], 0.0);
    EXPECT_LT(cff.m_pU[1], 100.0);
    EXPECT_EQ(cff.m_pUz[0], 1.0);
}

TEST(GcSettleCff, UndrainedBottomMirrorsItsNeighbour) {
    CGuJieDuJiSuan_CFF cff = PreparedLayer(kCv);
    cff.m_bBotPaiShui = 0;
    cff.QianJin(200);
    // m_pCv is already divided by the square of the total depth, so it goes with the relative
    // spacing m_dDz1 = 0.05 and not with m_dDz in metres. Here r is 0.05.
    const double r = cff.m_pCv[20] * cff.m_dDt / (cff.m_dDz1 * cff.m_dDz1);
    std::vector<double> before = cff.m_pU;
    cff.QianJin(1);
    // No flow through the bottom means a mirrored node below it equal to node 19, which doubles
    // that neighbour's weight to 2r.
    EXPECT_NEAR(cff.m_pU[20], (1 - 2 * r) * before[20] + 2 * r * before[19], 1e-12);
    EXPECT_GT(cff.m_pU[20], cff.m_pU[10]);
}

TEST(GcSettleCff, StepChoiceAndMessages) {
    calcframe::ResetMessageState();
    CGuJieDuJiSuan_CFF thin;
    thin.m_dCengH[0] = 0.01;
    thin.m_dCengCv[0] = 1e-5;
    ASSERT_EQ(thin.Prepare_Pz(), 1);
    // The stable step is 0.005/(1e-5/0.01²) = 0.05 s, under the one-second minimum, so preparation
    // stops and the degrees stay 0.
    EXPECT_EQ(thin.Prepare_Uz(), 0);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "判别收敛的时间间隔小于1秒，可能是输入\n的土层太薄或固结系数太大，一般对计算结果无影响!");
    EXPECT_EQ(thin.m_pUz, std::vector<double>(11, 0.0));

    // Stable step 0.01·0.5/(Cv/H²) = 5000 s: the step is 3600 s.
    calcframe::ResetMessageState();
    CGuJieDuJiSuan_CFF layer;
    layer.m_dCengH[0] = 10.0;
    layer.m_dCengCv[0] = 0.005 * 100.0 / 5000.0;
    ASSERT_EQ(layer.Prepare_Pz(), 1);
    ASSERT_EQ(layer.Prepare_Uz(), 1);
    EXPECT_EQ(layer.m_dDt, 3600.0);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "提示：固结度时间积分间隔为1.00小时");

    // A step beyond the stable one is warned about once per call.
    calcframe::ResetMessageState();
    // Overrides the chosen 3600 s with a day, far beyond the stable 5000 s. Ten steps in two calls
    // must give two warnings.
    layer.m_dDt = 86400.0;
    layer.QianJin(5);
    layer.QianJin(5);
    const std::vector<std::string> warnings = MessageTexts();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "警告: 时间间隔太大，不能保证收敛 !");
}

TEST(GcSettleCff, LayerOfEachNode) {
    CGuJieDuJiSuan_CFF cff;
    cff.m_nCeng = 2;
    cff.m_dCengH[0] = 4.0;
    cff.m_dCengH[1] = 6.0;
    cff.m_dCengCv[0] = 1e-7;
    cff.m_dCengCv[1] = 3e-7;
    ASSERT_EQ(cff.Prepare_Pz(), 1);
    EXPECT_EQ(cff.Get_Cv(3), 1e-7);  // 3 m
    EXPECT_EQ(cff.Get_Cv(4), 3e-7);  // 4 m: the first layer's sum does not exceed it
    EXPECT_EQ(cff.Get_Cv(10), 3e-7);
    EXPECT_EQ(cff.Get_Cv(11), 3e-7);  // below every layer
    ASSERT_EQ(cff.Prepare_Uz(), 1);
    // A node takes the mean of Get_Cv at its own index and the next, so node 3 straddles the two
    // layers. For the last node the next index lies below the soil, where Get_Cv returns the
    // bottom layer's value.
    EXPECT_DOUBLE_EQ(cff.m_pCv[3], (1e-7 + 3e-7) / 2 / 100.0);
    EXPECT_DOUBLE_EQ(cff.m_pCv[10], 3e-7 / 100.0);
}

TEST(GcSettleCff, CopiesAreIndependent) {
    auto original = std::make_unique<CGuJieDuJiSuan_CFF>(PreparedLayer(kCv));
    original->QianJin(10);
    auto copy = std::make_unique<CGuJieDuJiSuan_CFF>(*original);
    CGuJieDuJiSuan_CFF assigned;
    assigned = *original;
    original->QianJin(10);
    copy->QianJin(30);
    // Taken after 20 steps and before the original is destroyed. The copy must then stand at 40
    // steps and the assigned object still at 10.
    const std::vector<double> originalUz = original->m_pUz;
    original.reset();
    CGuJieDuJiSuan_CFF reference = PreparedLayer(kCv);
    reference.QianJin(10);
    reference.QianJin(30);
    // Exact equality is fair because the reference runs the same 10 and 30 steps.
    EXPECT_EQ(copy->m_pUz, reference.m_pUz);
    EXPECT_NE(copy->m_pUz, originalUz);
    EXPECT_EQ(assigned.m_dT, 10 * 86400.0);
    assigned.QianJin(10);
    EXPECT_EQ(assigned.m_pUz, originalUz);
    copy.reset();
}

TEST(GcSettleCff, NotPrepared) {
    CGuJieDuJiSuan_CFF cff;
    EXPECT_EQ(cff.Prepare_Uz(), 0);
    EXPECT_EQ(cff.QianJin(1), 0);
    // A single node leaves no interval to divide the depth into.
    cff.m_nJieDian = 1;
    EXPECT_EQ(cff.Prepare_Pz(), 0);
}

}  // namespace gu_jie_du_cff_test
