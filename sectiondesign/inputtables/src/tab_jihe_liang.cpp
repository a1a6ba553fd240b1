/*
 * Builds the dimension table of a section by stacking part fills, each adding the rows of one
 * piece such as the web, a flange or the ledger top. The shape code picks the pieces, and the row
 * number is passed by reference so that each piece continues where the last one stopped. Size
 * cells are bound to the data, while fixed sizes appear as plain text and leave it unchanged.
 * Members of kind 1 or 3 get the cast-in-place layer after the precast shape.
 */
#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
const char* const kShapes[] = {"矩形", "工字形", "T形", "倒T形", "花篮形1", "花篮形2"};
constexpr double kMaxSize = 10000;
}  // namespace

// Shows whole millimetres although the field is a float. The caller sets the lower limit: 40 for
// sizes that must exist, 0 for flange heights that may be missing.
CETCell* CTabJiHeLiang::AddSize(int& row, const char* caption, float* value, const std::string& list, const char* tip,
                                double low) {
    ++row;
    AddText(row, 1, "%s", caption);
    CETCell* cell = AddFloat(row, 2, value, "%.0f", 0, nullptr, 0);
    cell->SetSelectList(list);
    cell->SetTiShi(tip);
    cell->SetLimit(low, kMaxSize);
    return cell;
}

int CTabJiHeLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 12, {0, 70, 129}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    CLiangJMData& d = *m_pData;
    // Row 1 is taken by the shape line below; the part fills step on before they write, so their
    // first row is 2.
    int row = 1;
    // The shape of a kind without a choice is a rectangle, whatever its code.
    int shape = d.m_nShape;
    if (d.m_nKind == 0 && d.m_nBeamType == 0) {
        AddText(row, 1, "截面形式");
        AddInt(row, 2, &d.m_nShape, 6, kShapes, nullptr, nullptr, 0);
    } else if (d.m_nKind == 1) {
        AddText(row, 1, "预制截面");
        // Offers just the first three names of kShapes. The cell stores the index itself, so the
        // order of that array is also the meaning of the shape codes used in the switch.
        AddInt(row, 2, &d.m_nShape, 3, kShapes, nullptr, nullptr, 0);
    } else if (d.m_nKind == 3) {
        AddText(row, 1, "预制截面");
        AddText(row, 2, "矩形");
    } else {
        AddText(row, 1, "截面形式");
        AddText(row, 2, "矩形");
        // Changes the local copy alone, so the stored shape is still there when the member returns
        // to a kind that offers a choice.
        shape = 0;
    }

    const std::string w = kWidthList, h = kHeightList;
    switch (shape) {
    case 0: ReSetCellData_JX(row, nullptr, w, h); break;
    case 1:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        ReSetCellData_GZX(row, nullptr, w, h);
        break;
    case 2: ReSetCellData_TX(row, nullptr, w, h); break;
    case 3:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        break;
    case 4:
        ReSetCellData_TX(row, nullptr, w, h);
        ReSetCellData_HLX1(row, nullptr, w, h);
        break;
    case 5:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        ReSetCellData_GZX(row, nullptr, w, h);
        ReSetCellData_HLX2(row, nullptr, w, h);
        break;
    // An unknown code adds no size rows, leaving the shape line and, for kinds 1 and 3, the layer
    // rows.
    default: break;
    }

    if (d.m_nKind == 1 || d.m_nKind == 3) {
        ++row;
        AddText(row, 1, "现浇截面");
        AddText(row, 2, "矩形");
        ++row;
        AddText(row, 1, "  bf''(mm)");
        if (d.m_nKind == 1) {
            // The layer sizes are doubles, so AddSize, which takes a float pointer, cannot be
            // used. The same caption in the ledger part fills stands for another field, m_fbf2.
            CETCell* cell = AddDouble(row, 2, &d.m_dLayerB[0], "%.0f", 0, nullptr, 0);
            cell->SetSelectList(w);
            cell->SetTiShi("现浇截面宽度选择 bf''(mm)            ");
            cell->SetLimit(40, kMaxSize);
        } else {
            AddText(row, 2, "1000");
        }
        ++row;
        AddText(row, 1, "  hf''(mm)");
        CETCell* cell = AddDouble(row, 2, &d.m_dLayerH[0], "%.0f", 0, nullptr, 0);
        cell->SetSelectList(h);
        cell->SetTiShi(d.m_nKind == 1 ? "现浇截面高度选择 hf''(mm)            " : "现浇截面高度选择 hf''(mm)             ");
        cell->SetLimit(40, kMaxSize);
    }
    m_nHangNum = row;
    return 1;
}

// Sizes go straight into the data through their cells, and no other field has to follow them.
void CTabJiHeLiang::AfterDataChange(int, int) {}

int CTabJiHeLiang::ReSetCellData_JX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    // These kinds are treated as a strip 1000 mm wide. The width is text, so m_fb may hold another
    // value, which is not shown.
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        ++row;
        AddText(row, 1, "  b(mm)");
        AddText(row, 2, "1000");
    } else {
        AddSize(row, "  b(mm)", &d.m_fb, widths, "宽度尺寸选择 b(mm)             ", 40);
    }
    AddSize(row, "  h(mm)", &d.m_fh, heights, "高度尺寸选择 h(mm)              ", 40);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_TX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    CETCell* b = AddSize(row, "  b(mm)", &d.m_fb, widths, "宽度尺寸选择 b(mm)              ", 40);
    // Unlike the rectangle, this shows the stored m_fb and locks the cell instead of writing a
    // fixed 1000.
    if (d.m_nKind == 2 || d.m_nKind == 3) b->SetState(2);
    AddSize(row, "  h(mm)", &d.m_fh, heights, "高度尺寸选择 h(mm)              ", 40);
    return ReSetCellData_GZX(row, nullptr, widths, heights);
}

int CTabJiHeLiang::ReSetCellData_GZX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf'(mm)", &d.m_fbf1, widths, "上翼缘宽度选择 bf'(mm)             ", 40);
    // The two heights may be 0, which removes that part of the flange, while the width above must
    // be at least 40.
    AddSize(row, "  hf'(mm)", &d.m_fhf1, heights, "上翼缘高度选择 hf'(mm)            ", 0);
    AddSize(row, "  dh'(mm)", &d.m_fdh1, heights, "上翼缘高度选择 dh'(mm)             ", 0);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_DTX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf(mm)", &d.m_fbf, widths, "下翼缘宽度选择 bf(mm)              ", 40);
    AddSize(row, "  hf(mm)", &d.m_fhf, heights, "下翼缘高度选择 hf(mm)             ", 0);
    AddSize(row, "  dh(mm)", &d.m_fdh, heights, "下翼缘高度选择 dh(mm)             ", 0);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_HLX1(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf''(mm)", &d.m_fbf2, widths, "花篮顶宽度选择 bf''(mm)             ", 40);
    AddSize(row, "  hf''(mm)", &d.m_fhf2, heights, "花篮顶高度选择 hf''(mm)             ", 0);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_HLX2(int& row, CETCell*, std::string, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    // The second ledger form offers the height list for its top width too.
    AddSize(row, "  bf''(mm)", &d.m_fbf2, heights, "花篮顶宽度选择 bf''(mm)             ", 40);
    // Both ledger forms edit the same two fields, so switching between them keeps the top's sizes.
    AddSize(row, "  hf''(mm)", &d.m_fhf2, heights, "花篮顶高度选择 hf''(mm)             ", 0);
    return 1;
}

// Leaves the row number as it was, so rows added afterwards follow without a gap.
int CTabJiHeLiang::ReSetCellData_LX(int&, CETCell*, std::string, std::string) { return 1; }
int CTabJiHeLiang::ReSetCellData_DLX(int&, CETCell*, std::string, std::string) { return 1; }
