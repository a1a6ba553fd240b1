// The two drilling membrane quadrilaterals (100 isoparametric, 104 area
// coordinates): patch tests, mean stresses, load shares, averaging by kind,
// records, maxima and drawings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plan_qua4_rot_area_dian_load.h"
#include "elemsolver/plan_qua4_rot_area_mian_load.h"
#include "elemsolver/plan_qua4_rot_area_xian_load.h"
#include "elemsolver/plan_qua4_rot_dian_load.h"
#include "elemsolver/plan_qua4_rot_mian_load.h"
#include "elemsolver/plan_qua4_rot_xian_load.h"
#include "elemsolver/fem_plane_models.h"
#include "elemsolver/plane_element_registry.h"
#include "membranes/membrane_fixture.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace quadrilaterals_test {

namespace {

using namespace femtest;

// Checks two quadrilateral element classes, each with u, v and a rotation at four nodes, against a
// linear displacement field and hand-worked numbers. The tests build small meshes, set the nodal
// displacements by solving, by imposing the field or by writing m_fDisp, and then read stresses,
// maxima or drawings back from the elements. Vectors of 12 run node by node with three entries per
// node, either u, v, rotation or the three stress components. CheckPatch and RoundTrip are
// templates run once per class, so both classes must meet the same expectations; loads, averaging
// and drawings have tests of their own.
class FemMembraneQuads : public MembraneTest {};

// Four boundary nodes (0-3) round a distorted inner quadrilateral (4-7):
// five counterclockwise quadrilaterals.
template <class Element>
void BuildPatch(MembraneMesh& mesh) {
    // The order fixes the indices used below and in CheckPatch: 0 to 3 are the outer corners, 4 to
    // 7 the inner ones.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.2, 0.1}, {2.0, 1.9}, {-0.1, 2.1}, {0.4, 0.3}, {1.5, 0.5},
                        {1.6, 1.4}, {0.3, 1.6}})
        mesh.Node(x, y);
    // Each outer element shares one side with the inner one, for example {0, 1, 5, 4} shares 4-5
    // with {4, 5, 6, 7}, so every inner node joins three elements.
    for (auto q : {std::array{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}})
        mesh.Add<Element>({q[0], q[1], q[2], q[3]}, kE, kNu, kT);
}

// Prescribes the linear field at the outer nodes, solves for the inner ones and requires the exact
// field there. A linear field has constant stress, so corner, averaged and interior stresses of
// every element must all equal the same three numbers.
template <class Element>
void CheckPatch(const char* name, double stressTolerance) {
    SCOPED_TRACE(name);
    double expected[3];
    kField.Stress(kE, kNu, expected);
    MembraneMesh mesh;
    BuildPatch<Element>(mesh);
    mesh.SolvePatch({0, 1, 2, 3}, kField);
    // Only the nodes left free in the solve are compared; 0 to 3 carry the field by prescription
    // and would prove nothing.
    for (int n = 4; n < 8; ++n) {
        const CFemNode& node = *mesh.m_nodes[n];
        EXPECT_NEAR(node.m_fDisp[0], kField.U(node.m_x, node.m_y), 1e-12);
        EXPECT_NEAR(node.m_fDisp[1], kField.V(node.m_x, node.m_y), 1e-12);
        EXPECT_NEAR(node.m_fDisp[2], kField.Theta(), 1e-12);
    }
    for (auto& e : mesh.m_elements) {
        auto& quad = static_cast<Element&>(*e);
        double corner[12], even[12];
        quad.GetNodeNeiLi(corner);
        quad.GetNodeNeiLiEven(even);
        // Entry i belongs to corner i / 3 and component i % 3, so i = 7 is the second component at
        // the third corner.
        for (int i = 0; i < 12; ++i) {
            EXPECT_NEAR(corner[i], expected[i % 3], stressTolerance) << i;
            EXPECT_NEAR(even[i], expected[i % 3], stressTolerance) << i;
        }
        double mid[3];
        // The isoparametric class returns one mean per element and takes no point. The
        // area-coordinate class is evaluated at (0.9, 1.0), which lies inside the inner element
        // only; the other four must still give the constant stress there.
        if constexpr (std::is_same_v<Element, CElePlanQua4Rot>)
            quad.GetMidNeiLi(mid);
        else
            quad.GetMidNeiLi(mid, 0.9, 1.0);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(mid[i], expected[i], stressTolerance) << i;
    }
}

TEST_F(FemMembraneQuads, PatchTestsReproduceTheLinearFieldAndItsStresses) {
    // The isoparametric quadrilateral's mean is D eps itself, not nine
    // times it (the unweighted sum of the nine points).
    CheckPatch<CElePlanQua4Rot>("isoparametric", 1e-10);
    CheckPatch<CElePlanQua4RotArea>("area coordinates", 1e-10);
    MembraneMesh mesh;
    mesh.Node(0, 0), mesh.Node(2, 0.3), mesh.Node(2.5, 2), mesh.Node(-0.2, 1.5);
    auto& quad = mesh.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    // The field is written to all four nodes without a solve, so the comparison below depends on
    // the element's stress recovery alone.
    mesh.Impose(kField);
    double x[4], y[4], u[12], DB[3][12], mean[3];
    quad.GetNodeXY(x, y);
    quad.GetGlobalDisp(u);
    CPlanQua4Rot().Get_DB(DB, x, y, kE, kNu);
    quad.GetMidNeiLi(mean);
    for (int r = 0; r < 3; ++r) {
        double sum = 0.0;
        // DB times u gives the stress summed over the nine points, hence the factor 9 against the
        // mean.
        for (int j = 0; j < 12; ++j) sum += DB[r][j] * u[j];
        EXPECT_NEAR(sum, 9 * mean[r], 1e-9);
    }
    // The expected value is the largest signed component, not the largest magnitude.
    EXPECT_NEAR(quad.GetMaxNeiLi(), std::max({mean[0], mean[1], mean[2]}), 1e-12);
}

TEST_F(FemMembraneQuads, LoadSharesThroughTheElements) {
    MembraneMesh square;
    square.Node(-1, -1), square.Node(1, -1), square.Node(1, 1), square.Node(-1, 1);
    auto& quad = square.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    // Both elements sit on the same four nodes, which lets the last two checks swap load and
    // element without a second mesh.
    auto& area = square.Add<CElePlanQua4RotArea>({0, 1, 2, 3}, kE, kNu, kT);
    double F[12];
    // Unit area load along x on the square of side 2: 1.0 on every u and
    // rotations -1/3, -1/3, 1/3, 1/3.
    CPlanQua4Rot_MianLoad q;
    q.m_fQ = 1.0;
    ASSERT_EQ(q.GetEquLoad(&quad, F), 1);
    const double third = 1.0 / 3.0;
    // The four u shares add up to q A = 1 x 4, and the rotation shares cancel in the sum.
    const double shares[12] = {1, 0, -third, 1, 0, -third, 1, 0, third, 1, 0, third};
    for (int n = 0; n < 12; ++n) EXPECT_NEAR(F[n], shares[n], 1e-5) << n;
    // The area-coordinate element's area load totals q A along its direction.
    CPlanQua4RotArea_MianLoad qa;
    // The square has area 4, so the total is 2 x 4 = 8; the angle pi/2 turns it wholly onto the v
    // entries.
    qa.m_fQ = 2.0, qa.m_fTheta = M_PI / 2;
    ASSERT_EQ(qa.GetEquLoad(&area, F), 1);
    EXPECT_NEAR(F[1] + F[4] + F[7] + F[10], 8.0, 1e-9);
    EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 0.0, 1e-9);
    // Interior point of a 4 x 2 rectangle at (1, 0.5): the bilinear values.
    MembraneMesh rectangle;
    rectangle.Node(0, 0), rectangle.Node(4, 0), rectangle.Node(4, 2), rectangle.Node(0, 2);
    auto& wide = rectangle.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    CPlanQua4Rot_DianLoad p;
    p.m_fP = 2.0, p.m_fTheta = M_PI / 2, p.m_fX = 1.0, p.m_fY = 0.5;
    ASSERT_EQ(p.GetEquLoad(&wide, F), 1);
    // The point is a quarter of the way along both sides: 0.75 x 0.75 = 0.5625 for node 0, 0.25 x
    // 0.75 = 0.1875 for nodes 1 and 3, and 0.25 x 0.25 = 0.0625 for node 2.
    const double N[4] = {0.5625, 0.1875, 0.0625, 0.1875};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(F[3 * i + 1], 2.0 * N[i], 1e-9);
        // A point load puts no moment on the rotations, and the entry must be exactly zero, not
        // merely small.
        EXPECT_EQ(F[3 * i + 2], 0.0);
    }
    // Line load along edge 1-2 of the rectangle: q L / 2 per end node.
    CPlanQua4Rot_XianLoad line;
    // With q = 3 and L = 4 each end node takes 3 x 4 / 2 = 6, negative because the angle -pi/2
    // points down.
    line.m_fQ1 = line.m_fQ2 = 3.0, line.m_fTheta = -M_PI / 2, line.m_fX2 = 4.0;
    ASSERT_EQ(line.GetEquLoad(&wide, F), 1);
    EXPECT_NEAR(F[1], -6.0, 1e-9);
    EXPECT_NEAR(F[4], -6.0, 1e-9);
    EXPECT_NEAR(F[7] + F[10], 0.0, 1e-9);
    line.m_fX2 = 0.0;  // zero length
    ASSERT_EQ(line.GetEquLoad(&wide, F), 1);
    // F still held -6 from the call before, so this also proves that a zero-length load overwrites
    // the whole vector.
    for (double v : F) EXPECT_EQ(v, 0.0);
    // A load of one quadrilateral on the other gives nothing.
    EXPECT_EQ(q.GetEquLoad(&area, F), 0);
    EXPECT_EQ(qa.GetEquLoad(&quad, F), 0);
}

TEST_F(FemMembraneQuads, AveragingKeepsTheTwoKindsApart) {
    MembraneMesh mesh;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}, {4.0, 0.0}, {4.0, 2.0}})
        mesh.Node(x, y);
    auto& iso = mesh.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    auto& iso2 = mesh.Add<CElePlanQua4Rot>({1, 4, 5, 2}, kE, kNu, kT);
    // Lies on the same nodes as iso2, so an average that mixed the kinds would change both
    // results.
    auto& area = mesh.Add<CElePlanQua4RotArea>({1, 4, 5, 2}, kE, kNu, kT);
    auto& tri = mesh.Add<CElePlanTri3Rot>({0, 1, 2}, kE, kNu, kT);
    // The sine values are not a linear field, so neighbouring elements differ in stress at shared
    // nodes. With a linear field all corner stresses would agree and a wrong average would still
    // pass.
    for (std::size_t i = 0; i < mesh.m_nodes.size(); ++i)
        for (int k = 0; k < 3; ++k) mesh.m_nodes[i]->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
    double a[12], b[12], c[12], even[12], evenArea[12];
    iso.GetNodeNeiLi(a);
    iso2.GetNodeNeiLi(b);
    area.GetNodeNeiLi(c);
    iso.GetNodeNeiLiEven(even);
    area.GetNodeNeiLiEven(evenArea);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(even[k], a[k], 1e-12);                        // node 0: iso only
        EXPECT_NEAR(even[3 + k], (a[3 + k] + b[k]) / 2, 1e-12);   // node 1: iso, iso2
        // Node 2 is the third corner of iso but the fourth of iso2, hence offsets 6 and 9.
        EXPECT_NEAR(even[6 + k], (a[6 + k] + b[9 + k]) / 2, 1e-12);
        // There is just one area-coordinate element, so its averaged stresses are its own.
        for (int n = 0; n < 4; ++n) EXPECT_NEAR(evenArea[3 * n + k], c[3 * n + k], 1e-12);
    }
    (void)tri;
    // The area element's point values at a corner are that node's.
    double mid[3];
    // (4, 0) is the second corner of the area element, whose averages start at entry 3.
    area.GetMidNeiLi(mid, 4.0, 0.0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(mid[k], evenArea[3 + k], 1e-9);
}

// The golden record of a quadrilateral of tag with one load of each kind.
std::string QuadBytes(int tag, double repeatedY, double repeatedTheta) {
    // The layout is 56 bytes of element data, then loads of a 10-byte header plus doubles: 58
    // bytes for the point load, 26 for the area load and 74 for the line load, 214 in all.
    // RoundTrip patches bytes at offsets derived from these sizes, so a change here must be
    // carried over there.
    return Bytes()
        .i32(tag).i32(4).i32(6)
        .f64(2e4).f64(0.2).f64(0.3)
        .i32(1).i32(2).i32(5).i32(4)
        .i32(3)
        .load(101, 1, 1).f64(7.5).f64(0.4).f64(1.5).f64(0.7).f64(repeatedY).f64(repeatedTheta)
        .load(102, 2, 2).f64(-3.0).f64(1.2)
        .load(103, 3, 1).f64(2.0).f64(-4.0).f64(0.1).f64(1.0).f64(0.0).f64(2.0).f64(0.5).f64(0.5)
        .str();
}

// Loads the golden record, checks the fields, saves it again and compares bytes, then repeats the
// reading with differing repeated values, a wrong load tag and truncated input.
template <class Element, class Point, class Area, class Line>
void RoundTrip(int tag, const std::string& name) {
    SCOPED_TRACE(name);
    // The repeated values equal the first ones (y 0.7, angle 0.4), so saving can give back the
    // identical bytes.
    const std::string golden = QuadBytes(tag, 0.7, 0.4);
    Element e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 6);
    EXPECT_EQ(e.m_fT, 0.3);
    EXPECT_EQ(e.m_nNodeNum[2], 5);
    ASSERT_EQ(e.m_loads.size(), 3u);
    // Both element kinds store the load tags 101 to 103, so the element must choose the load
    // class. The reference cast throws if it made the other kind's load.
    auto& p = dynamic_cast<Point&>(*e.m_loads[0]);
    EXPECT_EQ(p.m_fX, 1.5);
    EXPECT_EQ(p.m_fTheta, 0.4);
    EXPECT_EQ(dynamic_cast<Area&>(*e.m_loads[1]).m_fTheta, 1.2);
    auto& line = dynamic_cast<Line&>(*e.m_loads[2]);
    EXPECT_EQ(line.m_fTheta, 0.1);
    EXPECT_EQ(line.m_fFactor, 1.0);
    EXPECT_EQ(line.m_fX2, 2.0);
    EXPECT_EQ(Saved(e), golden);
    EXPECT_EQ(e.GetMaxJiZhongLi(), 7.5);
    // The stored area load is -3.0; the maximum is taken on magnitudes.
    EXPECT_EQ(e.GetMaxMianLi(), 3.0);
    // The repeated pair of the point load is the one kept.
    Element f;
    ASSERT_EQ(Loaded(f, QuadBytes(tag, 0.9, -0.2)), 1);
    EXPECT_EQ(dynamic_cast<Point&>(*f.m_loads[0]).m_fY, 0.9);
    EXPECT_EQ(dynamic_cast<Point&>(*f.m_loads[0]).m_fTheta, -0.2);
    // Saving writes the kept value in both places, so the first copies must change too. The point
    // load's doubles start at 56 + 10 = 66, which puts the angle at 74 and y at 90.
    EXPECT_EQ(Saved(f), QuadBytes(tag, 0.9, -0.2).replace(4 * 3 + 8 * 3 + 4 * 5 + 10 + 8, 8, Bytes().f64(-0.2).str())
                            .replace(4 * 3 + 8 * 3 + 4 * 5 + 10 + 24, 8, Bytes().f64(0.9).str()));
    // An unknown tag after two loads.
    std::string bad = golden;
    // 74 bytes from the end is where the line load begins, and its first four bytes are the tag.
    bad.replace(golden.size() - 74, 4, Bytes().i32(27).str());
    Element g;
    g.m_nNum = 6;
    EXPECT_EQ(Loaded(g, bad), 0);
    // The two loads read before the failure stay in the element; the message counts loads from 1
    // and so names the third.
    EXPECT_EQ(g.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第6号" + name + "的第3个荷载时类型错误 !"), 1);
    // Cuts run from empty input up to 210 of the 214 bytes, so even a record short by its last
    // four bytes must fail.
    for (std::size_t n = 0; n < golden.size(); n += 5) {
        Element cut;
        EXPECT_EQ(Loaded(cut, golden.substr(0, n)), 0) << n;
    }
    Element empty;
    EXPECT_EQ(empty.GetMaxJiZhongLi(), 0.0);
    EXPECT_EQ(empty.GetMaxMianLi(), 0.0);
    Line copy(line);
    EXPECT_EQ(copy.m_nType, 103);
    EXPECT_EQ(copy.m_fQ2, -4.0);
}

TEST_F(FemMembraneQuads, RecordsTagsAndMaxima) {
    RoundTrip<CElePlanQua4Rot, CPlanQua4Rot_DianLoad, CPlanQua4Rot_MianLoad, CPlanQua4Rot_XianLoad>(
        100, "CElePlanQua4Rot");
    RoundTrip<CElePlanQua4RotArea, CPlanQua4RotArea_DianLoad, CPlanQua4RotArea_MianLoad, CPlanQua4RotArea_XianLoad>(
        104, "CElePlanQua4RotArea");
    // The area-coordinate element writes its own tag, which the vertical
    // model does not know: a file holding it is refused, not misread as 100.
    CElePlanQua4RotArea area;
    EXPECT_EQ(Saved(area).substr(0, 4), Bytes().i32(104).str());
    EXPECT_EQ(FindPlaneElement(PlaneModelKind::Vertical, 104), nullptr);
    ASSERT_NE(FindPlaneElement(PlaneModelKind::Vertical, 100), nullptr);
    // Each record is paired with the expected return value, which is also the number of elements
    // the model should then hold.
    for (const auto& [bytes, accepted] : {std::pair{Saved(area), 0}, {Saved(*std::make_unique<CElePlanQua4Rot>()), 1}}) {
        std::FILE* file = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // The stream was just written, and C requires repositioning before it is read.
        std::rewind(file);
        CFemV2D model;
        EXPECT_EQ(model.LoadElement(1, file), accepted);
        EXPECT_EQ(model.m_elements.size(), static_cast<std::size_t>(accepted));
        std::fclose(file);
    }
    // The displacement maximum counts the rotations.
    MembraneMesh mesh;
    mesh.Node(0, 0), mesh.Node(1, 0), mesh.Node(1, 1), mesh.Node(0, 1);
    auto& quad = mesh.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    mesh.m_nodes[2]->m_fDisp[2] = -0.004;
    mesh.m_nodes[1]->m_fDisp[0] = 0.003;
    // The rotation -0.004 outweighs the translation 0.003, and its magnitude counts. The exact
    // comparison would fail if the value passed through single precision.
    EXPECT_EQ(quad.GetMaxDisp(), 0.004);
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemMembraneQuads, DrawingsByKind) {
    MembraneMesh mesh;
    mesh.Node(0, 0), mesh.Node(2, 0), mesh.Node(2, 1), mesh.Node(0, 1);
    auto& quad = mesh.Add<CElePlanQua4Rot>({0, 1, 2, 3}, kE, kNu, kT);
    quad.m_nNum = 7;
    mesh.Impose(kField);
    auto& p = AddLoad<CPlanQua4Rot_DianLoad>(quad);
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 3, p.m_fTheta = 0.0;
    AddLoad<CPlanQua4Rot_MianLoad>(quad).m_fQ = 10;
    auto& line = AddLoad<CPlanQua4Rot_XianLoad>(quad);
    line.m_fQ1 = 2, line.m_fQ2 = 2, line.m_fTheta = -M_PI / 2, line.m_fX2 = 2.0;
    // Each drawing gets a fresh target, so the log holds nothing from an earlier call.
    auto sgt = CBase_SGT::NewMemDxf();
    float point[3] = {0.16f, 0.1f, 0.4f};
    quad.DrawDXF(1, sgt.get(), point);
    std::string log = EntityLog(*sgt);
    // Coordinates are drawn in thousandths: the arrow starts at (2, 3) and is 5 x 0.16 = 0.8 long,
    // so it ends at x = 2800.
    EXPECT_TRUE(Has(log, "2000.0,3000.0 2800.0,3000.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5.00\" h100.0")) << log;
    sgt = CBase_SGT::NewMemDxf();
    quad.DrawDXF(2, sgt.get(), point);
    // The label of the area load sits at the centre of the 2 x 1 rectangle. Its height is 20,
    // where the same three floats gave the point load 100.
    EXPECT_EQ(TextPositions(*sgt, "10.00"), "1000.0,500.0\n");
    EXPECT_TRUE(Has(EntityLog(*sgt), "h20.0"));
    sgt = CBase_SGT::NewMemDxf();
    float diagram[3] = {0.1f, 0.1f, 1.0f};
    quad.DrawDXF(3, sgt.get(), diagram);
    // The line load is 2 x 0.1 = 0.2 long, so its far edge lies 200 above the side it presses down
    // on; equal end values give one label midway.
    EXPECT_TRUE(Has(EntityLog(*sgt), "LINE 0.0,200.0 2000.0,200.0")) << EntityLog(*sgt);
    EXPECT_EQ(TextPositions(*sgt, "2.00"), "1000.0,200.0\n");
    // Stresses per node at rest, then the displaced outline with labels.
    sgt = CBase_SGT::NewMemDxf();
    float disp[3] = {2.0f, 0.3f, 0.0f};
    quad.DrawDXF(13, sgt.get(), disp);
    double expected[3];
    kField.Stress(kE, kNu, expected);
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", expected[1]);
    // Kind 13 writes the second stress component at each corner. The labels stay at the undeformed
    // nodes although the field is imposed and disp[0] is 2.
    EXPECT_EQ(TextPositions(*sgt, text), "0.0,0.0\n2000.0,0.0\n2000.0,1000.0\n0.0,1000.0\n");
    mesh.m_nodes[2]->m_fDisp[0] = 0.5, mesh.m_nodes[2]->m_fDisp[1] = -0.25;
    sgt = CBase_SGT::NewMemDxf();
    quad.DrawDXF(4, sgt.get(), disp);
    log = EntityLog(*sgt);
    // Node 2 starts at (2, 1) and moves by 2 x (0.5, -0.25) to (3, 0.5); the label shows the
    // unscaled displacement.
    EXPECT_EQ(TextPositions(*sgt, "0.50,-0.25"), "3000.0,500.0\n") << log;
    EXPECT_TRUE(Has(log, "LINE 2028.0,-28.0 3000.0,500.0")) << log;
    EXPECT_TRUE(Has(log, "h60.0")) << log;
    // Sketch: "(7)" along the first side when s x 1000 > 1.
    sgt = CBase_SGT::NewMemDxf();
    float sketch[3] = {0.02f, 1.0f, 0.0f};
    quad.DrawDXF(0, sgt.get(), sketch);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "TEXT \"(7)\" h20.0")) << log;
    // The side from node 3 back to node 0 closes the outline.
    EXPECT_TRUE(Has(log, "LINE 0.0,1000.0 0.0,0.0")) << log;
    sgt = CBase_SGT::NewMemDxf();
    // These kinds report success but must leave the drawing empty.
    for (int kind : {5, 9, 15}) EXPECT_EQ(quad.DrawDXF(kind, sgt.get(), sketch), 1);
    EXPECT_EQ(EntityLog(*sgt), "");
}

}  // namespace

}  // namespace quadrilaterals_test
