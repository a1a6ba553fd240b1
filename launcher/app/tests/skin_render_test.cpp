// The skin windows rendered by Qt: screenshots with pixel probes, clicks
// and typing through Qt events, the rounded outline.

#include <gtest/gtest.h>

#include <functional>

#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <launcher/dlg_example_edit.h>
#include <launcher/dlg_example_manange.h>
#include <launcher/example_list.h>
#include <launcher/dlg_main.h>
#include <qtui/qtui.h>
#include <skinui/paint_manager.h>
#include <winport/encoding.h>
#include <winport/ini.h>
#include <winport/paths.h>
#include <winport/text_file.h>

#include "launcher_fixture.h"

namespace {

using launcher::CDlgMain;
using launcher_test::LauncherInstall;

// The handle is dereferenced, so the window must have been created first.
QWidget* WidgetOf(skinui::CWindowWnd& window) { return ui::qt::WidgetOf(*window.GetHWND()); }

// Runs the main window in its main loop; `check` runs once it is shown,
// then the loop is ended.
void RunMain(const std::string& install, const std::function<void(CDlgMain&)>& check) {
    CDlgMain* main = skinui::NewWindow<CDlgMain>(install);
    main->Create(nullptr, "", skinui::WS_VISIBLE, 0, 0, 0, 750, 520);
    main->CenterWindow();
    main->ShowWindow(true);
    // The timer can fire only once MessageLoop below is running. Capturing `check` by reference
    // holds because RunMain does not return before that loop ends.
    QTimer::singleShot(0, [main, &check] {
        QWidget* widget = WidgetOf(*main);
        if (widget != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
        }
        check(*main);
        // Reached even when an ASSERT inside `check` fails, since that returns from `check` alone;
        // without it the loop would never end.
        skinui::PostQuitMessage(0);
    });
    skinui::CPaintManagerUI::MessageLoop();
}

// Draws the window afresh, saves the picture under LAUNCHER_SCREENSHOT_DIR for a person to look at
// and returns it for pixel probes. RGB32 drops the alpha channel, so colours compare by their red,
// green and blue only.
QImage Shot(skinui::CWindowWnd& window, const char* name) {
    QWidget* widget = WidgetOf(window);
    widget->repaint();
    const QImage image = ui::qt::Screenshot(*window.GetHWND()).convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(LAUNCHER_SCREENSHOT_DIR);
    image.save(QString(LAUNCHER_SCREENSHOT_DIR) + "/" + name);
    return image;
}

// The middle of a control, used directly as a position in the window's widget: edges at 35 and 155
// give x 95.
QPoint Centre(const skinui::CControlUI& control) {
    const skinui::RECT rc = control.GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

TEST(SkinRender, MainWindowShowsItsPagesIconsAndDots) {
    LauncherInstall install;
    // Written before the window exists, so that it starts with this colour. The text is ARGB:
    // after the alpha ff come 2d, 6a and b4, the three values probed below.
    winport::WritePrivateProfileString("Settings", "SideBkColor", "ff2d6ab4", install.SettingsFile());
    // The probes sit in a callback; this flag makes the test fail if the callback never ran.
    bool ran = false;
    RunMain(install.Install(), [&](CDlgMain& main) {
        ran = true;
        const QImage image = Shot(main, "main.png");
        // The width given to Create. Image pixels and control coordinates then agree one to one,
        // which the probes below rely on.
        ASSERT_EQ(image.width(), 750);
        // The top band in the configured side colour.
        EXPECT_EQ(image.pixelColor(300, 20), QColor(0x2d, 0x6a, 0xb4));
        // The first icon's rectangle is drawn over the page background.
        const skinui::RECT button = main.PaintManager().FindControl("LJM")->GetPos();
        // A point near the button's corner, outside the icon, stands for the background. The loop
        // compares a block of 32 by 32 pixels with it, 1024 in all, so the limit of 500 asks for
        // about half to be drawn over.
        const QColor background = image.pixelColor(button.left + 5, button.top + 5);
        int differing = 0;
        for (int y = button.top + 20; y < button.top + 52; ++y)
            for (int x = button.left + 44; x < button.left + 76; ++x)
                if (image.pixelColor(x, y) != background) ++differing;
        EXPECT_GT(differing, 500);
        // The selected dot unlike the other.
        const skinui::RECT dot1 = main.PaintManager().FindControl("btnList1")->GetPos();
        const skinui::RECT dot2 = main.PaintManager().FindControl("btnList2")->GetPos();
        EXPECT_NE(image.pixelColor(dot1.left + 8, dot1.top + 8), image.pixelColor(dot2.left + 8, dot2.top + 8));
    });
    EXPECT_TRUE(ran);
}

// The work path holds a version file whose data version, 1.0.20170101.0, is not the program's
// 1.0.20161229.0, which makes the launcher show its refusal in place of the normal start.
TEST(SkinRender, RefusedMainWindowShowsTheRedMessage) {
    LauncherInstall install;
    winport::CreateFolders(install.Work());
    winport::WritePrivateProfileString("Version", "DataVersion", "1.0.20170101.0", install.Work() + "QuayBench.ini");
    winport::WritePrivateProfileString("Version", "SoftwareVersion", "1.0PB9_20170101", install.Work() + "QuayBench.ini");
    RunMain(install.Install(), [&](CDlgMain& main) {
        const QImage image = Shot(main, "main-refused.png");
        const skinui::RECT text = main.PaintManager().FindControl("MAIN_TEXT_LOADING")->GetPos();
        int red = 0;
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Smoothed letters have many shades, so near-red pixels are counted instead of one
                // exact colour: (200, 60, 60) counts, while white and black do not.
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++red;
            }
        EXPECT_GT(red, 50);
    });
}

// Sends the click through Qt to the widget, not to the skin control, so the way from a Qt mouse
// event to the control under it is tested too.
TEST(SkinRender, AQtClickAtAButtonGivesItsClick) {
    LauncherInstall install;
    RunMain(install.Install(), [&](CDlgMain& main) {
        QWidget* widget = WidgetOf(main);
        const skinui::CControlUI* dot2 = main.PaintManager().FindControl("btnList2");
        QTest::mouseMove(widget, Centre(*dot2));
        QTest::mouseClick(widget, Qt::LeftButton, {}, Centre(*dot2));
        auto* tab = dynamic_cast<skinui::CTabLayoutUI*>(main.PaintManager().FindControl("MAIN_TAB"));
        // Pages count from 0, so the second dot selects 1.
        EXPECT_EQ(tab->GetCurSel(), 1);
        EXPECT_TRUE(main.PaintManager().FindControl("ZTWD")->IsShown());
    });
}

TEST(SkinRender, TypingReachesTheEditAndTheOutlineIsRounded) {
    LauncherInstall install;
    RunMain(install.Install(), [&](CDlgMain& main) {
        // Lives on the stack, which holds because ShowModal returns only after the dialog is
        // closed; the timers below refer to it until then.
        launcher::CDlgExampleEdit edit("", true);
        edit.SetData(main.Data());
        edit.Create(&main, "", launcher::kLauncherDialogStyle, 0);
        edit.CenterWindow();
        // Queued before ShowModal, which blocks, so that it runs inside the dialog's own loop.
        QTimer::singleShot(0, [&] {
            QWidget* widget = WidgetOf(edit);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
            // `widget` is copied because the outer callback, whose local it is, has returned by
            // the time this one runs.
            QTimer::singleShot(100, [&edit, widget] {
                auto* line = widget->findChild<QLineEdit*>();
                ASSERT_NE(line, nullptr);
                QTest::keyClicks(line, "A1");
                // The keys went to the Qt line edit but the text is read from the skin control,
                // which shows that typing is carried from one to the other.
                EXPECT_EQ(edit.PaintManager().FindControl("EXAMPLEEDIT_EDIT_NAME")->GetText(), "A1");
                // The corners are cut away.
                const QRegion mask = widget->mask();
                // A widget without a mask gives an empty region, which contains no corner either;
                // this check keeps the next one from passing for that reason.
                EXPECT_FALSE(mask.isEmpty());
                EXPECT_FALSE(mask.contains(QPoint(0, 0)));
                EXPECT_TRUE(mask.contains(QPoint(widget->width() / 2, widget->height() / 2)));
                Shot(edit, "example-edit.png");
                edit.Close(skinui::IDCANCEL);
            });
        });
        edit.ShowModal();
    });
}

// Nothing is clicked here: the first tile must carry the selection border as soon as the manager
// opens.
TEST(SkinRender, TheSelectedExampleTileHasItsRedBorder) {
    LauncherInstall install;
    const std::string work = install.Work();
    winport::CreateFolders(work + "TYL/");
    std::string list = "[Num]\nTotal=4\nLast=4\n[Name]\nExample1=码头A段\nExample2=Example two\n"
                       "Example3=一个很长很长很长的例题名称要被截断\nExample4=D\n[Path]\n";
    // Gives each example its folder below the work path, such as Example1 in TYL/TYL1/.
    for (int i = 1; i <= 4; ++i) list += "Example" + std::to_string(i) + "=" + work + "TYL/TYL" + std::to_string(i) + "/\n";
    // List files are GBK.
    winport::WriteFileAtomic(launcher::ExampleListPath(work, "TYL"), winport::Utf8ToGbk(list).text);
    RunMain(install.Install(), [&](CDlgMain& main) {
        auto* manager = skinui::NewWindow<launcher::CDlgExampleManange>();
        manager->SetToolCode("TYL");
        manager->SetData(main.Data());
        manager->Create(&main, "", launcher::kLauncherDialogStyle, 0);
        manager->CenterWindow();
        // Set before ShowModal blocks; the delay gives the manager time to appear before it is
        // pictured.
        QTimer::singleShot(50, [manager] {
            const QImage image = Shot(*manager, "example-manager.png");
            const skinui::RECT tile = manager->PaintManager().FindControl("SAMPLE_BTN_TYL1")->GetPos();
            // One pixel in from the left edge and halfway down, so the probe meets the border and
            // not the tile's picture or name.
            const QColor border = image.pixelColor(tile.left + 1, (tile.top + tile.bottom) / 2);
            EXPECT_GT(border.red(), 200);
            EXPECT_LT(border.green(), 80);
            // Ends ShowModal, which lets RunMain's callback return and the main loop quit.
            manager->Close(skinui::IDCANCEL);
        });
        manager->ShowModal();
    });
}

}  // namespace
