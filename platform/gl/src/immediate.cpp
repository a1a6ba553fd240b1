/*
 * Emits primitives vertex by vertex, to OpenGL or, when Record returns true, to the log alone.
 * Vertices belong between Begin and End, an order that is left to the caller.
 */
#include "glport/immediate.h"

#include "glport/recorder.h"

namespace glport {

void Begin(GLenum mode) {
    if (!ScopedRecorder::Record("glBegin", {double(mode)})) ::glBegin(mode);
}

void End() {
    if (!ScopedRecorder::Record("glEnd", {})) ::glEnd();
}

void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
    if (!ScopedRecorder::Record("glVertex3d", {x, y, z})) ::glVertex3d(x, y, z);
}

// The log stores the coordinates and not the pointer; they are read even without a recorder, so
// xyz must be valid.
void Vertex3dv(const GLdouble* xyz) {
    if (!ScopedRecorder::Record("glVertex3dv", {xyz[0], xyz[1], xyz[2]})) ::glVertex3dv(xyz);
}

void Color3f(GLfloat r, GLfloat g, GLfloat b) {
    if (!ScopedRecorder::Record("glColor3f", {r, g, b})) ::glColor3f(r, g, b);
}

void Color3fv(const GLfloat* c) {
    if (!ScopedRecorder::Record("glColor3fv", {c[0], c[1], c[2]})) ::glColor3fv(c);
}

void Color4fv(const GLfloat* c) {
    if (!ScopedRecorder::Record("glColor4fv", {c[0], c[1], c[2], c[3]})) ::glColor4fv(c);
}

}  // namespace glport
