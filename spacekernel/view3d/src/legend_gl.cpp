// The colour legend in GL.

#include <cstdio>

#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/state.h>

#include "spacekernel/legend.h"
#include "spacekernel/shx_text_gl.h"
#include "view_math.h"

// A null face becomes an empty name, because a std::string must not be built from null. The height
// is fixed at 16, and the last two arguments are ignored.
void CYqYuTuTuLi::SetGLFont(const char* face, int weight, int, int) {
    m_GLFont = ViewFont{face ? face : "", 16, weight};
}

void CYqYuTuTuLi::DrawMe(int x, int y, int width, int height) const {
    double ortho[16];
    view3d::OrthoMatrix(0, width, 0, height, 0, -1, ortho);  // y upwards
    glport::MatrixMode(GL_MODELVIEW);
    glport::PushMatrix();
    glport::LoadIdentity();
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::LoadMatrixd(ortho);
    // The saved groups cover the enables, the blend function and the current colour, all changed
    // below. The matrix mode is not among them, so it is switched by hand at the end.
    glport::PushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glport::Disable(GL_CULL_FACE);
    glport::Enable(GL_COLOR_MATERIAL);
    glport::Enable(GL_BLEND);
    // Alpha 0.9 lets a tenth of the scene show through the cells.
    glport::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const ViewFont* font = m_GLFont ? &*m_GLFont : nullptr;
    const float text[3] = {ui::GetRValue(m_TextColour) / 255.0f, ui::GetGValue(m_TextColour) / 255.0f,
                           ui::GetBValue(m_TextColour) / 255.0f};
    int top = height;
    for (int i = 0; i < kCells; ++i) {
        // Turns the distance from the top into GL's upward y. With height 400, y 10 and cells 20
        // high, cell 0 spans 388 down to 368 and its value text starts at 370.
        top = height - i * m_nCellHeight - y - 2;
        const int bottom = top - m_nCellHeight;
        const ui::Colour c = CellColour(i);
        const float rgba[4] = {ui::GetRValue(c) / 255.0f, ui::GetGValue(c) / 255.0f, ui::GetBValue(c) / 255.0f, 0.9f};
        glport::Color4fv(rgba);
        glport::Begin(GL_QUADS);
        glport::Vertex3d(x, bottom, 0);
        glport::Vertex3d(x + m_nCellWidth, bottom, 0);
        glport::Vertex3d(x + m_nCellWidth, top, 0);
        glport::Vertex3d(x, top, 0);
        glport::End();
        char value[32];
        std::snprintf(value, sizeof value, "%.4G", CellValue(i));
        // The colour must be set before the text call, because GL fixes a bitmap's colour when the
        // raster position is set.
        glport::Color3fv(text);
        DrawTextDCToBMP(x + m_nCellWidth + 2, height - y - m_nCellHeight * (i + 1), value, font, 0);
    }
    if (!m_strTitle.empty()) {
        glport::Color3fv(text);
        // After the loop top belongs to the last cell, so the title starts one cell height below
        // the bottom of the column.
        DrawTextDCToBMP(x, top - 2 * m_nCellHeight, m_strTitle.c_str(), font, 0);
    }
    glport::PopAttrib();
    // The projection stack is still the current one here, so it is popped first and the modelview
    // stack after the switch.
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
    glport::PopMatrix();
}
