#pragma once
// The surface work of the 3D driver on area members: meshing coordinates
// of a domain's boundary, a third point for a frame, and the reference
// directions of shells on curved domains. T is the model tolerance of the
// driver's container.

#include "elemsolver_export.h"

class CJsDomain3D;
class CJsLine3D;
class CJsMianGouJian3D;
class CJsMianLoad3D;
class CEleShellTri3Thick;

namespace elemsolver {

// ---- development of curved members and the way back -------------------------
// Each returns 1, or 0 (nothing written) on degenerate geometry. The
// development writes m_fUnrollPt of the boundary points (and the line
// fields of cones and spirals); the way back writes out[3], the surface
// point of a developed point.
// By the domain kind: 2, 3 cone and frustum, 4 spiral surface, else cylinder.
ELEMSOLVER_EXPORT int GetQuMianUnroll(CJsMianGouJian3D* member, double T);
ELEMSOLVER_EXPORT int GetQuMianRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T);
// A fan about the apex in the plane touching the first generator.
ELEMSOLVER_EXPORT int GetYuanTaiUnroll(CJsMianGouJian3D* member, double T);
ELEMSOLVER_EXPORT int GetYuanTaiRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T);
// A rectangle in the plane touching the first generator, generators taken
// as vertical; also the member's extra mesh points.
ELEMSOLVER_EXPORT int GetColumnUnroll(CJsMianGouJian3D* member, double T);
// A point within 0.05 of the first generator (its distance to the line) is kept, one at pi R lies
// opposite it; others by Newton's method (at most 100 steps; no convergence
// is reported at level 6 naming the member and the point, and gives 0).
ELEMSOLVER_EXPORT int GetColumnRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T);
// Vertical projection onto the level of the lowest boundary point (0 at
// most); the way back takes the spiral's height at the point's angle.
ELEMSOLVER_EXPORT int GetSpiralUnroll(CJsMianGouJian3D* member, double T);
ELEMSOLVER_EXPORT int GetSpiralRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T);
// out[0..2] the direction the cylinder unrolls in, out[3] its radius.
ELEMSOLVER_EXPORT int GetHoleUnrollVx(CJsMianGouJian3D* member, double* out, double T);
// The boundary points of a hole (two arcs, two straight lines) and the ends
// of a line lying on the member's cylinder, developed.
ELEMSOLVER_EXPORT int GetHoleUnroll(CJsMianGouJian3D* member, CJsDomain3D* hole, double T);
ELEMSOLVER_EXPORT int GetLineOnColumnUnroll(CJsMianGouJian3D* member, CJsLine3D* line, double T);
// 1 when the cylinder point, developed, lies in the region's developed box
// grown by 0.01 (and value = the load there when a load is given).
ELEMSOLVER_EXPORT int PointInColumnDomain(CJsMianGouJian3D* member, CJsDomain3D* region, CJsMianLoad3D* load,
                                          double x, double y, double z, double* vx, double& value, double T);

// ---- meshing coordinates and reference directions ---------------------------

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
