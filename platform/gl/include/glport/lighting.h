#pragma once
// Lighting and materials through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void LightModelf(GLenum pname, GLfloat value);
// Records face, pname and the values pname takes (one for GL_SHININESS,
// four otherwise).
GLPORT_EXPORT void Materialfv(GLenum face, GLenum pname, const GLfloat* values);
GLPORT_EXPORT void ShadeModel(GLenum mode);
GLPORT_EXPORT void Normal3dv(const GLdouble* n);
GLPORT_EXPORT void Normal3fv(const GLfloat* n);

}  // namespace glport
