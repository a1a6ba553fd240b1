#pragma once
// Building blocks of the caisson's 3D solid: closed lofts of point rings and
// the checked solid booleans.

#include <memory>
#include <vector>

#include <calcframe/geo_types.h>

class CYQSBObject3D;

namespace gravitymodel::solid {

using Ring = std::vector<CGeoVertex>;

// A new empty solid whose vertex index covers the box.
std::unique_ptr<CYQSBObject3D> NewSolid(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);

// Adds the closed shell through the rings (equal point counts, each a
// planar loop; the first and last rings capped) to the solid, its faces
// turned outward whatever the rings' direction. Repeated points in a ring
// give triangles in place of quadrilaterals.
void AddLoft(CYQSBObject3D& solid, const std::vector<Ring>& rings);

// The loop moved by (dx, dy, dz).
Ring Moved(const Ring& loop, double dx, double dy, double dz);

// 1 when every directed edge of the solid is met once by its reverse.
int IsClosed(const CYQSBObject3D& solid);

// a := a − b (subtract) or a ∪ b. false, with a left as it is, when the
// boolean gives no closed result.
bool Combine(std::unique_ptr<CYQSBObject3D>& a, CYQSBObject3D& b, bool subtract);

}  // namespace gravitymodel::solid
