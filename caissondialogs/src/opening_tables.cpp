/*
 * Fills the grids for hole sizes, for the hole arrangement of wall faces and for the single holes
 * of one face. Each ReSetCellData returns 0 while its data pointer is null; otherwise it clears
 * the grid, builds columns and rows anew and returns 1. Cells receive the addresses of fields in
 * the caller's records, so edits land there directly and the records must outlive the cells. A
 * vector that grows may move its elements, so its grid must be rebuilt before further edits. After
 * a changed hole count, AfterDataChange fits the face's lists to it.
 */
#include "caissondialogs/opening_tables.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include <calcframe/typed_format.h>
#include <ui/messages.h>

#include "caissondialogs/dialog_pictures.h"

namespace {

constexpr int kOpeningEditable = 1;

// Clears the grid and lays out its columns (positions from 0) with their
// titles.
void StartOpeningTable(CMTTable& table, const std::vector<int>& widths, const std::vector<std::string>& titles) {
    table.ClearEasyTable();
    table.m_nHangNum = 0;
    // Widths {80, 90, 120} become {0, 80, 90, 120, -1}. LieWid2LiePos receives just the pointer,
    // so the closing -1 has to mark the end of the list.
    std::vector<int> positions{0};
    positions.insert(positions.end(), widths.begin(), widths.end());
    positions.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(positions.data());
    table.IniEasyTable(1, 0, positions.data(), titles);
    table.m_nHangHeight = 30;
}

// A value cell with a drop list of texts (none when empty).
CETCell* AddListedDouble(CMTTable& table, int row, int column, double* value, const std::vector<std::string>& texts) {
    // The c_str pointers are valid only while texts lives unchanged, and the array holding them
    // ends with this function.
    std::vector<const char*> items;
    for (const std::string& t : texts) items.push_back(t.c_str());
    return table.AddDouble(row, column, value, "%.3f", static_cast<int>(items.size()),
                           items.empty() ? nullptr : items.data());
}

}  // namespace

// Offers 0.1 to 0.5 in steps of 0.1, as far as half the smaller side. A 2.0 by 0.3 hole has the
// limit 0.15 and gets just "0.1"; below 0.1 the list is empty.
std::vector<std::string> CKongDongChiCunTable::ChamferChoices(double height, double width) {
    const double limit = std::min(height, width) / 2;
    std::vector<std::string> choices;
    for (int k = 1; k <= 5; ++k) {
        const double value = 0.1 * k;
        // The tolerance keeps a step that equals the limit: 0.1 * 3 is slightly above 0.3 in
        // floating point, yet belongs in the list of a 0.6 wide hole. The negated form also stops
        // on a NaN limit.
        if (!(value < limit || std::fabs(value - limit) < 1e-5)) break;
        choices.push_back(calcframe::FormatTyped("%.1f", value));
    }
    return choices;
}

int CKongDongChiCunTable::ReSetCellData() {
    if (!m_pSizes) return 0;
    caissondialogs::RegisterDialogPictures();
    StartOpeningTable(*this, {35, 80, 80, 80}, {"编号", "孔高(m)", "孔宽(m)", "倒角尺寸(m)"});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // The dialog follows the current row (the grid reports it on request).
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    static const std::vector<std::string> kSides = {"0.5", "1", "1.5", "2", "2.5"};
    int row = 0;
    // Taken by reference because the cells below keep working on the fields of the vector's own
    // elements.
    for (gravitymodel::CGRQWCXOpen& size : *m_pSizes) {
        ++row;
        AddText(row, 1, "%d", row);
        for (auto [column, value] : {std::pair{2, &size.Height}, std::pair{3, &size.Width}}) {
            CETCell* cell = AddListedDouble(*this, row, column, value, kSides);
            cell->SetLimit(0, DBL_MAX);
            cell->SetTiShi_BMP(caissondialogs::kOpeningPicture);
        }
        CETCell* chamfer = AddListedDouble(*this, row, 4, &size.Chamfer, ChamferChoices(size.Height, size.Width));
        // This bound and the drop list come from the height and width at build time, so changed
        // sides count from the next rebuild on. The bound itself is accepted.
        chamfer->SetLimit(0, std::min(size.Height, size.Width) / 2);
        chamfer->SetTiShi_BMP(caissondialogs::kOpeningPicture);
    }
    m_nHangNum = row;
    return 1;
}

// Maps a grid row (from 1) to its record. With AllAlike, row 1 stands for the whole wall through
// Lists[0]; otherwise row 3 gives Lists[2]. Rows outside the table give null.
gravitymodel::CGRQWCXOpens* CKongDongPaiLieTable::FaceOfRow(int row) const {
    if (!m_pOpens || row < 1) return nullptr;
    if (m_pOpens->AllAlike) return row == 1 ? &m_pOpens->Lists[0] : nullptr;
    // The clamp keeps a wrong SegmentCount from indexing outside Lists.
    const int faces = std::clamp(m_pOpens->SegmentCount, 0, gravitymodel::CGRQWWallOpens::kSegments);
    return row <= faces ? &m_pOpens->Lists[static_cast<std::size_t>(row - 1)] : nullptr;
}

// The column set depends on AllAlike and m_bMultiColumn, so the cells below are placed with a
// running col, which must advance exactly as the titles were added.
int CKongDongPaiLieTable::ReSetCellData() {
    if (!m_pOpens) return 0;
    const bool uniform = m_pOpens->AllAlike != 0;
    std::vector<int> widths;
    std::vector<std::string> titles;
    const auto column = [&](int width, const char* title) {
        widths.push_back(width);
        titles.push_back(title);
    };
    if (uniform) {
        column(0, "");
    } else {
        column(45, "序号");
        column(45, "开孔");
    }
    if (m_bMultiColumn) column(70, "多列布置");
    column(90, "孔顶距离(m)");
    column(70, "竖向孔数");
    column(70, "孔偏距(m)");
    if (m_bMultiColumn) {
        column(90, "孔起始净距(m)");
        column(45, "排数");
        column(50, "排净距");
    } else {
        column(120, "孔洞参数设置");
    }
    StartOpeningTable(*this, widths, titles);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // Uses the same clamp as FaceOfRow, so the dereference below cannot meet a null pointer.
    const int rows = uniform ? 1 : std::clamp(m_pOpens->SegmentCount, 0, gravitymodel::CGRQWWallOpens::kSegments);
    const int lastColumn = static_cast<int>(widths.size());
    for (int row = 1; row <= rows; ++row) {
        gravitymodel::CGRQWCXOpens& face = *FaceOfRow(row);
        int col = 1;
        if (!uniform) {
            AddText(row, col++, "%d", row);
            AddCheck(row, col++, &face.HasOpens);
            // A face without openings keeps just its number and check box; the dashes run from
            // column 3 to the last one, and its stored values stay as they are.
            if (!face.HasOpens) {
                for (; col <= lastColumn; ++col) AddText(row, col, "---");
                continue;
            }
        } else {
            ++col;  // the untitled column of width 0
        }
        if (m_bMultiColumn) AddCheck(row, col++, &face.SeveralColumns)->SetState(kOpeningEditable);
        CETCell* top = AddDouble(row, col++, &face.TopOffset, "%.3f");
        top->SetLimit(0.1, DBL_MAX);
        top->SetTiShi("上部孔顶部距离沉箱顶部距离净距");
        // Remembered for AfterDataChange, since the column shifts with the layout: 3 for a uniform
        // wall, 4 with a row per face, one more with m_bMultiColumn.
        m_nCountColumn = col;
        AddInt(row, col++, &face.Count)->SetLimit(1, DBL_MAX);
        if (face.SeveralColumns == 1) {
            AddText(row, col++, "---");
            if (m_bMultiColumn) {
                AddDouble(row, col++, &face.FirstColumnStart, "%.3f")->SetLimit(0.1, DBL_MAX);
                AddInt(row, col++, &face.Columns)->SetLimit(1, 10);
                AddDouble(row, col++, &face.ColumnGap, "%.3f")->SetLimit(0.1, DBL_MAX);
            }
        } else {
            AddDouble(row, col++, &face.ColumnOffset, "%.3f");
            if (m_bMultiColumn) {
                for (int k = 0; k < 3; ++k) AddText(row, col++, "---");
            } else {
                AddText(row, col++, "%s", m_strButton)->SetButton(1, kArrangeFaceCode);
            }
        }
    }
    m_nHangNum = rows;
    return 1;
}

// Keeps the rule that n holes have n - 1 gaps and n size indices. Changes in other columns leave
// the lists alone.
void CKongDongPaiLieTable::AfterDataChange(int row, int column) {
    if (row < 1 || column != m_nCountColumn) return;
    gravitymodel::CGRQWCXOpens* face = FaceOfRow(row);
    if (!face) return;
    // At least 1, because n is unsigned and n - 1 would wrap round for a count of 0.
    const auto n = static_cast<std::size_t>(std::max(face->Count, 1));
    std::vector<double>& gaps = face->Gaps;
    std::vector<int>& sizes = face->SizeIndices;
    const std::size_t m = gaps.size();
    if (m < n - 1) {
        const double gap = m > 0 ? gaps.back() : 0.3;
        // m gaps belong to m + 1 holes, so sizes[m] is the last hole's choice. With gaps {0.3,
        // 0.45} and sizes {2, 0, 4}, a count of 5 appends 0.45 twice and 4 twice.
        const int size = m >= 1 && m < sizes.size() ? sizes[m] : 0;
        gaps.resize(n - 1, gap);
        sizes.resize(n, size);
    } else if (m > n - 1) {
        gaps.resize(n - 1);
        sizes.resize(n);
    }
}

// One row per hole, which is one more than the gaps. A gap lies above its hole, so row 1 has none
// and row r edits element r - 2.
int CCaptionTable::ReSetCellData() {
    if (!m_pGaps) return 0;
    StartOpeningTable(*this, {80, 90, 120}, {"竖向孔编号", "竖向孔净距(m)", "孔洞尺寸选择"});
    const int holes = static_cast<int>(m_pGaps->size()) + 1;
    for (int row = 1; row <= holes; ++row) {
        AddText(row, 1, "%d", row);
        if (row == 1)
            AddText(row, 2, "---");
        else
            AddDouble(row, 2, &(*m_pGaps)[static_cast<std::size_t>(row - 2)], "%.3f")->SetLimit(0, DBL_MAX);
        AddText(row, 3, "%s", m_strCaption)->SetButton(1, kChooseSizeCode);
    }
    m_nHangNum = holes;
    return 1;
}
