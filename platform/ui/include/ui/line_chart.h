#pragma once
// A line chart: named series of values against categories, the category
// labels taken from the first series, with a chart title, a title of the
// category axis (axis 2), a legend and optional markers at the points. The
// model is what tests read; the chart lays itself out and paints through
// the Painter, so a backend draws it as any painted view.

#include <string>
#include <string_view>
#include <vector>

#include "ui/painter.h"

#include "ui_export.h"

namespace ui {

struct ChartSeries {
    std::string name;
    std::vector<double> values;
    std::vector<std::string> labels;  // one per value; only the first series' are shown
};

class UI_EXPORT LineChart : public PaintedView {
public:
    LineChart();

    void SetTitle(std::string_view title) { title_ = title; }
    const std::string& Title() const { return title_; }
    // The category axis's title, shown when switched on.
    void SetAxis2Title(std::string_view title) { axis2Title_ = title; }
    void ShowAxis2Title(bool show) { showAxis2Title_ = show; }
    const std::string& Axis2Title() const { return axis2Title_; }
    bool Axis2TitleShown() const { return showAxis2Title_; }
    void ShowMarkers(bool show) { markers_ = show; }
    bool MarkersShown() const { return markers_; }

    void RemoveAllSeries() { series_.clear(); }
    // A new series drawn in the next colour of the palette; its index.
    int AddSeries(std::string_view name);
    // Appends a point to the series (ignored for an index outside them).
    void AddPoint(int series, double value, std::string_view label = {});
    const std::vector<ChartSeries>& Series() const { return series_; }
    // The labels of the first series' points: the categories.
    std::vector<std::string> Categories() const;
    // The palette colour of a series.
    static Colour SeriesColour(int series);

    // Repaints with the model as it is.
    void Redraw() { Invalidate(); }

    // The layout at a client size: the plot area and the value range of
    // the vertical axis (rounded outwards to its ticks), and where a point
    // lands.
    struct Layout {
        RectF plot;
        double low = 0;
        double high = 1;
        double step = 1;
    };
    Layout LayoutFor(Size client) const;
    PointF PointAt(const Layout& layout, int series, int index) const;

    void OnPaint(Painter& painter) override;

private:
    std::size_t CategoryCount() const;

    std::string title_;
    std::string axis2Title_;
    bool showAxis2Title_ = false;
    bool markers_ = false;
    std::vector<ChartSeries> series_;
};

}  // namespace ui
