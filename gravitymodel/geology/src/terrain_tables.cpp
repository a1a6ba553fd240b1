#include "gravitymodel/terrain_tables.h"

#include <algorithm>
#include <cfloat>

#include <ui/messages.h>

#include "gravitymodel/table_fill.h"

namespace gravitymodel {

namespace {
constexpr int kSegmentRowHeight = 30;

}  // namespace

int CMTGeoTerrainNumTable::ReSetCellData() {
    if (!m_pTerrain) {
        ClearEasyTable();
        m_nHangNum = 0;
        return 0;
    }
    BeginTableFill(*this, {100, 155}, {});
    SendChangeMessages(*this);
    int row = 0;
    auto startRow = [&](const std::string& label, double* value, const std::string& tip) {
        ++row;
        AddText(row, 1, "%s", label);
        CETCell* cell = AddDouble(row, 2, value, "%.3f");
        if (!tip.empty()) cell->SetTiShi(tip);
    };
    if (m_bShowX) startRow(m_strXLabel, &m_pTerrain->X0, m_strXTip);
    if (m_bShowY) startRow(m_strYLabel, &m_pTerrain->Y0, m_strYTip);
    ++row;
    AddText(row, 1, "%s", m_strCountLabel);
    CETCell* count = AddInt(row, 2, &m_pTerrain->SegCount);
    count->SetLimit(1, CMTGeoTerrain::kMaxSegments);
    count->SetSelectList("1,2,3,4,5");
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

int CMTGeoTerrainTable::ReSetCellData() {
    if (!m_pTerrain) {
        ClearEasyTable();
        m_nHangNum = 0;
        return 0;
    }
    BeginTableFill(*this, {35, 60, 60}, {"序号", "Δx(m)", "Δy(m)"});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangHeight = kSegmentRowHeight;
    const int rows = std::clamp(m_pTerrain->SegCount, 0, CMTGeoTerrain::kMaxSegments);
    for (int i = 0; i < rows; ++i) {
        const int row = i + 1;
        const auto at = static_cast<std::size_t>(i);
        AddText(row, 1, "%d", row);
        CETCell* dx = AddDouble(row, 2, &m_pTerrain->Dx[at], "%.3f");
        dx->SetLimit(0.1, 1000000);
        dx->SetTiShi("水平投影长度");
        AddDouble(row, 3, &m_pTerrain->Dy[at], "%.3f")->SetTiShi("竖向投影长度，正为上升，负为下降");
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

int CMTGeoTerrainTable2::ReSetCellData() {
    if (!m_pTerrain) {
        ClearEasyTable();
        m_nHangNum = 0;
        return 0;
    }
    BeginTableFill(*this, {35, 50, 50, 60}, {"序号", "坡高(m)", "坡率\n(1:?)", "坡前平台\n长度(m)"});
    m_nHangHeight = kSegmentRowHeight;
    const int rows = std::clamp(m_Input.RowCount, 0, CMTGeoTerrainInPut::kMaxRows);
    for (int i = 0; i < rows; ++i) {
        const int row = i + 1;
        const auto at = static_cast<std::size_t>(i);
        AddText(row, 1, "%d", row);
        CETCell* height = AddDouble(row, 2, &m_Input.SlopeH[at], "%.3f");
        height->SetLimit(0, DBL_MAX);
        if (m_bFixedTotal && row == rows) height->SetState(kReadOnly);
        AddDouble(row, 3, &m_Input.SlopeM[at], "%.3f");
        if (i == 0) {
            m_Input.PlatformL[0] = 0.0;
            AddText(row, 4, "---");
        } else {
            AddDouble(row, 4, &m_Input.PlatformL[at], "%.3f")->SetLimit(0, DBL_MAX);
        }
    }
    m_nHangNum = rows;
    m_dTotalH = m_Input.GetAllH(rows);
    SetIfInvalidate(1);
    return 1;
}

void CMTGeoTerrainTable2::AfterDataChange(int, int) {
    const int rows = std::clamp(m_Input.RowCount, 0, CMTGeoTerrainInPut::kMaxRows);
    bool grown = false;
    if (m_bFixedTotal && rows > 0) {
        const double others = m_Input.GetAllH(rows - 1);
        if (others > m_dTotalH) return;
        if (m_Input.SlopeM[static_cast<std::size_t>(rows - 1)] < 0 && rows < CMTGeoTerrainInPut::kMaxRows) {
            ++m_Input.RowCount;
            grown = true;
        }
    }
    if (m_pTerrain) m_Input.ConvertToGeoTerrain(*m_pTerrain);
    if (grown) UpdateTable();
}

}  // namespace gravitymodel
