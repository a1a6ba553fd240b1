// The line members meshed into 3D beams: segments on the line's division
// nodes, rigid portions where the member covers part of its line, section
// values at mid-segment, end releases and self weight; then the member's
// line loads.

#include <cmath>
#include <memory>

#include "calcframe/messages.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/load_frames3d.h"

namespace elemsolver::loads3d {

// Turns line members into 3D beam elements and gives them their loads. The mesher walks the nodes
// on a member's line, works out how much of each segment the member covers, and passes
// coordinates, section values and rigid shares down: one step finds the two nodes by position, the
// next builds the beam, adds its self weight and registers it. The member's line loads follow once
// its beams exist.
double Distance(const CFemNode* a, double x, double y, double z) {
    return std::sqrt((a->m_x - x) * (a->m_x - x) + (a->m_y - y) * (a->m_y - y) + (a->m_z - z) * (a->m_z - z));
}

// A global value set in a beam's local axes.
void GlobalIntoBeam(CEleBeam3D& beam, const double* global, double* local) {
    // The matrix holds the axes in columns, so SetFromRows, which multiplies by the transpose,
    // gives the components along them; six values are read and six written.
    double lambda[9];
    beam.Lambda(lambda);  // columns: the local axes
    SetFromRows(lambda, global, local);
}

}  // namespace elemsolver::loads3d
using namespace elemsolver::loads3d;

int CFemEasy3D::PouFenLineGouJian() {
    // Numbering carries on from the tree's count and advances only for beams really added, so
    // refused segments leave no gaps; it replaces the number set in _AddEleBeam3D.
    int next = m_pEleTree->Count() + 1;
    const int m = static_cast<int>(m_pFemData->m_cLineGJ.size());
    for (int i = 0; i < m; ++i) {
        CJsLineGouJian3D* member = m_pFemData->m_cLineGJ[static_cast<std::size_t>(i)].get();
        m_nMeshTry = 1;
        if (i % 100 == 0) tell_error2(100, "正在剖分第: %d+/%d线构件", i, m);
        Show_JsProgress((i + 1) * 100 / m);
        member->m_cFemEle.clear();
        if (member->m_bVirtual || !member->m_pJsLine) continue;
        CJsLine3D* line = member->m_pJsLine;
        const double L = line->GetLength();
        std::vector<CFemNode*> row;
        AddLineSFemNode3D(line, row);
        const int k = static_cast<int>(row.size());
        const CJsNode3D* first = line->m_pNode[0];
        const double s0 = member->m_fPos[0];
        const double e0 = member->m_fPos[0] + member->m_fPos[1];
        const bool curved = line->m_nLineType != 0;
        for (int j = 0; j + 1 < k; ++j) {
            CFemNode* a = row[static_cast<std::size_t>(j)];
            CFemNode* b = row[static_cast<std::size_t>(j + 1)];
            member->m_cFemNode.push_back(a);
            if (j == k - 2) member->m_cFemNode.push_back(b);
            // Position of b along the line from its start; a is then taken to lie one chord before
            // it.
            const double sb = line->_GetLength(first->m_fx, first->m_fy, first->m_fz, b->m_x, b->m_y, b->m_z,
                                               line->m_fCenter[0], line->m_fCenter[1], line->m_fCenter[2],
                                               curved ? 1 : 0);
            const double chord = Distance(a, b->m_x, b->m_y, b->m_z);
            const double u0 = (sb - chord) / L;
            const double u1 = sb / L;
            // Shares of the chord, not of the line. With L = 10, a segment from 2 to 4 and a
            // member covering 0.25 to 0.35, u0 = 0.2 and u1 = 0.4: the start gives 10 * 0.05 / 2 =
            // 0.25, the end also 0.25, and half the segment stays flexible.
            double rigid[2] = {u0 < s0 ? L * (s0 - u0) / chord : 0.0, u1 > e0 ? (u1 - e0) * L / chord : 0.0};
            // For a segment wholly outside the member the formula gives a share above 1; it is set
            // to the exact pair {1, 0} or {0, 1} that _AddEleBeam3D recognises.
            if (u1 < s0) rigid[0] = 1.0, rigid[1] = 0.0;
            if (u0 > e0) rigid[0] = 0.0, rigid[1] = 1.0;
            // Goes by segment count, not length: four segments give 0.125, 0.375, 0.625 and 0.875.
            // The loop needs k >= 2, so the divisor is at least 1.
            const double t = (j + 0.5) / (k - 1);
            const auto at = [t](const double* v) { return v[0] + (v[1] - v[0]) * t; };
            const double sections[3] = {at(member->m_fSec1), at(member->m_fSec2), at(member->m_fSec3)};
            const double x[2] = {a->m_x, b->m_x}, y[2] = {a->m_y, b->m_y}, z[2] = {a->m_z, b->m_z};
            CEleBeam3D* element = nullptr;
            if (AddEleBeam3D(x, y, z, at(member->m_fA), sections, member, element, rigid) && element)
                element->m_nNum = next++;
        }
        AddLineLoad(nullptr, member);
    }
    return 1;
}

// Finds both end nodes again by position and refuses a segment with a missing node or with both
// ends on one node, which would have no length; element stays null then.
int CFemEasy3D::AddEleBeam3D(const double* x, const double* y, const double* z, double area,
                             const double* sections, CJsLineGouJian3D* member, CEleBeam3D*& element,
                             const double* rigid) {
    element = nullptr;
    CFemNode probe0(6), probe1(6);
    probe0.m_x = x[0], probe0.m_y = y[0], probe0.m_z = z[0];
    probe1.m_x = x[1], probe1.m_y = y[1], probe1.m_z = z[1];
    CFemNode* first = FindNodeInFemTree(&probe0);
    CFemNode* second = FindNodeInFemTree(&probe1);
    if (!first || !second || first == second) return 0;
    return _AddEleBeam3D(first, second, member, element, area, sections, rigid);
}

// Returns 0 with element null when a node number is out of range or the tree refuses the beam,
// which is then freed by its unique_ptr. Node numbers are one-based.
int CFemEasy3D::_AddEleBeam3D(CFemNode* first, CFemNode* second, CJsLineGouJian3D* member, CEleBeam3D*& element,
                              double area, const double* sections, const double* rigid) {
    element = nullptr;
    const int count = static_cast<int>(m_nodes.size());
    if (first->m_nNum < 1 || first->m_nNum > count || second->m_nNum < 1 || second->m_nNum > count) return 0;
    auto beam = std::make_unique<CEleBeam3D>();
    beam->m_nNodeNum[0] = first->m_nNum;
    beam->m_nNodeNum[1] = second->m_nNum;
    beam->m_nodes.push_back(m_nodes[static_cast<std::size_t>(first->m_nNum - 1)].get());
    beam->m_nodes.push_back(m_nodes[static_cast<std::size_t>(second->m_nNum - 1)].get());
    const double tol = m_pFemData->m_fTol;
    const double r0 = rigid[0], r1 = rigid[1];
    const bool outside = (std::fabs(r0 - 1.0) < tol && std::fabs(r1) < tol) ||
                         (std::fabs(r1 - 1.0) < tol && std::fabs(r0) < tol);
    // Outside the member no flexible part is left. Instead of a middle share of 0, the whole
    // length becomes a beam with 100000 times the modulus.
    if (outside) {
        beam->m_fModulus = member->m_fE * 100000.0;
        beam->m_fRigid[0] = 0.0, beam->m_fRigid[1] = 1.0, beam->m_fRigid[2] = 0.0;
    } else {
        beam->m_fModulus = member->m_fE;
        beam->m_fRigid[0] = r0, beam->m_fRigid[1] = 1.0 - r0 - r1, beam->m_fRigid[2] = r1;
    }
    beam->m_fShearModulus = member->m_fG;
    beam->m_fBeta = member->m_fRollAngle;
    beam->m_fArea = area;
    beam->m_fTorsion = sections[0];
    beam->m_fIy = sections[1];
    beam->m_fIz = sections[2];
    beam->m_fThermal = member->m_fAlfa;
    beam->m_fWork = member->m_fLoadCoef;

    const CJsLine3D* line = member->m_pJsLine;
    const CJsNode3D* s = line->m_pNode[0];
    const CJsNode3D* e = line->m_pNode[1];
    const int j0 = member->m_bJiao[0], j1 = member->m_bJiao[1];
    const CFemNode* n1 = beam->m_nodes[0];
    const CFemNode* n2 = beam->m_nodes[1];
    if (j0) {
        if (Distance(n1, s->m_fx, s->m_fy, s->m_fz) < 0.001) beam->m_nRelease[0] = j0;
        if (Distance(n1, e->m_fx, e->m_fy, e->m_fz) < 0.001) beam->m_nRelease[1] = j1;
    }
    if (j1) {
        if (Distance(n2, s->m_fx, s->m_fy, s->m_fz) < 0.001) beam->m_nRelease[0] = j0;
        if (Distance(n2, e->m_fx, e->m_fy, e->m_fz) < 1e-6) beam->m_nRelease[1] = j1;
    }
    beam->m_nID = member->m_nID;
    beam->m_nOwnerID = member->m_nID;
    if (!m_pEleTree->Insert(beam.get(), 0)) return 0;

    if (std::fabs(member->m_fGama) > tol) {
        // The weight along global -Z, handed on through the line's frame
        // into the beam's axes.
        const double w = -member->m_fGama * beam->m_fArea;
        const double p0[3] = {s->m_fx, s->m_fy, s->m_fz}, p1[3] = {e->m_fx, e->m_fy, e->m_fz};
        double E[9], global[6] = {0.0, 0.0, w, 0.0, 0.0, 0.0}, inLine[6], back[6];
        LineFrame(p0, p1, E);
        SetIntoRows(E, global, inLine);
        SetFromRows(E, inLine, back);
        auto weight = std::make_unique<CBeam3D_FenBuLoad>();
        // Equal end values over the full length make the load uniform. It follows the segment's
        // own area: m_fGama = 25 and area 0.2 give -5 per unit length.
        GlobalIntoBeam(*beam, back, weight->m_fQ1);
        GlobalIntoBeam(*beam, back, weight->m_fQ2);
        weight->m_fX1 = 0.0;
        weight->m_fLength = beam->Length();
        weight->m_nCase = 1;
        weight->m_nID = 0;
        beam->m_loads.push_back(std::move(weight));
    }
    // Taken before the move empties beam; the member and both nodes keep plain pointers while
    // m_elements owns the element.
    CEleBeam3D* raw = beam.get();
    raw->m_nNum = static_cast<int>(m_elements.size()) + 1;
    m_elements.push_back(std::move(beam));
    member->m_cFemEle.push_back(raw);
    raw->m_nodes[0]->m_elements.push_back(raw);
    raw->m_nodes[1]->m_elements.push_back(raw);
    element = raw;
    return 1;
}
