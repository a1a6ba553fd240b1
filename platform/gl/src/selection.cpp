/*
 * Passes selection-mode calls to OpenGL unless the thread has an active recorder, which then logs
 * them instead.
 */
#include "glport/selection.h"

#include "glport/recorder.h"

namespace glport {

void LoadName(GLuint name) {
    if (!ScopedRecorder::Record("glLoadName", {double(name)})) ::glLoadName(name);
}

void InitNames() {
    if (!ScopedRecorder::Record("glInitNames", {})) ::glInitNames();
}

void PushName(GLuint name) {
    if (!ScopedRecorder::Record("glPushName", {double(name)})) ::glPushName(name);
}

void PopName() {
    if (!ScopedRecorder::Record("glPopName", {})) ::glPopName();
}

void SelectBuffer(GLsizei size, GLuint* buffer) {
    // Only the size is logged; `buffer` is not written.
    if (!ScopedRecorder::Record("glSelectBuffer", {double(size)})) ::glSelectBuffer(size, buffer);
}

GLint RenderMode(GLenum mode) {
    // While recording there are no hits to count, so 0 stands for the result.
    if (ScopedRecorder::Record("glRenderMode", {double(mode)})) return 0;
    return ::glRenderMode(mode);
}

}  // namespace glport
