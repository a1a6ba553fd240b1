// The band plot of one field quantity: thirteen colour bands between the
// field's extremes, a legend below and the node values, shown through
// Show_DXF.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/show_dxf.h>
#include <calcframe/typed_format.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace {

constexpr int kLevels = CChang::kBands - 1;
// Used in two units: as a tolerance on the plotted value when a whole triangle is tested against
// the outer levels, and as a tolerance in mm on coordinates in Cut.
constexpr double kBandTol = 1e-5;
constexpr double kScale = 1000.0;  // m to mm

struct Vertex {
    double x, y, v;
};

// The point of the edge a–b where the value is `level`; an edge running
// along an axis keeps its fixed coordinate.
Vertex Cut(const Vertex& a, const Vertex& b, double level) {
    // Called only for an edge with one end inside the limit and the other outside, so the two
    // values differ and the divisor is not zero. With a.v = 2, b.v = 6 and level = 3, t is 0.25, a
    // quarter of the way from a to b.
    const double t = (level - a.v) / (b.v - a.v);
    Vertex p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), level};
    if (std::fabs(a.x - b.x) < kBandTol) p.x = a.x;
    if (std::fabs(a.y - b.y) < kBandTol) p.y = a.y;
    return p;
}

// The part of the convex polygon where the value is ≥ level (above) or
// ≤ level (otherwise).
std::vector<Vertex> ClipBy(const std::vector<Vertex>& polygon, double level, bool above) {
    // Walks the edges in order, keeping each inside vertex and adding a cut wherever an edge
    // crosses the level, so the result stays convex and in the same order. A triangle with values
    // 1, 3, 5 clipped above 2 becomes four vertices: a cut, 3, 5 and a second cut.
    std::vector<Vertex> out;
    // A vertex exactly on the level is inside in both directions, so two neighbouring bands share
    // it.
    auto inside = [&](const Vertex& p) { return above ? p.v >= level : p.v <= level; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(Cut(a, b, level));
    }
    return out;
}

// A convex polygon as four-point solids fanned from its first vertex.
void FillPolygon(CBase_SGT& sgt, const std::vector<Vertex>& p) {
    auto x = [](const Vertex& v) { return static_cast<float>(v.x); };
    auto y = [](const Vertex& v) { return static_cast<float>(v.y); };
    // Each solid covers two triangles of the fan, hence the step of 2. Five vertices give 0-1-2-3
    // and then 0-3-4, where the missing fourth point repeats c. Fewer than three vertices draw
    // nothing.
    for (std::size_t i = 1; i + 1 < p.size(); i += 2) {
        const Vertex& a = p[0];
        const Vertex& b = p[i];
        const Vertex& c = p[i + 1];
        const Vertex& d = i + 2 < p.size() ? p[i + 2] : c;
        // Solid points run 1, 2, 4, 3 around the quadrilateral.
        sgt.Draw_Solid(x(a), y(a), x(b), y(b), x(d), y(d), x(c), y(c));
    }
}

}  // namespace

// Works on the field already built for the current case, and leaves `quantity` selected in it
// afterwards. The triangles are drawn first, because the legend is sized from the extent of what
// they drew.
void CJuXingBanJSFem::ShowNLTu(int quantity, int withMesh) {
    if (!m_pFemData || !m_pChang) return;
    CChang& field = *m_pChang;
    field.m_nSelect = quantity;
    std::unique_ptr<CBase_SGT> sgt = CBase_SGT::NewMemDxf();
    float lo = 0.0f, hi = 0.0f;
    field.GetMinMaxZ(lo, hi);
    const double min = lo, max = hi;
    std::array<double, kLevels> level{};
    // Twelve inner levels cut the range into thirteen equal bands: for extremes 0 and 26 they are
    // 2, 4, ... 24. The 13 here and in the legend step must agree with kBands.
    for (int k = 0; k < kLevels; ++k) level[static_cast<std::size_t>(k)] = min + (max - min) * (k + 1) / 13.0;

    const int nodes = static_cast<int>(field.m_aNode.size());
    for (const CChangTri& tri : field.m_aTri) {
        std::vector<Vertex> corner;
        for (int n : tri.m_nNode) {
            // Node numbers start at 1. A number out of range ends the loop early, and the short
            // corner list then makes the triangle be skipped.
            if (n < 1 || n > nodes) break;
            const CChangNode& node = field.m_aNode[static_cast<std::size_t>(n - 1)];
            corner.push_back({node.x() * kScale, node.y() * kScale, node.Value(quantity)});
        }
        if (corner.size() != 3) continue;
        const auto [lowest, highest] =
            std::minmax_element(corner.begin(), corner.end(), [](const Vertex& a, const Vertex& b) { return a.v < b.v; });
        const double vMin = lowest->v, vMax = highest->v;
        // A triangle wholly in the top or bottom band needs no clipping and is filled in one
        // colour.
        if (vMin >= level[kLevels - 1] + kBandTol || level[0] - kBandTol >= vMax) {
            sgt->SetCurColor(vMin >= level[kLevels - 1] + kBandTol ? CChang::kBandColor[kLevels] : CChang::kBandColor[0]);
            FillPolygon(*sgt, corner);
        } else {
            // Band b lies between level b − 1 and level b (open at both ends).
            for (int b = 0; b <= kLevels; ++b) {
                const bool hasLow = b > 0, hasHigh = b < kLevels;
                // Levels ascend, so once a band starts at or above the triangle's highest value no
                // later band can touch it; bands that end at or below its lowest value are passed
                // over. With levels 2, 4, 6, 8 and corner values from 3 to 7, bands 1, 2 and 3 are
                // drawn.
                if (hasLow && level[static_cast<std::size_t>(b - 1)] >= vMax) break;
                if (hasHigh && level[static_cast<std::size_t>(b)] <= vMin) continue;
                // Each band is cut from the whole triangle again, first from below and then from
                // above, which leaves at most five vertices.
                std::vector<Vertex> part = corner;
                if (hasLow) part = ClipBy(part, level[static_cast<std::size_t>(b - 1)], true);
                if (hasHigh) part = ClipBy(part, level[static_cast<std::size_t>(b)], false);
                if (part.size() < 3) continue;
                sgt->SetCurColor(CChang::kBandColor[b]);
                FillPolygon(*sgt, part);
            }
        }
        if (withMesh) {
            sgt->SetCurColor(7);
            for (int k = 0; k < 3; ++k) {
                const Vertex& a = corner[static_cast<std::size_t>(k)];
                const Vertex& c = corner[static_cast<std::size_t>((k + 1) % 3)];
                sgt->Draw_Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(c.x),
                               static_cast<float>(c.y), 1.0f);
            }
        }
    }

    // The legend: thirteen boxes under the drawing, the extremes and the
    // levels at their boundaries.
    const CFRect extent = sgt->GetFRect();
    // For a drawing 13000 wide the boxes are 1000 wide, the text is 210 high and the boxes lie
    // from 1000 to 1500 below the drawing.
    const float step = (extent.x2 - extent.x1) / 13.0f;
    const float th = 0.21f * step;
    const float top = extent.y1 - step, bottom = extent.y1 - 1.5f * step;
    for (int j = 0; j < CChang::kBands; ++j) {
        const float x0 = extent.x1 + j * step, x1 = x0 + step;
        sgt->SetCurColor(CChang::kBandColor[j]);
        sgt->Draw_Solid(x0, top, x1, top, x0, bottom, x1, bottom);
    }
    sgt->SetCurColor(7);
    const float labelY = bottom - 1.2f * th;
    sgt->Draw_Text(extent.x1 - 2.0f * th, labelY, th, 0.0f, calcframe::FormatTyped("%.3f", min));
    // Level j is the boundary between boxes j and j + 1, so its label goes at the right edge of
    // box j, shifted left by two text heights like the labels of the extremes.
    for (int j = 0; j < kLevels; ++j)
        sgt->Draw_Text(extent.x1 + (j + 1) * step - 2.0f * th, labelY, th, 0.0f,
                       calcframe::FormatTyped("%.3f", level[static_cast<std::size_t>(j)]));
    sgt->Draw_Text(extent.x1 + 13.0f * step - 2.0f * th, labelY, th, 0.0f, calcframe::FormatTyped("%.3f", max));

    for (const CChangNode& node : field.m_aNode)
        sgt->Draw_Text(static_cast<float>(node.x() * kScale), static_cast<float>(node.y() * kScale), 0.1f * th, 0.0f,
                       calcframe::FormatTyped("%f", node.Value(quantity)));

    Show_DXF(sgt.get(), 0, 0);
}
