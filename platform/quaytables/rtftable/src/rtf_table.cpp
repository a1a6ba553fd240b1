/*
 * Collects one table row at a time and hands it to the writer when it ends. StartRow resets the
 * pending row, the cell calls fill or alter it, and EndRow moves it into the document and clears
 * it, so cell indexes hold only until then. With a null writer, rows and indexes still work but
 * nothing is written.
 */
#include "quaytables/rtf_table.h"

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

void CRTFTable::StartRow(int left, int height, int /*a*/, int /*b*/) {
    if (rowOpen_) EndRow();
    row_ = {};
    row_.leftTwips = calcframe::doc::MmToTwips(left);
    // A height of 25 pixels gives 375 twips; a negative one counts as 0.
    row_.minHeightTwips = std::max(height, 0) * kTwipsPerPixel;
    rowOpen_ = true;
}

int CRTFTable::AddMarkedCell(int width, std::string_view text) {
    if (!rowOpen_) StartRow(writer_ ? writer_->GetRowParam() : 0, 0);
    calcframe::doc::Cell cell;
    cell.widthTwips = std::max(width, 0);
    if (writer_) cell.paragraphs = writer_->CellParagraphs(text);
    row_.cells.push_back(std::move(cell));
    return static_cast<int>(row_.cells.size()) - 1;
}

calcframe::doc::Cell* CRTFTable::CellAt(int index) {
    if (!rowOpen_ || index < 0 || index >= static_cast<int>(row_.cells.size())) return nullptr;
    return &row_.cells[static_cast<std::size_t>(index)];
}

void CRTFTable::SetCellVmerge(int index, int mode) {
    if (auto* cell = CellAt(index); cell && mode >= 0 && mode <= 2) cell->vmerge = mode;
}

void CRTFTable::SetCellBorder(int index, int left, int top, int right, int bottom) {
    if (auto* cell = CellAt(index)) {
        // The order must match the indexes of borders: left, top, right, bottom.
        const int sides[4] = {left, top, right, bottom};
        for (int i = 0; i < 4; ++i) cell->borders[i] = std::clamp(sides[i], 0, 255);
    }
}

void CRTFTable::EndRow(int last) {
    if (rowOpen_ && writer_) writer_->AppendRow(std::move(row_));
    // The move leaves row_ in an unspecified state, so it is reset before reuse.
    row_ = {};
    rowOpen_ = false;
    if (last && writer_) writer_->EndTable();
}

void CRTFTable::EndTable() {
    if (rowOpen_) EndRow();
    if (writer_) writer_->EndTable();
}

int CRTFTable::InsertTable(CRTF* writer, CEasyTableWnd* grid, int left, int right, int withTitle, int a, int b) {
    return writer ? writer->InsertTable(grid, left, right, withTitle, a, b) : 0;
}
