// Drawing rows of the beams, the spring and the plates, each against the
// symbol procedures called directly with the arguments the element passes,
// or against the values the element's result operations give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "calcframe/numerics/direction_matrices.h"
#include "drawings/drawing_nodes.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_spring2d.h"
#include "elemsolver/fem_symbols.h"
#include "membranes/membrane_fixture.h"
#include "support/dense_assembler.h"
#include "symbols/entity_log.h"

namespace element_rows_test {
namespace {

using namespace femtest;

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// The log of a drawing with the z of every line end and text anchor.
std::string SpatialLog(const DXF& drawing) {
    // The z lines follow the whole plane log, in entity order, so two drawings match only if both
    // parts do. Coordinates are in thousandths of the model's unit, so one decimal is fine enough;
    // entities other than lines and texts add no z line.
    std::string log = EntityLog(drawing);
    char text[64];
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (auto* line = dynamic_cast<const ACAD_LINE*>(e))
            std::snprintf(text, sizeof text, "z %.1f %.1f\n", line->p1.z, line->p2.z), log += text;
        else if (auto* t = dynamic_cast<const ACAD_TEXT*>(e))
            std::snprintf(text, sizeof text, "z %.1f\n", t->pt.z), log += text;
    }
    return log;
}

// A member from (1, 2) to (4, 6), length 5, held at node 1 and solved.
template <class Beam>
class SlopingCantilever {
public:
    // Takes ownership of the raw pointer; the model keeps the beam, and beam_ stays valid as long
    // as model_. Callers add loads through beam() before Solve, so that the solution includes
    // them.
    SlopingCantilever(std::vector<int> freedoms, Beam* beam) : model_(freedoms) {
        model_.AddNode(1, 2);
        model_.AddNode(4, 6);
        beam_ = &model_.Add(std::unique_ptr<Beam>(beam), {1, 2});
        // Fix gets positions in the freedoms list, not the freedom numbers: for {0, 1, 5} it is
        // called with 0, 1 and 2.
        for (int f = 0; f < static_cast<int>(freedoms.size()); ++f) model_.Fix(1, {f});
    }
    Beam& beam() { return *beam_; }
    int Solve() { return model_.Solve(); }

private:
    DenseAssembler model_;
    Beam* beam_ = nullptr;
};

// The same two ends twice, because the load symbols are given float coordinates and the force
// diagrams double ones.
float xs[2] = {1, 4}, ys[2] = {2, 6};
double xd[2] = {1, 4}, yd[2] = {2, 6};

// The element's diagram of kind against DrawOne2DNeiLi with the given sign.
template <class Beam>
void ExpectForceDiagram(Beam& beam, int kind, float sign) {
    // The beam must be solved before the call. The element draws into one canvas; the other gets a
    // diagram built from the beam's own curve in 10 divisions, so the test pins scale, sign and
    // sizes, not the force values.
    SCOPED_TRACE(kind);
    float param[3] = {0.05f, 0.1f, 0.0f};
    auto drawn = CBase_SGT::NewMemDxf(), direct = CBase_SGT::NewMemDxf();
    ASSERT_EQ(beam.DrawDXF(kind, drawn.get(), param), 1);
    std::vector<float> stations, before, after;
    ASSERT_EQ(beam.GetCurveNeiLi(kind, 10, stations, before, after), 1);
    DrawOne2DNeiLi(xd, yd, param[0], direct.get(), stations, before, after, sign, param[1]);
    // Two empty drawings would compare equal, so the element's drawing must first be shown to
    // contain something.
    EXPECT_NE(EntityLog(*drawn), "");
    EXPECT_EQ(EntityLog(*drawn), EntityLog(*direct));
}

TEST(FemDrawingsBeamRows, FrameBeamLoadsAndAxialForce) {
    auto* member = new CEleBeamV2D;
    member->m_fModulus = 1e4, member->m_fArea = 1, member->m_fInertia = 1;
    SlopingCantilever<CEleBeamV2D> model({0, 1, 5}, member);
    auto& q = AddLoad<CBeamV2D_FenBuLoad>(model.beam());
    q.m_fQ1 = -5, q.m_fQ2 = -3, q.m_fP1 = 1, q.m_fP2 = 2, q.m_fX1 = 0.5, q.m_fLength = 3;
    ASSERT_EQ(model.Solve(), 1);
    float param[3] = {0.1f, 0.2f, 0.25f};
    auto drawn = CBase_SGT::NewMemDxf(), direct = CBase_SGT::NewMemDxf();
    ASSERT_EQ(model.beam().DrawDXF(2, drawn.get(), param), 1);
    // The load starts at 0.5 and is 3 long, so it ends at 3.5. The Q pair is drawn at a right
    // angle to the member and the P pair at angle 0. The last three arguments are param[0],
    // param[2] and param[1] in that order; three different sizes make a swap visible.
    DrawOne2DXianLoad(direct.get(), xs, ys, -5, -3, 0.5f, 3.5f, kHalfPi, 0.1f, 0.25f, 0.2f);
    DrawOne2DXianLoad(direct.get(), xs, ys, 1, 2, 0.5f, 3.5f, 0.0f, 0.1f, 0.25f, 0.2f);
    EXPECT_NE(EntityLog(*drawn), "");
    EXPECT_EQ(EntityLog(*drawn), EntityLog(*direct));
    ExpectForceDiagram(model.beam(), 8, 1.0f);
}

TEST(FemDrawingsBeamRows, GrillageLoadsAndForces) {
    auto* member = new CEleBeamH2D;
    member->m_fModulus = 1e4, member->m_fShearModulus = 4e3, member->m_fInertia = 1, member->m_fTorsion = 1;
    SlopingCantilever<CEleBeamH2D> model({2, 3, 4}, member);
    auto& q = AddLoad<CBeamH2D_FenBuLoad>(model.beam());
    q.m_fQ1 = -5, q.m_fQ2 = -3, q.m_fX1 = 0.5, q.m_fLength = 3;
    ASSERT_EQ(model.Solve(), 1);
    float param[3] = {0.1f, 0.2f, 0.25f};
    auto drawn = CBase_SGT::NewMemDxf(), direct = CBase_SGT::NewMemDxf();
    ASSERT_EQ(model.beam().DrawDXF(2, drawn.get(), param), 1);
    // A grillage load has one pair of intensities, so a single call gives the whole expected
    // drawing.
    DrawOne2DXianLoad(direct.get(), xs, ys, -5, -3, 0.5f, 3.5f, kHalfPi, 0.1f, 0.25f, 0.2f);
    EXPECT_NE(EntityLog(*drawn), "");
    EXPECT_EQ(EntityLog(*drawn), EntityLog(*direct));
    ExpectForceDiagram(model.beam(), 5, 1.0f);
    ExpectForceDiagram(model.beam(), 6, 1.0f);
    // Kind 7 is drawn with the opposite sign to kinds 5 and 6; the sign passed here has to follow
    // the element's convention.
    ExpectForceDiagram(model.beam(), 7, -1.0f);
}

TEST(FemDrawingsBeamRows, SpaceBeamLoadsAndDeformedShapeTexts) {
    DenseAssembler model({0, 1, 2, 3, 4, 5});
    model.AddNode(1, 2, 3);
    model.AddNode(4, 6, 3);
    auto member = std::make_unique<CEleBeam3D>();
    member->m_fModulus = 1e4, member->m_fShearModulus = 4e3, member->m_fArea = 1, member->m_fTorsion = 1;
    // Unequal inertias and a non-zero beta make the local axes matter: the expected symbols use
    // the same 0.3, and a beam that ignored it would draw them turned.
    member->m_fIy = 1, member->m_fIz = 2, member->m_fBeta = 0.3;
    auto& beam = model.Add(std::move(member), {1, 2});
    auto& p = AddLoad<CBeam3D_JiZhongLoad>(beam);
    // Six different components, so one drawn in another's place changes the log.
    const float F[6] = {1, -4, 3, 0.5f, 2, -1};
    for (int i = 0; i < 6; ++i) p.m_fF[i] = F[i];
    p.m_fPos = 2;
    auto& q = AddLoad<CBeam3D_FenBuLoad>(beam);
    const float q1[3] = {1, -5, 2}, q2[3] = {0.5f, -3, 4};
    for (int i = 0; i < 3; ++i) q.m_fQ1[i] = q1[i], q.m_fQ2[i] = q2[i];
    q.m_fX1 = 0.5, q.m_fLength = 3;
    model.Fix(1, {0, 1, 2, 3, 4, 5});
    ASSERT_EQ(model.Solve(), 1);
    float bx[2] = {1, 4}, by[2] = {2, 6}, bz[2] = {3, 3};
    float lambda[9];
    form_zhigan_lamda(bx, by, bz, 0.3f, lambda);

    // Kind 1: the six components at Q = node 1 + 2/5 (node 2 - node 1), in colour 1.
    float param[3] = {0.1f, 0.2f, 0.3f};
    CDXF_3D drawn, direct;
    ASSERT_EQ(beam.DrawDXF(1, &drawn, param), 1);
    direct.SetCurColor("1");
    float components[6];
    std::copy(F, F + 6, components);
    // The load stands 2 along a length of 5, so the point is (2.2, 3.6, 3). Here the three sizes
    // are passed in their own order, unlike the distributed load below.
    DrawSix3DJiZhongLi(components, &direct, 0.1f, 0.2f, 0.3f, 1 + 0.4f * 3, 2 + 0.4f * 4, 3, lambda);
    EXPECT_NE(EntityLog(drawn), "");
    EXPECT_EQ(SpatialLog(drawn), SpatialLog(direct));

    // Kind 2: the three force intensities of each end over the loaded stretch.
    CDXF_3D loads, loadsDirect;
    float load[3] = {0.1f, 0.2f, 0.25f};
    ASSERT_EQ(beam.DrawDXF(2, &loads, load), 1);
    float a1[3], a2[3];
    std::copy(q1, q1 + 3, a1), std::copy(q2, q2 + 3, a2);
    // The ends 0.5 and 3.5 come from m_fX1 and m_fX1 + m_fLength. As in the plane beams, param[2]
    // goes before param[1].
    DrawThree3DXianLoad(bx, by, bz, 0.3f, a1, a2, 0.5f, 3.5f, &loadsDirect, 0.1f, 0.25f, 0.2f);
    EXPECT_NE(EntityLog(loads), "");
    EXPECT_EQ(SpatialLog(loads), SpatialLog(loadsDirect));

    // Kind 4: "%.1f,%.1f,%.1f" of the displacements x 1000 at D0, D5 and
    // D10, height param[1] x 500.
    double s[11], dx[11], dy[11], dz[11];
    // Ten divisions give 11 stations, hence the arrays of 11 and the indices 0, 5 and 10 for the
    // texts.
    ASSERT_EQ(beam.GetCurveWeiYi(10, s, dx, dy, dz), 1);
    CDXF_3D shape;
    float deformed[3] = {20.0f, 0.2f, 0.0f};
    ASSERT_EQ(beam.DrawDXF(4, &shape, deformed), 1);
    std::vector<const ACAD_TEXT*> texts;
    for (int i = 0; i < shape.GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(shape.GetEntity(i))) texts.push_back(t);
    ASSERT_EQ(texts.size(), 3u);
    const int at[3] = {0, 5, 10};
    for (int k = 0; k < 3; ++k) {
        const int i = at[k];
        char expected[96];
        std::snprintf(expected, sizeof expected, "%.1f,%.1f,%.1f", dx[i] * 1000, dy[i] * 1000, dz[i] * 1000);
        EXPECT_EQ(texts[k]->text, expected);
        EXPECT_FLOAT_EQ(texts[k]->height, 100.0f);
        // The text sits on the deformed axis: the point at fraction t of the member plus 20 times
        // the displacement, times 1000. At s = 2.5, t is 0.5 and the undeformed point is (2500,
        // 4000, 3000). The member is level, so z has no term in t.
        const double t = s[i] / 5.0;
        EXPECT_NEAR(texts[k]->pt.x, (1 + 3 * t + 20 * dx[i]) * 1000, 0.5);
        EXPECT_NEAR(texts[k]->pt.y, (2 + 4 * t + 20 * dy[i]) * 1000, 0.5);
        EXPECT_NEAR(texts[k]->pt.z, (3 + 20 * dz[i]) * 1000, 0.5);
    }
    CDXF_3D small;
    // Height would be 0.002 x 500 = 1, too small to be drawn; the texts are left out while the
    // call itself is the same.
    float tiny[3] = {20.0f, 0.002f, 0.0f};
    beam.DrawDXF(4, &small, tiny);
    for (int i = 0; i < small.GetEntityCount(); ++i) EXPECT_EQ(dynamic_cast<const ACAD_TEXT*>(small.GetEntity(i)), nullptr);
}

TEST(FemDrawingsBeamRows, SpringTakesTheDocumentsColourAndLineType) {
    // A spring has a single node; its index 0 is bound below, before drawing, because the symbol
    // is placed there.
    DrawingNodes nodes({{1, 2}}, 3);
    CEleSpring2D spring;
    spring.m_fK = 125, spring.m_fAngle = 0.5;
    nodes.Bind(spring, {0});
    auto sgt = CBase_SGT::NewMemDxf();
    // Set before the call, since the spring is expected to take both from the canvas and choose
    // neither itself.
    sgt->SetCurColor(3);
    sgt->SetCurLType("DASHED");
    float param[3] = {0.1f, 0.4f, 0.0f};
    ASSERT_EQ(spring.DrawDXF(0, sgt.get(), param), 1);
    ASSERT_GT(sgt->GetEntityCount(), 0);
    bool labelled = false;
    for (int i = 0; i < sgt->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = sgt->GetEntity(i);
        EXPECT_EQ(e->GetColor(), 3) << i;
        EXPECT_EQ(e->GetLType(), "DASHED") << i;
        // The label is the stiffness with one decimal. Each text overwrites the flag, so the last
        // text found decides.
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) labelled = t->text == "125.0" && t->height == 100.0f;
    }
    EXPECT_TRUE(labelled);
}

std::vector<const ACAD_TEXT*> Texts(const DXF& drawing) {
    std::vector<const ACAD_TEXT*> texts;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(drawing.GetEntity(i))) texts.push_back(t);
    return texts;
}

// The quadrilateral is irregular, so the corners cannot be interchanged unnoticed. The
// displacement field is imposed after the element is added, and the returned reference lives as
// long as the caller's mesh.
template <class Element>
Element& PlateQuad(MembraneMesh& mesh) {
    std::vector<int> nodes;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.2, 1.7}, {0.5, 1.5}}) nodes.push_back(mesh.NodeAt(x, y));
    auto& e = mesh.Add<Element>(nodes, kE, kNu, kT);
    mesh.Impose(kField);
    return e;
}

TEST(FemDrawingsPlateRows, ThinQuadMomentsAtNodesOneToThree) {
    MembraneMesh mesh;
    auto& plate = PlateQuad<CElePlateQua4>(mesh);
    double m[3];
    ASSERT_EQ(plate.GetMidNeiLi(m), 1);
    auto sgt = CBase_SGT::NewMemDxf();
    float sizes[3] = {1.0f, 0.05f, 0.0f};
    ASSERT_EQ(plate.DrawDXF(7, sgt.get(), sizes), 1);
    const auto texts = Texts(*sgt);
    ASSERT_EQ(texts.size(), 3u);
    // The three values of GetMidNeiLi are written one per node at nodes 1 to 3, in drawing units
    // of a thousandth; node 4 gets no text.
    const double nx[3] = {0, 2, 2.2}, ny[3] = {0, 0, 1.7};
    for (int i = 0; i < 3; ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.4f", m[i]);
        EXPECT_EQ(texts[i]->text, expected);
        EXPECT_NEAR(texts[i]->pt.x, nx[i] * 1000, 1e-3);
        EXPECT_NEAR(texts[i]->pt.y, ny[i] * 1000, 1e-3);
        EXPECT_FLOAT_EQ(texts[i]->height, 50.0f);
    }
    auto quiet = CBase_SGT::NewMemDxf();
    // Height would be 0.001 x 1000 = 1, and no texts are expected, whereas 0.05 gave texts of
    // height 50.
    float small[3] = {1.0f, 0.001f, 0.0f};
    plate.DrawDXF(7, quiet.get(), small);
    EXPECT_TRUE(Texts(*quiet).empty());
}

TEST(FemDrawingsPlateRows, ThickQuadShearsWithSevenDecimals) {
    MembraneMesh mesh;
    auto& plate = PlateQuad<CElePlateQua4thick>(mesh);
    plate.m_fK = 5.0 / 6.0;
    // Four nodes with five values each. The shears are the last two of a node, so kind 19 reads
    // offset 3 and kind 20 offset 4: for the third node and kind 19 the index is 5 x 2 + 19 - 16 =
    // 13.
    double v[20];
    plate.GetNodeNeiLiEven(v);
    for (int kind : {19, 20}) {
        SCOPED_TRACE(kind);
        auto sgt = CBase_SGT::NewMemDxf();
        float sizes[3] = {1.0f, 0.05f, 0.0f};
        ASSERT_EQ(plate.DrawDXF(kind, sgt.get(), sizes), 1);
        const auto texts = Texts(*sgt);
        ASSERT_EQ(texts.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.7f", v[5 * i + kind - 16]);
            EXPECT_EQ(texts[i]->text, expected);
            EXPECT_FLOAT_EQ(texts[i]->height, 50.0f);
        }
    }
}

}  // namespace
}  // namespace element_rows_test
