#pragma once
// Frame-level calls through the GL seam: clearing, finishing, the scissor
// box, parallel projection, light set-up and drawing
// pixels back.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
GLPORT_EXPORT void Clear(GLbitfield mask);
GLPORT_EXPORT void Flush();
GLPORT_EXPORT void Finish();
GLPORT_EXPORT void Scissor(GLint x, GLint y, GLsizei width, GLsizei height);
GLPORT_EXPORT void Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f);
// Records the light, the name and the four values.
GLPORT_EXPORT void Lightfv(GLenum light, GLenum pname, const GLfloat* values);
GLPORT_EXPORT void LightModeli(GLenum pname, GLint value);
GLPORT_EXPORT void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
// Records every argument but the pixels.
GLPORT_EXPORT void DrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels);

}  // namespace glport
