// The nodes of a rigid plate: the plate is not meshed; it lists the nodes
// on its outline (corners first, then each line's inner nodes) so that the
// plate can tie them together.

#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"

int CFemEasy3D::AddFemNodeForRigidPlate(CJsMianGouJian3D* plate) {
    CJsDomain3D* domain = plate->m_pDomain;
    if (!domain) return 1;
    for (const CJsNode3D* corner : domain->m_cNode) {
        CFemNode probe(6);
        probe.m_x = corner->m_fx;
        probe.m_y = corner->m_fy;
        probe.m_z = corner->m_fz;
        // A corner without node has been reported by the lookup; no null
        // enters the list.
        if (CFemNode* node = FindNodeInFemTree(&probe)) plate->m_cFemNode.push_back(node);
    }
    std::vector<CFemNode*> along;
    for (CJsLine3D* line : domain->m_cLine) {
        along.clear();
        AddLineSFemNode3D(line, along);
        for (std::size_t k = 1; k + 1 < along.size(); ++k) plate->m_cFemNode.push_back(along[k]);
    }
    return 1;
}
