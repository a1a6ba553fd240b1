#pragma once
// Server state through the GL seam: attribute stack and capabilities.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void PushAttrib(GLbitfield mask);
GLPORT_EXPORT void PopAttrib();
GLPORT_EXPORT void Enable(GLenum capability);
GLPORT_EXPORT void Disable(GLenum capability);
GLPORT_EXPORT void LineStipple(GLint factor, GLushort pattern);
GLPORT_EXPORT void BlendFunc(GLenum source, GLenum destination);

}  // namespace glport
