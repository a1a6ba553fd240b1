// Internal-force diagrams along straight and arc members.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/fem_symbols.h"
#include "symbol_text.h"

using namespace elemsolver::symbols;

namespace {

// Draws internal-force diagrams over straight and arc members. The two public functions turn
// stations into base points and unit ordinate directions in drawing units, and DrawDiagram draws
// from these without knowing the member's shape. Values and values2 run parallel to the stations,
// and the count is cut to the shortest of the three. With no stations nothing is drawn and the
// result is 0.
struct Point {
    double x, y;
};

// The diagram over stations with base points B and unit ordinate
// directions N (drawing units): outline, end ordinates, inner jumps and
// the three value texts along the line from `from` to `to`.
void DrawDiagram(CBase_SGT& sgt, const std::vector<Point>& B, const std::vector<Point>& N,
                 const std::vector<float>& values, const std::vector<float>& values2, double factor, Point from,
                 Point to, float textHeight) {
    // Must be at least 1, because the last station is taken as count - 1; both callers return
    // earlier on an empty diagram.
    const std::size_t count = B.size();
    auto at = [&](std::size_t k, float value) {
        const double ordinate = factor * value;
        return Point{B[k].x + ordinate * N[k].x, B[k].y + ordinate * N[k].y};
    };
    auto line = [&sgt](Point a, Point b) {
        sgt.Draw_Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y));
    };
    // The outline runs from the second value of one station to the first value of the next, so a
    // jump stays at its station. An inner station gets a stroke between its two values only if
    // they lie more than 0.001 drawing units apart.
    for (std::size_t k = 0; k < count; ++k) {
        const Point U = at(k, values[k]), W = at(k, values2[k]);
        if (k > 0) line(at(k - 1, values2[k - 1]), U);
        if (k == 0 || k + 1 == count)
            line(B[k], U);
        else if (std::hypot(U.x - W.x, U.y - W.y) > 0.001)
            line(U, W);
    }
    const float H = textHeight * kMm;
    if (H <= 1.0f) return;
    // Five stations give 0, 2 and 4; a single one gives 0 three times. The texts sit at fixed
    // fractions of the line, not at the stations themselves.
    const std::size_t stations[3] = {0, count / 2, count - 1};
    const float positions[3] = {0.05f, 0.5f, 0.95f};
    const int aligns[3] = {-1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const float value = values[stations[i]];
        const auto ordinate = static_cast<float>(factor * value);
        // Below the line the text also has to clear its own height. With H = 200, an ordinate of
        // 500 gives 540 and one of -500 gives -740.
        const float offset = ordinate >= 0.0f ? ordinate + 0.2f * H : ordinate - 1.2f * H;
        sgt.Draw_Text_Along_Line_Exact(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                                       static_cast<float>(to.y), positions[i], aligns[i], Format("%.2f", value), H,
                                       offset);
    }
}

std::size_t StationCount(const std::vector<float>& stations, const std::vector<float>& values,
                         const std::vector<float>& values2) {
    return std::min({stations.size(), values.size(), values2.size()});
}

}  // namespace

int DrawOne2DNeiLi(double xs[2], double ys[2], float scale, CBase_SGT* sgt, std::vector<float>& stations,
                   std::vector<float>& values, std::vector<float>& values2, float side, float textHeight) {
    const std::size_t count = StationCount(stations, values, values2);
    if (count == 0) return 0;
    const double phi = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
    // One normal serves all stations: the member direction turned by +90 degrees.
    const Point n{std::cos(phi + kPi / 2), std::sin(phi + kPi / 2)};
    std::vector<Point> B(count), N(count, n);
    for (std::size_t k = 0; k < count; ++k)
        B[k] = {(xs[0] + stations[k] * std::cos(phi)) * kMm, (ys[0] + stations[k] * std::sin(phi)) * kMm};
    // The factor carries the side, the scale and the millimetres: side 1, scale 0.01 and value 50
    // give an ordinate of 500.
    DrawDiagram(*sgt, B, N, values, values2, static_cast<double>(side) * scale * kMm, {xs[0] * kMm, ys[0] * kMm},
                {xs[1] * kMm, ys[1] * kMm}, textHeight);
    return 1;
}

int DrawOne2DNeiLiOnArc(double xs[2], double ys[2], double xc, double yc, float scale, CBase_SGT* sgt,
                        std::vector<float>& stations, std::vector<float>& values, std::vector<float>& values2,
                        float side, float textHeight) {
    const std::size_t count = StationCount(stations, values, values2);
    if (count == 0) return 0;
    // The radius comes from the first point alone; the second only supplies the end angle.
    const double radius = std::hypot(xs[0] - xc, ys[0] - yc);
    const double start = std::atan2(ys[0] - yc, xs[0] - xc);
    const double sweep = JH_Set2PI(static_cast<float>(std::atan2(ys[1] - yc, xs[1] - xc) - start));
    std::vector<Point> B(count), N(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double a = start + stations[k] * sweep;
        // The direction points away from the centre, so positive ordinates lie outside the arc
        // when side and scale are positive.
        N[k] = {std::cos(a), std::sin(a)};
        B[k] = {(xc + radius * N[k].x) * kMm, (yc + radius * N[k].y) * kMm};
    }
    // The value texts follow the chord between the end points, not the arc.
    DrawDiagram(*sgt, B, N, values, values2, static_cast<double>(side) * scale * kMm, {xs[0] * kMm, ys[0] * kMm},
                {xs[1] * kMm, ys[1] * kMm}, textHeight);
    return 1;
}
