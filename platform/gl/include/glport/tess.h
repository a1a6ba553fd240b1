#pragma once
// Filling of planar contours through GLU's tessellator under the odd winding
// rule (holes and overlaps alternate), emitted as Begin / Vertex3dv / End
// through the seam, so a recorder sees the triangles too.

#include <vector>

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

struct TessPoint {
    GLdouble xyz[3];
};

// Each contour is a closed loop (its last point need not repeat the first).
// false when GLU reports an error or offers no tessellator.
GLPORT_EXPORT bool TessellateContours(const std::vector<std::vector<TessPoint>>& contours);

}  // namespace glport
