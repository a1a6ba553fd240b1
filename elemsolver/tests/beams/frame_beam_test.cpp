// The plane frame beam solved on the dense test assembler and checked
// against hand solutions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "support/dense_assembler.h"

namespace frame_beam_test {

namespace {

using namespace femtest;

constexpr double E = 2e7, A = 0.2, I = 0.003;

std::unique_ptr<CEleBeamV2D> Beam(int release1 = 0, int release2 = 0) {
    auto beam = std::make_unique<CEleBeamV2D>();
    beam->m_fModulus = E;
    beam->m_fArea = A;
    beam->m_fInertia = I;
    beam->m_nRelease[0] = release1;
    beam->m_nRelease[1] = release2;
    return beam;
}

class FemBeamFrameTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    DenseAssembler model_{{0, 1, 5}};
};

TEST_F(FemBeamFrameTest, InclinedCantileverUnderATipLoad) {
    // A cantilever along 30 degrees, fixed at node 1, a transverse point
    // load P at the tip: v = P L^3 / 3EI, |θ| = P L^2 / 2EI, root M = P L.
    const double L = 3.0, P = -12.0, c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    model_.AddNode(0, 0);
    model_.AddNode(L * c, L * s);
    auto& beam = model_.Add(Beam(), {1, 2});
    auto& load = AddLoad<CBeamV2D_JiZhongLoad>(beam);
    load.m_fP = P;
    load.m_fPos = L;
    model_.Fix(1, {0, 1, 2});
    ASSERT_EQ(model_.Solve(), 1);
    double ue[6];
    ASSERT_EQ(beam.GetUe(ue), 1);
    EXPECT_NEAR(ue[4], P * L * L * L / (3 * E * I), 1e-12);
    EXPECT_NEAR(ue[5], -P * L * L / (2 * E * I), 1e-12);  // θ = -dv/dx
    EXPECT_NEAR(ue[3], 0.0, 1e-15);
    double f[3];
    ASSERT_EQ(beam.GetMidNeiLi(f, 0.0), 1);
    EXPECT_NEAR(std::fabs(f[0]), std::fabs(P) * L, 1e-9);
    EXPECT_NEAR(f[2], 0.0, 1e-9);
    double d[2];
    ASSERT_EQ(beam.GetMidWeiYi(d, L / 2), 1);
    const double v = P * (L / 2) * (L / 2) * (3 * L - L / 2) / (6 * E * I);
    EXPECT_NEAR(d[0], -s * v, 1e-12);
    EXPECT_NEAR(d[1], c * v, 1e-12);
    // The largest single component: Uy of the tip.
    EXPECT_NEAR(beam.GetMaxDisp(), c * std::fabs(P) * L * L * L / (3 * E * I), 1e-12);
}

TEST_F(FemBeamFrameTest, SimplySupportedUniformLoadFromOneElement) {
    // 5 q L^4 / 384 EI at midspan and M = q L^2 / 8 from the span shares.
    const double L = 6.0, q = -4.0;
    model_.AddNode(0, 0);
    model_.AddNode(L, 0);
    auto& beam = model_.Add(Beam(), {1, 2});
    auto& load = AddLoad<CBeamV2D_FenBuLoad>(beam);
    load.m_fQ1 = load.m_fQ2 = q;
    load.m_fLength = L;
    model_.Fix(1, {0, 1});
    model_.Fix(2, {1});
    ASSERT_EQ(model_.Solve(), 1);
    double d[2], f[3];
    ASSERT_EQ(beam.GetMidWeiYi(d, L / 2), 1);
    EXPECT_NEAR(d[1], 5 * q * std::pow(L, 4) / (384 * E * I), 1e-12);
    ASSERT_EQ(beam.GetMidNeiLi(f, L / 2), 1);
    EXPECT_NEAR(std::fabs(f[0]), std::fabs(q) * L * L / 8, 1e-9);
    ASSERT_EQ(beam.GetMidNeiLi(f, 0.0), 1);
    EXPECT_NEAR(f[0], 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(f[1]), std::fabs(q) * L / 2, 1e-9);
    // Eleven stations, both ends included: the peak at midspan is one.
    EXPECT_NEAR(beam.GetMaxNeiLi(7), std::fabs(q) * L * L / 8, 1e-9);
}

TEST_F(FemBeamFrameTest, ReleasedEndsCondenseAndRecoverTheirRotations) {
    const double L = 4.0;
    // Released at end 2: the Schur complement 3EI/L^3, -3EI/L^2, 3EI/L.
    auto hinged = Beam(0, 1);
    model_.AddNode(0, 0);
    model_.AddNode(L, 0);
    double K[36];
    auto& one = model_.Add(std::move(hinged), {1, 2});
    one.GetEleStiff(K);
    EXPECT_NEAR(K[1 * 6 + 1], 3 * E * I / (L * L * L), 1e-6);
    EXPECT_NEAR(K[1 * 6 + 2], -3 * E * I / (L * L), 1e-6);
    EXPECT_NEAR(K[2 * 6 + 2], 3 * E * I / L, 1e-6);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(K[5 * 6 + j], 0.0);
}

TEST_F(FemBeamFrameTest, BothEndsReleasedCarryNoEndMoments) {
    // A two-element beam of hinged members on three supports is a pair of
    // simple spans: M(0) = M(L) = 0 and the hinge rotations are recovered.
    const double L = 5.0, q = -3.0;
    model_.AddNode(0, 0);
    model_.AddNode(L, 0);
    auto& beam = model_.Add(Beam(1, 1), {1, 2});
    auto& load = AddLoad<CBeamV2D_FenBuLoad>(beam);
    load.m_fQ1 = load.m_fQ2 = q;
    load.m_fLength = L;
    model_.Fix(1, {0, 1, 2});
    model_.Fix(2, {1, 2});
    ASSERT_EQ(model_.Solve(), 1);
    double K[36], F[6];
    beam.GetEleStiff(K);
    ASSERT_EQ(load.GetEquLoad(&beam, F), 1);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(K[2 * 6 + j], 0.0);
        EXPECT_EQ(K[j * 6 + 5], 0.0);
    }
    EXPECT_EQ(F[2], 0.0);
    EXPECT_EQ(F[5], 0.0);
    double f[3], ue[6];
    ASSERT_EQ(beam.GetMidNeiLi(f, 0.0), 1);
    EXPECT_NEAR(f[0], 0.0, 1e-9);
    ASSERT_EQ(beam.GetMidNeiLi(f, L), 1);
    EXPECT_NEAR(f[0], 0.0, 1e-9);
    ASSERT_EQ(beam.GetUe(ue), 1);
    // End slope of a simple span: q L^3 / 24 EI (θ = -dv/dx).
    EXPECT_NEAR(ue[2], -q * L * L * L / (24 * E * I), 1e-12);
    EXPECT_NEAR(ue[5], q * L * L * L / (24 * E * I), 1e-12);
}

TEST_F(FemBeamFrameTest, TemperatureElongatesAFreeBarAndLoadsAFixedOne) {
    const double L = 2.5, t2 = 30.0, factor = 1.2, alpha = factor * 1e-5;
    for (bool fixedBothEnds : {false, true}) {
        SCOPED_TRACE(fixedBothEnds);
        DenseAssembler model({0, 1, 5});
        model.AddNode(0, 0);
        model.AddNode(L, 0);
        auto& beam = model.Add(Beam(), {1, 2});
        beam.m_fThermal = factor;
        AddLoad<CBeamV2D_WenDuLoad>(beam).m_fT2 = t2;
        model.Fix(1, {0, 1, 2});
        model.Fix(2, fixedBothEnds ? std::initializer_list<int>{0, 1, 2} : std::initializer_list<int>{1, 2});
        ASSERT_EQ(model.Solve(), 1);
        double f[3];
        ASSERT_EQ(beam.GetMidNeiLi(f, L / 3), 1);
        if (fixedBothEnds) {
            EXPECT_NEAR(f[2], -E * A * alpha * t2, 1e-6);
        } else {
            EXPECT_NEAR(model.m_nodes[1]->m_fDisp[0], alpha * t2 * L, 1e-15);
            EXPECT_NEAR(f[2], 0.0, 1e-6);
        }
    }
}

TEST_F(FemBeamFrameTest, UnitRelativeRotationDrawsTheMomentInfluenceLine) {
    // Müller-Breslau: on a simple span a unit relative rotation at c
    // deflects as the influence line of the moment at c.
    const double L = 6.0, c = 2.0;
    model_.AddNode(0, 0);
    model_.AddNode(L, 0);
    auto& beam = model_.Add(Beam(), {1, 2});
    auto& load = AddLoad<CBeamV2D_UnityDispLoad>(beam);
    load.m_nKind = 0;
    load.m_fPos = c;
    model_.Fix(1, {0, 1});
    model_.Fix(2, {1});
    ASSERT_EQ(model_.Solve(), 1);
    for (double x : {0.5, 1.0, 2.0, 3.5, 5.0}) {
        double d[2];
        ASSERT_EQ(beam.GetMidWeiYi(d, x), 1);
        const double line = x <= c ? x * (L - c) / L : c * (L - x) / L;
        EXPECT_NEAR(std::fabs(d[1]), line, 1e-9) << x;
    }
}

TEST_F(FemBeamFrameTest, LoadCaseFactorsWeighTheLoads) {
    // Case 2 has factor 0 and changes nothing; a station at a point load
    // jumps in shear by w P.
    const double L = 4.0, P = 8.0, w = 1.5;
    DenseAssembler model({0, 1, 5}, 2);
    model.AddNode(0, 0);
    model.AddNode(L, 0);
    auto& beam = model.Add(Beam(), {1, 2});
    auto& point = AddLoad<CBeamV2D_JiZhongLoad>(beam, 1);
    point.m_fP = P;
    point.m_fPos = 1.2;
    auto& other = AddLoad<CBeamV2D_FenBuLoad>(beam, 2);
    other.m_fQ1 = other.m_fQ2 = 50.0;
    other.m_fLength = L;
    model.Fix(1, {0, 1, 2});
    model.Fix(2, {0, 1, 2});
    ASSERT_EQ(model.Solve({w, 0.0}), 1);
    std::vector<float> xs, before, after;
    ASSERT_EQ(beam.GetCurveNeiLi(5, 10, xs, before, after), 1);
    const auto at = std::find(xs.begin(), xs.end(), 1.2f);
    ASSERT_NE(at, xs.end());
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 1.2f), 1);
    const std::size_t k = static_cast<std::size_t>(at - xs.begin());
    EXPECT_NEAR(after[k] - before[k], w * P, 1e-3);
    // Fixed-fixed: M(0) = -w P a b^2 / L^2 in magnitude, independent of case 2.
    double f[3];
    ASSERT_EQ(beam.GetMidNeiLi(f, 0.0), 1);
    EXPECT_NEAR(std::fabs(f[0]), w * P * 1.2 * 2.8 * 2.8 / (L * L), 1e-9);
}

TEST_F(FemBeamFrameTest, ResultsWaitForTheCombination) {
    model_.AddNode(0, 0);
    model_.AddNode(3, 0);
    auto& beam = model_.Add(Beam(1, 0), {1, 2});
    AddLoad<CBeamV2D_JiZhongLoad>(beam).m_fP = 1.0;
    double ue[6] = {7, 7, 7, 7, 7, 7}, f[3] = {7, 7, 7}, d[2] = {7, 7};
    EXPECT_EQ(beam.GetUe(ue), 0);
    EXPECT_EQ(beam.GetMidNeiLi(f, 1.0), 0);
    EXPECT_EQ(beam.GetMidWeiYi(d, 1.0), 0);
    for (double v : ue) EXPECT_EQ(v, 0.0);
    for (double v : f) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(beam.GetMaxNeiLi(7), 0.0);
    EXPECT_EQ(beam.GetMaxDisp(), 0.0);
    // A case outside the factors counts as missing too.
    const double one = 1.0;
    beam.SetCaseFactors(&one, 1);
    beam.m_loads[0]->m_nCase = 2;
    EXPECT_EQ(beam.GetMidNeiLi(f, 1.0), 0);
    beam.m_loads[0]->m_nCase = 1;
    EXPECT_EQ(beam.GetMidNeiLi(f, 1.0), 1);
}

}  // namespace

}  // namespace frame_beam_test
