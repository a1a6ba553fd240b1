// The beams both 2D drivers lay along line members: the division of each
// member into beams, the nodes at a beam's ends and the member's hinges.

#include <calcframe/geo_measure.h>

#include "elemsolver/drive2d_common.h"

namespace elemsolver {

// Each pair of neighbouring division points becomes one beam, so four points give three beams and
// fewer than two give none.
int MeshLineMembers(CFemDataEasy2D& model, BraidedSearchTree<CFemElement*>& tree, const DivideLine& divide,
                    const AddLineBeam& addBeam, const std::function<void(CJsLineGouJian&)>& loads) {
    int number = tree.Count() + 1;
    std::vector<CFemNode*> division;
    for (const auto& member : model.m_cLineGJ) {
        member->ClearElements();
        // A virtual member still loses its old elements above, but gets no beams and no loads
        // here; ApplyAreaMemberLoads handles its loads as a host.
        if (member->m_bVirtual) continue;
        division.clear();
        divide(member->m_pJsLine, division);
        for (std::size_t k = 1; k < division.size(); ++k) {
            const double x[2] = {division[k - 1]->m_x, division[k]->m_x};
            const double y[2] = {division[k - 1]->m_y, division[k]->m_y};
            // A null beam uses up no number, so numbering stays consecutive.
            if (CFemElement* beam = addBeam(x, y, *member)) beam->m_nNum = number++;
        }
        loads(*member);
    }
    return 1;
}

// On false, one of the two outputs may still be set.
bool FindNodePair(DriverNodes& nodes, const double* x, const double* y, CFemNode*& first, CFemNode*& second) {
    first = nodes.Find(x[0], y[0]);
    second = nodes.Find(x[1], y[1]);
    return first && second;
}

// Writes only the hinged ends, so the caller must initialise release; ends must be non-null and
// run in the line's direction, as end k is compared with line point k alone.
void MemberHingesAt(const CJsLineGouJian& member, const CFemNode* const ends[2], int release[2]) {
    const CJsLine* line = member.m_pJsLine;
    if (!line) return;
    for (int k = 0; k < 2; ++k) {
        const CJsNode* point = line->m_pNode[k];
        if (member.m_bJiao[k] && point && get_dist(ends[k]->m_x, ends[k]->m_y, point->m_fx, point->m_fy) < 1e-6)
            release[k] = member.m_bJiao[k];
    }
}

}  // namespace elemsolver
