// FrameDemo in real (offscreen) windows, started by the host core as
// QuayHost starts it: the input page with its tabs, grid and sketch is
// captured, Calculate adds the figure and report tabs, and the screenshots
// go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <quayhost/host.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "shell_window_support.h"

namespace {

namespace fs = std::filesystem;

using shell_window_test::InkIn;
using shell_window_test::InShell;
using shell_window_test::ShownShell;

QStringList TabTexts(const QWidget& widget) {
    QStringList texts;
    for (const QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

TEST(FrameDemoWindow, HostShowsInputPageAndCalculateAddsOutputs) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    std::string pattern = (fs::temp_directory_path() / "framedemo-qt-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::string work = pattern + "/";

    QImage input, calculated;
    QStringList inputTabs, shellTabs;
    int previewInk = 0, gridInk = 0;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CDlgJiSuan* shell = ShownShell();
        if (!shell || seen) return;
        seen = true;
        poll.stop();
        input = ui::qt::Screenshot(*shell);
        if (QWidget* widget = ui::qt::WidgetOf(*shell)) inputTabs = TabTexts(*widget);
        auto* preview = dynamic_cast<CDxfWnd*>(shell->m_pInputPage->GetDlgItem(1002));
        if (preview) previewInk = InkIn(input, InShell(*shell, *preview));
        for (ui::Window* tab : shell->m_pInputPage->Children())
            if (tab->GetKind() == ui::Kind::TabControl)
                for (ui::Window* sub : tab->Children())
                    if (sub->IsVisible())
                        for (ui::Window* grid : sub->Children())
                            if (grid->GetKind() == ui::Kind::TableView) gridInk = InkIn(input, InShell(*shell, *grid));
        shell->Calculate();
        calculated = ui::qt::Screenshot(*shell);
        if (QWidget* widget = ui::qt::WidgetOf(*shell)) shellTabs = TabTexts(*widget);
        // Ended through the UI queue, whose drain ends finished modal runs.
        ui::PostTask([shell] { shell->EndDialog(ui::IDOK); });
    });
    poll.start(20);

    const HostCommandLine fields{work, "DEMO", FRAMEDEMO_PATH, "ZADEZUZ_FrameDemo", "演示"};
    quayhost::HostServices services;
    services.installFolder = QB_TEST_FOLDER;
    const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_TRUE(inputTabs.contains(QStringLiteral("几何尺寸"))) << inputTabs.join(',').toStdString();
    EXPECT_TRUE(inputTabs.contains(QStringLiteral("荷载"))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    EXPECT_GT(gridInk, 50) << "no grid on the first tab";
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("计算简图"))) << shellTabs.join(',').toStdString();
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("计算书"))) << shellTabs.join(',').toStdString();
    for (const char* name : {"FrameDemo.dat", "FrameDemo_jt0.dxf", "FrameDemo_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/framedemo-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/framedemo-calculated.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
