/*
 * Draws line-arc segments on a canvas as plain outlines, as polylines with width, with text along
 * them, with an arrow head or split into a thin and a wide part. The two free functions build a
 * temporary curve from end points and rise, then use its length, PointAt and SubCurve to place
 * their pieces. Shift and scale are applied at the moment of drawing, so the curve itself stays in
 * model units.
 */
#include <algorithm>
#include <winport/encoding.h>

#include "ldjxkit/ldjx_curve.h"
#include "ldjxkit/ldjx_draw.h"
#include "ldjxkit/ldjx_plane.h"

void CLdjxCurve::Draw(CBase_SGT* canvas, float dx, float dy, float scale) const {
    if (!canvas) return;
    if (m_nKind == kStraight) {
        DrawScaledLine(canvas, m_ptStart, m_ptEnd, dx, dy, scale);
    } else if (IsArc()) {
        // Clockwise kinds exchange their angles, so that the arc runs counter-clockwise from the
        // first angle to the second.
        const int swap = m_nKind == kMajorCw || m_nKind == kMinorCw ? 1 : 0;
        DrawScaledArc(canvas, m_ptCentre, m_fRadius, swap, m_fStartAngle, m_fEndAngle, dx, dy, scale);
    }
}

void CLdjxCurve::DrawBand(CBase_SGT* canvas, float startWidth, float endWidth, float dx, float dy,
                          float scale) const {
    if (!canvas) return;
    const float xs[2] = {scale * (m_ptStart.x + dx), scale * (m_ptEnd.x + dx)};
    const float ys[2] = {scale * (m_ptStart.y + dy), scale * (m_ptEnd.y + dy)};
    // A polyline bulge is the sagitta over half the chord, twice the rise ratio: a half circle has
    // rise 0.5 and bulge 1. A straight segment passes nearly 0.
    const float bulge[2] = {2.0f * m_fRise, 2.0f * m_fRise};
    const float w1[2] = {scale * startWidth, scale * endWidth};
    const float w2[2] = {scale * endWidth, scale * endWidth};
    canvas->Draw_Pline(2, xs, ys, bulge, w1, w2, 0);
}

void CLdjxCurve::DrawText(CBase_SGT* canvas, float t, int align, const std::string& text, float height, float,
                          float dx, float dy, float scale) const {
    // Text over the byte limit is dropped whole here, so the cut in DrawScaledText does not come
    // into play.
    if (!canvas || winport::GbkLength(text) > kLdjxMaxTextBytes) return;
    CFPoint p, q;
    float tangent = 0;
    PointAt(t, &p, nullptr, &tangent);
    q = p;
    // A second point one unit along the tangent gives the text its direction.
    OffsetPointPolar(q, 1, 1.0f, tangent);
    DrawScaledText(canvas, p, q, 0.0f, align, height, 0.0f, text, dx, dy, scale);
}

int DrawArrowHead(CBase_SGT* canvas, const CFPoint& start, const CFPoint& end, float rise, int endFlag, int absolute,
                  float arrowLength, float arrowWidth, float dx, float dy, float scale) {
    CLdjxCurve curve;
    curve.Set(start, end, rise, 1e-5f);
    curve.Draw(canvas, dx, dy, scale);
    const float length = curve.m_fLength;
    float arrow = absolute ? arrowLength : arrowLength * length;
    if (!canvas || arrow * scale < 1e-5f || length < 1e-7f) return 1;
    // The cap keeps the head shorter than the segment. With length 2 and a relative arrow of 0.25,
    // arrow is 0.5, back 0.25 and the base lies at t = 0.75.
    arrow = std::min(arrow, 0.8f * length);
    const float back = arrow / length;
    CFPoint base, tip;
    float tangent = 0;
    curve.PointAt(endFlag == 0 ? 1.0f - back : back, &base, nullptr, &tangent);
    curve.PointAt(endFlag == 0 ? 1.0f : 0.0f, &tip, nullptr, nullptr);
    // Two straight strokes run from half the width on either side of the base to the tip, on arcs
    // too.
    for (const float side : {0.5f, -0.5f}) {
        CFPoint foot = base;
        OffsetPointPolar(foot, 1, side * arrowWidth, static_cast<float>(tangent + kLdjxPi / 2));
        DrawScaledLine(canvas, foot, tip, dx, dy, scale);
    }
    return 1;
}

int DrawSplitSegment(CBase_SGT* canvas, const CFPoint& start, const CFPoint& end, float rise, int endFlag,
                     int absolute, float splitLength, float bandWidth, float dx, float dy, float scale) {
    if (!canvas) return 1;
    CLdjxCurve curve;
    curve.Set(start, end, rise, 1e-5f);
    const float length = curve.m_fLength;
    const float split = absolute ? splitLength : splitLength * length;
    // With no visible split, the whole segment is drawn at band width.
    if (split * scale < 1e-5f || length <= 0.0f) {
        curve.DrawBand(canvas, bandWidth, bandWidth, dx, dy, scale);
        return 1;
    }
    // A split longer than the segment is held at 1, so the thin part covers everything and the
    // band shrinks to a point.
    const float f = std::min(1.0f, split / length);
    CLdjxCurve thin, band;
    if (endFlag == 0) {
        curve.SubCurve(0.0f, f, thin);
        curve.SubCurve(f, 1.0f, band);
    } else {
        curve.SubCurve(1.0f - f, 1.0f, thin);
        curve.SubCurve(0.0f, 1.0f - f, band);
    }
    thin.DrawBand(canvas, 0.0f, 0.0f, dx, dy, scale);
    band.DrawBand(canvas, bandWidth, bandWidth, dx, dy, scale);
    return 1;
}
