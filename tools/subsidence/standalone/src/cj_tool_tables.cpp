// The settlement tool's grids.

#include <limits>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "subsidence/cj_tool_tables.h"

namespace subsidence {

namespace {

// Used as the upper limit where only the lower one is meant to bind.
constexpr double kLargestReal = std::numeric_limits<double>::max();
// The position in the list is the stored soilState, so the order must not change: the pages test
// for 0 as normal consolidation.
const char* const kSoilStates[] = {"正常固结", "欠固结", "超固结"};

}  // namespace

// Cells are bound to the addresses of the data's fields, so the data object must outlive the
// grid's use of them. Null data returns 0 before the old cells are cleared.
int CTabChenJiangBasic::ReSetCellData() {
    if (!m_pData) return 0;
    CChenJiangToolData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 88, 72, 88, 72, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    // Returns the value's cell, not the label's, so that limits and hints can be chained to the
    // call.
    auto pair = [&](int row, int column, const char* label, double* value) {
        AddText(row, column, label);
        return AddDouble(row, column + 1, value, "%.3f");
    };
    pair(1, 1, "地面标高(m)", &d.groundLevel);
    pair(1, 3, "原地面标高(m)", &d.naturalGround);
    pair(2, 1, "水位标高(m)", &d.waterLevel);
    // The lower limit keeps the base width above zero.
    pair(2, 3, "基础底宽(m)", &d.baseWidth)->SetLimit(0.0001, 1000000.0);
    pair(3, 1, "P`0~(kPa)", &d.p0)->SetTiShi("基底垂直压力设计值P0");
    pair(3, 3, "P`1~(kPa)", &d.p1)->SetTiShi("基底垂直压力设计值P1");
    pair(4, 1, "τ(kPa)", &d.tau)->SetTiShi("基底水平压力设计值τ");
    pair(4, 3, "压缩层应力比", &d.stressRatio);
    pair(5, 1, "修正系数ms", &d.ms);
    // Written without the helper because the colour belongs to the label's cell, which the helper
    // does not return.
    AddText(5, 3, "计算点位置(m)")->SetTextColor(ui::RGB(0, 0, 0));
    AddDouble(5, 4, &d.pointX, "%.3f");
    AddText(6, 1, "地基土状态");
    // The 3 has to match the number of entries in kSoilStates.
    AddInt(6, 2, &d.soilState, 3, kSoilStates);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 6;
    SetIfInvalidate(1);
    return 1;
}

int CTabChenJiangSideLoad::ReSetCellData() {
    if (!m_pData) return 0;
    ClearEasyTable();
    int positions[] = {0, 35, 70, 70, 60, 60, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    const char* titles[] = {"序号", "起点位置(m)", "分布宽度(m)", "P0(kPa)", "P1(kPa)"};
    IniEasyTable(1, 0, positions, titles);
    m_nTitleHeight = 23;
    int row = 0;
    // The loop takes references because the cells keep the fields' addresses; a copy would leave
    // them pointing at a dead object. Adding or erasing a load calls for a rebuild for the same
    // reason.
    for (gravitymodel::CMTChenJiangLoad& load : m_pData->sideLoads) {
        ++row;
        AddText(row, 1, "%d", row);
        AddDouble(row, 2, &load.x, "%.3f");
        AddDouble(row, 3, &load.Width, "%.3f")->SetLimit(0.001, kLargestReal);
        AddDouble(row, 4, &load.q1, "%.3f");
        AddDouble(row, 5, &load.q2, "%.3f");
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // Without side loads the row count is 0.
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

int CTabChenJiangSoil::ReSetCellData() {
    if (!m_pZuanKong) return 0;
    ClearEasyTable();
    // Widths and titles must grow together: widths carry a leading 0 and a closing -1, so they
    // have two entries more, 10 against 8 or, with the consolidation columns, 12 against 10. A
    // column that does not apply keeps its place with width 0 and an empty title, which leaves the
    // numbering of the others alone.
    std::vector<int> widths{0, 30, 55, 80, m_nStandAlone ? 55 : 0, 50, 50};
    std::vector<std::string> titles{"序号", "地层编号", "地层名称", m_nStandAlone ? "层底标高\n(m)" : "",
                                    "重度\n(kN/m3)", "浮重度\n(kN/m3)"};
    // Exactly 1 adds the two columns; the same test in the row loop must agree, or the values
    // would slip under the wrong titles.
    if (m_nConsolidation == 1) {
        widths.insert(widths.end(), {55, 55});
        titles.insert(titles.end(), {"是否\n排水层", "竖向\n固结系数"});
    }
    widths.insert(widths.end(), {60, m_nEpButton ? 70 : 0, -1});
    titles.insert(titles.end(), {"前期固结\n压力(kPa)", m_nEpButton ? "e-p曲线" : ""});
    CEasyTableWnd::LieWid2LiePos(widths.data());
    IniEasyTable(1, 0, widths.data(), titles);
    m_nTitleHeight = 35;
    const int epCode = m_nStandAlone ? kEpButtonStandAlone : kEpButtonHost;
    const int layers = m_pZuanKong->UsedLayers();
    for (int i = 0; i < layers; ++i) {
        gravitymodel::CMTBZDC& layer = m_pZuanKong->Layers[static_cast<std::size_t>(i)];
        const int row = i + 1;
        int column = 1;
        AddText(row, column++, "%d", row);
        if (m_nStandAlone) {
            AddChar(row, column++, &layer.LayerNo, static_cast<int>(gravitymodel::CMTBZDCBase::kLayerNoBytes));
            AddChar(row, column++, &layer.Name, static_cast<int>(gravitymodel::CMTBZDCBase::kNameBytes));
            AddDouble(row, column++, &layer.BottomElev, "%.3f");
        } else {
            // Outside stand-alone mode number and name are plain text, and an empty cell fills the
            // hidden elevation column.
            AddText(row, column++, "%s", layer.LayerNo);
            AddText(row, column++, "%s", layer.Name);
            AddText(row, column++, "");
        }
        AddDouble(row, column++, &layer.GamaAbove, "%.3f")->SetLimit(0.0, kLargestReal);
        AddDouble(row, column++, &layer.GamaBelow, "%.3f")->SetLimit(0.0, kLargestReal);
        if (m_nConsolidation == 1) {
            AddCheck(row, column++, &layer.IsDrainLayer);
            AddDouble(row, column++, &layer.Cv, "%g");
        }
        AddDouble(row, column++, &layer.PreConsolidationP, "%.3f")->SetLimit(0.0, kLargestReal);
        // The column counter has already moved on, so column - 1 is the pressure cell just added:
        // 7 normally, 9 with the consolidation columns.
        GetCell(row, column - 1)->SetState(m_nPreConsolidationState);
        // The last column is filled in both cases; the button's code tells the receiving page
        // which form of the grid sent it.
        if (m_nEpButton)
            AddText(row, column, "点击按钮")->SetButton(1, epCode);
        else
            AddText(row, column, "");
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = layers;
    SetIfInvalidate(1);
    return 1;
}

}  // namespace subsidence
