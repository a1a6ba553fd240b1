// Load distribution of the horizontal driver: the placements the loads
// get, and equilibrium (reactions = applied total) for every load and
// transfer kind.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "drive2d/h2d_models.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/plate_load_records.h"

namespace h2d_loads_test {

namespace {

using namespace drivetest;

// Shared by the beams and the thin slab, so kE also enters the plate rigidity that the
// quadrilateral test works out by hand.
constexpr double kE = 3e7, kI = 0.01, kG = 1.2e7, kJ = 0.01;

// Base of the tests that compare exact placements and exact message counts. Both depend on a known
// starting state, which is why the two resets run before each test.
class LoadsH2D : public ::testing::Test {
protected:
    void SetUp() override {
        // CountMessages is compared with exact numbers below, so messages left by an earlier test
        // would break those counts.
        calcframe::ResetMessageState();
        // A fixed seed gives each test the same random sequence whatever ran before it.
        calcframe::SeedRandom(11);
    }
};

// A beam from (0, 0) to (L, 0) divided at divLen, held against deflection
// and twist at both ends.
CJsLineGouJian& HeldBeam(ModelBuilder& b, double L, double divLen) {
    const int a = b.Point(0, 0), c = b.Point(L, 0);
    // Kind 2 fixes a component. Components 0 and 1 are set at both ends and component 2 is left at
    // its default.
    for (int id : {a, c}) b.PointById(id).m_eYS[0] = b.PointById(id).m_eYS[1] = 2;
    return b.Beam(b.Line(a, c, divLen), kE, kI, kG, kJ);
}

// Picks out the distributed loads of one element in their stored order. The type tag is compared
// before the static_cast because the list can hold other load classes, and the cast itself checks
// nothing. The pointers stay owned by the element.
std::vector<const CBeamH2D_FenBuLoad*> Distributed(const CFemElement& e) {
    std::vector<const CBeamH2D_FenBuLoad*> out;
    for (const auto& load : e.m_loads)
        if (load->m_nType == CBeamH2D_FenBuLoad::kType) out.push_back(static_cast<const CBeamH2D_FenBuLoad*>(load.get()));
    return out;
}

// A load given along the member has to be cut at the element ends, with positions restarted from
// each element and intensities interpolated at the cuts.
TEST_F(LoadsH2D, PartialTrapezoidOnADividedMember) {
    ModelBuilder b;
    CJsLineGouJian& m = HeldBeam(b, 6, 2);
    // The intensity grows by (4 - 1) / 3 = 1 per unit length and the load ends at 4.5. The element
    // from 0 to 2 therefore gets 1 to 1.5 over its last 0.5, the next one 1.5 to 3.5 over its full
    // length, and the last one 3.5 to 4 over its first 0.5.
    b.LineLoad(m, 5, 1.0, 4.0, 1.5, 3.0);  // 1 -> 4 from 1.5 over 3
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_EQ(m.m_cFemEle.size(), 3u);
    struct Piece {
        double a, length, q1, q2;
    } expected[3] = {{1.5, 0.5, 1.0, 1.5}, {0.0, 2.0, 1.5, 3.5}, {0.0, 0.5, 3.5, 4.0}};
    // The comparison by index needs m_cFemEle to follow the line from its start point.
    for (int k = 0; k < 3; ++k) {
        const auto loads = Distributed(*m.m_cFemEle[static_cast<std::size_t>(k)]);
        ASSERT_EQ(loads.size(), 1u) << k;
        EXPECT_NEAR(loads[0]->m_fX1, expected[k].a, 1e-12) << k;
        EXPECT_NEAR(loads[0]->m_fLength, expected[k].length, 1e-12) << k;
        EXPECT_NEAR(loads[0]->m_fQ1, expected[k].q1, 1e-12) << k;
        EXPECT_NEAR(loads[0]->m_fQ2, expected[k].q2, 1e-12) << k;
    }
}

TEST_F(LoadsH2D, ConcentratedLoadFindsItsElement) {
    ModelBuilder b;
    CJsLineGouJian& m = HeldBeam(b, 4, 2);
    // For type 1 the four values are force, torque, moment and distance from the member start.
    // With elements of length 2, distance 3 falls in the second element, 3 - 2 = 1 from its start.
    b.LineLoad(m, 1, -5.0, 0.5, 0.25, 3.0);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_EQ(m.m_cFemEle.size(), 2u);
    // The load must be placed once, not shared with or repeated on the neighbouring element.
    EXPECT_TRUE(m.m_cFemEle[0]->m_loads.empty());
    ASSERT_EQ(m.m_cFemEle[1]->m_loads.size(), 1u);
    const auto& p = static_cast<const CBeamH2D_JiZhongLoad&>(*m.m_cFemEle[1]->m_loads[0]);
    EXPECT_NEAR(p.m_fPos, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.m_fP, -5.0);
    EXPECT_DOUBLE_EQ(p.m_fT, 0.5);
    EXPECT_DOUBLE_EQ(p.m_fM, 0.25);
}

TEST_F(LoadsH2D, FullSpanTriangleHasNoConstantPiece) {
    ModelBuilder b;
    CJsLineGouJian& m = HeldBeam(b, 6, 2);
    // Type 4 peaks at mid-span, here x = 3, inside the element from 2 to 4. The cuts give 0-2 and
    // 2-3 rising, then 3-4 and 4-6 falling, hence four pieces.
    b.LineLoad(m, 4, -3.0);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    // Rising 0 -> 3 and falling 3 -> 6 only: the middle element gets the
    // two halves meeting at the peak.
    int pieces = 0;
    // The loads are negative, so the peak is the smallest value and starting from 0 does not hide
    // it.
    double peak = 0;
    for (CFemElement* e : m.m_cFemEle)
        for (const auto* load : Distributed(*e)) {
            ++pieces;
            peak = std::min({peak, load->m_fQ1, load->m_fQ2});
        }
    // A zero-length constant part between the two ramps would show up here as a fifth piece.
    EXPECT_EQ(pieces, 4);
    EXPECT_DOUBLE_EQ(peak, -3.0);
}

// A rectangle of real beams (ends held) carrying a virtual area member.
struct BeamFrame {
    ModelBuilder b;
    CJsMianGouJian* area = nullptr;
    explicit BeamFrame(double w, double h) {
        int first = 0;
        // Rect returns the domain's id and writes the id of its first line to first. The other
        // three edges are taken as the next ids.
        const int d = b.Rect(0, 0, w, h, 0.5, &first);
        for (int k = 0; k < 4; ++k) b.Beam(first + k, kE, kI, kG, kJ);
        // Points 1 to 4 are the corners only because the rectangle is the first thing built in
        // this model.
        for (int p = 1; p <= 4; ++p) b.PointById(p).m_eYS[0] = 2;
        area = &b.Slab(d, 0, 0, 0);
        // The area member is virtual, so it passes its load on to the edge beams instead of
        // carrying it as a plate.
        area->m_bVirtual = 1;
    }
};

// The load is split by 45 degree lines from the corners, so each edge receives a triangle or
// trapezoid whose height is half the shorter side, 4 / 2 = 2.
TEST_F(LoadsH2D, TwoWayTransferOfARectangle) {
    BeamFrame f(4, 6);
    const double q = -10;
    f.b.AreaLoad(*f.area, 0, q, 0, 2);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, f.b.model), 1);
    // Rise 2 everywhere, peak 2q; trapezoids (total q h (L - h)) on the
    // 6-long edges, triangles (q h h) on the 4-long ones.
    for (const auto& member : f.b.model.m_cLineGJ) {
        double total = 0, peak = 0;
        for (CFemElement* e : member->m_cFemEle)
            for (const auto* load : Distributed(*e)) {
                // Each piece is linear, so mean intensity times length is its exact resultant.
                total += 0.5 * (load->m_fQ1 + load->m_fQ2) * load->m_fLength;
                peak = std::min({peak, load->m_fQ1, load->m_fQ2});
            }
        const double L = member->m_pJsLine->GetLength();
        EXPECT_NEAR(peak, 2 * q, 1e-9) << L;
        // With q = -10 the 6-long edges get -20 * 4 = -80 and the 4-long ones -20 * 2 = -40. Twice
        // their sum is -240, which is q times the area of 24.
        EXPECT_NEAR(total, 2 * q * (L - 2), 1e-9) << L;
    }
}

// Each corner takes a quarter of the total: 10 * 4 * 4 / 4 = 40, as a single node load.
TEST_F(LoadsH2D, CornerTransferOfASquare) {
    BeamFrame f(4, 4);
    f.b.AreaLoad(*f.area, 0, 10, 0, 5);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, f.b.model), 1);
    for (const auto& p : f.b.model.m_cNode) {
        CFemNode* node = NodeAt(driver, p->m_fx, p->m_fy);
        ASSERT_EQ(node->m_loads.size(), 1u);
        EXPECT_DOUBLE_EQ(node->m_loads[0]->m_fValue[0], 40.0);
    }
}

// A failed transfer must stop the whole run with 0, and each level it passes through on the way
// out adds its own message.
TEST_F(LoadsH2D, TransferStopsOnANonRectangleAndOnADirectLoad) {
    ModelBuilder b;
    const int p[3] = {b.Point(0, 0), b.Point(4, 0), b.Point(0, 3)};
    const int d = b.Domain({b.Line(p[0], p[1], 1), b.Line(p[1], p[2], 1), b.Line(p[2], p[0], 1)});
    for (int line = 1; line <= 3; ++line) b.Beam(line, kE, kI, kG, kJ);
    CJsMianGouJian& area = b.Slab(d, 0, 0, 0);
    area.m_bVirtual = 1;
    CJsMianLoad& load = b.AreaLoad(area, 0, -1, 0, 0);
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 0);
    EXPECT_EQ(CountMessages("错误：多边形[id=1]不构成矩形，不能进行X向分配到边梁上的导算"), 1);
    EXPECT_EQ(CountMessages("处理线荷载(或面荷载导算)时出错, 错误号 0"), 1);
    EXPECT_EQ(CountMessages("分配荷载时出错, 错误号 0"), 1);
    load.m_nDaoHeType = -1;  // the data check refuses it; the transfer stops too
    // Called directly on the model that Fill has already meshed, so this exercises the load stage
    // without the checks that come before it.
    EXPECT_EQ(driver.HeZaiLieJie(), 0);
    EXPECT_EQ(CountMessages("错误：虚构件[id=201]上有非导算荷载[id=1]"), 1);
}

TEST_F(LoadsH2D, ConcentratedLoadOnAVirtualMemberIsReported) {
    ModelBuilder b;
    CJsLineGouJian& m = HeldBeam(b, 4, 1);
    m.m_bVirtual = 1;
    b.LineLoad(m, 1, -5.0, 0, 0, 2.0);
    CFemEasyH2D driver;
    // The result of Fill is not asserted; it is needed here for the state it leaves in the driver.
    Fill(driver, b.model);
    // The call still returns 1: a load without an element is reported and passed over, not treated
    // as a failure. The message count below covers both this call and Fill.
    EXPECT_EQ(driver.AddLineLoad(&m), 1);
    EXPECT_EQ(CountMessages("无法找到荷载(id=1)所作用的单元"), 1);
}

// ---- equilibrium ----------------------------------------------------------

// A 6 x 4 thin slab, deflection held on its edges.
CJsMianGouJian& HeldSlab(ModelBuilder& b) {
    int first = 0;
    const int d = b.Rect(0, 0, 6, 4, 0.5, &first);
    // Only deflection is fixed along the edges and both rotations stay free, which makes the slab
    // simply supported.
    for (int k = 0; k < 4; ++k) b.Support(first + k, 2, 0, 0);
    return b.Slab(d, kE, 0.3, 0.2);
}

// A line across the slab from (x1, y1) to (x2, y2) with a line member.
CJsLineGouJian& Across(ModelBuilder& b, double x1, double y1, double x2, double y2, bool real) {
    // A real member adds beam elements with their own stiffness, while a virtual one serves only
    // as a carrier for loads. The same geometry can thus test both paths.
    CJsLineGouJian& m = b.Beam(b.Line(b.Point(x1, y1), b.Point(x2, y2), 0.4), kE, kI, kG, kJ);
    m.m_bVirtual = real ? 0 : 1;
    return m;
}

// The rectangle (1, 1)-(5, 3) inside the slab with a virtual area member
// and, on its lines, line members that are real, virtual or absent.
CJsMianGouJian& InnerVirtualArea(ModelBuilder& b, int lineMembers) {
    int first = 0;
    const int d = b.Rect(1, 1, 4, 2, 0.4, &first);
    // lineMembers is 0 for no members, 1 for real ones and 2 for virtual ones. The area is 4 * 2 =
    // 8, so a load of -2 gives the total of -16 used by the cases.
    for (int k = 0; k < 4 && lineMembers; ++k) b.Beam(first + k, kE, kI, kG, kJ).m_bVirtual = lineMembers == 2;
    CJsMianGouJian& area = b.Slab(d, 0, 0, 0);
    area.m_bVirtual = 1;
    return area;
}

// One load arrangement with its known resultant. The name is more than a label: the test selects
// cases by it for the thick triangles, so renaming a case can change where it runs.
struct EquilibriumCase {
    std::string name;
    // Builds the loads on the held slab; returns the applied total.
    std::function<double(ModelBuilder&, CJsMianGouJian& slab)> build;
};

// Builds the table of cases. Nothing is modelled here; each build function runs later on a fresh
// builder that already holds the slab.
std::vector<EquilibriumCase> EquilibriumCases() {
    std::vector<EquilibriumCase> cases;
    cases.push_back({"point", [](ModelBuilder& b, CJsMianGouJian&) {
                         auto load = std::make_unique<CJsNodeLoad>();
                         load->m_nGongKuangHao = 1, load->m_fP[0] = -7;
                         // The point (2.3, 1.7) lies off the 0.5 grid, so the mesh has to include
                         // a node there for the load to act on. The node takes ownership of the
                         // load.
                         b.PointById(b.Point(2.3, 1.7)).m_cLoad.push_back(std::move(load));
                         return -7.0;
                     }});
    // Line loads of each type on a real beam and (through a kind-2 area
    // load) on a virtual line member across the slab: type, p0..p3, total.
    struct LineRow {
        int type;
        double p[4];
        double total;
    } rows[] = {
        {1, {-5, 0, 0, 2.5}, -5},
        {2, {-3, 0, 0, 0}, -3 * 5},
        {3, {-3, 1.5, 0, 0}, -3 * (5 - 1.5)},  // q (L - h)
        {4, {-3, 0, 0, 0}, -3 * 2.5},          // q L / 2
        {5, {-1, -4, 1.5, 3.0}, -7.5},         // (1 + 4) / 2 * 3
    };
    for (const LineRow& row : rows) {
        for (bool real : {true, false}) {
            if (!real && row.type == 1) continue;  // reported, not applied
            // row and real are captured by value because the functions run after this loop, when
            // the local table no longer exists.
            cases.push_back({"line type " + std::to_string(row.type) + (real ? " real" : " virtual"),
                             [row, real](ModelBuilder& b, CJsMianGouJian& slab) {
                                 // The line is 5 long, the length used in the totals above. Type
                                 // 3, for example, gives -3 * (5 - 1.5) = -10.5.
                                 CJsLineGouJian& m = Across(b, 0.5, 1.0, 5.5, 1.0, real);
                                 b.LineLoad(m, row.type, row.p[0], row.p[1], row.p[2], row.p[3]);
                                 // For kind 2 the last argument is the id of a line member whose
                                 // loads the slab takes over. For kind 3 it is the id of a domain
                                 // instead.
                                 if (!real) b.AreaLoad(slab, 2, 0, m.m_nID);
                                 return row.total;
                             }});
        }
    }
    cases.push_back({"area kind 0", [](ModelBuilder& b, CJsMianGouJian& slab) {
                         b.AreaLoad(slab, 0, -2);
                         // The whole 6 x 4 slab is loaded: -2 * 24.
                         return -48.0;
                     }});
    cases.push_back({"area kind 3", [](ModelBuilder& b, CJsMianGouJian& slab) {
                         b.AreaLoad(slab, 3, -3, b.Rect(2, 1, 2, 2, 0.5));
                         // Only the 2 x 2 rectangle carries the load: -3 * 4.
                         return -12.0;
                     }});
    // The line load acts on a real beam and is also named by the slab's area load. Applying it by
    // both routes would give -30 instead of -3 * 5 = -15.
    cases.push_back({"kind 2 on a real host counts its loads once", [](ModelBuilder& b, CJsMianGouJian& slab) {
                         CJsLineGouJian& m = Across(b, 0.5, 2.0, 5.5, 2.0, true);
                         b.LineLoad(m, 2, -3);
                         b.AreaLoad(slab, 2, 0, m.m_nID);
                         return -15.0;
                     }});
    // Two area loads name the same virtual member, whose own load must still be applied once.
    cases.push_back({"two kind-2 loads on one virtual host count once", [](ModelBuilder& b, CJsMianGouJian& slab) {
                         CJsLineGouJian& m = Across(b, 0.5, 2.0, 5.5, 2.0, false);
                         b.LineLoad(m, 2, -3);
                         b.AreaLoad(slab, 2, 0, m.m_nID);
                         b.AreaLoad(slab, 2, 0, m.m_nID);
                         return -15.0;
                     }});
    // Transfers of a 4 x 2 virtual area member onto virtual line members.
    for (int kind = 0; kind <= 5; ++kind)
        cases.push_back({"transfer " + std::to_string(kind), [kind](ModelBuilder& b, CJsMianGouJian&) {
                             b.AreaLoad(InnerVirtualArea(b, 2), 0, -2, 0, kind);
                             return -16.0;
                         }});
    // By perimeter and centroid onto real beams and onto lines without
    // member (the slab's own edges).
    for (int kind : {3, 4}) {
        cases.push_back({"transfer " + std::to_string(kind) + " onto beams", [kind](ModelBuilder& b, CJsMianGouJian&) {
                             b.AreaLoad(InnerVirtualArea(b, 1), 0, -2, 0, kind);
                             return -16.0;
                         }});
        cases.push_back({"transfer " + std::to_string(kind) + " onto bare lines",
                         [kind](ModelBuilder& b, CJsMianGouJian& slab) {
                             // A second area member on the slab's own domain. Its edges have no
                             // line members, so the transferred load has to reach the slab's edge
                             // lines directly; the total is -2 * 24 = -48.
                             CJsMianGouJian& area = b.Slab(slab.m_nDomainID, 0, 0, 0);
                             area.m_bVirtual = 1;
                             b.AreaLoad(area, 0, -2, 0, kind);
                             return -48.0;
                         }});
    }
    return cases;
}

// The parameter is the triangle element type given to the model.
class LoadsH2DEquilibrium : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

TEST_P(LoadsH2DEquilibrium, ReactionsBalanceEveryLoadKind) {
    // Every case on thin triangles; edge and area loads on thick ones too.
    const int tag = GetParam();
    {
        for (const EquilibriumCase& c : EquilibriumCases()) {
            // rfind with position 0 is a prefix test. Type 64 therefore runs the cases whose names
            // start with "area" and the virtual line of type 2, and skips the rest.
            if (tag == 64 && c.name.rfind("area", 0) != 0 && c.name != "line type 2 virtual") continue;
            ModelBuilder b;
            CJsMianGouJian& slab = HeldSlab(b);
            b.model.m_eEleType3 = tag;
            const double total = c.build(b, slab);
            CFemEasyH2D driver;
            ASSERT_EQ(Fill(driver, b.model), 1) << c.name;
            ASSERT_TRUE(Solve(driver)) << c.name;
            // Reactions oppose the load, hence the minus sign. The tolerance is relative to the
            // total, so small and large cases are held to the same accuracy.
            EXPECT_NEAR(SumVerticalReaction(driver), -total, 1e-7 * std::fabs(total)) << tag << " " << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlateTriangles, LoadsH2DEquilibrium, ::testing::Values(60, 64));

// Centre deflection of a simply supported a x b plate of rigidity D under a
// uniform load q and a line load p along y = y0 from x1 to x2.
double NavierCentreDeflection(double a, double b, double D, double q, double p, double y0, double x1, double x2) {
    // Sums a double sine series: each term's load coefficient is divided by the plate stiffness
    // for that wave pair and evaluated at the centre.
    const double pi = std::numbers::pi;
    double w = 0;
    for (int m = 1; m < 400; ++m)
        for (int n = 1; n < 400; ++n) {
            double load = 0;
            // The uniform load has no even terms; their coefficients integrate to zero.
            if (m % 2 == 1 && n % 2 == 1) load += 16 * q / (pi * pi * m * n);
            // This is 4 / (a b) times the integral of p sin(m pi x / a) from x1 to x2, multiplied
            // by the sine at y0.
            load += 4 * p / (a * b) * std::sin(n * pi * y0 / b) * a / (m * pi) *
                    (std::cos(m * pi * x1 / a) - std::cos(m * pi * x2 / a));
            // a and b are double, so both quotients are floating point although m * m and n * n
            // are integer products.
            const double k = m * m / (a * a) + n * n / (b * b);
            w += load / (D * std::pow(pi, 4) * k * k) * std::sin(m * pi / 2) * std::sin(n * pi / 2);
        }
    return w;
}

TEST_F(LoadsH2D, QuadrilateralsTakeAreaAndEdgeLoads) {
    // The held slab's grid nodes without triangles; quadrilaterals over its
    // cells, then a whole-member area load and an edge load across.
    ModelBuilder b;
    CJsMianGouJian& slab = HeldSlab(b);
    slab.m_fGama = 25;  // self weight -25 * 0.2 per quadrilateral
    // Type 20 makes nodes but no triangles, which leaves the grid free for quadrilaterals added by
    // hand.
    b.model.m_eEleType3 = 20;
    b.AreaLoad(slab, 0, -2);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_TRUE(driver.m_elements.empty());
    // 12 by 8 cells of 0.5 cover the 6 x 4 slab.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 8; ++j) {
            const double x[4] = {0.5 * i, 0.5 * i + 0.5, 0.5 * i + 0.5, 0.5 * i};
            const double y[4] = {0.5 * j, 0.5 * j, 0.5 * j + 0.5, 0.5 * j + 0.5};
            CElePlateQua4thick* quad = nullptr;
            ASSERT_EQ(driver.AddElePlateQua4thick(x, y, &slab, &quad), 1);
            ASSERT_NE(quad, nullptr);
            EXPECT_EQ(quad->m_nodes[0], NodeAt(driver, x[0], y[0]));  // corners as given
            EXPECT_EQ(quad->m_nodes[2], NodeAt(driver, x[2], y[2]));
            // The self weight is attached as the element is created, before any load call is made.
            ASSERT_EQ(quad->m_loads.size(), 1u);
        }
    const double x[4] = {0, 0.5, 0.5, 0}, y[4] = {0, 0, 0.5, 0.5};
    CElePlateQua4thick* again = nullptr;
    // A repeated quadrilateral is not an error: the call returns 1, sets the output pointer to
    // null and adds no second element, which would double stiffness and weight.
    EXPECT_EQ(driver.AddElePlateQua4thick(x, y, &slab, &again), 1);  // repeats an element
    EXPECT_EQ(again, nullptr);
    // Fill had no elements to load, so the area load and the line load are applied here, after the
    // quadrilaterals exist.
    driver.AddMianLoad(&slab);
    // The line y = 2 runs along cell edges, since 2 = 4 * 0.5, and its ends at 0.5 and 5.5 are
    // grid nodes.
    driver.Trapezia_HeZaiLieJie(nullptr, 0.5, 2.0, 5.5, 2.0, 1, 9, -3.0, -3.0, 0);
    ASSERT_TRUE(Solve(driver));
    // Self weight -120, area load -48 and line load -15 make -183.
    const double total = -25 * 0.2 * 24 - 2 * 24 - 3 * 5;
    EXPECT_NEAR(SumVerticalReaction(driver), -total, 1e-7 * std::fabs(total));
    // The centre bends as the simply supported thin plate does (Navier's
    // series: 7 kPa over the plate, 3 kN/m along y = 2 from x = 0.5 to 5.5).
    const double w = NavierCentreDeflection(6, 4, kE * 0.008 / (12 * 0.91), 7.0, 3.0, 2.0, 0.5, 5.5);
    // The series counts deflection as positive downwards, hence -w. Its rigidity uses 0.2 cubed =
    // 0.008 and 1 - 0.3 squared = 0.91, and its 7 is 5 of self weight plus 2 of area load.
    EXPECT_NEAR(NodeAt(driver, 3, 2)->m_fDisp[0], -w, 0.03 * w);
}

TEST_F(LoadsH2D, UnitDisplacementsGiveNoNetReaction) {
    for (int type : {101, 102, 103}) {
        ModelBuilder b;
        CJsLineGouJian& m = HeldBeam(b, 6, 1);
        // The third support makes the beam statically indeterminate in bending. On two supports
        // alone it could follow an imposed kink or offset without any vertical reaction.
        const int middle = b.Point(3, 0);
        b.PointById(middle).m_eYS[0] = b.PointById(middle).m_eYS[1] = 2;
        // Forces a division node at mid-length, x = 3, where the extra support stands.
        b.LineById(1).m_cFixedDivPoint = {0.5};
        // The last value, 1.5, only selects the element from 1 to 2. The position within it comes
        // from the second value, so 0.4 is expected and not 1.5 - 1 = 0.5.
        b.LineLoad(m, type, 0, 0.4, 0, 1.5);  // in the second element, 0.4 from its start
        CFemEasyH2D driver;
        ASSERT_EQ(Fill(driver, b.model), 1);
        ASSERT_EQ(m.m_cFemEle[1]->m_loads.size(), 1u);
        const auto& unit = static_cast<const CBeamH2D_UnityDispLoad&>(*m.m_cFemEle[1]->m_loads[0]);
        EXPECT_EQ(unit.m_nKind, type - 101);
        EXPECT_DOUBLE_EQ(unit.m_fPos, 0.4);
        ASSERT_TRUE(Solve(driver));
        double largest = 0;
        for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) {
            double r[3] = {};
            // Node numbers start at 1, one above the array index.
            driver.GetNodeZhiFanLi(static_cast<int>(k) + 1, r);
            largest = std::max(largest, std::fabs(r[0]) + std::fabs(r[1]));
        }
        // Without this check a load that was silently ignored would pass, because zero reactions
        // also sum to zero.
        EXPECT_GT(largest, 1.0) << type;
        EXPECT_NEAR(SumVerticalReaction(driver), 0.0, 1e-6 * largest) << type;
    }
}

TEST(LoadsH2DSearch, IndexFindsWhatTheArrayScanFinds) {
    // Overlapping triangles and beams of many sizes, indexed in two batches
    // (elements are added between searches); points and edges anywhere.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> at(0.0, 20.0), size(0.05, 3.0), unit(0.0, 1.0);
    FemNodeList nodes;
    FemElementList elements;
    // Nodes are held by unique_ptr, so the raw pointers given to elements stay valid when the list
    // grows.
    auto node = [&](double x, double y) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_x = x, nodes.back()->m_y = y;
        return nodes.back().get();
    };
    auto addElements = [&](int count) {
        for (int k = 0; k < count; ++k) {
            // One element in fifty has size 15, to span a large part of the field where most are
            // at most 3.
            const double x = at(random), y = at(random), s = k % 50 == 0 ? 15.0 : size(random);
            std::unique_ptr<CFemElement> e;
            if (k % 4 == 0) {
                e = std::make_unique<CEleBeamH2D>();
                const double dx = s * (unit(random) - 0.5), dy = s * (unit(random) - 0.5);
                e->m_nodes = {node(x, y), node(x + dx, y + dy)};
            } else {
                e = std::make_unique<CElePlateTri3>();
                e->m_nodes = {node(x, y), node(x + s, y + s * unit(random)), node(x + s * unit(random), y + s)};
            }
            elements.push_back(std::move(e));
        }
    };
    // The reference answer is the first match in array order. Elements overlap, so the index must
    // return that same element and not just one that holds the point.
    auto scan = [&](auto holds) -> CFemElement* {
        for (const auto& e : elements)
            if (holds(*e)) return e.get();
        return nullptr;
    };
    // One index serves both batches, so it must notice elements appended after its earlier
    // searches.
    elemsolver::FemElementIndex index;
    int found = 0;
    for (int batch = 0; batch < 2; ++batch) {
        addElements(400);
        for (int k = 0; k < 600; ++k) {
            // Points on beams and element corners as well as anywhere.
            double x = at(random), y = at(random);
            const CFemElement& some = *elements[random() % elements.size()];
            if (k % 3 == 1) {
                // A point on the element's first edge or, one time in three, exactly on a corner.
                // There the tolerance decides, which random points would rarely test.
                const double t = unit(random);
                x = some.m_nodes[0]->m_x + t * (some.m_nodes[1]->m_x - some.m_nodes[0]->m_x);
                y = some.m_nodes[0]->m_y + t * (some.m_nodes[1]->m_y - some.m_nodes[0]->m_y);
            } else if (k % 3 == 2) {
                x = some.m_nodes[0]->m_x, y = some.m_nodes[0]->m_y;
            }
            const double x2 = x + 0.2 * (unit(random) - 0.5), y2 = y + 0.2 * (unit(random) - 0.5);
            CFemElement* byPoint = scan([&](CFemElement& e) { return elemsolver::ElementHoldsPoint(e, x, y, 1e-5, 0); });
            EXPECT_EQ(index.FindByPoint(elements, x, y, 1e-5, 0), byPoint);
            // An edge belongs to an element when both of its end points do, with the wider
            // tolerance of 0.001.
            CFemElement* byEdge = scan([&](CFemElement& e) {
                return elemsolver::ElementHoldsPoint(e, x, y, 0.001, 0) && elemsolver::ElementHoldsPoint(e, x2, y2, 0.001, 0);
            });
            EXPECT_EQ(index.FindByEdge(elements, x, y, x2, y2, 0.001), byEdge);
            found += byPoint != nullptr;
        }
    }
    // Guards against a run in which both searches mostly return null and agree without testing
    // anything.
    EXPECT_GT(found, 300);
}

TEST(LoadsH2DSearch, NodeIndexCollectsWhatTheArrayScanCollects) {
    // Nodes on a grid, on random segments and arcs, and anywhere; lines of
    // every length, straight and arcs; nodes appended between searches.
    std::mt19937 random(9);
    std::uniform_real_distribution<double> at(0.0, 30.0), unit(0.0, 1.0);
    FemNodeList nodes;
    auto add = [&](double x, double y) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_x = x, nodes.back()->m_y = y;
    };
    // Kept across all searches while a node is added before each one, so the index has to take in
    // new nodes every time.
    elemsolver::FemNodeIndex index;
    for (int batch = 0; batch < 2; ++batch) {
        // The second batch shifts the grid by 0.5 in x, placing new nodes between the old ones.
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 30; ++j) add(i + batch * 0.5, j);
        for (int k = 0; k < 300; ++k) {
            const double x = at(random), y = at(random);
            add(x, y);
        }
        for (int k = 0; k < 200; ++k) {
            const double x1 = at(random), y1 = at(random), x2 = at(random), y2 = at(random);
            const int arc = k % 3 == 0;
            std::vector<CFemNode*> scan, found;
            if (arc) {
                // A quarter circle about (x1, y1) with nodes on it.
                const double r = 1 + 5 * unit(random), a0 = 6.28 * unit(random);
                const double sx = x1 + r * std::cos(a0), sy = y1 + r * std::sin(a0);
                const double ex = x1 + r * std::cos(a0 + 1.57), ey = y1 + r * std::sin(a0 + 1.57);
                // The angle 0.7 lies inside the arc's sweep of 1.57, so the scan has at least this
                // node to find.
                add(x1 + r * std::cos(a0 + 0.7), y1 + r * std::sin(a0 + 0.7));
                elemsolver::CollectNodesOnLine(nodes, sx, sy, ex, ey, x1, y1, 1, scan);
                EXPECT_EQ(index.Collect(nodes, sx, sy, ex, ey, x1, y1, 1, found), static_cast<int>(scan.size()));
            } else {
                const double t = unit(random);
                // A node at a random fraction of the segment, so that a straight line too has
                // something on it.
                add(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
                elemsolver::CollectNodesOnLine(nodes, x1, y1, x2, y2, 0, 0, 0, scan);
                EXPECT_EQ(index.Collect(nodes, x1, y1, x2, y2, 0, 0, 0, found), static_cast<int>(scan.size()));
            }
            // Comparing the vectors checks the order of the nodes as well as which ones were
            // collected.
            EXPECT_EQ(found, scan) << k;
            EXPECT_FALSE(scan.empty());
        }
    }
}

}  // namespace

}  // namespace h2d_loads_test
