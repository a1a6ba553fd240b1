// Figure text raised to the least readable height.

#include "calcframe/text_size.h"

#include <algorithm>
#include <cmath>

#include "calcframe/text_overlap.h"

namespace calcframe {
namespace {

// Texts nearer the least height than this share of it pass: the figures'
// own sizes rounded to a few digits.
constexpr float kTolerance = 1e-3f;

bool IsDimension(const ACAD_ENTITY& e) { return e.GetType() == DXF_DIMENSION; }

float TextHeightOf(const ACAD_ENTITY& e) {
    return IsDimension(e) ? static_cast<const ACAD_DIMENSION&>(e).textHeight
                          : static_cast<const ACAD_TEXT&>(e).height;
}

}  // namespace

float LeastTextHeight(const DXF& dxf) {
    const CFRect r = dxf.GetFRect();
    const float height = std::max(r.y2 - r.y1, kViewProportion * (r.x2 - r.x1));
    return std::isfinite(height) && height > 0 ? kLeastTextShare * height : 0.0f;
}

std::vector<SmallText> SmallTexts(const DXF& dxf, float least) {
    std::vector<SmallText> out;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *dxf.GetEntity(i);
        if (!IsLabel(e) && !IsDimension(e)) continue;
        const float h = TextHeightOf(e);
        if (h < least * (1.0f - kTolerance)) out.push_back({i, h});
    }
    return out;
}

int RaiseSmallTexts(DXF& dxf) {
    const float least = LeastTextHeight(dxf);
    const std::vector<SmallText> small = SmallTexts(dxf, least);
    for (const SmallText& s : small) {
        ACAD_ENTITY& e = *dxf.GetEntity(s.entity);
        if (IsDimension(e)) {
            auto& d = static_cast<ACAD_DIMENSION&>(e);
            const float grow = least / d.textHeight;
            d.textHeight = least;
            d.textGap *= grow;
            dxf.SetVirtDimInsert(d);
            continue;
        }
        auto& t = static_cast<ACAD_TEXT&>(e);
        const TextQuad before = TextEntityBox(dxf, t);
        const float width = dxf.GetTextWidth(t.text, least, t.widthFactor, t.style.c_str());
        const TextQuad grown = TextBoxAt(t.pt, width, least, t.angle);
        // Centres of the two boxes: the grown one moved onto the old one's.
        const float dx = (before.corner[0].x + before.corner[2].x - grown.corner[0].x - grown.corner[2].x) / 2;
        const float dy = (before.corner[0].y + before.corner[2].y - grown.corner[0].y - grown.corner[2].y) / 2;
        t.height = least;
        t.pt.x += dx;
        t.pt.y += dy;
        dxf.UpdateExtents(t);
    }
    return static_cast<int>(small.size());
}

}  // namespace calcframe
