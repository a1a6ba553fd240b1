#pragma once
// The modelview matrix stack through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void PushMatrix();
GLPORT_EXPORT void PopMatrix();
// Records the sixteen values in storage order.
GLPORT_EXPORT void MultMatrixd(const GLdouble* m);

}  // namespace glport
