// The space frame beam on the dense test assembler against closed forms,
// its record forms and its messages.

#include <gtest/gtest.h>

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
