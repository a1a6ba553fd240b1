// Every drawn element class over the drawing kinds 0 to 20: the result, whether
// anything is drawn, and the canvas's current colour and line type after the
// call. Each element carries one load of every kind it reads and a state
// (displacements, and for the beams a solution) to draw from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "../../membranes/src/ele_plan_qua8_dce.h"
#include "../../membranes/src/plan_qua8_dc_dian_load.h"
#include "../../membranes/src/plan_qua8_dc_mian_load.h"
#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "drawings/drawing_nodes.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_plan_tri6_dc.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/ele_spring2d.h"
#include "elemsolver/plan_qua4_rot_area_dian_load.h"
#include "elemsolver/plan_qua4_rot_area_mian_load.h"
#include "elemsolver/plan_qua4_rot_area_xian_load.h"
#include "elemsolver/plan_qua4_rot_dian_load.h"
#include "elemsolver/plan_qua4_rot_mian_load.h"
#include "elemsolver/plan_qua4_rot_xian_load.h"
#include "elemsolver/plan_tri3_dian_load.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot_dian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri3_rot_xian_load.h"
#include "elemsolver/plan_tri3_xian_load.h"
#include "elemsolver/plan_tri6_dc_dian_load.h"
#include "elemsolver/plan_tri6_dc_mian_load.h"
#include "elemsolver/plan_tri6_dc_xian_load.h"
#include "elemsolver/plate_qua4_dian_load.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_thick_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "elemsolver/plate_qua4_xian_load.h"
#include "elemsolver/plate_tri3_dian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick_dian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "elemsolver/plate_tri3_thick_xian_load.h"
#include "elemsolver/plate_tri3_xian_load.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "membranes/membrane_fixture.h"
#include "support/dense_assembler.h"

namespace kind_table_test {
namespace {

using namespace femtest;

constexpr double kHalfPi = std::numbers::pi / 2;

// An element with whatever owns its nodes.
struct Built {
    // Holds a mesh, a solved model or a pair of nodes and element. The type is erased, but the
    // shared pointer still runs the right destructor.
    std::shared_ptr<void> owner;
    // Not owned through this pointer; valid while owner lives, so a Built must be kept for as long
    // as its element is drawn.
    CFemElement* element = nullptr;
};

// Membrane loads: point, line and area, by the fields the membrane records share.
template <class Point, class Line, class Area>
void AddMembraneLoads(CFemElement& e) {
    // The point (1, 0.5) lies inside each of the plane shapes below, and the line load from (0, 0)
    // to (2, 0) runs along their first side.
    auto& p = AddLoad<Point>(e);
    p.m_fP = 10, p.m_fTheta = kHalfPi, p.m_fX = 1, p.m_fY = 0.5;
    auto& q = AddLoad<Line>(e);
    q.m_fQ1 = 2, q.m_fQ2 = 3, q.m_fTheta = kHalfPi, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
    AddLoad<Area>(e).m_fQ = 4;
}

// Plate loads acting across the plane.
template <class Point, class Line, class Area>
void AddPlateLoads(CFemElement& e) {
    // No direction is set, since these records act across the plane. Classes whose records name
    // their fields differently cannot use this template and have their own builder.
    auto& p = AddLoad<Point>(e);
    p.m_fP = 5, p.m_fX = 1, p.m_fY = 0.5;
    auto& q = AddLoad<Line>(e);
    q.m_fQ1 = 2, q.m_fQ2 = 3, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
    AddLoad<Area>(e).m_fQ = 4;
}

// A plane element on the given corners (and further nodes) of the plane
// test mesh, with E, ν, t and the mesh's linear displacement field.
template <class Element>
Built OnMesh(const std::vector<std::pair<double, double>>& xy, const std::function<void(Element&)>& loads) {
    // The mesh is shared so that it can be handed over as the owner when the function returns; it
    // owns the nodes and the element.
    auto mesh = std::make_shared<MembraneMesh>();
    std::vector<int> nodes;
    for (const auto& [x, y] : xy) nodes.push_back(mesh->NodeAt(x, y));
    auto& e = mesh->Add<Element>(nodes, kE, kNu, kT);
    // Sets m_fK on the elements that have it; for the others the assignment is discarded at
    // compile time, so one builder serves thin and thick plates and membranes.
    if constexpr (requires { e.m_fK; }) e.m_fK = 5.0 / 6.0;
    // Loads are attached before the displacements are imposed, so the element is complete in
    // properties and loads when it gets its state.
    loads(e);
    mesh->Impose(kField);
    return {mesh, &e};
}

// Corners run counterclockwise. In kSixNodes the further nodes are the midpoints of sides 1-2, 2-3
// and 3-1, for example (1.25, 0.75) between (2, 0) and (0.5, 1.5). In kNineNodes four side
// midpoints and the centre (1, 0.75) follow the corners.
const std::vector<std::pair<double, double>> kTriangle{{0, 0}, {2, 0}, {0.5, 1.5}};
const std::vector<std::pair<double, double>> kQuad{{0, 0}, {2, 0}, {2.2, 1.7}, {0.5, 1.5}};
const std::vector<std::pair<double, double>> kSixNodes{{0, 0}, {2, 0}, {0.5, 1.5}, {1, 0}, {1.25, 0.75}, {0.25, 0.75}};
const std::vector<std::pair<double, double>> kNineNodes{{0, 0},   {2, 0}, {2, 1.5}, {0, 1.5}, {1, 0},
                                                       {2, 0.75}, {1, 1.5}, {0, 0.75}, {1, 0.75}};

template <class Element, class Point, class Line, class Area>
Built Membrane(const std::vector<std::pair<double, double>>& xy) {
    // Element is named explicitly because it cannot be deduced from a lambda passed as
    // std::function.
    return OnMesh<Element>(xy, [](Element& e) { AddMembraneLoads<Point, Line, Area>(e); });
}

template <class Element, class Point, class Line, class Area>
Built Plate(const std::vector<std::pair<double, double>>& xy) {
    return OnMesh<Element>(xy, [](Element& e) { AddPlateLoads<Point, Line, Area>(e); });
}

// Separate from Membrane because this element gets two load classes with other fields. The angles
// are entered as 90, where AddMembraneLoads enters π/2.
Built EightNodeMembrane() {
    return OnMesh<CElePlanQua8DCe>(kNineNodes, [](CElePlanQua8DCe& e) {
        auto& p = AddLoad<CPlanQua8DC_DianLoad>(e);
        p.m_fP = 10, p.m_fX = 1, p.m_fY = 0.5, p.m_fTheta = 90;
        auto& q = AddLoad<CPlanQua8DC_MianLoad>(e);
        q.m_fQn = 3, q.m_fQt = 1, q.m_fThird = 90, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
    });
}

// Needs its own builder because the line record has m_fA and m_fB in place of m_fQ1 and m_fQ2, and
// the point and line records carry an angle, entered as 30 and 90.
Built ThinPlateQuad() {
    return OnMesh<CElePlateQua4>(kQuad, [](CElePlateQua4& e) {
        auto& p = AddLoad<CPlateQua4_DianLoad>(e);
        p.m_fP = 5, p.m_fX = 1, p.m_fY = 0.5, p.m_fAngle = 30;
        auto& q = AddLoad<CPlateQua4_XianLoad>(e);
        q.m_fA = 2, q.m_fB = 1, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0, q.m_fAngle = 90;
        AddLoad<CPlateQua4_MianLoad>(e).m_fQ = 4;
    });
}

// A flat shell in the x-y plane with made-up displacements.
template <class Element, class Point, class Line, class Area>
Built Shell(bool triangle) {
    // The list type is written out because make_shared cannot deduce a braced list. Six values per
    // node give translations and rotations to draw from; all four nodes are made even for a
    // triangle, which leaves the last one unbound.
    auto nodes = std::make_shared<DrawingNodes>(
        std::initializer_list<std::initializer_list<double>>{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, 6);
    auto e = std::shared_ptr<Element>(new Element);
    e->m_fE = kE, e->m_fMu = kNu, e->m_fThick = kT;
    if (triangle)
        nodes->Bind(*e, {0, 1, 2});
    else
        nodes->Bind(*e, {0, 1, 2, 3});
    auto& p = AddLoad<Point>(*e);
    // Index 2 is the z component, so the point and line loads act across the shell. For the
    // triangle the point (1, 0.5) falls on the side from (2, 1) back to the origin.
    p.m_fF[2] = -10, p.m_fX = 1, p.m_fY = 0.5;
    auto& q = AddLoad<Line>(*e);
    q.m_fStart[2] = -2, q.m_fEnd[2] = -3, q.m_fX[1] = 2;
    AddLoad<Area>(*e).m_fQ = 4;
    // The pair keeps both alive. Its members are destroyed in reverse order, so the element goes
    // before the nodes it points to.
    auto owner = std::make_shared<std::pair<std::shared_ptr<DrawingNodes>, std::shared_ptr<Element>>>(nodes, e);
    return {owner, e.get()};
}

// A cantilever from the origin to (4, 0, 0), held at node 1 and solved.
template <class Element>
Built Cantilever(std::vector<int> freedoms, const std::function<void(Element&)>& setup) {
    // Unlike the mesh elements, a beam gets its displacements from a real solution, so its force
    // and deflection curves belong to its loads.
    auto model = std::make_shared<DenseAssembler>(freedoms);
    model->AddNode(0, 0);
    model->AddNode(4, 0);
    auto& beam = model->Add(std::make_unique<Element>(), {1, 2});
    // Runs after the beam is in the model but before Solve; properties or loads set later would be
    // missing from the solution.
    setup(beam);
    std::vector<int> all(freedoms.size());
    // Fix takes positions in the freedoms list: for {2, 3, 4} the calls get 0, 1 and 2, which
    // holds node 1 completely.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    for (int f : all) model->Fix(1, {f});
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a Built.
    EXPECT_EQ(model->Solve(), 1);
    return {model, &beam};
}

// Both load classes are present, so kinds 1 and 2 have something to draw. The uniform load has the
// length of the member, 4, and the point load stands inside it.
Built FrameBeam() {
    return Cantilever<CEleBeamV2D>({0, 1, 5}, [](CEleBeamV2D& b) {
        b.m_fModulus = 1e4, b.m_fArea = 1, b.m_fInertia = 1;
        auto& p = AddLoad<CBeamV2D_JiZhongLoad>(b);
        p.m_fN = 1, p.m_fP = -4, p.m_fM = 2, p.m_fPos = 1;
        auto& q = AddLoad<CBeamV2D_FenBuLoad>(b);
        q.m_fQ1 = q.m_fQ2 = -5, q.m_fP1 = q.m_fP2 = 1, q.m_fLength = 4;
    });
}

Built GrillageBeam() {
    return Cantilever<CEleBeamH2D>({2, 3, 4}, [](CEleBeamH2D& b) {
        b.m_fModulus = 1e4, b.m_fShearModulus = 4e3, b.m_fInertia = 1, b.m_fTorsion = 1;
        auto& p = AddLoad<CBeamH2D_JiZhongLoad>(b);
        p.m_fP = -4, p.m_fT = 2, p.m_fM = 3, p.m_fPos = 1.5;
        auto& q = AddLoad<CBeamH2D_FenBuLoad>(b);
        q.m_fQ1 = q.m_fQ2 = -5, q.m_fLength = 4;
    });
}

Built SpaceBeam() {
    // Loads act in both transverse directions, and component 3 of the point load adds a moment, so
    // the force diagrams of the space beam are not empty.
    return Cantilever<CEleBeam3D>({0, 1, 2, 3, 4, 5}, [](CEleBeam3D& b) {
        b.m_fModulus = 1e4, b.m_fShearModulus = 4e3, b.m_fArea = 1, b.m_fIy = 1, b.m_fIz = 2, b.m_fTorsion = 1;
        auto& p = AddLoad<CBeam3D_JiZhongLoad>(b);
        p.m_fF[1] = -4, p.m_fF[2] = 3, p.m_fF[3] = 1, p.m_fPos = 1;
        auto& q = AddLoad<CBeam3D_FenBuLoad>(b);
        q.m_fQ1[1] = q.m_fQ2[1] = -5, q.m_fQ1[2] = q.m_fQ2[2] = 2, q.m_fLength = 4;
    });
}

// The spring carries no load and only needs its node, stiffness and angle; of the 21 kinds it
// draws kind 0.
Built Spring() {
    auto nodes = std::make_shared<DrawingNodes>(std::initializer_list<std::initializer_list<double>>{{1, 2}}, 3);
    auto e = std::make_shared<CEleSpring2D>();
    e->m_fK = 100, e->m_fAngle = kHalfPi;
    nodes->Bind(*e, {0});
    auto owner = std::make_shared<std::pair<std::shared_ptr<DrawingNodes>, std::shared_ptr<CEleSpring2D>>>(nodes, e);
    return {owner, e.get()};
}

// One row of the table: the element, the canvas it accepts and what each kind must leave behind.
// The two colour sets may be left out in a row and are then empty.
struct DrawnClass {
    const char* name;
    // True for elements that draw on the space canvas; on the other canvas they must return 0.
    bool threeD;
    // Kinds that add at least one entity. A kind missing here must still return 1, with the canvas
    // left empty.
    std::set<int> drawn;
    // Called when the row is tested, not when the table is set up, so no model exists before its
    // turn.
    std::function<Built()> build;
    std::set<int> colour53;  // kinds that leave colour 53 (plate area labels)
    std::set<int> colour1;   // kinds that leave colour 1 (space-beam point loads)
};

// Shared by four membranes, two of them quadrilaterals despite the name. These sets are copied
// into kClasses during static initialisation, so they must stay above it.
const std::set<int> kPlaneTriangle{0, 1, 2, 3, 4, 12, 13, 14};
const std::set<int> kThickPlate{0, 1, 2, 3, 4, 6, 7, 9, 19, 20};

// Rows that differ from their neighbours: the thin quadrilateral plate lacks kinds 6 and 9 and
// leaves the colour alone at kind 3, and the quadrilateral shell lacks kind 3, which the
// triangular shell draws. The classes with colour 53 leave it after kind 3, the space beam leaves
// colour 1 after kind 1. A new element class needs a row here to be covered.
const DrawnClass kClasses[] = {
    {"CEleBeamV2D", false, {0, 1, 2, 4, 5, 7, 8}, FrameBeam, {}, {}},
    {"CEleBeamH2D", false, {0, 1, 2, 4, 5, 6, 7}, GrillageBeam, {}, {}},
    {"CEleBeam3D", true, {0, 1, 2, 4, 5, 6, 7, 8, 9}, SpaceBeam, {}, {1}},
    {"CEleSpring2D", false, {0}, Spring, {}, {}},
    {"CElePlanTri3", false, kPlaneTriangle,
     [] { return Membrane<CElePlanTri3, CPlanTri3_DianLoad, CPlanTri3_XianLoad, CPlanTri3_MianLoad>(kTriangle); }},
    {"CElePlanTri3Rot", false, kPlaneTriangle,
     [] {
         return Membrane<CElePlanTri3Rot, CPlanTri3Rot_DianLoad, CPlanTri3Rot_XianLoad, CPlanTri3Rot_MianLoad>(
             kTriangle);
     }},
    {"CElePlanQua4Rot", false, kPlaneTriangle,
     [] { return Membrane<CElePlanQua4Rot, CPlanQua4Rot_DianLoad, CPlanQua4Rot_XianLoad, CPlanQua4Rot_MianLoad>(kQuad); }},
    {"CElePlanQua4RotArea", false, kPlaneTriangle,
     [] {
         return Membrane<CElePlanQua4RotArea, CPlanQua4RotArea_DianLoad, CPlanQua4RotArea_XianLoad,
                         CPlanQua4RotArea_MianLoad>(kQuad);
     }},
    {"CElePlanTri6DC", false, {0, 1, 2, 3, 4},
     [] { return Membrane<CElePlanTri6DC, CPlanTri6DC_DianLoad, CPlanTri6DC_XianLoad, CPlanTri6DC_MianLoad>(kSixNodes); }},
    {"CElePlanQua8DCe", false, {0, 1, 2, 3, 4}, EightNodeMembrane},
    {"CElePlateTri3", false, {0, 1, 2, 3, 4, 6, 7, 9},
     [] { return Plate<CElePlateTri3, CPlateTri3_DianLoad, CPlateTri3_XianLoad, CPlateTri3_MianLoad>(kTriangle); },
     {3}},
    {"CElePlateTri3thick", false, kThickPlate,
     [] {
         return Plate<CElePlateTri3thick, CPlateTri3thick_DianLoad, CPlateTri3thick_XianLoad,
                      CPlateTri3thick_MianLoad>(kTriangle);
     },
     {3}},
    {"CElePlateQua4", false, {0, 1, 2, 3, 4, 7}, ThinPlateQuad},
    {"CElePlateQua4thick", false, kThickPlate,
     [] {
         return Plate<CElePlateQua4thick, CPlateQua4thick_DianLoad, CPlateQua4thick_XianLoad,
                      CPlateQua4thick_MianLoad>(kQuad);
     },
     {3}},
    {"CElePlateQua4thickIso", false, kThickPlate,
     [] {
         return Plate<CElePlateQua4thickIso, CPlateQua4thickIso_DianLoad, CPlateQua4thickIso_XianLoad,
                      CPlateQua4thickIso_MianLoad>(kQuad);
     },
     {3}},
    {"CEleShellTri3Thick", true, {0, 1, 2, 3, 4, 6, 7, 9, 12, 13, 14, 19, 20},
     [] { return Shell<CEleShellTri3Thick, CShellTri3Thick_DianLoad, CShellTri3Thick_XianLoad, CShellTri3Thick_MianLoad>(true); }},
    {"CEleShellQua4Thick", true, {0, 1, 2, 4, 6, 7, 9, 12, 13, 14, 19, 20},
     [] { return Shell<CEleShellQua4Thick, CShellQua4Thick_DianLoad, CShellQua4Thick_XianLoad, CShellQua4Thick_MianLoad>(false); }},
};

// A canvas of either kind, set to colour 3 and line type "DASHED" before each call.
struct Canvas {
    // Creates exactly one of the two drawings; the accessors below rely on plan being null for a
    // space canvas.
    explicit Canvas(bool threeD) {
        if (threeD) {
            space = NewMem3DDxf();
            space->SetCurColor(3);
            space->SetCurLType("DASHED");
        } else {
            plan = CBase_SGT::NewMemDxf();
            plan->SetCurColor(3);
            plan->SetCurLType("DASHED");
        }
    }
    // The cast gives both branches the common base type, without which the conditional would not
    // compile.
    DXF* dxf() { return plan ? static_cast<DXF*>(plan.get()) : space.get(); }
    int colour() const { return plan ? plan->GetCurColor() : space->GetCurColor(); }
    std::string lineType() const { return plan ? plan->GetCurLType() : space->GetCurLType(); }
    std::unique_ptr<CBase_SGT> plan;
    std::unique_ptr<CDXF_3D> space;
};

TEST(FemDrawingsKindTable, EveryClassOverKindsZeroToTwenty) {
    for (const DrawnClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        // Built once per class and drawn for all 21 kinds in turn, so a DrawDXF that changed its
        // element would show up in later kinds.
        Built built = c.build();
        CFemElement& element = *built.element;
        for (int kind = 0; kind <= 20; ++kind) {
            SCOPED_TRACE(kind);
            float sizes[3] = {0.2f, 0.3f, 0.25f};
            // A new canvas for each kind, so that entity count, colour and line type come from
            // this call alone.
            Canvas canvas(c.threeD);
            EXPECT_EQ(element.DrawDXF(kind, canvas.dxf(), sizes), 1);
            // Works in both directions: a listed kind that draws nothing fails, and so does an
            // unlisted kind that draws something.
            EXPECT_EQ(canvas.dxf()->GetEntityCount() > 0, c.drawn.count(kind) == 1);
            // Kind 3 of the thin triangular plate expects 53, kind 1 of the space beam expects 1,
            // and kinds in neither set expect the 3 that Canvas had set.
            const int colour = c.colour53.count(kind) ? 53 : c.colour1.count(kind) ? 1 : 3;
            EXPECT_EQ(canvas.colour(), colour);
            EXPECT_EQ(canvas.lineType(), "DASHED");
            // The other kind of canvas: 0 and nothing drawn.
            Canvas other(!c.threeD);
            EXPECT_EQ(element.DrawDXF(kind, other.dxf(), sizes), 0);
            EXPECT_EQ(other.dxf()->GetEntityCount(), 0);
        }
    }
}

// Released ends: the circles in colour 1, the canvas's colour kept around them.
template <class Beam>
void ExpectReleaseCirclesInColourOne(bool threeD) {
    // The nodes are declared before the beam, so the beam is destroyed first. No properties, loads
    // or solution are set, since kind 0 is drawn here without them.
    DrawingNodes nodes({{0, 0, 0}, {4, 0, 0}}, threeD ? 6 : 3);
    Beam beam;
    nodes.Bind(beam, {0, 1});
    // Both ends are released, which must give one circle each.
    beam.m_nRelease[0] = beam.m_nRelease[1] = 1;
    Canvas canvas(threeD);
    float sizes[3] = {0.2f, 0.3f, 0.0f};
    ASSERT_EQ(beam.DrawDXF(0, canvas.dxf(), sizes), 1);
    int circles = 0;
    for (int i = 0; i < canvas.dxf()->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = canvas.dxf()->GetEntity(i);
        if (!dynamic_cast<const ACAD_CIRCLE*>(e)) continue;
        ++circles;
        EXPECT_EQ(e->GetColor(), 1);
    }
    // Without the count, a beam that drew no circles would pass the colour check in the loop.
    EXPECT_EQ(circles, 2);
    // The circles carry colour 1 themselves, but the canvas must be back at the 3 set by Canvas,
    // or whatever is drawn next would take the wrong colour.
    EXPECT_EQ(canvas.colour(), 3);
    EXPECT_EQ(canvas.lineType(), "DASHED");
}

TEST(FemDrawingsKindTable, ReleaseCirclesInTheirOwnColour) {
    ExpectReleaseCirclesInColourOne<CEleBeamV2D>(false);
    ExpectReleaseCirclesInColourOne<CEleBeamH2D>(false);
    ExpectReleaseCirclesInColourOne<CEleBeam3D>(true);
}

}  // namespace
}  // namespace kind_table_test
