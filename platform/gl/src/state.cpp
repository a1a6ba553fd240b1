#include "glport/state.h"

#include "glport/recorder.h"

namespace glport {

void PushAttrib(GLbitfield mask) {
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

}  // namespace glport
