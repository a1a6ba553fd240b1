#pragma once
// CYqTextProgressCtrl: an owner-drawn progress bar that keeps its own range
// and position and paints itself: the filled part in one colour or a
// vertical two-colour gradient, the rest in the background colour, and the
// percentage (or the bar's text) centred, in one colour over the filled part
// and another over the rest.
//
// The bar's window is a ui::PaintedView: one that CYqProgressWnd::Begin
// makes, or a dialog's control that the bar takes over (SubclassDlgItem).
// Until it has one, SetPos stores nothing and returns -1.
//
// Threads: every call is safe from any thread. State changes under the
// bar's lock, so results are immediate; repaints are asked of the UI thread
// (at once when called there, else posted), and queued work holds the
// bar's state, never the bar, so the bar may be deleted at any time.

#include <memory>
#include <string>

#include <ui/painter.h>
#include <ui/types.h>

#include "spacekernel_export.h"

namespace spacekernel::progress {
struct BarState;
}

class SPACEKERNEL_EXPORT CYqTextProgressCtrl {
public:
    CYqTextProgressCtrl();
    virtual ~CYqTextProgressCtrl();
    CYqTextProgressCtrl(const CYqTextProgressCtrl&) = delete;
    CYqTextProgressCtrl& operator=(const CYqTextProgressCtrl&) = delete;

    // Takes over the painted-view control `id` of `parent` (UI thread):
    // false when there is no such painted view or the bar has a window.
    bool SubclassDlgItem(int id, ui::Window* parent);
    // The bar's window (null until it has one).
    ui::WindowHandle GetSafeHwnd() const;

    void SetRange(int lower, int upper);
    // Stores the position (never clamped) and repaints when the filled
    // width in pixels changes; the previous position, or -1 without window.
    int SetPos(int position);
    int GetPos() const;
    int StepIt();
    int OffsetPos(int n);
    // Returns the previous step.
    int SetStep(int n);

    // Colours are stored without a repaint.
    void SetForeColour(ui::Colour colour);                    // gradient off
    void SetForeColour(ui::Colour top, ui::Colour bottom);    // gradient on
    void SetBkColour(ui::Colour colour);
    void SetTextForeColour(ui::Colour colour);
    void SetTextBkColour(ui::Colour colour);
    ui::Colour GetForeColour() const;
    ui::Colour GetBkColour() const;
    ui::Colour GetTextForeColour() const;
    ui::Colour GetTextBkColour() const;

    void SetShowText(bool show);
    // The bar's text: shown instead of the percentage when not empty; a
    // null text is empty. A change repaints the bar.
    void SetWindowText(const char* text);
    std::string GetWindowText() const;

    // Paints the bar into a client area of the given size.
    void OnPaint(ui::Painter& painter, ui::Size client) const;

private:
    friend class CYqProgressWnd;
    enum class Move { To, By, Step };
    int UpdatePos(Move how, int value);
    void RequestInvalidate() const;

    std::shared_ptr<spacekernel::progress::BarState> state_;
};
