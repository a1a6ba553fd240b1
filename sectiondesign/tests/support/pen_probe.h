/*
 * Turns a drawing's entity list into something a test can assert on, by two separate passes over
 * the same entities. Read sorts them by kind into one Probe, which keeps the drawing order within
 * a kind but loses it between kinds; the Probe's helpers then filter and count. Dump writes the
 * entities unsorted and uninterpreted, so a two-arc circle that Read reports as round still shows
 * there as a closed polyline with bulges. Neither changes the drawing, and a Probe holds copies,
 * so it can outlive the drawing.
 */
#pragma once
// Reads a pen's drawing back as simple shapes: closed polylines with their
// vertices, open polylines, lines, filled dots, circles (entities or
// two-arc polylines), texts with positions and dimensions; and a stable
// text dump of them for golden comparisons.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <calcframe/dxf.h>
#include <calcframe/dxf_entities.h>

namespace pen_probe {

struct Point {
    float x, y;
};
// Vertices only: bulges and widths are dropped, so an arc segment reads back as its chord.
struct Poly {
    bool closed;
    std::vector<Point> pts;
};
struct Segment {
    Point a, b;
};
struct Round {
    float x, y, r;
};
struct Label {
    float x, y;
    std::string text;
};
struct Dim {
    Point ext1, ext2, line;
};

struct Probe {
    std::vector<Poly> polys;  // neither dots nor circles
    std::vector<Segment> lines;
    std::vector<Point> dots;
    std::vector<Round> circles;
    std::vector<Label> texts;
    std::vector<Dim> dims;

    // The pointers refer into polys, so they dangle once the Probe is gone or polys grows; keep
    // the result of Read in a variable before calling this.
    std::vector<const Poly*> Closed() const {
        std::vector<const Poly*> out;
        for (const Poly& p : polys)
            if (p.closed) out.push_back(&p);
        return out;
    }
    std::vector<const Poly*> Open() const {
        std::vector<const Poly*> out;
        for (const Poly& p : polys)
            if (!p.closed) out.push_back(&p);
        return out;
    }
    int TextCount(const std::string& text) const {
        int n = 0;
        for (const Label& l : texts) n += l.text == text;
        return n;
    }
    // Lines starting at the point (either end), within tol.
    int LinesFrom(float x, float y, float tol = 0.05f) const {
        // A line adds 1 at most, even when both its ends lie within tol, and a distance of exactly
        // tol does not count.
        int n = 0;
        for (const Segment& s : lines)
            n += (std::hypot(s.a.x - x, s.a.y - y) < tol) || (std::hypot(s.b.x - x, s.b.y - y) < tol);
        return n;
    }
};

inline Probe Read(const DXF& drawing) {
    Probe out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        switch (e->GetType()) {
        case ACAD_LINE::kType: {
            const auto* l = static_cast<const ACAD_LINE*>(e);
            out.lines.push_back({{l->p1.x, l->p1.y}, {l->p2.x, l->p2.y}});
            break;
        }
        case ACAD_CIRCLE::kType: {
            const auto* c = static_cast<const ACAD_CIRCLE*>(e);
            out.circles.push_back({c->center.x, c->center.y, c->radius});
            break;
        }
        case ACAD_TEXT::kType: {
            const auto* t = static_cast<const ACAD_TEXT*>(e);
            out.texts.push_back({t->pt.x, t->pt.y, t->text});
            break;
        }
        case ACAD_DIMENSION::kType: {
            const auto* d = static_cast<const ACAD_DIMENSION*>(e);
            out.dims.push_back({{d->ext1.x, d->ext1.y}, {d->ext2.x, d->ext2.y}, {d->defPoint.x, d->defPoint.y}});
            break;
        }
        case ACAD_POLYLINE::kType: {
            const auto* p = static_cast<const ACAD_POLYLINE*>(e);
            const auto& v = p->vertices;
            // The two vertices are taken as opposite points of a circle, so their distance is the
            // diameter and their midpoint the centre; the size of the bulge is not checked. Ends
            // (0,0) and (2,0) with a thin line give centre (1,0) and radius 1, while a start width
            // of 2 gives a dot at (1,0), whose size is not kept. The width may differ from the
            // chord by 0.001, or by 0.1 % of a chord longer than 1.
            if (p->IsClosed() && v.size() == 2 && v[0].bulge != 0) {
                const float chord = std::hypot(v[0].x - v[1].x, v[0].y - v[1].y);
                const Point mid{(v[0].x + v[1].x) / 2, (v[0].y + v[1].y) / 2};
                // A dot is a ring as wide as its own diameter.
                if (std::fabs(v[0].startWidth - chord) < 1e-3f * std::max(1.0f, chord)) out.dots.push_back(mid);
                else out.circles.push_back({mid.x, mid.y, chord / 2});
                break;
            }
            Poly poly{p->IsClosed(), {}};
            for (const DxfVertex& x : v) poly.pts.push_back({x.x, x.y});
            out.polys.push_back(std::move(poly));
            break;
        }
        // Other kinds are skipped silently here, whereas Dump still writes a line with their type
        // number.
        default: break;
        }
    }
    return out;
}

// One line per entity, coordinates to 0.01, in drawing order.
inline std::string Dump(const DXF& drawing) {
    std::string out;
    char buf[160];
    const auto pt = [&](float x, float y) {
        // Values that would round to zero are set to 0 first; otherwise -0.001 would print as
        // -0.00 and differ from a golden line with 0.00.
        std::snprintf(buf, sizeof buf, " %.2f,%.2f", std::fabs(x) < 0.005f ? 0.0f : x, std::fabs(y) < 0.005f ? 0.0f : y);
        out += buf;
    };
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        switch (e->GetType()) {
        case ACAD_LINE::kType: {
            const auto* l = static_cast<const ACAD_LINE*>(e);
            out += "LINE";
            pt(l->p1.x, l->p1.y);
            pt(l->p2.x, l->p2.y);
            break;
        }
        case ACAD_CIRCLE::kType: {
            const auto* c = static_cast<const ACAD_CIRCLE*>(e);
            out += "CIRCLE";
            pt(c->center.x, c->center.y);
            std::snprintf(buf, sizeof buf, " r%.2f", c->radius);
            out += buf;
            break;
        }
        case ACAD_TEXT::kType: {
            const auto* t = static_cast<const ACAD_TEXT*>(e);
            out += "TEXT";
            pt(t->pt.x, t->pt.y);
            // The text is appended directly, not through buf, so its length is not limited.
            out += " \"" + t->text + "\"";
            break;
        }
        case ACAD_DIMENSION::kType: {
            const auto* d = static_cast<const ACAD_DIMENSION*>(e);
            out += "DIMENSION";
            pt(d->ext1.x, d->ext1.y);
            pt(d->ext2.x, d->ext2.y);
            pt(d->defPoint.x, d->defPoint.y);
            break;
        }
        case ACAD_POLYLINE::kType: {
            const auto* p = static_cast<const ACAD_POLYLINE*>(e);
            out += p->IsClosed() ? "PLINE closed" : "PLINE open";
            for (const DxfVertex& v : p->vertices) {
                pt(v.x, v.y);
                if (v.bulge != 0) {
                    std::snprintf(buf, sizeof buf, " b%.3f", v.bulge);
                    out += buf;
                }
            }
            break;
        }
        default:
            std::snprintf(buf, sizeof buf, "ENTITY %d", e->GetType());
            out += buf;
            break;
        }
        out += '\n';
    }
    return out;
}

}  // namespace pen_probe
