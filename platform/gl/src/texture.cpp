/*
 * Routes texture calls to the thread's active recorder or, without one, to OpenGL. The log keeps
 * numbers only, so data behind pointers is not compared by a test that reads it.
 */
#include "glport/texture.h"

#include "glport/recorder.h"

namespace glport {

void BindTexture(GLenum target, GLuint texture) {
    if (!ScopedRecorder::Record("glBindTexture", {double(target), double(texture)}))
        ::glBindTexture(target, texture);
}

void TexParameteri(GLenum target, GLenum pname, GLint value) {
    if (!ScopedRecorder::Record("glTexParameteri", {double(target), double(pname), double(value)}))
        ::glTexParameteri(target, pname, value);
}

void DeleteTextures(GLsizei n, const GLuint* textures) {
    // Only the count and the first name are logged: deleting {7, 8} gives 2 and 7. With n at 0 the
    // array is not read and 0 is logged.
    if (!ScopedRecorder::Record("glDeleteTextures", {double(n), n > 0 ? double(textures[0]) : 0.0}))
        ::glDeleteTextures(n, textures);
}

void TexCoord2d(GLdouble s, GLdouble t) {
    if (!ScopedRecorder::Record("glTexCoord2d", {s, t})) ::glTexCoord2d(s, t);
}

void TexEnvi(GLenum target, GLenum pname, GLint value) {
    if (!ScopedRecorder::Record("glTexEnvi", {double(target), double(pname), double(value)}))
        ::glTexEnvi(target, pname, value);
}

void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels) {
    // The eight numbers are logged in GL's order without `pixels`, so two uploads that differ only
    // in content look the same.
    if (!ScopedRecorder::Record("glTexImage2D", {double(target), double(level), double(internalFormat), double(width),
                                                 double(height), double(border), double(format), double(type)}))
        ::glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

}  // namespace glport
