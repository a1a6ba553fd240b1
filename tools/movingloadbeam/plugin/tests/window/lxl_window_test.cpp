// The moving-load beam tool in real (offscreen) windows, started by the
// host core as QuayHost starts it from the tool table's row: the input tabs
// with the sketch and the load picture, then Calculate, the figure tabs and
// a query change that redraws the query figure; the figure page, which
// draws nothing, is no tab and never shows; screenshots go to
// <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <calcframe/dxf_entities.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/easy_table.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

// Collects the titles of all tab bars below the widget in one flat list, so a title found there
// does not tell which bar holds it.
QStringList LxlTabTexts(const QWidget& widget) {
    QStringList texts;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

// Visits depth first, each child before its own children; the starting window itself is not
// visited.
void ForEachDescendant(ui::Window& window, const std::function<void(ui::Window&)>& visit) {
    for (ui::Window* child : window.Children()) {
        visit(*child);
        ForEachDescendant(*child, visit);
    }
}

// Reads plain text entities only and gives an empty list for a null drawing.
std::vector<std::string> DrawingTexts(const DXF* drawing) {
    std::vector<std::string> texts;
    for (int i = 0; drawing && i < drawing->GetEntityCount(); ++i)
        if (const auto* text = dynamic_cast<const ACAD_TEXT*>(drawing->GetEntity(i))) texts.push_back(text->text);
    return texts;
}

bool HasTextWith(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The callback drives the shell while it is open and copies what it sees into the locals; the
// expectations follow once the run has ended.
TEST(LxlWindow, InputTabsThenFiguresAndAQuery) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("lxl-qt");
    ASSERT_FALSE(work.empty());
    // The file name is appended directly, so the work folder path has to end with a separator.
    fs::copy(fs::path(EXAMPLE_DIR) / "ZadeZuz_LDJX.dat", work + "ZadeZuz_LDJX.dat");

    QImage input, loads, figures;
    // Both flags start at the failing value, so a callback that returns early cannot pass
    // unnoticed.
    bool figurePageShown = true, tablePageWhole = false;
    QStringList inputTabs, allTabs;
    int sketchInk = 0;
    std::string picture;
    std::vector<std::string> before, after;
    bool redrawn = false;
    bool seen = false;
    const HostCommandLine fields{work, "LXL", MOVINGLOADBEAM_PLUGIN, "ZADEZUZ_LDJXJS", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        // Lets pending paint events run first, as the screenshot is also what the sketch is
        // measured on.
        QApplication::processEvents();
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = LxlTabTexts(*widget);
        ForEachDescendant(*shell.m_pInputPage, [&](ui::Window& w) {
            // Counts drawn pixels of the visible painted views within the screenshot.
            if (w.GetKind() == ui::Kind::PaintedView && w.IsVisible())
                sketchInk += qtprobe::InkIn(input, qtprobe::InShell(shell, w));
            if (auto* button = dynamic_cast<ui::Button*>(&w); button && !button->GetImage().empty())
                picture = button->GetImage();
        });
        // The loads tab with its picture.
        ForEachDescendant(*shell.m_pInputPage, [&](ui::Window& w) {
            auto* inputTabs = dynamic_cast<ui::TabControl*>(&w);
            // The input tabs are recognised by their three items; any other tab control is passed
            // over.
            if (!inputTabs || inputTabs->GetItemCount() != 3 || !inputTabs->GetParent()) return;
            inputTabs->SetCurSel(1);
            // Setting the selection is followed by a hand-delivered notification, so that the
            // parent reacts as it would to a click.
            inputTabs->GetParent()->DeliverNotification({inputTabs->GetDlgCtrlID(), ui::Notify::TabSelChanged, inputTabs});
        });
        QApplication::processEvents();
        loads = ui::qt::Screenshot(shell);
        shell.Calculate();
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        // Read again after Calculate, because the figure tabs are expected only then.
        allTabs = LxlTabTexts(*widget);
        auto* tabs = dynamic_cast<ui::TabControl*>(shell.GetDlgItem(kShellTabId));
        if (!tabs) return;
        const auto showTab = [&](int index) {
            tabs->SetCurSel(index);
            shell.DeliverNotification({kShellTabId, ui::Notify::TabSelChanged, tabs});
            QApplication::processEvents();
        };
        // The table page beside the tabs shows whole: every query row.
        tablePageWhole = shell.m_pTablePage->GetRect().Height() >=
                         ui::DluToPixels(shell.m_pTablePage->Template().size).cy;
        showTab(1);
        figurePageShown = shell.m_pFigurePage->IsVisible();
        showTab(3);
        figures = ui::qt::Screenshot(shell);
        // Accumulates over both tabs, so showing the page on either one fails the test.
        figurePageShown = figurePageShown || shell.m_pFigurePage->IsVisible();
        // The view ids follow the tab index: tab 3 has the first view id plus 3.
        auto* preview = dynamic_cast<CDxfWnd*>(shell.GetDlgItem(kShellFirstViewId + 3));
        if (!preview) return;
        // Copied before the query changes, since the redraw alters what the preview shows.
        before = DrawingTexts(preview->m_pDxf);
        // The query of the table page: the third section of span 1.
        ForEachDescendant(*shell.m_pTablePage, [&](ui::Window& w) {
            // The query grid is recognised by having at least 8 rows. Choice 2 counts from 0 and
            // so picks the third section.
            if (auto* grid = dynamic_cast<CEasyTableWnd*>(&w); grid && grid->m_nHangNum >= 8)
                redrawn = grid->Choose(8, 2, 2);
        });
        QApplication::processEvents();
        // Reads the drawing through the preview again instead of keeping the earlier pointer,
        // which a redraw may replace.
        after = DrawingTexts(preview->m_pDxf);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    // Checked apart from the launch report, because the callback's results mean nothing unless the
    // shell was shown.
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* title : {"几何信息", "荷载信息", "流动机械"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(title))) << inputTabs.join(',').toStdString();
    EXPECT_GT(sketchInk, 50) << "no beam sketch";
    // Finding the text at position 0 makes this a prefix test, leaving the rest of the image name
    // open.
    EXPECT_EQ(picture.rfind("IDB_BITMAP_HZLXTU", 0), 0u) << picture;
    for (const char* title : {"计算简图", "内力简图", "内力与荷载位置查询", "计算书"})
        EXPECT_TRUE(allTabs.contains(QString::fromUtf8(title))) << allTabs.join(',').toStdString();
    EXPECT_FALSE(allTabs.contains(QString::fromUtf8("结果图形"))) << allTabs.join(',').toStdString();
    EXPECT_FALSE(figurePageShown);
    EXPECT_TRUE(tablePageWhole);
    EXPECT_TRUE(redrawn);
    EXPECT_TRUE(HasTextWith(before, "梁1-1截面(x=0.000m"));
    // Section 1-1 before and 1-3 after show that the query reached the figure, beyond the grid
    // accepting it.
    EXPECT_TRUE(HasTextWith(after, "梁1-3截面(")) << ::testing::PrintToString(after);
    // The first file is the input copied in above; the others must come from the run.
    for (const char* name : {"ZadeZuz_LDJX.dat", "ZadeZuz_LDJX.res", "ZadeZuz_LDJX_jt2.dxf", "ZadeZuz_LDJX_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/lxl-input.png"), "PNG"));
    EXPECT_TRUE(!figures.isNull() && figures.save(QStringLiteral(SCREENSHOT_DIR "/lxl-figures.png"), "PNG"));
    // Saved for viewing only; a missing picture of this tab does not fail the test.
    if (!loads.isNull()) loads.save(QStringLiteral(SCREENSHOT_DIR "/lxl-loads.png"), "PNG");
    // Reached even when expectations fail, but a failed assertion above returns earlier and leaves
    // the folder in place.
    fs::remove_all(work);
}

}  // namespace
