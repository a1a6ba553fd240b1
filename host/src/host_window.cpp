/*
 * Shows the host's window minimised under the tool's title, creating it hidden the first time.
 */
#include "quayhost/host_window.h"

#include <ui/backend.h>

namespace quayhost {

void UiHostWindow::ShowMinimised(const std::string& title) {
    if (!window_.IsCreated()) {
        window_.Create(nullptr, {}, 0, ui::style::Caption | ui::style::SysMenu | ui::style::Hidden, "QuayHost");
    }
    const ui::Backend* backend = ui::GetBackend();
    const ui::Rect desktop = backend != nullptr ? backend->DesktopRect() : ui::Rect{};
    window_.SetText(title);
    // Left equals right and top equals bottom: an empty rectangle at the desktop's bottom left.
    window_.Move({desktop.left, desktop.bottom, desktop.left, desktop.bottom});
    window_.Show(ui::ShowCmd::Minimized);
}

}  // namespace quayhost
