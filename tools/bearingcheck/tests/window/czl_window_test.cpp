// The stand-alone bearing tool in real (offscreen) windows, started by the
// host core as QuayHost starts it from the tool table's row, on the
// non-uniform example: the input page with the borehole table, Calculate,
// the strip figure and the document; the screenshots go to
// <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

QImage ShowCzlTab(CDlgJiSuan& shell, const QString& title, QStringList& seen) {
    if (QWidget* widget = ui::qt::WidgetOf(shell))
        for (QTabBar* bar : widget->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i) {
                seen << bar->tabText(i);
                if (bar->tabText(i) == title) bar->setCurrentIndex(i);
            }
    QApplication::processEvents();
    return ui::qt::Screenshot(shell);
}

TEST(CzlStandWindow, SpiralExampleFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("czl-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(fs::path(BEARING_FIXTURES) / "djczl-spiral" / "ZadeZuz_DiJiCZL.dat", work + "ZadeZuz_DiJiCZL.dat");

    QImage input, figure, document;
    QStringList tabs;
    bool seen = false;
    const HostCommandLine fields{work, "DJCZL", BEARING_PLUGIN, "ZADEZUZ_DiJiCZL", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        shell.Calculate();
        figure = ShowCzlTab(shell, QStringLiteral("计算简图"), tabs);
        document = ShowCzlTab(shell, QStringLiteral("计算书"), tabs);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    EXPECT_TRUE(tabs.contains(QStringLiteral("计算简图"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("计算书"))) << tabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_DiJiCZL.dat", "ZadeZuz_DiJiCZL_jt0.dxf", "ZadeZuz_DiJiCZL_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/bearing-input.png"), "PNG"));
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/bearing-figure.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/bearing-document.png"), "PNG");
    fs::remove_all(work);
}

}  // namespace
