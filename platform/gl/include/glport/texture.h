#pragma once
// Textures through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void BindTexture(GLenum target, GLuint texture);
GLPORT_EXPORT void TexParameteri(GLenum target, GLenum pname, GLint value);
// Records n and the first name.
GLPORT_EXPORT void DeleteTextures(GLsizei n, const GLuint* textures);
GLPORT_EXPORT void TexCoord2d(GLdouble s, GLdouble t);
GLPORT_EXPORT void TexEnvi(GLenum target, GLenum pname, GLint value);
// Records every argument but the pixels.
GLPORT_EXPORT void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                              GLint border, GLenum format, GLenum type, const void* pixels);

}  // namespace glport
