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
// view show the figure a little smaller.
constexpr float kHeadroom = 1.1f;

// A figure whose labels, raised and separated, reach beyond its drawing by
// more than this share of the drawing's larger side has no room for them.
constexpr float kCrowdedReach = 0.5f;

bool IsDimension(const ACAD_ENTITY& e) { return e.GetType() == DXF_DIMENSION; }

float TextHeightOf(const ACAD_ENTITY& e) {
    return IsDimension(e) ? static_cast<const ACAD_DIMENSION&>(e).textHeight
                          : static_cast<const ACAD_TEXT&>(e).height;
}

// Labels on each other, and labels a stroke cuts or a fill covers.
std::size_t LabelFaults(const DXF& dxf) { return OverlappingTexts(dxf).size() + TextsOnStrokes(dxf).size(); }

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

namespace {

// The figure's drawing without its texts, or the whole figure when it has
// nothing else; false for an empty one.
bool DrawingExtents(const DXF& dxf, CFPoint& low, CFPoint& high) {
    bool any = false;
    for (int pass = 0; pass < 2 && !any; ++pass)
        for (int i = 0; i < dxf.GetEntityCount(); ++i) {
            const ACAD_ENTITY& e = *dxf.GetEntity(i);
            if (!e.m_bHasExtents || (pass == 0 && e.GetType() == DXF_TEXT)) continue;
            low = any ? CFPoint{std::min(low.x, e.m_min.x), std::min(low.y, e.m_min.y), 0.0f} : e.m_min;
            high = any ? CFPoint{std::max(high.x, e.m_max.x), std::max(high.y, e.m_max.y), 0.0f} : e.m_max;
            any = true;
        }
    return any;
}

}  // namespace

float LeastTextHeight(const DXF& dxf) {
    // The drawing without its texts: raising a text or moving a label beyond
    // the edge would otherwise raise the height it is held to.
    CFPoint low{}, high{};
    if (!DrawingExtents(dxf, low, high)) return 0.0f;
    const float height = std::max(high.y - low.y, kViewProportion * (high.x - low.x));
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

int RaiseSmallTexts(DXF& dxf) {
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

int MakeLabelsReadable(DXF& dxf) {
    CFPoint low{}, high{};
    if (!DrawingExtents(dxf, low, high)) return 0;
    DXF asDrawn;
    asDrawn.CopyFrom(dxf);
    if (RaiseSmallTexts(dxf) == 0) return SeparateLabels(dxf);
    const int moved = SeparateLabels(dxf);
    // A figure too crowded for its labels at the readable height keeps the
    // heights it drew: the separation could place them only beyond the
    // drawing by more than half its larger side, or left more of them on
    // each other or on the figure's strokes than at the drawn heights.
    const CFRect all = dxf.GetFRect();
    const float reach = kCrowdedReach * std::max(high.x - low.x, high.y - low.y);
    const bool flown = low.x - all.x1 > reach || all.x2 - high.x > reach || low.y - all.y1 > reach ||
                       all.y2 - high.y > reach;
    const int movedAsDrawn = SeparateLabels(asDrawn);
    if (!flown && LabelFaults(dxf) <= LabelFaults(asDrawn)) return moved;
    dxf.CopyFrom(asDrawn);
    return movedAsDrawn;
}

}  // namespace calcframe
