/*
 * Sends frame-level calls such as clearing, projection, lights and pixel drawing to OpenGL, or
 * logs them and skips GL when Record returns true. The calls are independent of one another and
 * keep no state here. Float arguments go into the log without a cast because they widen to double
 * exactly.
 */
#include "glport/frame.h"

#include "glport/recorder.h"

namespace glport {

void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (!ScopedRecorder::Record("glClearColor", {r, g, b, a})) ::glClearColor(r, g, b, a);
}

void Clear(GLbitfield mask) {
    if (!ScopedRecorder::Record("glClear", {double(mask)})) ::glClear(mask);
}

void Flush() {
    if (!ScopedRecorder::Record("glFlush", {})) ::glFlush();
}

void Finish() {
    if (!ScopedRecorder::Record("glFinish", {})) ::glFinish();
}

void Scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (!ScopedRecorder::Record("glScissor", {double(x), double(y), double(width), double(height)}))
        ::glScissor(x, y, width, height);
}

void Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    if (!ScopedRecorder::Record("glOrtho", {l, r, b, t, n, f})) ::glOrtho(l, r, b, t, n, f);
}

// Reads four floats while building the log entry, before Record decides anything. The array
// therefore needs four elements even for a pname with a single value, such as GL_SPOT_CUTOFF, and
// with no recorder too.
void Lightfv(GLenum light, GLenum pname, const GLfloat* values) {
    if (!ScopedRecorder::Record("glLightfv",
                                {double(light), double(pname), values[0], values[1], values[2], values[3]}))
        ::glLightfv(light, pname, values);
}

void LightModeli(GLenum pname, GLint value) {
    if (!ScopedRecorder::Record("glLightModeli", {double(pname), double(value)})) ::glLightModeli(pname, value);
}

void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (!ScopedRecorder::Record("glColor4f", {r, g, b, a})) ::glColor4f(r, g, b, a);
}

// Logs the size and layout of the image but neither the pixels nor their address.
void DrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
    if (!ScopedRecorder::Record("glDrawPixels", {double(width), double(height), double(format), double(type)}))
        ::glDrawPixels(width, height, format, type, pixels);
}

}  // namespace glport
