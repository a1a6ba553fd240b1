/*
 * Draws the legend and a screen label through a plain 2D painter. The legend is a column of framed
 * colour cells with the value of each printed to its right, and the helpers that turn a cell
 * number into a value and a colour are shared with the GL drawing of the same legend. Both drawing
 * methods set the font before they measure, since the measured ascent turns a top edge into the
 * baseline that TextAt expects.
 */
#include "spacekernel/legend.h"

#include <cstdio>

#include <calcframe/cad_color.h>

namespace {
constexpr double kStep = 0.05263158;  // 1/19 as the legend has always used it
constexpr int kMediumWeight = 500;
constexpr int kExtraBoldWeight = 800;
}  // namespace

// Values fall evenly from m_fTop at cell 0; with top 100 and bottom 5, cell 1 gives about 95 and
// cell 19 about 5.
double CYqYuTuTuLi::CellValue(int k) const { return m_fTop - (m_fTop - m_fBottom) * k * kStep; }

// Cells step through the CAD colour table by tens: cell 0 takes index 10, cell 3 index 40.
ui::Colour CYqYuTuTuLi::CellColour(int k) {
    int r = 0, g = 0, b = 0;
    Get_AcadRGB(10 * (k + 1), r, g, b);
    return ui::RGB(unsigned(r), unsigned(g), unsigned(b));
}

void CYqYuTuTuLi::DrawMe(ui::Painter& painter, int x, int y) const {
    ui::Font font;
    font.face = "Times New Roman";
    font.pixelHeight = 12;
    font.weight = kMediumWeight;
    font.colour = m_TextColour;
    painter.SetFont(font);
    const double ascent = painter.MeasureText("0").ascent;
    for (int k = 0; k < kCells; ++k) {
        const double top = y + k * m_nCellHeight;
        const ui::RectF cell{double(x + 2), top, double(x + 2 + m_nCellWidth), top + m_nCellHeight};
        painter.Rectangle(cell);
        painter.FillRect({cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2}, CellColour(k));
        char text[32];
        std::snprintf(text, sizeof text, "%.3G", CellValue(k));
        painter.TextAt({double(x + m_nCellWidth + 2), top + 2 + ascent}, text);
    }
}

void CYqScreenLabel::Draw(ui::Painter& painter, int x, int y) const {
    ui::Font font;
    if (m_Font) {
        font = *m_Font;
    } else {
        font.face = "Verdana";
        font.pixelHeight = 16;
        font.weight = kExtraBoldWeight;
    }
    font.colour = m_TextColour;
    painter.SetFont(font);
    const ui::TextMetrics metrics = painter.MeasureText(m_strText);
    // The background has to go down before the text, or it would cover it.
    if (m_nBkMode == kOpaque)
        painter.FillRect({double(x), double(y), x + metrics.width, y + metrics.height}, m_BkColour);
    painter.TextAt({double(x), y + metrics.ascent}, m_strText);
}
