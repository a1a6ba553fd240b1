#pragma once
// The host's window in the window model: a top-level window at the bottom
// left corner of the desktop with no size, shown minimised, so that the
// only trace of it is a taskbar entry carrying the tool title. A GUI
// backend renders it; without one it is the model alone.

#include <string>

#include <ui/window.h>

#include "quayhost/host.h"

namespace quayhost {

class UiHostWindow : public HostWindow {
public:
    void ShowMinimised(const std::string& title) override;
    const ui::Window* Owner() const override { return &window_; }
    const ui::Window& Window() const { return window_; }

private:
    ui::Window window_;
};

}  // namespace quayhost
