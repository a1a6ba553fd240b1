/*
 * Passes matrix and viewport calls to OpenGL, or logs them and skips GL when Record returns true.
 * No matrix is held here: the transforms act on whichever stack MatrixMode last selected, and
 * matching PushMatrix with PopMatrix is left to the caller.
 */
#include "glport/matrix.h"

#include "glport/recorder.h"

namespace glport {

void MatrixMode(GLenum mode) {
    if (!ScopedRecorder::Record("glMatrixMode", {double(mode)})) ::glMatrixMode(mode);
}

void LoadIdentity() {
    if (!ScopedRecorder::Record("glLoadIdentity", {})) ::glLoadIdentity();
}

// m must hold 16 values in GL's column-major order, so a translation sits in m[12], m[13] and
// m[14]. They are read with or without a recorder.
void LoadMatrixd(const GLdouble* m) {
    if (!ScopedRecorder::Record("glLoadMatrixd", {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8],
                                                  m[9], m[10], m[11], m[12], m[13], m[14], m[15]}))
        ::glLoadMatrixd(m);
}

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (!ScopedRecorder::Record("glViewport", {double(x), double(y), double(width), double(height)}))
        ::glViewport(x, y, width, height);
}

void PushMatrix() {
    if (!ScopedRecorder::Record("glPushMatrix", {})) ::glPushMatrix();
}

void PopMatrix() {
    if (!ScopedRecorder::Record("glPopMatrix", {})) ::glPopMatrix();
}

// Multiplies on the right of the current matrix, so the transform given last is applied to
// vertices first.
void MultMatrixd(const GLdouble* m) {
    if (!ScopedRecorder::Record("glMultMatrixd", {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8],
                                                  m[9], m[10], m[11], m[12], m[13], m[14], m[15]}))
        ::glMultMatrixd(m);
}

void Translated(GLdouble x, GLdouble y, GLdouble z) {
    if (!ScopedRecorder::Record("glTranslated", {x, y, z})) ::glTranslated(x, y, z);
}

void Rotated(GLdouble degrees, GLdouble x, GLdouble y, GLdouble z) {
    if (!ScopedRecorder::Record("glRotated", {degrees, x, y, z})) ::glRotated(degrees, x, y, z);
}

void Scaled(GLdouble x, GLdouble y, GLdouble z) {
    if (!ScopedRecorder::Record("glScaled", {x, y, z})) ::glScaled(x, y, z);
}

}  // namespace glport
