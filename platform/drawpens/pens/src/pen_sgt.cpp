/*
 * Draws a table of texts downwards from its top left corner. The constructor hands its options to
 * CPenJT, whose line, rectangle and text methods do the drawing in pen coordinates. The outer
 * frame comes first, then the row lines, then the columns from left to right with their cell
 * texts.
 */
#include "drawpens/pen_sgt.h"

CPenSGT::CPenSGT(const COptItem* opt) : CPenJT(opt) {}
CPenSGT::~CPenSGT() = default;

int CPenSGT2::draw_sheet(Cp_dbl2 origin, int shape, const std::vector<double>& colWidths, double rowHeight,
                         const std::vector<std::vector<std::string>>& rows) {
    if (colWidths.empty() || rows.empty() || rowHeight <= 0) return 0;
    double width = 0;
    for (double w : colWidths) width += w;
    const double height = rowHeight * static_cast<double>(rows.size());
    const auto x0 = static_cast<float>(origin.x), y0 = static_cast<float>(origin.y);
    Draw_Rectangle_P(x0, y0 - static_cast<float>(height), x0 + static_cast<float>(width), y0);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Any shape other than 0 keeps only the line under the first row and has no column lines.
        if (shape != 0 && r > 1) break;
        const auto y = static_cast<float>(origin.y - rowHeight * static_cast<double>(r));
        Draw_Line(6, x0, y, x0 + static_cast<float>(width), y);
    }
    double x = origin.x;
    for (std::size_t c = 0; c < colWidths.size(); ++c) {
        if (c > 0 && shape == 0) Draw_Line(6, static_cast<float>(x), y0, static_cast<float>(x), y0 - static_cast<float>(height));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Rows may be shorter than the column list; their missing cells stay blank.
            if (c >= rows[r].size()) continue;
            const auto cx = static_cast<float>(x + colWidths[c] / 2);
            const auto cy = static_cast<float>(origin.y - rowHeight * (static_cast<double>(r) + 0.5));
            EmitText(LookOf(5), cx, cy, 0, rows[r][c], Abs(m_fTableTextHight) * TextHightScale, m_strSteelStyle, "MC");
        }
        x += colWidths[c];
    }
    return 1;
}
