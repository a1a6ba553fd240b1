#pragma once
// CYqProgressWnd: the small window of a long calculation: a bar across its
// top and a one-line message box beneath.
//
//   CYqProgressWnd progress;           // or on a dialog's bar
//   progress.Begin(steps, parent);     // null parent: a top-level window
//   for (...) { progress.StepIt(); progress.SetText("第%d步", i); }
//   progress.End();
//
// With no bar of its own yet, Begin makes a bordered 500 × 50 window (client
// 498 × 48) with its bar in the top 25 pixels, centred over the parent. On a
// caller's bar it lays out and centres the bar's parent instead and never
// hides it. The message box is a painted view on the bar's parent, so it is
// repainted whenever it is uncovered.
//
// Threads: every call is safe from any thread (the stability search drives
// the window from its worker). State changes under the window's lock; window
// effects run on the UI thread (at once when called there, else posted), and
// the object may be deleted right after End on any thread. Before the first
// Begin, and while there is no bar, StepIt, SetText, End, SetRange and
// SetPos do nothing and GetPos gives 0.

#include <memory>
#include <string>

#include <ui/window.h>
#include <winport/format.h>

#include "spacekernel/text_progress_ctrl.h"

#include "spacekernel_export.h"

namespace spacekernel::progress {
struct WndState;
}

class SPACEKERNEL_EXPORT CYqProgressWnd {
public:
    explicit CYqProgressWnd(CYqTextProgressCtrl* bar = nullptr);
    virtual ~CYqProgressWnd();
    CYqProgressWnd(const CYqProgressWnd&) = delete;
    CYqProgressWnd& operator=(const CYqProgressWnd&) = delete;

    void Begin(int range, ui::Window* parent);
    // Formats the message by printf rules in the C locale, keeps at most
    // 255 GBK bytes of whole characters and draws it; a null format does
    // nothing.
    template <class... Args>
    void SetText(const char* format, const Args&... args) {
        if (format) SetMessage(winport::Format(format, args...));
    }
    void StepIt();
    // Fills the bar and hides the window made by Begin.
    void End();
    void SetRange(int n);
    int GetPos() const;
    void SetPos(int n);

    // The window Begin made (null before, or on a caller's bar).
    ui::WindowHandle GetSafeHwnd() const;

    // The bar in use: the caller's, or the own bar once Begin made it.
    CYqTextProgressCtrl* m_pBar;

private:
    void SetMessage(const std::string& message);
    // The bar in use once Begin has run, else null.
    CYqTextProgressCtrl* ActiveBar() const;

    CYqTextProgressCtrl ownBar_;
    std::shared_ptr<spacekernel::progress::WndState> state_;
};
