// Each launcher window is titled with its caption, never its class name.

#include <gtest/gtest.h>

#include <launcher/dlg_about.h>
#include <launcher/versions.h>

#include "script_fixture.h"

namespace dialog_captions_test {

using launcher_test::ScriptedLauncher;
using launcher_test::SkinDriver;

// Reads the window text of the main window, the example manager, the name dialog and the About box
// while each is open, and compares it with the expected caption. The handlers nest as the dialogs
// do: the click on TYL opens the manager, whose New button opens the name dialog, so a handler is
// in place before the click that needs it.
class DialogCaptions : public ScriptedLauncher {};

std::string TitleOf(SkinDriver& driver) { return driver.Window().GetHWND()->GetText(); }

TEST_F(DialogCaptions, WindowTitlesAreTheCaptionsShown) {
    std::string manager, edit;
    On("CDlgExampleManange", [&](SkinDriver& driver) {
        manager = TitleOf(driver);
        On("CDlgExampleEdit", [&](SkinDriver& name) {
            edit = TitleOf(name);
            // Cancelled, so that New ends without adding an example or starting the tool.
            EXPECT_TRUE(name.Click("EXAMPLEEDIT_BTN_CANCEL"));
        });
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_CLOSE"));
    });
    std::string main;
    RunMain([&](SkinDriver& driver, launcher::CDlgMain&) {
        main = TitleOf(driver);
        EXPECT_TRUE(driver.Click("TYL"));
    });
    EXPECT_EQ(main, "QuayBench " + GetSoftwareVersion());
    EXPECT_EQ(manager, "土压力例题");
    EXPECT_EQ(edit, "新建例题");

    std::string about;
    auto* box = skinui::NewWindow<launcher::CDlgAbout>();
    box->Create(nullptr, "", launcher::kLauncherDialogStyle, 0);
    On("DlgAbout", [&](SkinDriver& driver) {
        about = TitleOf(driver);
        EXPECT_TRUE(driver.Click("ABOUT_BTN_OK"));
    });
    box->ShowModal();
    EXPECT_EQ(about, "关于");
}

}  // namespace dialog_captions_test
