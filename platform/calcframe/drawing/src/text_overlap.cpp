// Overlapping labels.

#include "calcframe/text_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace calcframe {
namespace {

constexpr double kTextDeg = 3.14159265358979323846 / 180.0;
// Labels nearer each other than this part of the smaller one's height read
// as one text (two values end to end, a line of digits on the next).
constexpr double kReadingGap = 0.2;

double Height(const TextQuad& q) { return std::hypot(q.corner[3].x - q.corner[0].x, q.corner[3].y - q.corner[0].y); }

CFPoint Centre(const TextQuad& q) {
    return {(q.corner[0].x + q.corner[2].x) / 2, (q.corner[0].y + q.corner[2].y) / 2, q.corner[0].z};
}

// The extent of the quad's corners along the axis (ax, ay).
void Project(const TextQuad& q, double ax, double ay, double& low, double& high) {
    low = high = q.corner[0].x * ax + q.corner[0].y * ay;
    for (const CFPoint& c : q.corner) {
        const double v = c.x * ax + c.y * ay;
        low = std::min(low, v);
        high = std::max(high, v);
    }
}

// The rules a caption draws under itself: the lines right after the text
// that span its width level within its height below its base line. They
// move with it.
std::vector<ACAD_ENTITY*> Underlines(DXF& dxf, std::vector<std::unique_ptr<ACAD_ENTITY>>::iterator text,
                                     float width) {
    std::vector<ACAD_ENTITY*> out;
    const auto& t = static_cast<const ACAD_TEXT&>(**text);
    if (t.angle != 0.0f) return out;
    const float near = 0.02f * width;
    auto isRule = [&](float x1, float y1, float x2, float y2) {
        return y1 == y2 && y1 < t.pt.y && y1 >= t.pt.y - t.height && std::fabs(std::min(x1, x2) - t.pt.x) <= near &&
               std::fabs(std::max(x1, x2) - (t.pt.x + width)) <= near;
    };
    for (auto it = text + 1; it != dxf.m_aEntity.end() && out.size() < 2; ++it) {
        ACAD_ENTITY& e = **it;
        bool rule = false;
        if (e.GetType() == DXF_LINE) {
            const auto& line = static_cast<const ACAD_LINE&>(e);
            rule = isRule(line.p1.x, line.p1.y, line.p2.x, line.p2.y);
        } else if (e.GetType() == DXF_POLYLINE) {
            const auto& poly = static_cast<const ACAD_POLYLINE&>(e);
            rule = poly.vertices.size() == 2 && poly.vertices[0].bulge == 0.0f &&
                   isRule(poly.vertices[0].x, poly.vertices[0].y, poly.vertices[1].x, poly.vertices[1].y);
        }
        if (!rule) break;
        out.push_back(&e);
    }
    return out;
}

// The widest gap between two convex quads along the normals of their
// edges: negative by their overlap's depth when they share area.
double BoxGap(const TextQuad& a, const TextQuad& b) {
    double gap = -std::numeric_limits<double>::infinity();
    for (const TextQuad* q : {&a, &b}) {
        for (int k = 0; k < 2; ++k) {
            const double ex = q->corner[k + 1].x - q->corner[k].x, ey = q->corner[k + 1].y - q->corner[k].y;
            const double length = std::hypot(ex, ey);
            if (!(length > 0)) continue;
            const double ax = -ey / length, ay = ex / length;
            double aLow, aHigh, bLow, bHigh;
            Project(a, ax, ay, aLow, aHigh);
            Project(b, ax, ay, bLow, bHigh);
            gap = std::max({gap, bLow - aHigh, aLow - bHigh});
        }
    }
    return gap;
}

void Shift(DXF& dxf, ACAD_ENTITY& e, float dx, float dy) {
    if (e.GetType() == DXF_LINE) {
        auto& line = static_cast<ACAD_LINE&>(e);
        line.p1.x += dx, line.p1.y += dy, line.p2.x += dx, line.p2.y += dy;
    } else if (e.GetType() == DXF_POLYLINE) {
        for (DxfVertex& v : static_cast<ACAD_POLYLINE&>(e).vertices) v.x += dx, v.y += dy;
    }
    dxf.UpdateExtents(e);
}

// A place a label may take: its offset along and across its text from
// where its figure drew it.
struct Offset {
    float along, across;
};

// The places about a label in the order a search tries them. Free of labels
// only: its own, a line up or down, beside itself to the left or right, two
// lines up or down. Clear of strokes too, a label stays over the point it
// marks where it can: a line or two away, then half its width aside, before
// beside itself. Both searches then go on, nearest first, over the places
// up to five lines away and a quarter, half, three quarters, one, one and a
// half or two of its widths aside (up before down, left before right where
// they are as near): a label raised to a readable height in a dense figure
// finds a clear place a little further out.
// A label that crowds another tries the places that take it towards that
// one last, so that two values keep their order (the value below a level
// stays below the one above it).
std::vector<Offset> PlaceOffsets(float width, float height, bool clearOfStrokes, Offset away) {
    const float gap = 0.25f * height, line = height + gap;
    const float aside[] = {0,
                           0.25f * width + gap,
                           0.5f * width + gap,
                           0.75f * width + gap,
                           width + gap,
                           1.5f * width + gap,
                           2 * width + gap};
    const float side = aside[4], half = aside[2];
    std::vector<Offset> out;
    if (clearOfStrokes)
        out = {{0, 0}, {0, line}, {0, -line}, {0, 2 * line}, {0, -2 * line}, {-half, 0}, {half, 0}, {-side, 0}, {side, 0}};
    else
        out = {{0, 0}, {0, line}, {0, -line}, {-side, 0}, {side, 0}, {0, 2 * line}, {0, -2 * line}};
    std::vector<Offset> further;
    for (int across : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5})
        for (float along : aside)
            for (float sign : {-1.0f, 1.0f}) {
                if (along == 0 && sign > 0) continue;
                const Offset o{sign * along, static_cast<float>(across) * line};
                const bool known = std::any_of(out.begin(), out.end(), [&o](const Offset& p) {
                    return p.along == o.along && p.across == o.across;
                });
                if (!known) further.push_back(o);
            }
    std::stable_sort(further.begin(), further.end(), [](const Offset& p, const Offset& q) {
        return std::hypot(p.along, p.across) < std::hypot(q.along, q.across);
    });
    out.insert(out.end(), further.begin(), further.end());
    std::stable_partition(out.begin() + 1, out.end(),
                          [&away](const Offset& o) { return o.along * away.along + o.across * away.across >= 0; });
    return out;
}

}  // namespace

bool IsLabel(const ACAD_ENTITY& e) {
    if (e.GetType() != DXF_TEXT) return false;
    const auto& text = static_cast<const ACAD_TEXT&>(e);
    return text.text.find_first_not_of(' ') != std::string::npos && text.height > 0;
}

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
    return BoxGap(a, b) < -0.01 * std::min(Height(a), Height(b));
}

bool TextBoxesCrowd(const TextQuad& a, const TextQuad& b) {
    return BoxGap(a, b) < (kReadingGap - 0.01) * std::min(Height(a), Height(b));
}

int SeparateLabels(DXF& dxf) {
    std::vector<StrokeSegment> strokes = FigureStrokes(dxf);
    const std::vector<FigureFill> fills = FigureFills(dxf);
    // The entity of each stroke (entity indices change as labels go).
    std::vector<const ACAD_ENTITY*> strokeOwner;
    for (const StrokeSegment& s : strokes) strokeOwner.push_back(dxf.GetEntity(s.entity));
    // Every label where its figure drew it: a label that leaves a stroke
    // does not take the place of one still to come.
    std::vector<TextQuad> original;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        if (IsLabel(*dxf.GetEntity(i)))
            original.push_back(TextEntityBox(dxf, static_cast<const ACAD_TEXT&>(*dxf.GetEntity(i))));
    std::size_t next = 0;  // the label at hand in `original`
    auto isUnclaimed = [&original, &next](const TextQuad& box) {
        return std::none_of(original.begin() + static_cast<std::ptrdiff_t>(next) + 1, original.end(),
                            [&box](const TextQuad& p) { return TextBoxesCrowd(p, box); });
    };
    std::vector<TextQuad> placed;
    // What each placed label says and where its figure drew it, before any move.
    struct Drawn {
        std::string text;
        CFPoint at;
        float height, angle;
    };
    std::vector<Drawn> drawn;
    auto isFree = [&placed](const TextQuad& box) {
        return std::none_of(placed.begin(), placed.end(), [&box](const TextQuad& p) { return TextBoxesCrowd(p, box); });
    };
    // No stroke cuts the box but the label's own rules, no fill covers it.
    std::vector<ACAD_ENTITY*> rules;
    auto isClear = [&](const TextQuad& box) {
        for (std::size_t k = 0; k < strokes.size(); ++k)
            if (StrokeCutsText(box, strokes[k]) &&
                std::find(rules.begin(), rules.end(), strokeOwner[k]) == rules.end())
                return false;
        return std::none_of(fills.begin(), fills.end(), [&box](const FigureFill& f) { return FillCoversText(box, f); });
    };
    // The same text drawn again where it was drawn before, moved or not.
    auto isRepeat = [&drawn](const ACAD_TEXT& text) {
        const float near = 0.01f * text.height;
        return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& p) {
            return p.text == text.text && p.height == text.height && p.angle == text.angle &&
                   std::fabs(p.at.x - text.pt.x) <= near && std::fabs(p.at.y - text.pt.y) <= near;
        });
    };
    int changed = 0;
    for (auto it = dxf.m_aEntity.begin(); it != dxf.m_aEntity.end(); ++next) {
        while (it != dxf.m_aEntity.end() && !IsLabel(**it)) ++it;
        if (it == dxf.m_aEntity.end()) break;
        auto& text = static_cast<ACAD_TEXT&>(**it);
        const float width = dxf.GetTextWidth(text.text, text.height, text.widthFactor, text.style.c_str());
        const TextQuad box = TextBoxAt(text.pt, width, text.height, text.angle);
        rules = Underlines(dxf, it, width);
        if (isRepeat(text)) {
            ++changed;
            it = dxf.m_aEntity.erase(it, it + 1 + static_cast<std::ptrdiff_t>(rules.size()));
            continue;
        }
        drawn.push_back({text.text, text.pt, text.height, text.angle});
        if (isFree(box) && isClear(box)) {
            placed.push_back(box);
            ++it;
            continue;
        }
        const double a = text.angle * kTextDeg, c = std::cos(a), s = std::sin(a);
        // Away from the first label it crowds, in the label's own axes.
        Offset away{0, 0};
        const auto crowded =
            std::find_if(placed.begin(), placed.end(), [&box](const TextQuad& p) { return TextBoxesCrowd(p, box); });
        if (crowded != placed.end()) {
            const double dx = Centre(box).x - Centre(*crowded).x, dy = Centre(box).y - Centre(*crowded).y;
            away = {static_cast<float>(dx * c + dy * s), static_cast<float>(dy * c - dx * s)};
        }
        auto placeAt = [&](Offset o) {
            return CFPoint{static_cast<float>(text.pt.x + o.along * c - o.across * s),
                           static_cast<float>(text.pt.y + o.along * s + o.across * c), text.pt.z};
        };
        CFPoint chosen = text.pt;
        bool found = false;
        for (const Offset& o : PlaceOffsets(width, text.height, true, away)) {
            const CFPoint at = placeAt(o);
            const TextQuad place = TextBoxAt(at, width, text.height, text.angle);
            const bool own = o.along == 0 && o.across == 0;
            if (isFree(place) && isClear(place) && (own || isUnclaimed(place))) {
                chosen = at, found = true;
                break;
            }
        }
        for (const Offset& o : PlaceOffsets(width, text.height, false, away)) {
            if (found) break;
            const CFPoint at = placeAt(o);
            if (isFree(TextBoxAt(at, width, text.height, text.angle))) chosen = at, found = true;
        }
        if (!found) {
            // A crowd fills every place near: the label goes on past the
            // highest one placed, so that no value leaves the figure.
            double top = 0;
            for (const TextQuad& p : placed)
                for (const CFPoint& q : p.corner) top = std::max(top, (q.y - text.pt.y) * c - (q.x - text.pt.x) * s);
            chosen = placeAt({0, static_cast<float>(top + 0.25 * text.height)});
        }
        const TextQuad place = TextBoxAt(chosen, width, text.height, text.angle);
        if (chosen.x != text.pt.x || chosen.y != text.pt.y) {
            ++changed;
            const float dx = chosen.x - text.pt.x, dy = chosen.y - text.pt.y;
            text.pt = chosen;
            dxf.UpdateExtents(text);
            for (ACAD_ENTITY* rule : rules) {
                Shift(dxf, *rule, dx, dy);
                for (std::size_t k = 0; k < strokes.size(); ++k)
                    if (strokeOwner[k] == rule) {
                        strokes[k].a.x += dx, strokes[k].a.y += dy;
                        strokes[k].b.x += dx, strokes[k].b.y += dy;
                    }
            }
        }
        placed.push_back(place);
        ++it;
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
        if (IsLabel(e)) labels.push_back({i, TextEntityBox(dxf, static_cast<const ACAD_TEXT&>(e))});
    }
    std::vector<TextOverlap> overlaps;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (TextBoxesCrowd(labels[i].box, labels[j].box)) overlaps.push_back({labels[i].index, labels[j].index});
    return overlaps;
}

}  // namespace calcframe
