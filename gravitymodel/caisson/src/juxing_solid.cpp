// The rectangular caisson's 3D solid, built face by face: the box less the
// wedges above its toes, with the chambers and the cells left open, and the
// corbels as closed shells on the wall faces. Building the faces directly
// gives the exact solid that subtracting and joining would, without the
// seams a solid boolean leaves on these thin walls.

#include <algorithm>
#include <utility>

#include <calcframe/messages.h>
#include <spacekernel/solid_bool_model.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "juxing_solid_parts.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

using solid::Ring;

namespace {

// A profile in the x-z plane at y.
Ring ProfileXZ(std::initializer_list<std::pair<double, double>> xz, double y) {
    Ring r;
    for (auto [x, z] : xz) r.emplace_back(x, y, z);
    return r;
}

// A profile in the y-z plane at x.
Ring ProfileYZ(std::initializer_list<std::pair<double, double>> yz, double x) {
    Ring r;
    for (auto [y, z] : yz) r.emplace_back(x, y, z);
    return r;
}

void Trace() { tell_error(0, "沉箱尺寸不协调，三维实体不封闭"); }

}  // namespace

int CGRQWChenXiang_JuXing::Form3DData(double x, double y, double z, double s) {
    Clear3DData();
    const double top = z + s * m_H, y0 = y, y1 = y + s * m_L;
    const double l1 = m_ToeQ.m_Len, l2 = m_ToeH.m_Len;
    const bool toeQ = l1 > kTol, toeH = l2 > kTol;
    const double xf = toeQ ? x + s * l1 : x, xr = toeH ? x + s * (m_B - l2) : x + s * m_B;  // wall faces at the top
    solid::Faces f;
    // The section of the box less the wedges above the toes, counter-
    // clockwise in (x, z): its edges become the faces along y.
    std::vector<std::pair<double, double>> section{{x + s * m_B, z}};
    if (toeH) section.insert(section.end(), {{x + s * m_B, z + s * m_ToeH.m_HEnd}, {xr, z + s * m_ToeH.m_HRoot}});
    section.insert(section.end(), {{xr, top}, {xf, top}});
    if (toeQ) section.insert(section.end(), {{xf, z + s * m_ToeQ.m_HRoot}, {x, z + s * m_ToeQ.m_HEnd}});
    section.push_back({x, z});
    for (std::size_t i = 0; i < section.size(); ++i) {
        const auto [ax, az] = section[i];
        const auto [bx, bz] = section[(i + 1) % section.size()];
        if (az == top && bz == top) continue;  // the top, in pieces below
        if (az == z && bz == z) continue;      // the bottom, with its chambers below
        solid::AddPolygon(f, {{ax, y0, az}, {bx, y0, bz}, {bx, y1, bz}, {ax, y1, az}}, CGeoVertex(bz - az, 0, ax - bx));
    }
    // Chambers: through the full height, open at the end face, narrowing by
    // size 2 on each side at the depth size 3.
    const double xa = x + s * (l1 + m_DLQ[0]), xb = x + s * (m_B - l2 - GetDLQ_size4());
    const double n = s * m_DLQ[1], d = s * m_DLQ[2];
    const bool atY0 = m_bDLQRight, atY1 = m_bDLQLeft;  // the right end lies at y
    // End faces: the section, split by the chamber into its two sides.
    for (int e = 0; e < 2; ++e) {
        const double ye = e == 0 ? y0 : y1;
        const CGeoVertex normal(0, e == 0 ? -1 : 1, 0);
        solid::Ring loop;
        for (const auto& [px, pz] : section) loop.emplace_back(px, ye, pz);
        if (!(e == 0 ? atY0 : atY1)) {
            solid::AddPolygon(f, loop, normal);
            continue;
        }
        // The chamber's edges close both sides.
        solid::Ring left{{xa, ye, top}}, right;
        for (const CGeoVertex& v : loop) {
            if (v.x <= xa) left.push_back(v);
            if (v.x >= xb) right.push_back(v);
        }
        left.emplace_back(xa, ye, z);
        right.emplace_back(xb, ye, top);
        right.emplace_back(xb, ye, z);
        solid::AddPolygon(f, left, normal);
        solid::AddPolygon(f, right, normal);
    }
    // Bottom: the full plan less the chambers.
    {
        solid::Ring loop{{x, y0, z}};
        if (atY0)
            for (const CGeoVertex& v : {CGeoVertex(xa, y0, z), CGeoVertex(xa + n, y0 + d, z), CGeoVertex(xb - n, y0 + d, z),
                                        CGeoVertex(xb, y0, z)})
                loop.push_back(v);
        loop.emplace_back(x + s * m_B, y0, z);
        loop.emplace_back(x + s * m_B, y1, z);
        if (atY1)
            for (const CGeoVertex& v : {CGeoVertex(xb, y1, z), CGeoVertex(xb - n, y1 - d, z), CGeoVertex(xa + n, y1 - d, z),
                                        CGeoVertex(xa, y1, z)})
                loop.push_back(v);
        loop.emplace_back(x, y1, z);
        solid::AddPolygon(f, loop, CGeoVertex(0, 0, -1));
    }
    // Cells: their walls and floors face into them; their tops are open.
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    const double k = s * m_JQJ_SX, kw = s * m_JQJ_DBB, kh = s * m_JQJ_DBH;
    const double floor = z + s * m_tDB;
    const double ya = y + s * (GetDLQ_size3(1) + m_tCB);  // behind a right-end chamber
    std::vector<std::pair<double, double>> xs, ys;       // cell spans across and along
    double cx = x + s * (l1 + m_tQB);
    for (int i = 0; i < rows; ++i) {
        xs.push_back({cx, cx + s * m_HQB[static_cast<std::size_t>(i)]});
        cx += s * (m_HQB[static_cast<std::size_t>(i)] + GetT_ZGB(i));
    }
    double cy = ya;
    for (int j = 0; j < m_nZQ; ++j) {
        ys.push_back({cy, cy + s * m_ZQB});
        cy += s * (m_ZQB + m_tHGB);
    }
    for (const auto& xspan : xs) {
        for (const auto& yspan : ys) {
            // Plain copies: older clang cannot capture structured bindings in a lambda.
            const double x0 = xspan.first, x1 = xspan.second, c0 = yspan.first, c1 = yspan.second;
            auto octagon = [&](double zz) {
                return solid::Ring{{x0 + k, c0, zz}, {x1 - k, c0, zz}, {x1, c0 + k, zz}, {x1, c1 - k, zz},
                                   {x1 - k, c1, zz}, {x0 + k, c1, zz}, {x0, c1 - k, zz}, {x0, c0 + k, zz}};
            };
            const double a0 = x0 + kw, a1 = x1 - kw, b0 = c0 + kw, b1 = c1 - kw;
            const solid::Ring inset{{a0, b0, floor}, {a1, b0, floor}, {a1, b0, floor}, {a1, b1, floor},
                                    {a1, b1, floor}, {a0, b1, floor}, {a0, b1, floor}, {a0, b0, floor}};
            std::vector<solid::Ring> rings;
            if (kh > kTol)
                rings = {inset, octagon(floor + kh), octagon(top)};
            else
                rings = {octagon(floor), octagon(top)};
            solid::AddPolygon(f, rings.front(), CGeoVertex(0, 0, 1));
            const CGeoVertex centre((x0 + x1) / 2, (c0 + c1) / 2, 0);
            for (std::size_t r = 0; r + 1 < rings.size(); ++r)
                for (std::size_t m = 0; m < 8; ++m) {
                    const std::size_t m1 = (m + 1) % 8;
                    const solid::Ring side{rings[r][m], rings[r][m1], rings[r + 1][m1], rings[r + 1][m]};
                    const double mx = (side[1].x + side[2].x + side[0].x + side[3].x) / 4;
                    const double my = (side[1].y + side[2].y + side[0].y + side[3].y) / 4;
                    solid::AddPolygon(f, side, CGeoVertex(centre.x - mx, centre.y - my, 0));
                }
        }
    }
    // Top: the end strips (less the chambers) and the grid between them,
    // the cell openings left out.
    const double yb = ys.empty() ? y1 : ys.back().second;
    const double ye = ys.empty() ? y1 : ya;
    const CGeoVertex up(0, 0, 1);
    {
        solid::Ring strip{{xf, y0, top}};
        if (atY0)
            for (const CGeoVertex& v : {CGeoVertex(xa, y0, top), CGeoVertex(xa + n, y0 + d, top),
                                        CGeoVertex(xb - n, y0 + d, top), CGeoVertex(xb, y0, top)})
                strip.push_back(v);
        strip.emplace_back(xr, y0, top);
        strip.emplace_back(xr, ye, top);
        strip.emplace_back(xf, ye, top);
        solid::AddPolygon(f, strip, up);
    }
    if (!ys.empty()) {
        solid::Ring strip{{xf, yb, top}, {xr, yb, top}, {xr, y1, top}};
        if (atY1)
            for (const CGeoVertex& v : {CGeoVertex(xb, y1, top), CGeoVertex(xb - n, y1 - d, top),
                                        CGeoVertex(xa + n, y1 - d, top), CGeoVertex(xa, y1, top)})
                strip.push_back(v);
        strip.emplace_back(xf, y1, top);
        solid::AddPolygon(f, strip, up);
        // Grid lines across and along; a cell's rectangle keeps its corners.
        std::vector<double> gx{xf}, gy;
        for (const auto& [a, b] : xs) gx.insert(gx.end(), {a, b});
        gx.push_back(xr);
        for (const auto& [a, b] : ys) gy.insert(gy.end(), {a, b});
        for (std::size_t i = 0; i + 1 < gx.size(); ++i)
            for (std::size_t j = 0; j + 1 < gy.size(); ++j) {
                const double u0 = gx[i], u1 = gx[i + 1], v0 = gy[j], v1 = gy[j + 1];
                if (u1 - u0 <= kTol || v1 - v0 <= kTol) continue;
                if (i % 2 == 1 && j % 2 == 0) {  // a cell: its four chamfer corners
                    if (k <= kTol) continue;
                    solid::AddPolygon(f, {{u0, v0, top}, {u0 + k, v0, top}, {u0, v0 + k, top}}, up);
                    solid::AddPolygon(f, {{u1 - k, v0, top}, {u1, v0, top}, {u1, v0 + k, top}}, up);
                    solid::AddPolygon(f, {{u1, v1 - k, top}, {u1, v1, top}, {u1 - k, v1, top}}, up);
                    solid::AddPolygon(f, {{u0, v1 - k, top}, {u0 + k, v1, top}, {u0, v1, top}}, up);
                } else {
                    solid::AddPolygon(f, {{u0, v0, top}, {u1, v0, top}, {u1, v1, top}, {u0, v1, top}}, up);
                }
            }
    }
    Solid = solid::SolidOf(f, x - s, y - s, z - s, x + s * m_B + s, y + s * m_L + s, z + s * m_H + s);
    Form3DData_DLQ(x, y, z, s);
    // Sizes that do not fit (cells past the ends, chambers past the walls)
    // give no closed body: reported, the faces built so far kept.
    const bool closed = solid::IsClosed(*Solid) == 1;
    Form3DData_NiuTui(x, y, z, s);
    if (!closed) {
        Trace();
        return 0;
    }
    return 1;
}

int CGRQWChenXiang_JuXing::Form3DData_DLQ(double x, double y, double z, double s) {
    if (!Solid) return 0;
    const double top = z + s * m_H;
    const double xa = x + s * (m_ToeQ.m_Len + m_DLQ[0]), xb = x + s * (m_B - m_ToeH.m_Len - GetDLQ_size4());
    const double n = s * m_DLQ[1], d = s * m_DLQ[2];
    solid::Faces f;
    for (int end = 0; end < 2; ++end) {
        if (!(end == 0 ? m_bDLQRight : m_bDLQLeft)) continue;
        // The right end lies at y, the left one at y + sL; the chamber
        // narrows away from its end face. Its three walls face into it.
        const double face = end == 0 ? y : y + s * m_L, dir = end == 0 ? 1.0 : -1.0;
        const solid::Ring plan{{xb, face, 0}, {xb - n, face + dir * d, 0}, {xa + n, face + dir * d, 0}, {xa, face, 0}};
        for (std::size_t i = 0; i + 1 < plan.size(); ++i) {
            const CGeoVertex &p = plan[i], &q = plan[i + 1];
            const double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
            solid::AddPolygon(f, {{p.x, p.y, z}, {q.x, q.y, z}, {q.x, q.y, top}, {p.x, p.y, top}},
                              CGeoVertex((xa + xb) / 2 - mx, face - my, 0));
        }
    }
    for (const solid::Face3& t : f) Solid->AddFace(t.a, t.b, t.c);
    return 1;
}

int CGRQWChenXiang_JuXing::Form3DData_NiuTui(double x, double y, double z, double s) {
    if (!Solid) return 0;
    const double top = z + s * m_H;
    // The outer corbels stand on the wall faces as closed shells of their
    // own: the same solid as the union, without a boolean of faces that lie
    // in one plane.
    for (int t = 0; t < 2; ++t) {
        const CGRQWNiuTui& c = t == 0 ? m_NT_QB : m_NT_HB;
        if (!(t == 0 ? m_bNT_QB : m_bNT_HB) || c.Width <= kTol) continue;
        const double face = t == 0 ? x + s * m_ToeQ.m_Len : x + s * (m_B - m_ToeH.m_Len);
        const double tip = face + (t == 0 ? -1.0 : 1.0) * s * c.Width;
        solid::AddPrismXZ(*Solid, {{face, top}, {face, top - s * c.RootHeight}, {tip, top - s * c.EndHeight}, {tip, top}},
                          y, y + s * m_L);
    }
    if (!m_bNT_HGQ && !m_bNT_ZGQ) return 1;
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    double cx = x + s * (m_ToeQ.m_Len + m_tQB);
    for (int i = 0; i < rows; ++i) {
        const double w = s * m_HQB[static_cast<std::size_t>(i)], l = s * m_ZQB;
        double cy = y + s * (GetDLQ_size3(1) + m_tCB);
        for (int j = 0; j < m_nZQ; ++j) {
            if (m_bNT_ZGQ) Form3DData_NiuTuiZX(*Solid, w, l, cx, cy, z, s);
            if (m_bNT_HGQ) Form3DData_NiuTuiHX(*Solid, w, l, cx, cy, z, s);
            cy += s * (m_ZQB + m_tHGB);
        }
        cx += w + s * GetT_ZGB(i);
    }
    return 1;
}

void CGRQWChenXiang_JuXing::Form3DData_NiuTuiZX(CYQSBObject3D& solid, double w, double l, double cx, double cy,
                                                double z, double s) const {
    const double top = z + s * m_H, g = s * m_NTInner.Width;
    const double r = top - s * m_NTInner.RootHeight, e = top - s * m_NTInner.EndHeight;
    // Seaward face at cx, landward face at cx + w; each runs along y.
    for (const auto& [face, tip] : {std::pair{cx, cx + g}, std::pair{cx + w, cx + w - g}}) {
        const Ring p = ProfileXZ({{face, top}, {face, r}, {tip, e}, {tip, top}}, cy);
        solid::AddLoft(solid, {p, solid::Moved(p, 0, l, 0)});
    }
}

void CGRQWChenXiang_JuXing::Form3DData_NiuTuiHX(CYQSBObject3D& solid, double w, double l, double cx, double cy,
                                                double z, double s) const {
    const double top = z + s * m_H, g = s * m_NTInner.Width;
    const double r = top - s * m_NTInner.RootHeight, e = top - s * m_NTInner.EndHeight;
    // Faces at cy and cy + l; each runs across x.
    for (const auto& [face, tip] : {std::pair{cy, cy + g}, std::pair{cy + l, cy + l - g}}) {
        const Ring p = ProfileYZ({{face, top}, {face, r}, {tip, e}, {tip, top}}, cx);
        solid::AddLoft(solid, {p, solid::Moved(p, w, 0, 0)});
    }
}

int CGRQWChenXiang_JuXing::Form3DDataNew(double x, double y, double z, double s) {
    Clear3DData();
    Solid = solid::NewSolid(x - s, y - s, z - s, x + s * m_B + s, y + s * m_L + s, z + s * m_H + s);
    const double top = z + s * m_H, y1 = y + s * m_L;
    const double wQ = m_bNT_QB ? m_NT_QB.Width : 0.0, wH = m_bNT_HB ? m_NT_HB.Width : 0.0;
    auto quad = [&](double x0, double x1, double zz, bool up) {
        const CGeoVertex a(x0, y, zz), b(x1, y, zz), c(x1, y1, zz), d(x0, y1, zz);
        if (up) {
            Solid->AddFace(a, b, c);
            Solid->AddFace(a, c, d);
        } else {
            Solid->AddFace(a, c, b);
            Solid->AddFace(a, d, c);
        }
    };
    quad(x, x + s * m_B, z, false);
    quad(x + s * (m_ToeQ.m_Len - wQ), x + s * (m_ToeQ.m_Len + m_tQB), top, true);
    quad(x + s * (m_B - m_ToeH.m_Len - m_tHB), x + s * (m_B - m_ToeH.m_Len + wH), top, true);
    return 1;
}

}  // namespace gravitymodel
