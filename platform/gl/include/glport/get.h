#pragma once
// State queries through the GL seam. Under a recorder the call is logged and
// the outputs are filled with the stand-in 0: sixteen values for the matrix
// queries, four for GL_VIEWPORT, one for any other name.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void GetDoublev(GLenum name, GLdouble* out);
GLPORT_EXPORT void GetFloatv(GLenum name, GLfloat* out);
GLPORT_EXPORT void GetIntegerv(GLenum name, GLint* out);
// The context's string (GL_VENDOR, GL_RENDERER, GL_VERSION, GL_EXTENSIONS);
// "" under a recorder or when GL gives none.
GLPORT_EXPORT const char* GetString(GLenum name);

}  // namespace glport
