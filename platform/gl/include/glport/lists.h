#pragma once
// Display lists through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void DeleteLists(GLuint list, GLsizei range);

}  // namespace glport
