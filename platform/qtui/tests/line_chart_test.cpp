// The line chart painted by the Qt front end (QPainter, offscreen): each
// series' colour shows in the plot, the titles and the legend in ink; the
// review screenshot goes to <build>/screenshots.

#include <set>

#include <QDir>
#include <QImage>

#include "qtui/qtui.h"
#include "qtui_test_support.h"
#include "ui/line_chart.h"

namespace {

// A suite of its own, registered under the chart's label.
class QtUiLineChart : public qtui_test::QtUiTest {};

TEST_F(QtUiLineChart, PaintsItsSeries) {
    ui::Window host;
    host.Create(nullptr, {0, 0, 380, 260}, 0, ui::style::Caption, "chart");
    ui::LineChart chart;
    chart.Create(&host, {4, 4, 376, 256}, 2004, ui::style::Border);
    chart.SetTitle("不同重现期时海冰弯曲强度标准值(kPa)");
    chart.SetAxis2Title("重现期(年)");
    chart.ShowAxis2Title(true);
    chart.ShowMarkers(true);
    const char* labels[] = {"1", "5", "10", "20", "25", "50", "100"};
    const double values[3][7] = {{588, 653, 709, 745, 754, 784, 791},
                                 {534, 537, 573, 588, 601, 615, 647},
                                 {657, 718, 791, 814, 821, 835, 840}};
    for (int s = 0; s < 3; ++s) {
        const int series = chart.AddSeries(s == 0 ? "鸭绿江口" : s == 1 ? "大连" : "营口、辽河口");
        for (int i = 0; i < 7; ++i) chart.AddPoint(series, values[s][i], s == 0 ? labels[i] : "");
    }
    chart.Redraw();
    const QImage shot = ui::qt::Screenshot(chart);
    ASSERT_FALSE(shot.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y) & 0xFFFFFFu);
    for (int s = 0; s < 3; ++s) {
        const ui::Colour c = ui::LineChart::SeriesColour(s);
        const QRgb rgb = qRgb(static_cast<int>(ui::GetRValue(c)), static_cast<int>(ui::GetGValue(c)),
                              static_cast<int>(ui::GetBValue(c))) & 0xFFFFFFu;
        EXPECT_TRUE(colours.count(rgb)) << "series " << s << " not drawn";
    }
    QDir().mkpath(QStringLiteral(QTUI_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(QTUI_SCREENSHOT_DIR "/qtui-line-chart.png"), "PNG"));
}

}  // namespace
