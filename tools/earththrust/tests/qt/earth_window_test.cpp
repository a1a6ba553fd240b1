// EarthThrust in real (offscreen) windows, started by the host core as
// QuayHost starts it on a copy of the default example: the input page with
// its three sub-pages, grid and sketch, then Calculate with both figures
// and the document; screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <toolframe/tool_input_page.h>
#include <qtui/qtui.h>
#include <ui/dialog.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;
using qtprobe::TabTexts;

TEST(EtWindowRun, HostShowsTheInputPageAndCalculateAddsFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("earththrust-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_TYL.dat", work + "ZadeZuz_TYL.dat");

    QImage input, calculated, sketch, pressure;
    QStringList inputTabs, shellTabs;
    int previewInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "TYL", EARTHTHRUST_MODULE, "ZADEZUZ_TuYaLi", "土压力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        if (auto* preview = dynamic_cast<CDxfWnd*>(shell.m_pInputPage->GetDlgItem(24000))) {
            previewInk = InkIn(input, InShell(shell, *preview));
        }
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
        sketch = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算简图"));
        pressure = qtprobe::ScreenshotOfTab(shell, QStringLiteral("土压力分布图"));
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* tab : {"基本信息", "墙后填料", "地面超载"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    for (const char* tab : {"计算简图", "土压力分布图", "计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_TYL.res", "ZadeZuz_TYL_jt1.dxf", "ZadeZuz_TYL_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-calculated.png"), "PNG"));
    EXPECT_TRUE(sketch.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-sketch.png"), "PNG"));
    EXPECT_TRUE(pressure.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-pressure.png"), "PNG"));
    fs::remove_all(work);
}

// The input page's first child of a kind (its tab control, its preview).
ui::Window* FirstOfKind(const ui::Window& page, ui::Kind kind) {
    for (ui::Window* child : page.Children())
        if (child->GetKind() == kind && child->IsVisible()) return child;
    return nullptr;
}

// Lets Qt deliver events until `done` holds or two seconds passed.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The sub-page of the input page's tab control that shows, and its table.
QTableView* ShownTable(QWidget& shell) {
    for (QTableView* table : shell.findChildren<QTableView*>())
        if (table->isVisible()) return table;
    return nullptr;
}

TEST(EtWindowGrowth, ALayerAddedWithPlusShowsAndLabelsStayInView) {
    const std::string work = qtprobe::MakeWorkFolder("earththrust-rows");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_TYL.dat", work + "ZadeZuz_TYL.dat");
    int rowsBefore = -1, rowsAfter = -1;
    bool lastRowShown = false, labelsShown = false;
    bool seen = false;
    const HostCommandLine fields{work, "TYL", EARTHTHRUST_MODULE, "ZADEZUZ_TuYaLi", "土压力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        // The property grid of the first tab: a value cell chosen, its label
        // column stays in view.
        if (QTableView* grid = ShownTable(*widget)) {
            const QModelIndex value = grid->model()->index(0, grid->model()->columnCount() - 1);
            // As the view moves to a cell (keys, the edit position after an entry).
            grid->setCurrentIndex(value);
            grid->scrollTo(value);
            QCoreApplication::processEvents();
            labelsShown = grid->visualRect(grid->model()->index(0, 0)).left() >= 0;
        }
        for (QTabBar* bar : widget->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == QStringLiteral("墙后填料")) bar->setCurrentIndex(i);
        QCoreApplication::processEvents();
        QTableView* layers = ShownTable(*widget);
        if (!layers) return;
        rowsBefore = layers->model()->rowCount();
        for (QPushButton* plus : widget->findChildren<QPushButton*>())
            if (plus->isVisible() && plus->text() == QStringLiteral("+")) QTest::mouseClick(plus, Qt::LeftButton);
        QCoreApplication::processEvents();
        rowsAfter = layers->model()->rowCount();
        const QRect last = layers->visualRect(layers->model()->index(rowsAfter - 1, 0));
        lastRowShown = last.isValid() && layers->viewport()->rect().contains(last.center());
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen);
    EXPECT_TRUE(labelsShown) << "the label column scrolled out of view";
    EXPECT_EQ(rowsAfter, rowsBefore + 1);
    EXPECT_TRUE(lastRowShown) << "the new layer's row is not in view";
    fs::remove_all(work);
}

// Selects the input page's tab of this title.
void ShowTab(QWidget& shell, const char* title) {
    for (QTabBar* bar : shell.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == QString::fromUtf8(title)) bar->setCurrentIndex(i);
    QCoreApplication::processEvents();
}

// Whether the table's first column looks the same after it scrolled to its
// right end, while the rest of it moved; or it shows all its columns.
struct SidewaysScroll {
    bool whole = false;
    bool scrolled = false;
    bool labelsKept = false;
    bool Fine() const { return whole || (scrolled && labelsKept); }
};
SidewaysScroll ScrollToTheRightEnd(QTableView& table) {
    SidewaysScroll result;
    result.whole = table.horizontalScrollBar()->maximum() == 0;
    table.horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const QImage before = table.grab().toImage();
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QImage after = table.grab().toImage();
    result.scrolled = table.horizontalScrollBar()->value() > 0 && before != after;
    // The first column with its caption, above the scroll bar (whose arrow
    // greys at the left end).
    const QRect labels(0, 0, table.frameWidth() + table.columnWidth(0),
                       table.frameWidth() + table.horizontalHeader()->height() + table.viewport()->height());
    result.labelsKept = before.copy(labels) == after.copy(labels);
    return result;
}

TEST(EtWindowGrowth, RowTablesShowFiveRowsWithFrozenLabelsAndWholeCaptions) {
    const std::string work = qtprobe::MakeWorkFolder("earththrust-frozen");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_TYL.dat", work + "ZadeZuz_TYL.dat");
    SidewaysScroll wall, layers;
    int shownRows = 0, previewHeight = 0, previewPlaced = 0;
    std::vector<std::string> clipped;
    QImage layerPage;
    bool seen = false;
    const HostCommandLine fields{work, "TYL", EARTHTHRUST_MODULE, "ZADEZUZ_TuYaLi", "土压力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        CDlgBase& page = *shell.m_pInputPage;
        if (ui::Window* preview = page.GetDlgItem(24000)) previewHeight = preview->GetRect().Height();
        previewPlaced = ui::DluToPixels(ui::Size{0, 156}).cy;  // the template's sketch height
        // The wall's property grid: its labels stay while its values scroll.
        if (QTableView* grid = ShownTable(*widget)) wall = ScrollToTheRightEnd(*grid);
        ShowTab(*widget, "墙后填料");
        QTableView* table = ShownTable(*widget);
        if (!table) return;
        shownRows = table->viewport()->height() / std::max(1, table->rowHeight(0));
        // Every caption whole: each line within its column, every line in
        // the header's height.
        const QFontMetrics metrics(table->horizontalHeader()->font());
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QStringList lines = table->model()->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest > table->columnWidth(c) ||
                static_cast<int>(lines.size()) * metrics.lineSpacing() > table->horizontalHeader()->height())
                clipped.push_back(lines.join(QLatin1Char(' ')).toStdString());
        }
        layerPage = ui::qt::Screenshot(shell);
        layers = ScrollToTheRightEnd(*table);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen);
    EXPECT_TRUE(wall.Fine()) << "the wall grid is cut, or its labels moved as it scrolled";
    EXPECT_TRUE(layers.Fine()) << "the layer table is cut, or its numbers moved as it scrolled";
    EXPECT_GE(shownRows, CToolInputPage::kMinVisibleRows) << "rows in view of the layer table";
    EXPECT_GE(previewHeight * 5, previewPlaced * 2) << "the sketch gave more than three fifths of its height";
    EXPECT_TRUE(clipped.empty()) << clipped.front();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(layerPage.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-layers.png"), "PNG"));
    fs::remove_all(work);
}

TEST(EtWindowGrowth, TheInputPageFitsAndGrowsWithTheWindow) {
    const std::string work = qtprobe::MakeWorkFolder("earththrust-grow");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_TYL.dat", work + "ZadeZuz_TYL.dat");

    ui::Size pageTemplate;
    ui::Rect pageBefore, pageAfter, tabsBefore, tabsAfter, previewBefore, previewAfter, shellBefore, shellAfter;
    ui::Rect maximisedPage, maximisedShell;
    bool maximised = false;
    QImage grown;
    bool seen = false;
    const HostCommandLine fields{work, "TYL", EARTHTHRUST_MODULE, "ZADEZUZ_TuYaLi", "土压力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        CDlgBase& page = *shell.m_pInputPage;
        pageTemplate = ui::DluToPixels(page.Template().size);
        shellBefore = shell.GetRect();
        pageBefore = page.GetRect();
        if (ui::Window* tabs = FirstOfKind(page, ui::Kind::TabControl)) tabsBefore = tabs->GetRect();
        if (ui::Window* preview = page.GetDlgItem(24000)) previewBefore = preview->GetRect();
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        widget->resize(shellBefore.Width() + 300, shellBefore.Height() + 200);
        // Offscreen Qt reports no resize of its own for a window that lay
        // whole on its screen: the user's size then reaches the model as
        // the backend passes one on.
        if (!WaitFor([&] { return shell.GetRect().Width() > shellBefore.Width(); }) &&
            QGuiApplication::platformName() == QStringLiteral("offscreen"))
            shell.Move({shellBefore.left, shellBefore.top, shellBefore.right + 300, shellBefore.bottom + 200});
        shellAfter = shell.GetRect();
        pageAfter = page.GetRect();
        if (ui::Window* tabs = FirstOfKind(page, ui::Kind::TabControl)) tabsAfter = tabs->GetRect();
        if (ui::Window* preview = page.GetDlgItem(24000)) previewAfter = preview->GetRect();
        grown = ui::qt::Screenshot(shell);
        // Under a window manager (scripts/wm-check.sh): maximised, the input
        // page and the pressure figure as the user sees them.
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
        const int before = shell.GetRect().Width();
        widget->showMaximized();
        maximised = WaitFor([&] { return shell.GetRect().Width() > before; });
        maximisedPage = page.GetRect();
        maximisedShell = shell.GetRect();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ui::qt::Screenshot(shell).save(QStringLiteral(SCREENSHOT_DIR "/earththrust-input-maximised.png"), "PNG");
        ShowTab(*widget, "墙后填料");
        ui::qt::Screenshot(shell).save(QStringLiteral(SCREENSHOT_DIR "/earththrust-layers-maximised.png"), "PNG");
        shell.Calculate();
        for (QTabBar* bar : widget->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == QStringLiteral("土压力分布图")) bar->setCurrentIndex(i);
        WaitFor([] { return false; });  // let the figure paint
        ui::qt::Screenshot(shell).save(QStringLiteral(SCREENSHOT_DIR "/earththrust-pressure-maximised.png"), "PNG");
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    // The page's template fits the shell's tab page: nothing cut off.
    EXPECT_GE(pageBefore.Width(), pageTemplate.cx);
    EXPECT_GE(pageBefore.Height(), pageTemplate.cy);
    // The page takes what the window gained; its tab control and sketch grow.
    ASSERT_EQ(shellAfter.Width(), shellBefore.Width() + 300) << "the window did not take the user's size";
    EXPECT_EQ(pageAfter.Width(), pageBefore.Width() + 300);
    EXPECT_EQ(pageAfter.Height(), pageBefore.Height() + 200);
    EXPECT_GT(tabsAfter.Width(), tabsBefore.Width() + 200);
    // The height goes to the sketch and the tab control together (the
    // sketch takes back what it lent the row tables at the smaller size,
    // and what they do not need to show their rows).
    EXPECT_GT(tabsAfter.Height() + previewAfter.Height(), tabsBefore.Height() + previewBefore.Height() + 150);
    EXPECT_GT(previewAfter.Width(), previewBefore.Width() + 200);
    EXPECT_LE(tabsAfter.bottom, pageAfter.Height());
    EXPECT_LE(tabsAfter.right, pageAfter.Width());

    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        ASSERT_TRUE(maximised) << "the window manager did not maximise the shell";
        EXPECT_EQ(maximisedPage.Width() - pageBefore.Width(), maximisedShell.Width() - shellBefore.Width());
    }
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(grown.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-input-grown.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
