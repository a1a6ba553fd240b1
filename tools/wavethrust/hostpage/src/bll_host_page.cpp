// The host-mode input page and its table.

#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "wavethrust/bll_host_page.h"

namespace wavethrust {

namespace {

// The hidden placeholder marks the table's area: 173 by 114 units at (7, 7) leaves a margin of 7
// on every side of the 187 by 128 page.
const ui::DialogTemplate kHostPageTemplate = toolframe::AtTenPointBase({
    kBllHostTemplate, "", {187, 128}, {"宋体", 10}, ui::style::Child,
    {{1, ui::Kind::PushButton, "OK", {7, 106, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     {2, ui::Kind::PushButton, "Cancel", {62, 106, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     {kBllHostPlaceholder, ui::Kind::PushButton, "IDC_BTN_BLL", {7, 7, 173, 114},
      ui::style::Hidden | ui::style::Disabled}}});

constexpr double kLargestHostValue = 10000000.0;

}  // namespace

// Without data the table is left as it was. The cells take the addresses of fields in m_section,
// so an edit changes the data directly and the data must outlive the use of the table.
int CBLLHostTable::ReSetCellData() {
    if (!m_pData) return 0;
    CBLSectionData& s = m_pData->m_section;
    ClearEasyTable();
    int positions[] = {0, 150, 150, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, nullptr);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    int row = 1;
    AddText(row, 1, "是否有护肩方块");
    // Changing it rebuilds the rows: the height row comes or goes.
    AddCheck(row, 2, &s.m_ext.HasShoulderBlock)->AddReact(4, 0, 0, 0);
    // The rows below shift with this choice: the slope is in row 2 and the override switch in row
    // 3, or in rows 3 and 4 when the height is shown.
    if (s.m_ext.HasShoulderBlock == 1) {
        ++row;
        AddText(row, 1, "护肩高(m)");
        AddDouble(row, 2, &s.m_ext.ShoulderBlockHeight, "%.3f")->SetLimit(0.0, kLargestHostValue);
    }
    ++row;
    AddText(row, 1, "建筑物前水底坡度i");
    AddDouble(row, 2, &s.m_ext.BedSlope, "%.3f")->SetLimit(0.0, kLargestHostValue);
    ++row;
    AddText(row, 1, "是否修改波浪力数据");
    AddCheck(row, 2, &s.m_nOverride);
    // The row counter has ended on the last row filled, so it is also the row count, 3 or 4.
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

CDlgBLLHostInput::CDlgBLLHostInput() : CToolTablePage(kHostPageTemplate, kBllHostPlaceholder) {}

}  // namespace wavethrust
