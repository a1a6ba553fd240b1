// Overlapping labels.

#include "calcframe/text_overlap.h"

#include <algorithm>
#include <cmath>

namespace calcframe {
namespace {

constexpr double kTextDeg = 3.14159265358979323846 / 180.0;

double Height(const TextQuad& q) { return std::hypot(q.corner[3].x - q.corner[0].x, q.corner[3].y - q.corner[0].y); }

// The extent of the quad's corners along the axis (ax, ay).
void Project(const TextQuad& q, double ax, double ay, double& low, double& high) {
    low = high = q.corner[0].x * ax + q.corner[0].y * ay;
    for (const CFPoint& c : q.corner) {
        const double v = c.x * ax + c.y * ay;
        low = std::min(low, v);
        high = std::max(high, v);
    }
}

}  // namespace

TextQuad TextBoxAt(CFPoint at, float width, float height, float angle) {
    const double a = angle * kTextDeg, c = std::cos(a), s = std::sin(a);
    const double xs[4] = {0, width, width, 0}, ys[4] = {0, 0, height, height};
    TextQuad q;
    for (int k = 0; k < 4; ++k)
        q.corner[k] = {static_cast<float>(at.x + xs[k] * c - ys[k] * s), static_cast<float>(at.y + xs[k] * s + ys[k] * c),
                       at.z};
    return q;
}

TextQuad TextEntityBox(const DXF& dxf, const ACAD_TEXT& text) {
    const float width = dxf.GetTextWidth(text.text, text.height, text.widthFactor, text.style.c_str());
    return TextBoxAt(text.pt, width, text.height, text.angle);
}

bool TextBoxesOverlap(const TextQuad& a, const TextQuad& b) {
    const double tolerance = 0.01 * std::min(Height(a), Height(b));
    // Two convex quads are apart when one edge direction of either separates them.
    for (const TextQuad* q : {&a, &b}) {
        for (int k = 0; k < 2; ++k) {
            const double ex = q->corner[k + 1].x - q->corner[k].x, ey = q->corner[k + 1].y - q->corner[k].y;
            const double length = std::hypot(ex, ey);
            if (!(length > 0)) continue;
            const double ax = -ey / length, ay = ex / length;
            double aLow, aHigh, bLow, bHigh;
            Project(a, ax, ay, aLow, aHigh);
            Project(b, ax, ay, bLow, bHigh);
            if (aHigh - bLow <= tolerance || bHigh - aLow <= tolerance) return false;
        }
    }
    return true;
}

int SeparateLabels(DXF& dxf) {
    std::vector<TextQuad> placed;
    std::vector<const ACAD_TEXT*> placedTexts;
    auto isFree = [&placed](const TextQuad& box) {
        return std::none_of(placed.begin(), placed.end(), [&box](const TextQuad& p) { return TextBoxesOverlap(p, box); });
    };
    // The same text drawn again where it already stands.
    auto isRepeat = [&placedTexts](const ACAD_TEXT& text) {
        const float near = 0.01f * text.height;
        return std::any_of(placedTexts.begin(), placedTexts.end(), [&](const ACAD_TEXT* p) {
            return p->text == text.text && p->height == text.height && p->angle == text.angle &&
                   std::fabs(p->pt.x - text.pt.x) <= near && std::fabs(p->pt.y - text.pt.y) <= near;
        });
    };
    int changed = 0;
    for (auto it = dxf.m_aEntity.begin(); it != dxf.m_aEntity.end();) {
        ACAD_ENTITY& e = **it;
        if (e.GetType() != DXF_TEXT) {
            ++it;
            continue;
        }
        auto& text = static_cast<ACAD_TEXT&>(e);
        if (text.text.find_first_not_of(' ') == std::string::npos || !(text.height > 0)) {
            ++it;
            continue;
        }
        const float width = dxf.GetTextWidth(text.text, text.height, text.widthFactor, text.style.c_str());
        const TextQuad box = TextBoxAt(text.pt, width, text.height, text.angle);
        if (isFree(box)) {
            placed.push_back(box);
            placedTexts.push_back(&text);
            ++it;
            continue;
        }
        ++changed;
        if (isRepeat(text)) {
            it = dxf.m_aEntity.erase(it);
            continue;
        }
        const float gap = 0.25f * text.height, line = text.height + gap, side = width + gap;
        const float offsets[][2] = {{0, line}, {0, -line}, {-side, 0}, {side, 0}, {0, 2 * line}, {0, -2 * line}};
        const double a = text.angle * kTextDeg, c = std::cos(a), s = std::sin(a);
        bool moved = false;
        for (const auto& o : offsets) {
            const CFPoint at{static_cast<float>(text.pt.x + o[0] * c - o[1] * s),
                             static_cast<float>(text.pt.y + o[0] * s + o[1] * c), text.pt.z};
            const TextQuad candidate = TextBoxAt(at, width, text.height, text.angle);
            if (!isFree(candidate)) continue;
            text.pt = at;
            dxf.UpdateExtents(text);
            placed.push_back(candidate);
            placedTexts.push_back(&text);
            moved = true;
            break;
        }
        it = moved ? it + 1 : dxf.m_aEntity.erase(it);
    }
    return changed;
}

std::vector<TextOverlap> OverlappingTexts(const DXF& dxf) {
    struct Label {
        int index;
        TextQuad box;
    };
    std::vector<Label> labels;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *dxf.GetEntity(i);
        if (e.GetType() != DXF_TEXT) continue;
        const auto& text = static_cast<const ACAD_TEXT&>(e);
        if (text.text.find_first_not_of(' ') == std::string::npos || !(text.height > 0)) continue;
        labels.push_back({i, TextEntityBox(dxf, text)});
    }
    std::vector<TextOverlap> overlaps;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (TextBoxesOverlap(labels[i].box, labels[j].box)) overlaps.push_back({labels[i].index, labels[j].index});
    return overlaps;
}

}  // namespace calcframe
