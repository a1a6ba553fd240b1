// The settings dialog, its folder picker and the skin picker.

#include <gtest/gtest.h>

#include <cstdint>

#include <launcher/dlg_main.h>
#include <launcher/dlg_setting.h>
#include <launcher/settings.h>
#include <launcher/skin_pick_wnd.h>
#include <launcher/versions.h>
#include <skinui/host.h>
#include <ui/messages.h>
#include <winport/ini.h>
#include <winport/paths.h>

#include "script_fixture.h"

namespace launcher_test {
namespace {

using launcher::CDlgMain;
using launcher::CDlgSetting;

// An ending of space, comma and slash is dropped and repeated slashes shrink to one, so "/w/Work
// ,/" and "/w/Work//" both become "/w/Work/". A lone comma or space at the end belongs to the name
// and only gets a slash after it.
TEST(WorkPathEnding, SlashFormRules) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"/w/Work", "/w/Work/"},     {"/w/Work ,/", "/w/Work/"}, {"/w/Work//", "/w/Work/"},
        {"/w/Work,", "/w/Work,/"},   {"/w/Work ", "/w/Work /"},  {"/w/Work/", "/w/Work/"},
    };
    for (const auto& c : cases) EXPECT_EQ(launcher::NormaliseWorkPathEnding(c.typed), c.stored) << c.typed;
}

// The main window is created but not run in a main loop. Each test runs the settings dialog
// modally over it and then checks main_, which stays open until TearDown.
class SettingsTest : public ScriptedLauncher {
protected:
    // The main window loads its record here, before the test body. A test that changes the
    // settings file later must also change main_->Data() if the open window is to know of it.
    void SetUp() override {
        main_ = skinui::NewWindow<CDlgMain>(install_.Install());
        main_->Create(nullptr, "", skinui::WS_VISIBLE, 0, 0, 0, 750, 520);
    }
    void TearDown() override {
        main_->Close();
        // The main window's end posts a quit, as in the launcher; a main
        // loop takes it, or the next test's loop would end before it runs.
        skinui::CPaintManagerUI::MessageLoop();
        // Comes last, so that the script is checked and released windows are collected after the
        // main window has closed and its quit has been taken.
        ScriptedLauncher::TearDown();
    }

    // Opens the settings dialog over the main window; `body` drives it.
    void RunSettings(const std::function<void(SkinDriver&, CDlgSetting&)>& body) {
        auto* settings = skinui::NewWindow<CDlgSetting>(main_);
        // The dialog gets its record before it is created and works on that, apart from the main
        // window's. Edits reach main_->Data() only through OK.
        settings->SetData(main_->Data());
        settings->Create(main_, "", launcher::kLauncherDialogStyle, 0);
        settings->CenterWindow();
        // The handler must be registered before ShowModal, which does not return until the dialog
        // has ended.
        On("DlgSetting", [&body](SkinDriver& driver) {
            body(driver, static_cast<CDlgSetting&>(driver.Window()));
            // Ends the modal run for a body that leaves the dialog open, also when a failed ASSERT
            // cut the body short. A dialog already gone is left alone.
            if (driver.Window().IsWindow()) driver.Click("SETTING_BTN_CANCEL");
        });
        settings->ShowModal();
    }
    void TypeDir(SkinDriver& driver, const std::string& path) {
        // The field starts with the current work path and typing adds to the text, so it is
        // emptied first. An empty path then leaves the field empty.
        driver.Find("SETTING_EDIT_DIR")->SetText("");
        EXPECT_TRUE(driver.Type("SETTING_EDIT_DIR", path));
    }

    // Set in SetUp and closed in TearDown, so it must not be used after that.
    CDlgMain* main_ = nullptr;
};

TEST_F(SettingsTest, ANewEmptyFolderIsAcceptedAndStampedWithOurVersions) {
    const std::string folder = install_.Scratch("New Work");
    RunSettings([&](SkinDriver& driver, CDlgSetting&) {
        EXPECT_EQ(driver.Text("SETTING_EDIT_DIR"), install_.Work());
        // The folder does not exist yet, and the typed ending " ,/" must be cleaned up on the way
        // to the stored path.
        TypeDir(driver, folder + " ,/");
        EXPECT_TRUE(driver.Click("SETTING_OPT_SORT"));
        EXPECT_TRUE(driver.Click("SETTING_BTN_OK"));
        EXPECT_TRUE(driver.Window().Host().IsModalEnded());
    });
    const std::string stored = folder + "/";
    EXPECT_EQ(main_->Data().workPath, stored);
    EXPECT_TRUE(main_->Data().orderByUse);
    EXPECT_EQ(winport::GetPrivateProfileString("Settings", "WorkPath", "", install_.SettingsFile()), stored);
    EXPECT_EQ(winport::GetPrivateProfileString("Settings", "Sort", "", install_.SettingsFile()), "1");
    // A colour that was not touched in the dialog must come through OK unchanged.
    EXPECT_EQ(winport::GetPrivateProfileString("Settings", "SideBkColor", "", install_.SettingsFile()), "ff2d6ab4");
    // A new work folder's file holds the version stamp and nothing else.
    EXPECT_EQ(winport::GetPrivateProfileSectionNames(stored + "QuayBench.ini"), (std::vector<std::string>{"Version"}));
    EXPECT_EQ(winport::GetPrivateProfileKeys("Version", stored + "QuayBench.ini"),
              (std::vector<std::string>{"DataVersion", "SoftwareVersion"}));
    EXPECT_EQ(winport::GetPrivateProfileString("Version", "DataVersion", "", stored + "QuayBench.ini"),
              kProgramDataVersion);
}

TEST_F(SettingsTest, OKRebuildsTheMainPagesFromTheNewRecord) {
    winport::WritePrivateProfileString("Count", "QDLS", "9", install_.SettingsFile());
    // The window read its counts in SetUp, so the file alone would not reach it. Index 22 is QDLS,
    // and the record and the file are kept in agreement.
    main_->Data().useCounts[22] = 9;
    RunSettings([&](SkinDriver& driver, CDlgSetting&) {
        EXPECT_TRUE(driver.Click("SETTING_OPT_SORT"));
        EXPECT_TRUE(driver.Click("SETTING_BTN_OK"));
    });
    // QDLS normally stands third in a row of the second page. With 9 uses it moves to the first
    // place, at left 35 on the page in front.
    EXPECT_EQ(main_->PaintManager().FindControl("QDLS")->GetPos().left, 35);
    EXPECT_TRUE(main_->PaintManager().FindControl("QDLS")->IsShown());
}

TEST_F(SettingsTest, RefusesCommasBadPathsAndNewerData) {
    const std::string newer = install_.Scratch("newer/");
    winport::CreateFolders(newer);
    winport::WritePrivateProfileString("Version", "DataVersion", "1.0.20170101.0", newer + "QuayBench.ini");
    winport::WritePrivateProfileString("Version", "SoftwareVersion", "1.0PB9_70101", newer + "QuayBench.ini");
    // A plain file at this path makes it exist without being a folder.
    winport::WriteFileAtomic(install_.Scratch("file"), "");
    script_.AnswerBox(ui::IDOK, "提示", "请选择工作路径 !");
    script_.AnswerBox(ui::IDOK, "提示", launcher::kWorkPathCommaText);
    // One answer for each of the plain file, the relative path and the name with a character
    // beyond U+FFFF. With the empty, comma and newer cases this makes six boxes for six paths,
    // queued in the order the loop tries them.
    for (int i = 0; i < 3; ++i) script_.AnswerBox(ui::IDOK, "提示", "工作路径有误，请重新选择 !");
    const std::string newerText = "此工作路径下的数据是使用1.0PB9_70101版本的程序创建的，当前程序(" + GetSoftwareVersion() +
                                  ")不能读取，请使用1.0PB9_70101及以上版本的程序或重新选择工作路径。";
    script_.AnswerBox(ui::IDOK, "提示", newerText);
    RunSettings([&](SkinDriver& driver, CDlgSetting&) {
        for (const std::string& path : {std::string(), install_.Scratch("a,b"), install_.Scratch("file"),
                                        std::string("relative/work"), install_.Scratch("船\U0001F6A2"), newer}) {
            TypeDir(driver, path);
            EXPECT_TRUE(driver.Click("SETTING_BTN_OK"));
            // A refusal keeps the dialog open, which is also what lets the loop type the next
            // path.
            EXPECT_FALSE(driver.Window().Host().IsModalEnded()) << path;
        }
    });
    EXPECT_TRUE(BoxShown(newerText));
    EXPECT_EQ(main_->Data().workPath, install_.Work());
    // The comma is refused before any folder is created.
    EXPECT_FALSE(winport::FolderExists(install_.Scratch("a,b")));
}

// Older data is accepted without a box, as no answer is queued for one, and its DataVersion is
// raised to the program's.
TEST_F(SettingsTest, AnOlderWorkPathIsStampedWithOurDataVersion) {
    const std::string older = install_.Scratch("older/");
    winport::CreateFolders(older);
    winport::WritePrivateProfileString("Version", "DataVersion", "1.0.20150101.0", older + "QuayBench.ini");
    RunSettings([&](SkinDriver& driver, CDlgSetting&) {
        TypeDir(driver, older);
        EXPECT_TRUE(driver.Click("SETTING_BTN_OK"));
    });
    EXPECT_EQ(winport::GetPrivateProfileString("Version", "DataVersion", "", older + "QuayBench.ini"),
              kProgramDataVersion);
}

TEST_F(SettingsTest, TheFolderPickerChoosesOrCancels) {
    const std::string chosen = install_.Scratch("picked");
    // The answers are used in order: the first click on the folder button gets the path, the
    // second a cancel.
    script_.AnswerFolder(chosen);
    script_.CancelFolder();
    RunSettings([&](SkinDriver& driver, CDlgSetting& settings) {
        EXPECT_TRUE(driver.Click("SETTING_BTN_DIR"));
        // The picker's path has no final slash, so the dialog adds it. The later cancel must leave
        // this text as it is.
        EXPECT_EQ(driver.Text("SETTING_EDIT_DIR"), chosen + "/");
        EXPECT_EQ(settings.Data().workPath, chosen + "/");
        EXPECT_TRUE(driver.Click("SETTING_BTN_DIR"));
        EXPECT_EQ(driver.Text("SETTING_EDIT_DIR"), chosen + "/");
    });
    bool captioned = false;
    for (const std::string& line : script_.Transcript()) captioned = captioned || line.find("选择目录") != std::string::npos;
    EXPECT_TRUE(captioned);
    EXPECT_EQ(main_->Data().workPath, install_.Work());  // cancelled dialog: nothing stored
}

TEST_F(SettingsTest, TheSkinPickerRecoloursAtOnceAndCancelRestores) {
    RunSettings([&](SkinDriver& driver, CDlgSetting& settings) {
        EXPECT_TRUE(driver.Click("SETTING_BTN_SKIN"));
        launcher::CSkinPickWnd* picker = settings.SkinPicker();
        ASSERT_NE(picker, nullptr);
        // A new window could be given the address of a closed one, so the serial number and not
        // the pointer proves that the picker is the same.
        const std::uint64_t first = picker->Serial();
        const skinui::RECT dialog = settings.GetWindowRect();
        const skinui::RECT button = driver.Pos("SETTING_BTN_SKIN");
        // The button's position is relative to the dialog, so the dialog's corner is added. The
        // picker sits 5 pixels to the right of the button, level with its top.
        EXPECT_EQ(picker->GetWindowRect().left, dialog.left + button.right + 5);
        EXPECT_EQ(picker->GetWindowRect().top, dialog.top + button.top);
        // A second click moves the same picker.
        settings.MoveWindow(dialog.left + 50, dialog.top, dialog.Width(), dialog.Height());
        EXPECT_TRUE(driver.Click("SETTING_BTN_SKIN"));
        ASSERT_NE(settings.SkinPicker(), nullptr);
        ASSERT_EQ(settings.SkinPicker()->Serial(), first);  // not a new picker in its place
        EXPECT_EQ(picker->GetWindowRect().left, dialog.left + 50 + button.right + 5);

        SkinDriver swatches(*picker);
        const skinui::CControlUI* swatch = swatches.Find("SKIN_BTN_MAINCOLOR");
        EXPECT_EQ(swatch->GetClass(), "SButtonUI");
        EXPECT_TRUE(swatches.Click("SKIN_BTN_MAINCOLOR"));
        // One click recolours the open dialog, the main window behind it and the dialog's record,
        // before OK is pressed.
        EXPECT_EQ(driver.Find("SETTING_LAYOUT")->GetBkColor(), swatch->GetBkColor());
        EXPECT_EQ(main_->PaintManager().FindControl("MAIN_LAYOUT")->GetBkColor2(), swatch->GetBkColor2());
        EXPECT_EQ(settings.Data().mainColour, swatch->GetBkColor());
        // Enter does nothing, Escape closes; the next click opens a new one.
        EXPECT_TRUE(swatches.Key(skinui::VK_RETURN));
        EXPECT_NE(settings.SkinPicker(), nullptr);
        EXPECT_TRUE(swatches.Key(skinui::VK_ESCAPE));
        EXPECT_EQ(settings.SkinPicker(), nullptr);
        EXPECT_TRUE(driver.Click("SETTING_BTN_SKIN"));
        EXPECT_NE(settings.SkinPicker(), nullptr);
        // The first picker is closed, so the new one needs a driver of its own.
        SkinDriver again(*settings.SkinPicker());
        EXPECT_TRUE(again.Click("SKIN_BTN_SIDECOLOR"));
        EXPECT_EQ(main_->PaintManager().FindControl("MAIN_LAYOUT_TOP")->GetBkColor(), again.Find("SKIN_BTN_SIDECOLOR")->GetBkColor());
        EXPECT_TRUE(again.Click("SKIN_BTN_CLOSE"));
        EXPECT_EQ(settings.SkinPicker(), nullptr);
        EXPECT_TRUE(driver.Click("SETTING_BTN_CANCEL"));
    });
    // The stored colours are back on the main window.
    EXPECT_EQ(main_->PaintManager().FindControl("MAIN_LAYOUT")->GetBkColor(), 0xFFF5F7FAu);
    EXPECT_EQ(main_->PaintManager().FindControl("MAIN_LAYOUT_TOP")->GetBkColor(), 0xFF2D6AB4u);
    // Trying out colours did not reach the settings file, which is why cancelling can restore
    // them.
    EXPECT_EQ(winport::GetPrivateProfileString("Settings", "MainBkColor", "", install_.SettingsFile()), "fff5f7fa");
}

TEST_F(SettingsTest, APickerLeftOpenClosesWithTheDialog) {
    // The reference outlives the picker and gives null once the window is gone, where a plain
    // pointer would dangle. The body leaves the picker open, and RunSettings then cancels the
    // dialog.
    skinui::LiveWindowRef<launcher::CSkinPickWnd> picker;
    RunSettings([&](SkinDriver& driver, CDlgSetting& settings) {
        EXPECT_TRUE(driver.Click("SETTING_BTN_SKIN"));
        picker = skinui::LiveWindowRef<launcher::CSkinPickWnd>(settings.SkinPicker());
        EXPECT_NE(picker.Get(), nullptr);
    });
    EXPECT_EQ(picker.Get(), nullptr);
}

}  // namespace
}  // namespace launcher_test
