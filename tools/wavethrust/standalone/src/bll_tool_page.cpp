// The stand-alone wave-force tool's input table, page and entry run.

#include <limits>

#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <toolframe/tool_entry_run.h>
#include <ui/messages.h>

#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {

const ui::DialogTemplate kInputPageTemplate = toolframe::AtTenPointBase({
    kBllInputTemplate, "", {211, 196}, {"宋体", 10}, ui::style::Child,
    {{1, ui::Kind::PushButton, "OK", {13, 178, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     {2, ui::Kind::PushButton, "Cancel", {122, 178, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     // 3 units wider than drawn: the columns fill 350 pixels and the
     // table's frame takes 1 a side.
     {kBllTablePlaceholder, ui::Kind::PushButton, "IDC_BTN_BLLTOOL", {5, 5, 203, 187},
      ui::style::Hidden | ui::style::Disabled}}});

}  // namespace

int CBLLToolTable::ReSetCellData() {
    if (!m_pData) return 0;
    CBoLangLiToolData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 210, 140, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    int row = 0;
    auto real = [&](const char* label, double* value) {
        ++row;
        AddText(row, 1, label);
        AddDouble(row, 2, value, "%.3f")->SetLimit(0.0, kLargestToolValue);
    };
    real("波高H(m)", &d.m_dH);
    real("平均周期T(s)", &d.m_dT);
    real("建筑物前沿水深d(m)", &d.m_dD);
    real("基床上水深d`1~(m)", &d.m_dD1);
    ++row;
    AddText(row, 1, "是否有护肩方块");
    // Changing it rebuilds the rows: the d2 row comes or goes.
    AddCheck(row, 2, &d.m_nShoulderBlock)->AddReact(4, 0, 0, 0);
    if (d.m_nShoulderBlock) real("护肩上水深d`2~(m)", &d.m_dD2);
    real("建筑物前水底坡度i", &d.m_dI);
    real("水的重度(kN/m^3~)", &d.m_dGamma);
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

CDlgBLLToolInput::CDlgBLLToolInput() : CToolTablePage(kInputPageTemplate, kBllTablePlaceholder) {}

int RunBoLangLiTool(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<CBoLangLiToolData, CDlgBLLToolInput, CBoLangLiToolJiSuan, CBoLangLiToolRes>(
        workPath, title, BoLangLiDescriptor);
}

}  // namespace wavethrust
