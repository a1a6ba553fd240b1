// The vertical driver's lifecycle and pipeline, the nodes of points, lines
// and arcs, the frame beams along line members, the supports and the
// freedom check.

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <cmath>
#include <numbers>

#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_spring2d.h"
#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_easy_v2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/plan_tri3_dian_load.h"
#include "elemsolver/plan_tri3_rot_dian_load.h"

CFemEasyV2D::CFemEasyV2D() { Init(); }

CFemEasyV2D::~CFemEasyV2D() { Clear(); }

// The clean-up goes in as a callback beside the two trees and the node pointer, so InitDriverTrees
// decides when Clear runs while it sets them up.
int CFemEasyV2D::Init() {
    return elemsolver::InitDriverTrees(m_treeNodes, m_pNodeTree, m_pEleTree, [this] { Clear(); });
}

// The element tree holds raw pointers to elements that m_elements owns, so the trees and the
// searches are released before the base class clears its own data.
int CFemEasyV2D::Clear() {
    elemsolver::ReleaseDriverTrees(m_treeNodes, m_pNodeTree, m_pEleTree, m_searches);
    m_pChang = nullptr;
    CFemV2D::Clear();
    return 1;
}

// Returns 0 without running a stage when ResetForFill refuses. The later stages lean on the mesh:
// supports address nodes by the numbers PouFen leaves in m_nodes, and FreedomCheck reads each
// node's element list. Line loads are attached during PouFen already, through the callback in
// PouFenLineGouJian, not in the load stage.
int CFemEasyV2D::FillFemData() {
    if (!elemsolver::ResetForFill(m_pFemData, m_treeNodes.get(), m_pEleTree.get(), m_searches)) return 0;
    return elemsolver::RunFillStages(
        *m_pFemData, elemsolver::DriverStages([this] { return PouFen(0); }, [this] { return ChuLiYueShu(); },
                                              [this] { return FreedomCheck(); }, [this] { return DealJiaoJie(); },
                                              [this] { return FenPeiHeZai(); }));
}

// The int argument is ignored. Nodes of points and lines enter the tree before any member is
// meshed, then areas are meshed, then line members, whose beams look up their end nodes in that
// tree.
int CFemEasyV2D::PouFen(int) {
    elemsolver::AddPointAndLineNodes(*m_pFemData, *m_treeNodes, [this](CJsLine& line, std::vector<CFemNode*>& out) {
        return AddLineSFemNode(&line, out);
    });
    const int areas = PouFenMianGouJian();
    // Without members meshing numbers no node: number the tree's nodes so
    // that supports can address them.
    if (m_nodes.empty()) m_treeNodes->NumberInto(m_nodes);
    // Counted between area and line meshing, so the difference to the later count is the number of
    // beams: 120 here and 150 afterwards are reported as 150 elements, 30 beams and 120 triangles.
    // Spring elements are not in it, since supports come later.
    const int areaElements = m_pEleTree->Count();
    const int lines = PouFenLineGouJian();
    if (lines < 0) tell_error(3, "剖分杆件出错");
    const int elements = m_pEleTree->Count();
    tell_error1(12, "\n共有%d个结点, 共有%d个有限单元(%d个杆单元和%d三角单元)。\n", static_cast<int>(m_nodes.size()),
                elements, elements - areaElements, areaElements);
    return areas + lines;
}

// Appends to out the nodes lying on the line from point 1 to point 2. The centre matters only when
// arc is nonzero; a straight line goes through the node search kept in m_searches.
int CFemEasyV2D::GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                              std::vector<CFemNode*>& out) {
    if (arc) return _GetArcSNode(xc, yc, x1, y1, x2, y2, out);
    return m_searches.nodes.Collect(m_nodes, x1, y1, x2, y2, 0, 0, 0, out);
}

// Scans all nodes and keeps those at the arc's radius, within 1e-6, and on the arc's side of the
// chord. Swapping the end points picks the other part of the circle. The result is in the order of
// m_nodes, not along the arc, so a caller that needs the order must sort, as LinearLoad does.
int CFemEasyV2D::_GetArcSNode(double xc, double yc, double x1, double y1, double x2, double y2,
                              std::vector<CFemNode*>& out) {
    const double radius = get_dist(xc, yc, x1, y1);
    int count = 0;
    for (const auto& node : m_nodes) {
        if (std::fabs(get_dist(xc, yc, node->m_x, node->m_y) - radius) >= 1e-6) continue;
        // A determinant of zero, as at an end point, keeps the node.
        if (det_tri(x1, y1, node->m_x, node->m_y, x2, y2) < 0) continue;
        out.push_back(node.get());
        ++count;
    }
    return count;
}

// A null line or one without both end nodes gives 0 and leaves out as it was.
int CFemEasyV2D::AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) return 0;
    return line->m_bArc ? _AddArcSFemNode(line, out) : _AddLineSFemNode(line, out);
}

int CFemEasyV2D::_AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideStraightLine(*m_treeNodes, *line, out);
}

int CFemEasyV2D::_AddArcSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideArcLine(*m_treeNodes, *line, out, true);
}

// The load callback searches the member for beams to carry its loads, so it depends on the beams
// made by the callback before it. That one yields null when no beam could be made, because
// AddEleBeamV2D clears its output first.
int CFemEasyV2D::PouFenLineGouJian() {
    return elemsolver::MeshLineMembers(
        *m_pFemData, *m_pEleTree,
        [this](CJsLine* line, std::vector<CFemNode*>& out) { return AddLineSFemNode(line, out); },
        [this](const double* x, const double* y, CJsLineGouJian& member) -> CFemElement* {
            CEleBeamV2D* beam = nullptr;
            AddEleBeamV2D(x, y, &member, &beam);
            return beam;
        },
        [this](CJsLineGouJian& member) { AddLineLoad(&member); });
}

// Takes the end coordinates instead of nodes. If the tree does not yield both end nodes, nothing
// is made, the result is 0 and *out is null.
int CFemEasyV2D::AddEleBeamV2D(const double* x, const double* y, CJsLineGouJian* member, CEleBeamV2D** out) {
    if (out) *out = nullptr;
    CFemNode *first = nullptr, *second = nullptr;
    if (!elemsolver::FindNodePair(*m_treeNodes, x, y, first, second)) return 0;
    return AddEleBeamV2D(first, second, member, out);
}

// The member must not be null, since its section and material values are read without a test. When
// BeamBetween gives no beam the result is 0.
int CFemEasyV2D::AddEleBeamV2D(CFemNode* first, CFemNode* second, CJsLineGouJian* member, CEleBeamV2D** out) {
    if (out) *out = nullptr;
    auto beam = elemsolver::BeamBetween<CEleBeamV2D>(m_nodes, *first, *second, *member);
    if (!beam) return 0;
    beam->m_fModulus = member->m_fE;
    beam->m_fInertia = member->m_fIy;
    beam->m_fArea = member->m_fA;
    beam->m_fThermal = member->m_fAlfa;
    // Self weight acts down, (0, -gamma A) per length, whichever way the
    // beam runs: transverse -w cos(theta), axial -w sin(theta).
    return elemsolver::CommitMemberBeam(
        *m_pEleTree, m_elements, std::move(beam), *member,
        [member](CEleBeamV2D& raw) {
            // Weight per length: gamma 25 and area 0.18 give w = 4.5. A level beam running to the
            // right (theta 0) gets transverse -4.5 and axial 0; one running straight up (theta
            // pi/2) gets transverse 0 and axial -4.5.
            const double w = member->m_fGama * member->m_fA;
            const CFemNode& a = *raw.m_nodes[0];
            const CFemNode& b = *raw.m_nodes[1];
            const double theta = get_line_angle(a.m_x, a.m_y, b.m_x, b.m_y);
            auto weight = elemsolver::WholeBeamWeight<CBeamV2D_FenBuLoad>(raw.Length());
            weight->m_fQ1 = weight->m_fQ2 = -w * std::cos(theta);
            weight->m_fP1 = weight->m_fP2 = -w * std::sin(theta);
            return weight;
        },
        out);
}

// Each support arrives with either its point or its line. Only a point brings an angle of its own;
// supports of a line act in the global directions, angle 0.
int CFemEasyV2D::ChuLiYueShu() {
    return elemsolver::ApplyModelSupports(
        *m_pFemData, *m_treeNodes, m_nodes, m_searches.nodes,
        [this](int node, int dof, const CJsNode* point, const CJsLine* line) {
            if (point) {
                // The model holds degrees, AddDianYueShu wants radians: 45 becomes about 0.7854.
                const auto angle = static_cast<float>(point->m_fAngle * std::numbers::pi / 180.0);
                AddDianYueShu(node, point->m_eYS[dof], dof, angle, point->m_fYSValue[dof],
                              static_cast<unsigned long>(point->m_nID));
            } else {
                AddDianYueShu(node, line->m_eYS[dof], dof, 0.0, line->m_fYSValue[dof],
                              static_cast<unsigned long>(line->m_nID));
            }
        });
}

// Kind 1 (spring): nothing below 1e-15; a spring constraint on the dof
// (the node turned into the support's angle) or, with m_bSpringEle, a
// spring element. Kind 2 (fixed): the dof fixed; a translation puts the
// node into the support's angle, and fixing it again in another angle
// fixes the other translation too. Kind 3 (given displacement) in the
// support's angle. Other kinds: nothing.
int CFemEasyV2D::AddDianYueShu(int nodeNumber, int kind, int dof, double angle, double value, unsigned long id) {
    if (kind == YUESHU_FREE) return 0;
    // Node numbers count from 1, so number 1 is m_nodes[0]; a number outside the list is refused
    // with 0.
    if (nodeNumber < 1 || nodeNumber > static_cast<int>(m_nodes.size())) return 0;
    CFemNode& node = *m_nodes[static_cast<std::size_t>(nodeNumber - 1)];
    const bool turned = std::fabs(static_cast<float>(angle)) > 1e-6f;
    switch (kind) {
        case YUESHU_SPRING:
            if (std::fabs(value) < 1e-15) break;
            // Leaves before m_nCoord is touched: the spring element carries the direction itself,
            // so the node keeps its axes.
            if (m_bSpringEle) return AddSpringElement(node, dof, angle, value, id);
            node.AddYueShu(dof, YUESHU_SPRING, value);
            if (turned) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            break;
        case YUESHU_FIXED: {
            const int changed = node.AddYueShu(dof, YUESHU_FIXED, 0.0);
            // The rotation is the same in any axes of the plane, so fixing it needs no coordinate
            // system.
            if (dof == 2) break;
            // m_nCoord counts from 1 in m_coordinates; a value outside that range means angle 0.
            // The old angle has to be read before m_nCoord is overwritten below.
            const std::size_t system = static_cast<std::size_t>(node.m_nCoord);
            const double before =
                system >= 1 && system <= m_coordinates.size() ? m_coordinates[system - 1]->m_fPrecession : 0.0;
            if (turned) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            // A node fixed in dof 0 at angle 0 and again in dof 0 at pi/4 is held in two different
            // directions, which leaves no translation free, so dof 1 is fixed as well.
            if (std::fabs(before - angle) > 1e-6 && changed == 0) node.AddYueShu(dof == 0 ? 1 : 0, YUESHU_FIXED, 0.0);
            break;
        }
        case YUESHU_GIVEN_DISP:
            if (std::fabs(angle) > 0.00001) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            node.AddYueShu(dof, YUESHU_GIVEN_DISP, value);
            break;
        default:
            break;
    }
    return 1;
}

// Dof 1 acts a quarter turn from the support's angle: angle 0 with value 1000 gives direction
// pi/2, k = 1000, kr = 0. A rotation spring keeps the support's angle, so it shares one element
// with a dof 0 spring of that angle.
int CFemEasyV2D::AddSpringElement(CFemNode& node, int dof, double angle, double value, unsigned long id) {
    const double direction = dof == 1 ? angle + std::numbers::pi / 2 : angle;
    const double k = dof == 2 ? 0.0 : value, kr = dof == 2 ? value : 0.0;
    // A spring of the same direction at the node takes the stiffness.
    for (CFemElement* element : node.m_elements) {
        if (element->m_nType != CEleSpring2D::kType) continue;
        auto& spring = static_cast<CEleSpring2D&>(*element);
        // An exact comparison: supports with the same angle and dof give the same double, while
        // even a slightly different angle gets its own element.
        if (spring.m_fAngle != direction) continue;
        spring.m_fK += k;
        spring.m_fKr += kr;
        return 1;
    }
    auto spring = std::make_unique<CEleSpring2D>();
    spring->m_nNum = static_cast<int>(m_elements.size()) + 1;
    spring->m_nNodeNum = node.m_nNum;
    spring->m_nodes.push_back(&node);
    spring->m_nID = static_cast<int>(id);
    spring->m_fK = k;
    spring->m_fKr = kr;
    spring->m_fAngle = direction;
    // The tree comes first. If it refuses the spring, the element is destroyed on return and
    // neither the node nor m_elements refers to it.
    if (!m_pEleTree->Insert(spring.get(), 0)) return 1;
    // Taken before the move, which leaves the unique_ptr empty; the node's list needs a plain
    // pointer.
    CEleSpring2D* raw = spring.get();
    m_elements.push_back(std::move(spring));
    node.m_elements.push_back(raw);
    return 1;
}

// A node whose elements give no rotational stiffness would leave a zero row in the equations, so
// its rotation is fixed. Needs the complete element lists of the nodes; an empty tree gives 0.
int CFemEasyV2D::FreedomCheck() {
    if (m_pNodeTree->IsEmpty()) return 0;
    m_pNodeTree->ForEach([this](CFemNode* node) {
        if (FindNodeFreedom(node) != 3) node->AddYueShu(2, YUESHU_FIXED, 0.0);
    });
    return 1;
}

// One beam or one rotational triangle is enough for three freedoms. Springs do not count, and a
// node without elements has two.
int CFemEasyV2D::FindNodeFreedom(CFemNode* node) {
    for (const CFemElement* element : node->m_elements)
        if (element->m_nType == CEleBeamV2D::kType || element->m_nType == CElePlanTri3Rot::kType) return 3;
    return 2;
}

// Puts each triangle's weight at its centroid as a point load in case 1. The load is appended, so
// a second call on the same elements doubles the weight.
int CFemEasyV2D::DanYuanZiZhong() {
    m_pEleTree->ForEach([](CFemElement* element) {
        const int type = element->m_nType;
        if ((type != CElePlanTri3::kType && type != CElePlanTri3Rot::kType) || element->m_nodes.size() != 3) return;
        auto& triangle = static_cast<CElePlanTriangle&>(*element);
        float xs[3], ys[3];
        double cx = 0, cy = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            xs[k] = static_cast<float>(element->m_nodes[k]->m_x);
            ys[k] = static_cast<float>(element->m_nodes[k]->m_y);
            cx += element->m_nodes[k]->m_x / 3.0;
            cy += element->m_nodes[k]->m_y / 3.0;
        }
        // The sign of the area depends on the order of the corners, so only its size is used.
        const float area = std::fabs(area_poli(3, xs, ys));
        // The element's third material value is its unit weight.
        const double weight = -area * triangle.m_fK * triangle.m_fT;
        if (std::fabs(weight) <= 1e-10) return;
        std::unique_ptr<CPlanPointLoadRecord> load;
        if (type == CElePlanTri3::kType) {
            load = std::make_unique<CPlanTri3_DianLoad>();
        } else {
            load = std::make_unique<CPlanTri3Rot_DianLoad>();
        }
        load->m_fP = weight;
        // The direction pi/2 points up and the weight is negative, so the force acts down: area
        // 0.5 with a product m_fK * m_fT of 5 gives -2.5.
        load->m_fTheta = std::numbers::pi / 2;
        load->m_fX = cx, load->m_fY = cy;
        load->m_nCase = 1;
        load->m_nID = element->m_nID;
        element->m_loads.push_back(std::move(load));
    });
    return 1;
}

// Null data or a zero from ShuJian(1) is refused before the base class checks anything.
int CFemEasyV2D::CheckData() {
    if (!m_pFemData || m_pFemData->ShuJian(1) == 0) return 0;
    return CFemV2D::CheckData();
}

int CFemEasyV2D::IfGuLiDian(CFemNode* node) { return elemsolver::IsIsolatedNode(m_nodes, node); }
