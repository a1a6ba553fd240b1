#include "glport/lists.h"

#include "glport/recorder.h"

namespace glport {

void DeleteLists(GLuint list, GLsizei range) {
    if (!ScopedRecorder::Record("glDeleteLists", {double(list), double(range)})) ::glDeleteLists(list, range);
}

}  // namespace glport
