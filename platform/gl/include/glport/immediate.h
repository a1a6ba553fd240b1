#pragma once
// Immediate-mode drawing through the GL seam: primitives, vertices, colour.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void Begin(GLenum mode);
GLPORT_EXPORT void End();
GLPORT_EXPORT void Vertex3d(GLdouble x, GLdouble y, GLdouble z);
GLPORT_EXPORT void Vertex3dv(const GLdouble* xyz);
GLPORT_EXPORT void Color3f(GLfloat r, GLfloat g, GLfloat b);
GLPORT_EXPORT void Color3fv(const GLfloat* rgb);
GLPORT_EXPORT void Color4fv(const GLfloat* rgba);

}  // namespace glport
