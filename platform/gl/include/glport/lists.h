#pragma once
// Display lists through the GL seam. Under a recorder GenLists returns the
// recorder's stand-in names 1, 2, … in order.

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

GLPORT_EXPORT void DeleteLists(GLuint list, GLsizei range);
GLPORT_EXPORT GLuint GenLists(GLsizei range);
GLPORT_EXPORT void NewList(GLuint list, GLenum mode);
GLPORT_EXPORT void EndList();
GLPORT_EXPORT void CallList(GLuint list);
// Records n and the type (not the names).
GLPORT_EXPORT void CallLists(GLsizei n, GLenum type, const void* lists);
GLPORT_EXPORT void ListBase(GLuint base);

}  // namespace glport
