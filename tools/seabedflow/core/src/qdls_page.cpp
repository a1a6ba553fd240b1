// The bottom-flow tool's input table, page and entry run.

#include <cfloat>

#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <toolframe/tool_entry_run.h>
#include <ui/messages.h>

#include "seabedflow/qdls_tool.h"

namespace seabedflow {

namespace {

// Builds the input page and starts the stand-alone run. The page hosts one table whose cells point
// straight at the data object's fields, and whose rows depend on the chosen types. An edit sends a
// refresh message to the page, which has the table rebuild itself from the data just changed.
const ui::DialogTemplate kQdlsPageTemplate = toolframe::AtTenPointBase({
    kInputTemplate, "", {186, 160}, {"宋体", 10}, ui::style::Child,
    {{1, ui::Kind::PushButton, "OK", {13, 142, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     {2, ui::Kind::PushButton, "Cancel", {122, 142, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     // The two 150-pixel columns and the table's frame.
     {kTablePlaceholder, ui::Kind::PushButton, "IDC_TABLE_QDLS", {5, 5, 176, 150},
      ui::style::Hidden | ui::style::Disabled}}});

// The position of each string is the value stored in the data, so both lists must keep the order
// of their enums: 0 is kVertical, 1 is kSloping.
constexpr const char* kBreakwaterTypes[] = {"直立式", "斜坡式"};
constexpr const char* kWaveTypes[] = {"立波", "远破波", "近破波"};
constexpr const char* kNearBreakingPrompt = "依据《防波堤设计与施工规范》公式5.2.17.3波高应采用H(5%)";

}  // namespace

int CTabQianDiLiuSu::ReSetCellData() {
    if (!m_pData) return 0;
    CQianDiLiuSuData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 150, 150, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    const bool vertical = d.m_nType != kSloping;
    int row = 0;
    // Numbers rows by call order through the captured counter, so d lands on row 3 at a vertical
    // breakwater and on row 2 at a sloping one. The cell is returned so that a caller can add a
    // prompt.
    auto real = [&](const char* label, double* value, const char* format, double low) {
        ++row;
        AddText(row, 1, label);
        CETCell* cell = AddDouble(row, 2, value, format);
        cell->SetLimit(low, DBL_MAX);
        return cell;
    };
    ++row;
    AddText(row, 1, "防波堤类型");
    AddInt(row, 2, &d.m_nType, 2, kBreakwaterTypes);
    // Hiding the row leaves m_nWaveType unchanged, so the earlier choice is back when the type
    // returns to vertical.
    if (vertical) {
        ++row;
        AddText(row, 1, "波浪类型");
        AddInt(row, 2, &d.m_nWaveType, 3, kWaveTypes);
    }
    real("堤前水深d(m)", &d.m_dD, "%.3f", 0.001);
    CETCell* height = real("设计波高H(m)", &d.m_dH, "%.3f", 0.001);
    if (vertical && d.m_nWaveType == kNearBreaking) height->SetTiShi(kNearBreakingPrompt);
    if (d.UsesWaveLength()) real("计算波长L(m)", &d.m_dL, "%.3f", 0.001);
    real("重力加速度g(m/s^2~)", &d.m_dG, "%.2f", 0.01);
    // Set last, once the optional rows are counted: 6 for a vertical breakwater with a standing
    // wave, 5 with a far-breaking one or for a sloping breakwater.
    m_nHangNum = row;
    return 1;
}

CDlgQianDiLiuSu::CDlgQianDiLiuSu() : CToolTablePage(kQdlsPageTemplate, kTablePlaceholder) {
    // Rows come and go with the types.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // A refresh may arrive before the table window exists; it is then ignored.
        if (m_table.IsCreated()) m_table.UpdateTable();
        return 0;
    });
}

int RunQianDiLiuSu(const char* workPath, const char* title) {
    toolframe::RunStandAloneEntry<CQianDiLiuSuData, CDlgQianDiLiuSu, CQianDiLiuSuJiSuan, CQianDiLiuSuResult>(
        workPath, title, DescribeQianDiLiuSu);
    return 1;
}

}  // namespace seabedflow
