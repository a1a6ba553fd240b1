#pragma once
// Client vertex arrays through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

// Records the format and the stride (not the pointer).
GLPORT_EXPORT void InterleavedArrays(GLenum format, GLsizei stride, const void* pointer);
GLPORT_EXPORT void DrawArrays(GLenum mode, GLint first, GLsizei count);
GLPORT_EXPORT void EnableClientState(GLenum array);
GLPORT_EXPORT void DisableClientState(GLenum array);

}  // namespace glport
