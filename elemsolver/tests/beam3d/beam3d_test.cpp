// The space frame beam on the dense test assembler against closed forms,
// its record forms and its messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <Eigen/Dense>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam3d_wendu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "support/dense_assembler.h"
#include "support/record_bytes.h"
#include "support/test_model.h"
#include "symbols/entity_log.h"

namespace {

using namespace femtest;

// The space beam in the test model too.
const bool kRegistered = RegisterElementKind(
    CEleBeam3D::kType, {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<CEleBeam3D>(); },
                        [](CFemElement& e) { return std::span<int>(static_cast<CEleBeam3D&>(e).m_nNodeNum); }});

constexpr double E = 2e7, G = 8e6, A = 0.3, J = 0.01, Iy = 0.004, Iz = 0.009;

std::unique_ptr<CEleBeam3D> Beam() {
    auto beam = std::make_unique<CEleBeam3D>();
    beam->m_fModulus = E, beam->m_fShearModulus = G, beam->m_fArea = A, beam->m_fTorsion = J;
    beam->m_fIy = Iy, beam->m_fIz = Iz;
    return beam;
}

class FemBeam3DTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

TEST_F(FemBeam3DTest, CantileversAlongEachAxisBendTwistAndStretch) {
    // delta = P L^3 / 3EI (1 + phi/4), phi = 28.8 I / (A L^2); PL/EA; TL/GJ.
    // Local axes at beta = 0: along X y = Z, z = -Y; along Y y = Z, z = X;
    // along Z (vertical) z = Y, y = X.
    const double L = 3.0, P = 7.0, T = 2.0;
    auto delta = [&](double I) { return P * L * L * L / (3 * E * I) * (1 + 28.8 * I / (A * L * L) / 4); };
    struct Case {
        int axis;       // member direction
        int viaIz;      // global direction loaded through Iz
        int viaIy;      // through Iy
    };
    for (const Case& c : {Case{0, 2, 1}, Case{1, 2, 0}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.axis);
        DenseAssembler model({0, 1, 2, 3, 4, 5});
        model.AddNode(0, 0, 0);
        double tip[3] = {0, 0, 0};
        tip[c.axis] = L;
        model.AddNode(tip[0], tip[1], tip[2]);
        model.Add(Beam(), {1, 2});
        model.Fix(1, {0, 1, 2, 3, 4, 5});
        model.NodeLoad(2, c.viaIz, 1, P);
        model.NodeLoad(2, c.viaIy, 1, P);
        model.NodeLoad(2, c.axis, 1, P);
        model.NodeLoad(2, 3 + c.axis, 1, T);
        ASSERT_EQ(model.Solve(), 1);
        const double* u = model.m_nodes[1]->m_fDisp;
        EXPECT_NEAR(u[c.viaIz], delta(Iz), 1e-9 * delta(Iz));
        EXPECT_NEAR(u[c.viaIy], delta(Iy), 1e-9 * delta(Iy));
        EXPECT_NEAR(u[c.axis], P * L / (E * A), 1e-15);
        EXPECT_NEAR(u[3 + c.axis], T * L / (G * J), 1e-12);
    }
}

// A two-member space frame fixed at node 1, loaded at nodes 2 and 3 by
// forces and moments given in global axes: node coordinates, loads and
// returned displacements pass through the rotation R.
struct FrameResult {
    double disp[2][6];     // nodes 2 and 3
    double forces[2][6];   // each member's section forces at 0.4 of its length
};

FrameResult SolveFrame(const double R[3][3], double Iy, double Iz) {
    const double points[3][3] = {{0, 0, 0}, {3, 1, 2}, {5, -1, 2.5}};
    const double loads[2][6] = {{4, -2, 3, 1.5, -0.5, 2}, {-1, 5, -2, 0.7, 1.1, -0.3}};
    auto turn = [&R](const double* v, double* out) {
        for (int i = 0; i < 3; ++i) out[i] = R[i][0] * v[0] + R[i][1] * v[1] + R[i][2] * v[2];
    };
    DenseAssembler model({0, 1, 2, 3, 4, 5});
    for (const auto& p : points) {
        double q[3];
        turn(p, q);
        model.AddNode(q[0], q[1], q[2]);
    }
    CEleBeam3D* members[2];
    for (int m = 0; m < 2; ++m) {
        auto beam = Beam();
        beam->m_fIy = Iy, beam->m_fIz = Iz, beam->m_fBeta = m == 0 ? 0.3 : -0.7;
        members[m] = &model.Add(std::move(beam), {m + 1, m + 2});
    }
    model.Fix(1, {0, 1, 2, 3, 4, 5});
    for (int n = 0; n < 2; ++n) {
        double f[6];
        turn(loads[n], f);
        turn(loads[n] + 3, f + 3);
        for (int i = 0; i < 6; ++i) model.NodeLoad(n + 2, i, 1, f[i]);
    }
    FrameResult r{};
    EXPECT_EQ(model.Solve(), 1);
    for (int n = 0; n < 2; ++n)
        for (int i = 0; i < 6; ++i) r.disp[n][i] = model.m_nodes[n + 1]->m_fDisp[i];
    for (int m = 0; m < 2; ++m) EXPECT_EQ(members[m]->GetMidNeiLi(r.forces[m], 0.4 * members[m]->Length()), 1);
    return r;
}

// Rotation by angle about the unit axis (Rodrigues).
void Rotation(double R[3][3], const double axis[3], double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double K[3][3] = {{0, -axis[2], axis[1]}, {axis[2], 0, -axis[0]}, {-axis[1], axis[0], 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double k2 = 0;
            for (int k = 0; k < 3; ++k) k2 += K[i][k] * K[k][j];
            R[i][j] = (i == j) + s * K[i][j] + (1 - c) * k2;
        }
}

TEST_F(FemBeam3DTest, RigidlyRotatedModelGivesRotatedResults) {
    // About Z the members keep their section axes (local z = x × Z turns
    // with the model), so every section force is unchanged. About a skew
    // axis the section axes are no longer carried along: with Iy = Iz the
    // displacements, N, T and the resultant shear and moment still are.
    struct Case {
        double axis[3];
        double angle;
        double Iy, Iz;
        bool sectionForces;
    };
    const double skew = 1 / std::sqrt(14.0);
    for (const Case& c : {Case{{0, 0, 1}, 0.65, Iy, Iz, true},
                          Case{{skew, 2 * skew, 3 * skew}, 0.9, Iz, Iz, false}}) {
        SCOPED_TRACE(c.angle);
        const double I3[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        double R[3][3];
        Rotation(R, c.axis, c.angle);
        const FrameResult base = SolveFrame(I3, c.Iy, c.Iz);
        const FrameResult turned = SolveFrame(R, c.Iy, c.Iz);
        for (int n = 0; n < 2; ++n)
            for (int part = 0; part < 2; ++part)
                for (int i = 0; i < 3; ++i) {
                    double expected = 0;
                    for (int k = 0; k < 3; ++k) expected += R[i][k] * base.disp[n][3 * part + k];
                    const double scale = std::fabs(base.disp[n][0]) + std::fabs(base.disp[n][1]) + std::fabs(base.disp[n][2]);
                    EXPECT_NEAR(turned.disp[n][3 * part + i], expected, 1e-9 * scale) << n << part << i;
                }
        for (int m = 0; m < 2; ++m) {
            const double* f0 = base.forces[m];
            const double* f1 = turned.forces[m];
            const double tol = 1e-8 * (1 + std::fabs(f0[4]) + std::fabs(f0[5]));
            EXPECT_NEAR(f1[0], f0[0], tol);
            EXPECT_NEAR(f1[3], f0[3], tol);
            EXPECT_NEAR(std::hypot(f1[1], f1[2]), std::hypot(f0[1], f0[2]), tol);
            EXPECT_NEAR(std::hypot(f1[4], f1[5]), std::hypot(f0[4], f0[5]), tol);
            if (c.sectionForces) {
                for (int i = 0; i < 6; ++i) EXPECT_NEAR(f1[i], f0[i], tol) << m << i;
            }
        }
    }
}

TEST_F(FemBeam3DTest, QuarterTurnOfTheSectionSwapsItsInertias) {
    // Turning the section by beta = 90 degrees about the member puts the
    // Iy axis where the Iz axis was: an inclined cantilever at beta = pi/2
    // with (Iy, Iz) = (a, b) deflects as at beta = 0 with (b, a).
    auto tip = [](double beta, double iy, double iz, double u[6]) {
        DenseAssembler model({0, 1, 2, 3, 4, 5});
        model.AddNode(0, 0, 0);
        model.AddNode(2, 1.5, 1);
        auto beam = Beam();
        beam->m_fBeta = beta, beam->m_fIy = iy, beam->m_fIz = iz;
        model.Add(std::move(beam), {1, 2});
        model.Fix(1, {0, 1, 2, 3, 4, 5});
        const double load[6] = {3, -4, 6, 1, 2, -1.5};
        for (int i = 0; i < 6; ++i) model.NodeLoad(2, i, 1, load[i]);
        ASSERT_EQ(model.Solve(), 1);
        for (int i = 0; i < 6; ++i) u[i] = model.m_nodes[1]->m_fDisp[i];
    };
    double turned[6], swapped[6], plain[6];
    tip(M_PI / 2, Iy, Iz, turned);
    tip(0.0, Iz, Iy, swapped);
    tip(0.0, Iy, Iz, plain);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(turned[i], swapped[i], 1e-9 * std::fabs(swapped[i]) + 1e-15) << i;
    // ... and the turn matters: unswapped inertias move the tip elsewhere.
    EXPECT_GT(std::fabs(plain[2] - turned[2]), 0.05 * std::fabs(plain[2]));
}

TEST_F(FemBeam3DTest, RigidZonesMatchArmsAndANearRigidThreeMemberModel) {
    // Rigid zones (0.1, 0.8, 0.1) of L: the element stiffness is H^T K H
    // with K the plain member of length 0.8 L and H the arms
    // (u_f = u_n + theta x r, r = +0.1 L and -0.1 L along the member), in
    // local axes.
    const double L = 5.0;
    DenseAssembler pair({0, 1, 2, 3, 4, 5});
    pair.AddNode(0, 0, 0);
    pair.AddNode(L, 0, 0);
    pair.AddNode(0.8 * L, 0, 0);
    auto& zoned = pair.Add(Beam(), {1, 2});
    zoned.m_fRigid[0] = 0.1, zoned.m_fRigid[1] = 0.8, zoned.m_fRigid[2] = 0.1;
    auto& flexible = pair.Add(Beam(), {1, 3});
    double K[144], Kf[144];
    zoned.GetEleStiff(K);
    flexible.GetEleStiff(Kf);
    double H[12][12] = {};
    for (int i = 0; i < 12; ++i) H[i][i] = 1.0;
    const double a = 0.1 * L;
    H[1][5] = a, H[2][4] = -a;     // v += a θz, w -= a θy at the first end
    H[7][11] = -a, H[8][10] = a;   // and with r = -a at the second
    double largest = 0.0;
    for (double v : Kf) largest = std::max(largest, std::fabs(v));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double expected = 0.0;
            for (int k = 0; k < 12; ++k)
                for (int l = 0; l < 12; ++l) expected += H[k][i] * Kf[k * 12 + l] * H[l][j];
            EXPECT_NEAR(K[i * 12 + j], expected, 1e-12 * largest) << i << "," << j;
        }

    // An inclined cantilever with the zones against three members whose end
    // pieces are near rigid: E 1e6 times, G only 1e3 times larger, since every
    // member adds 1e-7 of its own twist stiffness on its first twist diagonal
    // (1e6 would put a spring of 0.8 times the middle twist stiffness at the
    // inner node). Twist then agrees within 0.025 % (ends) + 0.08 % (spring).
    const double tipAt[3] = {3.0, 2.0, 3.0};
    const double load[6] = {2, -3, 4, 1, -2, 0.5};
    auto solve = [&](bool zones, double u[6]) {
        DenseAssembler model({0, 1, 2, 3, 4, 5});
        const double stations[4] = {0.0, 0.1, 0.9, 1.0};
        const int nodes = zones ? 2 : 4;
        for (int n = 0; n < nodes; ++n) {
            const double s = zones ? n : stations[n];
            model.AddNode(s * tipAt[0], s * tipAt[1], s * tipAt[2]);
        }
        if (zones) {
            auto beam = Beam();
            beam->m_fRigid[0] = 0.1, beam->m_fRigid[1] = 0.8, beam->m_fRigid[2] = 0.1, beam->m_fBeta = 0.4;
            model.Add(std::move(beam), {1, 2});
        } else {
            for (int m = 0; m < 3; ++m) {
                auto beam = Beam();
                beam->m_fBeta = 0.4;
                if (m != 1) beam->m_fModulus *= 1e6, beam->m_fShearModulus *= 1e3;
                model.Add(std::move(beam), {m + 1, m + 2});
            }
        }
        model.Fix(1, {0, 1, 2, 3, 4, 5});
        for (int i = 0; i < 6; ++i) model.NodeLoad(nodes, i, 1, load[i]);
        ASSERT_EQ(model.Solve(), 1);
        for (int i = 0; i < 6; ++i) u[i] = model.m_nodes[static_cast<std::size_t>(nodes - 1)]->m_fDisp[i];
    };
    double withZones[6], threeMembers[6];
    solve(true, withZones);
    solve(false, threeMembers);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(withZones[i], threeMembers[i], 2e-3 * std::fabs(threeMembers[i])) << i;
}

TEST_F(FemBeam3DTest, RealFactorsScaleForcesAndTemperatureLoadsAFixedBar) {
    // A fixed-fixed member under a point load: a factor of 3 gives three
    // times the forces of factor 1 everywhere (no clamping).
    auto solve = [](double factor, double section[6]) {
        DenseAssembler model({0, 1, 2, 3, 4, 5});
        model.AddNode(0, 0, 0);
        model.AddNode(4, 0, 0);
        auto& beam = model.Add(Beam(), {1, 2});
        beam.m_nRelease[1] = 1;
        auto& p = AddLoad<CBeam3D_JiZhongLoad>(beam);
        p.m_fF[2] = -10.0, p.m_fF[1] = 4.0, p.m_fPos = 1.5;
        model.Fix(1, {0, 1, 2, 3, 4, 5});
        model.Fix(2, {0, 1, 2, 3, 4, 5});
        ASSERT_EQ(model.Solve({factor}), 1);
        ASSERT_EQ(beam.GetMidNeiLi(section, 1.0), 1);
    };
    double one[6], three[6];
    solve(1.0, one);
    solve(3.0, three);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(three[i], 3 * one[i], 1e-9 * (1 + std::fabs(one[i]))) << i;

    DenseAssembler model({0, 1, 2, 3, 4, 5});
    model.AddNode(0, 0, 0);
    model.AddNode(0, 5, 0);
    auto& beam = model.Add(Beam(), {1, 2});
    beam.m_fThermal = 1.2;
    AddLoad<CBeam3D_WenDuLoad>(beam).m_fT3 = 20.0;
    model.Fix(1, {0, 1, 2, 3, 4, 5});
    model.Fix(2, {0, 1, 2, 3, 4, 5});
    ASSERT_EQ(model.Solve(), 1);
    double f[6];
    ASSERT_EQ(beam.GetMidNeiLi(f, 2.0), 1);
    EXPECT_NEAR(f[0], -1000 * E * A * 1.2e-5 * 20.0, 1e-6);
    double max, min;
    ASSERT_EQ(beam.GetMaxMinNeiLi(0, max, min), 1);
    EXPECT_NEAR(max, f[0], 1e-6);
    EXPECT_NEAR(min, f[0], 1e-6);
}

TEST_F(FemBeam3DTest, FiveRigidModesAndATwistHeldByItsSmallDiagonal) {
    // The free member's stiffness: five rigid-body modes of zero energy,
    // the sixth (equal twist at both ends, (1, 1)/sqrt 2) held only by the
    // 1e-7 GJ/L added to the first twist diagonal: 0.5e-7 GJ/L.
    DenseAssembler model({0, 1, 2, 3, 4, 5});
    model.AddNode(1, 0, 0);
    model.AddNode(3, 1, -2);
    auto& beam = model.Add(Beam(), {1, 2});
    double K[144];
    ASSERT_EQ(beam.GetEleStiff(K), 1);
    const Eigen::Matrix<double, 12, 12, Eigen::RowMajor> M(K);
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 12, 12>> eig(M);
    const auto& values = eig.eigenvalues();
    const double GJL = G * J / beam.Length();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(values[i], 0.0, 1e-6 * GJL) << i;
    EXPECT_NEAR(values[5], 0.5e-7 * GJL, 1e-3 * 0.5e-7 * GJL);
    EXPECT_GT(values[6], 0.1 * GJL);
}

TEST_F(FemBeam3DTest, ReleasesFreeTorsionAtOneEndOnly) {
    DenseAssembler model({0, 1, 2, 3, 4, 5});
    model.AddNode(0, 0, 0);
    model.AddNode(2, 0, 0);
    auto& beam = model.Add(Beam(), {1, 2});
    double K[144];
    beam.m_nRelease[0] = 1;
    beam.GetEleStiff(K);
    EXPECT_EQ(K[3 * 12 + 3], 0.0);
    EXPECT_NEAR(K[9 * 12 + 9], 0.0, 1e-6 * G * J / 2);  // the other end's twist is left on nothing
    beam.m_nRelease[1] = 1;
    beam.GetEleStiff(K);
    EXPECT_NEAR(K[3 * 12 + 3], G * J / 2 * (1 + 1e-7), 1e-6);
    EXPECT_EQ(K[4 * 12 + 4], 0.0);
    EXPECT_EQ(K[11 * 12 + 11], 0.0);
    // A negative modulus: three messages per diagonal below -1, set to 0.
    beam.m_nRelease[0] = beam.m_nRelease[1] = 0;
    beam.m_fModulus = -E;
    beam.m_nNum = 6;
    beam.GetEleStiff(K);
    EXPECT_EQ(K[0], 0.0);
    EXPECT_EQ(CountMessages("第6号梁单元的第1对角元小于0 !"), 1);
    // Ten diagonals (all but the two twists) turn negative.
    EXPECT_EQ(CountMessages("1(0,0,0), 2(2,0,0)\n"), 10);
}


template <class T>
void Put(std::string& s, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    s.append(b, sizeof(T));
}

TEST_F(FemBeam3DTest, NewAndOldRecordForms) {
    CEleBeam3D beam;
    beam.m_nID = 2, beam.m_nNum = 5, beam.m_fArea = 0.3, beam.m_nNodeNum[0] = 1, beam.m_nNodeNum[1] = 2;
    beam.m_nRelease[1] = 1, beam.m_fBeta = 0.5, beam.m_fThermal = 1.5;
    auto& q = AddLoad<CBeam3D_FenBuLoad>(beam);
    for (int i = 0; i < 6; ++i) q.m_fQ1[i] = i + 1, q.m_fQ2[i] = -(i + 1);
    q.m_fLength = 2.0;
    std::string golden;
    Put<std::int32_t>(golden, 70), Put<std::int32_t>(golden, 2), Put<std::int32_t>(golden, 5);
    for (double v : {0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) Put(golden, v);
    Put<std::int32_t>(golden, 1), Put<std::int32_t>(golden, 2), Put<std::int32_t>(golden, 2);
    Put<std::int32_t>(golden, 0), Put<std::int32_t>(golden, 1);
    for (double v : {0.5, 0.0, 1.0, 0.0}) Put(golden, v);
    Put<std::int32_t>(golden, 1);
    Put<std::int32_t>(golden, 72), Put<std::int32_t>(golden, 0), Put<std::int16_t>(golden, 1);
    for (int i = 0; i < 6; ++i) Put(golden, double(i + 1));
    for (int i = 0; i < 6; ++i) Put(golden, double(-(i + 1)));
    Put(golden, 0.0), Put(golden, 2.0);
    Put(golden, 1.5);
    EXPECT_EQ(Saved(beam), golden);
    CEleBeam3D read;
    ASSERT_EQ(Loaded(read, golden), 1);
    EXPECT_EQ(Saved(read), golden);
    // The old form: no marker (the int after the nodes is the first
    // release), no thermal factor.
    std::string old = golden.substr(0, 12 + 56 + 8);
    Put<std::int32_t>(old, 1), Put<std::int32_t>(old, 0);
    old += golden.substr(12 + 56 + 8 + 12, golden.size() - (12 + 56 + 8 + 12) - 8);
    CEleBeam3D legacy;
    ASSERT_EQ(Loaded(legacy, old), 1);
    EXPECT_EQ(legacy.m_nRelease[0], 1);
    EXPECT_EQ(legacy.m_nRelease[1], 0);
    EXPECT_EQ(legacy.m_fThermal, 1.0);
    EXPECT_EQ(legacy.m_fBeta, 0.5);
    auto* copied = dynamic_cast<CBeam3D_FenBuLoad*>(legacy.m_loads.at(0).get());
    ASSERT_NE(copied, nullptr);
    const CBeam3D_FenBuLoad copy(*copied);
    EXPECT_EQ(copy.m_nType, 72);
    EXPECT_EQ(copy.m_fQ2[5], -6.0);
    EXPECT_EQ(copy.m_fLength, 2.0);
    for (std::size_t n = 0; n < golden.size(); ++n) {
        CEleBeam3D cut;
        EXPECT_EQ(Loaded(cut, golden.substr(0, n)), 0) << n;
    }
    std::string foreign = golden;
    foreign.replace(12 + 56 + 8 + 12 + 8 + 24 + 4, 4, std::string("\x33\x00\x00\x00", 4));  // tag 51
    CEleBeam3D wrong;
    wrong.m_nNum = 5;
    EXPECT_EQ(Loaded(wrong, foreign), 0);
    EXPECT_EQ(CountMessages("读入第5号CEleBeam3D的第1个荷载时类型错误 !"), 1);
}

TEST_F(FemBeam3DTest, DrawingsOnTheThreeDimensionalCanvas) {
    DenseAssembler model({0, 1, 2, 3, 4, 5});
    model.AddNode(0, 0, 0);
    model.AddNode(4, 0, 0);
    auto& beam = model.Add(Beam(), {1, 2});
    beam.m_nRelease[1] = 1;
    beam.m_nNum = 3;
    AddLoad<CBeam3D_JiZhongLoad>(beam).m_fF[2] = -5.0;
    beam.m_loads[0]->m_nCase = 1;
    static_cast<CBeam3D_JiZhongLoad&>(*beam.m_loads[0]).m_fPos = 2.0;
    model.Fix(1, {0, 1, 2, 3, 4, 5});
    model.Fix(2, {0, 1, 2, 3, 4, 5});  // the released end's rotations have no stiffness
    ASSERT_EQ(model.Solve(), 1);
    CDXF_3D canvas;
    float sketch[3] = {0.2f, 0.0f, 0.0f};
    ASSERT_EQ(beam.DrawDXF(0, &canvas, sketch), 1);
    const std::string log = EntityLog(canvas);
    EXPECT_NE(log.find("CIRCLE 3925.0,0.0 r75.0 c1"), std::string::npos) << log;
    EXPECT_NE(log.find("TEXT \"(3)\" h200.0"), std::string::npos) << log;
    CDXF_3D empty;
    for (int kind : {3, 10, 12}) EXPECT_EQ(beam.DrawDXF(kind, &empty, sketch), 1);
    EXPECT_EQ(EntityLog(empty), "");
    CDXF_3D shape;
    float deformed[3] = {100.0f, 0.2f, 0.0f};
    ASSERT_EQ(beam.DrawDXF(4, &shape, deformed), 1);
    const std::string shapeLog = EntityLog(shape);
    int lines = 0;
    for (std::size_t at = 0; (at = shapeLog.find("LINE", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 10) << shapeLog;
    for (int kind : {1, 5, 6, 7, 8, 9}) {
        CDXF_3D diagram;
        float p[3] = {0.1f, 0.1f, 0.2f};
        EXPECT_EQ(beam.DrawDXF(kind, &diagram, p), 1) << kind;
        EXPECT_NE(EntityLog(diagram), "") << kind;
    }
}

}  // namespace
