/*
 * Paints a drawing, an optional field under it, the axes and a recorded overlay into a child view,
 * and turns mouse and key input into view changes or messages to the parent. Painting, picking,
 * zooming and panning share one mapping, m_cCoor: a scale and the world point at pixel (0, 0).
 * Fitting, zooming and panning write it and end in Refresh, which drops the overlay, whose
 * coordinates are pixels of the old view, and repaints.
 */
#include "calcframe/dxf_wnd.h"

#include <algorithm>
#include <cmath>

#include <ui/messages.h>

#include "calcframe/chang.h"
#include "calcframe/dxf.h"

namespace {

// The renderer's integers hold red in the high byte, 0xRRGGBB, while a ui::Colour holds it in the
// low one. Both directions go through the channels: 0xFF0000 becomes RGB(255, 0, 0).
ui::Colour ToColour(int rgb) { return ui::RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
int ToRgb(ui::Colour c) { return static_cast<int>(ui::GetRValue(c) << 16 | ui::GetGValue(c) << 8 | ui::GetBValue(c)); }

// The render engine's output on a window painter.
class PainterSink : public calcframe::RenderSink {
public:
    explicit PainterSink(ui::Painter& p) : p_(p) {}
    void Line(const std::vector<calcframe::DevicePoint>& pts, int rgb, double width) override {
        std::vector<ui::PointF> points;
        points.reserve(pts.size());
        for (const auto& q : pts) points.push_back({q.x, q.y});
        // A stroke thinner than a pixel (a wide polyline of a drawing seen
        // whole) shows as a hairline, as on paper, not as nothing.
        p_.SetPen({ToColour(rgb), width >= 1 ? width : 0.0, ui::PenStyle::Solid});
        p_.Polyline(points);
    }
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int rgb) override {
        FillRings(rings, rgb, false);
    }
    // Glyph outlines smoothed: at a label's few pixels aliased filling drops
    // the ideographs' strokes thinner than a pixel, and the characters show
    // garbled and shorter than the stroked digits beside them.
    void Glyphs(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int rgb) override {
        FillRings(rings, rgb, true);
    }

private:
    void FillRings(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int rgb, bool smooth) {
        // One polygon: the rings joined through the first ring's start,
        // which adds no area under the alternate rule. Several rings (a
        // label's glyphs) are not outlined: the outline would draw the joins.
        std::vector<ui::PointF> points;
        // Rings A B C and D E F become A B C A A D E F D A. The join A-D is walked once each way,
        // so it encloses nothing. rings.front() is read only inside the loop, so an empty list
        // never reaches it and returns at the size check.
        for (const auto& ring : rings) {
            for (const auto& q : ring) points.push_back({q.x, q.y});
            if (!ring.empty()) points.push_back({ring.front().x, ring.front().y});
            if (!rings.front().empty()) points.push_back({rings.front().front().x, rings.front().front().y});
        }
        if (points.size() < 3) return;
        p_.SetPen({ToColour(rgb), 0, rings.size() > 1 || smooth ? ui::PenStyle::None : ui::PenStyle::Solid});
        ui::Brush brush{ui::BrushStyle::Solid, ToColour(rgb)};
        brush.smooth = smooth;
        p_.SetBrush(brush);
        p_.Polygon(points, ui::FillRule::Alternate);
        // The brush stays set on the painter, so the default goes back before other shapes are
        // drawn.
        p_.SetBrush({});
    }

    ui::Painter& p_;
};

// Repeats the calls in recorded order, because a pen, brush, font or clip holds for the calls
// after it. Coordinates pass through unchanged, so the overlay must be recorded in view pixels.
void Replay(const ui::RecordingPainter& recorded, ui::Painter& p) {
    using Op = ui::RecordingPainter::Op;
    for (const auto& c : recorded.Calls()) {
        switch (c.op) {
        case Op::SetPen: p.SetPen(c.pen); break;
        case Op::SetBrush: p.SetBrush(c.brush); break;
        case Op::SetFont: p.SetFont(c.font); break;
        case Op::Line:
            if (c.points.size() == 2) p.Line(c.points[0], c.points[1]);
            break;
        case Op::Polyline: p.Polyline(c.points); break;
        case Op::Polygon: p.Polygon(c.points, c.rule); break;
        case Op::Rectangle: p.Rectangle(c.rect); break;
        case Op::RoundRect: p.RoundRect(c.rect, c.a, c.b); break;
        case Op::Ellipse: p.Ellipse(c.rect); break;
        case Op::Arc: p.Arc(c.rect, c.a, c.b); break;
        case Op::FillRect: p.FillRect(c.rect, c.colour); break;
        case Op::Text: p.Text(c.rect, c.text, c.alignment); break;
        case Op::TextAt:
            if (!c.points.empty()) p.TextAt(c.points[0], c.text);
            break;
        case Op::Image: p.Image(c.rect, c.text); break;
        case Op::ImagePart: p.ImagePart(c.rect, c.text, c.source); break;
        case Op::SetClip: p.SetClip(c.rect); break;
        case Op::ResetClip: p.ResetClip(); break;
        case Op::PushClip: p.PushClip(c.rect); break;
        case Op::PopClip: p.PopClip(); break;
        }
    }
}

}  // namespace

CDxfWnd::CDxfWnd() = default;
CDxfWnd::~CDxfWnd() = default;

int CDxfWnd::Create(const ui::Rect& rect, ui::Window* parent, int id) {
    return ui::Window::Create(parent, rect, id, ui::style::Child | ui::style::Border) ? 1 : 0;
}

calcframe::RenderView CDxfWnd::View() const {
    calcframe::RenderView v;
    v.scale = m_cCoor.m_dScale;
    v.originX = m_cCoor.m_dX0;
    v.originY = m_cCoor.m_dY0;
    return v;
}

void CDxfWnd::All() {
    const ui::Rect client = ClientRect();
    CFRect r{};
    bool any = false;
    if (m_pDxf && m_pDxf->GetEntityCount() > 0) {
        r = m_pDxf->GetFRect();
        any = true;
    }
    // The field counts only while it is shown. Without a drawing the first node starts the box as
    // a single point, so the box does not stretch to the origin.
    if (m_pChang && m_bShowField) {
        for (const auto& n : m_pChang->m_aNode) {
            const float x = n.x() * m_fFieldScale, y = n.y() * m_fFieldScale;
            r = any ? CFRect{std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x), std::max(r.y2, y)} : CFRect{x, y, x, y};
            any = true;
        }
    }
    const double w = std::max<double>(r.x2 - r.x1, 0), h = std::max<double>(r.y2 - r.y1, 0);
    const double cw = std::max(client.Width(), 1), ch = std::max(client.Height(), 1);
    double scale = 1.0;
    // The tighter direction decides. A 100 x 50 drawing in an 800 x 600 client gives min(7.2,
    // 10.8) = 7.2, which leaves 40 pixels free left and right. A direction without extent gets
    // 1e300 and drops out; a single point keeps scale 1.
    if (w > 0 || h > 0) scale = std::min(w > 0 ? cw * 0.9 / w : 1e300, h > 0 ? ch * 0.9 / h : 1e300);
    // The scale is a divisor here and in ToWorld, so it must be finite and above zero.
    if (!std::isfinite(scale) || scale <= 0) scale = 1.0;
    m_cCoor.m_dScale = scale;
    // Puts the middle of the box at the middle of the client. Half the height is added for y,
    // because the top pixel row has the largest world y.
    m_cCoor.m_dX0 = (r.x1 + r.x2) / 2.0 - cw / 2 / scale;
    m_cCoor.m_dY0 = (r.y1 + r.y2) / 2.0 + ch / 2 / scale;
    // Both flags are set before Refresh: its repaint runs OnPaint, which calls All again while
    // fitted_ is false.
    fitted_ = true;
    showingAll_ = true;
    Refresh();
}

void CDxfWnd::OnSize(ui::Size client) {
    ui::PaintedView::OnSize(client);
    // After a zoom or pan the user's scale and origin stay as they are; only an untouched full
    // view is fitted again.
    if (showingAll_) All();
}

void CDxfWnd::MouseWheel(int delta, ui::Point at) {
    if (delta == 0) return;
    // Must be taken before the scale changes, while the old mapping still holds.
    const CFPoint keep = m_cCoor.ToWorld(at.x, at.y);
    // A delta of 120 gives 1.25, -120 gives 0.8, and a half notch of 60 about 1.118, so equal
    // steps in and out cancel. The origin below uses the clamped scale and therefore also fits at
    // the limits.
    const double factor = std::pow(1.25, delta / 120.0);
    m_cCoor.m_dScale = std::clamp(m_cCoor.m_dScale * factor, 1e-12, 1e12);
    // The same world point under the same pixel.
    m_cCoor.m_dX0 = keep.x - at.x / m_cCoor.m_dScale;
    m_cCoor.m_dY0 = keep.y + at.y / m_cCoor.m_dScale;
    showingAll_ = false;
    Refresh();
}

// fx and fy are fractions of the client size; dividing by the scale turns pixels into drawing
// units. Left in an 800 pixel wide view at scale 2 moves the origin by -0.1 * 800 / 2 = -40 units.
void CDxfWnd::Pan(double fx, double fy) {
    const ui::Rect client = ClientRect();
    m_cCoor.m_dX0 += fx * client.Width() / m_cCoor.m_dScale;
    m_cCoor.m_dY0 += fy * client.Height() / m_cCoor.m_dScale;
    showingAll_ = false;
    Refresh();
}

// The view moves: Left shows what lies to the left.
void CDxfWnd::Left() { Pan(-0.1, 0); }
void CDxfWnd::Right() { Pan(0.1, 0); }
void CDxfWnd::Up() { Pan(0, 0.1); }
void CDxfWnd::Down() { Pan(0, -0.1); }

// Works from m_ptMouse, so a point moved by snapping is the one picked. The world point is filled
// in even when there is no drawing or no hit.
int CDxfWnd::PickObject(float world[3]) const {
    const CFPoint w = m_cCoor.ToWorld(m_ptMouse.x, m_ptMouse.y);
    if (world) {
        world[0] = w.x;
        world[1] = w.y;
        world[2] = 0.0f;
    }
    if (!m_pDxf) return 0;
    // Four pixels in drawing units: 2 units at scale 2.
    const double tol = 4.0 / m_cCoor.m_dScale;
    int best = 0;
    double bestArea = 1e300;
    // The smallest pickable entity whose extents (grown by the tolerance) hold the point.
    for (int i = 0; i < m_pDxf->GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *m_pDxf->GetEntity(i);
        if (e.GetGJIndex() <= 0 || !e.m_bHasExtents) continue;
        if (w.x < e.m_min.x - tol || w.x > e.m_max.x + tol || w.y < e.m_min.y - tol || w.y > e.m_max.y + tol) continue;
        // The area is that of the extents without the tolerance, so a horizontal or vertical line
        // has area 0 and wins over a shape around it. On equal areas the earlier entity stays, as
        // the comparison is strict.
        const double area = (double(e.m_max.x) - e.m_min.x) * (double(e.m_max.y) - e.m_min.y);
        if (area < bestArea) {
            bestArea = area;
            best = e.GetGJIndex();
        }
    }
    return best;
}

void CDxfWnd::Refresh() {
    overlay_.Clear();
    Invalidate();
    RedrawNow();
}

void CDxfWnd::OnPaint(ui::Painter& painter) {
    const ui::Rect client = ClientRect();
    painter.FillRect({0, 0, double(client.Width()), double(client.Height())}, m_crBack);
    // The first paint with a drawing fits it. This has to come before View(), which copies the
    // mapping.
    if (!fitted_ && m_pDxf) All();
    // The options keep a pointer to this local, so it must live until RenderDxf returns.
    const calcframe::RenderView view = View();
    calcframe::RenderOptions options;
    options.width = client.Width();
    options.height = client.Height();
    options.background = ToRgb(m_crBack);
    options.view = &view;
    if (m_pChang && m_bShowField) {
        options.underlay = m_pChang;
        options.underlayScale = m_fFieldScale;
    }
    PainterSink sink(painter);
    PaintUnder(painter);
    if (m_pDxf) {
        calcframe::RenderDxf(*m_pDxf, options, sink);
    } else if (options.underlay) {
        // The field is painted only as an underlay of a drawing, so without one an empty drawing
        // carries it.
        const DXF empty;
        calcframe::RenderDxf(empty, options, sink);
    }
    if (m_bShowAxis) {
        // The axes cross at the pixel of the world origin and run the full client, over the
        // drawing but under the overlay.
        const ui::PointF o = m_cCoor.ToPixel(0, 0);
        painter.SetPen({ui::RGB(128, 128, 128), 0, ui::PenStyle::Dash});
        painter.Line({o.x, 0}, {o.x, double(client.Height())});
        painter.Line({0, o.y}, {double(client.Width()), o.y});
    }
    Replay(overlay_, painter);
}

void CDxfWnd::Report(int code, ui::LPARAM value) {
    // Without a parent the event is dropped.
    if (ui::Window* owner = GetParent()) owner->Send(ui::kMsgPicked, static_cast<ui::WPARAM>(code), value);
}

void CDxfWnd::PaintUnder(ui::Painter&) {}

// Uses the view's own mapping, so another drawing lines up with the one shown. Field, axes and
// overlay are left out.
void CDxfWnd::PaintDrawing(ui::Painter& painter, const DXF& dxf) const {
    const ui::Rect client = ClientRect();
    const calcframe::RenderView view = View();
    calcframe::RenderOptions options;
    options.width = client.Width();
    options.height = client.Height();
    options.background = ToRgb(m_crBack);
    options.view = &view;
    PainterSink sink(painter);
    calcframe::RenderDxf(dxf, options, sink);
}

void CDxfWnd::OnMouse(const ui::MouseEvent& event) {
    switch (event.action) {
    case ui::MouseAction::Down:
        // Stored before Report, so an owner that calls PickObject in answer gets this event's
        // point.
        m_ptMouse = event.point;
        SetFocus();
        if (event.button == ui::MouseButton::Left) Report(1);
        else if (event.button == ui::MouseButton::Right) Report(2);
        break;
    case ui::MouseAction::Move:
        m_ptMouse = event.point;
        if (m_bPick) Report(3);
        break;
    case ui::MouseAction::DoubleClick:
        m_ptMouse = event.point;
        Report(5);
        break;
    case ui::MouseAction::Wheel: MouseWheel(event.wheelDelta, event.point); break;
    case ui::MouseAction::Up: break;
    }
}

void CDxfWnd::OnKey(const ui::KeyEvent& event) {
    switch (event.key) {
    case ui::key::Escape: Report(2); break;
    case ui::key::Left: Left(); break;
    case ui::key::Right: Right(); break;
    case ui::key::Up: Up(); break;
    case ui::key::Down: Down(); break;
    // Fitting again also brings back the refit on resize that a zoom or pan turned off.
    case ui::key::Home: All(); break;
    default: break;
    }
}

int CreateDxfWnd(ui::Window* page, CDxfWnd* wnd, int placeholderId, int /*style*/) {
    if (!page || !wnd) return 0;
    ui::Window* placeholder = page->GetDlgItem(placeholderId);
    // A second call with the same view finds the view itself under this id and must not hide it.
    if (!placeholder || placeholder == wnd) return 0;
    const ui::Rect rect = placeholder->GetRect();
    placeholder->Show(ui::ShowCmd::Hide);
    placeholder->SetDlgCtrlID(0);  // the preview answers to the id from now on
    return wnd->Create(rect, page, placeholderId);
}
