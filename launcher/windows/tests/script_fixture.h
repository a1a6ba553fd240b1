#pragma once
// The launcher windows under a strict script backend.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <launcher/dlg_main.h>
#include <skinui/test_driver.h>
#include <ui/script_backend.h>

#include "launcher_fixture.h"

namespace launcher_test {

using skinui::SkinDriver;

class ScriptedLauncher : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
        skinui::CollectReleasedWindows();
    }

    // Runs the main window in its main loop; `body` drives it. The loop is
    // ended afterwards unless the body ended it.
    void RunMain(const std::function<void(SkinDriver&, launcher::CDlgMain&)>& body) {
        auto* main = skinui::NewWindow<launcher::CDlgMain>(install_.Install());
        main->Create(nullptr, "", skinui::WS_VISIBLE, 0, 0, 0, 750, 520);
        main->CenterWindow();
        main->ShowWindow(true);
        skinui::OnSkinWindow(script_, "DlgMain", [&body](SkinDriver& driver) {
            auto& window = static_cast<launcher::CDlgMain&>(driver.Window());
            body(driver, window);
            if (window.IsWindow()) skinui::PostQuitMessage(0);
        });
        skinui::CPaintManagerUI::MessageLoop();
    }

    // Answers the next modal run of a window class.
    void On(const std::string& windowClass, std::function<void(SkinDriver&)> handler) {
        skinui::OnSkinWindow(script_, windowClass, std::move(handler));
    }

    // Whether a box with this caption and text was shown.
    bool BoxShown(const std::string& text, const std::string& caption = "提示") const {
        for (const std::string& line : script_.Transcript())
            if (line.find(ui::Quote(caption)) != std::string::npos && line.find(text) != std::string::npos) return true;
        return false;
    }

    LauncherInstall install_;
    ui::ScriptBackend script_{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed_{script_};
};

}  // namespace launcher_test
