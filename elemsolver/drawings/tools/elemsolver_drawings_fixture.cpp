// elemsolver_drawings_fixture <folder> <golden folder> [--update]: draws the
// element review drawings into <folder>:
//   fem_beams.dxf      a solved portal frame of plane frame beams on a spring
//                      support and a solved grillage strip, each drawing kind
//                      in its own band;
//   fem_beam3d.dxf     a solved space frame, each kind in its own band;
//   fem_membranes.dxf  one element of each membrane class with point, line
//                      and area loads and a displacement state, a row per
//                      class and a column per kind;
//   fem_plates.dxf     the same for the plates.
// Each drawing's entity log is compared with <golden folder>/<name>.txt
// (--update rewrites the logs). Exit 0 when every log matches, 1 on a
// difference, 2 on wrong arguments, a drawing call that fails or a file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "../../membranes/src/ele_plan_qua8_dce.h"
#include "../../membranes/src/plan_qua8_dc_dian_load.h"
#include "../../membranes/src/plan_qua8_dc_mian_load.h"
#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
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
#include "support/dense_assembler.h"
#include "symbols/entity_log.h"

namespace {

using namespace femtest;

// Builds small models, draws them element by element and compares the entity log of each drawing
// with a stored text. main walks a table of scenes and hands each scene function an empty drawing;
// the function draws each band or cell on a canvas of its own and inserts it at an offset, so the
// pictures do not overlap. The beam scenes solve their models first, whereas membranes and plates
// are bound to DrawingNodes and drawn without a solve. A failing call throws Failure up to main,
// which ends the run. Coordinates, loads, kinds and offsets all feed the logs, so changing one
// calls for new logs.
constexpr double kHalfPi = std::numbers::pi / 2;

// A failed drawing call or model: the tool stops with 2.
struct Failure {
    // Printed by main between the scene's name and the word failed, so it reads as a noun phrase.
    std::string what;
};

void Check(bool ok, const std::string& what) {
    // Throws rather than returns, so the builders and drawing functions need no result codes of
    // their own.
    if (!ok) throw Failure{what};
}

// One band: the kind drawn and the sizes it is drawn with.
struct Band {
    int kind;
    // What each size means depends on the kind; for kind 4 the first is far larger than for the
    // others.
    float sizes[3];
};

// Draws every element of the model with band's kind and sizes onto a fresh
// canvas and inserts it into drawing at (x, y).
void DrawBand(DXF& drawing, const std::vector<CFemElement*>& elements, const Band& band, float x, float y,
              const std::string& what) {
    // A separate canvas lets a single insert shift the whole band, while the elements draw at
    // their model position.
    auto canvas = CBase_SGT::NewMemDxf();
    // A copy because band is const; the same array goes to every element in turn.
    float sizes[3] = {band.sizes[0], band.sizes[1], band.sizes[2]};
    for (CFemElement* e : elements)
        Check(e->DrawDXF(band.kind, canvas.get(), sizes) == 1, what + " kind " + std::to_string(band.kind));
    Check(drawing.InsertDxf(canvas.get(), x, y) == 1, what + " insert");
}

std::vector<CFemElement*> Elements(DenseAssembler& model) {
    std::vector<CFemElement*> out;
    // Borrowed pointers: the model keeps ownership and has to outlive the list.
    for (const auto& e : model.m_elements) out.push_back(e.get());
    return out;
}

// Portal frame 6 m wide and 4 m high: the left column fixed at its foot, the
// right one held vertically and by a horizontal spring; a wind load on the
// left column, a uniform load and a point load on the girder.
std::unique_ptr<DenseAssembler> PortalFrame() {
    // The freedoms of each node, matching CEleBeamV2D::GetNodeFreeMap. Fix below takes positions
    // in this list, not the freedom numbers: position 2 is freedom 5, the rotation.
    auto model = std::make_unique<DenseAssembler>(std::vector<int>{0, 1, 5});
    // Nodes count from 1 in the order added, and the member and Fix calls below rely on it.
    model->AddNode(0, 0);
    model->AddNode(0, 4);
    model->AddNode(6, 4);
    model->AddNode(6, 0);
    auto member = [&](int a, int b) -> CEleBeamV2D& {
        // The model owns the beam; the reference handed back is for setting the section and adding
        // loads.
        auto& beam = model->Add(std::make_unique<CEleBeamV2D>(), {a, b});
        beam.m_fModulus = 3e7, beam.m_fArea = 0.16, beam.m_fInertia = 2.133e-3;
        return beam;
    };
    auto& wind = AddLoad<CBeamV2D_FenBuLoad>(member(1, 2));
    // A load across the column's axis, which is horizontal here because the column stands upright:
    // 2 over 4 m makes 8 in all.
    wind.m_fQ1 = wind.m_fQ2 = 2, wind.m_fP1 = 0, wind.m_fP2 = 0, wind.m_fLength = 4;
    auto& girder = member(2, 3);
    auto& q = AddLoad<CBeamV2D_FenBuLoad>(girder);
    q.m_fQ1 = q.m_fQ2 = -10, q.m_fP1 = q.m_fP2 = 0, q.m_fLength = 6;
    auto& p = AddLoad<CBeamV2D_JiZhongLoad>(girder);
    // Two metres from the girder's first node, a third of the 6 m span, so the frame is not loaded
    // symmetrically.
    p.m_fP = -20, p.m_fPos = 2;
    // Called for its effect on the model: the right column carries no span load, but without it
    // node 4 would not be joined to the girder.
    member(3, 4);
    auto& spring = model->Add(std::make_unique<CEleSpring2D>(), {4});
    spring.m_fK = 5e3, spring.m_fAngle = 0;
    model->Fix(1, {0, 1, 2});
    // Vertical only; sideways the spring alone acts on this foot.
    model->Fix(4, {1});
    // The deformed shape and the force diagrams need the solved displacements, so the model is not
    // handed out before this succeeds.
    Check(model->Solve() == 1, "portal frame solve");
    return model;
}

// A grillage strip of two 4 m spans along x, held against deflection at the
// three supports and against twist at the ends, with a uniform load, a point
// load, a torque and a moment.
std::unique_ptr<DenseAssembler> GrillageStrip() {
    // Deflection and the two rotations. In the Fix calls position 0 is therefore freedom 2, the
    // deflection, and position 1 is the twist about x.
    auto model = std::make_unique<DenseAssembler>(std::vector<int>{2, 3, 4});
    for (double x : {0.0, 4.0, 8.0}) model->AddNode(x, 0);
    auto member = [&](int a, int b) -> CEleBeamH2D& {
        auto& beam = model->Add(std::make_unique<CEleBeamH2D>(), {a, b});
        beam.m_fModulus = 3e7, beam.m_fShearModulus = 1.25e7, beam.m_fInertia = 2.133e-3, beam.m_fTorsion = 3e-3;
        return beam;
    };
    auto& q = AddLoad<CBeamH2D_FenBuLoad>(member(1, 2));
    q.m_fQ1 = q.m_fQ2 = -10, q.m_fLength = 4;
    auto& p = AddLoad<CBeamH2D_JiZhongLoad>(member(2, 3));
    // Force, torque and moment share one load object at the middle of the second 4 m span.
    p.m_fP = -30, p.m_fT = 5, p.m_fM = 8, p.m_fPos = 2;
    model->Fix(1, {0, 1});
    // Only the deflection is held, so twist and bending pass from one span to the next.
    model->Fix(2, {0});
    model->Fix(3, {0, 1});
    Check(model->Solve() == 1, "grillage solve");
    return model;
}

// A space frame: two columns 3 m high at x = 0 and x = 5 joined by a girder,
// and a cantilever from the girder's end along y; loads across both planes.
std::unique_ptr<DenseAssembler> SpaceFrame() {
    // With all six freedoms listed, position and freedom number coincide in the Fix calls.
    auto model = std::make_unique<DenseAssembler>(std::vector<int>{0, 1, 2, 3, 4, 5});
    model->AddNode(0, 0, 0);
    model->AddNode(0, 0, 3);
    model->AddNode(5, 0, 3);
    model->AddNode(5, 0, 0);
    model->AddNode(5, 3, 3);
    auto member = [&](int a, int b) -> CEleBeam3D& {
        auto& beam = model->Add(std::make_unique<CEleBeam3D>(), {a, b});
        beam.m_fModulus = 3e7, beam.m_fShearModulus = 1.25e7, beam.m_fArea = 0.16;
        // Equal stiffness about both cross axes, so the way the section is turned about the member
        // does not affect the solution.
        beam.m_fIy = 2.133e-3, beam.m_fIz = 2.133e-3, beam.m_fTorsion = 3.6e-3;
        return beam;
    };
    member(1, 2);
    auto& girder = member(2, 3);
    auto& q = AddLoad<CBeam3D_FenBuLoad>(girder);
    // Components 1 and 2 lie across the member, so the girder bends in two planes at once.
    q.m_fQ1[1] = q.m_fQ2[1] = -8, q.m_fQ1[2] = q.m_fQ2[2] = 3, q.m_fLength = 5;
    member(3, 4);
    auto& arm = member(3, 5);
    auto& p = AddLoad<CBeam3D_JiZhongLoad>(arm);
    // The arm is 3 m long, so position 3 puts the load on its free end, node 5.
    p.m_fF[1] = -10, p.m_fF[2] = 4, p.m_fPos = 3;
    model->Fix(1, {0, 1, 2, 3, 4, 5});
    model->Fix(4, {0, 1, 2, 3, 4, 5});
    Check(model->Solve() == 1, "space frame solve");
    return model;
}

void DrawBeams(DXF& drawing) {
    // Sketch, point and distributed loads, deformed shape, shear, moment and
    // the axial or torsion diagram, one band 8 m apart each.
    const Band frameBands[] = {{0, {0.15f, 0.0f, 0.0f}},  {1, {0.02f, 0.15f, 0.2f}},  {2, {0.06f, 0.15f, 0.5f}},
                               {4, {100.0f, 0.15f, 0.0f}}, {5, {0.05f, 0.15f, 0.0f}}, {7, {0.02f, 0.15f, 0.0f}},
                               {8, {0.05f, 0.15f, 0.0f}}};
    // Solved once; the bands below draw the same results again and again.
    auto frame = PortalFrame();
    float y = 0;
    for (const Band& band : frameBands) {
        DrawBand(drawing, Elements(*frame), band, 0, y, "portal frame");
        // Drawing units are thousandths of a metre, so the seven bands sit at 0, -8000 and so on
        // down to -48000.
        y -= 8000;
    }
    // The grillage has kind 6 where the frame has kind 8; the other kinds are common to both.
    const Band gridBands[] = {{0, {0.15f, 0.0f, 0.0f}},  {1, {0.02f, 0.15f, 0.2f}},  {2, {0.06f, 0.15f, 0.5f}},
                              {4, {100.0f, 0.15f, 0.0f}}, {5, {0.02f, 0.15f, 0.0f}}, {6, {0.05f, 0.15f, 0.0f}},
                              {7, {0.02f, 0.15f, 0.0f}}};
    auto grid = GrillageStrip();
    y = 0;
    for (const Band& band : gridBands) {
        // The frame is 6 m wide and ends at 6000, so a column starting at 12000 stays clear of it.
        DrawBand(drawing, Elements(*grid), band, 12000, y, "grillage");
        y -= 8000;
    }
}

void DrawBeam3D(DXF& drawing) {
    const Band bands[] = {{0, {0.15f, 0.0f, 0.0f}},  {1, {0.02f, 0.15f, 0.2f}},  {2, {0.06f, 0.15f, 0.5f}},
                          {4, {100.0f, 0.15f, 0.0f}}, {8, {0.02f, 0.15f, 0.0f}}, {9, {0.02f, 0.15f, 0.0f}}};
    auto frame = SpaceFrame();
    float x = 0;
    for (const Band& band : bands) {
        // DrawBand is not used here: the canvas is three-dimensional and goes in at a point with
        // three coordinates.
        auto canvas = NewMem3DDxf();
        float sizes[3] = {band.sizes[0], band.sizes[1], band.sizes[2]};
        for (CFemElement* e : Elements(*frame))
            Check(e->DrawDXF(band.kind, canvas.get(), sizes) == 1, "space frame kind " + std::to_string(band.kind));
        const float origin[3] = {x, 0, 0};
        Check(drawing.InsertDxf(canvas.get(), origin, nullptr, nullptr) == 1, "space frame insert");
        // Bands run along x here; a frame 5 m wide leaves about half of each 10000 step free.
        x += 10000;
    }
}

// An element with the nodes that carry its displacements.
struct Sample {
    // Declared before the element and so destroyed after it: the element is bound to these nodes
    // and must not outlast them.
    std::shared_ptr<DrawingNodes> nodes;
    std::shared_ptr<CFemElement> element;
};

using Corners = std::initializer_list<std::initializer_list<double>>;

template <class Element>
Sample Make(Corners xy, int freedoms, const std::function<void(Element&)>& setup) {
    Sample s{std::make_shared<DrawingNodes>(xy, freedoms), std::make_shared<Element>()};
    // The cast holds because the line above made the object as an Element.
    auto& e = static_cast<Element&>(*s.element);
    // Values shared by all samples; setup runs last and can still replace them.
    e.m_fE = 1000, e.m_fMu = 0.25, e.m_fT = 0.5;
    std::vector<int> indices;
    // Node k of the element is point k of xy, so the corner lists must follow the element's own
    // node order.
    for (int i = 0; i < static_cast<int>(xy.size()); ++i) indices.push_back(i);
    s.nodes->Bind(e, indices);
    setup(e);
    return s;
}

// Points run counterclockwise, and the first side goes from (0, 0) to (2, 0) in all four shapes,
// which lets them share one line load.
const Corners kTriangle{{0, 0, 0}, {2, 0, 0}, {0.5, 1.5, 0}};
// No two sides are parallel, so the quadrilaterals are not drawn just as rectangles.
const Corners kQuad{{0, 0, 0}, {2, 0, 0}, {2.2, 1.7, 0}, {0.5, 1.5, 0}};
// The corners first, then the middles of sides 1-2, 2-3 and 3-1.
const Corners kSixNodes{{0, 0, 0}, {2, 0, 0}, {0.5, 1.5, 0}, {1, 0, 0}, {1.25, 0.75, 0}, {0.25, 0.75, 0}};
// Four corners, the four side middles in the same turn, and the centre last.
const Corners kNineNodes{{0, 0, 0}, {2, 0, 0},    {2, 1.5, 0}, {0, 1.5, 0},   {1, 0, 0},
                         {2, 0.75, 0}, {1, 1.5, 0}, {0, 0.75, 0}, {1, 0.75, 0}};

template <class Point, class Line, class Area>
void MembraneLoads(CFemElement& e) {
    auto& p = AddLoad<Point>(e);
    // The point (1, 0.5) lies inside each of the shapes: at y = 0.5 the triangle reaches from
    // about 0.17 to 1.5.
    p.m_fP = 10, p.m_fTheta = kHalfPi, p.m_fX = 1, p.m_fY = 0.5;
    auto& q = AddLoad<Line>(e);
    // Covers the whole first side and grows from 2 to 3, a mean of 2.5 over 2 m and so 5 in all.
    q.m_fQ1 = 2, q.m_fQ2 = 3, q.m_fTheta = kHalfPi, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
    AddLoad<Area>(e).m_fQ = 4;
}

template <class Point, class Line, class Area>
void PlateLoads(CFemElement& e) {
    auto& p = AddLoad<Point>(e);
    // The same places as in MembraneLoads, but these load classes get no direction angle.
    p.m_fP = 5, p.m_fX = 1, p.m_fY = 0.5;
    auto& q = AddLoad<Line>(e);
    q.m_fQ1 = 2, q.m_fQ2 = 3, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
    AddLoad<Area>(e).m_fQ = 4;
}

template <class Element, class Point, class Line, class Area>
Sample Membrane(Corners xy) {
    return Make<Element>(xy, 3, [](Element& e) { MembraneLoads<Point, Line, Area>(e); });
}

template <class Element, class Point, class Line, class Area>
Sample Plate(Corners xy) {
    return Make<Element>(xy, 3, [](Element& e) {
        // Decided at compile time: plate classes without m_fK skip the assignment, which would not
        // compile for them, and so can share this helper.
        if constexpr (requires { e.m_fK; }) e.m_fK = 5.0 / 6.0;
        PlateLoads<Point, Line, Area>(e);
    });
}

struct Row {
    const char* name;
    std::vector<int> kinds;
    // Called when the row is drawn, so one sample at a time is alive.
    std::function<Sample()> build;
};

// One row per element class, one column 3.5 m wide per kind.
void DrawRows(DXF& drawing, const std::vector<Row>& rows, float sizes0, float sizes1, float sizes2) {
    float y = 0;
    for (const Row& row : rows) {
        Sample sample = row.build();
        float x = 0;
        for (int kind : row.kinds) {
            Band band{kind, {sizes0, sizes1, sizes2}};
            // Kind 4 is the deformed shape and needs its first size on another scale: 0.1 suits
            // the other kinds, and 20 replaces it here as 100 does for the beams.
            if (kind == 4) band.sizes[0] = 20;
            DrawBand(drawing, {sample.element.get()}, band, x, y, row.name);
            // The step follows the position in the list, not the kind: kind 12 is sixth in the
            // membrane list and lands at x = 17500. The shapes are at most 2.2 m by 1.7 m, so
            // cells of 3500 by 3000 keep them apart.
            x += 3500;
        }
        y -= 3000;
    }
}

void DrawMembranes(DXF& drawing) {
    // Also used for the two quadrilateral rows; the six-node and nine-node elements go without
    // kinds 12 to 14.
    const std::vector<int> triangle{0, 1, 2, 3, 4, 12, 13, 14};
    const std::vector<Row> rows{
        {"CElePlanTri3", triangle,
         [] { return Membrane<CElePlanTri3, CPlanTri3_DianLoad, CPlanTri3_XianLoad, CPlanTri3_MianLoad>(kTriangle); }},
        {"CElePlanTri3Rot", triangle,
         [] {
             return Membrane<CElePlanTri3Rot, CPlanTri3Rot_DianLoad, CPlanTri3Rot_XianLoad, CPlanTri3Rot_MianLoad>(
                 kTriangle);
         }},
        {"CElePlanQua4Rot", triangle,
         [] {
             return Membrane<CElePlanQua4Rot, CPlanQua4Rot_DianLoad, CPlanQua4Rot_XianLoad, CPlanQua4Rot_MianLoad>(
                 kQuad);
         }},
        {"CElePlanQua4RotArea", triangle,
         [] {
             return Membrane<CElePlanQua4RotArea, CPlanQua4RotArea_DianLoad, CPlanQua4RotArea_XianLoad,
                             CPlanQua4RotArea_MianLoad>(kQuad);
         }},
        {"CElePlanTri6DC", {0, 1, 2, 3, 4},
         [] {
             return Membrane<CElePlanTri6DC, CPlanTri6DC_DianLoad, CPlanTri6DC_XianLoad, CPlanTri6DC_MianLoad>(
                 kSixNodes);
         }},
        {"CElePlanQua8DCe", {0, 1, 2, 3, 4},
         [] {
             // Make is called directly because these loads have other fields than MembraneLoads
             // sets, and there is no line load in this row.
             return Make<CElePlanQua8DCe>(kNineNodes, 3, [](CElePlanQua8DCe& e) {
                 auto& p = AddLoad<CPlanQua8DC_DianLoad>(e);
                 // The angle is written as 90, where MembraneLoads passes kHalfPi; the value must
                 // not be carried over from one to the other.
                 p.m_fP = 10, p.m_fX = 1, p.m_fY = 0.5, p.m_fTheta = 90;
                 auto& q = AddLoad<CPlanQua8DC_MianLoad>(e);
                 q.m_fQn = 3, q.m_fQt = 1, q.m_fThird = 90, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0;
             });
         }},
    };
    DrawRows(drawing, rows, 0.1f, 0.1f, 0.1f);
}

void DrawPlates(DXF& drawing) {
    // The list of CElePlateTri3 with kinds 19 and 20 added, used by the three thick plate classes.
    const std::vector<int> thick{0, 1, 2, 3, 4, 6, 7, 9, 19, 20};
    const std::vector<Row> rows{
        {"CElePlateTri3", {0, 1, 2, 3, 4, 6, 7, 9},
         [] { return Plate<CElePlateTri3, CPlateTri3_DianLoad, CPlateTri3_XianLoad, CPlateTri3_MianLoad>(kTriangle); }},
        {"CElePlateTri3thick", thick,
         [] {
             return Plate<CElePlateTri3thick, CPlateTri3thick_DianLoad, CPlateTri3thick_XianLoad,
                          CPlateTri3thick_MianLoad>(kTriangle);
         }},
        {"CElePlateQua4", {0, 1, 2, 3, 4, 7},
         [] {
             // The loads of this class carry an angle, and the line load names its intensities
             // m_fA and m_fB, so PlateLoads cannot fill them.
             return Make<CElePlateQua4>(kQuad, 3, [](CElePlateQua4& e) {
                 auto& p = AddLoad<CPlateQua4_DianLoad>(e);
                 p.m_fP = 5, p.m_fX = 1, p.m_fY = 0.5, p.m_fAngle = 30;
                 auto& q = AddLoad<CPlateQua4_XianLoad>(e);
                 q.m_fA = 2, q.m_fB = 1, q.m_fX1 = 0, q.m_fY1 = 0, q.m_fX2 = 2, q.m_fY2 = 0, q.m_fAngle = 90;
                 AddLoad<CPlateQua4_MianLoad>(e).m_fQ = 4;
             });
         }},
        {"CElePlateQua4thick", thick,
         [] {
             return Plate<CElePlateQua4thick, CPlateQua4thick_DianLoad, CPlateQua4thick_XianLoad,
                          CPlateQua4thick_MianLoad>(kQuad);
         }},
        {"CElePlateQua4thickIso", thick,
         [] {
             return Plate<CElePlateQua4thickIso, CPlateQua4thickIso_DianLoad, CPlateQua4thickIso_XianLoad,
                          CPlateQua4thickIso_MianLoad>(kQuad);
         }},
    };
    DrawRows(drawing, rows, 0.1f, 0.1f, 0.1f);
}

bool ReadAll(const std::filesystem::path& path, std::string& out) {
    // Binary here and when the log is written, so no line ending is translated and the texts
    // compare byte for byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name: two folders make 3, and a fourth argument has to be exactly
    // --update.
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--update")) {
        std::fprintf(stderr, "usage: elemsolver_drawings_fixture <folder> <golden folder> [--update]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1], golden = argv[2];
    const bool update = argc == 4;
    std::error_code ignored;
    // An error is not reported at this point; a folder that cannot be used shows when the first
    // drawing is written.
    std::filesystem::create_directories(folder, ignored);
    struct Scene {
        const char* name;
        // Chooses the kind of drawing the scene receives; DrawBeam3D inserts canvases from
        // NewMem3DDxf and needs one of the same kind.
        bool threeD;
        void (*draw)(DXF&);
    };
    const Scene scenes[] = {{"fem_beams", false, DrawBeams},
                            {"fem_beam3d", true, DrawBeam3D},
                            {"fem_membranes", false, DrawMembranes},
                            {"fem_plates", false, DrawPlates}};
    int status = 0;
    for (const Scene& scene : scenes) {
        std::unique_ptr<DXF> drawing;
        if (scene.threeD)
            drawing = NewMem3DDxf();
        else
            drawing = CBase_SGT::NewMemDxf();
        try {
            scene.draw(*drawing);
        } catch (const Failure& failure) {
            std::fprintf(stderr, "%s: %s failed\n", scene.name, failure.what.c_str());
            // Ends the whole run, so later scenes are not drawn.
            return 2;
        }
        drawing->Write_Tables();
        // Written before the logs are compared, so the drawing is there to look at when they
        // differ.
        if (drawing->Write_MemDxf_To_File((folder / (std::string(scene.name) + ".dxf")).string()) != 1) {
            std::fprintf(stderr, "%s: cannot write the drawing\n", scene.name);
            return 2;
        }
        const std::string log = EntityLog(*drawing);
        const std::filesystem::path logPath = golden / (std::string(scene.name) + ".txt");
        if (update) {
            std::ofstream out(logPath, std::ios::binary);
            out << log;
            if (!out) return 2;
            // Skips the comparison, so an update run ends with 0 unless something fails.
            continue;
        }
        std::string committed;
        // A log that cannot be read gives 2, not 1: there was nothing to compare with.
        if (!ReadAll(logPath, committed)) {
            std::fprintf(stderr, "%s: no golden log %s\n", scene.name, logPath.string().c_str());
            return 2;
        }
        if (committed != log) {
            std::fprintf(stderr, "%s: the drawing differs from %s\n", scene.name, logPath.string().c_str());
            // The loop goes on, so one run names every differing scene; a failure in a later one
            // still returns 2.
            status = 1;
        }
    }
    return status;
}
