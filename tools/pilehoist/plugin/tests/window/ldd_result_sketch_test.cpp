// UX-3: the result sketch of the single-position hoisting tool as the
// window shows it after the pulley step and Calculate: the pile drawn along
// its whole length, and the lifting-point numbers and the hook's letter at
// a height that reads.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QImage>
#include <QTabBar>

#include <calcframe/dxf_entities.h>
#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>
#include <ui/user_input.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

constexpr double kReadablePixels = 7.0;

bool SelectTab(CDlgJiSuan& shell, const QString& title) {
    QWidget* widget = ui::qt::WidgetOf(shell);
    if (!widget) return false;
    for (QTabBar* bar : widget->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == title) {
                bar->setCurrentIndex(i);
                QApplication::processEvents();
                return true;
            }
    return false;
}

CDxfWnd* ShownPreview(CDlgJiSuan& shell) {
    for (ui::Window* child : shell.Children())
        if (auto* view = dynamic_cast<CDxfWnd*>(child); view && view->IsVisible()) return view;
    return nullptr;
}

// The share of points along the segment (drawing units) that have ink
// within a pixel in the view's image.
double InkAlong(const CDxfWnd& view, const QImage& image, const DxfVertex& a, const DxfVertex& b) {
    constexpr int kSamples = 200;
    int inked = 0;
    for (int k = 0; k <= kSamples; ++k) {
        const double t = (k + 0.5) / (kSamples + 1);
        const ui::PointF p = view.m_cCoor.ToPixel(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
        bool ink = false;
        // The widget's image has the view's one-pixel border.
        for (int dy = -1; dy <= 1 && !ink; ++dy)
            for (int dx = -1; dx <= 1 && !ink; ++dx) {
                const int x = static_cast<int>(std::lround(p.x)) + 1 + dx, y = static_cast<int>(std::lround(p.y)) + 1 + dy;
                ink = image.valid(x, y) && image.pixelColor(x, y) != Qt::white;
            }
        if (ink) ++inked;
    }
    return static_cast<double>(inked) / (kSamples + 1);
}

TEST(LddResultSketch, PileAndPointNumbersShowInTheWindow) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("ldd-sketch");
    ASSERT_FALSE(work.empty());
    bool seen = false, shown = false;
    double pileInk = 0, smallest = 0;
    int labels = 0;
    const HostCommandLine fields{work, "LDD", PILEHOIST_PLUGIN, "ZADEZUZ_6DDJS", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        ui::UserInput::Click(*shell.m_pInputPage->GetDlgItem(1));  // the pulleys first
        shell.Calculate();
        shown = SelectTab(shell, QStringLiteral("结果简图"));
        CDxfWnd* view = ShownPreview(shell);
        if (!shown || !view || !view->m_pDxf) return;
        const QImage image = ui::qt::WidgetOf(*view)->grab().toImage();
        // The pile: the figure's wide polyline from the tip.
        for (int i = 0; i < view->m_pDxf->GetEntityCount(); ++i) {
            const ACAD_ENTITY& e = *view->m_pDxf->GetEntity(i);
            if (e.GetType() == DXF_POLYLINE) {
                const auto& pile = static_cast<const ACAD_POLYLINE&>(e);
                if (pile.vertices.size() == 2)
                    pileInk = InkAlong(*view, image, pile.vertices[0], pile.vertices[1]);
            }
            if (e.GetType() == DXF_TEXT) {
                const double pixels = static_cast<const ACAD_TEXT&>(e).height * view->m_cCoor.m_dScale;
                smallest = labels++ == 0 ? pixels : std::min(smallest, pixels);
            }
        }
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    ASSERT_TRUE(shown) << "no tab 结果简图";
    EXPECT_GT(pileInk, 0.9) << "the pile is not drawn along its length";
    EXPECT_GE(labels, 7) << "the six point numbers and O";
    EXPECT_GE(smallest, kReadablePixels) << "a label of the sketch is too small to read";
    fs::remove_all(work);
}

}  // namespace
