// The design-factor table and the slip-surface target table.

#include "stabilityarc/ztwd_input_tables.h"

#include <limits>
#include <string>
#include <vector>

#include <ui/messages.h>

namespace {

// Builds the grids through which the input data is shown and edited. Each ReSetCellData clears the
// grid, sets up the columns, binds cells to the addresses of data fields and stores the row count
// in m_nHangNum. The bound object therefore has to stay in place until the grid is rebuilt. Rows
// that depend on another cell are left out while they do not apply, so row numbers move with the
// data.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr const char* kStressMethods[] = {"总应力法", "有效应力法"};
constexpr const char* kCalcMethods[] = {"圆弧滑动简单条分法", "复合滑动面法"};
constexpr const char* kTargets[] = {"搜索最危险滑动面", "指定滑动面圆心半径"};

// Takes the widths of the data columns; the 0 in front is for column 0 and the -1 ends the list,
// since no count is passed. {30, 60} becomes {0, 30, 60, -1} before the conversion to positions.
// Give one title per width.
void TitledColumns(CEasyTableWnd& table, std::vector<int> widths, const std::vector<std::string>& titles) {
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    table.IniEasyTable(1, 0, widths.data(), titles);
}

void TwoColumns(CEasyTableWnd& table, int first, int second) {
    int positions[] = {0, first, second, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    table.IniEasyTable(0, 0, positions, static_cast<const char* const*>(nullptr));
}

}  // namespace

// Gives 6 rows, or 8 while m_bDiZhen is set. Each label after the first raises row and the value
// cell that follows uses the same row, so a new entry has to add its label first.
int CZTWDCanShuTable::ReSetCellData() {
    ClearEasyTable();
    if (m_pData == nullptr) return 0;
    CZhengTiWenDingData& d = *m_pData;
    TwoColumns(*this, 100, 125);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    int row = 1;
    AddText(row, 1, "重要性系数");
    CETCell* cell = AddDouble(row, 2, &d.m_dGama0, "%.3f");
    cell->SetLimit(0.001, 100000);
    cell->SetSelectList("1.0,1.1");
    cell->SetTiShi("安全等级为一级、二级、三级的建筑物，分别取1.1、1.0、1.0");
    AddText(++row, 1, "抗力分项系数");
    cell = AddDouble(row, 2, &d.m_dGamaR, "%.3f");
    cell->SetLimit(0, kMax);
    cell->SetTiShi(std::string("参考") + "《港口工程地基规范》JTS 147-1-2010" + " 表6.4.1\n" + "一般取1.1~1.5");
    AddText(++row, 1, "综合分项系数");
    AddDouble(row, 2, &d.m_dGamaZH, "%.3f")->SetLimit(0, kMax);
    AddText(++row, 1, "应力方法");
    AddInt(row, 2, &d.m_nYingLiFa, 2, kStressMethods)->AddReact(4, 0, 0, 0);
    AddText(++row, 1, "计算方法");
    AddInt(row, 2, &d.m_nJiSuanFa, 2, kCalcMethods)->AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddText(++row, 1, "考虑地震");
    AddCheck(row, 2, &d.m_bDiZhen)->AddReact(4, 0, 0, 0);
    if (d.m_bDiZhen) {
        AddText(++row, 1, "水平向地震系数");
        cell = AddDouble(row, 2, &d.m_dKH, "%.3f");
        cell->SetLimit(0, 100000);
        // The five values are those of the tip's table: 0.10 and 0.15 for intensity 7, 0.20 and
        // 0.30 for 8, 0.40 for 9.
        cell->SetSelectList("0.1,0.15,0.2,0.3,0.4");
        cell->SetTiShi("┌────────┬─────┬─────┬───┐\n"
                       "│ 抗震设防烈度   │    7     │    8     │  9   │\n"
                       "├────────┼─────┼─────┼───┤\n"
                       "│        KH      │0.10(0.15)│0.20(0.30)│ 0.40 │\n"
                       "└────────┴─────┴─────┴───┘\n");
        AddText(++row, 1, "综合影响系数");
        cell = AddDouble(row, 2, &d.m_dKesi, "%.3f");
        cell->SetLimit(0, kMax);
        cell->SetTiShi("根据《水运工程抗震设计规范》5.5.3,建议综合影响系数取0.25");
    }
    m_nHangNum = row;
    return 1;
}

// Gives 5 rows for a given circle, 6 for a search and 10 for a search with a given range.
int CZTWDHuaDongMianTable::ReSetCellData() {
    ClearEasyTable();
    if (m_pData == nullptr) return 0;
    CZhengTiWenDingData& d = *m_pData;
    // A route number other than 1 falls back to entry 0.
    CZTWDHuaDongMian& t = d.m_HuaDongMian[static_cast<std::size_t>(d.m_nGongYi == 1 ? 1 : 0)];
    TwoColumns(*this, 120, 120);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    int row = 1;
    AddText(row, 1, "滑动面目标");
    AddInt(row, 2, &t.nMuBiao, 2, kTargets)->AddReact(4, 0, 0, 0);
    // Adds a label and a value with its pick button, raising the outer row by reference. Cells of
    // one pick share one code, so the button of any of them starts the same pick. The cell is
    // returned so that the caller can add a limit.
    const auto picked = [&](const char* label, double* value, int code, const char* tip) {
        AddText(++row, 1, label);
        CETCell* cell = AddDouble(row, 2, value, "%.3f");
        cell->SetButton(1, code);
        cell->SetTiShi(tip);
        return cell;
    };
    if (t.nMuBiao == 1) {
        const char* tip = "点击右侧按钮，可以从图中拾取圆心和半径";
        picked("圆心Xc(m)", &t.dXc, kPickCircle, tip);
        picked("圆心Yc(m)", &t.dYc, kPickCircle, tip);
        picked("半径R(m)", &t.dR, kPickCircle, tip)->SetLimit(0.1, kMax);
    } else {
        AddText(++row, 1, "快速计算");
        // Held by the data object and so common to the routes, unlike the steps below, which
        // belong to the route's target.
        AddCheck(row, 2, &d.m_bKuaiSu);
        AddText(++row, 1, "圆心搜索步长(m)");
        AddDouble(row, 2, &t.dXcStep, "%.3f")->SetLimit(0.1, kMax);
        AddText(++row, 1, "半径搜索步长(m)");
        AddDouble(row, 2, &t.dRStep, "%.3f")->SetLimit(0.1, kMax);
        AddText(++row, 1, "指定搜索范围");
        AddCheck(row, 2, &t.bFanWei)->AddReact(4, 0, 0, 0);
        if (t.bFanWei) {
            const char* tip = "点击右侧按钮，可以从图中拾取范围";
            // The two points may be any opposite corners, as the search sorts their coordinates.
            picked("起点X坐标(m)", &t.dX1, kPickRange, tip);
            picked("起点Y坐标(m)", &t.dY1, kPickRange, tip);
            picked("终点X坐标(m)", &t.dX2, kPickRange, tip);
            picked("终点Y坐标(m)", &t.dY2, kPickRange, tip);
        }
    }
    AddText(++row, 1, "土条划分宽度(m)");
    AddDouble(row, 2, &t.dTuTiaoB, "%.3f")->SetLimit(0.1, kMax);
    m_nHangNum = row;
    return 1;
}

// m_nKind 0 gives the distributed loads, any other value the concentrated ones. The route comes
// from this table's m_nGongYi, not from the data object's. With no loads the titles remain and the
// result is still 1.
int CZTWDHeZaiTable::ReSetCellData() {
    ClearEasyTable();
    if (m_pData == nullptr) return 0;
    CZhengTiWenDingData& d = *m_pData;
    m_nHangHeight = 32;
    // The loads in force are the data's own arrays, which this table edits.
    if (m_nKind == 0) {
        TitledColumns(*this, {30, 60, 60, 55, 55}, {"序号", "起始位置\n(m)", "布置长度\n(m)", "q1\n(kPa/m)", "q2\n(kPa/m)"});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        const gravitymodel::CMTLoadFenBuShuXiang* first = nullptr;
        const int n = d.GetFenBuLoads(m_nGongYi, first);
        auto* loads = const_cast<gravitymodel::CMTLoadFenBuShuXiang*>(first);
        for (int i = 0; i < n; ++i) {
            AddText(i + 1, 1, "%d", i + 1);
            AddDouble(i + 1, 2, &loads[i].StartX, "%.3f");
            AddDouble(i + 1, 3, &loads[i].Length, "%.3f")->SetLimit(0.001, 100000);
            AddDouble(i + 1, 4, &loads[i].q1, "%.3f")->SetLimit(0, 1e8);
            AddDouble(i + 1, 5, &loads[i].q2, "%.3f")->SetLimit(0, 1e8);
        }
        m_nHangNum = n;
        return 1;
    }
    TitledColumns(*this, {35, 50, 50, 65, 55}, {"序号", "位置X\n(m)", "位置Y\n(m)", "作用角度\n(°)", "大小\n(kN/m)"});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    const gravitymodel::CMTLoadJiZhong* first = nullptr;
    const int n = d.GetJiZhongLoads(m_nGongYi, first);
    auto* loads = const_cast<gravitymodel::CMTLoadJiZhong*>(first);
    for (int i = 0; i < n; ++i) {
        AddText(i + 1, 1, "%d", i + 1);
        AddDouble(i + 1, 2, &loads[i].x, "%.3f");
        AddDouble(i + 1, 3, &loads[i].y, "%.3f");
        AddDouble(i + 1, 4, &loads[i].Angle, "%.3f")->SetLimit(0, 360);
        AddDouble(i + 1, 5, &loads[i].Value, "%.3f")->SetLimit(0, 1e8);
    }
    m_nHangNum = n;
    return 1;
}

// Fills all 15 columns for each layer and then picks the shown ones, so column numbers here are
// those of the full grid whichever set is chosen.
int CZTWDTuCengTable::ReSetCellData() {
    ClearEasyTable();
    if (m_pLayers == nullptr || m_nCount <= 0) return 0;
    TitledColumns(*this, {20, 40, 50, 60, 60, 60, 60, 60, 60, 60, 70, 70, 40, 60, 60},
                  {"序\n号", "地层\n编号", "地层\n名称", "水上重度\n(kN/m3)", "水下重度\n(kN/m3)",
                   "饱和重度\n(kN/m3)", "粘聚力\n水上(kPa)", "粘聚力\n水下(kPa)", "内摩擦角\n水上(°)",
                   "内摩擦角\n水下(°)", "水平固结\n系数(cm2/s)", "垂直固结\n系数(cm2/s)", "是否\n排水",
                   "加载开始\n时间(天)", "加载结束\n时间(天)"});
    m_nHangHeight = 35;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    for (int i = 0; i < m_nCount; ++i) {
        gravitymodel::CMTBZDC& layer = m_pLayers[i];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        // State 1 leaves the cell open for input and 2 locks it; the number and name follow
        // m_bEditable, while the soil values stay editable.
        AddChar(row, 2, &layer.LayerNo, gravitymodel::CMTBZDCBase::kLayerNoBytes)->SetState(m_bEditable ? 1 : 2);
        AddChar(row, 3, &layer.Name, gravitymodel::CMTBZDCBase::kNameBytes)->SetState(m_bEditable ? 1 : 2);
        // Fills columns 4 to 12 in this order, which must match the titles above.
        double* values[] = {&layer.GamaAbove, &layer.GamaBelow, &layer.GamaSat, &layer.CAbove, &layer.CBelow,
                            &layer.FaiAbove,  &layer.FaiBelow,  &layer.Ch,      &layer.Cv};
        int column = 4;
        for (double* value : values) AddDouble(row, column++, value, "%.3f")->SetLimit(0, kMax);
        AddCheck(row, 13, &layer.IsDrainLayer);
        AddDouble(row, 14, &layer.LoadStartDay, "%.1f");
        AddDouble(row, 15, &layer.LoadEndDay, "%.1f");
    }
    m_nHangNum = m_nCount;
    std::vector<int> shown;
    const auto range = [&shown](int from, int to) {
        for (int c = from; c <= to; ++c) shown.push_back(c);
    };
    // Sets 1, 2 and 3 show 10, 10 and 4 columns, any other value 13. Set 2 is the one that
    // includes the loading days in columns 14 and 15.
    switch (m_nColumnSet) {
        case 1: range(1, 10); break;
        case 2: range(3, 10), range(14, 15); break;
        case 3: range(7, 10); break;
        default: range(1, 13); break;
    }
    ReSetLieXu(shown);
    SetIfInvalidate(1);
    return 1;
}
