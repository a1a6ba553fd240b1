// The shell's controls, layout helpers and module switches.

#include "dialogshell/shell_controls.h"

namespace {
int g_forOcxUse = 0;
constexpr int kMinTabWidth = 20;
}  // namespace

void* G_hinstRE41 = nullptr;

void Set_DialogShell_ForOcxUse(int flag) { g_forOcxUse = flag; }
int DialogShell_ForOcxUse() { return g_forOcxUse; }

void CEnTabCtrl::OnCreated() {
    SetMinTabWidth(kMinTabWidth);
    const ui::Rect client = ClientRect();
    // The first resize is measured against this size, so it has to be stored at creation.
    m_client = {client.Width(), client.Height()};
}

// Pages change by the difference in size, which keeps their margins: when the client widens from
// 400 to 450, a page's right edge at 390 goes to 440. The top left corner stays put.
void CEnTabCtrl::OnSize(ui::Size client) {
    const int dx = client.cx - m_client.cx, dy = client.cy - m_client.cy;
    m_client = client;
    for (ui::Window* page : Children()) {
        const ui::Rect r = page->GetRect();
        page->Move({r.left, r.top, r.right + dx, r.bottom + dy});
    }
}

// Returns the offset that held before, 0 if the slot had none, so a caller can put it back later.
int CButtonST::OffsetColor(int slot, int offset) {
    const int previous = ColorOffset(slot);
    offsets_[slot] = offset;
    Invalidate();
    return previous;
}

int CButtonST::ColorOffset(int slot) const {
    auto it = offsets_.find(slot);
    return it == offsets_.end() ? 0 : it->second;
}

// The grid's own placeholder comes first; the page is searched by id only when there is none. The
// result is 0 if nothing was moved, also when the lookup finds the grid itself.
int MoveTabToBtn(int placeholderId, ui::Window* page, CTableWnd* grid) {
    if (!grid || !grid->IsCreated()) return 0;
    ui::Window* placeholder = grid->Placeholder();
    if (!placeholder && page) placeholder = page->GetDlgItem(placeholderId);
    if (!placeholder || placeholder == grid) return 0;
    grid->Move(placeholder->GetRect());
    return 1;
}

int MoveWndToBtn(ui::Window* wnd, int placeholderId) {
    ui::Window* parent = wnd ? wnd->GetParent() : nullptr;
    ui::Window* placeholder = parent ? parent->GetDlgItem(placeholderId) : nullptr;
    if (!placeholder || placeholder == wnd) return 0;
    wnd->Move(placeholder->GetRect());
    return 1;
}
