#pragma once
// The matrix stacks and the viewport through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void MatrixMode(GLenum mode);
GLPORT_EXPORT void LoadIdentity();
// Records the sixteen values in storage order.
GLPORT_EXPORT void LoadMatrixd(const GLdouble* m);
GLPORT_EXPORT void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
GLPORT_EXPORT void PushMatrix();
GLPORT_EXPORT void PopMatrix();
// Records the sixteen values in storage order.
GLPORT_EXPORT void MultMatrixd(const GLdouble* m);
GLPORT_EXPORT void Translated(GLdouble x, GLdouble y, GLdouble z);
GLPORT_EXPORT void Rotated(GLdouble degrees, GLdouble x, GLdouble y, GLdouble z);
GLPORT_EXPORT void Scaled(GLdouble x, GLdouble y, GLdouble z);

}  // namespace glport
