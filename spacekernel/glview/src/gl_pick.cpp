/*
 * Runs a caller's drawing in selection mode through a projection narrowed to a rectangle, then
 * returns the hit count with a pointer into one static buffer. The current projection is read
 * first and multiplied back in after the narrowing, so the drawing sees the same camera.
 */
#include "gl_pick.h"

#include <array>

#include <glport/frame.h>
#include <glport/get.h>
#include <glport/matrix.h>
#include <glport/selection.h>
#include <glport/state.h>

namespace gl_pick {

IViewPort::SELECT_BUFFER PickInRect(const ui::Rect& rect, const std::function<void()>& draw) {
    static std::array<GLuint, kSelectBufferSize> buffer{};
    buffer.fill(0);
    glport::SelectBuffer(kSelectBufferSize, buffer.data());
    GLint viewport[4] = {0, 0, 0, 0};
    glport::GetIntegerv(GL_VIEWPORT, viewport);
    GLdouble projection[16] = {};
    glport::GetDoublev(GL_PROJECTION_MATRIX, projection);
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::RenderMode(GL_SELECT);
    glport::InitNames();
    // GL_SELECT starts with an empty name stack, and glLoadName needs an entry to replace.
    glport::PushName(kNoName);
    glport::LoadIdentity();
    const int cx = (rect.left + rect.right) / 2;
    const int cy = viewport[3] - (rect.top + rect.bottom) / 2;
    const int w = rect.right - rect.left;
    // For an 800-pixel viewport at 0 and a rectangle from 10 to 20, the centre 15 lies at -0.9625;
    // scaling by 80 gives -77 and the translation of 77 brings it to 0.
    const int h = rect.bottom - rect.top;
    if (w > 0 && h > 0) {
        // The pick matrix: the rectangle's part of the viewport fills the clip volume.
        glport::Translated((viewport[2] - 2.0 * (cx - viewport[0])) / w, (viewport[3] - 2.0 * (cy - viewport[1])) / h,
                           0);
        glport::Scaled(double(viewport[2]) / w, double(viewport[3]) / h, 1.0);
    }
    glport::MultMatrixd(projection);
    glport::MatrixMode(GL_MODELVIEW);
    glport::Scissor(cx - w / 2, cy - h / 2, w, h);
    glport::Enable(GL_SCISSOR_TEST);
    draw();
    glport::Disable(GL_SCISSOR_TEST);
    // Leaving GL_SELECT returns the number of hit records, or -1 if the buffer overflowed.
    const int hits = glport::RenderMode(GL_RENDER);
    glport::MatrixMode(GL_PROJECTION);
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
    return {hits, buffer.data()};
}

}  // namespace gl_pick
