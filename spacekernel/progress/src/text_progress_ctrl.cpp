// CYqTextProgressCtrl: the bar's state under its lock; repaints go to the UI
// thread.

#include "spacekernel/text_progress_ctrl.h"

#include <cmath>
#include <limits>

#include "progress_state.h"

using spacekernel::progress::BarState;
using spacekernel::progress::ResolveControl;
using spacekernel::progress::RunOnUiThread;

namespace {

// The filled width in pixels, truncated toward zero; an empty range gives a
// value no real width has.
long long FilledWidth(int position, int lower, int upper, int clientWidth) {
    // Position 3 of 0 to 1000 on 500 pixels gives 1.5, hence 1. Converting to double before
    // subtracting keeps a wide range from overflowing int.
    const double width = (static_cast<double>(position) - lower) / (static_cast<double>(upper) - lower) * clientWidth;
    // Equal limits divide by zero and give infinity or NaN, which must not be converted to an
    // integer.
    if (!std::isfinite(width)) return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::trunc(width));
}

}  // namespace

CYqTextProgressCtrl::CYqTextProgressCtrl() : state_(std::make_shared<BarState>()) {
    state_->barColour = ui::GetSysColor(ui::SysColour::Highlight);
    state_->backColour = ui::GetSysColor(ui::SysColour::Window);
    state_->textForeColour = ui::GetSysColor(ui::SysColour::Highlight);
    state_->textBackColour = ui::GetSysColor(ui::SysColour::Window);
}

// A control made by Begin is destroyed with the bar. A caller's control lives on, so only the
// handlers are taken off it.
CYqTextProgressCtrl::~CYqTextProgressCtrl() {
    RunOnUiThread([state = state_] {
        if (state->ownControl) {
            state->ownControl.reset();
        } else if (auto* view = dynamic_cast<ui::PaintedView*>(ResolveControl(*state))) {
            view->SetPaintHandler({});
            view->SetSizeHandler({});
        }
    });
}

// Fails without a parent, when the id is not a painted view, or when the bar already has a window.
// The lock is released before AttachView, which takes it itself.
bool CYqTextProgressCtrl::SubclassDlgItem(int id, ui::Window* parent) {
    if (!parent) return false;
    auto* view = dynamic_cast<ui::PaintedView*>(parent->GetDlgItem(id));
    if (!view) return false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->hasWindow) return false;
    }
    spacekernel::progress::AttachView(state_, *view);
    return true;
}

// Can still be null after Begin on a worker thread: hasWindow is set at once, but the handle only
// when the UI thread attaches the view.
ui::WindowHandle CYqTextProgressCtrl::GetSafeHwnd() const {
    std::lock_guard lock(state_->mutex);
    return state_->control;
}

// Requests no repaint and leaves lastBarWidth alone, so the new range shows at the next paint,
// whatever causes it.
void CYqTextProgressCtrl::SetRange(int lower, int upper) {
    std::lock_guard lock(state_->mutex);
    state_->lower = lower;
    state_->upper = upper;
}

// Carries out SetPos, StepIt and OffsetPos, and returns the position before the move, or -1
// without a window. The position is not held within the range; only the painting clamps the fill.
int CYqTextProgressCtrl::UpdatePos(Move how, int value) {
    int previous;
    bool repaint = false;
    {
        std::lock_guard lock(state_->mutex);
        BarState& s = *state_;
        if (!s.hasWindow) return -1;
        previous = s.position;
        // Positions wrap like the int arithmetic they stand for.
        const auto add = [](int a, int b) {
            // Adding as unsigned avoids signed overflow, which is undefined: the largest int plus
            // 1 becomes the smallest.
            return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
        };
        s.position = how == Move::To ? value : add(s.position, how == Move::By ? value : s.step);
        const long long width = FilledWidth(s.position, s.lower, s.upper, s.client.cx);
        // Repaints only when a whole pixel changes. With 1000 steps on 500 pixels, step 1 gives
        // 0.5, still 0, and step 2 gives 1, so the run costs 500 repaints, not 1000.
        if (width != s.lastBarWidth) {
            s.lastBarWidth = width;
            repaint = true;
        }
    }
    // Done after the lock is released, because the redraw leads to PaintBar, which takes the same
    // lock.
    if (repaint) {
        RunOnUiThread([state = state_] {
            if (ui::Window* control = ResolveControl(*state)) control->RedrawNow();
        });
    }
    return previous;
}

int CYqTextProgressCtrl::SetPos(int position) { return UpdatePos(Move::To, position); }
int CYqTextProgressCtrl::StepIt() { return UpdatePos(Move::Step, 0); }
int CYqTextProgressCtrl::OffsetPos(int n) { return UpdatePos(Move::By, n); }

// Unlike the moving calls, this needs no window and reports the stored position.
int CYqTextProgressCtrl::GetPos() const {
    std::lock_guard lock(state_->mutex);
    return state_->position;
}

int CYqTextProgressCtrl::SetStep(int n) {
    std::lock_guard lock(state_->mutex);
    const int previous = state_->step;
    state_->step = n;
    return previous;
}

// Also switches the gradient off. Like the other colour setters, it asks for no repaint.
void CYqTextProgressCtrl::SetForeColour(ui::Colour colour) {
    std::lock_guard lock(state_->mutex);
    state_->barColour = colour;
    state_->gradient = false;
}

// Leaves barColour as it was, so GetForeColour goes on returning the solid colour while the
// gradient is drawn.
void CYqTextProgressCtrl::SetForeColour(ui::Colour top, ui::Colour bottom) {
    std::lock_guard lock(state_->mutex);
    state_->gradientTop = top;
    state_->gradientBottom = bottom;
    state_->gradient = true;
}

void CYqTextProgressCtrl::SetBkColour(ui::Colour colour) {
    std::lock_guard lock(state_->mutex);
    state_->backColour = colour;
}

void CYqTextProgressCtrl::SetTextForeColour(ui::Colour colour) {
    std::lock_guard lock(state_->mutex);
    state_->textForeColour = colour;
}

void CYqTextProgressCtrl::SetTextBkColour(ui::Colour colour) {
    std::lock_guard lock(state_->mutex);
    state_->textBackColour = colour;
}

ui::Colour CYqTextProgressCtrl::GetForeColour() const {
    std::lock_guard lock(state_->mutex);
    return state_->barColour;
}

ui::Colour CYqTextProgressCtrl::GetBkColour() const {
    std::lock_guard lock(state_->mutex);
    return state_->backColour;
}

ui::Colour CYqTextProgressCtrl::GetTextForeColour() const {
    std::lock_guard lock(state_->mutex);
    return state_->textForeColour;
}

ui::Colour CYqTextProgressCtrl::GetTextBkColour() const {
    std::lock_guard lock(state_->mutex);
    return state_->textBackColour;
}

// The flag is stored even without a window, but a repaint is requested only if there is one and
// the value changed.
void CYqTextProgressCtrl::SetShowText(bool show) {
    bool repaint;
    {
        std::lock_guard lock(state_->mutex);
        repaint = state_->hasWindow && state_->showText != show;
        state_->showText = show;
    }
    if (repaint) RequestInvalidate();
}

void CYqTextProgressCtrl::SetWindowText(const char* text) {
    // Null counts as empty text, and with empty text the bar shows its percentage instead.
    const std::string_view value = text ? text : "";
    bool repaint;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->text == value) return;
        state_->text = std::string(value);
        repaint = state_->hasWindow;
    }
    if (repaint) RequestInvalidate();
}

std::string CYqTextProgressCtrl::GetWindowText() const {
    std::lock_guard lock(state_->mutex);
    return state_->text;
}

void CYqTextProgressCtrl::OnPaint(ui::Painter& painter, ui::Size client) const {
    spacekernel::progress::PaintBar(*state_, painter, client);
}

// Marks the control for painting instead of redrawing it at once as UpdatePos does. The effect
// holds the state, not this object, so it may outlive the bar.
void CYqTextProgressCtrl::RequestInvalidate() const {
    RunOnUiThread([state = state_] {
        if (ui::Window* control = ResolveControl(*state)) control->Invalidate();
    });
}
