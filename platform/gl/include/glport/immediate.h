#pragma once
// Immediate-mode drawing through the GL seam: primitives, vertices, colour.

#include <GL/gl.h>

namespace glport {

void Begin(GLenum mode);
void End();
void Vertex3d(GLdouble x, GLdouble y, GLdouble z);
void Color3f(GLfloat r, GLfloat g, GLfloat b);

}  // namespace glport
