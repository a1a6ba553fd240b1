// Reinforcement: dot bars, bar polylines with hooks and legs, stirrups,
// slab bars and ties.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "drawpens/pen_jt.h"
#include "pen_angles.h"

// Draws n + 1 dots along a ray from (x, y). dists holds n + 1 values, each the distance from the
// dot before, and dists[0] shifts the first dot off the start: n = 2 with {0, 5, 5} puts dots at
// 0, 5 and 10. Null is accepted just for n = 0, which gives one dot at (x, y).
int CPenJT::Draw_DotSteel(float x, float y, float angle, int n, const float* dists, const char* layer,
                          const char* color) {
    if (n < 0 || (n > 0 && !dists)) return 0;
    const Look look = LookOf(9, layer, color);
    double t = 0;
    for (int i = 0; i <= n; ++i) {
        t += dists ? dists[i] : 0.0f;
        EmitDot(look, x + _DX(static_cast<float>(t), angle), y + _DY(static_cast<float>(t), angle), Sym(DotSteelDia));
    }
    return 1;
}

int CPenJT::Draw_DotSteels(int n, const float* xs, const float* ys, const float* dxs, const float* dys) {
    if (n < 1 || !xs || !ys) return 0;
    const Look look = LookOf(9);
    for (int i = 0; i < n; ++i)
        EmitDot(look, xs[i] + (dxs ? dxs[i] : 0.0f), ys[i] + (dys ? dys[i] : 0.0f), Sym(DotSteelDia));
    return 1;
}

// Draws n + 1 dots, but unlike Draw_DotSteel it takes n steps, because the first dot sits at a0
// itself. a0 = 0 with steps {90, 90, 90} gives dots at 0, 90, 180 and 270 degrees.
int CPenJT::Draw_DotSteels_Circle(float cx, float cy, float r, float a0, int n, const float* steps) {
    if (r <= 0 || n < 0 || (n > 0 && !steps)) return 0;
    const Look look = LookOf(9);
    float a = a0;
    for (int i = 0; i <= n; ++i) {
        if (i > 0) a += steps[i - 1];
        EmitDot(look, cx + _DX(r, a), cy + _DY(r, a), Sym(DotSteelDia));
    }
    return 1;
}

namespace {

// The hook at an end point p of a bar whose last segment runs along angle
// `out` (pointing away from the bar); side ±1 chooses the turn. Returns
// the hook's points after p, outwards.
std::vector<DxfVertex> Hook(int kind, float px, float py, float out, float side, float lineLen, float curveLen,
                            float curveDia) {
    // Other kinds leave the list empty, so the bar ends plainly at p. With p = (50, 0), out = 0,
    // side = 1, curveDia = 4 and curveLen = 10, kind 2 returns (50, 4) and (40, 4). The bulge that
    // makes the first stretch a half circle is set by Draw_PLineSteel.
    std::vector<DxfVertex> v;
    if (kind == 1) {
        const float a = out + side * 135.0f;
        v.push_back({px + CPenJT::_DX(lineLen, a), py + CPenJT::_DY(lineLen, a)});
    } else if (kind == 2) {
        // A half circle back beside the bar, then a straight end.
        const float ex = px + CPenJT::_DX(curveDia, out + side * 90.0f);
        const float ey = py + CPenJT::_DY(curveDia, out + side * 90.0f);
        v.push_back({ex, ey});
        v.push_back({ex + CPenJT::_DX(curveLen, out + 180.0f), ey + CPenJT::_DY(curveLen, out + 180.0f)});
    }
    return v;
}

}  // namespace

// Joins start hook, bar points and end hook into one open polyline; the two overloads below end
// here. Both hooks lie left of the running direction, or right of it with dish. Null bulges mean
// straight segments, otherwise n values are read.
int CPenJT::Draw_PLineSteel(int kind, int n, const float* xs, const float* ys, const float* bulges, int hook1,
                            int hook2, int dish, int width) {
    if (n < 2 || !xs || !ys) return 0;
    Look look = LookOf(kind);
    // 0 gives a zero width, 1 the steel width times the line scale, and other values keep what
    // LookOf chose for the kind.
    look.width = width == 0 ? 0.0f : width == 1 ? Abs(SteelWidth1) * LineWidthScale : look.width;
    const float side = dish ? -1.0f : 1.0f;
    const float lineLen = Sym(LineHookLen), curveLen = Sym(CurveHookLen), curveDia = Sym(CurveHookDia);
    std::vector<DxfVertex> v;
    // The start hook looks back along the bar, so it needs the opposite turn to land on the same
    // side. For a bar from (0, 0) to (50, 0), 180 - 135 = 45 points up, as does 0 + 135 at the far
    // end.
    auto start = Hook(hook1, xs[0], ys[0], _A(xs[1], ys[1], xs[0], ys[0]), -side, lineLen, curveLen, curveDia);
    // Hook lists its points outwards, while the polyline begins at the hook's tip, hence the
    // reversed order.
    for (auto it = start.rbegin(); it != start.rend(); ++it) v.push_back(*it);
    for (int i = 0; i < n; ++i) v.push_back({xs[i], ys[i], 0, bulges ? bulges[i] : 0.0f});
    if (hook1 == 2) v[1].bulge = side;  // the half circle into the bar
    // Taken before the end hook is appended: a bulge shapes the segment that starts at its vertex,
    // so this vertex governs the way into that hook. Without a half circle there, the caller's
    // last bulge is cleared to keep that segment straight.
    const std::size_t last = v.size() - 1;
    auto end = Hook(hook2, xs[n - 1], ys[n - 1], _A(xs[n - 2], ys[n - 2], xs[n - 1], ys[n - 1]), side, lineLen,
                    curveLen, curveDia);
    if (hook2 == 2) v[last].bulge = side;
    else v[last].bulge = 0;
    v.insert(v.end(), end.begin(), end.end());
    for (auto& p : v) p.startWidth = p.endWidth = look.width;
    EmitPolyline(look, std::move(v), false);
    return 1;
}

// (p1, p2) is length and angle when polar, else the offset to the far end. Legs stand at right
// angles, left of the bar or right with dish, and a length of 0 or less omits one. A bar 100 long
// with len1 = 20 alone becomes (0, 20), (0, 0), (100, 0).
int CPenJT::Draw_PLineSteel(int kind, float x0, float y0, float p1, float p2, float len1, float len2, int hook1,
                            int hook2, bool polar, int dish) {
    const float x1 = x0 + (polar ? _DX(p1, p2) : p1), y1 = y0 + (polar ? _DY(p1, p2) : p2);
    if (x0 == x1 && y0 == y1) return 0;
    const float a = _A(x0, y0, x1, y1), leg = a + (dish ? -90.0f : 90.0f);
    std::vector<float> xs, ys;
    if (len1 > 0) {
        xs.push_back(x0 + _DX(len1, leg));
        ys.push_back(y0 + _DY(len1, leg));
    }
    xs.insert(xs.end(), {x0, x1});
    ys.insert(ys.end(), {y0, y1});
    if (len2 > 0) {
        xs.push_back(x1 + _DX(len2, leg));
        ys.push_back(y1 + _DY(len2, leg));
    }
    return Draw_PLineSteel(kind, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, hook1, hook2, dish);
}

// Each step starts from the point before it, so n steps make n + 1 points, and bulges, when not
// null, must hold n + 1 values too.
int CPenJT::Draw_PLineSteel(int kind, float x0, float y0, int n, const float* p1, const float* p2,
                            const float* bulges, int hook1, int hook2, bool polar, int dish) {
    if (n < 1 || !p1 || !p2) return 0;
    std::vector<float> xs{x0}, ys{y0};
    for (int i = 0; i < n; ++i) {
        xs.push_back(xs.back() + (polar ? _DX(p1[i], p2[i]) : p1[i]));
        ys.push_back(ys.back() + (polar ? _DY(p1[i], p2[i]) : p2[i]));
    }
    return Draw_PLineSteel(kind, n + 1, xs.data(), ys.data(), bulges, hook1, hook2, dish);
}

// The stirrup is turned by angle about its corner (x, y). Ring i is inset by i * offset on all
// four sides: 40 x 60 with offset 5 gives a second ring of 30 x 50.
int CPenJT::Draw_RectBinder(float x, float y, float w, float h, float angle, int nList, float offset) {
    if (w <= 0 || h <= 0) return 0;
    const Look look = LookOf(6);
    const float c = static_cast<float>(std::cos(angle * kDeg)), s = static_cast<float>(std::sin(angle * kDeg));
    for (int i = 0; i < std::max(1, nList); ++i) {
        const float d = i * offset, lw = w - 2 * d, lh = h - 2 * d;
        // Ends the rings once the inset uses up a side: width 40 with offset 15 gives 40, then 10,
        // and the third would be -20.
        if (lw <= 0 || lh <= 0) break;
        const auto P = [&](float u, float v) { return DxfVertex{x + (d + u) * c - (d + v) * s, y + (d + u) * s + (d + v) * c, 0, 0, look.width, look.width}; };
        EmitPolyline(look, {P(0, 0), P(lw, 0), P(lw, lh), P(0, lh)}, true);
        if (m_nBinderStyle == 0) {
            // 135° hooks into the section from the top-left corner.
            const float hook = Sym(LineHookLen);
            // One from the top edge, one from the left edge, beside the corner.
            for (const DxfVertex& from : {P(hook * 0.25f, lh), P(0, lh - hook * 0.25f)}) {
                EmitLine(look, from.x, from.y, from.x + _DX(hook, angle - 45.0f), from.y + _DY(hook, angle - 45.0f));
            }
        }
    }
    return 1;
}

// The centre is the mean of the corners, and offset is measured towards it, not square to the
// edges. In a square of side 100 a corner is 70.7 away, so offset 10 pulls the edges in by about
// 7.1.
int CPenJT::Draw_PolygonBinder(int n, const float* xs, const float* ys, int nList, float offset, int hookAt) {
    if (n < 3 || !xs || !ys) return 0;
    const Look look = LookOf(6);
    double cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        cx += xs[i] / n;
        cy += ys[i] / n;
    }
    const bool hooked = m_nBinderStyle == 0 && hookAt >= 0 && hookAt < n;
    // Further rings move each corner `offset` towards the centroid.
    for (int k = 0; k < std::max(1, nList); ++k) {
        std::vector<DxfVertex> v;
        for (int i = 0; i < n; ++i) {
            const double dx = cx - xs[i], dy = cy - ys[i], len = std::hypot(dx, dy);
            // The cap at 1 collapses a corner onto the centre instead of carrying it out the far
            // side; a corner already there has no direction and stays.
            const double t = len > 0 ? std::min(1.0, k * offset / len) : 0.0;
            v.push_back({static_cast<float>(xs[i] + dx * t), static_cast<float>(ys[i] + dy * t), 0, 0, look.width,
                         look.width});
        }
        EmitPolyline(look, v, true);
        if (hooked) EmitPolygonHooks(look, v, hookAt, static_cast<float>(cx), static_cast<float>(cy));
    }
    return 1;
}

// The pair of 135° hooks of a polygon stirrup at corner `at`: one from
// each edge beside the corner, both bent along the corner's inner
// bisector (towards the centroid where the edges run straight on).
void CPenJT::EmitPolygonHooks(const Look& look, const std::vector<DxfVertex>& v, int at, float cx, float cy) {
    const int n = static_cast<int>(v.size());
    const DxfVertex& c = v[at];
    const DxfVertex& prev = v[(at + n - 1) % n];
    const DxfVertex& next = v[(at + 1) % n];
    const float hook = Sym(LineHookLen);
    const auto unit = [](double x, double y) {
        const double l = std::hypot(x, y);
        return l > 0 ? std::pair{x / l, y / l} : std::pair{0.0, 0.0};
    };
    const auto [px, py] = unit(prev.x - c.x, prev.y - c.y);
    const auto [nx, ny] = unit(next.x - c.x, next.y - c.y);
    // Adding the two unit edge directions halves the angle between them. At (100, 100) of an
    // upright square they are (0, -1) and (-1, 0), so the hooks run along (-0.707, -0.707).
    auto [bx, by] = unit(px + nx, py + ny);
    if (bx == 0 && by == 0) std::tie(bx, by) = unit(cx - c.x, cy - c.y);
    for (const auto& [ex, ey] : {std::pair{px, py}, std::pair{nx, ny}}) {
        const float fx = c.x + static_cast<float>(ex * hook * 0.25f), fy = c.y + static_cast<float>(ey * hook * 0.25f);
        EmitLine(look, fx, fy, fx + static_cast<float>(bx * hook), fy + static_cast<float>(by * hook));
    }
}

// Two opposite vertices with bulge 1 make two half circles, so the ring is a closed polyline and
// can carry the bar's width.
int CPenJT::Draw_CircularBinder(float x, float y, float r, float hookAngle) {
    if (r <= 0) return 0;
    const Look look = LookOf(6);
    EmitPolyline(look, {{x - r, y, 0, 1, look.width, look.width}, {x + r, y, 0, 1, look.width, look.width}}, true);
    // Two hooks at the hook angle, bent into the circle.
    const float px = x + _DX(r, hookAngle), py = y + _DY(r, hookAngle), hook = Sym(LineHookLen);
    for (float turn : {135.0f, -135.0f})
        EmitLine(look, px, py, px + _DX(hook, hookAngle + turn), py + _DY(hook, hookAngle + turn));
    return 1;
}

// dia is handed on as the kind of Draw_PLineSteel, where it picks the look. dish = 1 puts the legs
// right of the bar, while the text goes to its left, at a + 90.
int CPenJT::Draw_SlabSteel(int dia, float x0, float y0, float x1, float y1, float len, int hook,
                           const std::string& text, int mark) {
    if (x0 == x1 && y0 == y1) return 0;
    const float a = _A(x0, y0, x1, y1);
    Draw_PLineSteel(dia, x0, y0, x1 - x0, y1 - y0, len, len, hook, hook, false, 1);
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    return Draw_SlabSteelDim(mx + _DX(Abs(GapTextToLine), a + 90), my + _DY(Abs(GapTextToLine), a + 90), a, text,
                             mark);
}

// The text is centred over (x0, y0), and a mark of 0 or more adds a numbered circle past its end.
// With text width 40, gap 2 and radius 4 the circle's centre lies 20 + 2 + 4 = 26 along, raised by
// half the text height to match its middle.
int CPenJT::Draw_SlabSteelDim(float x0, float y0, float angle, const std::string& text, int mark) {
    const Look look = LookOf(5);
    const float h = Abs(SlabSteelTxtHight) * TextHightScale;
    EmitText(look, x0, y0, angle, text, h, m_strSteelStyle, "BC");
    if (mark >= 0) {
        const DXF_STYLE* st = GetStyle(m_strSteelStyle);
        const float w = DXF::GetTextWidth(text, h, st ? st->widthFactor : m_fTextRadio, m_strSteelStyle.c_str());
        const float r = Sym(SteelCircleDiaF) / 2, d = w / 2 + Abs(GapTextToLine) + r;
        const float cx = x0 + _DX(d, angle) + _DX(h / 2, angle + 90), cy = y0 + _DY(d, angle) + _DY(h / 2, angle + 90);
        EmitCircle(look, cx, cy, r);
        EmitText(look, cx, cy, angle, std::to_string(mark), h, m_strSteelStyle, "MC");
    }
    return 1;
}

int CPenJT::Draw_StrainSteel(float x1, float y1, float x2, float y2, bool flag, bool dot) {
    if (x1 == x2 && y1 == y2) return 0;
    const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
    const int hook = flag ? 1 : 0;
    Draw_PLineSteel(1, 2, xs, ys, nullptr, hook, hook, 0);
    if (dot) {
        const Look look = LookOf(9);
        EmitDot(look, x1, y1, Sym(StrainSteelDia));
        EmitDot(look, x2, y2, Sym(StrainSteelDia));
    }
    return 1;
}
