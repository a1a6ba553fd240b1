#pragma once
// A strict script backend installed for each test, and small helpers.

#include <gtest/gtest.h>

#include <vector>

#include "ui/backend.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/painter.h"
#include "ui/script_backend.h"

namespace ui_test {

// Records the notices the model sends, on top of the script backend.
class NoticeBackend : public ui::ScriptBackend {
public:
    NoticeBackend() : ui::ScriptBackend(Mode::Strict) {}
    void WindowChanged(ui::Window& window, ui::Change change) override {
        changes.push_back({&window, change});
    }
    void WindowDestroyed(ui::Window& window) override {
        destroyed.push_back(window.GetDlgCtrlID());
        ui::ScriptBackend::WindowDestroyed(window);
    }
    int CountChanges(const ui::Window* window, ui::Change change) const {
        int n = 0;
        for (const auto& [w, c] : changes) n += (w == window && c == change);
        return n;
    }
    std::vector<std::pair<const ui::Window*, ui::Change>> changes;
    std::vector<int> destroyed;
};

// A painted view that counts its paints, each drawing one line.
struct CountingView : ui::PaintedView {
    int paints = 0;
    void OnPaint(ui::Painter& painter) override {
        ++paints;
        painter.Line({0, 0}, {10, 10});
    }
};

class UiTest : public ::testing::Test {
protected:
    void TearDown() override { ui::ProcessPostedMessages(); }

    NoticeBackend script;
    ui::ScopedBackend installed{script};
};

// A dialog whose behaviour a test supplies.
class TestDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    std::function<void(TestDialog&)> onInit;
    std::function<void(ui::DataExchange&)> exchange;
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        if (onInit) onInit(*this);
        return true;
    }
    void DoDataExchange(ui::DataExchange& dx) override {
        if (exchange) exchange(dx);
    }
};

}  // namespace ui_test
