/*
 * Logs a point size or line width with the active recorder, or sets it in OpenGL when there is
 * none.
 */
#include "glport/raster_size.h"

#include "glport/recorder.h"

namespace glport {

void PointSize(GLfloat size) {
    if (!ScopedRecorder::Record("glPointSize", {size})) ::glPointSize(size);
}

void LineWidth(GLfloat width) {
    if (!ScopedRecorder::Record("glLineWidth", {width})) ::glLineWidth(width);
}

}  // namespace glport
