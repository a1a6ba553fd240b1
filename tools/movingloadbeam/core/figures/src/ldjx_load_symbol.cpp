// The nine load symbols along a span.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <calcframe/numerics/clamp_to_int.h>
#include <ldjxkit/ldjx_draw.h>
#include <ldjxkit/ldjx_plane.h>

#include "movingloadbeam/ldjx_symbols.h"

namespace {

// Three decimals are always printed, so 12.5 becomes "12.500" and zero becomes "0.000". The
// 64-byte buffer holds any float in this format, and snprintf ends the text within it.
std::string LoadValueText(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

// What one load symbol needs while it is drawn: the span, the style and
// the reference length of its arrows.
class CLoadSymbolPainter {
public:
    // The span and the style are held by reference, so both must outlive the painter.
    // DrawLoadSymbol keeps to this by building a temporary painter for a single Draw call.
    CLoadSymbolPainter(CBase_SGT* canvas, const CLdjxCurve& span, const CLdjxLoadStyle& style)
        : m_canvas(canvas), m_span(span), m_style(style) {}

    void Draw();

private:
    // The point at distance s along the span and the direction the symbols
    // stand on (the normal times 2 × clockwise − 1).
    CFPoint At(float s) const {
        // PointAt takes a fraction of the curve, not a distance, and a null output pointer marks a
        // result this caller doesn't want. SideAt and TangentAt query the same curve for the other
        // two results.
        CFPoint p;
        m_span.PointAt(Fraction(s), &p, nullptr, nullptr);
        return p;
    }
    // Adding π reverses a direction angle, which is how the factor −1 is applied when the
    // clockwise flag is off.
    float SideAt(float s) const {
        float normal = 0;
        m_span.PointAt(Fraction(s), nullptr, &normal, nullptr);
        return static_cast<float>(m_span.m_nClockwise ? normal : normal + kLdjxPi);
    }
    // A span without length maps every distance to its start instead of dividing by zero. The
    // result isn't limited to 0..1: on a span of 12, distance 3 gives 0.25 and distance 15 gives
    // 1.25.
    float Fraction(float s) const { return m_span.m_fLength > 0 ? s / m_span.m_fLength : 0.0f; }
    // The distance is signed. DrawPartial passes negative ordinates, which land on the opposite
    // side of the span.
    CFPoint Beside(float s, float distance) const {
        CFPoint p = At(s);
        OffsetPointPolar(p, 1, distance, SideAt(s));
        return p;
    }
    float TangentAt(float s) const {
        float tangent = 0;
        m_span.PointAt(Fraction(s), nullptr, nullptr, &tangent);
        return tangent;
    }

    void LineColor() { m_canvas->SetCurColor(m_style.m_strLineColor); }
    // The line colour is set again for every segment because Text leaves the text colour active on
    // the canvas.
    void Line(const CFPoint& p, const CFPoint& q) {
        LineColor();
        DrawScaledLine(m_canvas, p, q, m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
    }
    // Starting at index 1 means that an empty list or a single point draws nothing.
    void Polyline(const std::vector<CFPoint>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
    }
    // An arrow (or a band) from tail to tip; arrow sizes relative to
    // `reference` unless absolute.
    void Arrow(const CFPoint& tail, const CFPoint& tip, float rise, float reference);
    // The text centred on p along direction `angle`.
    void Text(const CFPoint& p, float angle, float value);

    void DrawForce(float s, float value);
    void DrawMoment(float s, float value);
    void DrawHorizontalForce(float s, float value);
    void DrawUniform();
    void DrawFullSpanProfile();
    void DrawPartial();
    void DrawProjected(bool vertical);
    void DrawCombined();

    CBase_SGT* m_canvas;
    const CLdjxCurve& m_span;
    const CLdjxLoadStyle& m_style;
};

// Concentrated loads pass the span length as reference, while distributed loads pass the symbol
// height. With a relative arrow length of 0.25 and a reference of 2, the head is 0.5 long; with
// the absolute flag it is 0.25 whatever the reference.
void CLoadSymbolPainter::Arrow(const CFPoint& tail, const CFPoint& tip, float rise, float reference) {
    LineColor();
    const float length = m_style.m_bAbsLength ? m_style.m_fArrowLength : m_style.m_fArrowLength * reference;
    const float width = m_style.m_bAbsWidth ? m_style.m_fArrowWidth : m_style.m_fArrowWidth * reference;
    const float dx = m_style.m_fOffsetX, dy = m_style.m_fOffsetY, s = m_style.m_fScale;
    if (m_style.m_bBand) {
        // A relative band width is taken from the span length, not from `reference`, so it is the
        // same share of the span for each load kind.
        const float band = m_style.m_bAbsBand ? m_style.m_fBandWidth : m_style.m_fBandWidth * m_span.m_fLength;
        DrawSplitSegment(m_canvas, tail, tip, rise, 1, 1, length, band, dx, dy, s);
    } else {
        DrawArrowHead(m_canvas, tail, tip, rise, 0, 1, length, width, dx, dy, s);
    }
}

void CLoadSymbolPainter::Text(const CFPoint& p, float angle, float value) {
    if (!m_style.m_bText) return;
    m_canvas->SetCurColor(m_style.m_strTextColor);
    CFPoint q = p;
    // Only the direction from p to q matters here: q is a helper point one unit away that carries
    // the angle into the text call.
    OffsetPointPolar(q, 1, 1.0f, angle);
    DrawScaledText(m_canvas, p, q, 0.0f, 0, m_style.m_fTextHeight, 0.2f * m_style.m_fTextHeight, LoadValueText(value),
                   m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
}

// The value only reaches the text. The arrow has the height of the symbol whatever the size or
// sign of the load.
void CLoadSymbolPainter::DrawForce(float s, float value) {
    const CFPoint tail = Beside(s, m_style.m_fSymbolHeight);
    Arrow(tail, At(s), 0.0f, m_span.m_fLength);
    Text(tail, TangentAt(s), value);
}

// The arrow is centred on the load point and runs along the tangent, half a symbol height to each
// side. Its rise of −0.5 sets it apart from the force arrows, which pass 0.
void CLoadSymbolPainter::DrawMoment(float s, float value) {
    const float half = 0.5f * m_style.m_fSymbolHeight;
    const float tangent = TangentAt(s);
    CFPoint from = At(s), to = At(s);
    OffsetPointPolar(from, 1, -half, tangent);
    OffsetPointPolar(to, 1, half, tangent);
    Arrow(from, to, -0.5f, m_span.m_fLength);
    Text(Beside(s, m_style.m_fSymbolHeight), tangent, value);
}

void CLoadSymbolPainter::DrawHorizontalForce(float s, float value) {
    const CFPoint tip = At(s);
    CFPoint tail = tip;
    // The tail is shifted along the figure's x axis rather than along the tangent, so the arrow
    // stays horizontal on an inclined span as well.
    tail.x -= m_style.m_fSymbolHeight;
    Arrow(tail, tip, 0.0f, m_span.m_fLength);
    Text(tail, 0.0f, value);
}

void CLoadSymbolPainter::DrawUniform() {
    const float length = m_span.m_fLength, h = m_style.m_fSymbolHeight;
    LineColor();
    m_span.Draw(m_canvas, m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
    Line(Beside(0.0f, h), Beside(length, h));
    const int n = LoadArrowCount(m_style, length);
    if (m_style.m_bArrows)
        for (int i = 0; i <= n; ++i) {
            // n counts intervals, so n + 1 arrows are drawn with one at each end. LoadArrowCount
            // returns at least 1, which keeps this division valid.
            const float s = length * static_cast<float>(i) / static_cast<float>(n);
            Arrow(Beside(s, h), At(s), 0.0f, h);
        }
    Text(Beside(0.5f * length, h), TangentAt(0.5f * length), m_style.m_fValue1);
}

// The triangle (kind 3) and the isosceles trapezoid (kind 4) over the span.
void CLoadSymbolPainter::DrawFullSpanProfile() {
    const float length = m_span.m_fLength, h = m_style.m_fSymbolHeight;
    // The ramp is the fraction of the span over which the load rises to full height. A triangle
    // rises to mid-span; a trapezoid with position 2 on a length of 8 gets 0.25. The cap of 0.5
    // stops the two ramps from overlapping.
    const float ramp = m_style.m_nKind == 3 ? 0.5f : std::min(0.5f, m_style.m_fPos / length);
    const bool flatEnds = ramp <= 1e-5f;
    // The smallest of the plateau, the rising ramp and the falling ramp wins. With a ramp of 0.25,
    // t = 0.125 gives half the height and t = 0.5 gives all of it. A vanishing ramp takes the flat
    // branch, which avoids dividing by zero.
    auto ordinate = [&](float t) { return flatEnds ? h : h * std::min({1.0f, t / ramp, (1.0f - t) / ramp}); };
    LineColor();
    m_span.Draw(m_canvas, m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
    // An even count of at least 2 puts a station exactly at mid-span, where the triangle has its
    // peak. A count of 5 becomes 4, and 1 becomes 2.
    const int n = std::max(2, 2 * (LoadArrowCount(m_style, length) / 2));
    std::vector<float> stations;
    for (int i = 0; i <= n; ++i) stations.push_back(static_cast<float>(i) / static_cast<float>(n));
    if (m_style.m_bArrows)
        for (int i = 0; i <= n; ++i) {
            const bool end = i == 0 || i == n;
            // On a ramped profile the end ordinates are zero, so an arrow there would have no
            // length.
            if (end && !flatEnds) continue;
            const float s = stations[i] * length;
            Arrow(Beside(s, ordinate(stations[i])), At(s), 0.0f, h);
        }
    std::vector<float> outline = stations;
    // The trapezoid's corners can fall between stations: with a ramp of 0.3 and four intervals,
    // 0.3 and 0.7 must be added or the outline would cut the corners. Sorting is needed because
    // Polyline joins points in list order.
    if (m_style.m_nKind == 4 && !flatEnds) {
        outline.push_back(ramp);
        outline.push_back(1.0f - ramp);
        std::sort(outline.begin(), outline.end());
    }
    std::vector<CFPoint> points;
    for (const float t : outline) points.push_back(Beside(t * length, ordinate(t)));
    Polyline(points);
    Text(Beside(0.5f * length, h), TangentAt(0.5f * length), m_style.m_fValue1);
}

void CLoadSymbolPainter::DrawPartial() {
    const float h = m_style.m_fSymbolHeight;
    // Both ends are scaled by the larger magnitude, so the values 10 and −5 with a symbol height
    // of 2 give the ordinates 2 and −1. If both values are practically zero, the strip is drawn at
    // full height instead of dividing by zero.
    const float largest = std::max(std::fabs(m_style.m_fValue1), std::fabs(m_style.m_fValue2));
    const float o1 = largest < 1e-5f ? h : h * m_style.m_fValue1 / largest;
    const float o2 = largest < 1e-5f ? h : h * m_style.m_fValue2 / largest;
    const float start = m_style.m_fPos, loaded = m_style.m_fLen;
    int n = LoadArrowCount(m_style, loaded);
    n = 2 * std::max(1, n / 2);
    // The outline starts and finishes on the span itself, so Polyline also draws the two closing
    // edges of the strip.
    std::vector<CFPoint> outline{At(start)};
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float s = start + t * loaded;
        const float o = o1 + t * (o2 - o1);
        const CFPoint end = Beside(s, o);
        outline.push_back(end);
        // Where the ordinate passes through zero, the arrow would have no length. With the values
        // 10 and −10 and four intervals, this drops the middle one; the outline point has already
        // been stored.
        if (!m_style.m_bArrows || std::fabs(o) < 1e-6f * h) continue;
        if (o > 0) Arrow(end, At(s), 0.0f, h);
        else Arrow(At(s), end, 0.0f, h);
    }
    outline.push_back(At(start + loaded));
    Polyline(outline);
    Text(Beside(start, o1), TangentAt(start), m_style.m_fValue1);
    Text(Beside(start + loaded, o2), TangentAt(start + loaded), m_style.m_fValue2);
}

void CLoadSymbolPainter::DrawProjected(bool vertical) {
    const CFPoint a = m_span.m_ptStart;
    // The load stands on the projection of the span, not on the span. From (0,0) to (4,3), the
    // vertical case gives a base of length 3 and the horizontal case one of length 4.
    const CFPoint b = vertical ? CFPoint{a.x, m_span.m_ptEnd.y} : CFPoint{m_span.m_ptEnd.x, a.y};
    const float h = m_style.m_fSymbolHeight;
    auto moved = [&](CFPoint p) {
        if (vertical) p.x -= h;
        else p.y += h;
        return p;
    };
    Line(a, b);
    Line(moved(a), moved(b));
    const float projected = vertical ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x);
    const int n = LoadArrowCount(m_style, projected);
    if (m_style.m_bArrows)
        for (int i = 0; i <= n; ++i) {
            CFPoint on;
            LerpPoint(a, b, static_cast<float>(i) / static_cast<float>(n), on);
            Arrow(moved(on), on, 0.0f, h);
        }
    CFPoint middle;
    LerpPoint(moved(a), moved(b), 0.5f, middle);
    Text(middle, vertical ? static_cast<float>(kLdjxPi / 2) : 0.0f, m_style.m_fValue1);
}

// This kind reads the style fields differently from the others: m_fLen is the position, m_fPos the
// moment, and the two values are the horizontal force and the force across the span.
void CLoadSymbolPainter::DrawCombined() {
    const float s = m_style.m_fLen;
    if (s > m_span.m_fLength + 1e-6f) return;
    // A component near zero is left out unless m_bZeroParts is 1, in which case it is drawn with
    // its zero value.
    auto shown = [&](float value) { return std::fabs(value) >= 1e-5f || m_style.m_bZeroParts == 1; };
    if (shown(m_style.m_fValue1)) DrawHorizontalForce(s, m_style.m_fValue1);
    if (shown(m_style.m_fValue2)) DrawForce(s, m_style.m_fValue2);
    if (shown(m_style.m_fPos)) DrawMoment(s, m_style.m_fPos);
}

void CLoadSymbolPainter::Draw() {
    switch (m_style.m_nKind) {
    case 0: DrawForce(m_style.m_fPos, m_style.m_fValue1); break;
    case 1:
        // A moment placed beyond the end of the span is dropped silently.
        if (m_style.m_fPos <= m_span.m_fLength) DrawMoment(m_style.m_fPos, m_style.m_fValue1);
        break;
    case 2: DrawUniform(); break;
    case 3:
    case 4: DrawFullSpanProfile(); break;
    case 5: DrawPartial(); break;
    case 6: DrawProjected(true); break;
    case 7: DrawProjected(false); break;
    case 8: DrawCombined(); break;
    default: break;
    }
}

}  // namespace

// The result is a number of intervals that callers divide by, so each path returns at least 1. A
// length of 6 with a spacing of 1.5 gives 4 intervals and therefore 5 arrows. A spacing near zero
// or a count below 1 falls back to 5.
int LoadArrowCount(const CLdjxLoadStyle& style, float loadedLength) {
    if (style.m_bBySpacing) {
        if (style.m_fArrowSpacing <= 1e-5f) return 5;
        return calcframe::ClampToInt(std::floor(loadedLength / style.m_fArrowSpacing), 1, std::numeric_limits<int>::max());
    }
    return style.m_nArrowCount < 1 ? 5 : style.m_nArrowCount;
}

void DrawLoadSymbol(CBase_SGT* canvas, const CLdjxCurve& span, const CLdjxLoadStyle& style) {
    // Leaving before Push_ENV keeps the push and pop paired. The test also rejects a span of zero
    // length before DrawFullSpanProfile divides by that length.
    if (!canvas || style.m_fScale * span.m_fLength < 1e-5f) return;
    canvas->Push_ENV();
    CLoadSymbolPainter(canvas, span, style).Draw();
    canvas->Pop_ENV();
}
