#pragma once
// The kind tests of the driver's sources on a member's domain.

#include "elemsolver/js_objects3d.h"

namespace elemsolver::drive3d {

// Neither planar (0) nor an annulus (5): meshed in its development.
inline bool IsCurved(const CJsDomain3D* domain) { return domain->m_nDomainType != 0 && domain->m_nDomainType != 5; }

}  // namespace elemsolver::drive3d

namespace elemsolver::drive3d {

// The first point of a domain's outline: its first boundary point, or for
// an annulus of two circles (which lists none) the first circle's start.
inline CJsNode3D* FirstOutlinePoint(const CJsDomain3D* domain) {
    if (!domain->m_cNode.empty()) return domain->m_cNode[0];
    return domain->m_cLine.empty() ? nullptr : domain->m_cLine[0]->m_pNode[0];
}

// The second outline point: the first line's end.
inline CJsNode3D* SecondOutlinePoint(const CJsDomain3D* domain) {
    if (domain->m_cNode.size() > 1) return domain->m_cNode[1];
    return domain->m_cLine.empty() ? nullptr : domain->m_cLine[0]->m_pNode[1];
}

// An annulus given by its two circles: meshed as the outer circle with the
// inner one as an opening.
inline bool IsCircleRing(const CJsDomain3D* domain) {
    return domain->m_nDomainType == 5 && domain->m_cLine.size() == 2 && domain->m_cLine[0]->m_nLineType == 2 &&
           domain->m_cLine[1]->m_nLineType == 2;
}

}  // namespace elemsolver::drive3d
