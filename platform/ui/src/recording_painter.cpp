// ui::RecordingPainter: records painting calls for tests.

#include <winport/format.h>

#include "ui/painter.h"

namespace ui {
namespace {

// Prints up to three decimals without trailing zeros: 12.5 for 12.500 and 3 for 3.000. The fixed
// decimals put a point in the text, so the stripping stops there and 100 stays 100. A small
// negative such as -0.0001 comes out as -0 and is turned into 0, so rounding noise around zero
// does not show.
std::string Num(double v) {
    std::string text = winport::Format("%.3f", v);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Rect4(const RectF& r) {
    return Num(r.left) + " " + Num(r.top) + " " + Num(r.right) + " " + Num(r.bottom);
}

// The Colour value itself as at least six hex digits, with no channels reordered.
std::string Hex(Colour c) { return winport::Format("#%06x", c); }

// " alpha N" unless opaque.
std::string Alpha(std::uint8_t alpha) { return alpha == 255 ? "" : " alpha " + std::to_string(alpha); }

// Every recording method starts here and then fills the fields its op uses. The rest keep their
// defaults, and ToText reads only the fields that belong to the op.
RecordingPainter::Call MakeCall(RecordingPainter::Op op) {
    RecordingPainter::Call call;
    call.op = op;
    return call;
}

const char* PenName(PenStyle s) {
    switch (s) {
        case PenStyle::Solid: return "solid";
        case PenStyle::Dash: return "dash";
        case PenStyle::Dot: return "dot";
        case PenStyle::None: return "none";
    }
    return "?";
}

const char* BrushName(BrushStyle s) {
    switch (s) {
        case BrushStyle::None: return "none";
        case BrushStyle::Solid: return "solid";
        case BrushStyle::Hatch: return "hatch";
        case BrushStyle::VerticalGradient: return "gradient";
    }
    return "?";
}

}  // namespace

void RecordingPainter::SetPen(const Pen& pen) {
    Call c = MakeCall(Op::SetPen);
    c.pen = pen;
    calls_.push_back(std::move(c));
}

void RecordingPainter::SetBrush(const Brush& brush) {
    Call c = MakeCall(Op::SetBrush);
    c.brush = brush;
    calls_.push_back(std::move(c));
}

void RecordingPainter::SetFont(const Font& font) {
    // The height is also kept outside the recorded call, because MeasureText and TextExtent work
    // from the font set last.
    fontHeight_ = font.pixelHeight;
    Call c = MakeCall(Op::SetFont);
    c.font = font;
    calls_.push_back(std::move(c));
}

void RecordingPainter::Line(PointF from, PointF to) {
    Call c = MakeCall(Op::Line);
    c.points = {from, to};
    calls_.push_back(std::move(c));
}

void RecordingPainter::Polyline(std::span<const PointF> points) {
    Call c = MakeCall(Op::Polyline);
    // The points are copied, so the caller's array need not outlive the call.
    c.points.assign(points.begin(), points.end());
    calls_.push_back(std::move(c));
}

void RecordingPainter::Polygon(std::span<const PointF> points, FillRule rule) {
    Call c = MakeCall(Op::Polygon);
    c.points.assign(points.begin(), points.end());
    c.rule = rule;
    calls_.push_back(std::move(c));
}

void RecordingPainter::Rectangle(const RectF& rect) {
    Call c = MakeCall(Op::Rectangle);
    c.rect = rect;
    calls_.push_back(std::move(c));
}

void RecordingPainter::RoundRect(const RectF& rect, double radiusX, double radiusY) {
    Call c = MakeCall(Op::RoundRect);
    c.rect = rect;
    // a and b are shared by two ops: the radii here, the start and sweep angles in Arc. ToText
    // prints them in that order.
    c.a = radiusX;
    c.b = radiusY;
    calls_.push_back(std::move(c));
}

void RecordingPainter::Ellipse(const RectF& bounds) {
    Call c = MakeCall(Op::Ellipse);
    c.rect = bounds;
    calls_.push_back(std::move(c));
}

void RecordingPainter::Arc(const RectF& bounds, double startDegrees, double sweepDegrees) {
    Call c = MakeCall(Op::Arc);
    c.rect = bounds;
    c.a = startDegrees;
    c.b = sweepDegrees;
    calls_.push_back(std::move(c));
}

void RecordingPainter::FillRect(const RectF& rect, Colour colour) {
    Call c = MakeCall(Op::FillRect);
    c.rect = rect;
    c.colour = colour;
    calls_.push_back(std::move(c));
}

void RecordingPainter::Text(const RectF& rect, std::string_view text, unsigned alignment) {
    Call c = MakeCall(Op::Text);
    c.rect = rect;
    // The record owns a copy; a stored string_view would dangle once the caller's text is gone.
    c.text = std::string(text);
    c.alignment = alignment;
    calls_.push_back(std::move(c));
}

// Rounds the measured width to the nearest whole pixel: 19.2 becomes 19, and 19.6 becomes 20.
Size RecordingPainter::TextExtent(std::string_view text) {
    return {static_cast<int>(MeasureText(text).width + 0.5), fontHeight_};
}

// Measures by rule, with no real font, so results do not depend on the fonts of the machine. An
// ASCII byte counts 0.6 of the font height and a multi-byte UTF-8 character one full height. With
// height 12, an A followed by é is 7.2 + 12 = 19.2. Measuring leaves no entry in the record.
TextMetrics RecordingPainter::MeasureText(std::string_view text) {
    double width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes (10xxxxxx) match neither branch and add nothing, so a character is
        // counted once, by its first byte.
        if (byte < 0x80)
            width += 0.6 * fontHeight_;
        else if ((byte & 0xC0) == 0xC0)  // the first byte of a multi-byte character
            width += fontHeight_;
    }
    return {width, static_cast<double>(fontHeight_), 0.8 * fontHeight_};
}

void RecordingPainter::TextAt(PointF baseline, std::string_view text) {
    Call c = MakeCall(Op::TextAt);
    // The baseline goes in as a one-element list, so ToText can print it with the same helper as
    // lines and polygons.
    c.points = {baseline};
    c.text = std::string(text);
    calls_.push_back(std::move(c));
}

void RecordingPainter::Image(const RectF& target, std::string_view imageName) {
    Call c = MakeCall(Op::Image);
    c.rect = target;
    c.text = std::string(imageName);
    calls_.push_back(std::move(c));
}

void RecordingPainter::ImagePart(const RectF& target, std::string_view imageName, const RectF& source) {
    Call c = MakeCall(Op::ImagePart);
    c.rect = target;
    c.source = source;
    c.text = std::string(imageName);
    calls_.push_back(std::move(c));
}

void RecordingPainter::SetClip(const RectF& rect) {
    Call c = MakeCall(Op::SetClip);
    c.rect = rect;
    calls_.push_back(std::move(c));
}

// Clips are only written down, not applied or matched up: later calls are recorded in full, and a
// PopClip without a PushClip is just another entry.
void RecordingPainter::ResetClip() { calls_.push_back(MakeCall(Op::ResetClip)); }

void RecordingPainter::PushClip(const RectF& rect) {
    Call c = MakeCall(Op::PushClip);
    c.rect = rect;
    calls_.push_back(std::move(c));
}

void RecordingPainter::PopClip() { calls_.push_back(MakeCall(Op::PopClip)); }

// Writes one line per call, in the order the calls were made, starting with a word for the op and
// followed by its fields. The record is left as it is, so the text can be taken midway and again
// later.
std::string RecordingPainter::ToText() const {
    std::string out;
    // Each coordinate gets a leading space, so the result follows the op's word directly and an
    // empty list adds nothing.
    auto points = [](const std::vector<PointF>& pts) {
        std::string s;
        for (const PointF& p : pts) s += " " + Num(p.x) + " " + Num(p.y);
        return s;
    };
    for (const Call& c : calls_) {
        switch (c.op) {
            case Op::SetPen:
                // A black solid pen of width 2 reads: pen #000000 2 solid. Alpha and miter are
                // added only when they apply.
                out += "pen " + Hex(c.pen.colour) + " " + Num(c.pen.width) + " " + PenName(c.pen.style) +
                       Alpha(c.pen.alpha) + (c.pen.join == PenJoin::Miter ? " miter" : "");
                break;
            case Op::SetBrush:
                out += "brush " + std::string(BrushName(c.brush.style)) + " " + Hex(c.brush.colour) + Alpha(c.brush.alpha);
                // The hatch and the second colour appear only for the styles that use them, so
                // leftover values in other brushes do not change the text.
                if (c.brush.style == BrushStyle::Hatch) out += " " + std::to_string(static_cast<int>(c.brush.hatch));
                if (c.brush.style == BrushStyle::VerticalGradient)
                    out += " to " + Hex(c.brush.colour2) + Alpha(c.brush.alpha2);
                break;
            case Op::SetFont:
                out += "font \"" + c.font.face + "\" " + std::to_string(c.font.pixelHeight) + " " +
                       std::to_string(c.font.weight) + " " + Hex(c.font.colour) + (c.font.italic ? " italic" : "") +
                       (c.font.underline ? " underline" : "");
                break;
            case Op::Line: out += "line" + points(c.points); break;
            case Op::Polyline: out += "polyline" + points(c.points); break;
            case Op::Polygon:
                out += std::string(c.rule == FillRule::Winding ? "polygon winding" : "polygon alternate") +
                       points(c.points);
                break;
            case Op::Rectangle: out += "rectangle " + Rect4(c.rect); break;
            case Op::RoundRect: out += "roundrect " + Rect4(c.rect) + " " + Num(c.a) + " " + Num(c.b); break;
            case Op::Ellipse: out += "ellipse " + Rect4(c.rect); break;
            case Op::Arc: out += "arc " + Rect4(c.rect) + " " + Num(c.a) + " " + Num(c.b); break;
            case Op::FillRect: out += "fill " + Rect4(c.rect) + " " + Hex(c.colour); break;
            case Op::Text:
                // The alignment is printed as the number its combined flags make.
                out += "text " + Rect4(c.rect) + " " + std::to_string(c.alignment) + " \"" + c.text + "\"";
                break;
            case Op::TextAt: out += "text at" + points(c.points) + " \"" + c.text + "\""; break;
            case Op::Image: out += "image " + Rect4(c.rect) + " \"" + c.text + "\""; break;
            case Op::ImagePart:
                // Begins with the same word as Op::Image; the source rectangle at the end tells
                // the two apart.
                out += "image " + Rect4(c.rect) + " \"" + c.text + "\" from " + Rect4(c.source);
                break;
            case Op::SetClip: out += "clip " + Rect4(c.rect); break;
            case Op::ResetClip: out += "clip none"; break;
            case Op::PushClip: out += "clip push " + Rect4(c.rect); break;
            case Op::PopClip: out += "clip pop"; break;
        }
        out += '\n';
    }
    return out;
}

}  // namespace ui
