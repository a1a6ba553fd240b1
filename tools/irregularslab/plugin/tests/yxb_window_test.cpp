// The irregular slab in real (offscreen) windows, started by the host core
// as QuayHost starts it on a copy of the square example: the input page with
// its four tabs shown whole (no table scrolls sideways, the picture fits its
// frame), then Calculate with the six figures and the document, the figure
// page on its tab "配筋图" with the reinforcement sketch and an edge chosen,
// and the table page following the shown figure; screenshots go to
// <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/easy_table.h>
#include <calcframe/js_data_base.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <toolframe/tool_input_page.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;
using qtprobe::TabTexts;

void ForEachDescendant(ui::Window& window, const std::function<void(ui::Window&)>& visit) {
    for (ui::Window* child : window.Children()) {
        visit(*child);
        ForEachDescendant(*child, visit);
    }
}

// The tab control below `window` with `count` tabs, or null.
ui::TabControl* TabsWith(ui::Window& window, int count) {
    ui::TabControl* found = nullptr;
    ForEachDescendant(window, [&](ui::Window& w) {
        if (auto* tabs = dynamic_cast<ui::TabControl*>(&w); tabs && !found && tabs->GetItemCount() == count)
            found = tabs;
    });
    return found;
}

void ShowTab(ui::TabControl& tabs, int index) {
    tabs.SetCurSel(index);
    tabs.GetParent()->DeliverNotification({tabs.GetDlgCtrlID(), ui::Notify::TabSelChanged, &tabs});
    QApplication::processEvents();
}

int TabIndex(ui::TabControl& tabs, const std::string& title) {
    for (int i = 0; i < tabs.GetItemCount(); ++i)
        if (tabs.GetItemText(i) == title) return i;
    return -1;
}

// The shown tables whose columns or rows (unless they may scroll) do not
// fit (a single row cut at the bottom shows no scroll bar) and the pictures
// cut by their frame, described for the failure message.
std::string CutParts(const QWidget& widget, bool rowsMayScroll) {
    std::string cut;
    for (const QTableView* table : widget.findChildren<QTableView*>()) {
        if (!table->isVisible()) continue;
        const bool across = table->horizontalHeader()->length() > table->viewport()->width();
        const bool down = !rowsMayScroll && table->verticalHeader()->length() > table->viewport()->height();
        if (across || down)
            cut += "table at " + std::to_string(table->mapTo(widget.window(), QPoint()).x()) + "," +
                   std::to_string(table->mapTo(widget.window(), QPoint()).y()) + " " +
                   std::to_string(table->width()) + "x" + std::to_string(table->height()) + " columns " +
                   std::to_string(table->horizontalHeader()->length()) + (across ? " cut across" : "") +
                   (down ? " cut below" : "") + "; ";
    }
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->pixmap().isNull()) continue;
        const QSize room = label->contentsRect().size();
        const QSize picture = label->pixmap().deviceIndependentSize().toSize();
        if (picture.width() > room.width() || picture.height() > room.height())
            cut += "picture " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + " in " +
                   std::to_string(room.width()) + "x" + std::to_string(room.height()) + "; ";
    }
    return cut;
}

TEST(YxbWindowRun, HostShowsTheInputPageAndCalculateAddsFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("irregularslab-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_YXB.dat", work + "ZadeZuz_YXB.dat");

    QImage input, calculated, reinforcement, edgeChosen, parallel;
    QStringList inputTabs, shellTabs, reinforcementTabs;
    std::string inputCut, figureCut;
    int previewInk = 0, sketchInk = 0, sketchEntities = 0;
    std::string lastEdgeRow;
    bool edgeRowChosen = false;
    int settingRowsSketch = -1, settingRowsMoments = -1, currentMoments = -1;
    bool figurePageShown = false, tablePageWhole = false;
    bool seen = false;
    const HostCommandLine fields{work, "YXB", YXB_MODULE, "ZADEZUZ_YXBJS", "异形板内力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        QApplication::processEvents();
        input = ui::qt::Screenshot(shell);
        inputTabs = TabTexts(*widget);
        if (auto* page = dynamic_cast<CToolInputPage*>(shell.m_pInputPage))
            previewInk = InkIn(input, InShell(shell, page->GetPreview()));
        // Every input tab shows whole.
        if (ui::TabControl* tabs = TabsWith(*shell.m_pInputPage, 4))
            for (int i = 0; i < 4; ++i) {
                ShowTab(*tabs, i);
                const std::string cut = CutParts(*widget, false);
                if (!cut.empty()) inputCut += tabs->GetItemText(i) + ": " + cut;
            }

        shell.Calculate();
        QApplication::processEvents();
        calculated = ui::qt::Screenshot(shell);
        shellTabs = TabTexts(*widget);
        auto* tabs = dynamic_cast<ui::TabControl*>(shell.GetDlgItem(kShellTabId));
        CDlgBase* figurePage = shell.m_pFigurePage;
        CDlgBase* tablePage = shell.m_pTablePage;
        if (!tabs || !figurePage || !tablePage || TabIndex(*tabs, "配筋图") != 1) return;

        tablePageWhole = tablePage->GetRect().Height() >= ui::DluToPixels(tablePage->Template().size).cy;
        // The figure page: the reinforcement sketch and its two tabs.
        ShowTab(*tabs, 1);
        reinforcement = ui::qt::Screenshot(shell);
        figurePageShown = figurePage->IsVisible() && !shell.m_pInputPage->IsVisible();
        figureCut = CutParts(*widget, true);  // the result tables keep at least eleven rows
        ForEachDescendant(*figurePage, [&](ui::Window& w) {
            if (auto* view = dynamic_cast<CDxfWnd*>(&w)) {
                sketchInk = InkIn(reinforcement, InShell(shell, *view));
                sketchEntities = view->m_pDxf ? view->m_pDxf->GetEntityCount() : 0;
            }
        });
        ui::TabControl* kinds = TabsWith(*figurePage, 2);
        if (!kinds) return;
        for (int i = 0; i < 2; ++i) reinforcementTabs << QString::fromStdString(kinds->GetItemText(i));
        // The first tab's edge table lists the four edges; its row 2
        // highlights edge 2.
        ForEachDescendant(*figurePage, [&](ui::Window& w) {
            auto* grid = dynamic_cast<CEasyTableWnd*>(&w);
            if (!grid || !grid->IsVisible() || grid->GetDlgCtrlID() != 1103 || grid->GetParent() == figurePage ||
                edgeRowChosen)
                return;
            lastEdgeRow = grid->GetHangLieString(4, 1);
            edgeRowChosen = grid->SelectRow(2);
        });
        QApplication::processEvents();
        edgeChosen = ui::qt::Screenshot(shell);
        ShowTab(*kinds, 1);
        parallel = ui::qt::Screenshot(shell);

        // The table page follows the figure tab shown: three settings for
        // the sketch, eight for a moment figure with its contours.
        CEasyTableWnd* settings = nullptr;
        ForEachDescendant(*tablePage, [&](ui::Window& w) {
            if (auto* grid = dynamic_cast<CEasyTableWnd*>(&w)) settings = grid;
        });
        if (!settings) return;
        ShowTab(*tabs, TabIndex(*tabs, "计算简图"));
        settingRowsSketch = settings->m_nHangNum;
        ShowTab(*tabs, TabIndex(*tabs, "X方向的弯矩"));
        settingRowsMoments = settings->m_nHangNum;
        currentMoments = shell.m_pInputPage->GetDataObject()->m_nCurJt;
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* tab : {"基本信息", "荷载信息1", "荷载信息2", "计算参数"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    EXPECT_EQ(inputCut, "");
    EXPECT_EQ(figureCut, "");
    for (const char* tab : {"配筋图", "计算简图", "垂直板边弯矩、跨中弯矩", "平行板边弯矩", "X方向的弯矩", "Y方向的弯矩",
                            "弹性位移", "详细计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_YXB.res", "ZadeZuz_YXB.res.chg", "ZadeZuz_YXB_jt5.dxf", "ZadeZuz_YXB_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;
    EXPECT_TRUE(figurePageShown);
    EXPECT_TRUE(tablePageWhole);
    EXPECT_GT(sketchInk, 50) << "no reinforcement sketch";
    EXPECT_GT(sketchEntities, 0);
    EXPECT_EQ(reinforcementTabs, (QStringList{QString::fromUtf8("重直板边、跨中"), QString::fromUtf8("平行板边")}));
    EXPECT_EQ(lastEdgeRow, "4");
    EXPECT_TRUE(edgeRowChosen);
    EXPECT_NE(edgeChosen, reinforcement) << "the chosen edge is not marked";
    EXPECT_NE(parallel, edgeChosen);
    EXPECT_EQ(settingRowsSketch, 3);
    EXPECT_EQ(settingRowsMoments, 8);
    EXPECT_EQ(currentMoments, 3);

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-calculated.png"), "PNG"));
    EXPECT_TRUE(!reinforcement.isNull() &&
                reinforcement.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-reinforcement.png"), "PNG"));
    EXPECT_TRUE(!edgeChosen.isNull() && edgeChosen.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-edge.png"), "PNG"));
    EXPECT_TRUE(!parallel.isNull() && parallel.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-parallel.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
