// A prestressed member tool in real (offscreen) windows, started by the
// host core as QuayHost starts it from the tool table's row: the four input
// tabs, the section sketch and the section picture with ink, then
// Calculate and the figure and document tabs; screenshots go to
// <build>/screenshots/<code>-input.png and -figures.png.
// Built once per tool with TOOL_CODE, TOOL_PLUGIN, TOOL_ENTRY, TOOL_STEM and
// EXAMPLE_DIR.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>

#include "qt_tool_run.h"

namespace prestress_window_test {

namespace fs = std::filesystem;

// Runs the tool's dialog offscreen once and checks what a user would see before and after
// Calculate. The test copies an example data file to a scratch folder, and a callback collects
// screenshots, tab titles and ink counts into locals of the test while the shell is up. The
// assertions come after the run, when the shell's widgets are no longer needed. This helper
// gathers the titles from tab bars at any depth, so input tabs and result tabs end up in one flat
// list.
QStringList TabTexts(const QWidget& widget) {
    QStringList texts;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

// Visits depth first, each child before its own children; the window passed in is not itself
// visited.
void ForEachDescendant(ui::Window& window, const std::function<void(ui::Window&)>& visit) {
    for (ui::Window* child : window.Children()) {
        visit(*child);
        ForEachDescendant(*child, visit);
    }
}

TEST(PrestressWindow, TabsSketchPictureThenFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder(TOOL_CODE "-qt");
    ASSERT_FALSE(work.empty());
    // The file name is appended straight to work, so the folder string has to end with a
    // separator. Running on a copy keeps the tool's output out of the example folder.
    fs::copy(fs::path(EXAMPLE_DIR) / TOOL_STEM ".dat", work + TOOL_STEM ".dat");

    QImage input, figures;
    QStringList inputTabs, allTabs;
    int sketchInk = 0, pictureInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, TOOL_CODE, TOOL_PLUGIN, TOOL_ENTRY, ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        // Pending paint and layout events have to run before the capture, or the screenshot could
        // miss parts of the window.
        QApplication::processEvents();
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        ForEachDescendant(*shell.m_pInputPage, [&](ui::Window& w) {
            // Ink is counted in the screenshot, so a view on a hidden tab page would be measured
            // over whatever is drawn at its place.
            if (w.GetKind() != ui::Kind::PaintedView || !w.IsVisible()) return;
            const int ink = qtprobe::InkIn(input, qtprobe::InShell(shell, w));
            // A view counts as the section picture when it is a CDxfWnd holding a CYqMetaFile;
            // other painted views add to the sketch's ink.
            if (auto* view = dynamic_cast<CDxfWnd*>(&w); view && dynamic_cast<const CYqMetaFile*>(view->m_pDxf))
                pictureInk += ink;
            else
                sketchInk += ink;
        });
        // Calculate comes after the input tabs and ink are taken, so those values describe the
        // untouched input state.
        shell.Calculate();
        QApplication::processEvents();
        figures = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) allTabs = TabTexts(*widget);
    }, seen);
    // Checked first, since without a run the images and lists below are empty and their failures
    // would hide the reason.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* title : {"基本信息", "预应力参数", "配筋信息", "其它信息"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(title))) << inputTabs.join(',').toStdString();
    EXPECT_GT(sketchInk, 50) << "no section sketch";
    EXPECT_GT(pictureInk, 50) << "no section picture";
    for (const char* title : {"计算简图", "计算书"})
        EXPECT_TRUE(allTabs.contains(QString::fromUtf8(title))) << allTabs.join(',').toStdString();
    for (const char* name : {TOOL_STEM ".res", TOOL_STEM "_jt0.dxf", TOOL_STEM "_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/" TOOL_CODE "-input.png"), "PNG"));
    EXPECT_TRUE(!figures.isNull() && figures.save(QStringLiteral(SCREENSHOT_DIR "/" TOOL_CODE "-figures.png"), "PNG"));
    // Reached when no ASSERT has failed: an ASSERT returns early and leaves the folder behind, a
    // failed EXPECT does not.
    fs::remove_all(work);
}

}  // namespace prestress_window_test
