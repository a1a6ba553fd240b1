/*
 * Forwards vertex-array calls to OpenGL unless ScopedRecorder::Record returns true, in which case
 * the GL call is skipped. Integers are cast to double because the log takes its arguments as
 * doubles, which hold 32-bit values exactly.
 */
#include "glport/arrays.h"

#include "glport/recorder.h"

namespace glport {

// The pointer is left out of the log, so a recording shows the layout but not which data was used.
void InterleavedArrays(GLenum format, GLsizei stride, const void* pointer) {
    if (!ScopedRecorder::Record("glInterleavedArrays", {double(format), double(stride)}))
        ::glInterleavedArrays(format, stride, pointer);
}

void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    if (!ScopedRecorder::Record("glDrawArrays", {double(mode), double(first), double(count)}))
        ::glDrawArrays(mode, first, count);
}

void EnableClientState(GLenum array) {
    if (!ScopedRecorder::Record("glEnableClientState", {double(array)})) ::glEnableClientState(array);
}

void DisableClientState(GLenum array) {
    if (!ScopedRecorder::Record("glDisableClientState", {double(array)})) ::glDisableClientState(array);
}

}  // namespace glport
