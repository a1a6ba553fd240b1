// Loads of the vertical driver: the equilibrium of every load kind (the sum
// of the reactions balances the load's global resultant, worked out by
// hand in each row), the direction rules of the line-load types in eight
// member directions, and the placements the loads must find.

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>
#include <calcframe/random_order.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "drivev2d/v2d_models.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_node.h"

namespace v2d_loads_test {

namespace {

using drivetest::CountMessages;
using drivetest::ModelBuilder;
constexpr double kPi = std::numbers::pi;

void Reset() {
    calcframe::ResetMessageState();
    calcframe::SeedRandom(11);
}

void PinPoint(ModelBuilder& b, int point) { b.PointById(point).m_eYS[0] = b.PointById(point).m_eYS[1] = 2; }

// A frame beam member of length L at angle a from the origin, pinned at
// both ends, divided at 1.
CJsLineGouJian& PinnedBeam(ModelBuilder& b, double a, double L = 6.0) {
    const int p = b.Point(0, 0), q = b.Point(L * std::cos(a), L * std::sin(a));
    PinPoint(b, p), PinPoint(b, q);
    CJsLineGouJian& beam = b.Beam(b.Line(p, q, 1.0), 3e7, 1e-3);
    beam.m_fA = 0.1;
    return beam;
}

// A 4 x 2 wall of drilling triangles from the origin, its bottom edge fixed
// (Ux, Uy, Rz); first line id out.
CJsMianGouJian& FixedWall(ModelBuilder& b, int* first) {
    const int domain = b.Rect(0, 0, 4, 2, 0.5, first);
    CJsMianGouJian& wall = b.Slab(domain, 3e7, 0.2, 0.5);
    b.Support(*first, 2, 2, 2);
    b.model.m_eEleType3 = 24;
    return wall;
}

// A virtual line member from (x1, y1) to (x2, y2) carrying one load,
// applied through a kind-2 area load of the wall.
CJsLineGouJian& LoadLine(ModelBuilder& b, CJsMianGouJian& wall, double x1, double y1, double x2, double y2) {
    CJsLineGouJian& line = b.Beam(b.Line(b.Point(x1, y1), b.Point(x2, y2), 0.5), 0, 0);
    line.m_bVirtual = 1;
    b.AreaLoad(wall, 2, 0.0, line.m_nID);
    return line;
}

struct Row {
    const char* name;
    std::function<void(ModelBuilder&)> build;
    double fx, fy;  // global resultant of the loads
};

class DriveV2DEquilibrium : public ::testing::TestWithParam<Row> {};

TEST_P(DriveV2DEquilibrium, ReactionsBalanceTheLoad) {
    Reset();
    const Row& row = GetParam();
    ModelBuilder b;
    row.build(b);
    CFemEasyV2D driver;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    ASSERT_TRUE(drivetest::Solve(driver));
    const drivetest::Resultant r = drivetest::SumReactions(driver);
    // Mid angles are single precision: cos(3 pi / 2) is about 1e-8.
    const double tol = 1e-6 * (1 + std::fabs(row.fx) + std::fabs(row.fy));
    EXPECT_NEAR(r.fx, -row.fx, tol);
    EXPECT_NEAR(r.fy, -row.fy, tol);
}

const double kS = 6 * std::sqrt(0.5);  // projection of 6 at 45 degrees

const Row kRows[] = {
    // A nodal load at a model point on the beam.
    {"Point",
     [](ModelBuilder& b) {
         PinnedBeam(b, 0);
         const int p = b.Point(2, 0);
         auto load = std::make_unique<CJsNodeLoad>();
         load->m_nGongKuangHao = 1, load->m_fP[0] = 5, load->m_fP[1] = -7;
         b.PointById(p).m_cLoad.push_back(std::move(load));
     },
     5, -7},
    // Type 1 on a +x beam: N 3 along x, P -10 across (up is +).
    {"Concentrated", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 1, 3, -10, 0, 2.5); }, 3, -10},
    // Transverse loads on a +x beam (local y = +y): -4 over 6 = -24.
    {"Uniform", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 2, -4); }, 0, -24},
    // Full-span trapezoid, rise 1.5: q (L - h) = -4 * 4.5.
    {"FullSpanTrapezoid", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 3, -4, 1.5); }, 0, -18},
    // Triangle peaking at mid-span: qL / 2.
    {"FullSpanTriangle", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 4, -4); }, 0, -12},
    // Partial trapezoid -2 -> -6 from 1.5 over 3: mean -4 over 3.
    {"PartialTrapezoid", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 5, -2, -6, 1.5, 3); }, 0, -12},
    // From 4 over 5 on a member of 6: cut at the end, -2 -> -6 over 2.
    {"PartialTrapezoidCutAtTheEnd", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 5, -2, -6, 4, 5); }, 0, -8},
    // Up a column (+y): transverse is -x; 3 over 6 gives -18 along x.
    {"UniformOnAColumn", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, kPi / 2), 2, 3); }, -18, 0},
    // Temperature and unit displacements put no net load on the model.
    {"Temperature", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, kPi / 4), 11, 20, 10); }, 0, 0},
    {"UnitRotation", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 101, 0.5, 0, 0, 2.5); }, 0, 0},
    {"UnitShift", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, kPi / 4), 102, 0.5, 0, 0, 2.5); }, 0, 0},
    {"UnitStretch", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, 0), 103, 0.5, 0, 0, 2.5); }, 0, 0},
    // Self weight of a sloped beam: gamma A L = 25 * 0.1 * 6 down.
    {"BeamSelfWeight", [](ModelBuilder& b) { PinnedBeam(b, 3 * kPi / 4).m_fGama = 25; }, 0, -15},
    // Wall 4 x 2 of thickness 0.5: gamma t A = 25 * 0.5 * 8 down.
    {"WallSelfWeight",
     [](ModelBuilder& b) {
         int first = 0;
         FixedWall(b, &first).m_fGama = 25;
     },
     0, -100},
    // Area load of kind 0 acts along x (direction 0): 3 * 8.
    {"AreaWhole",
     [](ModelBuilder& b) {
         int first = 0;
         b.AreaLoad(FixedWall(b, &first), 0, 3);
     },
     24, 0},
    // Kind 3 over a 1 x 1 domain inside the wall: 3 * 1.
    {"AreaDomain",
     [](ModelBuilder& b) {
         int first = 0;
         CJsMianGouJian& wall = FixedWall(b, &first);
         b.AreaLoad(wall, 3, 3, b.Rect(1, 0.5, 1, 1, 0.5));
     },
     3, 0},
    // Kind 2 on a real beam along the top edge: its own uniform -2 over 4
    // counts once (its beams have it already).
    {"AreaAlongARealBeamCountsItsLoadsOnce",
     [](ModelBuilder& b) {
         int first = 0;
         CJsMianGouJian& wall = FixedWall(b, &first);
         CJsLineGouJian& top = b.Beam(first + 2, 3e7, 1e-3);  // (4, 2) -> (0, 2): local y is -y
         top.m_fA = 0.1;
         b.LineLoad(top, 2, 2);
         b.AreaLoad(wall, 2, 0.0, top.m_nID);
     },
     0, -8},
    // Two kind-2 loads on one virtual line: its type-9 load (global y, not
    // turned) acts once on the triangles, along the line's mid angle
    // 3 pi / 2: -5 * 4 along y.
    {"TwoAreaLoadsOnOneVirtualLineCountOnce",
     [](ModelBuilder& b) {
         int first = 0;
         CJsMianGouJian& wall = FixedWall(b, &first);
         CJsLineGouJian& line = LoadLine(b, wall, 0, 1, 4, 1);
         b.LineLoad(line, 9, 5);
         b.AreaLoad(wall, 2, 0.0, line.m_nID);
     },
     0, -20},
    // Loads on triangle edges across the wall along +x (mid angle 3 pi / 2,
    // above pi): types 2-5 act along direction 0; 6, 8, 10 turn to -q along
    // the line's direction; 7 turns to -q along 3 pi / 2.
    {"EdgeUniform", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 2, 3); }, 12, 0},
    {"EdgeTrapezoid",
     [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 3, 3, 1); }, 9, 0},
    {"EdgeTriangle", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 4, 3); }, 6, 0},
    {"EdgePartial",
     [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 5, 1, 3, 1, 2); }, 4, 0},
    {"EdgeType6", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 6, 3); }, -12, 0},
    {"EdgeType7", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 7, 3); }, 0, 12},
    {"EdgeType8", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 8, 3); }, -12, 0},
    {"EdgeType10", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 0, 1, 4, 1), 10, 3); }, -12, 0},
    // Up the wall along +y (mid angle 0): no turning; type 6 along pi / 2
    // gives +y, type 9 along 0 gives +x.
    {"EdgeUpType6", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 2, 0, 2, 2), 6, 3); }, 0, 6},
    {"EdgeUpType9", [](ModelBuilder& b) { int f = 0; b.LineLoad(LoadLine(b, FixedWall(b, &f), 2, 0, 2, 2), 9, 3); }, 6, 0},
    // A 45-degree beam (mid angle 7 pi / 4, turned): type 6 is -10 per unit
    // of rise along x; type 9 is 10 per length along y.
    {"SlopedType6", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, kPi / 4), 6, 10); }, -10 * kS, 0},
    {"SlopedType9", [](ModelBuilder& b) { b.LineLoad(PinnedBeam(b, kPi / 4), 9, 10); }, 0, 60},
};

INSTANTIATE_TEST_SUITE_P(Loads, DriveV2DEquilibrium, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The global resultant of one line-load type on a pinned beam of length 6
// at angle a.
drivetest::Resultant TypeResultant(int type, double a, double p) {
    ModelBuilder b;
    b.LineLoad(PinnedBeam(b, a), type, p);
    CFemEasyV2D driver;
    drivetest::Fill(driver, b.model);
    drivetest::Solve(driver);
    drivetest::Resultant r = drivetest::SumReactions(driver);
    r.fx = -r.fx, r.fy = -r.fy;
    return r;
}

// Types 6-10 in eight directions. With v = p, negated when the member's mid
// angle (its direction - pi / 2) exceeds pi in single precision (so for
// directions 0, pi/4, 3pi/2 and 7pi/4): type 6 is v per unit of rise along
// x, 7 v per unit of run along y, 8 v per length along x, 9 p per length
// along y, 10 v per length along the member. So 6, 7, 9 and 10 do not
// depend on the member's node order; 8 does.
TEST(DriveV2DDirections, TypesSixToTenInEightDirections) {
    Reset();
    const double p = 10, L = 6;
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const bool turned = k == 0 || k == 1 || k == 6 || k == 7;
        const double v = turned ? -p : p;
        const double dx = L * std::cos(a), dy = L * std::sin(a);
        struct Expected {
            int type;
            double fx, fy;
        };
        const Expected rows[] = {{6, v * dy, 0}, {7, 0, v * dx}, {8, v * L, 0}, {9, 0, p * L}, {10, v * dx, v * dy}};
        for (const Expected& e : rows) {
            const drivetest::Resultant r = TypeResultant(e.type, a, p);
            EXPECT_NEAR(r.fx, e.fx, 1e-7) << "type " << e.type << " direction " << k;
            EXPECT_NEAR(r.fy, e.fy, 1e-7) << "type " << e.type << " direction " << k;
        }
    }
    // Node order: the reversed member carries the same global load.
    for (int type : {6, 7, 9, 10})
        for (int k = 0; k < 4; ++k) {
            const drivetest::Resultant there = TypeResultant(type, k * kPi / 4, p);
            const drivetest::Resultant back = TypeResultant(type, (k + 4) * kPi / 4, p);
            EXPECT_NEAR(there.fx, back.fx, 1e-7) << type << " " << k;
            EXPECT_NEAR(there.fy, back.fy, 1e-7) << type << " " << k;
        }
}

class DriveV2DLoads : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    ModelBuilder b;
    CFemEasyV2D driver;
};

TEST_F(DriveV2DLoads, TypeSixOnAColumnFollowsItsNodeOrder) {
    // (0, 10) -> (0, 0): mid angle pi in single precision, above pi:
    // q = -10, sin(phi) = -1, so transverse +10 and axial about 0; from
    // (0, 0) up, transverse -10.
    for (int down : {1, 0}) {
        ModelBuilder m;
        const int p = m.Point(0, down ? 10 : 0), q = m.Point(0, down ? 0 : 10);
        PinPoint(m, p), PinPoint(m, q);
        CJsLineGouJian& column = m.Beam(m.Line(p, q, 5.0), 3e7, 1e-3);
        column.m_fA = 0.1;
        m.LineLoad(column, 6, 10);
        ASSERT_EQ(drivetest::Fill(driver, m.model), 1);
        ASSERT_EQ(column.m_cFemEle.size(), 2u);
        for (CFemElement* e : column.m_cFemEle) {
            const auto& load = static_cast<const CBeamV2D_FenBuLoad&>(*e->m_loads.at(0));
            EXPECT_NEAR(load.m_fQ1, down ? 10 : -10, 1e-9);
            EXPECT_NEAR(load.m_fQ2, down ? 10 : -10, 1e-9);
            EXPECT_NEAR(load.m_fP1, 0, 1e-5);
        }
    }
    // Along +x: sin(phi) = 0, loads of 0 appended all the same.
    CJsLineGouJian& beam = PinnedBeam(b, 0);
    b.LineLoad(beam, 6, 10);
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    for (CFemElement* e : beam.m_cFemEle) {
        ASSERT_EQ(e->m_loads.size(), 1u);
        EXPECT_NEAR(static_cast<const CBeamV2D_FenBuLoad&>(*e->m_loads[0]).m_fQ1, 0, 1e-9);
    }
}

TEST_F(DriveV2DLoads, HydrostaticPressureOnAColumn) {
    // Water 6 m deep against a column from (0, 0) up to (0, 6): 10 (6 - y)
    // pushing +x. Up the column the transverse axis is -x, so the partial
    // trapezoid runs -60 -> 0. Resultant 10 * 6^2 / 2 = 180 at y = 2: its
    // moment about the origin -2 * 180 (the reactions balance both).
    CJsLineGouJian& column = PinnedBeam(b, kPi / 2);
    b.LineLoad(column, 5, -60, 0, 0, 6);
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    ASSERT_TRUE(drivetest::Solve(driver));
    const drivetest::Resultant r = drivetest::SumReactions(driver);
    EXPECT_NEAR(r.fx, -180, 1e-7);
    EXPECT_NEAR(r.fy, 0, 1e-7);
    EXPECT_NEAR(r.m, 360, 1e-6);
    // Pinned at both ends: the bottom takes 2/3, the top 1/3.
    double bottom[6] = {};
    driver.GetNodeZhiFanLi(drivetest::NodeAt(driver, 0, 0)->m_nNum, bottom);
    EXPECT_NEAR(bottom[0], -120, 1e-6);
}

TEST_F(DriveV2DLoads, LoadsAlongAnArcFollowItsBeams) {
    // A quarter circle of radius 4 about the origin from (4, 0) to (0, 4),
    // divided at 0.5 (12 chords of 8 sin(pi / 48)), pinned at both ends.
    // Type 9 of 2 acts along y on every chord: 2 * 12 * 8 sin(pi / 48).
    const int p = b.Point(4, 0), q = b.Point(0, 4);
    PinPoint(b, p), PinPoint(b, q);
    CJsLineGouJian& arc = b.Beam(b.Arc(p, q, 0, 0, 0.5), 3e7, 1e-3);
    arc.m_fA = 0.1;
    b.LineLoad(arc, 9, 2);
    b.LineLoad(arc, 1, 0, -5, 0, 1.0);  // a point load found on the arc
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    ASSERT_EQ(arc.m_cFemEle.size(), 12u);
    int pieces = 0;
    for (CFemElement* e : arc.m_cFemEle) pieces += static_cast<int>(e->m_loads.size());
    EXPECT_EQ(pieces, 13);
    EXPECT_EQ(CountMessages("无法找到荷载"), 0);
    ASSERT_TRUE(drivetest::Solve(driver));
    const drivetest::Resultant r = drivetest::SumReactions(driver);
    const double chords = 12 * 8 * std::sin(kPi / 48);
    // The point load's -5 is transverse to the beam that holds it.
    double point[2] = {};
    for (CFemElement* e : arc.m_cFemEle)
        for (const auto& load : e->m_loads)
            if (load->m_nType == 41) {
                const auto& beam = static_cast<CEleBeamV2D&>(*e);
                const double phi = get_line_angle(beam.m_nodes[0]->m_x, beam.m_nodes[0]->m_y, beam.m_nodes[1]->m_x,
                                                  beam.m_nodes[1]->m_y);
                point[0] = 5 * std::sin(phi), point[1] = -5 * std::cos(phi);
            }
    EXPECT_NEAR(r.fx, -point[0], 1e-6);
    EXPECT_NEAR(r.fy, -2 * chords - point[1], 1e-6);
}

TEST_F(DriveV2DLoads, AxialTemperatureAndUnitLoadsFindTheirBeams) {
    CJsLineGouJian& beam = PinnedBeam(b, 0, 2.0);
    b.LineLoad(beam, 10, 4);
    b.LineLoad(beam, 11, 20, 10);
    b.LineLoad(beam, 102, 0.25, 0, 0, 1.5);
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    ASSERT_EQ(beam.m_cFemEle.size(), 2u);
    int unit = 0;
    for (CFemElement* e : beam.m_cFemEle) {
        const auto& axial = static_cast<const CBeamV2D_FenBuLoad&>(*e->m_loads.at(0));
        EXPECT_NEAR(axial.m_fQ1, 0, 1e-12);  // type 10: axial only (turned: -4)
        EXPECT_NEAR(axial.m_fP1, -4, 1e-12);
        const auto& temperature = static_cast<const CBeamV2D_WenDuLoad&>(*e->m_loads.at(1));
        EXPECT_EQ(temperature.m_fT1, 20);
        EXPECT_EQ(temperature.m_fT2, 10);
        for (const auto& load : e->m_loads) {
            if (load->m_nType != CBeamV2D_UnityDispLoad::kType) continue;
            ++unit;
            // The beam holding 1.5 is the second (from 1 to 2).
            EXPECT_NEAR(std::min(e->m_nodes[0]->m_x, e->m_nodes[1]->m_x), 1.0, 1e-12);
            const auto& u = static_cast<const CBeamV2D_UnityDispLoad&>(*load);
            EXPECT_EQ(u.m_nKind, 1);
            EXPECT_DOUBLE_EQ(u.m_fPos, 0.25);
        }
    }
    EXPECT_EQ(unit, 1);
}

TEST_F(DriveV2DLoads, VirtualAreaLoadsAreNotTransferred) {
    int first = 0;
    CJsMianGouJian& wall = FixedWall(b, &first);
    CJsMianGouJian& ghost = b.Slab(b.Rect(0, 2, 4, 1, 0.5), 0, 0, 0);
    ghost.m_bVirtual = 1;
    b.AreaLoad(ghost, 0, 5, 0, 3);
    (void)wall;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    EXPECT_EQ(CountMessages("错误：V2D不计算导算荷载"), 1);

    // A direct load on a virtual member stops the load stage (the data
    // check refuses it before, so the stage is called here on its own).
    b.AreaLoad(ghost, 0, 5, 0, -1);
    EXPECT_EQ(driver.HeZaiLieJie(), 0);
    EXPECT_EQ(CountMessages("错误：虚构件[id=202]上有非导算荷载[id=2]"), 1);
    EXPECT_EQ(CountMessages("错误：V2D不计算导算荷载"), 2);  // the transfer before it, passed over again
}

TEST_F(DriveV2DLoads, DomainLoadReachesOnlyTrianglesWithTheirCentroidInside) {
    int first = 0;
    CJsMianGouJian& wall = FixedWall(b, &first);
    b.AreaLoad(wall, 3, 2, b.Rect(0, 0, 2, 2, 0.5));
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    int loaded = 0;
    for (CFemElement* e : wall.m_cFemEle) {
        if (e->m_loads.empty()) continue;
        ++loaded;
        double cx = 0;
        for (const CFemNode* n : e->m_nodes) cx += n->m_x / 3;
        EXPECT_LT(cx, 2.0);
    }
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, static_cast<int>(wall.m_cFemEle.size()));
}

}  // namespace

}  // namespace v2d_loads_test
