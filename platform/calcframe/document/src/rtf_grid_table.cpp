// CRTF::InsertTable: a grid filled without a window, copied as a table.
#include <numeric>

#include "calcframe/easy_table.h"
#include "calcframe/rtf.h"

namespace {

// Turns the cells of a grid into rows of the RTF document. The grid's column widths are first
// scaled to the space between left and right, given in mm. One lambda then builds the title row
// and the data rows from the same column list and cell widths, so that their edges line up.
constexpr int kTwipsPerPixel = 15;  // 96 dpi
constexpr int kBorderTwips = 10;

// A printed cell: a check without captions prints "×" when clear, so that
// the page tells it from a cell left empty; other cells their grid text.
std::string PrintedText(CEasyTableWnd& grid, int row, int column) {
    const CETCell* cell = grid.GetCell(row, column);
    if (cell && cell->GetType() == CETCell::Type::Check && cell->ChoiceTexts().empty() && !cell->IsChecked())
        return "×";
    return grid.GetHangLieString(row, column);
}

}  // namespace

int CRTF::InsertTable(CEasyTableWnd* grid, int left, int right, int withTitle, int a, int /*b*/) {
    if (!grid) return 0;
    grid->UpdateTable();
    std::vector<int> columns = grid->GetLieXu();
    if (columns.empty())
        for (int c = 1; c <= grid->ColumnCount(); ++c) columns.push_back(c);
    // A grid without columns counts as done and adds nothing; 0 is returned just for a null grid.
    if (columns.empty()) return 1;

    // Column edges scaled so that the row spans left..right.
    std::vector<int> widths;
    for (int c : columns) widths.push_back(std::max(grid->ColumnWidth(c), 0));
    const long long total = std::accumulate(widths.begin(), widths.end(), 0LL);
    const int start = calcframe::doc::MmToTwips(left);
    // At least one twip per column, so the span stays positive even when right is not beyond left.
    const int span = std::max(calcframe::doc::MmToTwips(right) - start, static_cast<int>(columns.size()));
    std::vector<int> cellWidths;
    long long before = 0;
    int previousEdge = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // When the widths add up to 0 each column counts 1, which shares the span evenly and
        // avoids a division by 0.
        before += total > 0 ? widths[i] : 1;
        const long long sum = total > 0 ? total : static_cast<long long>(widths.size());
        // Rounding the running edge, not each width, keeps the sum equal to span: three widths of
        // 50 over 1000 twips give edges 333, 667 and 1000, so cells of 333, 334 and 333.
        const int edge = static_cast<int>((before * span + sum / 2) / sum);
        cellWidths.push_back(edge - previousEdge);
        previousEdge = edge;
    }

    const int border = a == 1 ? kBorderTwips : 0;
    auto addRow = [&](auto&& textOf, int heightPixels) {
        calcframe::doc::Row row;
        row.leftTwips = start;
        row.minHeightTwips = std::max(heightPixels, 0) * kTwipsPerPixel;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            calcframe::doc::Cell cell;
            cell.widthTwips = cellWidths[i];
            for (int& side : cell.borders) side = border;
            cell.paragraphs = CellParagraphs(textOf(columns[i]));
            row.cells.push_back(std::move(cell));
        }
        AppendRow(std::move(row));
    };
    EndTable();
    if (withTitle == 1 && grid->HasTitles())
        addRow([&](int c) { return grid->ColumnTitle(c); }, grid->m_nTitleHeight);
    for (int r = 1; r <= grid->m_nHangNum; ++r)
        addRow([&](int c) { return PrintedText(*grid, r, c); }, grid->m_nHangHeight);
    EndTable();
    return 1;
}
