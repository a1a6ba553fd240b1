// CYqProgressWnd: decisions under the window's lock, window effects on the
// UI thread through the shared state.

#include "spacekernel/progress_wnd.h"

#include <winport/encoding.h>

#include "progress_state.h"

using spacekernel::progress::BarState;
using spacekernel::progress::ResolveControl;
using spacekernel::progress::RunOnUiThread;
using spacekernel::progress::WndState;

namespace {

constexpr ui::Rect kWindowRect{0, 0, 500, 50};
constexpr ui::Rect kBarRect{0, 0, 500, 25};
constexpr int kWindowId = 100;
constexpr int kBarId = 101;
// Counted in GBK bytes, not in bytes of the string passed to SetMessage.
constexpr std::size_t kMessageBytes = 255;

constexpr ui::Colour kBarBack = ui::RGB(102, 102, 102);
constexpr ui::Colour kGradientTop = ui::RGB(150, 217, 242);
constexpr ui::Colour kGradientBottom = ui::RGB(0, 150, 219);
constexpr ui::Colour kBarText = ui::RGB(255, 255, 255);
constexpr ui::Colour kMessageText = ui::RGB(90, 90, 255);
constexpr ui::Colour kMessageBox = ui::RGB(255, 255, 230);

// The message rectangle: the client area of the bar's parent less 5 pixels
// at the left and 29 at the top.
ui::Rect TextRect(const ui::Window& barParent) {
    ui::Rect r = barParent.ClientRect();
    r.left += 5;
    r.top += 29;
    return r;
}

// Copies the message under the lock and draws without it. The text starts at (5, 3) because the
// box begins 5 pixels left of and 3 above the rectangle TextRect gives.
void PaintMessage(const WndState& wnd, ui::Painter& painter, ui::Size client) {
    std::string message;
    {
        std::lock_guard lock(wnd.mutex);
        message = wnd.message;
    }
    painter.SetPen({ui::RGB(0, 0, 0), 1, ui::PenStyle::Solid});
    painter.SetBrush({ui::BrushStyle::Solid, kMessageBox});
    painter.SetFont({"Times New Roman", 16, 400, kMessageText});
    const double w = client.cx, h = client.cy;
    painter.Rectangle({0, 0, w, h});
    painter.Text({5, 3, w, h}, message, ui::align::Left | ui::align::Top);
}

// Makes the window and its bar (Begin without a bar), or lays out the bar's
// parent and the bar; then centres and shows the bar's parent.
void PlaceWindow(const std::shared_ptr<WndState>& wnd, const std::shared_ptr<BarState>& bar,
                 bool makeWindow, bool hasParent, ui::WindowHandle parentHandle) {
    if (makeWindow) {
        ui::Window* parent = parentHandle.Resolve();
        if (hasParent && !parent) return;  // the parent is gone
        const unsigned kind = parent ? ui::style::Child : ui::style::Popup;
        auto window = std::make_unique<ui::Window>();
        window->Create(parent, kWindowRect, kWindowId,
                       kind | ui::style::Border | ui::style::TopMost | ui::style::Hidden, "CProgressWnd");
        auto control = std::make_unique<ui::PaintedView>();
        control->Create(window.get(), kBarRect, kBarId, ui::style::Child | ui::style::Hidden);
        spacekernel::progress::AttachView(bar, *control);
        // The bar's state owns the control, while the window's state owns the window around it;
        // each is released by its own class's destructor.
        bar->ownControl = std::move(control);
        {
            std::lock_guard lock(wnd->mutex);
            wnd->window = window->Handle();
        }
        wnd->ownWindow = std::move(window);
    }
    ui::Window* control = ResolveControl(*bar);
    if (!control) return;
    ui::Window* barParent = control->GetParent();
    // On a later Begin, or with a caller's bar, nothing is made: the existing parent and bar are
    // put back to the fixed sizes. A caller's dialog is therefore resized to 500 by 50 too.
    if (!makeWindow) {
        if (barParent) barParent->Move(kWindowRect);
        control->Move(kBarRect);
    }
    if (barParent) {
        barParent->CenterWindow();
        barParent->Show(ui::ShowCmd::Show);
    }
}

// Shows and paints the set-up bar and lays out the message box on its parent.
void ShowBarAndMessageBox(const std::shared_ptr<WndState>& wnd, const std::shared_ptr<BarState>& bar) {
    ui::Window* control = ResolveControl(*bar);
    if (!control) return;
    control->Invalidate();
    control->Show(ui::ShowCmd::Show);
    control->RedrawNow();
    ui::Window* barParent = control->GetParent();
    if (!barParent) return;
    const ui::Rect text = TextRect(*barParent);
    // In a window with a 498 by 48 client area, the text rectangle is (5, 29, 498, 48) and the box
    // (0, 26, 498, 48), just below the 25-pixel bar.
    const ui::Rect box{text.left - 5, text.top - 3, text.right, text.bottom};
    ui::PaintedView* view = wnd->messageView.get();
    // A box from an earlier Begin is reused only while it still sits on the bar's present parent;
    // otherwise a new one replaces it.
    if (view && view->IsCreated() && view->GetParent() == barParent) {
        view->Move(box);
        return;
    }
    auto made = std::make_unique<ui::PaintedView>();
    made->Create(barParent, box, 0, ui::style::Child);
    // The state owns the box, so its paint handler may hold the state only weakly.
    std::weak_ptr<WndState> weak = wnd;
    made->SetPaintHandler([weak](ui::Painter& painter, ui::Size client) {
        if (auto state = weak.lock()) PaintMessage(*state, painter, client);
    });
    wnd->messageView = std::move(made);
}

}  // namespace

CYqProgressWnd::CYqProgressWnd(CYqTextProgressCtrl* bar) : m_pBar(bar), state_(std::make_shared<WndState>()) {}

// The effect shares the state, so it can run after this object is gone. The message box goes first
// because it may be a child of the window released next.
CYqProgressWnd::~CYqProgressWnd() {
    RunOnUiThread([wnd = state_] {
        wnd->messageView.reset();
        wnd->ownWindow.reset();
    });
}

// Gives null until Begin has run, even when the constructor received a bar. StepIt, SetPos and
// GetPos rely on this to do nothing before Begin.
CYqTextProgressCtrl* CYqProgressWnd::ActiveBar() const {
    std::lock_guard lock(state_->mutex);
    return state_->begun ? m_pBar : nullptr;
}

// Decides under the lock whether a window is needed, then queues the layout, sets up the bar and
// queues the showing. The layout must come first, since showing looks up the control that the
// layout creates.
void CYqProgressWnd::Begin(int range, ui::Window* parent) {
    // The layout may run later on the UI thread, so it gets a handle it can check rather than a
    // pointer that may dangle.
    const ui::WindowHandle parentHandle = parent ? parent->Handle() : ui::WindowHandle{};
    CYqTextProgressCtrl* bar;
    bool makeWindow;
    {
        std::lock_guard lock(state_->mutex);
        // True only for the first Begin without a caller's bar; afterwards m_pBar points to
        // ownBar_, and the same window is used again.
        makeWindow = m_pBar == nullptr;
        if (makeWindow) m_pBar = &ownBar_;
        bar = m_pBar;
        state_->range = range;
        state_->begun = true;
    }
    {
        // The bar's window has its size from now on, whichever thread makes it.
        BarState& s = *bar->state_;
        const ui::Size size{kBarRect.Width(), kBarRect.Height()};
        std::lock_guard lock(s.mutex);
        // Set before the control exists, because UpdatePos refuses to move a bar without a window.
        // Steps from a worker would otherwise be lost until the UI thread caught up.
        if (makeWindow) s.hasWindow = true;
        if (s.hasWindow && s.client != size) {
            s.client = size;
            s.lastBarWidth = -1;
        }
    }
    // An unresolved handle alone can't tell "no parent was given" from "the parent has gone", so
    // hasParent travels with it: the first makes a popup, the second makes nothing.
    RunOnUiThread([wnd = state_, barState = bar->state_, makeWindow, hasParent = parent != nullptr, parentHandle] {
        PlaceWindow(wnd, barState, makeWindow, hasParent, parentHandle);
    });

    bar->SetPos(0);
    bar->SetRange(0, range);
    bar->SetBkColour(kBarBack);
    bar->SetForeColour(kGradientTop, kGradientBottom);
    bar->SetTextForeColour(kBarText);
    RunOnUiThread([wnd = state_, barState = bar->state_] { ShowBarAndMessageBox(wnd, barState); });
    // Clears the text of an earlier run, and comes last so that the box exists when its redraw
    // runs.
    SetMessage("");
}

void CYqProgressWnd::SetMessage(const std::string& message) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->begun || !m_pBar) return;
        state_->message = winport::CutToGbkBytes(message, kMessageBytes);
    }
    RunOnUiThread([wnd = state_] {
        // There is no box if the layout gave up because the parent had gone.
        if (wnd->messageView) wnd->messageView->RedrawNow();
    });
}

void CYqProgressWnd::StepIt() {
    if (CYqTextProgressCtrl* bar = ActiveBar()) bar->StepIt();
}

// Fills the bar by moving it to the end of the range, then hides the window if Begin made one. The
// window is kept, so a later Begin can show it again.
void CYqProgressWnd::End() {
    CYqTextProgressCtrl* bar;
    int range;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->begun || !m_pBar) return;
        bar = m_pBar;
        range = state_->range;
    }
    bar->SetPos(range);
    // SetPos repaints only when the filled width changes; this also refreshes a bar that was
    // already full.
    bar->RequestInvalidate();
    RunOnUiThread([wnd = state_] {
        ui::Window* window = wnd->ownWindow.get();
        if (!window || !window->IsCreated()) return;  // a caller's bar: the caller closes its dialog
        ui::Window* parent = window->GetParent();     // none: the desktop
        if (parent && !parent->IsWindowVisible()) return;
        window->Show(ui::ShowCmd::Hide);
        if (parent) parent->RedrawNow();
    });
}

void CYqProgressWnd::SetRange(int n) {
    CYqTextProgressCtrl* bar;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->begun || !m_pBar) return;
        bar = m_pBar;
        // Kept here as well as in the bar, because End moves to this value.
        state_->range = n;
    }
    bar->SetRange(0, n);
}

int CYqProgressWnd::GetPos() const {
    CYqTextProgressCtrl* bar = ActiveBar();
    return bar ? bar->GetPos() : 0;
}

void CYqProgressWnd::SetPos(int n) {
    if (CYqTextProgressCtrl* bar = ActiveBar()) bar->SetPos(n);
}

// Stays null with a caller's bar, and also until the UI thread has made the window.
ui::WindowHandle CYqProgressWnd::GetSafeHwnd() const {
    std::lock_guard lock(state_->mutex);
    return state_->window;
}
