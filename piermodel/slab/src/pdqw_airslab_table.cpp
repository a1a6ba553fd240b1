// The hollow-core piece table.

#include "piermodel/pdqw_airslab_table.h"

#include <string>
#include <vector>

#include <ui/messages.h>
#include <winport/format.h>

#include "piermodel/option_arrays.h"

namespace {

constexpr double kLargestHoleSize = 100000;
// These four captions are constants because AfterDataChange recognises the rows that affect
// spacing by their text. Changing how a row is labelled without using them would stop the
// respacing.
constexpr const char* kCountCaption = "孔洞数";
constexpr const char* kDiameterCaption = "孔洞直径d(mm)";
constexpr const char* kWidthCaption = "孔洞宽b(mm)";
constexpr const char* kEdgeCaption = "孔边距c(mm)";


}  // namespace

// Rebuilds the whole table from the piece, with size and joint values in columns 1 and 2 and hole
// values in 3 and 4. In batch mode a tick box heads each group, and the group's rows appear once
// it is ticked. Without a piece the table stays empty and the result is still 1.
int CPDQWAirSlabTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 130, 220, 350, 440, -1};
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!pSlab) return 1;
    CPDQWAirSlab& s = *pSlab;
    // Batch rows are indented under their tick box, so a caption read back from a cell may start
    // with two blanks.
    const std::string prefix = bBatch ? "  " : "";
    const auto caption = [&](const char* text) { return winport::Format("%s%s", prefix.c_str(), text); };

    // Each group fills its own column pair from the top.
    int left = 0, right = 0;
    // The row counter is taken by reference and raised before use, so each call lands on the next
    // free row of its own group.
    const auto check = [&](int& row, int column, const char* text, int* value) {
        AddText(++row, column, "%s", std::string(text));
        AddCheck(row, column + 1, value)->AddReact(4, 0, 0, 0);
    };
    // The cell is handed the address of the piece's own field. It is returned so that a caller can
    // attach a hint.
    const auto real = [&](int& row, int column, const char* text, double* value, double low, double high) {
        AddText(++row, column, "%s", caption(text));
        CETCell* cell = AddDouble(row, column + 1, value, "%.0f");
        cell->SetLimit(low, high);
        return cell;
    };
    if (bBatch) check(left, 1, "是否修改板尺寸", &bEditSize);
    if (!bBatch || bEditSize)
        real(left, 1, "上下板宽差值Δ`B~(mm)", &s.DeltaB, 0, kLargestHoleSize)->SetTiShi("Δ`B~=下板宽-上板宽");
    if (bBatch) check(left, 1, "是否修改榫槽信息", &bEditMortice);
    if (!bBatch || bEditMortice) {
        CPDQWMortice& m = s.mortice;
        real(left, 1, "下边高h`1~(mm)", &m.h1, 0, kLargestHoleSize);
        real(left, 1, "上边高h`2~(mm)", &m.h2, 0, kLargestHoleSize);
        real(left, 1, "槽宽h`3~(mm)", &m.h3, 0, kLargestHoleSize);
        real(left, 1, "槽深t(mm)", &m.t, 0, kLargestHoleSize);
        real(left, 1, "槽下边距e(mm)", &m.e, 1, kLargestHoleSize);
    }
    if (bBatch) check(right, 3, "是否修改孔洞信息", &bEditHole);
    if (!bBatch || bEditHole) {
        AddText(++right, 3, "%s", caption(kCountCaption));
        CETCell* count = AddInt(right, 4, &s.Num);
        count->SetLimit(1, CPDQWAirSlab::kMaxHoles);
        count->SetSelectList("3,4,5,6,7,8,9,10     ");
        count->AddReact(4, 0, 0, 0);
        std::vector<const char*> names;
        for (const std::string& name : pier::G_aHoleType) names.push_back(name.c_str());
        AddText(++right, 3, "%s", caption("孔洞类型"));
        AddInt(right, 4, &s.hole.shape, static_cast<int>(names.size()), names.data())->AddReact(4, 0, 0, 0);
        CPDQWHole& h = s.hole;
        // A circle has a single size; other shapes show width and height, which is why the row
        // count depends on the shape.
        if (h.shape == 0) {
            real(right, 3, kDiameterCaption, &h.d, 1, kLargestHoleSize);
        } else {
            real(right, 3, kWidthCaption, &h.d, 1, s.H - 1);
            real(right, 3, "孔洞高h(mm)", &h.h, 1, kLargestHoleSize);
        }
        if (h.shape == 2) {
            // A chamfer may take up to half the side, the same bound CheckHole applies: a width of
            // 250 allows 10 to 125.
            real(right, 3, "抹角宽t`1~(mm)", &h.cx, 10, h.d / 2);
            real(right, 3, "抹角高t`2~(mm)", &h.cy, 10, h.h / 2);
        }
        // A single hole is drawn centred, so its edge distance is not offered.
        if (s.Num >= 2) real(right, 3, kEdgeCaption, &s.pos.c1, 1, kLargestHoleSize);
        real(right, 3, "d`1~(mm)", &s.pos.d1, 1, kLargestHoleSize)->SetTiShi("孔洞高1/2处至板底距离");
    }
    // The shorter group is padded with empty cells.
    for (int row = left + 1; row <= right; ++row) AddText(row, 1, "%s", std::string()), AddText(row, 2, "%s", std::string());
    // Outside batch mode, several round holes give 6 rows on the left and 5 on the right, so row 6
    // gets blank cells in columns 3 and 4.
    for (int row = right + 1; row <= left; ++row) AddText(row, 3, "%s", std::string()), AddText(row, 4, "%s", std::string());
    m_nHangNum = std::max(left, right);
    return 1;
}

// Brings the derived values back in line after an edit: B2 in each case, the spacings when there
// are at least two holes and equal spacing is on.
void CPDQWAirSlabTable::AfterDataChange(int row, int column) {
    if (!pSlab) return;
    CPDQWAirSlab& s = *pSlab;
    s.B2 = s.B1 - s.DeltaB / 1000;
    if (s.Num < 2 || !s.pos.SameSpace) return;
    const std::string text = column == 4 ? GetHangLieString(row, 3) : std::string();
    // Compares the end of the caption, because batch mode puts blanks in front of it.
    const bool spacingRow = text.ends_with(kCountCaption) || text.ends_with(kDiameterCaption) ||
                            text.ends_with(kWidthCaption) || text.ends_with(kEdgeCaption);
    // Column 2 holds the groove depth, which reduces the room for holes, so an edit there respaces
    // them. In column 4 just the count, width and edge rows matter.
    if (column == 2 || spacingRow) s.AutoSetHoleSpace();
}
