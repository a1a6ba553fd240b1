// " 设计信息": the four input tables, the option switches, the prestress
// and bent-up bar editors and the material pick.

#include <calcframe/easy_table.h>
#include <piermodel/sel_custom.h>
#include <sectionkit/section_rules.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/types.h>

#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_templates.h"

namespace {

// The grid button codes of the grades table.
constexpr int kPickConcrete1 = 20120518;
constexpr int kPickConcrete2 = 20120519;
constexpr int kPickBar1 = 20120619;
constexpr int kPickBar2 = 20120620;
constexpr int kPickBar3 = 20120621;
constexpr int kPickStirrup = 20141014;
constexpr int kCrossBeamEditor = CTabDengJiLiang::kCrossBeamButton;

// Null when the page has no such control or it is not a button, so the callers test the result.
ui::Button* BoxOf(ui::Window& page, int id) { return dynamic_cast<ui::Button*>(page.GetDlgItem(id)); }

}  // namespace

CDlgLiangJMSheJi::CDlgLiangJMSheJi() : CToolSubPage(ljmpage::DesignPageTemplate()) {
    OnCommand(ljmpage::kYylCheckId, [this] { OnPrestressBox(); });
    OnCommand(ljmpage::kAsbCheckId, [this] { OnBentUpBox(); });
    OnCommand(ljmpage::kYylButtonId, [this] { OnPrestressEditor(); });
    OnCommand(ljmpage::kAsbButtonId, [this] { OnBentUpEditor(); });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // The box is read before RefreshGrids, which sets it again from the data. A disabled box
        // is skipped: UpdateSwitches shows it unticked for a member without prestress, and reading
        // it would turn a stored switch of 1 into 0.
        if (m_pData)
            if (ui::Button* box = BoxOf(*this, ljmpage::kYylCheckId); box && box->IsEnabled())
                m_pData->m_bYYL = box->GetCheck();
        RefreshGrids();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        // The input page answers with ReadData, which calls RefreshGrids on both tabs directly
        // instead of sending them kMsgRefresh, so this handler is not entered again by that path.
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        return 0;
    });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM code) { return OnCellButton(w, code); });
}

bool CDlgLiangJMSheJi::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // Without data no table is created; RefreshGrids then passes over all four and UpdateSwitches
    // returns at once.
    if (!m_pData) return true;
    m_type.m_pData = m_pData;
    // The six copies start with the values the member has when the tab opens; nothing in this
    // class renews them later.
    for (CLiangJMData* copy : {&m_type.m_OrdinaryBeam, &m_type.m_DeepBeam, &m_type.m_CompositeBeam, &m_type.m_Slab,
                               &m_type.m_CompositeSlab, &m_type.m_PileCap})
        *copy = *m_pData;
    m_loads.m_pData = m_pData;
    m_geometry.m_pData = m_pData;
    m_grades.m_pData = m_pData;
    m_grades.m_bOffersCrossBeamEditor = true;
    CreateEasyTable(this, &m_type, ljmpage::kTypeTableId, 5);
    CreateEasyTable(this, &m_loads, ljmpage::kLoadsTableId, 5);
    CreateEasyTable(this, &m_geometry, ljmpage::kGeometryTableId, 5);
    CreateEasyTable(this, &m_grades, ljmpage::kGradesTableId, 5);
    UpdateSwitches();
    return true;
}

void CDlgLiangJMSheJi::RefreshGrids() {
    // The casts give the four table classes one pointer type, without which the braced list has no
    // common type to loop over.
    for (CEasyTableWnd* table : {static_cast<CEasyTableWnd*>(&m_type), static_cast<CEasyTableWnd*>(&m_loads),
                                 static_cast<CEasyTableWnd*>(&m_geometry), static_cast<CEasyTableWnd*>(&m_grades)})
        if (table->IsCreated()) table->UpdateTable();
    UpdateSwitches();
}

void CDlgLiangJMSheJi::UpdateSwitches() {
    if (!m_pData) return;
    CLiangJMData& d = *m_pData;
    // The switch as the run takes it (ApplyLjmRunRules); the data keeps
    // what was given.
    const bool prestressAllowed = ljmpage::PrestressAllowed(d);
    // A slab with m_nSlabType 1 and m_bYYL 1 gives prestressAllowed false and so prestressed
    // false: the box is grey and unticked and the editor button is off, while m_bYYL stays 1. If
    // the slab type then changes to 0, the next call ticks the box again.
    const bool prestressed = prestressAllowed && d.m_bYYL != 0;
    if (ui::Button* box = BoxOf(*this, ljmpage::kYylCheckId)) {
        box->Enable(prestressAllowed);
        box->SetCheck(prestressed ? 1 : 0);
    }
    if (ui::Window* button = GetDlgItem(ljmpage::kYylButtonId)) button->Enable(prestressed);

    // A member without bent-up bars shows an empty box; the data keeps its switch.
    const bool bentUpAllowed = ljmpage::BentUpAllowed(d);
    // Worked out before the box is looked up, because the editor button below follows the same
    // value even if the box is absent.
    const int ticked = bentUpAllowed && d.m_bAsb != 0 ? 1 : 0;
    if (ui::Button* box = BoxOf(*this, ljmpage::kAsbCheckId)) {
        box->Enable(bentUpAllowed);
        box->SetCheck(ticked);
    }
    if (ui::Window* button = GetDlgItem(ljmpage::kAsbButtonId)) button->Enable(ticked != 0);
}

void CDlgLiangJMSheJi::OnPrestressBox() {
    if (!m_pData) return;
    ui::Button* box = BoxOf(*this, ljmpage::kYylCheckId);
    if (!box) return;
    // The box is enabled only for a member that may have prestress, so its state is stored without
    // asking PrestressAllowed again.
    m_pData->m_bYYL = box->GetCheck();
    if (ui::Window* button = GetDlgItem(ljmpage::kYylButtonId)) button->Enable(m_pData->m_bYYL != 0);
    // Called after the new switch is stored and before the tables are updated, so that they are
    // filled after whatever it changes in the two crack switches.
    sectionkit::FollowPrestress(m_pData->m_bYYL, m_pData->m_bCrack, m_pData->m_bCrackBack);
    if (m_grades.IsCreated()) m_grades.UpdateTable();
    if (m_loads.IsCreated()) m_loads.UpdateTable();
}

void CDlgLiangJMSheJi::OnBentUpBox() {
    if (!m_pData) return;
    ui::Button* box = BoxOf(*this, ljmpage::kAsbCheckId);
    if (!box) return;
    m_pData->m_bAsb = box->GetCheck();
    if (ui::Window* button = GetDlgItem(ljmpage::kAsbButtonId)) button->Enable(m_pData->m_bAsb != 0);
}

void CDlgLiangJMSheJi::OnPrestressEditor() {
    // The record is reached through a pointer that may be null; without one the editor does not
    // open.
    if (!m_pData || !m_pData->m_pYYLData) return;
    // The table edits this copy. The diameter flag is set in the copy too, so a cancel leaves the
    // stored flag as it was, and a confirmed edit writes 1 along with the other values.
    CBeamYYLData copy = *m_pData->m_pYYLData;
    // The tool's tendons are given by their diameter, not a smallest one.
    copy.m_bDiameterGiven = 1;
    CTabYYL table;
    table.m_pYYLData = &copy;
    table.m_nMemberKind = ljmpage::PrestressTableMode(*m_pData);
    // An editor, not a document; the release row offers the hoisting ratio.
    table.m_bHoisting = 1;
    table.m_nMaxNum = 100;
    // The values go into the existing record and the pointer stays the same, since the entry owns
    // the record and other holders of the pointer must see the change.
    if (table.DoInput("预应力参数", 1, 1, 0) == 1) *m_pData->m_pYYLData = copy;
}

void CDlgLiangJMSheJi::OnBentUpEditor() {
    if (!m_pData) return;
    // The table keeps only a pointer to this local copy, so the copy is declared first and
    // outlives it.
    CAsbSteel copy = m_pData->m_Asb;
    CTabBeamAsb table;
    table.m_pAsb = &copy;
    table.m_bComposite = m_pData->IsComposite() ? 1 : 0;
    if (table.DoInput("弯起钢筋参数", 1, 1, 0) == 1) m_pData->m_Asb = copy;
}

ui::LRESULT CDlgLiangJMSheJi::OnCellButton(ui::WPARAM wParam, ui::LPARAM code) {
    if (!m_pData) return 0;
    CLiangJMData& d = *m_pData;
    CCustomJMData& custom = d.m_CustomRC;
    const std::string database = sectionkit::MaterialDatabasePath();
    switch (static_cast<int>(code)) {
        // The numbers in the constants count from 1 and the arrays from 0: concrete 2 fills entry
        // 1 and bar 3 fills entry 2. The stirrup has a single entry of its own.
        case kPickConcrete1: SelCustomHNT(this, database, custom.m_ConProp[0], custom.m_strConName[0]); break;
        case kPickConcrete2: SelCustomHNT(this, database, custom.m_ConProp[1], custom.m_strConName[1]); break;
        case kPickBar1: SelCustomGJ(this, database, custom.m_ZJProp[0], custom.m_strZJName[0]); break;
        case kPickBar2: SelCustomGJ(this, database, custom.m_ZJProp[1], custom.m_strZJName[1]); break;
        case kPickBar3: SelCustomGJ(this, database, custom.m_ZJProp[2], custom.m_strZJName[2]); break;
        case kPickStirrup: SelCustomGJ(this, database, custom.m_GJProp, custom.m_strGJName); break;
        case kCrossBeamEditor: {
            // The editor works on the data in place: a cancel puts it all back.
            const CLiangJMData savedData = d;
            // The record lies outside the member data, behind a pointer, so its contents are saved
            // separately. An empty record stands in when there is none, and is then not written
            // back.
            const CBeamYYLData savedPrestress = d.m_pYYLData ? *d.m_pYYLData : CBeamYYLData{};
            CDlgBotCrossBeam dialog(&d);
            // Any result other than IDOK counts as a cancel.
            if (dialog.DoModal() != ui::IDOK) {
                // The member is restored first, then the contents of the record are written
                // through its pointer.
                d = savedData;
                if (d.m_pYYLData) *d.m_pYYLData = savedPrestress;
            }
            break;
        }
        default: break;
    }
    if (m_grades.IsCreated()) {
        // The cell is packed in wParam, the high word passed first and the low word second:
        // 0x00030001 gives MoveEdit(3, 1). This runs after a cancel and for an unknown code as
        // well.
        m_grades.MoveEdit(static_cast<int>(ui::HIWORD(wParam)), static_cast<int>(ui::LOWORD(wParam)));
        m_grades.UpdateTable();
    }
    return 0;
}
