/*
 * Passes the depth test's function and write mask to OpenGL, or logs them instead while Record
 * accepts the call.
 */
#include "glport/depth.h"

#include "glport/recorder.h"

namespace glport {

void DepthFunc(GLenum func) {
    if (!ScopedRecorder::Record("glDepthFunc", {double(func)})) ::glDepthFunc(func);
}

void DepthMask(GLboolean write) {
    if (!ScopedRecorder::Record("glDepthMask", {double(write)})) ::glDepthMask(write);
}

}  // namespace glport
