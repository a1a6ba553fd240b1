// The design span's load diagram and the plan of a slab cell.

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/mt_load.h>

#include "caissonrebar/drawing_settings.h"
#include "caissonrebar/rc_span.h"

// The ordinates' positions are relative to (x0, y0): the base line adds that origin itself, while
// the load keeps relative coordinates and gets the origin in DrawMe.
void CMTRCSpan::DrawLoad(CBase_SGT* canvas, const float q[2], const float x[2], const float y[2], float height,
                         float angle, float x0, float y0, float scale) {
    if (!canvas) return;
    gravitymodel::CMTLoadFenBu load;
    load.x1 = x[0];
    load.y1 = y[0];
    load.x2 = x[1];
    load.y2 = y[1];
    load.Angle = angle;
    load.q1 = q[0];
    load.q2 = q[1];
    caissonrebar::SetLoadDisplay(load, height, 0.3 * scale);
    canvas->Draw_Line(x0 + x[0], y0 + y[0], x0 + x[1], y0 + y[1], 1);
    load.DrawMe(canvas, x0, y0, 1);
}

// Draws the cell centred on (x0, y0). A topEdge of 0 gives a fixed top edge, 1 a plain line, and
// other values leave it open.
void CMTRCSpan::DrawSlab(CBase_SGT* canvas, int topEdge, float Ly, float x0, float y0, float s) const {
    if (!canvas) return;
    // Paired with the Pop_ENV at the end, so a return added in between would leave the environment
    // pushed.
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    caissonrebar::ApplyDimensionStyle(*canvas, s);
    const float a = s * static_cast<float>(m_dL), b = s * Ly;
    // With m_dL = 4, Ly = 3, s = 100 and the centre at the origin, the edges lie at x = ±200 and y
    // = ±150.
    const float xl = x0 - a / 2, xr = x0 + a / 2, yb = y0 - b / 2, yt = y0 + b / 2;
    // Edges run anticlockwise so the hatch falls outside the cell.
    caissonrebar::DrawFixedEdge(*canvas, xl, yt, xl, yb, s);
    caissonrebar::DrawFixedEdge(*canvas, xl, yb, xr, yb, s);
    caissonrebar::DrawFixedEdge(*canvas, xr, yb, xr, yt, s);
    canvas->Draw_Dim_Points(xl, yb, xr, yb, calcframe::FormatTyped("%.3f", m_dL), 0, 1.0f);
    canvas->Draw_Dim_Points(xr, yb, xr, yt, calcframe::FormatTyped("%.3f", static_cast<double>(Ly)), 1, 1.0f);
    if (topEdge == 0)
        caissonrebar::DrawFixedEdge(*canvas, xr, yt, xl, yt, s);
    else if (topEdge == 1)
        canvas->Draw_Line(xr, yt, xl, yt, 1);
    // A cross marks the centre, each arm 0.275·s long.
    const float h = 0.275f * s;
    canvas->Draw_Line(x0 - h, y0, x0 + h, y0, 1);
    canvas->Draw_Line(x0, y0 - h, x0, y0 + h, 1);
    canvas->Pop_ENV();
}
