// Lines, curves, areas, texts and insertions.
#include <cmath>

#include "drawpens/pen_jt.h"
#include "pen_angles.h"

namespace {

// Vertices from (x0, y0) by n offsets or polar steps.
std::vector<float> Walk(float x0, float y0, int n, const float* p1, const float* p2, bool polar, bool wantX) {
    // The start point counts as a vertex, so n steps give n + 1 values. One call returns one
    // coordinate, and callers run it twice with the same steps to get matching x and y arrays.
    std::vector<float> out{wantX ? x0 : y0};
    double x = x0, y = y0;
    for (int i = 0; i < n; ++i) {
        // A polar step is a length in p1 and an absolute angle in degrees in p2, not a turn from
        // the previous step. From (0,0), the steps (10, 0) and (5, 90) reach (10,0) and then
        // (10,5). The sums stay in double so that rounding does not build up along the path.
        x += polar ? p1[i] * std::cos(p2[i] * kDeg) : p1[i];
        y += polar ? p1[i] * std::sin(p2[i] * kDeg) : p2[i];
        out.push_back(static_cast<float>(wantX ? x : y));
    }
    return out;
}

}  // namespace

void CPenJT::MoveTo(float x, float y) {
    m_fCurX = x;
    m_fCurY = y;
}

void CPenJT::MoveTo_Relative(float p1, float p2, bool polar) {
    // With polar set, p1 is a length and p2 an angle in degrees; otherwise they are x and y
    // offsets from the current point.
    MoveTo(m_fCurX + (polar ? _DX(p1, p2) : p1), m_fCurY + (polar ? _DY(p1, p2) : p2));
}

int CPenJT::LineTo(float x, float y, bool pline) {
    PenLine(6, m_fCurX, m_fCurY, x, y, pline, nullptr, nullptr);
    return 1;
}

int CPenJT::LineTo_Relative(int kind, float p1, float p2, bool polar, bool pline, const char* layer,
                            const char* color) {
    const float x = m_fCurX + (polar ? _DX(p1, p2) : p1), y = m_fCurY + (polar ? _DY(p1, p2) : p2);
    PenLine(kind, m_fCurX, m_fCurY, x, y, pline, layer, color);
    return 1;
}

int CPenJT::Draw_Line(int kind, float x1, float y1, float x2, float y2, bool pline, const char* layer,
                      const char* color) {
    PenLine(kind, x1, y1, x2, y2, pline, layer, color);
    return 1;
}

int CPenJT::Draw_Lines(int n, const float* xs, const float* ys, bool pline) {
    if (n < 2 || !xs || !ys) return 0;
    // Each of the n - 1 segments goes to PenLine on its own, with no layer or color override.
    for (int i = 0; i + 1 < n; ++i) PenLine(6, xs[i], ys[i], xs[i + 1], ys[i + 1], pline, nullptr, nullptr);
    return 1;
}

int CPenJT::Draw_Lines(float x0, float y0, int n, const float* p1, const float* p2, bool polar, bool pline) {
    if (n < 1 || !p1 || !p2) return 0;
    const auto xs = Walk(x0, y0, n, p1, p2, polar, true), ys = Walk(x0, y0, n, p1, p2, polar, false);
    // The walk adds the start point, hence n + 1 points for n steps.
    return Draw_Lines(n + 1, xs.data(), ys.data(), pline);
}

// Without pline the result is an arc entity and w1 and w2 have no effect. With pline it is a
// two-vertex polyline, which can taper from w1 to w2; a negative width selects the look's width,
// while zero stays zero.
int CPenJT::Draw_Arc(int kind, float cx, float cy, float r, float a0, float a1, bool pline, float w1, float w2,
                     const char* layer, const char* color) {
    if (r <= 0) return 0;
    const Look look = LookOf(kind, layer, color);
    if (!pline) {
        EmitArc(look, cx, cy, r, a0, a1);
        return 1;
    }
    // fmod keeps the sign of a1 - a0, so a negative remainder is lifted by a full turn to run
    // counter-clockwise. From 350 to 10 the difference is -340 and the sweep 20.
    double sweep = std::fmod(a1 - a0, 360.0);
    if (sweep <= 0) sweep += 360.0;
    const float ws = w1 < 0 ? look.width : Abs(w1), we = w2 < 0 ? look.width : Abs(w2);
    // A polyline bulge is the tangent of a quarter of the arc's angle: a 90 degree sweep gives
    // tan(22.5°), about 0.414.
    const float bulge = static_cast<float>(std::tan(sweep * kDeg / 4));
    // The bulge and widths belong to the segment that leaves a vertex, so the last vertex of this
    // open polyline carries zeros.
    EmitPolyline(look,
                 {{cx + _DX(r, a0), cy + _DY(r, a0), 0, bulge, ws, we},
                  {static_cast<float>(cx + r * std::cos((a0 + sweep) * kDeg)),
                   static_cast<float>(cy + r * std::sin((a0 + sweep) * kDeg)), 0, 0, 0, 0}},
                 false);
    return 1;
}

int CPenJT::Draw_Circle(int kind, float cx, float cy, float r, bool pline, const char* layer, const char* color) {
    if (r <= 0) return 0;
    const Look look = LookOf(kind, layer, color);
    // A circle entity has no width, so a wide one is drawn as a closed polyline of two half
    // circles. Each has bulge 1, the tangent of 180 / 4 degrees.
    if (pline && look.width > 0)
        EmitPolyline(look, {{cx - r, cy, 0, 1, look.width, look.width}, {cx + r, cy, 0, 1, look.width, look.width}},
                     true);
    else
        EmitCircle(look, cx, cy, r);
    return 1;
}

int CPenJT::Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, int type,
                       const char* layer, const char* color) {
    return Draw_PLine(kind, n, xs, ys, bulges, nullptr, nullptr, type, layer, color);
}

// Null bulges mean straight segments, and null widths mean the look's width throughout. Arrays
// that are given must hold n values, one for each vertex. The lowest bit of type closes the
// outline.
int CPenJT::Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, const float* w1s,
                       const float* w2s, int type, const char* layer, const char* color) {
    if (n < 2 || !xs || !ys) return 0;
    const Look look = LookOf(kind, layer, color);
    std::vector<DxfVertex> v;
    for (int i = 0; i < n; ++i)
        v.push_back({xs[i], ys[i], 0, bulges ? bulges[i] : 0.0f, w1s ? Abs(w1s[i]) : look.width,
                     w2s ? Abs(w2s[i]) : look.width});
    EmitPolyline(look, std::move(v), (type & 1) != 0);
    return 1;
}

int CPenJT::Draw_PLine(int kind, float x0, float y0, int n, const float* p1, const float* p2, bool polar,
                       const float* bulges, int type, const char* layer, const char* color) {
    return Draw_PLine(kind, x0, y0, n, p1, p2, polar, bulges, nullptr, nullptr, type, layer, color);
}

// The n steps become n + 1 vertices, so bulges, w1s and w2s, when given, need n + 1 values, one
// more than p1 and p2.
int CPenJT::Draw_PLine(int kind, float x0, float y0, int n, const float* p1, const float* p2, bool polar,
                       const float* bulges, const float* w1s, const float* w2s, int type, const char* layer,
                       const char* color) {
    if (n < 1 || !p1 || !p2) return 0;
    const auto xs = Walk(x0, y0, n, p1, p2, polar, true), ys = Walk(x0, y0, n, p1, p2, polar, false);
    return Draw_PLine(kind, n + 1, xs.data(), ys.data(), bulges, w1s, w2s, type, layer, color);
}

int CPenJT::Draw_DoNut(float x, float y, float r1, float r2) {
    // The radii may come in either order; after the swap r2 is the larger, so the next test
    // rejects the call only when neither is positive.
    if (r2 < r1) std::swap(r1, r2);
    if (r2 <= 0) return 0;
    // The ring is a wide polyline along the middle radius. Radii 2 and 4 give r = 3 and w = 2,
    // which covers 2 to 4. Equal radii leave no band and become a plain circle.
    const float r = (r1 + r2) / 2, w = r2 - r1;
    if (w <= 0) return Draw_Circle(6, x, y, r1);
    EmitPolyline(LookOf(6), {{x - r, y, 0, 1, w, w}, {x + r, y, 0, 1, w, w}}, true);
    return 1;
}

int CPenJT::Draw_Solid(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    const float xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    EmitSolid(LookOf(6), xs, ys);
    return 1;
}

int CPenJT::Draw_Rectangle_P(float x0, float y0, float x1, float y1, bool pline) {
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    if (!pline) {
        // The look is copied and its width cleared, so this outline is thin whatever width kind 6
        // has; the pline branch keeps that width.
        const Look look = [&] { Look l = LookOf(6); l.width = 0; return l; }();
        EmitPolyline(look, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
        return 1;
    }
    return Draw_PLine(6, 4, xs, ys, nullptr, 1);
}

// The rectangle turns about its corner (x, y): lx runs along the angle and ly a quarter turn to
// the left of it. At 90 degrees with x = y = 0, lx = 4 and ly = 2, the corners are (0,0), (0,4),
// (-2,4) and (-2,0).
int CPenJT::Draw_Rectangle_LB(float x, float y, float lx, float ly, float angle, bool pline) {
    const float c = static_cast<float>(std::cos(angle * kDeg)), s = static_cast<float>(std::sin(angle * kDeg));
    const float xs[4] = {x, x + lx * c, x + lx * c - ly * s, x - ly * s};
    const float ys[4] = {y, y + lx * s, y + lx * s + ly * c, y + ly * c};
    if (!pline) {
        Look look = LookOf(6);
        look.width = 0;
        EmitPolyline(look, {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}}, true);
        return 1;
    }
    return Draw_PLine(6, 4, xs, ys, nullptr, 1);
}

int CPenJT::Draw_Hatch(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>& bulges,
                       const std::string& /*patFile*/, const std::string& patName, float angle, float scale,
                       bool /*isDouble*/, bool /*associative*/, int /*style*/) {
    // Only points with both coordinates count, so the shorter array sets the length. bulges may be
    // shorter still: missing entries are straight edges.
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return 0;
    const Look look = LookOf(6, nullptr, m_strHatchColor.c_str());
    auto h = std::make_unique<ACAD_HATCH>();
    h->solid = SameName(patName, "SOLID");
    h->pattern = h->solid ? "SOLID" : (patName.empty() ? "ANSI31" : patName);
    // The boundary passes through Map below, so the insertion angle is added here to turn the
    // pattern as well.
    h->patternAngle = angle + m_fInsAngle;
    h->patternScale = scale > 0 ? scale : 1.0f;
    std::vector<DxfVertex> loop;
    for (std::size_t i = 0; i < n; ++i) {
        // The hatch goes straight to Add rather than through an Emit method, so its points must be
        // mapped here.
        const CFPoint p = Map(xs[i], ys[i]);
        loop.push_back({p.x, p.y, 0, i < bulges.size() ? bulges[i] : 0.0f});
    }
    h->loops.push_back(std::move(loop));
    EnsureLayer(look.layer);
    h->m_strLayer = look.layer;
    // A color text that parses to a negative number falls back to the layer's color.
    h->m_nColor = ParseColorText(look.color) < 0 ? kColorByLayer : ParseColorText(look.color);
    Add(std::move(h));
    return 1;
}

int CPenJT::Draw_3DFace(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    const Look look = LookOf(6);
    auto f = std::make_unique<ACAD_3DFACE>();
    const float xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    // As with the hatch, the face is built here and handed to Add, so each corner is mapped first.
    for (int k = 0; k < 4; ++k) f->pts[k] = Map(xs[k], ys[k]);
    EnsureLayer(look.layer);
    f->m_strLayer = look.layer;
    f->m_nColor = ParseColorText(look.color) < 0 ? kColorByLayer : ParseColorText(look.color);
    Add(std::move(f));
    return 1;
}

// ---- texts ----

int CPenJT::Draw_Text(int kind, float x, float y, float angle, const std::string& text, const char* pos,
                      const char* layer, const char* color) {
    if (text.empty()) return 0;
    // The kind chooses the height through GetCurZiGao, and kind 5 also switches to the steel text
    // style.
    EmitText(LookOf(kind, layer, color), x, y, angle, text, GetCurZiGao(kind), kind == 5 ? m_strSteelStyle : m_strCurStyle,
             pos);
    return 1;
}

int CPenJT::Draw_Text(float x, float y, float angle, const std::string& text, float h, const char* pos) {
    if (text.empty()) return 0;
    // The height given by the caller is multiplied by TextHightScale, and its sign is ignored.
    EmitText(LookOf(6), x, y, angle, text, Abs(h) * TextHightScale, m_strCurStyle, pos);
    return 1;
}

// ---- insertion ----

int CPenJT::InsertDxf(const DXF* src, float x, float y, float angleDeg, float sx, float sy) {
    if (!src) return 0;
    const CFPoint at = Map(x, y);
    // The pen's own insertion is combined with the caller's: the position is mapped, the angles
    // add and the scales multiply. The base class is named explicitly to reach its version instead
    // of this one.
    return DXF::InsertDxf(src, at.x, at.y, angleDeg + m_fInsAngle, sx * m_fInsScale, sy * m_fInsScale);
}

// Each array may be null: no move, no rotation or a scale of 1. Rotations are in degrees about x,
// y and z, applied in that order.
int CPenJT::InsertDxf(const DXF* src, const float move[3], const float rot[3], const float scale[3]) {
    if (!src) return 0;
    const double ax = rot ? rot[0] * kDeg : 0, ay = rot ? rot[1] * kDeg : 0, az = (rot ? rot[2] : 0) * kDeg;
    // R = Rz(insert angle + az) · Ry(ay) · Rx(ax), row-major.
    const double cz = std::cos(az + m_fInsAngle * kDeg), sz = std::sin(az + m_fInsAngle * kDeg);
    const double cy = std::cos(ay), sy = std::sin(ay), cx = std::cos(ax), sx = std::sin(ax);
    // With only a z angle of 90 the rows are (0,-1,0), (1,0,0) and (0,0,1), which takes the x axis
    // to the y axis.
    const double r[9] = {cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx,
                         sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx,
                         -sy,     cy * sx,                cy * cx};
    float lambda[9];
    for (int i = 0; i < 9; ++i) lambda[i] = static_cast<float>(r[i]);
    const CFPoint at = Map(move ? move[0] : 0.0f, move ? move[1] : 0.0f);
    // Map takes only x and y, so the height is scaled separately.
    const float origin[3] = {at.x, at.y, (move ? move[2] : 0.0f) * m_fInsScale};
    const float s[3] = {(scale ? scale[0] : 1.0f) * m_fInsScale, (scale ? scale[1] : 1.0f) * m_fInsScale,
                        (scale ? scale[2] : 1.0f) * m_fInsScale};
    return DXF::InsertDxf(src, origin, lambda, s);
}
