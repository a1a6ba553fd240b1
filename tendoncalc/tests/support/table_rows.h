#pragma once
// Views of the member's input tables for the tests: one line per grid row
// with the label and the value cell's kind, binding, format, limits, state
// and the first line of its prompt, and a page that records the messages
// its tables send.

#include <sstream>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "support/grid_snapshot.h"

namespace tctest {

using Lines = std::vector<std::string>;

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// "label|kind|@binding|format|[low,high]|state|prompt line 1" of the value
// cell in `column` of every row.
inline Lines RowLines(const CEasyTableWnd& t, const sdtest::Bindings& names, int column = 2) {
    Lines out;
    for (int r = 1; r <= t.m_nHangNum; ++r) {
        std::ostringstream s;
        const CETCell* label = t.GetCell(r, 1);
        s << (label ? label->Text() : std::string("-"));
        if (const CETCell* c = t.GetCell(r, column)) {
            s << '|' << sdtest::CellKindName(c->GetType()) << '|';
            if (const void* bound = c->BoundAddress()) {
                const auto it = names.find(bound);
                s << '@' << (it == names.end() ? std::string("?") : it->second);
            } else {
                s << c->Text();
            }
            s << '|';
            if (c->GetType() == CETCell::Type::Float || c->GetType() == CETCell::Type::Double) s << c->Format();
            s << '|';
            if (const auto limits = c->Limits()) s << '[' << limits->first << ',' << limits->second << ']';
            s << '|' << c->GetState() << '|' << FirstLine(c->TipText());
        }
        out.push_back(s.str());
    }
    return out;
}

// The labels of column 1, one per row.
inline Lines Labels(const CEasyTableWnd& t) {
    Lines out;
    for (int r = 1; r <= t.m_nHangNum; ++r) {
        const CETCell* c = t.GetCell(r, 1);
        out.push_back(c ? c->Text() : std::string());
    }
    return out;
}

// The row whose label is `label`, or -1.
inline int RowOf(const CEasyTableWnd& t, const std::string& label) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1); c && c->Text() == label) return r;
    return -1;
}

// A page that records every message its tables send, with its arguments.
class TablePage : public ui::Window {
public:
    struct Sent {
        unsigned msg;
        ui::WPARAM wParam;
        ui::LPARAM lParam;
    };
    TablePage() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged, ui::kMsgRowSelected})
            OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                sent.push_back({msg, w, l});
                return 0;
            });
    }
    std::vector<unsigned> Messages() const {
        std::vector<unsigned> m;
        for (const Sent& s : sent) m.push_back(s.msg);
        return m;
    }
    std::vector<Sent> sent;
};

// A table placed on a page, bound to `data` and filled.
template <class Table, class Data>
struct Placed {
    explicit Placed(Data& data) {
        created = table.Create({0, 0, 500, 300}, &page, 1100);
        table.m_pData = &data;
        table.UpdateTable();
    }
    TablePage page;
    Table table;
    bool created = false;
};

}  // namespace tctest
