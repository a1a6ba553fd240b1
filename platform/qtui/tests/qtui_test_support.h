#pragma once
// Shared by the Qt front end's tests: the recorded Qt warnings, a fixture
// that fails on any of them, and helpers that act inside modal loops.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "ui/dialog.h"
#include "ui/window.h"

namespace qtui_test {

// Qt warnings (and worse) recorded by main's message handler.
void InstallWarningRecorder();
std::vector<std::string> TakeWarnings();

class QtUiTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Drains posted messages and deferred deletions; any Qt warning fails.
    void TearDown() override;
};

// Runs `action` once the event loop runs again (inside the next modal loop).
void WhenIdle(std::function<void()> action);
// Runs `action` on the active modal widget of type T once one is open.
template <class T>
void WhenModal(std::function<void(T&)> action);
// Processes events until `done` or the timeout passes; the last value.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

QWidget& WidgetOf(const ui::Window& window);
template <class T>
T& WidgetAs(const ui::Window& window) {
    auto* widget = dynamic_cast<T*>(&WidgetOf(window));
    if (!widget) throw std::runtime_error("unexpected widget class");
    return *widget;
}

// Records the notifications a window receives from its children.
struct NotificationLog {
    void Watch(ui::Window& parent, int controlId, ui::Notify kind);
    int Count(int controlId, ui::Notify kind) const;
    std::vector<ui::Notification> entries;
};

// A dialog whose behaviour a test supplies.
class TestDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    std::function<void(TestDialog&)> onInit;
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        if (onInit) onInit(*this);
        return true;
    }
};

// A visible top-level host with a page built from `tmpl` on it.
struct ShownPage {
    explicit ShownPage(const ui::DialogTemplate& tmpl);
    ui::Window host;
    TestDialog page;
};

}  // namespace qtui_test

#include "qtui_test_support_impl.h"
