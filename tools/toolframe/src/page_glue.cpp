// The page glue of the tool plug-ins.

#include "toolframe/page_glue.h"

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/globals.h>
#include <calcframe/js_data_base.h>
#include <calcframe/rich_edit.h>
#include <ui/controls.h>
#include <ui/messages.h>

namespace toolframe {

// The frame's width and height are amounts taken off the client size, so right and bottom are
// worked out from the shifted corner. With a 400 × 300 client area, kTabPageInset gives (2, 30) to
// (398, 296) and kTabPageFlush gives (0, 23) to (400, 300).
int InsertTabPageIn(ui::TabControl* tab, std::string_view title, ui::Window* page, const TabPageFrame& frame) {
    if (!tab || !page) return -1;
    // The count before the insertion is the index that appends the tab at the end, and it is also
    // the value returned.
    const int index = tab->GetItemCount();
    page->SetParent(tab);
    tab->InsertItem(index, title);
    const ui::Rect client = tab->ClientRect();
    page->Move({frame.left, frame.top, frame.left + client.Width() - frame.widthLess,
                frame.top + client.Height() - frame.heightLess},
               false);
    return index;
}

int InsertTabPageAt(ui::TabControl* tab, std::string_view title, ui::Window* page, int top) {
    TabPageFrame frame = kTabPageInset;
    // Only the top moves and the height stays the client's less 34, so a smaller top lifts the
    // bottom edge as well: for a client 300 high, top 30 ends at 296 and top 23 at 289.
    frame.top = top;
    return InsertTabPageIn(tab, title, page, frame);
}

}  // namespace toolframe

int AddTabPage(ui::TabControl* tab, std::string_view title, ui::Window* page) {
    return toolframe::InsertTabPageAt(tab, title, page, toolframe::kTabPageTop);
}

int AddTabPageCompact(ui::TabControl* tab, std::string_view title, ui::Window* page) {
    return toolframe::InsertTabPageAt(tab, title, page, toolframe::kTabPageTopCompact);
}

int InsertTabPage(ui::TabControl* tab, std::string_view title, ui::Window* page) {
    return AddTabPageCompact(tab, title, page);
}

// The tab index picks the page directly, so `pages` must be in tab order. Null entries are
// skipped, and a selection on one leaves every page hidden.
void ShowSelectedTabPage(const ui::TabControl& tab, std::span<ui::Window* const> pages) {
    for (ui::Window* page : pages)
        if (page) page->Show(ui::ShowCmd::Hide);
    const int selected = tab.GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(pages.size()) || !pages[selected]) return;
    pages[selected]->Show(ui::ShowCmd::Show);
    pages[selected]->SetFocus();
}

namespace {
// InsertTabPageIn makes the tab control a sub-page's parent, so the input page is two levels up.
// Null when either level is missing, and the message is then dropped.
ui::Window* GrandParent(ui::Window* window) {
    ui::Window* parent = window ? window->GetParent() : nullptr;
    return parent ? parent->GetParent() : nullptr;
}
}  // namespace

ui::LRESULT ForwardToInputPage(ui::Window* subPage, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam) {
    if (ui::Window* page = GrandParent(subPage)) page->Send(msg, wParam, lParam);
    return 0;
}

ui::LRESULT OnValueChanged(ui::Window* subPage) { return ForwardToInputPage(subPage, ui::kMsgDataChanged, 0, 0); }

ui::LRESULT OnDataChangedUp(ui::Window* subPage) { return OnValueChanged(subPage); }

ui::LRESULT OnTablePageValueChanged(ui::Window* tablePage) {
    if (ui::Window* parent = tablePage ? tablePage->GetParent() : nullptr) parent->Send(ui::kMsgDataChanged, 0, 0);
    return 0;
}

// The handlers keep the sub-page's address, so the object must stay in place while they can run.
// The parent is looked up at each message, so they may be installed before the page is put in its
// tab.
void InstallSubPageForwarders(ui::Window& subPage) {
    ui::Window* page = &subPage;
    subPage.OnMessage(ui::kMsgDataChanged, [page](ui::WPARAM, ui::LPARAM) { return OnValueChanged(page); });
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgCellButton})
        subPage.OnMessage(msg, [page, msg](ui::WPARAM w, ui::LPARAM l) { return ForwardToInputPage(page, msg, w, l); });
}

void InstallTablePageForwarder(ui::Window& tablePage) {
    ui::Window* page = &tablePage;
    tablePage.OnMessage(ui::kMsgDataChanged, [page](ui::WPARAM, ui::LPARAM) { return OnTablePageValueChanged(page); });
}

ui::LRESULT OnDxfPick(CDxfWnd* preview, ui::WPARAM wParam) {
    if (wParam == 1 && preview) {
        float scratch[3] = {};
        preview->PickObject(scratch);
    }
    return 0;
}

ui::LRESULT OnPickPoint(CDxfWnd* preview, ui::WPARAM wParam) { return OnDxfPick(preview, wParam); }

CBase_SGT* CreatePageCanvas(std::unique_ptr<CBase_SGT>& canvas, CDxfWnd* preview) {
    auto fresh = std::make_unique<CBase_SGT>();
    fresh->New_MemDxf();
    fresh->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    fresh->Write_Tables();
    if (preview) {
        // The preview must switch to the new canvas before the assignment below frees the old one.
        // Moving the unique_ptr leaves the canvas at the same address, so the pointer given here
        // stays valid.
        preview->SetDxf(fresh.get());
        preview->All();
    }
    canvas = std::move(fresh);
    return canvas.get();
}

int LoadPrompt(ui::RichText* view, int clear) {
    if (!view) return 1;
    view->SetReadOnly(false);
    // Without a work folder there is no prompt to show (never the current folder's).
    if (clear != 0 || G_strWorkPath.empty())
        LoadTextToRichEdit(view, {});
    else
        LoadFileToRichEdit(view, CJsDataBase::kPromptFileName);
    view->SetReadOnly(true);
    return 1;
}
