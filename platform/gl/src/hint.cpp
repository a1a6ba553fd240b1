/*
 * Passes a rendering hint to OpenGL unless Record takes it.
 */
#include "glport/hint.h"

#include "glport/recorder.h"

namespace glport {

void Hint(GLenum target, GLenum mode) {
    if (!ScopedRecorder::Record("glHint", {double(target), double(mode)})) ::glHint(target, mode);
}

}  // namespace glport
