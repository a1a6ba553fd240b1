/*
 * Copies the viewport's pixels into memory and paints such a copy back. Both functions rely on
 * rows padded to 4 bytes, so the stride itself need not be passed back for drawing.
 */
#include "gl_frame.h"

#include <glport/frame.h>
#include <glport/get.h>
#include <glport/matrix.h>
#include <glport/raster.h>
#include <glport/state.h>

namespace gl_frame {

void ReadViewport(std::vector<std::uint8_t>& rows, int& width, int& height, int& stride) {
    GLint viewport[4] = {0, 0, 0, 0};
    glport::GetIntegerv(GL_VIEWPORT, viewport);
    width = viewport[2];
    height = viewport[3];
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
    stride = (3 * width + 3) / 4 * 4;
    rows.assign(std::size_t(stride) * std::size_t(height), 0);
    glport::PixelStorei(GL_PACK_ALIGNMENT, 4);
    glport::ReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, rows.data());
}

void DrawOverViewport(const std::vector<std::uint8_t>& rows, int width, int height) {
    if (rows.empty()) return;
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::LoadIdentity();
    glport::MatrixMode(GL_MODELVIEW);
    glport::PushMatrix();
    glport::LoadIdentity();
    glport::PushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    glport::Disable(GL_DEPTH_TEST);
    glport::Disable(GL_TEXTURE_2D);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_BLEND);
    glport::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // With both matrices at identity, (-1, -1) is the viewport's lower-left corner.
    glport::RasterPos2i(-1, -1);
    glport::DrawPixels(width, height, GL_BGR, GL_UNSIGNED_BYTE, rows.data());
    // Pixel store settings are client state that PopAttrib does not restore; OnGLInit sets this
    // alignment to 1.
    glport::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glport::PopAttrib();
    glport::PopMatrix();
    glport::MatrixMode(GL_PROJECTION);
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
}

}  // namespace gl_frame
