// The render engine shared by every back end.
#include "calcframe/dxf_render.h"

#include <algorithm>
#include <cmath>

#include "calcframe/cad_color.h"
#include "calcframe/chang.h"
#include "calcframe/shape_font.h"
#include "dxf_geometry.h"
#include "dxf_hatch.h"

namespace calcframe {

namespace {

using drawing::Affine;
using drawing::kDeg;
using drawing::kPi;
using drawing::Placed;

constexpr long kMaxDashes = 200000;  // per entity; beyond that lines are drawn solid

// The length of one cycle of a line type, from its dashes (whatever cycle a
// file claimed); 0 when the pattern does not advance or is not finite, so
// that it is drawn solid.
double PatternLength(const DXF_LTYPE& lt) {
    // Dash lengths are signed, with gaps negative, so the cycle length adds absolute values. An
    // empty list sums to 0, which makes LTypeOf return null, and that is why Dashes can index
    // dashes[0] and take a modulo by the list size without testing for an empty pattern.
    double sum = 0;
    for (float d : lt.dashes) sum += std::fabs(static_cast<double>(d));
    return std::isfinite(sum) ? sum : 0.0;
}

// Brightness weighted 3 : 6 : 1 (red, green, blue), 0 … 2550.
int Luminance(int r, int g, int b) { return r * 3 + g * 6 + b; }

int Rgb(int aci, int background, bool onPaper) {
    // The threshold is just over half of 2550, so a grey of 128 sums to 1280 and still counts as
    // dark.
    const bool light = Luminance((background >> 16) & 255, (background >> 8) & 255, background & 255) > 1280;
    // Colour 7 and numbers outside 1 to 255 have no fixed RGB here; they take black or white,
    // whichever contrasts with the background.
    if (aci == 7 || aci < 1 || aci > 255) return light ? 0x000000 : 0xFFFFFF;
    int r = 0, g = 0, b = 0;
    Get_AcadRGB(aci, r, g, b);
    // Colours brighter than this wash out on white paper, and on a white
    // preview alike.
    constexpr int kPaperLuminance = 900;
    // The three channels shrink by the same ratio, which keeps the hue while bringing the
    // luminance down to about 900. For example 255, 255, 0 has luminance 2295 and becomes 100,
    // 100, 0. Multiplying before the integer division matters, because the ratio alone would
    // truncate to 0.
    if (const int lum = Luminance(r, g, b); (onPaper || light) && lum > kPaperLuminance) {
        r = r * kPaperLuminance / lum;
        g = g * kPaperLuminance / lum;
        b = b * kPaperLuminance / lum;
    }
    return (r << 16) | (g << 8) | b;
}

// Turns placed entities into sink calls for one rendering. Draw resolves the colour once, then
// hands geometry to Stroke, Taper, Text or Hatch, which map points through the placement and the
// view. The engine keeps only references, so the drawing, options, sink and view must outlive it.
class Engine {
public:
    Engine(const DXF& dxf, const RenderOptions& o, RenderSink& sink, const RenderView& view)
        : dxf_(dxf), o_(o), sink_(sink), view_(view) {}

    void Run() {
        // The underlay goes out first, so a sink that paints in call order leaves the drawing on
        // top of it.
        if (o_.underlay) Underlay();
        drawing::ForEachPlaced(dxf_, dxf_.m_aEntity, Affine{}, [&](const Placed& p) { Draw(p); });
    }

private:
    void Underlay() {
        // The underlay draws itself into a scratch drawing whose entities then pass through the
        // same Draw. Layers and line types are still looked up in dxf_, not in this scratch
        // drawing; a layer missing there falls back to colour 7 and CONTINUOUS.
        DXF bands;
        bands.ClearAllEntity();
        o_.underlay->Draw(bands, 0, 0, 0, static_cast<float>(o_.underlayScale), 1);
        drawing::ForEachPlaced(bands, bands.m_aEntity, Affine{}, [&](const Placed& p) { Draw(p); });
    }

    int ColorOf(const Placed& p) const {
        // The highlight is read from the top-level entity, so parts placed through a highlighted
        // parent turn red together. It returns before Rgb, so paper dimming does not touch it.
        if (p.top.m_bHighlight) return 0xFF0000;
        int aci = p.entity.m_nColor;
        // By-block must be resolved before by-layer, because the block's own colour may be
        // by-layer and then needs the second step.
        if (aci == kColorByBlock) aci = p.blockColor;
        if (aci == kColorByLayer) {
            const DXF_LAYER* layer = dxf_.GetLayer(p.entity.m_strLayer);
            aci = layer ? layer->color : 7;
        }
        return Rgb(aci, o_.background, o_.onPaper);
    }

    // Returns null for a solid line: an unknown name, or a pattern whose length is zero or not
    // finite. As with colours, by-block is replaced first, since the block's line type may itself
    // be empty or BYLAYER.
    const DXF_LTYPE* LTypeOf(const Placed& p) const {
        std::string_view name = p.entity.m_strLType;
        if (SameName(name, "BYBLOCK")) name = p.blockLType;
        if (name.empty() || SameName(name, "BYLAYER")) {
            const DXF_LAYER* layer = dxf_.GetLayer(p.entity.m_strLayer);
            name = layer ? std::string_view(layer->ltype) : std::string_view("CONTINUOUS");
        }
        const DXF_LTYPE* lt = dxf_.GetLTypeDef(name);
        return lt && PatternLength(*lt) > 0 ? lt : nullptr;
    }

    DevicePoint Dev(const Affine& a, const CFPoint& p) const {
        const CFPoint w = a.Apply(p);
        return view_.ToDevice(w.x, w.y);
    }

    // World points through the placement to the device, with the line type.
    void Stroke(const Placed& p, const std::vector<CFPoint>& pts, double width, int rgb) {
        if (pts.size() < 2) return;
        std::vector<DevicePoint> dev;
        dev.reserve(pts.size());
        for (const auto& q : pts) dev.push_back(Dev(p.place, q));
        const DXF_LTYPE* lt = LTypeOf(p);
        // Dash lengths are drawing units scaled like the entity.
        const double unit = view_.scale * std::sqrt(std::fabs(p.place.Det2()));
        // A cycle shorter than two device units would blur into a solid line anyway, so it is
        // drawn as one. The negated comparison also sends a NaN length down this path.
        if (!lt || !(PatternLength(*lt) * unit >= 2.0)) {
            sink_.Line(dev, rgb, width);
            return;
        }
        Dashes(dev, *lt, unit, rgb, width);
    }

    void Dashes(const std::vector<DevicePoint>& dev, const DXF_LTYPE& lt, double unit, int rgb, double width) {
        double total = 0;
        for (std::size_t i = 1; i < dev.size(); ++i) total += std::hypot(dev[i].x - dev[i - 1].x, dev[i].y - dev[i - 1].y);
        // Estimates the number of dashes as cycles along the path times entries per cycle, which
        // bounds the loop below. A length of 1000 with a cycle of 7.5 and two entries gives about
        // 267. Written as a negation so that NaN falls back to a solid line too.
        if (!(total / (PatternLength(lt) * unit) * static_cast<double>(lt.dashes.size()) <= kMaxDashes)) {
            sink_.Line(dev, rgb, width);
            return;
        }
        std::size_t dash = 0;
        // Holds what remains of the current dash and carries over from one path segment to the
        // next, so the pattern does not restart at corners. With dashes 4 and -2, unit 1 and a
        // path from 0 to 10, the output is 0 to 4, then 6 to 10.
        double left = std::fabs(lt.dashes[0]) * unit;
        std::vector<DevicePoint> run;
        auto on = [&] { return lt.dashes[dash] >= 0; };
        auto emitDot = [&](const DevicePoint& at) {
            sink_.Line({at, {at.x + 0.5, at.y}}, rgb, width);
        };
        if (on()) run.push_back(dev[0]);
        // The loop emits dots only on entering a dash, so a pattern that begins with a dot needs
        // this one at the start.
        if (lt.dashes[0] == 0) emitDot(dev[0]);
        for (std::size_t i = 1; i < dev.size(); ++i) {
            DevicePoint a = dev[i - 1];
            const DevicePoint b = dev[i];
            double seg = std::hypot(b.x - a.x, b.y - a.y);
            // Since left is never negative, entering the loop means seg is above zero and the
            // division is defined. The comparison is strict, so a dash ending exactly on a vertex
            // is closed by the next segment or by the final flush.
            while (seg > left) {
                const double t = left / seg;
                const DevicePoint m{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                if (on()) {
                    run.push_back(m);
                    if (run.size() >= 2) sink_.Line(run, rgb, width);
                }
                run.clear();
                seg -= left;
                a = m;
                dash = (dash + 1) % lt.dashes.size();
                left = std::fabs(lt.dashes[dash]) * unit;
                if (lt.dashes[dash] == 0) emitDot(m);
                if (on()) run.push_back(m);
            }
            left -= seg;
            // Keeps the vertex inside the open dash, so a dash that spans a corner bends with the
            // path.
            if (on()) run.push_back(b);
        }
        if (on() && run.size() >= 2) sink_.Line(run, rgb, width);
    }

    double Width(const Placed& p, double w) const {
        return w > 0 ? w * view_.scale * std::sqrt(std::fabs(p.place.Det2())) : 0.0;
    }

    // Picks an angular step from the radius in device units, aiming at a quarter-unit deviation: a
    // radius of 100 gives a relative tolerance of 0.0025, and the cap of 0.5 applies below a
    // radius of 0.5. Arcs of a quarter unit or less use a fixed eighth of a turn.
    double ArcStep(const Placed& p, double r) const {
        const double devR = r * view_.scale * std::sqrt(std::fabs(p.place.Det2()));
        return devR > 0.25 ? drawing::StepForTolerance(std::min(0.5, 0.25 / devR)) : kPi / 4;
    }

    void Draw(const Placed& p) {
        const ACAD_ENTITY& e = p.entity;
        const int rgb = ColorOf(p);
        // The reported type decides the static_cast in each case, so the two must agree. Types not
        // listed draw nothing.
        switch (e.GetType()) {
        case DXF_POINT: {
            const DevicePoint d = Dev(p.place, static_cast<const ACAD_POINT&>(e).pt);
            sink_.Line({d, {d.x + 0.5, d.y}}, rgb, 0);
            break;
        }
        case DXF_LINE: {
            const auto& l = static_cast<const ACAD_LINE&>(e);
            Stroke(p, {l.p1, l.p2}, 0, rgb);
            break;
        }
        case DXF_CIRCLE: {
            const auto& c = static_cast<const ACAD_CIRCLE&>(e);
            std::vector<CFPoint> pts;
            drawing::ArcPoints(c.center.x, c.center.y, c.center.z, c.radius, 0, 2 * kPi, ArcStep(p, c.radius), pts);
            Stroke(p, pts, 0, rgb);
            break;
        }
        case DXF_ARC: {
            const auto& a = static_cast<const ACAD_ARC&>(e);
            std::vector<CFPoint> pts;
            drawing::ArcPoints(a.center.x, a.center.y, a.center.z, a.radius, a.startAngle * kDeg, a.endAngle * kDeg,
                               ArcStep(p, a.radius), pts);
            Stroke(p, pts, 0, rgb);
            break;
        }
        case DXF_POLYLINE: Polyline(p, static_cast<const ACAD_POLYLINE&>(e), rgb); break;
        case DXF_SOLID: {
            const auto& s = static_cast<const ACAD_SOLID&>(e);
            // SOLID stores its corners in zigzag order, so the last two are swapped to walk around
            // the outline; stored order would give a bow tie.
            sink_.Fill({{Dev(p.place, s.pts[0]), Dev(p.place, s.pts[1]), Dev(p.place, s.pts[3]), Dev(p.place, s.pts[2])}},
                       rgb);
            break;
        }
        case DXF_3DFACE: {
            const auto& f = static_cast<const ACAD_3DFACE&>(e);
            std::vector<DevicePoint> ring;
            for (const auto& q : f.pts) ring.push_back(Dev(p.place, q));
            ring.push_back(ring.front());
            sink_.Line(ring, rgb, 0);
            break;
        }
        case DXF_TEXT: Text(p, static_cast<const ACAD_TEXT&>(e), rgb); break;
        case DXF_HATCH: Hatch(p, static_cast<const ACAD_HATCH&>(e), rgb); break;
        default: break;
        }
    }

    void Polyline(const Placed& p, const ACAD_POLYLINE& pl, int rgb) {
        const bool wide = std::any_of(pl.vertices.begin(), pl.vertices.end(),
                                      [](const DxfVertex& v) { return v.startWidth > 0 || v.endWidth > 0; });
        if (!wide) {
            // One step serves the whole polyline, and the larger the radius the finer the step
            // must be. The tiny floor covers polylines without bulges, where no radius is found.
            double maxR = 0;
            for (std::size_t i = 0; i + 1 < pl.vertices.size(); ++i) {
                double cx, cy, rr, a0, a1;
                if (drawing::BulgeArc(pl.vertices[i], pl.vertices[i + 1], cx, cy, rr, a0, a1)) maxR = std::max(maxR, rr);
            }
            Stroke(p, drawing::FlattenPolyline(pl, ArcStep(p, std::max(maxR, 1e-9))), 0, rgb);
            return;
        }
        // Wide segments: a constant width is a wide stroke; a width that
        // changes along the segment is filled as the trapezoids it gives.
        const std::size_t n = pl.vertices.size();
        // Each segment is flattened by itself because its width comes from its own start vertex.
        // Dashes therefore start afresh at each segment, and tapered ones are filled without a
        // line type. For a closed polyline the modulo joins the last vertex back to the first.
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 == n && !pl.IsClosed()) break;
            ACAD_POLYLINE seg;
            seg.vertices = {pl.vertices[i], pl.vertices[(i + 1) % n]};
            double cx, cy, rr, a0, a1;
            const double radius = drawing::BulgeArc(seg.vertices[0], seg.vertices[1], cx, cy, rr, a0, a1) ? rr : 1e-9;
            const DxfVertex& v = pl.vertices[i];
            const std::vector<CFPoint> pts = drawing::FlattenPolyline(seg, ArcStep(p, radius));
            if (v.startWidth == v.endWidth) Stroke(p, pts, Width(p, v.startWidth), rgb);
            else Taper(p, pts, v.startWidth, v.endWidth, rgb);
        }
    }

    // A path whose width goes linearly (by length) from w0 to w1: one
    // filled quadrilateral per piece, its ends across the piece.
    void Taper(const Placed& p, const std::vector<CFPoint>& pts, double w0, double w1, int rgb) {
        double total = 0;
        for (std::size_t k = 1; k < pts.size(); ++k) total += std::hypot(pts[k].x - pts[k - 1].x, pts[k].y - pts[k - 1].y);
        if (!(total > 0)) return;
        double along = 0;
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const CFPoint a = pts[k - 1], b = pts[k];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            if (!(len > 0)) continue;
            // Half-widths are interpolated by distance travelled. From width 2 to 6 over two
            // pieces of 5, the halves run 1 to 2, then 2 to 3, so neighbouring pieces agree where
            // they meet. Offsets are applied in drawing units before the placement, so uneven
            // scaling distorts the width as well.
            const double ha = (w0 + (w1 - w0) * along / total) / 2;
            along += len;
            const double hb = (w0 + (w1 - w0) * along / total) / 2;
            const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            auto at = [&](const CFPoint& q, double h, double side) {
                CFPoint o = q;
                o.x = static_cast<float>(q.x + side * h * nx);
                o.y = static_cast<float>(q.y + side * h * ny);
                return Dev(p.place, o);
            };
            sink_.Fill({{at(a, ha, 1), at(b, hb, 1), at(b, hb, -1), at(a, ha, -1)}}, rgb);
        }
    }

    void Text(const Placed& p, const ACAD_TEXT& t, int rgb) {
        const double a = t.angle * kDeg, c = std::cos(a), s = std::sin(a);
        auto world = [&](const FontPoint& q) {
            return CFPoint{static_cast<float>(t.pt.x + q.x * c - q.y * s), static_cast<float>(t.pt.y + q.x * s + q.y * c),
                           t.pt.z};
        };
        const DevicePoint base = Dev(p.place, t.pt), top = Dev(p.place, world({0, t.height}));
        // Device y grows downwards, so upright text has its top at a smaller y and almost the same
        // x. Only such text is offered to the sink; if the sink declines by returning false, or
        // the text is tilted, it is drawn from shape font outlines instead.
        const bool level = std::fabs(top.x - base.x) <= 1e-6 * std::fabs(top.y - base.y) && top.y < base.y;
        if (level && sink_.Text(t.text, base, base.y - top.y, rgb)) return;
        const TextOutline outline = ShapeTextOutline(ActiveShapeFont(), t.text, t.height, t.widthFactor);
        for (const auto& stroke : outline.strokes) {
            std::vector<DevicePoint> dev;
            for (const auto& q : stroke) dev.push_back(Dev(p.place, world(q)));
            sink_.Line(dev, rgb, 0);
        }
        if (outline.fills.empty()) return;
        std::vector<std::vector<DevicePoint>> rings;
        for (const auto& ring : outline.fills) {
            rings.emplace_back();
            for (const auto& q : ring) rings.back().push_back(Dev(p.place, world(q)));
        }
        // The rings go out in one call, so the sink sees outer and inner contours of the glyphs
        // together.
        sink_.Glyphs(rings, rgb);
    }

    void Hatch(const Placed& p, const ACAD_HATCH& h, int rgb) {
        if (h.solid) {
            std::vector<std::vector<DevicePoint>> rings;
            for (const auto& ring : drawing::HatchRings(h)) {
                rings.emplace_back();
                for (const auto& q : ring) rings.back().push_back(Dev(p.place, q));
            }
            sink_.Fill(rings, rgb);
            return;
        }
        // Pattern lines go straight to the sink, bypassing Stroke, so the hatch entity's line type
        // does not break them up again.
        for (const auto& s : drawing::HatchPatternSegments(h)) sink_.Line({Dev(p.place, s.a), Dev(p.place, s.b)}, rgb, 0);
    }

    const DXF& dxf_;
    const RenderOptions& o_;
    RenderSink& sink_;
    const RenderView& view_;
};

}  // namespace

RenderView ComputeRenderView(const DXF& dxf, const RenderOptions& o) {
    // An explicit view wins over a window, and a window over the drawing's extents; the margin
    // applies only to the extents.
    if (o.view) return *o.view;
    CFRect r;
    if (o.window) {
        r = *o.window;
    } else {
        r = dxf.GetFRect();
        if (o.underlay && !o.underlay->m_aNode.empty()) {
            // An empty drawing reports a zero rectangle, which must not pull the origin into the
            // result. The first node then seeds the bounds: nodes from 10 to 20 give 10 to 20, not
            // 0 to 20.
            const bool empty = r.x1 == 0 && r.x2 == 0 && r.y1 == 0 && r.y2 == 0 && dxf.GetEntityCount() == 0;
            for (const auto& n : o.underlay->m_aNode) {
                const float x = static_cast<float>(n.x() * o.underlayScale), y = static_cast<float>(n.y() * o.underlayScale);
                if (empty && &n == &o.underlay->m_aNode.front()) r = {x, y, x, y};
                r = {std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x), std::max(r.y2, y)};
            }
        }
    }
    RenderView view;
    // The margin is taken from both sides, so 0.1 leaves 0.8 of the device. The clamp keeps at
    // least a twentieth when margins are large.
    const double free = std::clamp(1.0 - 2.0 * o.margin, 0.05, 1.0);
    const double w = std::max<double>(r.x2 - r.x1, 1e-9), h = std::max<double>(r.y2 - r.y1, 1e-9);
    // The smaller ratio fits both directions without distortion.
    view.scale = o.window ? std::min(o.width / w, o.height / h) : std::min(o.width * free / w, o.height * free / h);
    if (!std::isfinite(view.scale) || view.scale <= 0) view.scale = 1;
    // Centre the window on the device.
    const double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
    view.originX = cx - o.width / 2 / view.scale;
    // The origin is the world point at the device's upper left, hence the plus for y. A 100 by 50
    // window at the world origin on an 800 by 600 device gives scale 8 and origin 0, 62.5, leaving
    // 12.5 units spare above and below.
    view.originY = cy + o.height / 2 / view.scale;
    return view;
}

// Returns the view it used, so the caller can relate device positions to drawing coordinates.
RenderView RenderDxf(const DXF& dxf, const RenderOptions& options, RenderSink& sink) {
    const RenderView view = ComputeRenderView(dxf, options);
    Engine(dxf, options, sink, view).Run();
    return view;
}

}  // namespace calcframe
