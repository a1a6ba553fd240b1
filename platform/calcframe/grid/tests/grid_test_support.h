/*
 * Plays a grid's owner in tests: handlers for five message numbers append each arrival with its
 * parameters to a list, then call an optional hook, so a test can compare what was sent in which
 * order or act while the grid is still sending.
 */
#pragma once
// A window that records the messages a grid sends it.

#include <string>
#include <vector>

#include <ui/messages.h>
#include <ui/window.h>

namespace cfgrid_test {

struct Sent {
    unsigned msg;
    ui::WPARAM wParam;
    ui::LPARAM lParam;
    bool operator==(const Sent&) const = default;
};

class RecordingPage : public ui::Window {
public:
    RecordingPage() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged, ui::kMsgRowSelected, ui::kMsgCellButton,
                             ui::kMsgPieceCount})
            OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                // Recorded before the hook runs, so anything sent from inside the hook is listed
                // after it.
                sent.push_back({msg, w, l});
                if (onMessage) onMessage(msg);
                return 0;
            });
    }
    std::vector<unsigned> Numbers() const {
        std::vector<unsigned> out;
        for (const Sent& s : sent) out.push_back(s.msg);
        return out;
    }
    std::vector<Sent> sent;
    std::function<void(unsigned)> onMessage;
};

}  // namespace cfgrid_test
