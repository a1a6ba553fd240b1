#pragma once
// Selection names through the GL seam (picking in GL_SELECT mode).

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void LoadName(GLuint name);

}  // namespace glport
