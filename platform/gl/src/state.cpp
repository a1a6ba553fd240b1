/*
 * Diverts OpenGL state changes to the thread's active recorder; without one they go straight to
 * the driver. A recorded change leaves the real GL state as it was.
 */
#include "glport/state.h"

#include "glport/recorder.h"

namespace glport {

void PushAttrib(GLbitfield mask) {
    // A double holds every 32-bit value exactly, so masks and enums can be compared for equality
    // in the log.
    if (!ScopedRecorder::Record("glPushAttrib", {double(mask)})) ::glPushAttrib(mask);
}

void PopAttrib() {
    if (!ScopedRecorder::Record("glPopAttrib", {})) ::glPopAttrib();
}

void Enable(GLenum capability) {
    if (!ScopedRecorder::Record("glEnable", {double(capability)})) ::glEnable(capability);
}

void Disable(GLenum capability) {
    if (!ScopedRecorder::Record("glDisable", {double(capability)})) ::glDisable(capability);
}

void LineStipple(GLint factor, GLushort pattern) {
    if (!ScopedRecorder::Record("glLineStipple", {double(factor), double(pattern)})) ::glLineStipple(factor, pattern);
}

void BlendFunc(GLenum source, GLenum destination) {
    if (!ScopedRecorder::Record("glBlendFunc", {double(source), double(destination)})) ::glBlendFunc(source, destination);
}

}  // namespace glport
