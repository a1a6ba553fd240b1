// Geometry of the 2D model's lines: points, lengths, normals and the
// on-line test, for straight segments and counter-clockwise arcs.

#include <cmath>
#include <numbers>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/js_objects.h"

// Both node pointers must be linked before this runs, since they are read unchecked. A straight
// line interpolates without clamping t: from (0, 0) to (4, 2), t = 0.25 gives (1, 0.5), and t
// above 1 lands beyond the second node.
int CJsLine::GetXY(double t, double* x, double* y) {
    const CJsNode& a = *m_pNode[0];
    const CJsNode& b = *m_pNode[1];
    if (!m_bArc) {
        *x = a.m_fx + (b.m_fx - a.m_fx) * t;
        *y = a.m_fy + (b.m_fy - a.m_fy) * t;
        return 1;
    }
    const double radius = get_dist(m_fxc, m_fyc, a.m_fx, a.m_fy);
    const double start = get_line_angle(m_fxc, m_fyc, a.m_fx, a.m_fy);
    JH_GetXYOnArc(radius, start, GetLength(), m_fxc, m_fyc, t, *x, *y, 1e-6);
    return 1;
}

double CJsLine::_GetLength(double x0, double y0, double x1, double y1, double xc, double yc, int arc) {
    if (!arc) return get_dist(x0, y0, x1, y1);
    // The arc measure takes floats, so an arc's length carries single precision only, while a
    // straight length stays in double.
    return JH_GetLenArc(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(x0), static_cast<float>(y0),
                        static_cast<float>(x1), static_cast<float>(y1));
}

double CJsLine::GetLength() {
    return _GetLength(m_pNode[0]->m_fx, m_pNode[0]->m_fy, m_pNode[1]->m_fx, m_pNode[1]->m_fy, m_fxc, m_fyc, m_bArc);
}

// A straight line ignores t and gives its direction turned clockwise by a quarter turn. An arc
// gives the polar angle about its centre at fraction t of the sweep.
double CJsLine::GetMidAngle(double t) {
    const CJsNode& a = *m_pNode[0];
    const CJsNode& b = *m_pNode[1];
    if (!m_bArc)
        return JH_Set2PI(static_cast<float>(get_line_angle(a.m_fx, a.m_fy, b.m_fx, b.m_fy) - std::numbers::pi / 2));
    const double a0 = JH_Set2PI(static_cast<float>(get_line_angle(m_fxc, m_fyc, a.m_fx, a.m_fy)));
    double a1 = JH_Set2PI(static_cast<float>(get_line_angle(m_fxc, m_fyc, b.m_fx, b.m_fy)));
    // An arc that crosses the zero direction ends at a smaller angle than it starts. From 3π/2 to
    // π/2 the end becomes 5π/2 and the middle 2π; without the added turn the middle would be π, on
    // the opposite side.
    if (a1 < a0) a1 += 2 * std::numbers::pi;
    return JH_Set2PI(static_cast<float>(a0 + t * (a1 - a0)));
}

int CJsLine::PointInLine(double x, double y) {
    const CJsNode& a = *m_pNode[0];
    const CJsNode& b = *m_pNode[1];
    if (!m_bArc)
        return JH_TestPointIn_LineSection(static_cast<float>(x), static_cast<float>(y), static_cast<float>(a.m_fx),
                                          static_cast<float>(a.m_fy), static_cast<float>(b.m_fx),
                                          static_cast<float>(b.m_fy), 1e-4)
                   ? 1
                   : 0;
    const double r0 = get_dist(m_fxc, m_fyc, a.m_fx, a.m_fy), r = get_dist(m_fxc, m_fyc, x, y);
    // The radius is tested first, within 1e-4 of length. The angle tests below use 1e-4 radians,
    // so their slack along the arc grows with the radius.
    if (std::fabs(r - r0) > 1e-4) return 0;
    const double a0 = get_line_angle(m_fxc, m_fyc, a.m_fx, a.m_fy);
    const double a1 = get_line_angle(m_fxc, m_fyc, b.m_fx, b.m_fy);
    const double p = get_line_angle(m_fxc, m_fyc, x, y);
    // Here the arc passes the zero direction, so either side may hold the point: from 3π/2 to π/2,
    // an angle of 0.1 passes and π fails. Equal end angles accept the whole circle.
    if (a0 >= a1) return p > a0 - 1e-4 || p < a1 + 1e-4 ? 1 : 0;
    return p > a0 - 1e-4 && p < a1 + 1e-4 ? 1 : 0;
}
