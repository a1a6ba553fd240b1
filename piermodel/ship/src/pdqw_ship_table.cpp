// The ship table.

#include "piermodel/pdqw_ship_table.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <ui/messages.h>

#include "piermodel/option_arrays.h"

namespace pier {

namespace {

// Rebuilds the ship's input table from scratch: general data first, then one block of rows per
// loading state. Cells are given the addresses of the ship's fields, so they belong to the ship
// m_pShip points to at that moment. Display flags, the ship type and the number of states decide
// which rows and buttons appear, which makes row numbers variable. The button codes carry the
// state index.
constexpr double kLargestValue = 10000000;
constexpr int kContainerShip = 2;
constexpr const char* kCbHint = "油轮、散货船及河驳Cb值取0.825;\n杂货船、河船Cb值取0.625\n该参数影响水流力纵向分力。";
constexpr const char* kFullDisplacementHint = "满载排水量(Δf), \n点击右侧按钮计算排水量";
constexpr const char* kHalfDisplacementHint =
    "半载排水量(Δi), \n点击右侧按钮计算排水量,\n半载：轻载排水量+0.5*载重吨。";
constexpr const char* kDraughtHint = "对应载重吨吃水 = 满载吃水 * 相应载重吨 / 满载载重吨。";
constexpr const char* kAxwHint = "船体水面以上横向受风面积(m2)";
constexpr const char* kAywHint = "船体水面以上纵向受风面积(m2)";
constexpr const char* kAxwButtonHint = "船体水面以上横向受风面积(m2)\n请综合考虑后输入合适的数据，点击右侧按钮可用参考公式计算";
constexpr const char* kAywButtonHint = "船体水面以上纵向受风面积(m2)\n请综合考虑后输入合适的数据，点击右侧按钮可用参考公式计算";
constexpr const char* kHeightCorrectionHint = "点击右侧按钮计算。";

}  // namespace

// Returns the number of rows built, or 0 without a ship; in that case the old content is already
// cleared and the table stays empty.
int CPDQWShipTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, m_nLieWid1, m_nLieWid2, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pShip) return 0;
    CPDQWShip& ship = *m_pShip;

    int row = 0;
    // Moves on to the next row before writing, so row is then the line just captioned and the
    // value cell has to be added after it.
    auto caption = [this, &row](const char* text) { AddText(++row, 1, "%s", text); };
    // Adds caption and value cell together, limits the input to 0 … high, and returns the cell for
    // hints and buttons.
    auto number = [&](const char* text, double* value, double high = kLargestValue) {
        caption(text);
        CETCell* cell = AddDouble(row, 2, value, "%.3f");
        cell->SetLimit(0, high);
        return cell;
    };

    if (m_bShowBH) {
        caption("编号");
        AddCString(row, 2, &ship.BianHao);
    }
    caption("船舶类型");
    std::vector<const char*> types;
    for (const std::string& type : G_strShipType) types.push_back(type.c_str());
    AddInt(row, 2, &ship.LeiXing, static_cast<int>(types.size()), types.data())->AddReact(4, 0, 0, 0);
    number("船长(m)", &ship.L);
    number("船宽(m)", &ship.B);
    number("船型深(m)", &ship.XingShen);
    number("载重量(t)", &ship.DW);
    caption("方形系数Cb");
    static const char* const kCbValues[] = {"0.825", "0.625"};
    CETCell* cb = AddDouble(row, 2, &ship.Cb, "%.3f", 2, kCbValues);
    cb->SetLimit(0, kLargestValue);
    cb->SetTiShi(kCbHint);

    // Clamped because the count indexes States below.
    const int states = std::clamp(m_nZKNum, 0, CPDQWShip::kStates);
    for (int k = 0; k < states; ++k) {
        CPDQWShip_Param& s = ship.States[static_cast<std::size_t>(k)];
        caption("载况");
        // With exactly two states the second is captioned as half load, whatever G_strShipZK holds
        // at index 1.
        AddText(row, 2, "%s", k == 1 && states == 2 ? std::string("半载") : G_strShipZK[static_cast<std::size_t>(k)]);
        if (m_bShowM) {
            CETCell* cell = number("  排水量(t)", &s.PaiShuiLiang);
            if (m_bMButton && k <= 1) {
                cell->SetButton(1, k == 0 ? kFullDisplacementButton : kHalfDisplacementButton);
                cell->SetTiShi(k == 0 ? kFullDisplacementHint : kHalfDisplacementHint);
            }
        }
        // The stack rows exist only for this type, so a change of LeiXing needs a rebuild to show
        // or drop them.
        if (ship.LeiXing == kContainerShip) {
            number("  堆箱高度(m)", &s.DuiXiangGao);
            number("  堆箱长度系数", &s.DuiXiangChangXS, 1);
        }
        CETCell* draught = number("  吃水深度(m)", &s.ChiShui);
        draught->SetTiShi(kDraughtHint);
        // State 0 gets no button, being the full load from which the other draughts are scaled.
        if (k > 0) draught->SetButton(1, kDraughtButton + k);
        CETCell* axw = number("  横向受风面积(m2)", &s.Axw);
        CETCell* ayw = number("  纵向受风面积(m2)", &s.Ayw);
        if (m_bAwButton) {
            axw->SetButton(1, kWindAreaButton + k);
            axw->SetTiShi(kAxwButtonHint);
            // Offset by the number of states to keep the codes apart: with three states the
            // lateral cells use offsets 0 to 2 and these 3 to 5. Code that decodes a button needs
            // the same clamped count.
            ayw->SetButton(1, kWindAreaButton + states + k);
            ayw->SetTiShi(kAywButtonHint);
        } else {
            axw->SetTiShi(kAxwHint);
            ayw->SetTiShi(kAywHint);
        }
        if (m_bShowFYXS) {
            CETCell* correction = number("  风压高度变化修正系数", &s.FengYaXiShu, std::numeric_limits<double>::max());
            correction->SetButton(1, kHeightCorrectionButton + k);
            correction->SetTiShi(kHeightCorrectionHint);
        }
    }
    m_nHangNum = row;
    return row;
}

}  // namespace pier
