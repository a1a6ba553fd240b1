// The machine table and the wheel table.

#include "piermodel/pdqw_liuji_table.h"

#include <string>
#include <vector>

#include <ui/messages.h>

namespace {

// Builds the two editing grids of a mobile machine. Each rebuild clears the table, lays out the
// columns, registers its reactions and then hands the cells the addresses of fields in the machine
// behind m_pLiuJi, so that machine must outlive the cells. Without a machine the grid has no data
// rows and 0 is returned.
constexpr double kLargestSize = 1000000;
constexpr int kWheelHeaderHeight = 30;

}  // namespace

int CPDQWLiuJiTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 150, 125, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pLiuJi) return 0;
    CPDQWLiuJi& machine = *m_pLiuJi;
    int row = 0;
    AddText(++row, 1, "%s", "流动机械代号");
    AddChar(row, 2, &machine.BH, static_cast<int>(CPDQWLiuJi::kMaxNameBytes));
    // Each caption is paired with the address of its field; the code takes row 1, these four rows
    // 2 to 5 and the wheel count row 6.
    for (auto [caption, value] : {std::pair{"外轮廓长度(m)", &machine.L}, std::pair{"外轮廓宽度(m)", &machine.W},
                                  std::pair{"纵向最近靠近距离(m)", &machine.NL},
                                  std::pair{"横向最近靠近距离(m)", &machine.NW}}) {
        AddText(++row, 1, "%s", caption);
        AddDouble(row, 2, value, "%.3f")->SetLimit(0, kLargestSize);
    }
    AddText(++row, 1, "%s", "车轮数");
    // The same range that the loaders accept, so a count entered here can be read back.
    AddInt(row, 2, &machine.NLUN)->SetLimit(0, CPDQWLiuJi::kMaxWheels);
    m_nHangNum = row;
    return 1;
}

int CPDQWLiuJiLunTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 60, 70, 70, 70, 70, 60, -1};
    LieWid2LiePos(positions);
    const std::vector<std::string> titles = {"轮号", "轮中心X(m)", "轮中心Y(m)", "轮着地宽(m)", "轮着地长(m)", "轮压(kN)"};
    IniEasyTable(3, 0, positions, titles);
    m_nTitleHeight = kWheelHeaderHeight;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pLiuJi) return 0;
    CPDQWLiuJi& machine = *m_pLiuJi;
    const int wheels = machine.Wheels();
    for (int i = 0; i < wheels; ++i) {
        CPDQWLiuJiLun& w = machine.Lun[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%s", w.BH);
        AddDouble(row, 2, &w.X, "%.3f");
        AddDouble(row, 3, &w.Y, "%.3f");
        // Width along x is b and length along y is a, so the columns run in the opposite order to
        // the wheel's fields.
        CETCell* width = AddDouble(row, 4, &w.b, "%.3f");
        width->SetLimit(0, kLargestSize);
        width->SetTiShi("x方向");
        CETCell* length = AddDouble(row, 5, &w.a, "%.3f");
        length->SetLimit(0, kLargestSize);
        length->SetTiShi("y方向");
        AddDouble(row, 6, &w.P, "%.3f");
    }
    m_nHangNum = wheels;
    return 1;
}
