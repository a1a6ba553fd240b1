/*
 * Scales an image through GLU, or only logs the formats and sizes when a recorder is active.
 */
#include "glport/scale_image.h"

#include <GL/glu.h>

#include "glport/recorder.h"

namespace glport {

GLint ScaleImage(GLenum format, GLsizei widthIn, GLsizei heightIn, GLenum typeIn, const void* dataIn,
                 GLsizei widthOut, GLsizei heightOut, GLenum typeOut, void* dataOut) {
    // The 0 returned here is GLU's success code, yet `dataOut` has not been written.
    if (ScopedRecorder::Record("gluScaleImage", {double(format), double(widthIn), double(heightIn), double(typeIn),
                                                 double(widthOut), double(heightOut), double(typeOut)}))
        return 0;
    return gluScaleImage(format, widthIn, heightIn, typeIn, dataIn, widthOut, heightOut, typeOut, dataOut);
}

}  // namespace glport
