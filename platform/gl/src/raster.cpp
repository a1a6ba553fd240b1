/*
 * Each wrapper offers its call to the thread's current recorder, as the GL name and the arguments
 * turned into doubles, and goes on to OpenGL only when Record returns false. While a recorder is
 * active, nothing here reaches GL.
 */
#include "glport/raster.h"

#include "glport/recorder.h"

namespace glport {

void RasterPos2i(GLint x, GLint y) {
    if (!ScopedRecorder::Record("glRasterPos2i", {double(x), double(y)})) ::glRasterPos2i(x, y);
}

void PixelStorei(GLenum pname, GLint value) {
    if (!ScopedRecorder::Record("glPixelStorei", {double(pname), double(value)})) ::glPixelStorei(pname, value);
}

void Bitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
            const GLubyte* bits) {
    // The log takes the six numbers but not the bitmap data.
    if (!ScopedRecorder::Record("glBitmap", {double(width), double(height), xorig, yorig, xmove, ymove}))
        ::glBitmap(width, height, xorig, yorig, xmove, ymove, bits);
}

void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    // While recording, `pixels` stays as the caller left it.
    if (!ScopedRecorder::Record("glReadPixels",
                                {double(x), double(y), double(width), double(height), double(format), double(type)}))
        ::glReadPixels(x, y, width, height, format, type, pixels);
}

}  // namespace glport
