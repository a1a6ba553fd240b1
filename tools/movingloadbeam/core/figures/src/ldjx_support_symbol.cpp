// The support symbols: hinge on two links, fixed end, spring, link, free
// hinge and roller, each hanging from the support point.

#include <algorithm>
#include <cmath>
#include <string>

#include <ldjxkit/ldjx_draw.h>
#include <ldjxkit/ldjx_plane.h>

#include "movingloadbeam/ldjx_symbols.h"

namespace {

class CSupportSymbolPainter {
public:
    CSupportSymbolPainter(CBase_SGT* canvas, const CLdjxSupportStyle& style)
        : m_canvas(canvas), m_style(style), m_point{style.m_fX, style.m_fY} {}

    void Draw();

private:
    static CFPoint Moved(CFPoint p, float distance, double angle) {
        OffsetPointPolar(p, 1, distance, static_cast<float>(angle));
        return p;
    }
    void Line(const CFPoint& p, const CFPoint& q) {
        DrawScaledLine(m_canvas, p, q, m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
    }
    void Circle(const CFPoint& c) {
        DrawScaledCircle(m_canvas, c, m_style.m_fRadius, m_style.m_fOffsetX, m_style.m_fOffsetY, m_style.m_fScale);
    }
    // A line between the edges of the circles about p and q.
    void Link(const CFPoint& p, const CFPoint& q) {
        float distance = 0, angle = 0;
        DistanceAndAngle(p, q, &distance, &angle, 1e-7f);
        if (distance <= 2 * m_style.m_fRadius) return;
        Line(Moved(p, m_style.m_fRadius, angle), Moved(q, -m_style.m_fRadius, angle));
    }
    // The base line of the symbol's width centred on `centre` along
    // `direction`, with nine hatch strokes at eighths of it leaning at the
    // hatch turn × 45° from `lean`.
    void HatchedBase(const CFPoint& centre, double direction, double lean);
    // The base across α at the symbol's height.
    void BaseAcross() { HatchedBase(Along(m_style.m_fHeight), m_style.m_fAlpha + kLdjxPi / 2, m_style.m_fAlpha); }
    CFPoint Along(float distance) const { return Moved(m_point, distance, m_style.m_fAlpha); }
    void Spring();

    CBase_SGT* m_canvas;
    const CLdjxSupportStyle& m_style;
    CFPoint m_point;
};

void CSupportSymbolPainter::HatchedBase(const CFPoint& centre, double direction, double lean) {
    const float half = 0.5f * m_style.m_fWidth;
    const CFPoint from = Moved(centre, -half, direction);
    Line(from, Moved(centre, half, direction));
    const double stroke = lean + m_style.m_nHatchTurn * kLdjxPi / 4;
    for (int i = 0; i <= 8; ++i) {
        const CFPoint foot = Moved(from, m_style.m_fWidth * static_cast<float>(i) / 8.0f, direction);
        Line(foot, Moved(foot, 2 * m_style.m_fRadius, stroke));
    }
}

void CSupportSymbolPainter::Spring() {
    const int turns = std::max(2, m_style.m_nSpringTurns);
    const float h = m_style.m_fHeight, pitch = h / static_cast<float>(turns);
    const float sway = h / (4.0f * static_cast<float>(turns));
    const double across = m_style.m_fAlpha + kLdjxPi / 2;
    const float dx = m_style.m_fOffsetX, dy = m_style.m_fOffsetY, s = m_style.m_fScale;
    DrawScaledMoveTo(m_canvas, m_point, dx, dy, s);
    for (int k = 0; k < turns; ++k) {
        const float start = pitch * static_cast<float>(k);
        DrawScaledLineTo(m_canvas, Moved(Along(start + 0.25f * pitch), sway, across), dx, dy, s);
        DrawScaledLineTo(m_canvas, Moved(Along(start + 0.75f * pitch), -sway, across), dx, dy, s);
        DrawScaledLineTo(m_canvas, Along(start + pitch), dx, dy, s);
    }
    BaseAcross();
    if (!m_style.m_bLabel) return;
    m_canvas->SetCurColor(m_style.m_nLabelColor);
    const CFPoint middle = Moved(Along(0.5f * h), 2 * sway, across);
    const CFPoint ahead = Moved(middle, 1.0f, m_style.m_fAlpha);
    const float height = std::min(m_style.m_fLabelHeight, h);
    // The kit cuts the label to its longest drawable length.
    DrawScaledText(m_canvas, middle, ahead, 0.0f, -1, height, 0.0f, m_style.m_strLabel, dx, dy, s);
}

void CSupportSymbolPainter::Draw() {
    m_canvas->SetCurColor(m_style.m_nLineColor);
    const float r = m_style.m_fRadius;
    const double across = m_style.m_fAlpha + kLdjxPi / 2;
    switch (m_style.m_nKind) {
    case 1: {
        // The base circles sit on the base.
        const CFPoint middle = Along(m_style.m_fHeight - r);
        const float half = 0.5f * m_style.m_fCircleSpacing;
        const CFPoint left = Moved(middle, -half, across), right = Moved(middle, half, across);
        for (const CFPoint& c : {m_point, left, right}) Circle(c);
        Link(m_point, left);
        Link(m_point, right);
        BaseAcross();
        break;
    }
    case 2: HatchedBase(m_point, m_style.m_fBeta, m_style.m_fBeta + kLdjxPi); break;
    case 3: Spring(); break;
    case 4: {
        const CFPoint foot = Along(m_style.m_fHeight - r);
        Circle(m_point);
        Circle(foot);
        Link(m_point, foot);
        BaseAcross();
        break;
    }
    case 5: Circle(m_point); break;
    case 6: {
        // A roller: the circle beside the point along β, rolling on a base
        // along β tangent to it on the side of α.
        const CFPoint centre = Moved(m_point, r, m_style.m_fBeta);
        Circle(centre);
        HatchedBase(Moved(centre, r, m_style.m_fAlpha), m_style.m_fBeta, m_style.m_fBeta + kLdjxPi);
        break;
    }
    default: break;
    }
}

}  // namespace

void DrawSupportSymbol(CBase_SGT* canvas, const CLdjxSupportStyle& style) {
    if (!canvas || style.m_nKind < 1 || style.m_nKind > 6) return;
    canvas->Push_ENV();
    CSupportSymbolPainter(canvas, style).Draw();
    canvas->Pop_ENV();
}
