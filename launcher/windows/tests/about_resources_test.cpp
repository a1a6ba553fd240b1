// The About box, the window base's caption test with a fixture skin, and
// the shipped skins and images.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include <launcher/dlg_about.h>
#include <launcher/help.h>
#include <launcher/tool_registry.h>
#include <launcher/versions.h>
#include <skinui/host.h>
#include <skinui/builder.h>
#include <skinui/image.h>
#include <skinui/resources.h>
#include <ui/messages.h>
#include <winport/text_file.h>

#include "script_fixture.h"

namespace launcher_test {
namespace {

using launcher::CDlgAbout;

// Checks the About box, the opening of the help file, and the skins and images that the launcher
// loads. The AboutTest cases queue handlers and message box answers first and then act, so that
// each window or box finds its reply waiting. The LauncherSkins cases use no fixture: they load
// the skin files directly and compare controls and image sizes with what the code relies on. The
// resource path is one static setting shared by all of them, so each LauncherSkins case sets it
// before its first load.
class AboutTest : public ScriptedLauncher {
protected:
    // Builds the box with the scratch installation's folders and the current version, then shows
    // it modally. The handler is registered before ShowModal, because the call returns only once
    // the box has ended; each body therefore closes the box itself.
    void RunAbout(const std::function<void(SkinDriver&)>& body) {
        auto* about = skinui::NewWindow<CDlgAbout>();
        CQuayBenchData data;
        data.installFolder = install_.Install();
        data.settingsFolder = UserSettingsFolder();
        data.programSoftwareVersion = GetSoftwareVersion();
        about->SetData(data);
        about->Create(nullptr, "", launcher::kLauncherDialogStyle, 0);
        about->CenterWindow();
        On("DlgAbout", body);
        about->ShowModal();
    }
};

TEST_F(AboutTest, ShowsTheProgramVersionAndClosesWithEitherButton) {
    for (const char* button : {"ABOUT_BTN_OK", "ABOUT_BTN_CLOSE"}) {
        // Set inside the handler while the window still exists, and checked after ShowModal, when
        // the driver is no longer available.
        bool closed = false;
        RunAbout([&](SkinDriver& driver) {
            EXPECT_EQ(driver.Text("ABOUT_TEXT_VERSION"), "版本：" + GetSoftwareVersion());
            EXPECT_EQ(driver.Find("ABOUT_LAYOUT_TOP")->GetBkColor(), 0xFF2D6AB4u);
            EXPECT_TRUE(driver.Click(button));
            closed = driver.Window().Host().IsModalEnded();
        });
        EXPECT_TRUE(closed) << button;
    }
}

// The skin written here has no ABOUT_TEXT_VERSION, so filling in the version must cope with a
// missing label. Its caption setting leaves 10 pixels free at the left and is 40 high, which the
// points below probe from both sides: x 5 and 20, y 10 and 60.
TEST_F(AboutTest, AFixtureSkinWithoutTheVersionLineStillWorksAndItsCaptionDrags) {
    const std::string res = install_.Scratch("res/");
    winport::CreateFolders(res);
    winport::WriteFileAtomic(res + "About.xml", R"(<Window size="300,200" caption="10,0,0,40">
      <VerticalLayout name="ABOUT_LAYOUT">
        <HorizontalLayout name="ABOUT_LAYOUT_TOP" height="40">
          <Label name="caption_label"/><Option name="caption_option" width="40"/>
          <SButton name="caption_sbutton" width="40"/><Button name="ABOUT_BTN_CLOSE" width="40"/>
        </HorizontalLayout>
        <Button name="ABOUT_BTN_OK"/>
      </VerticalLayout></Window>)");
    // Replaces the path that the LauncherInstall constructor had set to the shipped skins; the
    // next LauncherInstall sets it back.
    skinui::CPaintManagerUI::SetResourcePath(res);
    bool closed = false;
    RunAbout([&](SkinDriver& driver) {
        EXPECT_EQ(driver.Find("ABOUT_TEXT_VERSION"), nullptr);
        skinui::CWindowWnd& window = driver.Window();
        const skinui::RECT rc = window.GetWindowRect();
        // WM_NCHITTEST carries screen coordinates, so the window's corner is added to the
        // window-relative point.
        auto hit = [&](int x, int y) {
            return window.SendMessage(skinui::WM_NCHITTEST, 0, skinui::MAKELPARAM(rc.left + x, rc.top + y));
        };
        // These three are 40 pixels wide, so 5 pixels in from the left edge is well inside each of
        // them.
        const skinui::RECT option = driver.Pos("caption_option");
        const skinui::RECT sbutton = driver.Pos("caption_sbutton");
        const skinui::RECT close = driver.Pos("ABOUT_BTN_CLOSE");
        EXPECT_EQ(hit(20, 10), skinui::HTCAPTION);                          // the label
        EXPECT_EQ(hit(5, 10), skinui::HTCLIENT);                            // left of the inset
        EXPECT_EQ(hit(option.left + 5, 10), skinui::HTCLIENT);
        EXPECT_EQ(hit(close.left + 5, 10), skinui::HTCLIENT);
        EXPECT_EQ(hit(sbutton.left + 5, 10), skinui::HTCAPTION);            // not "ButtonUI" exactly
        EXPECT_EQ(hit(20, 60), skinui::HTCLIENT);                           // below the caption
        EXPECT_TRUE(driver.Click("ABOUT_BTN_CLOSE"));
        closed = driver.Window().Host().IsModalEnded();
    });
    EXPECT_TRUE(closed);
}

// Goes through the three outcomes in order: file missing, file present, opener missing. /bin/true
// exits at once, so the successful case shows nothing on screen. An answer is queued just before
// each call that is expected to raise a box, with the file's path as the text to look for.
TEST_F(AboutTest, TheHelpFileOpensWithTheOpenerOrIsReported) {
    const std::string help = install_.Install() + "Help.chm";
    script_.AnswerBox(ui::IDOK, "提示", help);
    EXPECT_FALSE(launcher::OpenHelpFile(install_.Install(), nullptr, "/bin/true"));
    winport::WriteFileAtomic(help, "help");
    EXPECT_TRUE(launcher::OpenHelpFile(install_.Install(), nullptr, "/bin/true"));
    script_.AnswerBox(ui::IDOK, "提示", help);
    EXPECT_FALSE(launcher::OpenHelpFile(install_.Install(), nullptr, install_.Scratch("no-such-opener")));
}

// Every control the launcher looks up, with its class.
TEST(LauncherSkins, HoldEveryControlWithItsClass) {
    skinui::CPaintManagerUI::SetResourcePath(LAUNCHER_RES_DIR);
    // The class is compared as exact text with GetClass, so a control that keeps its name but
    // changes its type fails too. The two swatches of Skin.xml depend on this:
    // CSkinPickWnd::Notify ignores a control whose class is not SButtonUI.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> expected{
        {"Main.xml",
         {{"MAIN_BTN_MENU", "ButtonUI"}, {"MAIN_BTN_CLOSE", "ButtonUI"}, {"MAIN_BTN_MIN", "ButtonUI"},
          {"MAIN_TEXT_TITLE", "LabelUI"}, {"MAIN_TAB", "TabLayoutUI"}, {"MAIN_TEXT_LOADING", "LabelUI"},
          {"MAIN_OPTION_LOADING1", "ControlUI"}, {"MAIN_OPTION_LOADING2", "ControlUI"},
          {"MAIN_OPTION_LOADING3", "ControlUI"}, {"MAIN_LAYOUT_OPT", "ContainerUI"},
          {"MAIN_LAYOUT_TOP", "HorizontalLayoutUI"}, {"MAIN_LAYOUT_BOTTOM", "HorizontalLayoutUI"},
          {"MAIN_LAYOUT", "VerticalLayoutUI"}}},
        {"Menu_Main.xml",
         {{"Menu_Main_Settings", "MenuElementUI"}, {"Menu_Main_Help", "MenuElementUI"},
          {"Menu_Main_About", "MenuElementUI"}, {"Menu_Main_Exit", "MenuElementUI"}}},
        {"ExampleManange.xml",
         {{"EXAMPLEMANANGE_BTN_NEW", "ButtonUI"}, {"EXAMPLEMANANGE_BTN_OPEN", "ButtonUI"},
          {"EXAMPLEMANANGE_BTN_DEL", "ButtonUI"}, {"EXAMPLEMANANGE_BTN_RENAME", "ButtonUI"},
          {"EXAMPLEMANANGE_BTN_CLOSE", "ButtonUI"}, {"EXAMPLEMANANGE_BTN_HOME", "ButtonUI"},
          {"EXAMPLEMANANGE_CONTAIN_LOGO", "ControlUI"}, {"EXAMPLEMANANGE_TEXT_TITLE", "LabelUI"},
          {"EXAMPLEMANANGE_TILE", "TileLayoutUI"}, {"EXAMPLEMANANGE_LAYOUT_TOP", "HorizontalLayoutUI"},
          {"EXAMPLEMANANGE_LAYOUT", "VerticalLayoutUI"}}},
        {"ExampleEdit.xml",
         {{"EXAMPLEEDIT_EDIT_NAME", "EditUI"}, {"EXAMPLEEDIT_TEXT_TITLE", "LabelUI"},
          {"EXAMPLEEDIT_BTN_OK", "ButtonUI"}, {"EXAMPLEEDIT_BTN_CANCEL", "ButtonUI"},
          {"EXAMPLEEDIT_BTN_CLOSE", "ButtonUI"}, {"EXAMPLEEDIT_LAYOUT_TOP", "HorizontalLayoutUI"},
          {"EXAMPLEEDIT_LAYOUT", "VerticalLayoutUI"}}},
        {"Setting.xml",
         {{"SETTING_EDIT_DIR", "EditUI"}, {"SETTING_OPT_SORT", "OptionUI"}, {"SETTING_BTN_OK", "ButtonUI"},
          {"SETTING_BTN_CANCEL", "ButtonUI"}, {"SETTING_BTN_CLOSE", "ButtonUI"}, {"SETTING_BTN_DIR", "ButtonUI"},
          {"SETTING_BTN_SKIN", "ButtonUI"}, {"SETTING_LAYOUT_TOP", "HorizontalLayoutUI"},
          {"SETTING_LAYOUT", "VerticalLayoutUI"}}},
        {"About.xml",
         {{"ABOUT_BTN_CLOSE", "ButtonUI"}, {"ABOUT_BTN_OK", "ButtonUI"}, {"ABOUT_TEXT_VERSION", "LabelUI"},
          {"ABOUT_LAYOUT_TOP", "HorizontalLayoutUI"}, {"ABOUT_LAYOUT", "VerticalLayoutUI"}}},
        {"Skin.xml",
         {{"SKIN_BTN_CLOSE", "ButtonUI"}, {"SKIN_BTN_SIDECOLOR", "SButtonUI"}, {"SKIN_BTN_MAINCOLOR", "SButtonUI"}}},
    };
    for (const auto& [file, controls] : expected) {
        // A new manager for each file keeps a control of one skin from satisfying the lookup for
        // another.
        skinui::CPaintManagerUI manager;
        skinui::CDialogBuilder builder;
        // Ends the test when a skin does not load, with the builder's error as the message, since
        // the lookups below would have nothing to search.
        ASSERT_TRUE(manager.AttachDialog(builder.Create(file, {}, nullptr, &manager))) << builder.LastError();
        // The initial size is what a window is given when it opens; CSkinPickWnd::InitWindow, for
        // one, passes it straight to MoveWindow.
        EXPECT_GT(manager.GetInitSize().cx, 0) << file;
        for (const auto& [name, cls] : controls) {
            const skinui::CControlUI* control = manager.FindControl(name);
            // ASSERT rather than EXPECT, because the next line dereferences the pointer.
            ASSERT_NE(control, nullptr) << file << " " << name;
            EXPECT_EQ(control->GetClass(), cls) << file << " " << name;
        }
    }
}

// PNG width and height from the header, or (0, 0).
std::pair<int, int> PngSize(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The height occupies bytes 20 to 23, so 24 bytes are the least that both reads below need. A
    // shorter file or a different signature gives (0, 0), which fails the size checks of the
    // caller.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return {0, 0};
    auto word = [&](size_t at) {
        // Most significant byte first: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    return {word(16), word(20)};
}

// Gathers image descriptions from three places, the fixed list, the tool table and the skin
// attributes, and then checks each against the real file. A missing image or one too small for its
// source rectangle is found here rather than on screen.
TEST(LauncherSkins, EveryImageResolvesToAPngOfTheNeededSize) {
    skinui::CPaintManagerUI::SetResourcePath(LAUNCHER_RES_DIR);
    // Descriptions in the skins, and those the code builds.
    std::vector<std::string> descriptions{
        "file='CircleList.png' source='32,0,48,16'", "file='CircleList.png' source='16,0,32,16'",
        "file='CircleList.png' source='0,0,16,16'", "file='newfile.png' dest='5,8,35,38'"};
    // Each tool contributes its own icon, which must be at least 32 by 32 because of the source
    // rectangle; dest is not checked when a source is given.
    for (const ToolTableRow& row : kToolTable)
        descriptions.push_back(std::string("file='") + row.iconStem + ".png' source='0,0,32,32' dest = '44,20,76,52'");
    // Group 2 is the text between the quotes, which is the description itself; group 1 is the
    // attribute's name and goes unused.
    const std::regex attribute("(normalimage|hotimage|pushedimage|selectedimage|foreimage|bkimage)=\"([^\"]*)\"");
    for (const char* file : {"Main.xml", "Menu_Main.xml", "ExampleManange.xml", "ExampleEdit.xml", "Setting.xml",
                             "About.xml", "Skin.xml"}) {
        std::string text;
        ASSERT_TRUE(winport::ReadFileBytes(std::string(LAUNCHER_RES_DIR) + file, text)) << file;
        for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it)
            descriptions.push_back((*it)[2]);
    }
    for (const std::string& description : descriptions) {
        const skinui::ImageDesc desc = skinui::ParseImageDesc(description);
        const auto bytes = skinui::LoadResource(desc.file);
        ASSERT_TRUE(bytes) << desc.file;
        const auto [width, height] = PngSize(*bytes);
        // A source rectangle has to lie inside the image, so a larger image passes: '32,0,48,16'
        // needs a width of 48 or more and a height of 16 or more.
        if (desc.source) {
            EXPECT_GE(width, desc.source->right) << description;
            EXPECT_GE(height, desc.source->bottom) << description;
        } else if (desc.dest) {
            // With dest alone the whole image is drawn into it, so the sizes must match exactly to
            // avoid scaling: '5,8,35,38' calls for 30 by 30.
            EXPECT_EQ(width, desc.dest->Width()) << description;
            EXPECT_EQ(height, desc.dest->Height()) << description;
        } else {
            // With neither rectangle there is no size to compare, so this just confirms that the
            // file is a PNG with a width.
            EXPECT_GT(width, 0) << description;
        }
    }
    // The three dot descriptions cut 16 pixel cells at 0, 16 and 32, so the strip is exactly 48 by
    // 16.
    const auto dots = PngSize(*skinui::LoadResource("CircleList.png"));
    EXPECT_EQ(dots, (std::pair<int, int>{48, 16}));
}

}  // namespace
}  // namespace launcher_test
