#include "glport/selection.h"

#include "glport/recorder.h"

namespace glport {

void LoadName(GLuint name) {
    if (!ScopedRecorder::Record("glLoadName", {double(name)})) ::glLoadName(name);
}

}  // namespace glport
