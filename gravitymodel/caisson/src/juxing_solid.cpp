// The rectangular caisson's 3D solid: box, toe wedges, chambers and cells
// cut out, outer corbels joined, inner corbels as shells of their own.
//
// Every cutting or joining solid reaches half a unit (s/2) past the faces it
// opens or meets, so no face of the result lies on both operands: the result
// is the same as with flush tools and the boolean never has to decide
// coplanar faces.

#include <algorithm>
#include <utility>

#include <calcframe/messages.h>
#include <spacekernel/solid_boolean.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "juxing_solid_parts.h"

namespace gravitymodel {

using solid::Ring;

namespace {

constexpr double kTol = 1e-5;

// A rectangle in a plane of constant z, counter-clockwise from above.
Ring RectXY(double x0, double y0, double x1, double y1, double z) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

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

// A tool solid indexed over the caisson's box grown by 2s.
std::unique_ptr<CYQSBObject3D> Tool(double x, double y, double z, double s, double b, double l, double h) {
    return solid::NewSolid(x - 2 * s, y - 2 * s, z - 2 * s, x + s * b + 2 * s, y + s * l + 2 * s, z + s * h + 2 * s);
}

void Trace() { tell_error(0, "沉箱三维实体的布尔运算失败，实体停在失败前的状态"); }

}  // namespace

int CGRQWChenXiang_JuXing::Form3DData(double x, double y, double z, double s) {
    Clear3DData();
    Solid = solid::NewSolid(x - s, y - s, z - s, x + s * m_B + s, y + s * m_L + s, z + s * m_H + s);
    const double top = z + s * m_H, over = s / 2;
    solid::AddLoft(*Solid, {RectXY(x, y, x + s * m_B, y + s * m_L, z), RectXY(x, y, x + s * m_B, y + s * m_L, top)});
    const double l1 = m_ToeQ.m_Len, l2 = m_ToeH.m_Len;
    bool ok = true;
    auto cut = [&](const std::vector<Ring>& rings) {
        if (!ok) return;
        auto tool = Tool(x, y, z, s, m_B, m_L, m_H);
        solid::AddLoft(*tool, rings);
        ok = solid::Combine(Solid, *tool, true);
    };
    // Wedges above the toes.
    if (l1 > kTol) {
        const double xr = x + s * l1;
        const Ring p = ProfileXZ(
            {{x - over, z + s * m_ToeQ.m_HEnd}, {xr, z + s * m_ToeQ.m_HRoot}, {xr, top + over}, {x - over, top + over}},
            y - over);
        cut({p, solid::Moved(p, 0, s * m_L + 2 * over, 0)});
    }
    if (l2 > kTol) {
        const double xl = x + s * (m_B - l2), xe = x + s * m_B + over;
        const Ring p = ProfileXZ(
            {{xl, z + s * m_ToeH.m_HRoot}, {xe, z + s * m_ToeH.m_HEnd}, {xe, top + over}, {xl, top + over}}, y - over);
        cut({p, solid::Moved(p, 0, s * m_L + 2 * over, 0)});
    }
    if (ok) ok = Form3DData_DLQ(x, y, z, s) == 1;
    // Cells, one solid per row; the columns start behind a right-end chamber.
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    const double k = s * m_JQJ_SX, kw = s * m_JQJ_DBB, kh = s * m_JQJ_DBH;
    const double floor = z + s * m_tDB;
    double cx = x + s * (l1 + m_tQB);
    for (int i = 0; i < rows && ok; ++i) {
        const double w = s * m_HQB[static_cast<std::size_t>(i)], l = s * m_ZQB;
        auto tool = Tool(x, y, z, s, m_B, m_L, m_H);
        double cy = y + s * (GetDLQ_size3(1) + m_tCB);
        for (int j = 0; j < m_nZQ; ++j) {
            const double x0 = cx, x1 = cx + w, y0 = cy, y1 = cy + l;
            auto octagon = [&](double zz) {
                return Ring{{x0 + k, y0, zz}, {x1 - k, y0, zz}, {x1, y0 + k, zz}, {x1, y1 - k, zz},
                            {x1 - k, y1, zz}, {x0 + k, y1, zz}, {x0, y1 - k, zz}, {x0, y0 + k, zz}};
            };
            // The floor inset by the haunch width, each corner taken twice so
            // that it pairs with the octagon's cut corner.
            const double a0 = x0 + kw, a1 = x1 - kw, b0 = y0 + kw, b1 = y1 - kw;
            const Ring inset{{a0, b0, floor}, {a1, b0, floor}, {a1, b0, floor}, {a1, b1, floor},
                             {a1, b1, floor}, {a0, b1, floor}, {a0, b1, floor}, {a0, b0, floor}};
            if (kh > kTol)
                solid::AddLoft(*tool, {inset, octagon(floor + kh), octagon(top + over)});
            else
                solid::AddLoft(*tool, {octagon(floor), octagon(top + over)});
            cy += s * (m_ZQB + m_tHGB);
        }
        ok = solid::Combine(Solid, *tool, true);
        cx += w + s * GetT_ZGB(i);
    }
    if (ok) ok = Form3DData_NiuTui(x, y, z, s) == 1;
    if (!ok) {
        Trace();
        return 0;
    }
    return 1;
}

int CGRQWChenXiang_JuXing::Form3DData_DLQ(double x, double y, double z, double s) {
    if (!Solid) return 0;
    const double over = s / 2;
    const double xa = x + s * (m_ToeQ.m_Len + m_DLQ[0]), xb = x + s * (m_B - m_ToeH.m_Len - GetDLQ_size4());
    const double narrow = s * m_DLQ[1], deep = s * m_DLQ[2];
    for (int end = 0; end < 2; ++end) {
        if (!(end == 0 ? m_bDLQRight : m_bDLQLeft)) continue;
        // The right end lies at y, the left one at y + sL; the chamber
        // narrows away from its end face.
        const double face = end == 0 ? y : y + s * m_L, dir = end == 0 ? 1.0 : -1.0;
        const double fo = face - dir * over, inner = face + dir * deep;
        // Beyond the end face the plan keeps its end width.
        const Ring plan{{xa, fo, z - over},      {xb, fo, z - over},          {xb, face, z - over},
                        {xb - narrow, inner, z - over}, {xa + narrow, inner, z - over}, {xa, face, z - over}};
        auto tool = Tool(x, y, z, s, m_B, m_L, m_H);
        solid::AddLoft(*tool, {plan, solid::Moved(plan, 0, 0, s * m_H + 2 * over)});
        if (!solid::Combine(Solid, *tool, true)) return 0;
    }
    return 1;
}

int CGRQWChenXiang_JuXing::Form3DData_NiuTui(double x, double y, double z, double s) {
    if (!Solid) return 0;
    const double top = z + s * m_H, over = s / 2;
    for (int t = 0; t < 2; ++t) {
        const CGRQWNiuTui& c = t == 0 ? m_NT_QB : m_NT_HB;
        if (!(t == 0 ? m_bNT_QB : m_bNT_HB) || c.Width <= kTol) continue;
        // From the wall face (reaching into the wall) out to the tip.
        const double face = t == 0 ? x + s * m_ToeQ.m_Len : x + s * (m_B - m_ToeH.m_Len);
        const double out = t == 0 ? -1.0 : 1.0;
        const double tip = face + out * s * c.Width, in = face - out * over;
        const Ring p = ProfileXZ({{in, top}, {in, top - s * c.RootHeight}, {face, top - s * c.RootHeight},
                                  {tip, top - s * c.EndHeight}, {tip, top}},
                                 y);
        auto tool = Tool(x, y, z, s, m_B, m_L, m_H);
        solid::AddLoft(*tool, {p, solid::Moved(p, 0, s * m_L, 0)});
        if (!solid::Combine(Solid, *tool, false)) return 0;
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
