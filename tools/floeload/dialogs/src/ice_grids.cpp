// The two grids of the sea-ice load tool.

#include "floeload/ice_dialogs.h"

#include <calcframe/et_cell.h>
#include <ui/messages.h>

namespace floeload {

namespace {

// Fills the two parameter grids from the shared parameter block. Every refill clears the grid,
// adds the rows the current choices call for and hands each value cell the address of its field.
// Cells that decide which rows exist, or feed a derived value, carry a refresh reaction, so a
// change runs the fill again. m_nHangNum ends as the row count, or 0 without a block.
constexpr const char* kPickTip = "可点击右侧'>'按钮选取";

// The 3 columns include column 0, which gets width 0; the rows use columns 1 and 2.
void Columns(CEasyTableWnd& grid, int first, int second) {
    int widths[] = {0, first, second, -1};
    CEasyTableWnd::LieWid2LiePos(widths);
    grid.IniEasyTable(3, 0, widths, static_cast<const char* const*>(nullptr));
    grid.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// Hands the same cell back so it can wrap the calls that create a cell.
CETCell* Refill(CETCell* cell) {
    cell->AddReact(4, 0, 0, 0);
    return cell;
}

}  // namespace

int CTabBingHeZai::ReSetCellData() {
    ClearEasyTable();
    Columns(*this, 175, 170);
    // Reset before the null check, so a grid without a block reports no rows.
    m_nHangNum = 0;
    if (!m_pParam) return 1;
    CBingHeZaiParam& p = *m_pParam;
    int row = 0;
    auto number = [&](const char* text, double* value) {
        AddText(++row, 1, "%s", text);
        return AddDouble(row, 2, value, "%.3f");
    };
    auto list = [&](const char* text, int* value, int n, const char* const* names) {
        AddText(++row, 1, "%s", text);
        return AddInt(row, 2, value, n, names);
    };
    auto button = [](CETCell* cell, int code) {
        cell->SetButton(1, code);
        cell->SetTiShi(kPickTip);
        return cell;
    };
    // A river port counts only on a pile: after a switch to the sloped structure the stored port
    // type stays but adds no rows.
    const bool pile = p.nStructureType == kPileOrPier;
    const bool river = pile && p.nPortType == kRiverPort;

    static const char* const kStructures[] = {"桩、墩", "斜面结构"};
    Refill(list("结构类型", &p.nStructureType, 2, kStructures));
    if (pile) {
        static const char* const kPorts[] = {"海港", "河港"};
        Refill(list("港口类型", &p.nPortType, 2, kPorts));
    }
    Refill(button(number(kRowH, &p.dH), kThicknessButton));
    if (pile) {
        Refill(number(kRowB, &p.dB));
        p.dI = GetJiYaXiShuI(p.dB, p.dH);
        number("冰的局部挤压系数I", &p.dI)->SetState(2);
        static const char* const kShapes[] = {"方形", "圆形", "棱角形"};
        Refill(list("迎冰面形状", &p.nFaceShape, 3, kShapes));
        if (p.nFaceShape == kAngularFace) {
            AddText(++row, 1, "%s", kRowWedge);
            CETCell* angle = AddDouble(row, 2, &p.dWedgeAngle, "%.3f");
            angle->SetSelectList("45.0,60.0,75.0,90.0,120.0");
            Refill(angle);
        }
        p.dM = GetXingZhuangXiShuM(p.nFaceShape, p.dWedgeAngle);
        number("桩、墩迎冰面形状系数m", &p.dM)->SetState(2);
        number(kRowK, &p.dK)->SetState(2);
        button(number(kRowSigmaC, &p.dSigmaC), kCompressiveButton);
    }
    if (river) {
        number(kRowV, &p.dV);
        number(kRowVmax, &p.dVmax)->SetTiShi("流冰期内保证率为1%的最大水流速");
        number(kRowA, &p.dA);
        number(kRowVwMax, &p.dVwMax)->SetTiShi("流冰期内保证率为1%的最大风速");
        number(kRowLm, &p.dLm)->SetTiShi("沿水流方向的流冰块平均长度");
        number(kRowSlopeI, &p.dSlopeI);
    }
    if (!pile) {
        number(kRowKSlope, &p.dKSlope)->SetTiShi("可取0.1倍斜面宽度值，斜面宽度以米计");
        // Text such as 80 is refused; 75 is still accepted.
        number(kRowSlopeAngle, &p.dSlopeAngle)->SetLimit(0, 75);
        button(number(kRowSigmaF, &p.dSigmaF), kFlexuralButton);
    }
    m_nHangNum = row;
    return 1;
}

int CTabHaiBingCanShu::ReSetCellData() {
    ClearEasyTable();
    Columns(*this, 200, 200);
    m_nHangNum = 0;
    if (!m_pParam) return 1;
    CBingHeZaiParam& p = *m_pParam;
    AddText(1, 1, "地区");
    Refill(AddInt(1, 2, &p.nSeaArea, kSeaAreaCount, kSeaAreaText));
    AddText(2, 1, "重现期(年)");
    Refill(AddInt(2, 2, &p.nReturnPeriod, kReturnPeriodCount, kReturnPeriodText));
    // Must come before the value rows, which show what it writes. Any fill of this grid overwrites
    // H, σc and σf in the block, even when nothing was chosen.
    TakeSeaIceValues(p);
    AddText(3, 1, "设计冰厚H(cm)");
    CETCell* thickness = AddDouble(3, 2, &p.dH, "%.3f");
    // The block keeps metres and kPa; only the display is scaled: 0.292 shows as 29.2 cm, and 1960
    // kPa below as 1.96 MPa.
    thickness->SetDisplayFactor(100);
    thickness->SetState(2);
    AddText(4, 1, "海冰单轴抗压强度标准值(MPa)");
    CETCell* compressive = AddDouble(4, 2, &p.dSigmaC, "%.3f");
    compressive->SetDisplayFactor(0.001);
    compressive->SetState(2);
    AddText(5, 1, "海冰弯曲强度标准值(kPa)");
    AddDouble(5, 2, &p.dSigmaF, "%.3f")->SetState(2);
    AddText(6, 1, "图示显示内容");
    static const char* const kCharts[] = {"设计冰厚", "海冰单轴抗压强度", "海冰弯曲强度"};
    AddInt(6, 2, &m_nChart, 3, kCharts);
    m_nHangNum = 6;
    return 1;
}

}  // namespace floeload
