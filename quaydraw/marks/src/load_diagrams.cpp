// Polygon, stepped earth-pressure diagram and distributed-load diagram.

#include <algorithm>
#include <cmath>

#include <spacekernel/dpt_array.h>
#include <winport/encoding.h>
#include <winport/format.h>

#include "canvas_float.h"
#include "quaydraw/marks.h"

namespace quaydraw {

namespace {

using detail::F;
using detail::Line;
using detail::Text;

// Serves both for diagram values and for drawn distances, so it does not grow with the drawing
// scale.
constexpr double kTol = 1e-5;
constexpr double kShortest = 0.001;  // arrows this short are not drawn

std::string DiagramLabel(double value) { return winport::CutToGbkBytes(winport::Format("%.2f", value), 19); }

// Label x of a diagram value at xv: right of the point for positive values,
// left of it for negative ones.
double LabelX(double value, double xv, double hs) { return value >= kTol ? xv + 0.5 * hs : xv - 3.5 * hs; }

}  // namespace

int Draw_Polygon(const CDPtArray& points, CBase_SGT* canvas, double x0, double y0, double scale) {
    const int n = points.GetSize();
    if (n < 3 || !canvas) return 0;
    for (int i = 0; i < n; ++i) {
        const CDPoint& a = points[i];
        // The modulo joins the last point back to the first, so the caller need not repeat the
        // starting point.
        const CDPoint& b = points[(i + 1) % n];
        Line(*canvas, x0 + scale * a.x, y0 + scale * a.y, x0 + scale * b.x, y0 + scale * b.y);
    }
    return 1;
}

// Walks the points from first to last, keeping in (px, py) where the outline left the previous
// point. Each point may add an ordinate, the outline and base line pieces back to the previous
// point, a step from the upper to the lower value, and labels. Labels show magnitudes; the sign is
// visible only from the side they stand on.
int Draw_FenBuTuYaLi(CBase_SGT* canvas, int n, const double* depths, const double* upper, const double* lower,
                     double width, double textHeight, double x0, double y0, double scale) {
    if (!canvas) return 0;
    if (n <= 0 || !depths || !upper || !lower) return 1;
    CBase_SGT& c = *canvas;
    // Starting above zero keeps the division for k defined when all values are zero.
    double largest = 1e-5;
    for (int i = 0; i < n; ++i) largest = std::max({largest, std::fabs(upper[i]), std::fabs(lower[i])});
    const double k = width / largest;
    const double hs = textHeight * scale;

    double px = 0, py = 0;  // previous outline point
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        const double yi = y0 - scale * depths[i];
        const double xa = x0 + k * upper[i] * scale;
        const double xb = x0 + k * lower[i] * scale;
        // Later points get an ordinate here only when the value lies right of the base line; the
        // first point gets one whatever its value, as the diagram's top edge.
        if (xa - x0 > kTol || i == 0) Line(c, x0, yi, xa, yi);
        if (i > 0) {
            Line(c, px, py, xa, yi);
            Line(c, x0, py, x0, yi);
        }
        px = xa;
        py = yi;
        // The last label drops by half a text height, away from the closing edge.
        if (std::fabs(upper[i]) > kTol)
            Text(c, LabelX(upper[i], xa, hs), last ? yi - 0.5 * hs : yi, hs, DiagramLabel(std::fabs(upper[i])));
        if (std::fabs(upper[i] - lower[i]) >= kTol) {
            Line(c, xa, yi, xb, yi);
            if (std::fabs(lower[i]) > kTol)
                Text(c, LabelX(lower[i], xb, hs), std::fabs(xb - xa) > 5 * hs ? yi : yi - hs, hs,
                     DiagramLabel(std::fabs(lower[i])));
            // The next outline piece starts from the lower value. With width 2 and a largest value
            // of 10, k is 0.2, so a step from 0 to 5 makes it start at 1.
            px = xb;
        }
        // Closes the bottom edge even when the last value is negative and the ordinate test above
        // skipped it.
        if (last) Line(c, x0, yi, xa, yi);
    }
    return 1;
}

namespace {

// The load line of the distributed-load diagram: base points along +x
// (direction 0) or −y, value tips s·v off the line.
struct LoadLine {
    int direction;
    double scale;

    // Lengths are in drawing units and are not multiplied by scale, unlike the values in Tip.
    void Advance(double& bx, double& by, double length) const {
        if (direction == 0)
            bx += length;
        else
            by -= length;
    }
    // Positive values point below a rightward line and left of a downward one: base (3, 1) with
    // value 3 at scale 1 has its tip at (3, -2).
    void Tip(double bx, double by, double v, double& tx, double& ty) const {
        tx = direction == 0 ? bx : bx - scale * v;
        ty = direction == 0 ? by - scale * v : by;
    }
};

// Arrow from the value's tip to its base point, unless it is too short.
void Arrow(CBase_SGT& c, const LoadLine& line, double bx, double by, double v) {
    if (std::fabs(line.scale * v) <= kShortest) return;
    double tx, ty;
    line.Tip(bx, by, v, tx, ty);
    c.DrawLineArrow(F(tx), F(ty), F(bx), F(by));
}

std::string LoadLabel(double value) { return winport::Format("%.3f", std::fabs(value)); }

}  // namespace

int Draw_FenBuLi(CBase_SGT* canvas, int direction, int n, const double* values, const double* lengths, double step,
                 int arrows, double x0, double y0, double scale) {
    if (!canvas || n <= 0 || !values) return 0;
    double total = 0;
    // A null lengths array counts as zero length, so the return below also keeps the main loop
    // from reading it. That return comes before Push_ENV, so no state is left pushed.
    for (int i = 0; i + 1 < n; ++i) total += lengths ? lengths[i] : 0.0;
    if (total <= 0) return 1;

    CBase_SGT& c = *canvas;
    c.Push_ENV();
    c.MoveTo(F(x0), F(y0));
    const double h = c.m_fTextH;
    const LoadLine line{direction, scale};

    // (tx, ty) carries the tip of the previous point and v its value from one segment to the next.
    double bx = x0, by = y0, tx, ty;
    line.Tip(bx, by, values[0], tx, ty);
    Arrow(c, line, bx, by, values[0]);
    const std::string first = LoadLabel(values[0]);
    if (direction == 0)
        Text(c, x0 - static_cast<double>(first.size()), y0, h, first);
    else
        Text(c, tx, ty, h, first);

    double v = values[0];
    for (int i = 0; i + 1 < n; ++i) {
        const double next = static_cast<float>(values[i + 1]);
        if (arrows && step > 0) {
            // Whole steps on the segment (a bounded count; NaN gives none).
            const double q = lengths[i] / step;
            // The cap is applied before the cast so that the quotient fits an int. A zero length
            // gives m = 0, so the division by lengths[i] in the loop is not reached.
            const int m = q >= 1 ? static_cast<int>(std::min(q, 1e6)) : 0;
            // Stops before the last whole step: length 3.5 with step 1 gives m = 3 and arrows at 1
            // and 2. The end point gets its own arrow after the loop.
            for (int k = 1; k < m; ++k) {
                double ax = bx, ay = by;
                line.Advance(ax, ay, k * step);
                // Linear interpolation along the segment: from 2 to 4 over 3.5, the arrow at 1 has
                // the value 2 + 2 / 3.5, about 2.57.
                Arrow(c, line, ax, ay, v + (next - v) * k * step / lengths[i]);
            }
        }
        line.Advance(bx, by, lengths[i]);
        Arrow(c, line, bx, by, next);
        double nx, ny;
        line.Tip(bx, by, next, nx, ny);
        Line(c, tx, ty, nx, ny);
        Text(c, nx, ny, h, LoadLabel(next));
        tx = nx;
        ty = ny;
        v = next;
    }
    // By now (bx, by) is the last base point, so one line covers the whole base.
    Line(c, x0, y0, bx, by);
    c.Pop_ENV();
    return 1;
}

}  // namespace quaydraw
