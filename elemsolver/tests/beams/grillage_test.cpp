// The grillage beam, plain and on a Winkler foundation, on the dense test
// assembler against Timoshenko's and Hetényi's solutions.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "support/dense_assembler.h"

namespace grillage_test {

namespace {

using namespace femtest;

// Member() gives each test member these values; G equals E / (2 * 1.2).
constexpr double E = 3e7, G = 1.25e7, Iy = 0.02, It = 0.03, A = 0.4;
// The counts below match this wording, so it has to stay equal to the text the library reports.
// With a different text the counts of 0 would still pass and only the counts of 1 would fail.
constexpr const char* kFullSpan = "警告：弹性地基梁单元上的分布荷载必须是满跨的 !";

// The defaults K = B = 0 give a plain member. The shear factor is not set here, so a test that
// needs shear deformation sets it itself.
std::unique_ptr<CEleBeamH2D> Member(double K = 0.0, double B = 0.0) {
    auto beam = std::make_unique<CEleBeamH2D>();
    beam->m_fModulus = E;
    beam->m_fShearModulus = G;
    beam->m_fInertia = Iy;
    beam->m_fTorsion = It;
    beam->m_fArea = A;
    beam->m_fFoundModulus = K;
    beam->m_fFoundWidth = B;
    return beam;
}

// The message reset lets every test count its warnings from zero; models are built inside the
// tests.
class FemBeamGrillageTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

TEST_F(FemBeamGrillageTest, TimoshenkoCantileverBendsAndTwists) {
    // w = P L^3 / 3 E Iy + Fai P L / (G A); twist T L / (G It). The member
    // runs along y, so its twist is Ry.
    const double L = 2.0, P = -5.0, T = 3.0, Fai = 1.2;
    // Freedoms 2, 3, 4 are w, Rx, Ry. Fix, NodeLoad and m_fDisp take the position in this list, so
    // position 2 is Ry.
    DenseAssembler model({2, 3, 4});
    model.AddNode(0, 0);
    model.AddNode(0, L);
    auto& beam = model.Add(Member(), {1, 2});
    beam.m_fShearFactor = Fai;
    model.Fix(1, {0, 1, 2});
    model.NodeLoad(2, 0, 1, P);
    model.NodeLoad(2, 2, 1, T);
    ASSERT_EQ(model.Solve(), 1);
    // Bending gives -40 / 1.8e6 = -2.222e-5 and shear -12 / 5e6 = -2.4e-6, so the tolerance would
    // expose a lost shear term.
    EXPECT_NEAR(model.m_nodes[1]->m_fDisp[0], P * L * L * L / (3 * E * Iy) + Fai * P * L / (G * A), 1e-14);
    EXPECT_NEAR(model.m_nodes[1]->m_fDisp[2], T * L / (G * It), 1e-14);
    double f[3];
    // The order is shear, torque, moment: 5, 3 and 10 in magnitude at the root.
    ASSERT_EQ(beam.GetMidNeiLi(f, 0.0), 1);
    EXPECT_NEAR(std::fabs(f[0]), std::fabs(P), 1e-9);
    EXPECT_NEAR(std::fabs(f[1]), T, 1e-9);
    EXPECT_NEAR(std::fabs(f[2]), std::fabs(P) * L, 1e-9);
    // Without an area there is no shear deformation.
    beam.m_fArea = 1e-8;
    // Put into the shear term, an area of 1e-8 would add 12 / 0.125 = 96 to the deflection. The
    // element has to treat so small an area as none and leave pure bending.
    ASSERT_EQ(model.Solve(), 1);
    EXPECT_NEAR(model.m_nodes[1]->m_fDisp[0], P * L * L * L / (3 * E * Iy), 1e-14);
}

// Nothing is fixed: the foundation alone keeps the system solvable, the twist included, since its
// width resists rotation about the axis. Here w = -20 / 15000 = -1.333e-3.
TEST_F(FemBeamGrillageTest, FreeFoundationBeamSettlesEvenly) {
    // q over a free member on the foundation: w = q / (K B) everywhere, no
    // shear and no moment.
    const double L = 5.0, q = -20.0, K = 1e4, B = 1.5;
    DenseAssembler model({2, 3, 4});
    model.AddNode(0, 0);
    model.AddNode(L, 0);
    auto& beam = model.Add(Member(K, B), {1, 2});
    ASSERT_EQ(beam.IsDiJiLiang(), 1);
    auto& load = AddLoad<CBeamH2D_FenBuLoad>(beam);
    load.m_fQ1 = load.m_fQ2 = q;
    load.m_fLength = L;
    ASSERT_EQ(model.Solve(), 1);
    EXPECT_NEAR(model.m_nodes[0]->m_fDisp[0], q / (K * B), 1e-12);
    for (double x : {0.0, 1.3, 2.5, 4.9}) {
        double d[1], f[3];
        ASSERT_EQ(beam.GetMidWeiYi(d, x, 1), 1);
        EXPECT_NEAR(d[0], q / (K * B), 1e-12);
        ASSERT_EQ(beam.GetMidNeiLi(f, x), 1);
        EXPECT_NEAR(f[0], 0.0, 1e-8) << x;
        EXPECT_NEAR(f[2], 0.0, 1e-8) << x;
    }
    EXPECT_EQ(CountMessages(kFullSpan), 0);
}

TEST_F(FemBeamGrillageTest, LongFoundationBeamMatchesHetenyi) {
    // Hetényi (Beams on Elastic Foundation, 1946): infinite beam under a
    // centre load w = P beta / (2 K B), M = P / (4 beta); semi-infinite beam
    // loaded at its end w = 2 P beta / (K B).
    const double K = 2e4, B = 1.0, P = -100.0;
    // At 8 / beta from the load the decay factor e^-8 is about 3.4e-4, below the relative
    // tolerance of 1e-3, so the finite beam can stand for an infinite one.
    const double beta = std::pow(K * B / (4 * E * Iy), 0.25), half = 8.0 / beta;
    DenseAssembler model({2, 3, 4});
    model.AddNode(-half, 0);
    model.AddNode(0, 0);
    model.AddNode(half, 0);
    auto& left = model.Add(Member(K, B), {1, 2});
    model.Add(Member(K, B), {2, 3});
    model.NodeLoad(2, 0, 1, P);
    ASSERT_EQ(model.Solve(), 1);
    EXPECT_NEAR(model.m_nodes[1]->m_fDisp[0], P * beta / (2 * K * B), 1e-3 * std::fabs(P * beta / (2 * K * B)));
    double f[3];
    // x = half is the left member's end under the load, where the moment peaks.
    ASSERT_EQ(left.GetMidNeiLi(f, half), 1);
    EXPECT_NEAR(std::fabs(f[2]), std::fabs(P) / (4 * beta), 1e-3 * std::fabs(P) / (4 * beta));

    DenseAssembler end({2, 3, 4});
    end.AddNode(0, 0);
    end.AddNode(2 * half, 0);
    end.Add(Member(K, B), {1, 2});
    end.NodeLoad(1, 0, 1, P);
    ASSERT_EQ(end.Solve(), 1);
    EXPECT_NEAR(end.m_nodes[0]->m_fDisp[0], 2 * P * beta / (K * B), 1e-3 * std::fabs(2 * P * beta / (K * B)));
}

TEST_F(FemBeamGrillageTest, PartialLoadsOnAFoundationActOverTheWholeMember) {
    const double L = 4.0, K = 1e4, B = 1.0;
    DenseAssembler model({2, 3, 4});
    model.AddNode(0, 0);
    model.AddNode(L, 0);
    auto& beam = model.Add(Member(K, B), {1, 2});
    CBeamH2D_FenBuLoad nearly, partial, whole;
    nearly.m_fQ1 = partial.m_fQ1 = whole.m_fQ1 = 3.0;
    nearly.m_fQ2 = partial.m_fQ2 = whole.m_fQ2 = 5.0;
    // This load stops 0.0002 short of both ends and still counts as full span; the next one starts
    // 0.1 late and draws the warning.
    nearly.m_fX1 = 0.0002;
    nearly.m_fLength = L - 0.0004;
    partial.m_fX1 = 0.1;
    partial.m_fLength = L - 0.1;
    whole.m_fLength = L;
    double a[6], b[6];
    ASSERT_EQ(nearly.GetEquLoad(&beam, a), 1);
    EXPECT_EQ(CountMessages(kFullSpan), 0);
    ASSERT_EQ(partial.GetEquLoad(&beam, a), 1);
    EXPECT_EQ(CountMessages(kFullSpan), 1);
    ASSERT_EQ(whole.GetEquLoad(&beam, b), 1);
    // Exact equality shows that the end intensities 3 and 5 are spread over the whole member, with
    // the offset and shorter length ignored.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], b[i]);
    // The threshold: B K of 1e-7 or less is a plain member.
    beam.m_fFoundModulus = 1e-7;
    EXPECT_EQ(beam.IsDiJiLiang(), 0);
}

TEST_F(FemBeamGrillageTest, DislocationOnAFoundationMemberChangesNoResult) {
    const double L = 4.0, K = 1e4, B = 1.0;
    // ASSERT_EQ needs a function returning void, so the results leave through the array.
    auto solve = [&](bool withDislocation, double out[4]) {
        DenseAssembler model({2, 3, 4});
        model.AddNode(0, 0);
        model.AddNode(L, 0);
        auto& beam = model.Add(Member(K, B), {1, 2});
        auto& q = AddLoad<CBeamH2D_FenBuLoad>(beam);
        q.m_fQ1 = q.m_fQ2 = -8.0;
        q.m_fLength = L;
        if (withDislocation) {
            auto& d = AddLoad<CBeamH2D_UnityDispLoad>(beam);
            d.m_fPos = 1.5;
            d.m_nKind = 1;
        }
        // Only w at node 1 is held; the foundation restrains the rest.
        model.Fix(1, {0});
        ASSERT_EQ(model.Solve(), 1);
        double w[1], f[3];
        beam.GetMidWeiYi(w, 1.0, 0);
        beam.GetMidNeiLi(f, 1.0);
        out[0] = model.m_nodes[1]->m_fDisp[0];
        out[1] = w[0];
        out[2] = f[0];
        out[3] = f[2];
    };
    double plain[4], dislocated[4];
    solve(false, plain);
    solve(true, dislocated);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plain[i], dislocated[i]) << i;
    // The uniform load covers the full span and draws no warning, so the single message comes from
    // the dislocation.
    EXPECT_EQ(CountMessages(kFullSpan), 1);
}

TEST_F(FemBeamGrillageTest, PointMomentOnAFoundationMemberIsApplied) {
    // On a very soft foundation the moment's vector tends to the plain one.
    const double L = 3.0, M = 10.0, a = 1.0;
    DenseAssembler model({2, 3, 4});
    model.AddNode(0, 0);
    model.AddNode(L, 0);
    // K B = 0.02 is far above the 1e-7 threshold, so the foundation formulas are used, though
    // their result is nearly the plain one.
    auto& soft = model.Add(Member(2e-2, 1.0), {1, 2});  // lambda = 0.03
    auto& plain = model.Add(Member(), {1, 2});
    auto& load = AddLoad<CBeamH2D_JiZhongLoad>(soft);
    load.m_fM = M;
    load.m_fPos = a;
    double onSoft[6], onPlain[6];
    // GetEquLoad works from the member passed in, so one load serves both members and the model
    // needs no solution.
    ASSERT_EQ(load.GetEquLoad(&soft, onSoft), 1);
    ASSERT_EQ(load.GetEquLoad(&plain, onPlain), 1);
    // The hand value 120 / 27 = 4.444 anchors the plain vector before it serves as the reference.
    EXPECT_NEAR(onPlain[0], 6 * M * a * (L - a) / (L * L * L), 1e-12);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(onSoft[i], onPlain[i], 1e-6) << i;
}

}  // namespace

}  // namespace grillage_test
