// The once-per-text boxes of a run. The library runs on one thread at a
// time (its process-wide settings rule out two meshings at once), so the
// run state is plain process state.

#include "elemsolver/run_message_box.h"

#include <set>

#include "calcframe/messages.h"

namespace elemsolver {
namespace {

struct RunBoxes {
    int depth = 0;
    std::set<std::string> shown;
};

RunBoxes& State() {
    static RunBoxes state;
    return state;
}

}  // namespace

BoxRunScope::BoxRunScope() { ++State().depth; }

BoxRunScope::~BoxRunScope() {
    if (--State().depth == 0) State().shown.clear();
}

int ShowRunBox(const std::string& text, unsigned flags) {
    RunBoxes& state = State();
    if (state.depth > 0 && !state.shown.insert(text).second) {
        tell_error1(201, "%s", text.c_str());
        return winport::DefaultAnswer(flags);
    }
    return winport::MessageBox(nullptr, text, "提示", flags);
}

}  // namespace elemsolver
