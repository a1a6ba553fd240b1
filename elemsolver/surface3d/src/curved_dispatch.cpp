// The development of a curved area member and the way back, by the kind of
// its domain.

#include "elemsolver/js_objects3d.h"
#include "elemsolver/surface3d.h"

namespace elemsolver {

int GetQuMianUnroll(CJsMianGouJian3D* member, double T) {
    if (!member || !member->m_pDomain) return 0;
    switch (member->m_pDomain->m_nDomainType) {
    case 2:
    case 3: return GetYuanTaiUnroll(member, T);
    case 4: return GetSpiralUnroll(member, T);
    default: return GetColumnUnroll(member, T);
    }
}

int GetQuMianRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T) {
    if (!member || !member->m_pDomain) return 0;
    switch (member->m_pDomain->m_nDomainType) {
    case 2:
    case 3: return GetYuanTaiRoll(member, x, y, z, out, T);
    case 4: return GetSpiralRoll(member, x, y, z, out, T);
    default: return GetColumnRoll(member, x, y, z, out, T);
    }
}

}  // namespace elemsolver
