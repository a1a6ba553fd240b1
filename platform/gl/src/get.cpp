/*
 * Reads state back from OpenGL, or answers with zeros or empty text when the query is recorded.
 * The numeric getters share RecordQuery, whose false result sends them on to GL.
 */
#include "glport/get.h"

#include <algorithm>

#include "glport/recorder.h"

namespace glport {
namespace {

// Number of elements RecordQuery zeroes: 16 for the three matrices, 4 for the viewport, 1 for
// other names. The caller's array must have that much room.
int StandInCount(GLenum name) {
    switch (name) {
        case GL_MODELVIEW_MATRIX:
        case GL_PROJECTION_MATRIX:
        case GL_TEXTURE_MATRIX:
            return 16;
        case GL_VIEWPORT:
            return 4;
        default:
            return 1;
    }
}

template <typename T>
bool RecordQuery(const char* call, GLenum name, T* out) {
    if (!ScopedRecorder::Record(call, {double(name)})) return false;
    std::fill_n(out, StandInCount(name), T(0));
    return true;
}

}  // namespace

void GetDoublev(GLenum name, GLdouble* out) {
    if (!RecordQuery("glGetDoublev", name, out)) ::glGetDoublev(name, out);
}

void GetFloatv(GLenum name, GLfloat* out) {
    if (!RecordQuery("glGetFloatv", name, out)) ::glGetFloatv(name, out);
}

void GetIntegerv(GLenum name, GLint* out) {
    if (!RecordQuery("glGetIntegerv", name, out)) ::glGetIntegerv(name, out);
}

// Gives an empty string both when recorded and when GL returns null, so the result can be used
// without a null check.
const char* GetString(GLenum name) {
    if (ScopedRecorder::Record("glGetString", {double(name)})) return "";
    const GLubyte* text = ::glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace glport
