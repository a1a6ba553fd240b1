#include "glport/depth.h"

#include "glport/recorder.h"

namespace glport {

void DepthFunc(GLenum func) {
    if (!ScopedRecorder::Record("glDepthFunc", {double(func)})) ::glDepthFunc(func);
}

}  // namespace glport
