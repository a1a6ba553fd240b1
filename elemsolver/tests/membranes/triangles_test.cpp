// The constant-strain and drilling membrane triangles: patch tests, the
// plane-stress stresses, load shares, averaging and interpolation, records,
// maxima and drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/plan_tri3_dian_load.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot_dian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri3_rot_xian_load.h"
#include "elemsolver/plan_tri3_xian_load.h"
#include "elemsolver/fem_plane_models.h"
#include "elemsolver/plane_element_registry.h"
#include "support/model_builders.h"
#include "membranes/membrane_fixture.h"
#include "support/record_bytes.h"
#include "support/test_model.h"
#include "symbols/entity_log.h"
#include <array>
#include <utility>

namespace triangles_test {

namespace {

using namespace femtest;

class FemMembraneTriangles : public MembraneTest {};

// A distorted square of four boundary nodes (0-3) around two interior ones
// (4, 5), six counterclockwise triangles.
template <class Element>
void BuildPatch(MembraneMesh& mesh) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.2, 0.1}, {2.0, 1.9}, {-0.1, 2.1}, {0.8, 1.2}, {1.4, 0.8}})
        mesh.Node(x, y);
    for (auto t : {std::array{0, 1, 5}, {1, 2, 5}, {5, 2, 4}, {2, 3, 4}, {3, 0, 4}, {0, 5, 4}})
        mesh.Add<Element>({t[0], t[1], t[2]}, kE, kNu, kT);
}

TEST_F(FemMembraneTriangles, PatchTestsReproduceTheLinearFieldAndItsStresses) {
    double expected[3];
    kField.Stress(kE, kNu, expected);
    {
        MembraneMesh mesh;
        BuildPatch<CElePlanTri3>(mesh);
        mesh.SolvePatch({0, 1, 2, 3}, kField);
        for (int n : {4, 5}) {
            const CFemNode& node = *mesh.m_nodes[n];
            EXPECT_NEAR(node.m_fDisp[0], kField.U(node.m_x, node.m_y), 1e-12);
            EXPECT_NEAR(node.m_fDisp[1], kField.V(node.m_x, node.m_y), 1e-12);
        }
        for (auto& e : mesh.m_elements) {
            auto& cst = static_cast<CElePlanTri3&>(*e);
            double mid[16], s[3], w[2];
            cst.GetMidNeiLi(mid, 0.3, 0.7);
            cst.GetNodNeiLi(s);
            cst.GetMidWeiYi(w, 0.9, 1.0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(mid[3 + i], expected[i], 1e-10);
                EXPECT_NEAR(s[i], expected[i], 1e-10);
            }
            EXPECT_NEAR(w[0], kField.U(0.9, 1.0), 1e-12);
            EXPECT_NEAR(w[1], kField.V(0.9, 1.0), 1e-12);
        }
    }
    // The drilling triangle condenses its cubic modes with the seven-point
    // triangle rule, whose tabulated points and weights carry single
    // precision (0.10128650069236755, ...): the modes then absorb a linear
    // field to about 1e-8 of its stresses instead of exactly.
    constexpr double kRuleAccuracy = 1e-7;
    MembraneMesh mesh;
    BuildPatch<CElePlanTri3Rot>(mesh);
    mesh.SolvePatch({0, 1, 2, 3}, kField);
    for (int n : {4, 5}) {
        const CFemNode& node = *mesh.m_nodes[n];
        EXPECT_NEAR(node.m_fDisp[0], kField.U(node.m_x, node.m_y), 1e-9);
        EXPECT_NEAR(node.m_fDisp[1], kField.V(node.m_x, node.m_y), 1e-9);
        EXPECT_NEAR(node.m_fDisp[2], kField.Theta(), 1e-9);
    }
    for (auto& e : mesh.m_elements) {
        auto& tri = static_cast<CElePlanTri3Rot&>(*e);
        double corner[9], even[9], mid[3], w[3];
        tri.GetNodeNeiLi(corner);
        tri.GetNodeNeiLiEven(even);
        tri.GetMidNeiLi(mid, 0.6, 0.9);
        tri.GetMidWeiYi(w, 0.6, 0.9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(corner[i], expected[i % 3], kRuleAccuracy);
            EXPECT_NEAR(even[i], expected[i % 3], kRuleAccuracy);
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(mid[i], expected[i], kRuleAccuracy);
        EXPECT_NEAR(w[0], kField.U(0.6, 0.9), 1e-9);
        EXPECT_NEAR(w[2], kField.Theta(), 1e-9);
    }
}

TEST_F(FemMembraneTriangles, ConstantStrainStressesArePlaneStress) {
    // Uniaxial stress: ex = 1, ey = -nu on the right triangle (0,0), (1,0),
    // (0,1): sx = E, sy = sz = 0, s1 = E, s2 = 0, (s1 - s2)/2 = E/2, and the
    // last six values are K u. The plane-strain D would give sx = E (1 -
    // nu) / ((1 + nu)(1 - 2 nu)) (1 - nu^2 / (1 - nu)) = 1.2 E at nu = 0.25.
    for (double nu : {0.25, 0.0}) {
        MembraneMesh mesh;
        mesh.Node(0, 0), mesh.Node(1, 0), mesh.Node(0, 1);
        auto& cst = mesh.Add<CElePlanTri3>({0, 1, 2}, kE, nu, kT);
        mesh.Impose({0, 1.0, 0, 0, 0, -nu});
        double out[16], K[36], u[6];
        cst.GetMidNeiLi(out, 5.0, -3.0);
        cst.GetEleStiff(K);
        cst.GetGlobalDisp(u);
        const double expected[10] = {0, 0, 0, kE, 0, 0, 0, kE, 0, kE / 2};
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[i], expected[i], 1e-9) << nu << " " << i;
        for (int i = 0; i < 6; ++i) {
            double Ku = 0;
            for (int j = 0; j < 6; ++j) Ku += K[6 * i + j] * u[j];
            EXPECT_NEAR(out[10 + i], Ku, 1e-9);
        }
    }
    // A rigid translation: no stress, no force.
    MembraneMesh mesh;
    mesh.Node(0, 0), mesh.Node(2, 0.5), mesh.Node(0.3, 1.7);
    auto& cst = mesh.Add<CElePlanTri3>({0, 1, 2}, kE, kNu, kT);
    mesh.Impose({0.3, 0, 0, -0.2, 0, 0});
    double out[16];
    cst.GetMidNeiLi(out, 0, 0);
    for (double v : out) EXPECT_NEAR(v, 0.0, 1e-12);
    EXPECT_EQ(CElePlanTri3::DxfType2NeiLiIndex(12), 3);
    EXPECT_EQ(CElePlanTri3::DxfType2NeiLiIndex(14), 5);
    EXPECT_EQ(CElePlanTri3::DxfType2NeiLiIndex(7), 0);
    EXPECT_EQ(CElePlanTri3Rot::DxfType2NeiLiIndex(13), 1);
    EXPECT_EQ(CElePlanTri3Rot::DxfType2NeiLiIndex(14), 2);
    EXPECT_EQ(CElePlanTri3Rot::DxfType2NeiLiIndex(5), 0);
}

TEST_F(FemMembraneTriangles, LoadSharesThroughTheElements) {
    // Triangle (0,0), (3,0), (1,2): area 3, centroid (4/3, 2/3).
    MembraneMesh mesh;
    mesh.Node(0, 0), mesh.Node(3, 0), mesh.Node(1, 2);
    auto& cst = mesh.Add<CElePlanTri3>({0, 1, 2}, kE, kNu, kT);
    auto& rot = mesh.Add<CElePlanTri3Rot>({0, 1, 2}, kE, kNu, kT);
    const double up = M_PI / 2;
    struct Case {
        const char* what;
        CFemEleLoad* load;
        CFemElement* element;
        std::vector<double> expected;
    };
    CPlanTri3_MianLoad area;
    area.m_fQ = 2.0, area.m_fTheta = 0.0;  // q A / 3 = 2 along x
    CPlanTri3_DianLoad vertex;
    vertex.m_fP = 5.0, vertex.m_fTheta = up, vertex.m_fX = 3, vertex.m_fY = 0;
    CPlanTri3_DianLoad centroid;
    centroid.m_fP = 3.0, centroid.m_fTheta = 0.0, centroid.m_fX = 4.0 / 3, centroid.m_fY = 2.0 / 3;
    CPlanTri3_XianLoad edge;  // along side 1-2, q 4 downwards: q L / 2 = 6 at nodes 1, 2
    edge.m_fQ1 = edge.m_fQ2 = 4.0, edge.m_fTheta = -up, edge.m_fX1 = 0, edge.m_fX2 = 3;
    CPlanTri3_XianLoad point;  // zero length
    point.m_fQ1 = point.m_fQ2 = 4.0, point.m_fX1 = point.m_fX2 = 1.0;
    CPlanTri3Rot_MianLoad rotArea;
    rotArea.m_fQ = 2.0, rotArea.m_fTheta = up;
    CPlanTri3Rot_DianLoad rotPoint;
    rotPoint.m_fP = 3.0, rotPoint.m_fTheta = 0.0, rotPoint.m_fX = 4.0 / 3, rotPoint.m_fY = 2.0 / 3;
    const Case cases[] = {
        {"area", &area, &cst, {2, 0, 2, 0, 2, 0}},
        {"vertex", &vertex, &cst, {0, 0, 0, 5, 0, 0}},
        {"centroid", &centroid, &cst, {1, 0, 1, 0, 1, 0}},
        {"edge", &edge, &cst, {0, -6, 0, -6, 0, 0}},
        {"zero length", &point, &cst, {0, 0, 0, 0, 0, 0}},
        {"drilling area: no moments", &rotArea, &rot, {0, 2, 0, 0, 2, 0, 0, 2, 0}},
        {"drilling point: no moments", &rotPoint, &rot, {1, 0, 0, 1, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double F[9];
        ASSERT_EQ(c.load->GetEquLoad(c.element, F), 1);
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(F[i], c.expected[i], 1e-12) << i;
    }
    // A line load along side 1-2 of the drilling triangle gives end moments
    // of opposite sign and the same forces.
    CPlanTri3Rot_XianLoad rotEdge;
    rotEdge.m_fQ1 = rotEdge.m_fQ2 = 4.0, rotEdge.m_fTheta = -up, rotEdge.m_fX1 = 0, rotEdge.m_fX2 = 3;
    double F[9];
    ASSERT_EQ(rotEdge.GetEquLoad(&rot, F), 1);
    EXPECT_NEAR(F[1] + F[4] + F[7], -12.0, 1e-12);
    EXPECT_NEAR(F[2], -F[5], 1e-12);
    EXPECT_GT(std::fabs(F[2]), 0.1);
    // Loads on another element class give nothing.
    CEleBeamV2D beam;
    EXPECT_EQ(area.GetEquLoad(&rot, F), 0);
    EXPECT_EQ(rotArea.GetEquLoad(&cst, F), 0);
    EXPECT_EQ(rotEdge.GetEquLoad(&beam, F), 0);
}

TEST_F(FemMembraneTriangles, AveragingCountsOwnKindAndInterpolates) {
    MembraneMesh mesh;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {0.5, 1.5}, {2.2, 1.7}}) mesh.Node(x, y);
    auto& a = mesh.Add<CElePlanTri3Rot>({0, 1, 2}, kE, kNu, kT);
    auto& b = mesh.Add<CElePlanTri3Rot>({1, 3, 2}, kE, kNu, kT);
    mesh.Add<CElePlanTri3>({0, 1, 2}, kE, kNu, kT);  // another kind at the same nodes
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) mesh.m_nodes[i]->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
    double sa[9], sb[9], even[9];
    a.GetNodeNeiLi(sa);
    b.GetNodeNeiLi(sb);
    a.GetNodeNeiLiEven(even);
    // Node 1 (index 1) is b's first node, node 2 (index 2) b's third.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(even[c], sa[c], 1e-12);  // node 0: a only
        EXPECT_NEAR(even[3 + c], (sa[3 + c] + sb[c]) / 2, 1e-12);
        EXPECT_NEAR(even[6 + c], (sa[6 + c] + sb[6 + c]) / 2, 1e-12);
    }
    // At a vertex the point values are that node's.
    double mid[3], w[3];
    a.GetMidNeiLi(mid, 0.5, 1.5);
    a.GetMidWeiYi(w, 0.5, 1.5);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(mid[c], even[6 + c], 1e-12);
        EXPECT_NEAR(w[c], mesh.m_nodes[2]->m_fDisp[c], 1e-12);
    }
    // Without node lists (a model read from a file): own values, no NaN.
    MembraneMesh bare;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {0.5, 1.5}}) bare.Node(x, y);
    auto& alone = bare.Add<CElePlanTri3Rot>({0, 1, 2}, kE, kNu, kT, false);
    bare.Impose(kField);
    double own[9], averaged[9];
    alone.GetNodeNeiLi(own);
    alone.GetNodeNeiLiEven(averaged);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(averaged[i], own[i]);
}

// The golden record of each triangle with one load of each kind.
std::string TriangleBytes(int tag) {
    return Bytes()
        .i32(tag).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(0.5).f64(0.25)
        .i32(4).i32(9).i32(2)
        .i32(3)
        .load(tag + 1, 1, 2).f64(-12.5).f64(0.3)
        .load(tag + 2, 2, 1).f64(3).f64(-20).f64(1.5).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(tag + 3, 3, 3).f64(4).f64(-0.7).f64(0.5).f64(0.6)
        .str();
}

template <class Element, class Area, class Line, class Point>
void RoundTrip(int tag, const std::string& name) {
    SCOPED_TRACE(name);
    const std::string golden = TriangleBytes(tag);
    Element e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 3);
    EXPECT_EQ(e.m_fK, 0.5);
    EXPECT_EQ(e.m_fT, 0.25);
    EXPECT_EQ(e.m_nNodeNum[1], 9);
    ASSERT_EQ(e.m_loads.size(), 3u);
    EXPECT_EQ(dynamic_cast<Area&>(*e.m_loads[0]).m_fTheta, 0.3);
    EXPECT_EQ(dynamic_cast<Line&>(*e.m_loads[1]).m_fTheta, 1.5);
    EXPECT_EQ(dynamic_cast<Line&>(*e.m_loads[1]).m_fY2, 0.3);
    EXPECT_EQ(dynamic_cast<Point&>(*e.m_loads[2]).m_fTheta, -0.7);
    EXPECT_EQ(dynamic_cast<Point&>(*e.m_loads[2]).m_nCase, 3);
    EXPECT_EQ(Saved(e), golden);
    // Maxima: single precision, by kind.
    EXPECT_EQ(e.GetMaxMianLi(), 12.5);
    EXPECT_EQ(e.GetMaxXianLi(), 20.0);
    EXPECT_EQ(e.GetMaxJiZhongLi(), 4.0);
    Element empty;
    EXPECT_EQ(empty.GetMaxMianLi(), 0.0);
    AddLoad<Area>(empty).m_fQ = -0.1;  // compared in single precision
    EXPECT_EQ(empty.GetMaxMianLi(), static_cast<double>(0.1f));
    EXPECT_EQ(empty.GetMaxJiZhongLi(), 0.0);

    // An unknown tag after two loads: stop at the third, keep two.
    std::string bad = golden;
    bad.replace(golden.size() - 42, 4, Bytes().i32(63).str());
    Element f;
    f.m_nNum = 3;
    EXPECT_EQ(Loaded(f, bad), 0);
    EXPECT_EQ(f.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第3号" + name + "的第3个荷载时类型错误 !"), 1);
    for (std::size_t n = 0; n < golden.size(); n += 7) {
        Element cut;
        EXPECT_EQ(Loaded(cut, golden.substr(0, n)), 0) << n;
    }

    // Copies and assignments keep class, tag and fields.
    Line copy(dynamic_cast<Line&>(*e.m_loads[1]));
    EXPECT_EQ(copy.m_nType, tag + 2);
    EXPECT_EQ(copy.m_fQ2, -20.0);
    Line assigned;
    assigned = copy;
    EXPECT_EQ(assigned.m_fX2, 0.9);
    EXPECT_EQ(assigned.m_fTheta, 1.5);
}

TEST_F(FemMembraneTriangles, RecordsRoundTripByteExact) {
    RoundTrip<CElePlanTri3, CPlanTri3_MianLoad, CPlanTri3_XianLoad, CPlanTri3_DianLoad>(20, "CElePlanTri3");
    RoundTrip<CElePlanTri3Rot, CPlanTri3Rot_MianLoad, CPlanTri3Rot_XianLoad, CPlanTri3Rot_DianLoad>(24,
                                                                                                    "CElePlanTri3Rot");
}

TEST_F(FemMembraneTriangles, TestModelReadsBothTags) {
    // Two elements written one after the other and read by tag.
    CElePlanTri3 cst;
    cst.m_nNodeNum[0] = 1, cst.m_nNodeNum[1] = 2, cst.m_nNodeNum[2] = 3;
    CElePlanTri3Rot rot;
    rot.m_nNodeNum[0] = 3, rot.m_nNodeNum[1] = 2, rot.m_nNodeNum[2] = 1;
    const std::string bytes = Saved(cst) + Saved(rot);
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    TestModel model;
    ASSERT_EQ(model.LoadElement(2, file), 1);
    std::fclose(file);
    ASSERT_EQ(model.m_elements.size(), 2u);
    EXPECT_NE(dynamic_cast<CElePlanTri3*>(model.m_elements[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CElePlanTri3Rot*>(model.m_elements[1].get()), nullptr);
    // The vertical model knows both; the drilling triangle keeps every
    // node's rotation, the constant-strain one none.
    for (int tag : {20, 24}) {
        const PlaneElementFamily* family = FindPlaneElement(PlaneModelKind::Vertical, tag);
        ASSERT_NE(family, nullptr) << tag;
        auto made = family->make();
        EXPECT_EQ(made->m_nType, tag);
        EXPECT_EQ(family->keepsRotation(*made, 2), tag == 24);
    }
    // Nodes 1, 2 on a drilling triangle keep their rotation; node 4, on the
    // constant-strain triangle only, gets it fixed (it has no stiffness).
    CFemV2D v2d;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) AddNode(v2d, x, y);
    auto a = std::make_unique<CElePlanTri3Rot>();
    a->m_nNodeNum[0] = 1, a->m_nNodeNum[1] = 2, a->m_nNodeNum[2] = 3;
    auto b = std::make_unique<CElePlanTri3>();
    b->m_nNodeNum[0] = 2, b->m_nNodeNum[1] = 4, b->m_nNodeNum[2] = 3;
    v2d.m_elements.push_back(std::move(a));
    v2d.m_elements.push_back(std::move(b));
    v2d.DealJiaoJie();
    EXPECT_NE(v2d.m_nodes[1]->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_EQ(v2d.m_nodes[3]->m_nYueShu[2], YUESHU_FIXED);
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemMembraneTriangles, DrawingsByKind) {
    MembraneMesh mesh;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {0.5, 1.5}}) mesh.Node(x, y);
    auto& cst = mesh.Add<CElePlanTri3>({0, 1, 2}, kE, kNu, kT);
    auto& rot = mesh.Add<CElePlanTri3Rot>({0, 1, 2}, kE, kNu, kT);
    cst.m_nNum = 5;
    mesh.Impose(kField);
    auto& p = AddLoad<CPlanTri3_DianLoad>(cst);
    p.m_fP = 10, p.m_fTheta = M_PI / 2, p.m_fX = 1, p.m_fY = 2;
    auto sgt = CBase_SGT::NewMemDxf();
    float point[3] = {0.08f, 0.25f, 0.4f};
    ASSERT_EQ(cst.DrawDXF(1, sgt.get(), point), 1);
    std::string log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "1000.0,2000.0 1000.0,2800.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"10.00\" h250.0")) << log;
    EXPECT_EQ(TextPositions(*sgt, "10.00"), "1000.0,2800.0\n");

    // Line load: arrows s metres per unit of q (s = 0.1: q 5 gives 500),
    // every g = 0.25 metres; one label midway for equal ends, two else.
    auto& q = AddLoad<CPlanTri3_XianLoad>(cst);
    q.m_fQ1 = 5, q.m_fQ2 = 5.000001, q.m_fTheta = -M_PI / 2, q.m_fX1 = 0, q.m_fX2 = 0.4;
    sgt = CBase_SGT::NewMemDxf();
    float line[3] = {0.1f, 0.3f, 0.25f};
    cst.DrawDXF(2, sgt.get(), line);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "0.0,500.0 0.0,0.0")) << log;
    EXPECT_EQ(TextPositions(*sgt, "5.00"), "200.0,500.0\n") << log;
    q.m_fQ2 = 6;
    sgt = CBase_SGT::NewMemDxf();
    cst.DrawDXF(2, sgt.get(), line);
    log = EntityLog(*sgt);
    EXPECT_EQ(TextPositions(*sgt, "5.00"), "0.0,500.0\n") << log;
    EXPECT_EQ(TextPositions(*sgt, "6.00"), "400.0,600.0\n") << log;

    // Displacement labels: h 0.3 gives height 30, h 0.005 none.
    sgt = CBase_SGT::NewMemDxf();
    float disp[3] = {0.0f, 0.3f, 0.0f};
    cst.DrawDXF(4, sgt.get(), disp);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "h30.0")) << log;
    char text[96];
    std::snprintf(text, sizeof text, "\"%.4f,%.4f,%.4f\"", kField.U(0, 0), kField.V(0, 0), kField.Theta());
    EXPECT_TRUE(Has(log, text)) << log;
    sgt = CBase_SGT::NewMemDxf();
    float small[3] = {0.0f, 0.005f, 0.0f};
    cst.DrawDXF(4, sgt.get(), small);
    EXPECT_EQ(EntityLog(*sgt), "");

    // Stresses: the element's sx at its centroid; the drilling triangle's
    // averaged tau at each node, ten times larger text.
    double s[3];
    cst.GetNodNeiLi(s);
    sgt = CBase_SGT::NewMemDxf();
    float result[3] = {0.0f, 0.3f, 0.0f};
    cst.DrawDXF(12, sgt.get(), result);
    std::snprintf(text, sizeof text, "TEXT \"%.4f\" h30.0", s[0]);
    EXPECT_TRUE(Has(EntityLog(*sgt), text)) << EntityLog(*sgt);
    sgt = CBase_SGT::NewMemDxf();
    rot.DrawDXF(14, sgt.get(), result);
    log = EntityLog(*sgt);
    std::snprintf(text, sizeof text, "TEXT \"%.4f\" h300.0", s[2]);
    EXPECT_TRUE(Has(log, text)) << log;

    // Sketch: outline and the number in a circle (s 0.02: height 20).
    sgt = CBase_SGT::NewMemDxf();
    float sketch[3] = {0.02f, 1.0f, 0.0f};
    cst.DrawDXF(0, sgt.get(), sketch);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "CIRCLE")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5\" h20.0")) << log;
    sgt = CBase_SGT::NewMemDxf();
    float tiny[3] = {0.001f, 1.0f, 0.0f};
    cst.DrawDXF(0, sgt.get(), tiny);
    EXPECT_FALSE(Has(EntityLog(*sgt), "CIRCLE"));
    // Kinds the triangles do not draw.
    sgt = CBase_SGT::NewMemDxf();
    for (int kind : {5, 6, 9, 15}) {
        EXPECT_EQ(cst.DrawDXF(kind, sgt.get(), result), 1);
        EXPECT_EQ(rot.DrawDXF(kind, sgt.get(), result), 1);
    }
    EXPECT_EQ(EntityLog(*sgt), "");
}

}  // namespace

}  // namespace triangles_test
