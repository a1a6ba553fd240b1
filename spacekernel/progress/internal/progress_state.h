#pragma once
// The state that the progress models share with the work they queue for
// the UI thread. Queued work holds these by shared_ptr, so a model may be
// deleted on any thread while its work is still queued.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <ui/painter.h>

namespace spacekernel::progress {

struct BarState {
    mutable std::mutex mutex;
    int position = 0;
    int step = 1;
    int upper = 100;
    int lower = 0;
    std::string text;
    bool showText = true;
    long long lastBarWidth = -1;  // filled width at the last repaint; -1 repaints next
    ui::Colour barColour = 0;
    ui::Colour backColour = 0;
    ui::Colour textForeColour = 0;
    ui::Colour textBackColour = 0;
    bool gradient = false;
    ui::Colour gradientBottom = 0;
    ui::Colour gradientTop = 0;
    // Has a window: attached, or made (or queued to be made) by Begin.
    bool hasWindow = false;
    ui::Size client;                // the window's client size
    ui::WindowHandle control;       // the window once it exists

    // UI thread only: the window Begin made.
    std::unique_ptr<ui::PaintedView> ownControl;
};

struct WndState {
    mutable std::mutex mutex;
    std::string message;
    int range = 100;
    bool begun = false;
    ui::WindowHandle window;        // the window Begin made

    // UI thread only.
    std::unique_ptr<ui::Window> ownWindow;
    std::unique_ptr<ui::PaintedView> messageView;
};

// Runs `effect` at once on the UI thread, else queues it for the UI thread.
void RunOnUiThread(std::function<void()> effect);

// The bar's window (UI thread), or null.
ui::Window* ResolveControl(const BarState& bar);

// Paints the bar as it is now into a client area of the given size.
void PaintBar(const BarState& bar, ui::Painter& painter, ui::Size client);

// Makes `view` the bar's window: its paint and size go to the bar's state.
void AttachView(const std::shared_ptr<BarState>& bar, ui::PaintedView& view);

}  // namespace spacekernel::progress
