// Polylines (straight and bulged segments, thin or wide) and hatches (a
// solid fill of all loops in one odd-winding tessellation).

#include <algorithm>
#include <cmath>
#include <vector>

#include <glport/hint.h>
#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/state.h>
#include <glport/tess.h>

#include "dxf_painter_context.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x, y;
};

// The circle of a bulged segment P → Q: centre and radius
// c(1 + b²)/(2|b|), the centre left of P → Q for b > 0 and right for b < 0.
struct BulgeArc {
    Pt centre;
    double radius;
};

// Needs b other than zero, since it divides by b²; both callers sort out straight segments first.
// For P (0, 0), Q (2, 0) and b = 0.5, half the chord is 1, the arc height h is 0.5, the radius
// 1.25 and the centre (1, 0.75).
BulgeArc ArcOfBulge(Pt p, Pt q, double b) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    const double c = chord / 2.0;
    const double h = c * std::fabs(b);
    const double r = std::sqrt(c * c + h * h) / 2.0 * std::sqrt(1.0 + 1.0 / (b * b));
    const double side = b > 0 ? 1.0 : -1.0;
    // The unit normal left of P → Q. With coincident points it is zero, so the centre falls on the
    // point and the radius is zero, with no division by the chord.
    const double nx = chord > 0 ? -dy / chord : 0.0, ny = chord > 0 ? dx / chord : 0.0;
    const Pt mid{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0};
    // For |b| above 1 the arc is more than a half circle: h exceeds r, r - h turns negative and
    // the centre crosses to the other side of the chord.
    return {{mid.x + side * nx * (r - h), mid.y + side * ny * (r - h)}, r};
}

// Points of the bulged segment from P to Q in that order, stepped like arcs.
std::vector<Pt> BulgePoints(Pt p, Pt q, double b, int segments) {
    const BulgeArc arc = ArcOfBulge(p, q, b);
    // Angles are stepped upwards, that is counterclockwise. A negative bulge runs clockwise from P
    // to Q, so it is walked from Q to P and reversed at the end.
    const Pt from = b > 0 ? p : q, to = b > 0 ? q : p;
    double s = std::atan2(from.y - arc.centre.y, from.x - arc.centre.x);
    double e = std::atan2(to.y - arc.centre.y, to.x - arc.centre.x);
    // atan2 jumps at half a turn. For P (0, 2), Q (0, 0) and b = 0.5 the angles are about 127 and
    // -127 degrees; adding a turn gives 127 to 233, the short way past the jump.
    if (e < s) e += 2.0 * kPi;
    std::vector<Pt> points;
    spacekernel::view3d::ForEachArcAngle(s, e, segments, [&](double a) {
        points.push_back({arc.centre.x + arc.radius * std::cos(a), arc.centre.y + arc.radius * std::sin(a)});
    });
    if (b < 0) std::reverse(points.begin(), points.end());
    return points;
}

// Leaves the width and the enabled switches set; DrawPolyline calls it only in render mode, where
// its attribute push restores them.
void ThinLineQuality() {
    if (G_cPainterGLOption.m_nAntiAlias) {
        glport::LineWidth(1.2f);
        glport::Enable(GL_LINE_SMOOTH);
        glport::Enable(GL_BLEND);
        glport::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    } else {
        glport::LineWidth(0.5f);
    }
}

}  // namespace

int CDxfPainterGL::DrawPolyline(GLenum mode, ACAD_POLYLINE* e) {
    const bool render = mode == GL_RENDER;
    if (render) {
        glport::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
        const DXF_LTYPE* type = EntityLineType(*e);
        if (!type) {
            // Popped by hand because this method has no scope object. The matrix has not been
            // pushed yet, so nothing else needs undoing.
            glport::PopAttrib();
            return 0;
        }
        ApplyStipple(*type);
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    glport::PushMatrix();
    // The drawing model keeps no per-vertex flags, so the vertex filters of
    // flag words 2 and 4 keep every vertex.
    const std::vector<DxfVertex>& v = e->vertices;
    const std::size_t n = v.size();
    // Any nonzero flags value closes the outline: 4 vertices give 3 segments when open and 4 when
    // closed, the last one returning to vertex 0 through the modulo. Fewer than two vertices draw
    // nothing, yet the method still returns 1.
    const std::size_t segments = n < 2 ? 0 : (e->flags != 0 ? n : n - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const DxfVertex& P = v[i];
        const DxfVertex& Q = v[(i + 1) % n];
        const double w0 = P.startWidth / 2.0, w1 = Q.endWidth / 2.0;
        const bool wide = w0 > 0.001 || w1 > 0.001;
        const double z = P.z;
        // Flatter arcs are drawn straight. At the limit the radius is already about 5000 times
        // half the chord, and a bulge of zero must not reach ArcOfBulge.
        if (std::fabs(P.bulge) >= 0.0001) {
            const std::vector<Pt> pts =
                BulgePoints({P.x, P.y}, {Q.x, Q.y}, P.bulge, G_cPainterGLOption.m_nArcSegments);
            if (wide) {
                glport::Begin(GL_QUAD_STRIP);
                for (std::size_t k = 0; k < pts.size(); ++k) {
                    // The direction at a point is taken from its two neighbours, and at the ends
                    // from the one neighbour there is. The strip edges lie on the normal to it, so
                    // adjoining quads share an edge without gaps.
                    const Pt& a = pts[k == 0 ? 0 : k - 1];
                    const Pt& b = pts[k + 1 < pts.size() ? k + 1 : k];
                    const double len = std::hypot(b.x - a.x, b.y - a.y);
                    const double nx = len > 0 ? -(b.y - a.y) / len : 0.0, ny = len > 0 ? (b.x - a.x) / len : 0.0;
                    const double t = pts.size() > 1 ? double(k) / double(pts.size() - 1) : 0.0;
                    // The half width changes evenly with the point index: from 1 to 3 it is 2 at
                    // the middle point.
                    const double w = w0 + (w1 - w0) * t;
                    glport::Vertex3d(pts[k].x + nx * w, pts[k].y + ny * w, z);
                    glport::Vertex3d(pts[k].x - nx * w, pts[k].y - ny * w, z);
                }
            } else {
                if (render) ThinLineQuality();
                glport::Begin(GL_LINE_STRIP);
                for (const Pt& p : pts) glport::Vertex3d(p.x, p.y, z);
            }
            // Closes whichever Begin was issued above, the quad strip or the line strip.
            glport::End();
            continue;
        }
        if (wide) {
            const double dx = Q.x - P.x, dy = Q.y - P.y, len = std::hypot(dx, dy);
            const double nx = len > 0 ? -dy / len : 0.0, ny = len > 0 ? dx / len : 0.0;
            glport::Begin(GL_QUADS);
            glport::Vertex3d(P.x + nx * w0, P.y + ny * w0, P.z);
            glport::Vertex3d(P.x - nx * w0, P.y - ny * w0, P.z);
            glport::Vertex3d(Q.x - nx * w1, Q.y - ny * w1, Q.z);
            glport::Vertex3d(Q.x + nx * w1, Q.y + ny * w1, Q.z);
            glport::End();
        } else {
            if (render) ThinLineQuality();
            glport::Begin(GL_LINES);
            glport::Vertex3d(P.x, P.y, P.z);
            glport::Vertex3d(Q.x, Q.y, Q.z);
            glport::End();
        }
    }
    glport::PopMatrix();
    if (render) glport::PopAttrib();
    return 1;
}

int CDxfPainterGL::DrawHatch(GLenum mode, ACAD_HATCH* e) {
    // A hatch sends nothing outside render mode, so it cannot be hit through its fill in
    // selection.
    if (mode != GL_RENDER) return 1;
    // Every loop, whatever the pattern, is a contour of one solid fill.
    std::vector<std::vector<glport::TessPoint>> contours;
    for (const std::vector<DxfVertex>& loop : e->loops) {
        std::vector<glport::TessPoint> contour;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const DxfVertex& a = loop[i];
            // The modulo joins the last vertex to the first, so a bulge on the last vertex shapes
            // the closing segment.
            const DxfVertex& b = loop[(i + 1) % loop.size()];
            contour.push_back({{a.x, a.y, a.z}});
            // A straight segment needs no extra points, and b is added when its own turn comes.
            // Coincident vertices have no chord to build an arc on.
            if (a.bulge == 0.0f || (a.x == b.x && a.y == b.y)) continue;
            // 19 points between the vertices on the arc through them and the
            // point |b| × half the chord off the chord's midpoint.
            const BulgeArc arc = ArcOfBulge({a.x, a.y}, {b.x, b.y}, a.bulge);
            // The arc turns by 4·atan|b|, counterclockwise for a positive bulge. With b = 1 that
            // is a half turn in steps of 9 degrees, so from (0, 0) to (2, 0) the middle point k =
            // 10 is (1, -1).
            const double sweep = 4.0 * std::atan(std::fabs(a.bulge)) * (a.bulge > 0 ? 1.0 : -1.0);
            const double a0 = std::atan2(a.y - arc.centre.y, a.x - arc.centre.x);
            for (int k = 1; k < 20; ++k) {
                const double t = a0 + sweep * k / 20.0;
                contour.push_back(
                    {{arc.centre.x + arc.radius * std::cos(t), arc.centre.y + arc.radius * std::sin(t), a.z}});
            }
        }
        // The count includes arc points, so a loop of two bulged vertices, such as a full circle,
        // has 40 points and is kept, while two straight ones enclose nothing and are dropped.
        if (contour.size() >= 3) contours.push_back(std::move(contour));
    }
    glport::PushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
    float rgb[3];
    EntityColour(*e, rgb);
    glport::Color3fv(rgb);
    if (!contours.empty()) glport::TessellateContours(contours);
    glport::PopAttrib();
    return 1;
}
