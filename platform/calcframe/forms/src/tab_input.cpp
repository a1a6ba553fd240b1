// CDlgTabInput and CEasyTableWnd::DoInput.

#include "calcframe/tab_input.h"

#include <algorithm>

namespace {

// Hosts an existing grid in a modal dialog sized around it and settles its edits when the dialog
// ends. DoInput wraps a CDlgTabInput around the table; DoModal starts the grid's journal,
// OnInitDialog creates the grid or borrows it from its page, and OnDestroying hands a borrowed one
// back. The journal is then stopped on OK or restored on any other result.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

const ui::DialogTemplate& TabInputTemplate() {
    static const ui::DialogTemplate tmpl{
        kDlgTabInputId, "输入", {140, 60}, {"宋体", 9},
        ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame | ui::style::Popup,
        {{ui::IDOK, ui::Kind::PushButton, "确定", {20, 40, 50, 14}, ui::style::Default | ui::style::TabStop},
         {ui::IDCANCEL, ui::Kind::PushButton, "取消", {80, 40, 50, 14}, ui::style::TabStop}}};
    return tmpl;
}

}  // namespace

CDlgTabInput::CDlgTabInput(ui::Window* parent) : ui::Dialog(TabInputTemplate(), parent) {}

void CDlgTabInput::SetTable(CEasyTableWnd* table, int, int) { m_pTable = table; }

int CDlgTabInput::DoModal() {
    if (!m_pTable) return -1;
    m_pTable->Journal().Start();
    const int result = ui::Dialog::DoModal();
    if (result == ui::IDOK)
        m_pTable->Journal().Stop();
    else
        m_pTable->Journal().Restore();
    m_pTable->Repaint();
    return result == ui::IDOK ? ui::IDOK : (result == -1 ? -1 : ui::IDCANCEL);
}

bool CDlgTabInput::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (!m_strCaption.empty()) SetText(m_strCaption);
    const ui::Size area = TableArea();
    const ui::Rect tableRect{kMargin, kMargin, kMargin + area.cx, kMargin + area.cy};
    // A grid that has a window is moved here, so its parent, rectangle and id are saved first for
    // OnDestroying; one without is created as a child and leaves no old parent.
    if (m_pTable->IsCreated()) {
        m_pOldParent = m_pTable->GetParent();
        m_oldRect = m_pTable->GetRect();
        m_nOldId = m_pTable->GetDlgCtrlID();
        m_pTable->SetParent(this);
        m_pTable->SetDlgCtrlID(kTabInputTableId);
        m_pTable->Move(tableRect);
    } else {
        m_pTable->Create(tableRect, this, kTabInputTableId);
    }
    // The two buttons and their margins need 2 × 75 + 3 × 7 = 171, so a narrow grid can't shrink
    // the dialog below that; a grid 252 wide gives 266.
    const int width = std::max(area.cx + 2 * kMargin, 2 * kButtonWidth + 3 * kMargin);
    const int buttonsTop = tableRect.bottom + kMargin;
    const int right = width - kMargin;
    if (ui::Window* ok = GetDlgItem(ui::IDOK))
        ok->Move({right - 2 * kButtonWidth - kMargin, buttonsTop, right - kButtonWidth - kMargin,
                  buttonsTop + kButtonHeight});
    if (ui::Window* cancel = GetDlgItem(ui::IDCANCEL))
        cancel->Move({right - kButtonWidth, buttonsTop, right, buttonsTop + kButtonHeight});
    const ui::Rect frame = GetRect();
    Move({frame.left, frame.top, frame.left + width, frame.top + buttonsTop + kButtonHeight + kMargin});
    // Centred last, once the size is final.
    CenterWindow();
    return true;
}

void CDlgTabInput::OnDestroying() {
    // A grid that lives in a page goes back there instead of going down
    // with the dialog.
    if (m_pOldParent && m_pTable && m_pTable->IsCreated()) {
        m_pTable->SetParent(m_pOldParent);
        m_pTable->SetDlgCtrlID(m_nOldId);
        m_pTable->Move(m_oldRect);
    }
    // Cleared so that a later run of the same dialog doesn't return the grid to a stale parent.
    m_pOldParent = nullptr;
    ui::Dialog::OnDestroying();
}

int CEasyTableWnd::DoInput(std::string_view title, int, int, int) {
    CDlgTabInput dialog;
    dialog.SetCaption(title);
    dialog.SetTable(this);
    // A result of -1 also counts as not confirmed.
    return dialog.DoModal() == ui::IDOK ? 1 : 0;
}
