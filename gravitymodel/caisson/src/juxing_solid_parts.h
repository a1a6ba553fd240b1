#pragma once
// Building blocks of the caisson's 3D solid: closed lofts of point rings,
// prisms, triangulated polygons and the mending of faces into one solid.

#include <memory>
#include <utility>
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

// Adds the closed prism of a simple polygon in the x-z plane (x, z pairs,
// either direction) running along y from y0 to y1; its end faces are
// triangulated by clipping ears.
void AddPrismXZ(CYQSBObject3D& solid, const std::vector<std::pair<double, double>>& xz, double y0, double y1);

// Triangles gathered before they become a solid.
struct Face3 {
    CGeoVertex a, b, c;
};
using Faces = std::vector<Face3>;

// A planar polygon (no holes, either direction) triangulated by clipping
// ears, each triangle facing along `normal`. Points in line with their
// neighbours are left to Conforming.
void AddPolygon(Faces& out, const Ring& loop, const CGeoVertex& normal);

// The solid of the faces, split to share whole edges (Conforming).
std::unique_ptr<CYQSBObject3D> SolidOf(const Faces& faces, double xmin, double ymin, double zmin, double xmax,
                                       double ymax, double zmax);

// The loop moved by (dx, dy, dz).
Ring Moved(const Ring& loop, double dx, double dy, double dz);

// 1 when every directed edge of the solid is met once by its reverse.
int IsClosed(const CYQSBObject3D& solid);

// The solid with every face split at the vertices that lie inside its
// edges, so that neighbouring faces share whole edges.
std::unique_ptr<CYQSBObject3D> Conforming(const CYQSBObject3D& in);

}  // namespace gravitymodel::solid
