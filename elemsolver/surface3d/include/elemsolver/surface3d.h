#pragma once
// The surface work of the 3D driver on area members: meshing coordinates
// of a domain's boundary, a third point for a frame, and the reference
// directions of shells on curved domains. T is the model tolerance of the
// driver's container.

#include "elemsolver_export.h"

class CJsMianGouJian3D;
class CEleShellTri3Thick;

namespace elemsolver {

// The member's boundary points in meshing coordinates (3 a point): the
// developed positions for domain types 1 to 4, else the points themselves.
// Returns the number of points.
ELEMSOLVER_EXPORT int GetDomainPoint(CJsMianGouJian3D* member, double* out);
// A boundary point that, with the first two, fixes the member's plane and
// whose chord from the first point lies inside the boundary; out is left
// as it is when no point qualifies. Returns 1.
ELEMSOLVER_EXPORT int Get3stPoint(CJsMianGouJian3D* member, double* out, double T);
// The circumferential direction at the element on a truncated cone, cone
// or cylinder (a spiral surface by GetSpiralSvector): the outward radial
// direction crossed with the upward axis. Coincident centres or an element
// on the axis give the zero vector and 0.
ELEMSOLVER_EXPORT int GetDomainSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out,
                                       double T);
// The plan radial direction from the spiral's centre crossed with the
// element's normal; the same about the first arc's centre of an annular
// sector. The zero vector and 0 when the element sits on the centre or has
// no area.
ELEMSOLVER_EXPORT int GetSpiralSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out,
                                       double T);
ELEMSOLVER_EXPORT int GetYuanHuanSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out,
                                         double T);

}  // namespace elemsolver
