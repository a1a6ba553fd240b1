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
    if (!ScopedRecorder::Record("glDeleteTextures", {double(n), n > 0 ? double(textures[0]) : 0.0}))
        ::glDeleteTextures(n, textures);
}

void TexCoord2d(GLdouble s, GLdouble t) {
    if (!ScopedRecorder::Record("glTexCoord2d", {s, t})) ::glTexCoord2d(s, t);
}

}  // namespace glport
