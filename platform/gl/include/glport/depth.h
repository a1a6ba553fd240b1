#pragma once
// The depth test function through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void DepthFunc(GLenum func);

}  // namespace glport
