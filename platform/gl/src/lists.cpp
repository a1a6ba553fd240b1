/*
 * Manages display lists in OpenGL, or logs the calls and skips GL when Record returns true.
 */
#include "glport/lists.h"

#include "glport/recorder.h"

namespace glport {

void DeleteLists(GLuint list, GLsizei range) {
    if (!ScopedRecorder::Record("glDeleteLists", {double(list), double(range)})) ::glDeleteLists(list, range);
}

// A caller needs a list name even when GL is not asked, so a recorded call takes it from
// ScopedRecorder::StandInLists.
GLuint GenLists(GLsizei range) {
    if (ScopedRecorder::Record("glGenLists", {double(range)})) return ScopedRecorder::StandInLists(range);
    return ::glGenLists(range);
}

void NewList(GLuint list, GLenum mode) {
    if (!ScopedRecorder::Record("glNewList", {double(list), double(mode)})) ::glNewList(list, mode);
}

void EndList() {
    if (!ScopedRecorder::Record("glEndList", {})) ::glEndList();
}

void CallList(GLuint list) {
    if (!ScopedRecorder::Record("glCallList", {double(list)})) ::glCallList(list);
}

// Logs the count and element type but not the names in the array, so a recording does not tell
// which lists were called.
void CallLists(GLsizei n, GLenum type, const void* lists) {
    if (!ScopedRecorder::Record("glCallLists", {double(n), double(type)})) ::glCallLists(n, type, lists);
}

void ListBase(GLuint base) {
    if (!ScopedRecorder::Record("glListBase", {double(base)})) ::glListBase(base);
}

}  // namespace glport
