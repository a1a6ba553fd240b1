/*
 * Runs the calculation dialog around a page of input controls and two drawing windows, with
 * splitters, a toolbar and a help and a note command. OnInitDialog builds the child windows in a
 * fixed order, and from then on placeholder controls carry the layout: a resize or a dragged bar
 * ends in OnWmSplitterMoved, which moves the real windows onto them. Calculating, saving, reading
 * and writing are not done here but forwarded to a hidden command window, which OnSize makes on
 * the first size. Both sides work on the shared m_pData, whose flags carry requests and results
 * between them.
 */
#include "piercalc/dlg_gj_pdqw.h"

#include <dialogshell/shell_controls.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <ui/backend.h>
#include <ui/messages.h>

#include "piercalc/gj_help.h"

namespace {

// Keeps the low 16 bits of a packed selection index, so 0x20005 becomes 5.
constexpr unsigned kSelectionIndexMask = 0xFFFF;

}  // namespace

// The note dialog starts with null pointers because neither the data nor the command window is
// known yet; OnInitDialog, OnSize and OnStbtnNote fill them in later.
CDlgGJ_Pdqw::CDlgGJ_Pdqw(const ui::DialogTemplate& tmpl, ui::Window* parent)
    : ETSLayoutDialog(tmpl, parent), m_dlgNote(nullptr, nullptr, this) {
    OnMessage(ui::kMsgSplitterMoved, [this](ui::WPARAM, ui::LPARAM) { return OnWmSplitterMoved(); });
    OnCommand(kCmdModel, [this] { OnButtonModel(); });
    OnCommand(kCmdHelp, [this] { OnButtonHelp(); });
    OnCommand(kCmdNote, [this] { OnStbtnNote(); });
    OnCommand(kCmdExit, [this] { OnStbtnExit(); });
    OnCommand(kCmdCalculate, [this] { OnStbtnJs(); });
    OnCommand(kCmdSave, [this] { OnStbtnSave(); });
    OnCommand(kCmdResults, [this] { OnStbtnRes(); });
    OnCommand(kCmdWrite, [this] { OnStbtnWrite(); });
    OnCommand(kCmdRead, [this] { OnStbtnRead(); });
}

CDlgGJ_Pdqw::~CDlgGJ_Pdqw() {
    // The windows go before the objects they may show.
    Destroy();
    m_pObject1.reset();
    m_pObject3.reset();
    m_pObject2.reset();
    m_pObject4.reset();
}

int CDlgGJ_Pdqw::IniData() { return 1; }

// Takes the model's data into m_pData, but only when m_bFromModel is set; otherwise it returns 0
// and leaves the data alone. It works on m_nZTUsed and m_nJGDUsed, so OnInitDialog has to set
// these before CreateDlg calls it.
int CDlgGJ_Pdqw::FormData_ZT_to_GJ() {
    if (!m_pData || m_pData->m_bFromModel == 0) return 0;
    m_pData->Pdqw_to_JsData(m_pGongCheng, m_pFangAn, m_nZTUsed, m_nJGDUsed, m_nGJIndex);
    return 1;
}

// Does nothing here. OnInitDialog calls it once both drawing windows have been made and the page
// placed.
void CDlgGJ_Pdqw::Form_Dxf_Jgd() {}

void CDlgGJ_Pdqw::Form_Dxf_GouJian(int) {}

int CDlgGJ_Pdqw::SaveLoadData_FormFile(int) { return 1; }

// Left empty so that a default OK does not close the dialog; OnStbtnExit closes it by calling
// ui::Dialog::OnOK directly.
void CDlgGJ_Pdqw::OnOK() {}

// Makes the toolbar and returns 0, or -1 on failure. A strip whose resource does not load is
// destroyed again, and OnInitDialog then ends the dialog.
int CDlgGJ_Pdqw::OnCreate() {
    if (!m_wndToolBar.CreateEx(this, AFX_IDW_TOOLBAR)) return -1;
    if (m_wndToolBar.LoadToolBar(kToolBarResource) == 0) {
        m_wndToolBar.Destroy();
        return -1;
    }
    return 0;
}

bool CDlgGJ_Pdqw::OnInitDialog() {
    // The strip is made once the dialog's window is known to the front end,
    // which then shows its buttons too.
    if (OnCreate() != 0) {
        EndDialog(-1);
        return false;
    }
    ETSLayoutDialog::OnInitDialog();
    m_dlgNote.m_pData = m_pData;
    m_dlgNote.m_pHost = m_pCommandWnd.get();
    m_nZTUsed = m_nZTIndex;
    m_nJGDUsed = m_nJGDIndex;

    IniData();
    // Both indices are checked against the lists before use; if either is out of range, the sizes
    // keep their earlier values.
    if (m_pFangAn && m_pFangAn->Data && m_nZTIndex >= 0 &&
        static_cast<std::size_t>(m_nZTIndex) < m_pFangAn->Data->ZT.size()) {
        const auto& segments = m_pFangAn->Data->ZT[static_cast<std::size_t>(m_nZTIndex)]->JGD;
        if (m_nJGDIndex >= 0 && static_cast<std::size_t>(m_nJGDIndex) < segments.size())
            segments[static_cast<std::size_t>(m_nJGDIndex)]->GetSize(m_dSizeX, m_dSizeY);
    }

    if (m_wndSplitterX.BindWithControl(this, kIdBarX)) {
        m_wndSplitterX.SetMinWidth(kMinDrawingWidth);
        m_wndSplitterX.AttachAsLeftPane(kIdDrawing1);
        m_wndSplitterX.AttachAsRightPane(kIdDrawing2);
    }
    if (m_wndSplitterY.BindWithControl(this, kIdBarY)) {
        m_wndSplitterY.SetMinHeight(kMinPageHeight);
        m_wndSplitterY.AttachAsAbovePane(kIdPage);
        // The vertical bar between the drawings counts as a lower pane too, so it moves along with
        // both drawings when the horizontal bar is dragged.
        for (int id : {kIdDrawing1, kIdBarX, kIdDrawing2}) m_wndSplitterY.AttachAsBelowPane(id);
    }

    m_pDxfWnd1 = std::make_unique<CDxfWnd>();
    m_pDxfWnd2 = std::make_unique<CDxfWnd>();
    m_pDxfWnd2->m_bShowField = 0;
    m_pDxfWnd2->m_bShowAxis = 0;
    CreateDxfWnd(this, m_pDxfWnd1.get(), kIdDrawing1, 5);
    CreateDxfWnd(this, m_pDxfWnd2.get(), kIdDrawing2, 5);

    // Needs the control placeholders and the used indices set above, since it places the page and
    // then loads the model data.
    CreateDlg();
    Form_Dxf_Jgd();
    Form_Dxf_GouJian(1);
    if (m_pDxfWnd1->IsCreated()) m_pDxfWnd1->SetFocus();

    BuildLayout();

    if (m_pData) SetText(m_pData->m_strFullName);
    // Maximised the dialog takes the desktop at once, as the window system
    // would size it, so the first size comes before any command.
    Show(ui::ShowCmd::Maximized);
    if (ui::Backend* backend = ui::GetBackend(); backend && !backend->DesktopRect().IsEmpty())
        Move(backend->DesktopRect());
    // The handler ignores its parameters, so this is simply a full pass that fits page and
    // drawings to the final size.
    Send(ui::kMsgSplitterMoved, 0, kIdBarY);
    return true;
}

void CDlgGJ_Pdqw::BuildLayout() {
    CreateRoot(LayOrientation::Vertical, 5, 0)
        .Pane(LayoutPane(LayOrientation::Vertical, LayMode::Greedy, 5, 2, 2)
                  .Pane(LayoutPane(LayOrientation::Horizontal, LayMode::AbsoluteVert).Space(LayOrientation::Vertical, 16))
                  .Pane(LayoutPane(LayOrientation::Horizontal).Item(kIdPage, LayMode::Greedy, {0, 0}, {-1, -1})))
        .Item(kIdBarY, LayMode::AbsoluteVert, {2, 5}, {2, 5})
        .Pane(LayoutPane(LayOrientation::Horizontal, LayMode::Greedy, 5, 2, 250)
                  .Item(kIdDrawing1, LayMode::Greedy, {5, 2}, {2, -1})
                  .Item(kIdBarX, LayMode::AbsoluteHorz, {2, 2}, {2, 2})
                  .Item(kIdDrawing2, LayMode::Greedy, {5, 2}, {2, -1}));
    UpdateLayout();
}

// Creates the page if needed, makes it a child of this dialog and places it while hidden, so the
// move is not seen. Without a page or a placeholder it returns before FormData_ZT_to_GJ, and no
// model data is taken.
void CDlgGJ_Pdqw::CreateDlg() {
    if (!m_pPage) return;
    if (!m_pPage->IsCreated()) m_pPage->CreatePage(this);
    if (m_pPage->GetParent() != this) m_pPage->SetParent(this);
    ui::Window* placeholder = FindControl(kIdPage);
    if (!placeholder) return;
    const ui::Rect area = placeholder->GetRect();
    m_pPage->Show(ui::ShowCmd::Hide);
    // Placement 1 keeps the page's own size and puts it at the top edge: with the placeholder's
    // left at 10 and a page of 800 by 300, the rectangle is 10, 0, 810, 300. Other values fill the
    // placeholder.
    if (m_nPagePlacement == 1) {
        const ui::Rect own = m_pPage->GetRect();
        m_pPage->Move({area.left, 0, area.left + own.Width(), own.Height()});
    } else {
        m_pPage->Move(area);
    }
    if (m_pCommandWnd) m_pCommandWnd->m_nPagePlaced = 1;
    m_pPage->Show(ui::ShowCmd::Show);
    FormData_ZT_to_GJ();
}

void CDlgGJ_Pdqw::OnSize(ui::Size client) {
    ETSLayoutDialog::OnSize(client);
    m_wndToolBar.FitToOwner();
    if (m_wndSplitterX.IsCreated()) m_wndSplitterX.RecalcLayout();
    if (m_wndSplitterY.IsCreated()) m_wndSplitterY.RecalcLayout();
    // The command window is made once, on the first size. The flag is cleared even when no factory
    // is set, so later sizes do not try again, and CanCommand keeps refusing while there is no
    // window.
    if (m_bFirstSize) {
        if (m_MakeCommandWnd) m_pCommandWnd = m_MakeCommandWnd();
        if (m_pCommandWnd) {
            m_pCommandWnd->Create(this);
            m_pCommandWnd->Show(ui::ShowCmd::Hide);
            m_dlgNote.m_pHost = m_pCommandWnd.get();
        }
        m_bFirstSize = 0;
    }
    Send(ui::kMsgSplitterMoved, 0, 0);
}

void CDlgGJ_Pdqw::FitToPlaceholder(int placeholderId, ui::Window* wnd) {
    if (!IsCreated()) return;
    ui::Window* placeholder = FindControl(placeholderId);
    if (!placeholder) return;
    const ui::Rect rect = placeholder->GetRect();
    placeholder->Move(rect);
    if (wnd && wnd->IsCreated()) wnd->Move(rect);
}

// Order matters: the windows first take their placeholders' places, then the splitters recompute,
// and the drawings are refitted last, at their new size.
ui::LRESULT CDlgGJ_Pdqw::OnWmSplitterMoved() {
    if (m_pDxfWnd1) MoveWndToBtn(m_pDxfWnd1.get(), kIdDrawing1);
    if (m_pDxfWnd2) MoveWndToBtn(m_pDxfWnd2.get(), kIdDrawing2);
    FitToPlaceholder(kIdPage, m_pPage);
    // A drag of one bar moves the other's; its splitter follows it.
    if (m_wndSplitterX.IsCreated()) m_wndSplitterX.RecalcLayout();
    if (m_wndSplitterY.IsCreated()) m_wndSplitterY.RecalcLayout();
    for (CDxfWnd* wnd : {m_pDxfWnd1.get(), m_pDxfWnd2.get()})
        if (wnd && wnd->IsCreated()) wnd->All();
    if (m_wndToolBar.IsCreated()) m_wndToolBar.Invalidate();
    return 0;
}

// True only when both the data and a created command window exist, so handlers may use m_pData
// unchecked after it. Save and write pass false and therefore run while a calculation is busy; the
// others pass true and are held back.
bool CDlgGJ_Pdqw::CanCommand(bool busyStops) const {
    if (!m_pData || !m_pCommandWnd || !m_pCommandWnd->IsCreated()) return false;
    return !(busyStops && m_pData->m_bBusy);
}

void CDlgGJ_Pdqw::SendToHost(int command) {
    if (m_pCommandWnd) m_pCommandWnd->SendCommand(command);
}

void CDlgGJ_Pdqw::OnButtonModel() {
    if (!CanCommand(true) || m_nGJIndex < 0) return;
    // The save goes out before the model data is taken again, since FormData_ZT_to_GJ writes into
    // the same m_pData. The page is told to refresh only after that.
    SendToHost(kCmdSave);
    SetFocus();
    FormData_ZT_to_GJ();
    if (m_pPage && m_pPage->IsCreated()) {
        m_pPage->Send(ui::kMsgRefresh);
        m_pPage->Send(ui::kMsgDataChanged);
    }
}

void CDlgGJ_Pdqw::OnButtonHelp() {
    if (!m_pData) return;
    const std::string topic = FindGJHelpTopic(m_pData->m_strCode, 0);
    if (!topic.empty()) OpenGJHelpTopic(topic);
}

void CDlgGJ_Pdqw::OnStbtnNote() {
    if (!m_pData) return;
    // The pointers are set again on each opening, because the command window may have been made
    // since the last one. The note window itself is created once and reused.
    m_dlgNote.m_pData = m_pData;
    m_dlgNote.m_pHost = m_pCommandWnd.get();
    if (!m_dlgNote.IsCreated()) m_dlgNote.Create(this);
    m_dlgNote.Show(ui::ShowCmd::Show);
    m_dlgNote.RefillText();
    m_dlgNote.CenterWindow();
}

void CDlgGJ_Pdqw::OnStbtnExit() {
    if (!CanCommand(true)) return;
    // The current selection is stored before the host is told to exit and the dialog closes.
    m_Sel.m_nCurrent = m_nGJIndex;
    m_Sel.SaveData();
    SendToHost(kCmdExit);
    ui::Dialog::OnOK();
}

void CDlgGJ_Pdqw::OnStbtnJs() {
    if (!CanCommand(true)) return;
    // Set before the command goes out, so the host can clear it to report failure. If it comes
    // back zero, neither the selection state nor the drawing is updated.
    m_pData->m_bCalculated = 1;
    SendToHost(kCmdCalculate);
    if (!m_pData->m_bCalculated) return;
    const int i = m_pData->m_nIndexMode ? static_cast<int>(static_cast<unsigned>(m_nGJIndex) & kSelectionIndexMask)
                                        : m_nGJIndex;
    m_Sel.m_nCurrent = i;
    // An index of -1 fails the first test as it stands; masked, it becomes 65535 and has to pass
    // the size test instead. Out of range, nothing is marked or saved, but the drawing is still
    // formed.
    if (i >= 0 && static_cast<std::size_t>(i) < m_Sel.m_aStateA.size()) {
        m_Sel.m_aStateA[static_cast<std::size_t>(i)] = 1;
        m_Sel.SaveData();
    }
    Form_Dxf_GouJian(1);
}

void CDlgGJ_Pdqw::OnStbtnSave() {
    if (CanCommand(false)) SendToHost(kCmdSave);
}

void CDlgGJ_Pdqw::OnStbtnRes() {
    if (CanCommand(true)) SendToHost(kCmdResults);
}

void CDlgGJ_Pdqw::OnStbtnWrite() {
    if (CanCommand(false)) SendToHost(kCmdWrite);
}

void CDlgGJ_Pdqw::OnStbtnRead() {
    if (!CanCommand(true)) return;
    // The request flag must be in place before the command, so that the host finds it while
    // handling the read.
    m_pData->m_bReadRequest = 1;
    SendToHost(kCmdRead);
}
