#pragma once
// A script backend installed for each test that also counts invalidations,
// and helpers to find and paint the progress windows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <ui/backend.h>
#include <ui/painter.h>
#include <ui/script_backend.h>

namespace progress_test {

class CountingBackend : public ui::ScriptBackend {
public:
    CountingBackend() : ui::ScriptBackend(Mode::Strict) {}
    void WindowChanged(ui::Window& window, ui::Change change) override {
        if (change == ui::Change::Invalidated) ++invalidated[window.Handle().slot];
    }
    int Invalidations(const ui::Window& window) const {
        auto it = invalidated.find(window.Handle().slot);
        return it == invalidated.end() ? 0 : it->second;
    }
    std::map<std::uint32_t, int> invalidated;
};

class ProgressTest : public ::testing::Test {
protected:
    void TearDown() override { ui::ProcessPostedMessages(); }

    CountingBackend script;
    ui::ScopedBackend installed{script};
};

// The painted views among a window's children: the bar has an id, the
// message box has none.
inline ui::PaintedView* ChildView(const ui::Window& parent, int id) {
    for (ui::Window* child : parent.Children())
        if (child->GetKind() == ui::Kind::PaintedView && child->GetDlgCtrlID() == id)
            return static_cast<ui::PaintedView*>(child);
    return nullptr;
}

inline ui::RecordingPainter Paint(ui::Window& window) {
    ui::RecordingPainter painter;
    window.OnPaint(painter);
    return painter;
}

// The texts a painter drew, in order.
inline std::vector<std::string> Texts(const ui::RecordingPainter& painter) {
    std::vector<std::string> texts;
    for (const auto& call : painter.Calls())
        if (call.op == ui::RecordingPainter::Op::Text) texts.push_back(call.text);
    return texts;
}

}  // namespace progress_test
