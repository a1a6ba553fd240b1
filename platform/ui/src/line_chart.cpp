// The line chart's model, layout and painting.

#include "ui/line_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

constexpr int kTitlePixels = 14;
constexpr int kTextPixels = 12;
constexpr int kMargin = 8;
constexpr int kAxisLabelWidth = 44;
constexpr double kMarkerRadius = 3.0;
constexpr Colour kAxisColour = RGB(96, 96, 96);
constexpr Colour kGridColour = RGB(224, 224, 224);

// A tick step of 1, 2 or 5 × 10ⁿ giving about five intervals.
double NiceStep(double span) {
    if (!(span > 0)) return 1;
    // A span of 23 gives rough 4.6 and magnitude 1, so 1 and 2 are too small and the step is 5. A
    // rough of 7 passes 5 as well and falls through to 10.
    const double rough = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * magnitude) return factor * magnitude;
    return 10 * magnitude;
}

std::string TickText(double value, double step) {
    // Just enough decimals for the step: 0.5 gives 1 and 0.05 gives 2, with 6 as the limit.
    // Subtracting 1e-9 keeps rounding noise in log10 from turning the 1 for step 0.1 into 2.
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    char text[48];
    // Repeated addition in OnPaint can leave the zero tick a tiny amount off; it is printed as
    // plain zero, without a minus sign.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < step * 1e-9 ? 0.0 : value);
    return text;
}

}  // namespace

LineChart::LineChart() = default;

int LineChart::AddSeries(std::string_view name) {
    series_.push_back({std::string(name), {}, {}});
    return static_cast<int>(series_.size()) - 1;
}

void LineChart::AddPoint(int series, double value, std::string_view label) {
    if (series < 0 || series >= static_cast<int>(series_.size())) return;
    // Values and labels grow together, so index i in one belongs to index i in the other. A value
    // that is not finite is kept too: it takes up its slot, and layout and painting skip it.
    series_[static_cast<std::size_t>(series)].values.push_back(value);
    series_[static_cast<std::size_t>(series)].labels.emplace_back(label);
}

std::vector<std::string> LineChart::Categories() const {
    // The first series alone names the categories; labels given to later series are stored but do
    // not reach the axis.
    return series_.empty() ? std::vector<std::string>{} : series_.front().labels;
}

Colour LineChart::SeriesColour(int series) {
    static const Colour kPalette[] = {RGB(31, 119, 180), RGB(214, 39, 40),   RGB(44, 160, 44),
                                      RGB(255, 127, 14), RGB(148, 103, 189), RGB(140, 86, 75)};
    const int n = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);
    // Colours repeat after six series. Adding n before the second remainder keeps negative input
    // in range: -1 becomes 5, and 7 becomes 1.
    return kPalette[((series % n) + n) % n];
}

std::size_t LineChart::CategoryCount() const {
    std::size_t count = 0;
    // Series may differ in length. The longest sets the number of slots, so shorter ones end early
    // instead of being stretched.
    for (const ChartSeries& s : series_) count = std::max(count, s.values.size());
    return count;
}

LineChart::Layout LineChart::LayoutFor(Size client) const {
    Layout layout;
    double low = 0, high = 0;
    bool any = false;
    for (const ChartSeries& s : series_)
        for (double v : s.values) {
            if (!std::isfinite(v)) continue;
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    if (!any) high = 1;
    // A flat range would make PointAt divide by zero, so it is widened by a tenth of the value, or
    // by 1 around zero. If all values are 50, the range becomes 45 to 55, the step 2 and the axis,
    // after rounding outward, 44 to 56.
    if (high - low < 1e-12) {
        const double pad = std::fabs(high) > 0 ? std::fabs(high) * 0.1 : 1;
        low -= pad;
        high += pad;
    }
    layout.step = NiceStep(high - low);
    // Both ends are rounded outward to whole steps, so the ticks start on the bottom edge and the
    // data stays inside the plot.
    layout.low = std::floor(low / layout.step) * layout.step;
    layout.high = std::ceil(high / layout.step) * layout.step;

    // These heights must agree with OnPaint, which also moves down by kTitlePixels + 6 after a
    // title and then draws the legend row above the plot.
    const double top = kMargin + (title_.empty() ? 0 : kTitlePixels + 6) + kTextPixels + 8;  // title, legend
    const double bottom = client.cy - kMargin - kTextPixels - 4 - (showAxis2Title_ ? kTextPixels + 6 : 0);
    // In a very low window bottom would rise above top, so the plot is kept at least one pixel
    // high.
    layout.plot = {static_cast<double>(kMargin + kAxisLabelWidth), top, static_cast<double>(client.cx - 2 * kMargin),
                   std::max(top + 1, bottom)};
    return layout;
}

PointF LineChart::PointAt(const Layout& layout, int series, int index) const {
    const std::size_t count = std::max<std::size_t>(CategoryCount(), 1);
    const double width = layout.plot.right - layout.plot.left;
    // The half index centres points in their slots: four categories over a width of 400 put index
    // 0 at 50 and index 1 at 150 from the left edge. OnPaint places the category ticks by the same
    // rule.
    const double x = layout.plot.left + width * (index + 0.5) / static_cast<double>(count);
    const double value = series_[static_cast<std::size_t>(series)].values[static_cast<std::size_t>(index)];
    const double t = (value - layout.low) / (layout.high - layout.low);
    return {x, layout.plot.bottom - t * (layout.plot.bottom - layout.plot.top)};
}

void LineChart::OnPaint(Painter& painter) {
    const Rect client = ClientRect();
    const Size size{client.right, client.bottom};
    painter.FillRect({0, 0, static_cast<double>(size.cx), static_cast<double>(size.cy)}, RGB(255, 255, 255));
    const Layout layout = LayoutFor(size);
    const RectF& plot = layout.plot;

    double y = kMargin;
    if (!title_.empty()) {
        painter.SetFont({{}, kTitlePixels, 700, RGB(0, 0, 0)});
        painter.Text({0, y, static_cast<double>(size.cx), y + kTitlePixels + 4}, title_,
                     align::HCenter | align::VCenter);
        y += kTitlePixels + 6;
    }
    // The legend: a line of the series' colour before each name, centred.
    painter.SetFont({{}, kTextPixels, 400, RGB(0, 0, 0)});
    double legendWidth = 0;
    // 26 is the 20-pixel line plus a gap of 6, and 12 separates the entries. The drawing loop must
    // advance x by the same sum, or the legend is no longer centred.
    for (const ChartSeries& s : series_) legendWidth += 26 + painter.MeasureText(s.name).width + 12;
    double x = std::max<double>(kMargin, (size.cx - legendWidth) / 2);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        painter.SetPen({SeriesColour(static_cast<int>(i)), 2});
        painter.Line({x, y + kTextPixels / 2.0 + 1}, {x + 20, y + kTextPixels / 2.0 + 1});
        const double w = painter.MeasureText(series_[i].name).width;
        painter.Text({x + 26, y, x + 26 + w + 2, y + kTextPixels + 2}, series_[i].name, align::Left | align::VCenter);
        x += 26 + w + 12;
    }

    // Grid, ticks and their values.
    for (double v = layout.low; v <= layout.high + layout.step * 1e-6; v += layout.step) {
        const double t = (v - layout.low) / (layout.high - layout.low);
        const double ty = plot.bottom - t * (plot.bottom - plot.top);
        painter.SetPen({kGridColour, 1});
        painter.Line({plot.left, ty}, {plot.right, ty});
        painter.Text({0, ty - kTextPixels, plot.left - 4, ty + kTextPixels}, TickText(v, layout.step),
                     align::Right | align::VCenter);
    }
    painter.SetPen({kAxisColour, 1});
    painter.Line({plot.left, plot.top}, {plot.left, plot.bottom});
    painter.Line({plot.left, plot.bottom}, {plot.right, plot.bottom});

    const std::size_t count = CategoryCount();
    const std::vector<std::string> categories = Categories();
    const double slot = (plot.right - plot.left) / static_cast<double>(std::max<std::size_t>(count, 1));
    for (std::size_t i = 0; i < count; ++i) {
        const double cx = plot.left + slot * (static_cast<double>(i) + 0.5);
        painter.Line({cx, plot.bottom}, {cx, plot.bottom + 3});
        // Slots beyond the first series' labels get a tick but no name.
        if (i < categories.size())
            painter.Text({cx - slot / 2, plot.bottom + 4, cx + slot / 2, plot.bottom + 4 + kTextPixels + 2},
                         categories[i], align::HCenter | align::Top);
    }
    if (showAxis2Title_ && !axis2Title_.empty())
        painter.Text({plot.left, plot.bottom + kTextPixels + 8, plot.right, plot.bottom + 2 * kTextPixels + 12},
                     axis2Title_, align::HCenter | align::Top);

    // The series.
    for (std::size_t s = 0; s < series_.size(); ++s) {
        const Colour colour = SeriesColour(static_cast<int>(s));
        std::vector<PointF> points;
        // Dropping a non-finite value leaves no break: the line joins its neighbours directly.
        // PointAt still gets the original index, so later points keep their slots.
        for (std::size_t i = 0; i < series_[s].values.size(); ++i)
            if (std::isfinite(series_[s].values[i]))
                points.push_back(PointAt(layout, static_cast<int>(s), static_cast<int>(i)));
        painter.SetPen({colour, 2});
        // A single point has no line to draw, so such a series is visible through its marker
        // alone.
        if (points.size() > 1) painter.Polyline(points);
        if (!markers_) continue;
        painter.SetBrush({BrushStyle::Solid, colour});
        painter.SetPen({colour, 1});
        for (const PointF& p : points)
            painter.Ellipse({p.x - kMarkerRadius, p.y - kMarkerRadius, p.x + kMarkerRadius, p.y + kMarkerRadius});
        painter.SetBrush({});
    }
}

}  // namespace ui
