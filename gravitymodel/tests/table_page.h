#pragma once
// The owner page of the input-table tests: a created window recording the
// messages its tables send (re-read, data changed, cell button) with their
// parameters.

#include <vector>

#include <string>

#include <calcframe/easy_table.h>
#include <ui/messages.h>
#include <ui/window.h>

namespace gm_test {

class TablePage : public ui::Window {
public:
    TablePage() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged, ui::kMsgCellButton, ui::kMsgRowSelected})
            OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                sent.push_back({msg, w, l});
                return 0;
            });
    }
    // The message numbers in order.
    std::vector<unsigned> Messages() const {
        std::vector<unsigned> m;
        for (const Sent& s : sent) m.push_back(s.msg);
        return m;
    }
    struct Sent {
        unsigned msg;
        ui::WPARAM wParam;
        ui::LPARAM lParam;
    };
    std::vector<Sent> sent;
};

// The shown texts of a column, one per row.
inline std::vector<std::string> ColumnTexts(CEasyTableWnd& t, int column) {
    std::vector<std::string> texts;
    for (int r = 1; r <= t.m_nHangNum; ++r) texts.push_back(t.GetHangLieString(r, column));
    return texts;
}

}  // namespace gm_test
