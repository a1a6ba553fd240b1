/*
 * A painter that can hold back drawing calls and play them onto a target painter in one go when it
 * is destroyed. Drawing and state calls go to Sink(), while text measuring goes straight to the
 * target, because a recording has no font metrics to answer with. If the target is printing,
 * m_bMemDC is false and the destructor replays nothing. The target is kept as a plain pointer and
 * used in the destructor, so it must outlive this object.
 */
#include "spacekernel/view_support.h"

namespace {

using Op = ui::RecordingPainter::Op;

// Issues one recorded call again on another painter. Which fields of the call hold meaning depends
// on op: Line reads two points, TextAt takes its baseline from points[0], RoundRect reads a and b
// as radii, and Arc reads the same two as start and sweep. An operation added to the recorder
// needs a case here, or it is dropped on replay.
void Replay(const ui::RecordingPainter::Call& c, ui::Painter& to) {
    switch (c.op) {
        case Op::SetPen: to.SetPen(c.pen); break;
        case Op::SetBrush: to.SetBrush(c.brush); break;
        case Op::SetFont: to.SetFont(c.font); break;
        case Op::Line: to.Line(c.points[0], c.points[1]); break;
        case Op::Polyline: to.Polyline(c.points); break;
        case Op::Polygon: to.Polygon(c.points, c.rule); break;
        case Op::Rectangle: to.Rectangle(c.rect); break;
        case Op::RoundRect: to.RoundRect(c.rect, c.a, c.b); break;
        case Op::Ellipse: to.Ellipse(c.rect); break;
        case Op::Arc: to.Arc(c.rect, c.a, c.b); break;
        case Op::FillRect: to.FillRect(c.rect, c.colour); break;
        case Op::Text: to.Text(c.rect, c.text, c.alignment); break;
        case Op::TextAt: to.TextAt(c.points[0], c.text); break;
        case Op::Image: to.Image(c.rect, c.text); break;
        case Op::ImagePart: to.ImagePart(c.rect, c.text, c.source); break;
        case Op::SetClip: to.SetClip(c.rect); break;
        case Op::ResetClip: to.ResetClip(); break;
        case Op::PushClip: to.PushClip(c.rect); break;
        case Op::PopClip: to.PopClip(); break;
    }
}

}  // namespace

CYqMemDC::CYqMemDC(ui::Painter* target, bool targetIsPrinting) : m_pTarget(target), m_bMemDC(!targetIsPrinting) {}

// The recorded picture reaches the target only here, so the object's scope decides when it
// appears.
CYqMemDC::~CYqMemDC() {
    if (!m_bMemDC) return;
    // The recorded order must be kept, since pens, brushes, fonts and clips act on the calls that
    // follow them.
    for (const auto& call : m_Memory.Calls()) Replay(call, *m_pTarget);
}

void CYqMemDC::SetPen(const ui::Pen& pen) { Sink().SetPen(pen); }
void CYqMemDC::SetBrush(const ui::Brush& brush) { Sink().SetBrush(brush); }
// In memory mode the font is both recorded and set on the target at once; the replay sets it again
// before the text that uses it.
void CYqMemDC::SetFont(const ui::Font& font) {
    Sink().SetFont(font);
    if (m_bMemDC) m_pTarget->SetFont(font);  // the target measures text in this font
}
void CYqMemDC::Line(ui::PointF from, ui::PointF to) { Sink().Line(from, to); }
void CYqMemDC::Polyline(std::span<const ui::PointF> points) { Sink().Polyline(points); }
void CYqMemDC::Polygon(std::span<const ui::PointF> points, ui::FillRule rule) { Sink().Polygon(points, rule); }
void CYqMemDC::Rectangle(const ui::RectF& rect) { Sink().Rectangle(rect); }
void CYqMemDC::RoundRect(const ui::RectF& rect, double rx, double ry) { Sink().RoundRect(rect, rx, ry); }
void CYqMemDC::Ellipse(const ui::RectF& bounds) { Sink().Ellipse(bounds); }
void CYqMemDC::Arc(const ui::RectF& bounds, double start, double sweep) { Sink().Arc(bounds, start, sweep); }
void CYqMemDC::FillRect(const ui::RectF& rect, ui::Colour colour) { Sink().FillRect(rect, colour); }
void CYqMemDC::Text(const ui::RectF& rect, std::string_view text, unsigned alignment) {
    Sink().Text(rect, text, alignment);
}
// Valid only for the font last passed to SetFont, which the target has already received even while
// the drawing is held back.
ui::Size CYqMemDC::TextExtent(std::string_view text) { return m_pTarget->TextExtent(text); }
ui::TextMetrics CYqMemDC::MeasureText(std::string_view text) { return m_pTarget->MeasureText(text); }
void CYqMemDC::TextAt(ui::PointF baseline, std::string_view text) { Sink().TextAt(baseline, text); }
void CYqMemDC::Image(const ui::RectF& target, std::string_view name) { Sink().Image(target, name); }
void CYqMemDC::ImagePart(const ui::RectF& target, std::string_view name, const ui::RectF& source) {
    Sink().ImagePart(target, name, source);
}
void CYqMemDC::SetClip(const ui::RectF& rect) { Sink().SetClip(rect); }
void CYqMemDC::ResetClip() { Sink().ResetClip(); }
void CYqMemDC::PushClip(const ui::RectF& rect) { Sink().PushClip(rect); }
void CYqMemDC::PopClip() { Sink().PopClip(); }
