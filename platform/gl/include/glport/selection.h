#pragma once
// Selection names through the GL seam (picking in GL_SELECT mode). Under a
// recorder RenderMode returns the stand-in 0 (no hits).

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void LoadName(GLuint name);
GLPORT_EXPORT void InitNames();
GLPORT_EXPORT void PushName(GLuint name);
GLPORT_EXPORT void PopName();
// Records the size (the buffer is the caller's).
GLPORT_EXPORT void SelectBuffer(GLsizei size, GLuint* buffer);
GLPORT_EXPORT GLint RenderMode(GLenum mode);

}  // namespace glport
