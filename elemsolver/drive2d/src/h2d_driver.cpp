// The horizontal driver's lifecycle and pipeline, the nodes of points and
// lines, the grillage beams along line members and the supports.

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <cmath>
#include <numbers>

#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_messages.h"

CFemEasyH2D::CFemEasyH2D() { Init(); }

// Within a destructor this calls the Clear of this class, so a derived class has to release its
// own data itself.
CFemEasyH2D::~CFemEasyH2D() { Clear(); }

int CFemEasyH2D::Init() {
    return elemsolver::InitDriverTrees(m_treeNodes, m_pNodeTree, m_pEleTree, [this] { Clear(); });
}

// The trees and searches refer to nodes and elements of the model, so they are released before the
// base class clears its data.
int CFemEasyH2D::Clear() {
    elemsolver::ReleaseDriverTrees(m_treeNodes, m_pNodeTree, m_pEleTree, m_searches);
    m_pChang = nullptr;
    CFemH2D::Clear();
    return 1;
}

// The stages are given in the order they depend on each other: supports address nodes by the
// numbers handed out in PouFen, and loads look for the elements made there. Nothing runs when the
// reset reports failure.
int CFemEasyH2D::FillFemData() {
    if (!elemsolver::ResetForFill(m_pFemData, m_treeNodes.get(), m_pEleTree.get(), m_searches)) return 0;
    return elemsolver::RunFillStages(
        *m_pFemData, elemsolver::DriverStages([this] { return PouFen(0); }, [this] { return ChuLiYueShu(); },
                                              [this] { return FreedomCheck(); }, [this] { return DealJiaoJie(); },
                                              [this] { return FenPeiHeZai(); }));
}

int CFemEasyH2D::PouFen(int) {
    // Nodes of points and lines enter the tree before any area is meshed, so that plates and beams
    // can later find them by position.
    elemsolver::AddPointAndLineNodes(*m_pFemData, *m_treeNodes, [this](CJsLine& line, std::vector<CFemNode*>& out) {
        return AddLineSFemNode(&line, out);
    });
    const int areas = PouFenMianGouJian();
    // Without members meshing numbers no node: number the tree's nodes so
    // that supports can address them.
    if (m_nodes.empty()) NumberNodes();
    // Beams come after the areas, because they are built on numbered nodes.
    const int lines = PouFenLineGouJian();
    if (lines < 0) tell_error(3, "剖分杆件出错");
    return areas + lines;
}

int CFemEasyH2D::NumberNodes() { return m_treeNodes->NumberInto(m_nodes); }

// Works on m_nodes and therefore finds only nodes that have been numbered. The search kept in
// m_searches.nodes is the one the supports use too. Callers with a straight line pass zeros for
// the centre and for arc.
int CFemEasyH2D::GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                              std::vector<CFemNode*>& out) {
    return m_searches.nodes.Collect(m_nodes, x1, y1, x2, y2, xc, yc, arc, out);
}

// Gives 0 and leaves out untouched when the line or one of its ends is missing. Meshing and load
// distribution both call this for the same line, so a repeated call must yield the same division;
// otherwise loads would be cut into pieces that match no beam.
int CFemEasyH2D::AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) return 0;
    return line->m_bArc ? _AddArcSFemNode(line, out) : _AddLineSFemNode(line, out);
}

int CFemEasyH2D::_AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideStraightLine(*m_treeNodes, *line, out);
}

int CFemEasyH2D::_AddArcSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideArcLine(*m_treeNodes, *line, out);
}

int CFemEasyH2D::PouFenLineGouJian() {
    // The callbacks run from here: one divides the line, one makes a beam for a piece, one adds
    // the member's loads. The loads look for beams of the member, so they need the beams to exist.
    return elemsolver::MeshLineMembers(
        *m_pFemData, *m_pEleTree,
        [this](CJsLine* line, std::vector<CFemNode*>& out) { return AddLineSFemNode(line, out); },
        [this](const double* x, const double* y, CJsLineGouJian& member) -> CFemElement* {
            CEleBeamH2D* beam = nullptr;
            AddEleBeamH2D(x, y, &member, &beam);
            return beam;
        },
        [this](CJsLineGouJian& member) { AddLineLoad(&member); });
}

// Finds both end nodes by position and gives 0 when the pair is not found.
int CFemEasyH2D::AddEleBeamH2D(const double* x, const double* y, CJsLineGouJian* member, CEleBeamH2D** out) {
    if (out) *out = nullptr;
    CFemNode *first = nullptr, *second = nullptr;
    if (!elemsolver::FindNodePair(*m_treeNodes, x, y, first, second)) return 0;
    return AddEleBeamH2D(first, second, member, out);
}

// Ownership of the element is passed on here, while memberList holds plain pointers that must not
// be used after the model is cleared.
void CFemEasyH2D::AddElementToModel(std::unique_ptr<CFemElement> element, std::vector<CFemElement*>& memberList,
                                    bool listAtNodes) {
    elemsolver::AttachElement(m_elements, std::move(element), memberList, listAtNodes);
}

// Gives 0 when no beam can be made between the two nodes. Section and material values are copied
// before the commit, so the beam is complete when it joins the model.
int CFemEasyH2D::AddEleBeamH2D(CFemNode* first, CFemNode* second, CJsLineGouJian* member, CEleBeamH2D** out) {
    if (out) *out = nullptr;
    auto beam = elemsolver::BeamBetween<CEleBeamH2D>(m_nodes, *first, *second, *member);
    if (!beam) return 0;
    beam->m_fModulus = member->m_fE;
    beam->m_fInertia = member->m_fIy;
    beam->m_fTorsion = member->m_fIt;
    beam->m_fShearModulus = member->m_fG;
    beam->m_fShearFactor = member->m_fFai;
    beam->m_fFoundWidth = member->m_fB;
    beam->m_fFoundModulus = member->m_fK;
    beam->m_fPoisson = member->m_fMju;
    beam->m_fArea = member->m_fA;
    return elemsolver::CommitMemberBeam(
        *m_pEleTree, m_elements, std::move(beam), *member,
        [member](CEleBeamH2D& raw) {
            auto weight = elemsolver::WholeBeamWeight<CBeamH2D_FenBuLoad>(raw.Length());
            // Weight per length, equal at both ends: m_fGama 25 and an area of 0.12 give -3.
            weight->m_fQ1 = weight->m_fQ2 = -member->m_fGama * member->m_fA;
            return weight;
        },
        out);
}

int CFemEasyH2D::ChuLiYueShu() {
    return elemsolver::ApplyModelSupports(
        *m_pFemData, *m_treeNodes, m_nodes, m_searches.nodes,
        [this](int node, int dof, const CJsNode* point, const CJsLine* line) {
            // A support comes from a point or, when point is null, from a line. Points store their
            // angle in degrees, so 90 becomes 1.5708; supports from lines are not turned.
            if (point)
                AddDianYueShu(node, point->m_eYS[dof], dof, point->m_fAngle * std::numbers::pi / 180.0,
                              point->m_fYSValue[dof], 0);
            else
                AddDianYueShu(node, line->m_eYS[dof], dof, 0.0, line->m_fYSValue[dof], 0);
        });
}

// Returns 0 for kind 0 or an unknown node number and 1 otherwise, even when a spring below 1e-10
// was passed over. A node has one m_nCoord, so a later turned support replaces the coordinate
// number of an earlier one.
int CFemEasyH2D::AddDianYueShu(int nodeNumber, int kind, int dof, double angle, double value, int) {
    if (kind == 0) return 0;
    if (nodeNumber < 1 || nodeNumber > static_cast<int>(m_nodes.size())) return 0;
    CFemNode& node = *m_nodes[static_cast<std::size_t>(nodeNumber - 1)];
    switch (kind) {
        case YUESHU_SPRING:
            if (std::fabs(value) >= 1e-10) {
                node.AddYueShu(dof, YUESHU_SPRING, value);
                if (std::fabs(angle) > 1e-6) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            }
            break;
        case YUESHU_FIXED:
            node.AddYueShu(dof, YUESHU_FIXED, 0.0);
            break;
        case YUESHU_GIVEN_DISP:
            if (std::fabs(angle) > 1e-6) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            node.AddYueShu(dof, YUESHU_GIVEN_DISP, value);
            break;
        default:
            break;
    }
    return 1;
}

int CFemEasyH2D::FreedomCheck() { return 1; }

// Adds nothing, since weight loads are attached as CommitPlate and AddEleBeamH2D create the
// elements.
int CFemEasyH2D::DanYuanZiZhong() { return 1; }

int CFemEasyH2D::CheckData() {
    // The model data has to be present and pass ShuJian before the base class looks at the
    // elements.
    if (!m_pFemData || m_pFemData->ShuJian(1) == 0) return 0;
    return CFemH2D::CheckData();
}

int CFemEasyH2D::IfGuLiDian(CFemNode* node) { return elemsolver::IsIsolatedNode(m_nodes, node); }
