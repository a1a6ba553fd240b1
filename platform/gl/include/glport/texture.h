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

}  // namespace glport
