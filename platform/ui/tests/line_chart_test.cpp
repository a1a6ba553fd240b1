// The line chart: its model (series, categories from the first series),
// the layout of the points and what its painting draws.

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/backend.h"
#include "ui/line_chart.h"
#include "ui/script_backend.h"

namespace {

// Labels go in with series 0 only; the other two pass "". The tests below depend on this shape:
// three series of three points, with values from 5.2 to 39.
void FillThreeSeries(ui::LineChart& chart) {
    chart.SetTitle("不同重现期时各海区设计冰厚H(cm)");
    chart.SetAxis2Title("重现期(年)");
    chart.ShowAxis2Title(true);
    chart.ShowMarkers(true);
    const char* labels[] = {"1", "5", "10"};
    const double values[3][3] = {{11.7, 33, 36}, {5.2, 18.5, 21}, {16, 34.2, 39}};
    for (int s = 0; s < 3; ++s) {
        const int index = chart.AddSeries(s == 0 ? "鸭绿江口" : s == 1 ? "大连" : "营口、辽河口");
        for (int i = 0; i < 3; ++i) chart.AddPoint(index, values[s][i], s == 0 ? labels[i] : "");
    }
}

TEST(LineChartModel, SeriesAndCategories) {
    ui::LineChart chart;
    FillThreeSeries(chart);
    ASSERT_EQ(chart.Series().size(), 3u);
    EXPECT_EQ(chart.Series()[1].name, "大连");
    EXPECT_EQ(chart.Series()[2].values, (std::vector<double>{16, 34.2, 39}));
    EXPECT_EQ(chart.Categories(), (std::vector<std::string>{"1", "5", "10"}));
    // The valid indexes are 0 to 2, so a point for index 7 is dropped and creates no series.
    chart.AddPoint(7, 1.0);  // no such series
    EXPECT_EQ(chart.Series().size(), 3u);
    // Removing the series takes the categories with them, so a refilled chart starts without old
    // labels.
    chart.RemoveAllSeries();
    EXPECT_TRUE(chart.Series().empty());
    EXPECT_TRUE(chart.Categories().empty());
}

TEST(LineChartModel, LayoutSpansTheValuesOnRoundTicks) {
    ui::LineChart chart;
    FillThreeSeries(chart);
    const ui::LineChart::Layout layout = chart.LayoutFor({400, 300});
    EXPECT_LE(layout.low, 5.2);
    EXPECT_GE(layout.high, 39.0);
    // The axis ends are widened to multiples of the step: with step 10, the smallest value 5.2
    // goes down to 0 and the largest 39 goes up to 40.
    EXPECT_EQ(layout.step, 10.0);
    EXPECT_EQ(layout.low, 0.0);
    EXPECT_EQ(layout.high, 40.0);
    // Points left to right in category order, higher values higher up.
    const ui::PointF a = chart.PointAt(layout, 0, 0), b = chart.PointAt(layout, 0, 1);
    EXPECT_LT(a.x, b.x);
    // y grows downwards, so the second point of series 0 (33) has a smaller y than the first
    // (11.7).
    EXPECT_GT(a.y, b.y);
    // x depends on the category index alone, which keeps the points of different series above one
    // another.
    EXPECT_EQ(chart.PointAt(layout, 1, 2).x, chart.PointAt(layout, 2, 2).x);
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 3; ++i) {
            const ui::PointF p = chart.PointAt(layout, s, i);
            EXPECT_GE(p.x, layout.plot.left);
            EXPECT_LE(p.x, layout.plot.right);
            EXPECT_GE(p.y, layout.plot.top);
            EXPECT_LE(p.y, layout.plot.bottom);
        }
}

TEST(LineChartPaint, DrawsTitlesLegendLinesAndMarkers) {
    ui::ScriptBackend script;
    // The backend is installed before Create and declared before the chart, so it is still in
    // place when the chart is destroyed.
    ui::ScopedBackend installed(script);
    ui::LineChart chart;
    FillThreeSeries(chart);
    ASSERT_TRUE(chart.Create(nullptr, {0, 0, 460, 300}, 2004));
    ui::RecordingPainter painter;
    chart.OnPaint(painter);
    std::vector<std::string> texts;
    int polylines = 0, markers = 0;
    for (const auto& call : painter.Calls()) {
        if (call.op == ui::RecordingPainter::Op::Text) texts.push_back(call.text);
        // A series line is recognised by its three points, one per category; polylines of another
        // length are not counted.
        if (call.op == ui::RecordingPainter::Op::Polyline && call.points.size() == 3) ++polylines;
        if (call.op == ui::RecordingPainter::Op::Ellipse) ++markers;
    }
    for (const char* text :
         {"不同重现期时各海区设计冰厚H(cm)", "重现期(年)", "鸭绿江口", "大连", "营口、辽河口", "1", "5", "10"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(polylines, 3);
    // One ellipse per point: 3 series times 3 categories.
    EXPECT_EQ(markers, 9);
    // Without markers and axis title, neither is drawn.
    chart.ShowMarkers(false);
    chart.ShowAxis2Title(false);
    // Without clearing, the ellipses and the axis title recorded by the first paint would still be
    // in Calls() and fail the loop below.
    painter.Clear();
    chart.OnPaint(painter);
    for (const auto& call : painter.Calls()) {
        EXPECT_NE(call.op, ui::RecordingPainter::Op::Ellipse);
        EXPECT_NE(call.text, "重现期(年)");
    }
}

}  // namespace
