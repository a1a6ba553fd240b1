#pragma once
// Image resampling through GLU (gluScaleImage), for textures whose sides
// must be powers of two. GLU reads the pixel-store state, so a context must
// be current; under a recorder the call is logged, the output is left as it
// is and the stand-in result 0 is returned.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

// 0 on success, else GLU's error code.
GLPORT_EXPORT GLint ScaleImage(GLenum format, GLsizei widthIn, GLsizei heightIn, GLenum typeIn,
                               const void* dataIn, GLsizei widthOut, GLsizei heightOut, GLenum typeOut,
                               void* dataOut);

}  // namespace glport
