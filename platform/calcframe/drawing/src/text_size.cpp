// Figure text raised to the least readable height.

#include "calcframe/text_size.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calcframe/text_overlap.h"

namespace calcframe {
namespace {

// Texts nearer the least height than this share of it pass: the figures'
// own sizes rounded to a few digits.
constexpr float kTolerance = 1e-3f;
// Texts are raised this much over the least height: the label separation
// that follows may set a label beyond the figure's edge, which makes the
// figure larger and its least height with it.
constexpr float kHeadroom = 1.1f;

bool IsDimension(const ACAD_ENTITY& e) { return e.GetType() == DXF_DIMENSION; }

float TextHeightOf(const ACAD_ENTITY& e) {
    return IsDimension(e) ? static_cast<const ACAD_DIMENSION&>(e).textHeight
                          : static_cast<const ACAD_TEXT&>(e).height;
}

// A Chinese character in UTF-8 starts with a lead byte of a three-byte
// sequence; the degree, zero label and other symbols take two.
bool HasHan(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
}

// The least height of this text: more for Chinese, whose ink is lower.
float LeastFor(const ACAD_ENTITY& e, float least) {
    const std::string& text =
        IsDimension(e) ? static_cast<const ACAD_DIMENSION&>(e).text : static_cast<const ACAD_TEXT&>(e).text;
    return HasHan(text) ? least / kHanInkShare : least;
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
        if (h < LeastFor(e, least) * (1.0f - kTolerance)) out.push_back({i, h});
    }
    return out;
}

namespace {

int RaiseOnce(DXF& dxf) {
    const float least = LeastTextHeight(dxf);
    const std::vector<SmallText> small = SmallTexts(dxf, least);
    for (const SmallText& s : small) {
        ACAD_ENTITY& e = *dxf.GetEntity(s.entity);
        const float raised = kHeadroom * LeastFor(e, least);
        if (IsDimension(e)) {
            auto& d = static_cast<ACAD_DIMENSION&>(e);
            const float grow = raised / d.textHeight;
            d.textHeight = raised;
            d.textGap *= grow;
            dxf.SetVirtDimInsert(d);
            continue;
        }
        auto& t = static_cast<ACAD_TEXT&>(e);
        const TextQuad before = TextEntityBox(dxf, t);
        const float width = dxf.GetTextWidth(t.text, raised, t.widthFactor, t.style.c_str());
        const TextQuad grown = TextBoxAt(t.pt, width, raised, t.angle);
        // Centres of the two boxes: the grown one moved onto the old one's.
        const float dx = (before.corner[0].x + before.corner[2].x - grown.corner[0].x - grown.corner[2].x) / 2;
        const float dy = (before.corner[0].y + before.corner[2].y - grown.corner[0].y - grown.corner[2].y) / 2;
        t.height = raised;
        t.pt.x += dx;
        t.pt.y += dy;
        dxf.UpdateExtents(t);
    }
    return static_cast<int>(small.size());
}

}  // namespace

int RaiseSmallTexts(DXF& dxf) {
    // Texts at the figure's edge widen it as they grow, and with it the
    // least height: a few rounds settle it.
    constexpr int kRounds = 8;
    int raised = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int now = RaiseOnce(dxf);
        if (now == 0) break;
        if (round == 0) raised = now;
    }
    return raised;
}

int MakeLabelsReadable(DXF& dxf) {
    constexpr int kRounds = 3;
    int moved = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0 && SmallTexts(dxf, LeastTextHeight(dxf)).empty()) break;
        RaiseSmallTexts(dxf);
        moved = SeparateLabels(dxf);
    }
    return moved;
}

}  // namespace calcframe
