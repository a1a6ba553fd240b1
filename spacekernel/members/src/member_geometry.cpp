/*
 * Gives a member an extent that encloses its triangles, by folding their stored boxes into one.
 */
#include "member_geometry.h"

#include <algorithm>

namespace members {

// Union of the triangles' stored extents, from the inverted box.
void UnionOfTriangleExtents(CGouJian3D& member, const std::vector<CGjTri3D*>& triangles) {
    double lo[3] = {kHugeExtent, kHugeExtent, kHugeExtent};
    double hi[3] = {-kHugeExtent, -kHugeExtent, -kHugeExtent};
    for (const CGjTri3D* t : triangles) {
        if (!t) continue;
        // The stored box is read, not recomputed, so CalExtent must have run on the triangle
        // first.
        const CYqBox3D& e = t->m_Extent;
        lo[0] = std::min(lo[0], e.xmin);
        lo[1] = std::min(lo[1], e.ymin);
        lo[2] = std::min(lo[2], e.zmin);
        hi[0] = std::max(hi[0], e.xmax);
        hi[1] = std::max(hi[1], e.ymax);
        hi[2] = std::max(hi[2], e.zmax);
    }
    // With no triangle the box is stored still inverted.
    member.SetExtent(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
}

}  // namespace members
