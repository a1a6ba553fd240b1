/*
 * Sets light model, material, shading and normals in OpenGL, or logs them when Record returns
 * true.
 */
#include "glport/lighting.h"

#include "glport/recorder.h"

namespace glport {

void LightModelf(GLenum pname, GLfloat value) {
    if (!ScopedRecorder::Record("glLightModelf", {double(pname), value})) ::glLightModelf(pname, value);
}

// GL_SHININESS carries one value, so v[0] alone is read and a pointer to a single float is enough.
// For other names four floats are read before GL is reached, so the array must hold four.
void Materialfv(GLenum face, GLenum pname, const GLfloat* v) {
    const bool recorded =
        pname == GL_SHININESS
            ? ScopedRecorder::Record("glMaterialfv", {double(face), double(pname), v[0]})
            : ScopedRecorder::Record("glMaterialfv", {double(face), double(pname), v[0], v[1], v[2], v[3]});
    if (!recorded) ::glMaterialfv(face, pname, v);
}

void ShadeModel(GLenum mode) {
    if (!ScopedRecorder::Record("glShadeModel", {double(mode)})) ::glShadeModel(mode);
}

void Normal3dv(const GLdouble* n) {
    if (!ScopedRecorder::Record("glNormal3dv", {n[0], n[1], n[2]})) ::glNormal3dv(n);
}

void Normal3fv(const GLfloat* n) {
    if (!ScopedRecorder::Record("glNormal3fv", {n[0], n[1], n[2]})) ::glNormal3fv(n);
}

}  // namespace glport
