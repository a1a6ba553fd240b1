// " 设计信息": the three input tables, the prestress switch and its editor
// and the material pick.

#include <calcframe/easy_table.h>
#include <piermodel/sel_custom.h>
#include <sectiondesign/prestress_tables.h>
#include <sectionkit/section_rules.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/types.h>

#include <climits>

#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_templates.h"

namespace {

// The grid button codes of the grades table that pick a material.
constexpr int kZjmPickConcrete1 = 20120518;
constexpr int kZjmPickConcrete2 = 20120519;
constexpr int kZjmPickBar = 20120619;
constexpr int kZjmPickStirrup = 20141014;
// The prestress table's member kind of a column.
constexpr int kColumnTendonTable = 3;

// Gives null both when the page has no such control and when the control is not a button, so each
// caller tests the result before using it.
ui::Button* ZjmBoxOf(ui::Window& page, int id) { return dynamic_cast<ui::Button*>(page.GetDlgItem(id)); }

}  // namespace

CDlgZhuJMSheJi::CDlgZhuJMSheJi() : CToolSubPage(zjmpage::DesignPageTemplate()) {
    OnCommand(zjmpage::kYylCheckId, [this] { OnPrestressBox(); });
    OnCommand(zjmpage::kYylButtonId, [this] { OnPrestressEditor(); });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // The box is read only while enabled, because UpdateSwitches shows a disallowed section
        // unchecked and reading that would overwrite the given switch. With nJMType 2 and bYYL 1
        // the box is off and disabled, and bYYL stays 1. The read must come before RefreshGrids,
        // which sets the box again from the data.
        if (m_pData)
            if (ui::Button* box = ZjmBoxOf(*this, zjmpage::kYylCheckId); box && box->IsEnabled())
                m_pData->bYYL = box->GetCheck();
        RefreshGrids();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        // The input page answers this by calling RefreshGrids on both tabs directly, not by
        // sending kMsgRefresh back to them, so the two handlers do not call each other in a
        // circle.
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        return 0;
    });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM code) { return OnCellButton(w, code); });
}

bool CDlgZhuJMSheJi::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // The owner sets m_pData before it creates the page. Without it no table is made, and the
    // IsCreated tests elsewhere skip the tables.
    if (!m_pData) return true;
    // Each table gets its data before its window is created.
    m_loads.m_pData = m_pData;
    m_geometry.m_pData = m_pData;
    m_grades.m_pData = m_pData;
    CreateEasyTable(this, &m_loads, zjmpage::kLoadsTableId, 5);
    CreateEasyTable(this, &m_geometry, zjmpage::kGeometryTableId, 5);
    CreateEasyTable(this, &m_grades, zjmpage::kGradesTableId, 5);
    UpdateSwitches();
    return true;
}

void CDlgZhuJMSheJi::RefreshGrids() {
    // The casts give the three different table types one pointer type, which the braced list
    // needs.
    for (CEasyTableWnd* table : {static_cast<CEasyTableWnd*>(&m_geometry), static_cast<CEasyTableWnd*>(&m_loads),
                                 static_cast<CEasyTableWnd*>(&m_grades)})
        if (table->IsCreated()) table->UpdateTable();
    // Comes after the tables because the switch depends on the member type and the section shape,
    // either of which may have changed since the last refresh.
    UpdateSwitches();
}

// Shows the switch as the run takes it (ApplyZjmRunRules): a section that
// allows no prestress shows it off; the data keeps what was given.
void CDlgZhuJMSheJi::UpdateSwitches() {
    if (!m_pData) return;
    const bool allowed = zjmpage::PrestressAllowed(*m_pData);
    // The button follows both conditions: a precast rectangle with bYYL 0 has the box enabled but
    // unchecked and the editor button disabled.
    const bool prestressed = allowed && m_pData->bYYL != 0;
    if (ui::Button* box = ZjmBoxOf(*this, zjmpage::kYylCheckId)) {
        box->Enable(allowed);
        box->SetCheck(prestressed ? 1 : 0);
    }
    if (ui::Window* button = GetDlgItem(zjmpage::kYylButtonId)) button->Enable(prestressed);
}

void CDlgZhuJMSheJi::OnPrestressBox() {
    if (!m_pData) return;
    ui::Button* box = ZjmBoxOf(*this, zjmpage::kYylCheckId);
    if (!box) return;
    m_pData->bYYL = box->GetCheck();
    if (ui::Window* button = GetDlgItem(zjmpage::kYylButtonId)) button->Enable(m_pData->bYYL != 0);
    // Needs the new bYYL, so it stands after the assignment. The run applies the same rule to its
    // copy; with prestress and crack width both off it clears bLieFengPJ.
    sectionkit::FollowPrestress(m_pData->bYYL, m_pData->bLieFeng, m_pData->bLieFengPJ);
}

void CDlgZhuJMSheJi::OnPrestressEditor() {
    if (!m_pData || !m_pData->pYYLData) return;
    // The table edits this local copy, so any ending other than 1 drops the edits. On 1 the values
    // are assigned into the existing record and its address stays the same, which matters because
    // the selection tab's content table keeps a pointer to it.
    CColuYYLData copy = *m_pData->pYYLData;
    CTabYYL table;
    table.m_pYYLData = &copy;
    table.m_nMemberKind = kColumnTendonTable;
    table.m_nDocMode = 1;
    table.m_nMaxNum = INT_MAX;
    if (table.DoInput("预应力参数", 1, 1, 0) == 1) *m_pData->pYYLData = copy;
}

ui::LRESULT CDlgZhuJMSheJi::OnCellButton(ui::WPARAM wParam, ui::LPARAM code) {
    if (!m_pData) return 0;
    // A reference into the member data, not a copy: the properties and names handed to the pick
    // below are the member's own.
    CCustomJMData& custom = m_pData->CustomRC;
    const std::string database = sectionkit::MaterialDatabasePath();
    switch (static_cast<int>(code)) {
        case kZjmPickConcrete1: SelCustomHNT(this, database, custom.m_ConProp[0], custom.m_strConName[0]); break;
        case kZjmPickConcrete2: SelCustomHNT(this, database, custom.m_ConProp[1], custom.m_strConName[1]); break;
        case kZjmPickBar: SelCustomGJ(this, database, custom.m_ZJProp[0], custom.m_strZJName[0]); break;
        case kZjmPickStirrup: SelCustomGJ(this, database, custom.m_GJProp, custom.m_strGJName); break;
        default: break;  // the other button cells change nothing
    }
    if (m_grades.IsCreated()) {
        // The high word goes first and the low word second: a wParam of 0x00030002 gives
        // MoveEdit(3, 2). This and the update run for every code, also when no material was
        // picked.
        m_grades.MoveEdit(static_cast<int>(ui::HIWORD(wParam)), static_cast<int>(ui::LOWORD(wParam)));
        m_grades.UpdateTable();
    }
    return 0;
}
