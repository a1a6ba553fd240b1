#pragma once
// Point size and line width through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void PointSize(GLfloat size);
GLPORT_EXPORT void LineWidth(GLfloat width);

}  // namespace glport
