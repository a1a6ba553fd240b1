// Running window effects on the UI thread and binding a bar to its view.

#include "progress_state.h"

#include <ui/backend.h>

namespace spacekernel::progress {

// An effect posted from another thread may run after its caller has returned, so it must own or
// share whatever it captures.
void RunOnUiThread(std::function<void()> effect) {
    if (ui::IsUiThread())
        effect();
    else
        ui::PostTask(std::move(effect));
}

ui::Window* ResolveControl(const BarState& bar) {
    ui::WindowHandle handle;
    {
        std::lock_guard lock(bar.mutex);
        handle = bar.control;
    }
    return handle.Resolve();
}

// The handlers hold the state weakly because the state may own this very view; a shared pointer
// would keep both alive for good.
void AttachView(const std::shared_ptr<BarState>& bar, ui::PaintedView& view) {
    std::weak_ptr<BarState> weak = bar;
    view.SetPaintHandler([weak](ui::Painter& painter, ui::Size client) {
        if (auto state = weak.lock()) PaintBar(*state, painter, client);
    });
    view.SetSizeHandler([weak](ui::Size client) {
        auto state = weak.lock();
        if (!state) return;
        std::lock_guard lock(state->mutex);
        if (state->client == client) return;  // already laid out by the model
        state->client = client;
        // No filled width of zero or more equals -1, so the next position change repaints at the
        // new size.
        state->lastBarWidth = -1;
    });
    const ui::Rect rect = view.ClientRect();
    std::lock_guard lock(bar->mutex);
    bar->control = view.Handle();
    bar->client = {rect.right, rect.bottom};
    bar->hasWindow = true;
}

}  // namespace spacekernel::progress
