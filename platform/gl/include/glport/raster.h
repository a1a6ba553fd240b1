#pragma once
// Raster positions, bitmaps and pixel transfer through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void RasterPos2i(GLint x, GLint y);
GLPORT_EXPORT void PixelStorei(GLenum pname, GLint value);
// Records every argument but the bits.
GLPORT_EXPORT void Bitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
                          GLfloat ymove, const GLubyte* bits);
// Records every argument but the destination, which is left as it is.
GLPORT_EXPORT void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                              void* pixels);

}  // namespace glport
