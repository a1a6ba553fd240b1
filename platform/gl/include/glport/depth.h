#pragma once
// The depth test function and depth writes through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void DepthFunc(GLenum func);
GLPORT_EXPORT void DepthMask(GLboolean write);

}  // namespace glport
