#pragma once
// The kind tests of the driver's sources on a member's domain.

#include "elemsolver/js_objects3d.h"

namespace elemsolver::drive3d {

// Neither planar (0) nor an annulus (5): meshed in its development.
inline bool IsCurved(const CJsDomain3D* domain) { return domain->m_nDomainType != 0 && domain->m_nDomainType != 5; }

}  // namespace elemsolver::drive3d
