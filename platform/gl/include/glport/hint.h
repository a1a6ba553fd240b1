#pragma once
// Implementation hints through the GL seam.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void Hint(GLenum target, GLenum mode);

}  // namespace glport
