// The stand-alone wave-force tool in real (offscreen) windows, started by
// the host core as QuayHost starts it from the tool table's row: the input
// page with its table, then Calculate with the figure and the document;
// the screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;

// Appends the tab texts of every tab bar under the widget to texts, without clearing it first, and
// returns the bar holding the figure's tab. With several such bars the last one wins; with none
// the result is null, yet texts still lists what was there for the failure message.
QTabBar* ShellTabs(const QWidget& widget, QStringList& texts) {
    QTabBar* found = nullptr;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) {
            texts << bar->tabText(i);
            if (bar->tabText(i) == QStringLiteral("波浪力计算结果简图")) found = bar;
        }
    return found;
}

TEST(WtStandWindow, InputPageThenFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("bll-qt");
    ASSERT_FALSE(work.empty());

    QImage input, calculated, figure;
    QStringList tabs;
    int gridInk = 0;
    // Starts at -1 so that a shell without a widget fails the check for 0 instead of passing
    // unmeasured.
    int scrolling = -1;
    bool seen = false;
    const HostCommandLine fields{work, "BLL", WAVETHRUST_PLUGIN, "ZADEZUZ_BoLangLi", ""};
    // The callback only gathers results into the captured locals. An ASSERT inside it would leave
    // just the lambda, so the checks wait until the run has returned.
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) scrolling = qtprobe::TablesScrolling(*widget);
        // Measured on the picture taken before Calculate, so the ink belongs to the input page.
        for (ui::Window* child : shell.m_pInputPage->Children())
            if (child->GetKind() == ui::Kind::TableView) gridInk = InkIn(input, InShell(shell, *child));
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell))
            if (QTabBar* bar = ShellTabs(*widget, tabs)) {
                for (int i = 0; i < bar->count(); ++i)
                    if (bar->tabText(i) == QStringLiteral("波浪力计算结果简图")) bar->setCurrentIndex(i);
                // Handles the events pending after the tab switch before the picture is taken.
                QApplication::processEvents();
                figure = ui::qt::Screenshot(shell);
            }
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_GT(gridInk, 50) << "no table on the input page";
    EXPECT_EQ(scrolling, 0) << "the input table's columns do not fit";
    EXPECT_TRUE(tabs.contains(QStringLiteral("波浪力计算结果简图"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("计算书"))) << tabs.join(',').toStdString();
    // Name is appended without a separator, so work has to end with one.
    for (const char* name : {"ZadeZuz_BoLangLi.dat", "ZadeZuz_BoLangLi_jt0.dxf", "ZadeZuz_BoLangLi_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/wavethrust-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/wavethrust-calculated.png"), "PNG"));
    // The figure stays null when no bar had its tab; the tab text check above has then already
    // failed.
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/wavethrust-figure.png"), "PNG");
    fs::remove_all(work);
}

}  // namespace
