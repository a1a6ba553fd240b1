#pragma once
// Server state through the GL seam: attribute stack and capabilities.

#include <GL/gl.h>

namespace glport {

void PushAttrib(GLbitfield mask);
void PopAttrib();
void Enable(GLenum capability);
void Disable(GLenum capability);

}  // namespace glport
