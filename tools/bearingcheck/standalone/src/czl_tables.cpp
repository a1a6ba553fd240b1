// The bearing-capacity tool's grids.

#include <limits>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "bearingcheck/czl_tables.h"

namespace bearingcheck {

namespace {

// Fills the grids for the calculation plane, the borehole top and the soil layers, and holds the
// tip texts that the host page also uses. Each ReSetCellData clears its grid, sets the columns,
// binds cells to the caller's data by pointer, then sets the row count and asks for a redraw. The
// data pointer and display switches must therefore be set before a rebuild, and the data must
// outlive the cells.
constexpr double kLargestReal = std::numeric_limits<double>::max();
const char* const kSoilTypes[] = {"均质土", "多层土", "非均质土"};
constexpr const char* kFoundationCode = "《港口工程地基规范》JTS 147-1-2010";
constexpr int kPlaneTipBitmap = 26009;

}  // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to its source file.
const char* const kImportanceFactorTip =
    "┌────────┬───┬───┬───┐\n"
    "│   安全等级     │ 一级 │ 二级 │ 三级 │\n"
    "├────────┼───┼───┼───┤\n"
    "│ 重要性系数γ'0 │  1.1 │  1.0 │  1.0 │\n"
    "└────────┴───┴───┴───┘\n";

// Starts with a separator line, not a top border: each caller puts its own border and heading row
// in front, with matching column widths.
const char* const kResistanceFactorTable =
    "├───────────┼────────┤\n"
    "│       持久状况       │     2.0~3.0    │\n"
    "├───────────┼────────┤\n"
    "│饱和软粘土地基短暂状况│     1.5~2.0    │\n"
    "└───────────┴────────┘\n";

// Returns 0 without data, else 1. Cell limits guard typing only; CheckData tests the values again
// before a calculation, with a tighter upper bound for the width.
int CTabDiJiCZLToolInfo::ReSetCellData() {
    if (!m_pData) return 0;
    CDiJiChengZaiLiJiSuan& d = *m_pData;
    ClearEasyTable();
    // Column widths, not positions: a leading 0, one width per column and -1 as the end mark. They
    // add up to 182 + 98 + 182 + 98 = 560.
    int positions[] = {0, 182, 98, 182, 98, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    auto label = [&](int row, int column, const char* text) {
        CETCell* cell = AddText(row, column, "%s", text);
        if (column == 3) cell->SetTextColor(ui::RGB(0, 0, 0));
    };
    auto value = [&](int row, int column, const char* text, double* v, double low, double high) {
        label(row, column, text);
        CETCell* cell = AddDouble(row, column + 1, v, "%.3f");
        cell->SetLimit(low, high);
        return cell;
    };
    label(1, 1, "地基土类型");
    AddInt(1, 2, &d.soilMode, 3, kSoilTypes);
    auto planeTip = [](CETCell* cell) {
        cell->SetTiShi(" ");
        cell->SetTiShi_BMP(kPlaneTipBitmap);
    };
    planeTip(value(1, 3, "计算面宽度Be(m)", &d.givenWidth, 0.001, kLargestReal));
    // Elevations and x coordinates may be negative, so the lower limit is the negated largest
    // double.
    planeTip(value(2, 1, "计算面标高(m)", &d.loadLevel, -kLargestReal, kLargestReal));
    planeTip(value(2, 3, "计算面起始x坐标(m)", &d.loadLeftX, -kLargestReal, kLargestReal));
    value(3, 1, "计算面前端竖向应力标准值(kPa)", &d.pressureLeft, 0.0, kLargestReal);
    value(3, 3, "计算面后端竖向应力标准值(kPa)", &d.pressureRight, 0.0, kLargestReal);
    value(4, 1, "计算面上水平合力标准值(kN/m)", &d.horizontalForce, 0.0, kLargestReal);
    value(4, 3, "重要性系数γ`0~", &d.checkFactorA, kSmallestFactor, kLargestReal)
        ->SetTiShi(std::string(kFoundationCode) + "\n   5.3 地基承载力验算\n" + kImportanceFactorTip);
    value(5, 1, "作用综合分项系数γ`s~", &d.verticalFactor, 0.0, kLargestReal)
        ->SetTiShi(std::string("根据") + kFoundationCode + "公式5.3.4 作用综合分项系数γ`s~可取1.0");
    value(5, 3, "抗力分项系数γ`R~", &d.checkFactorB, kSmallestFactor, kLargestReal)
        ->SetTiShi(std::string(kFoundationCode) + "表5.3.3\n" + "┌───────────┬────────┐\n" +
                   "│       设计状况       │  抗力分项系数  │\n" + kResistanceFactorTable);
    label(6, 1, "分区数M");
    CETCell* zones = AddInt(6, 2, &d.intervalCount);
    zones->SetLimit(1, 10000);
    zones->SetTiShi("分区数越多则计算时间越长");
    // 2 is kNonUniformSoil, the one type with a polar step; the others get blank cells to complete
    // the row.
    if (d.soilMode == 2) {
        value(6, 3, "极角增量(°)", &d.spiralStep, 0.001, 360.0);
    } else {
        AddText(6, 3, "");
        AddText(6, 4, "");
    }
    value(7, 1, "计算面以上边载标准值(kPa)", &d.surcharge, 0.0, kLargestReal);
    AddText(7, 3, "");
    AddText(7, 4, "");
    AddReact(5, ui::kMsgCellButton, 0, 0);
    m_nHangNum = 7;
    SetIfInvalidate(1);
    return 1;
}

// Edits the caller's elevation in place. It has no limit, since a borehole top may lie below the
// datum.
int CTabKongKouBG::ReSetCellData() {
    if (!m_pData) return 0;
    ClearEasyTable();
    int positions[] = {0, 80, 50, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    AddText(1, 1, "孔口标高(m)");
    AddDouble(1, 2, m_pData, "%.3f");
    m_nHangNum = 1;
    SetIfInvalidate(1);
    return 1;
}

// Shows all layers or a single one, with or without the bottom elevation column. Titles, widths
// and the cells added per row must keep the same number and order of columns.
int CTabDiJiCZLSoil::ReSetCellData() {
    if (!m_pZuanKong) return 0;
    ClearEasyTable();
    const int layers = m_pZuanKong->UsedLayers();
    std::vector<int> widths{0, 30, 60, 70};
    std::vector<std::string> titles{"序号", "地层编号", "地层名称"};
    if (m_nBottomLevel) {
        widths.push_back(70);
        titles.emplace_back("层底标高(m)");
        widths.insert(widths.end(), {80, 90, 80, 80, -1});
    } else {
        // Dropping the bottom column replaces the whole width list, so that seven columns fill the
        // same 560 as eight: 30 + 70 + 120 + 90 + 90 + 80 + 80.
        widths = {0, 30, 70, 120, 90, 90, 80, 80, -1};
    }
    titles.insert(titles.end(), {"重度(kN/m3)", "浮重度(kN/m3)", "粘聚力(kPa)", "内摩擦角(°)"});
    CEasyTableWnd::LieWid2LiePos(widths.data());
    IniEasyTable(1, 0, widths.data(), titles);
    m_nHangHeight = 30;
    // An empty borehole keeps its headings and stops here; the clamp below would otherwise give
    // index -1.
    if (layers == 0) {
        m_nHangNum = 0;
        SetIfInvalidate(1);
        return 1;
    }
    int first = 0;
    int last = layers;
    if (!m_nAllLayers) {
        // Clamps the index to an existing layer: of five layers, -1 shows the first and 7 shows
        // the last.
        first = m_nLayerIndex < 0 ? 0 : (m_nLayerIndex >= layers ? layers - 1 : m_nLayerIndex);
        last = first + 1;
    }
    int row = 0;
    for (int i = first; i < last; ++i) {
        gravitymodel::CMTBZDC& layer = m_pZuanKong->Layers[static_cast<std::size_t>(i)];
        ++row;
        int column = 1;
        // Numbers the rows shown, not the borehole's layers, so a single layer is always row 1.
        AddText(row, column++, "%d", row);
        if (m_nDataSwitch) {
            AddChar(row, column++, &layer.LayerNo, static_cast<int>(gravitymodel::CMTBZDCBase::kLayerNoBytes));
            AddChar(row, column++, &layer.Name, static_cast<int>(gravitymodel::CMTBZDCBase::kNameBytes));
        } else {
            AddText(row, column++, "%s", layer.LayerNo);
            AddText(row, column++, "%s", layer.Name);
        }
        // The running column counter shifts the later cells when this optional one is present.
        if (m_nBottomLevel) AddDouble(row, column++, &layer.BottomElev, "%.3f");
        AddDouble(row, column++, &layer.GamaAbove, "%.3f")->SetLimit(0.0, kLargestReal);
        AddDouble(row, column++, &layer.GamaBelow, "%.3f")->SetLimit(0.0, kLargestReal);
        // Strength edits go to the Above pair; the stand-alone check copies them to the Below pair
        // before calculating.
        AddDouble(row, column++, &layer.CAbove, "%.3f")->SetLimit(0.0, kLargestReal);
        AddDouble(row, column++, &layer.FaiAbove, "%.3f")->SetLimit(0.0, kLargestReal);
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

}  // namespace bearingcheck
