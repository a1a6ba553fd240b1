// Tables of a work drawing.
#include "quaydraw/work_draw.h"

#include <algorithm>
#include <numeric>

namespace quaydraw {
namespace {

// GetTextWidth gets this style in both width calculations below, so their column widths are
// measured on the same basis.
constexpr const char* kTableStyle = "YQ_GJWZ";

// Splits at each line feed and keeps empty pieces, so there is at least one entry: an empty text
// gives one empty line, and "a\n" gives "a" and an empty line. DrawTable centres its text block by
// this count.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Only spaces count as blank: an empty text is blank, a tab is not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Draws the grid downwards from its top left corner (x, y), with each cell's lines stacked around
// the middle of the cell. A row whose cell count differs from the column count keeps its ruling
// but gets no text. circledColumns may be null.
void CMTWorkDraw::DrawTable(double x, double y, const std::vector<double>& rowHeights,
                            const std::vector<double>& colWidths, const std::vector<std::vector<std::string>>& cells,
                            const std::vector<int>* circledColumns) {
    // Nothing is drawn on a mismatch; the loop below indexes rowHeights by the row of cells.
    if (cells.size() != rowHeights.size()) return;
    const double w = std::accumulate(colWidths.begin(), colWidths.end(), 0.0);
    const double hAll = std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
    const double h = m_pPen->m_fTableTextHight, pitch = 1.2 * h;
    const double radius = m_pPen->m_fLeaderDotDia / 2;
    DrawLine(x, y, x + w, y, "");
    double top = y;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const double hr = rowHeights[r];
        DrawLine(x, top - hr, x + w, top - hr, "");
        if (cells[r].size() == colWidths.size()) {
            double left = x;
            for (std::size_t c = 0; c < colWidths.size(); ++c) {
                const std::vector<std::string> lines = SplitLines(cells[r][c]);
                const double m = static_cast<double>(lines.size());
                const double cx = left + colWidths[c] / 2;
                // Column numbers in the list start at 1, hence c + 1. Row 0 is never circled.
                const bool circled = circledColumns && r > 0 &&
                                     std::find(circledColumns->begin(), circledColumns->end(),
                                               static_cast<int>(c) + 1) != circledColumns->end();
                // The 0.2 h takes off the gap after the last line. With hr = 10, h = 3 and two
                // lines the block is 7.2 - 0.6 = 6.6 high, 1.7 stays free above it, and the first
                // line sits at top - 3.2.
                double ty = top - (hr - (m * pitch - 0.2 * h)) / 2 - h / 2;
                for (const std::string& line : lines) {
                    DrawSteelText(cx, ty, 0, line, "MC", "");
                    // A blank line gets no circle but still takes up its pitch.
                    if (circled && !IsBlank(line)) DrawCircle(cx, ty, radius, "");
                    ty -= pitch;
                }
                left += colWidths[c];
            }
        }
        top -= hr;
    }
    DrawLine(x, y, x, y - hAll, "");
    double right = x;
    for (double wc : colWidths) {
        right += wc;
        DrawLine(right, y, right, y - hAll, "");
    }
}

// The first row fixes the number of columns. Shorter rows are passed over where they have no cell,
// and surplus cells of longer rows are not measured.
std::vector<double> CMTWorkDraw::DrawTable(double x, double y, double rowHeight,
                                           const std::vector<std::vector<std::string>>& cells) {
    if (cells.empty()) return {};
    std::vector<double> widths(cells[0].size(), 0.0);
    for (std::size_t c = 0; c < widths.size(); ++c)
        for (const auto& row : cells)
            if (c < row.size()) widths[c] = std::max(widths[c], GetTextWidth(row[c], kTableStyle));
    // The width of two spaces is added once per column, after the widest cell is known.
    const double blanks = GetTextWidth("  ", kTableStyle);
    for (double& wc : widths) wc += blanks;
    DrawTable(x, y, std::vector<double>(cells.size(), rowHeight), widths, cells, nullptr);
    return widths;
}

// The margin is a number of spaces on each side, raised to at least 1, and is measured together
// with the text.
std::vector<double> CMTWorkDraw::GetAutoColw(const std::vector<std::vector<std::string>>& cells, int margin) const {
    if (cells.empty()) return {};
    const std::string pad(static_cast<std::size_t>(std::max(margin, 1)), ' ');
    std::vector<double> widths(cells[0].size(), 0.0);
    for (std::size_t c = 0; c < widths.size(); ++c)
        for (const auto& row : cells)
            if (c < row.size()) widths[c] = std::max(widths[c], GetTextWidth(pad + row[c] + pad, kTableStyle));
    return widths;
}

}  // namespace quaydraw
