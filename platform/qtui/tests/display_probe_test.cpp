// The display check programs make before starting Qt: a DISPLAY whose X
// server does not answer is no display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "qtui/qtui.h"

namespace display_probe_test {

// Sets (or, with nullopt, removes) a variable for the test's scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayProbe, AnUnansweringDisplayIsNoDisplay) {
    ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    {
        ScopedVariable platform("QT_QPA_PLATFORM", std::nullopt);
        for (const char* display : {":9876", "unix:9876.0", "127.0.0.1:9876", "nonsense", ":", ":x"}) {
            ScopedVariable named("DISPLAY", std::string(display));
            EXPECT_FALSE(ui::qt::HasDisplay()) << display;
        }
        ScopedVariable none("DISPLAY", std::nullopt);
        EXPECT_FALSE(ui::qt::HasDisplay());
    }
    {
        // X11 chosen explicitly still needs the server.
        ScopedVariable platform("QT_QPA_PLATFORM", std::string("xcb"));
        ScopedVariable named("DISPLAY", std::string(":9876"));
        EXPECT_FALSE(ui::qt::HasDisplay());
    }
    ScopedVariable platform("QT_QPA_PLATFORM", std::string("offscreen"));
    ScopedVariable named("DISPLAY", std::string(":9876"));
    EXPECT_TRUE(ui::qt::HasDisplay());
}

}  // namespace display_probe_test
