#pragma once
// Snapshots of a filled grid for golden-row tests: one line per cell in row
// and column order.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>

namespace sdtest {

inline const char* CellKindName(CETCell::Type type) {
    switch (type) {
    case CETCell::Type::Text: return "text";
    case CETCell::Type::Int: return "int";
    case CETCell::Type::Choice: return "choice";
    case CETCell::Type::Double: return "double";
    case CETCell::Type::Float: return "float";
    case CETCell::Type::Check: return "check";
    case CETCell::Type::String: return "string";
    }
    return "?";
}

// One line per cell of the grid's rows, in row and column order.
template <class Describe>
std::vector<std::string> CellLines(const CEasyTableWnd& t, int columns, Describe describe) {
    std::vector<std::string> lines;
    for (int r = 1; r <= t.m_nHangNum; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const CETCell* cell = t.GetCell(r, c);
            if (!cell) continue;
            std::ostringstream s;
            s << r << ',' << c << ':' << CellKindName(cell->GetType()) << ':' << cell->Text();
            describe(*cell, s);
            lines.push_back(s.str());
        }
    }
    return lines;
}

// "row,column:kind:shown text[:tip][#button]" for every cell of the rows.
inline std::vector<std::string> Snapshot(const CEasyTableWnd& t, int columns = 4) {
    return CellLines(t, columns, [](const CETCell& cell, std::ostringstream& s) {
        if (!cell.TipText().empty()) s << ':' << cell.TipText();
        if (cell.HasButton()) s << '#' << cell.ButtonCode();
    });
}

// Names of the variables cells may be bound to.
using Bindings = std::map<const void*, std::string>;

// The snapshot line with every detail a value cell carries:
// "row,column:kind:text|@binding|fmt|[low,high]|state|{proposals or
// choices}|tip#button"; parts a cell does not have are left empty.
inline std::vector<std::string> DetailedSnapshot(const CEasyTableWnd& t, const Bindings& names, int columns = 4) {
    return CellLines(t, columns, [&names](const CETCell& cell, std::ostringstream& s) {
        s << '|';
        if (const void* bound = cell.BoundAddress()) {
            const auto it = names.find(bound);
            s << '@' << (it == names.end() ? std::string("?") : it->second);
        }
        s << '|';
        if (cell.GetType() == CETCell::Type::Float || cell.GetType() == CETCell::Type::Double) s << cell.Format();
        s << '|';
        if (const auto limits = cell.Limits()) s << '[' << limits->first << ',' << limits->second << ']';
        s << '|' << cell.GetState() << '|';
        if (cell.IsValueCell() && !cell.ChoiceTexts().empty()) {
            s << '{';
            for (std::size_t i = 0; i < cell.ChoiceTexts().size(); ++i) s << (i ? ";" : "") << cell.ChoiceTexts()[i];
            s << '}';
        }
        s << '|' << cell.TipText();
        if (cell.HasButton()) s << '#' << cell.ButtonCode();
    });
}

}  // namespace sdtest

#include <ui/messages.h>
#include <ui/window.h>

namespace sdtest {

// A page that records the numbers of the messages its tables send.
class MessagePage : public ui::Window {
public:
    MessagePage() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
            OnMessage(msg, [this, msg](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
                sent.push_back(msg);
                return 0;
            });
    }
    std::vector<unsigned> sent;
};

}  // namespace sdtest
