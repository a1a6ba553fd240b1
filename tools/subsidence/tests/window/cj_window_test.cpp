// The stand-alone settlement tool in real (offscreen) windows, started by
// the host core as QuayHost starts it from the tool table's row: the input
// page with its two tabs, then Calculate with the figure and the document;
// the screenshots go to <build>/screenshots for review.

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

// Every tab text of the shell's tab bars; the bar holding `wanted`, if any.
QTabBar* TabsHolding(const QWidget& widget, const QString& wanted, QStringList& texts) {
    QTabBar* found = nullptr;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) {
            texts << bar->tabText(i);
            // The search goes on after a match, so that all the texts are collected; if several
            // bars hold the title, the last one is returned.
            if (bar->tabText(i) == wanted) found = bar;
        }
    return found;
}

// A null bar is allowed: the loop is skipped and the picture shows whatever page is up, so a
// missing tab shows in the collected texts and not as a crash.
QImage ShowTab(CDlgJiSuan& shell, QTabBar* bar, const QString& title) {
    for (int i = 0; bar && i < bar->count(); ++i)
        if (bar->tabText(i) == title) bar->setCurrentIndex(i);
    QApplication::processEvents();
    return ui::qt::Screenshot(shell);
}

// The whole script runs in one callback while the shell is shown: picture the input page, switch
// to the soil tab, calculate, then picture the two result tabs. Calculate is called directly, and
// its tabs are looked up as soon as it returns.
TEST(CjStandWindow, InputPageThenFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("cj-qt");
    ASSERT_FALSE(work.empty());

    QImage input, soil, figure, document;
    QStringList inputTabs, shellTabs;
    bool seen = false;
    const HostCommandLine fields{work, "CJ", SUBSIDENCE_PLUGIN, "ZADEZUZ_ChenJiang", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        QWidget* widget = ui::qt::WidgetOf(shell);
        // Leaving here keeps both text lists empty, so the tab expectations below fail with an
        // empty list as their message.
        if (!widget) return;
        soil = ShowTab(shell, TabsHolding(*widget, QStringLiteral("土层信息"), inputTabs), QStringLiteral("土层信息"));
        shell.Calculate();
        // Searched anew after Calculate, because the result tabs belong to its outcome and need
        // not be in the bar that held the soil tab. `shellTabs` receives the texts of all bars
        // found at this point.
        QTabBar* bar = TabsHolding(*widget, QStringLiteral("沉降计算结果简图"), shellTabs);
        figure = ShowTab(shell, bar, QStringLiteral("沉降计算结果简图"));
        document = ShowTab(shell, bar, QStringLiteral("计算书"));
    }, seen);
    // The order separates two failures: a tool that was not run, with the reason given, and one
    // that ran without its shell being seen.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_TRUE(inputTabs.contains(QStringLiteral("荷载信息"))) << inputTabs.join(',').toStdString();
    EXPECT_TRUE(inputTabs.contains(QStringLiteral("土层信息"))) << inputTabs.join(',').toStdString();
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("沉降计算结果简图"))) << shellTabs.join(',').toStdString();
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("计算书"))) << shellTabs.join(',').toStdString();
    // The names are appended without a separator, so the work folder's path has to end in one.
    for (const char* name : {"ZadeZuz_ChenJiang.dat", "ZadeZuz_ChenJiang_jt0.dxf", "ZadeZuz_ChenJiang_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    // The input picture is taken first in the callback, so saving it is a requirement; the others
    // are saved only if they were taken.
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-input.png"), "PNG"));
    if (!soil.isNull()) soil.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-soil.png"), "PNG");
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-figure.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-document.png"), "PNG");
    fs::remove_all(work);
}

}  // namespace
