// ui::Painter on a QPainter.

#include "qtui/qpainter_painter.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <memory>
#include <vector>

#include "fonts.h"
#include "text.h"
#include "ui/requests.h"

namespace ui::qt {
namespace {

// Draws the model's shapes, text and images by calls on a borrowed QPainter, which holds most of
// the state: a pen, brush, font or clip stays in force for the calls after it. Beside it the
// adapter keeps the text colour and whether polygons are filled smooth. Text swaps the pen for the
// text colour and puts it back, so SetPen and SetFont may come in either order. PushClip and
// PopClip must be paired, as they save and restore the painter's state. RenderPainted runs a
// window's OnPaint through the adapter into an image.
QRectF ToQRectF(const RectF& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

QPolygonF ToPolygon(std::span<const PointF> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) polygon.append(QPointF(p.x, p.y));
    return polygon;
}

Qt::BrushStyle HatchPattern(HatchStyle hatch) {
    switch (hatch) {
        case HatchStyle::Horizontal: return Qt::HorPattern;
        case HatchStyle::Vertical: return Qt::VerPattern;
        case HatchStyle::ForwardDiagonal: return Qt::FDiagPattern;
        case HatchStyle::BackwardDiagonal: return Qt::BDiagPattern;
        case HatchStyle::Cross: return Qt::CrossPattern;
        case HatchStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the enumerators, which is then drawn with horizontal lines.
    return Qt::HorPattern;
}

// The given alpha replaces the one ToQColor set: 0 is invisible, 255 opaque.
QColor WithAlpha(Colour colour, std::uint8_t alpha) {
    QColor qcolour = ToQColor(colour);
    qcolour.setAlpha(alpha);
    return qcolour;
}

// A registered image decoded once for as long as its name holds the same
// bytes; null when there is none or it does not decode.
const QImage* DecodedImage(std::string_view name) {
    struct Decoded {
        // Holding the buffer keeps its address in use, so a newly registered one can't be mistaken
        // for it.
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        QImage image;
    };
    // Lives as long as the process and has no lock, so images must be drawn from one thread. The
    // pointer handed out refers to an entry and may not outlast a later insert; the callers draw
    // with it at once.
    static QHash<QString, Decoded> cache;
    auto bytes = ui::FindImage(name);
    if (!bytes) return nullptr;
    const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto it = cache.find(key);
    // Compares pointers, not contents: a name registered again with another buffer is decoded
    // anew.
    if (it == cache.end() || it->bytes != bytes) {
        QImage image;
        image.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
        // A failed decode is stored too, as a null image, so bad bytes aren't decoded again at
        // each paint.
        it = cache.insert(key, Decoded{bytes, image});
    }
    return it->image.isNull() ? nullptr : &it->image;
}

// When both bits are set, Right wins over HCenter and VCenter over Bottom; with none set the text
// goes to the top left.
Qt::Alignment ToQtAlignment(unsigned alignment) {
    Qt::Alignment flags = Qt::AlignLeft;
    if (alignment & align::HCenter) flags = Qt::AlignHCenter;
    if (alignment & align::Right) flags = Qt::AlignRight;
    if (alignment & align::VCenter)
        flags |= Qt::AlignVCenter;
    else if (alignment & align::Bottom)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    return flags;
}

}  // namespace

// The painter must outlive the adapter. Antialiasing starts off, the state Polygon returns to
// after a smooth fill, and a default font is set for text that comes before any SetFont.
QPainterPainter::QPainterPainter(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(PainterFont({}));
}

void QPainterPainter::SetPen(const Pen& pen) {
    QPen qpen(WithAlpha(pen.colour, pen.alpha));
    qpen.setJoinStyle(pen.join == PenJoin::Miter ? Qt::MiterJoin : Qt::BevelJoin);
    qpen.setWidthF(pen.width);  // 0: cosmetic, one pixel
    switch (pen.style) {
        case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
        case PenStyle::Dash: qpen.setStyle(Qt::DashLine); break;
        case PenStyle::Dot: qpen.setStyle(Qt::DotLine); break;
        // Only outlines vanish: Text and TextAt set a pen of their own.
        case PenStyle::None: qpen.setStyle(Qt::NoPen); break;
    }
    painter_.setPen(qpen);
}

void QPainterPainter::SetBrush(const Brush& brush) {
    // Read by Polygon; the other shapes are filled without antialiasing.
    smoothFill_ = brush.smooth;
    switch (brush.style) {
        case BrushStyle::None: painter_.setBrush(Qt::NoBrush); break;
        case BrushStyle::Solid: painter_.setBrush(WithAlpha(brush.colour, brush.alpha)); break;
        case BrushStyle::Hatch:
            painter_.setBrush(QBrush(WithAlpha(brush.colour, brush.alpha), HatchPattern(brush.hatch)));
            break;
        case BrushStyle::VerticalGradient: {
            // Spans the bounding box of whatever shape it fills.
            QLinearGradient gradient(0, 0, 0, 1);
            gradient.setCoordinateMode(QGradient::ObjectMode);
            // In object mode 0 is the top of the shape and 1 its bottom: for a rectangle from y 10
            // to 50, the even mix of both colours falls at y 30.
            gradient.setColorAt(0, WithAlpha(brush.colour, brush.alpha));
            gradient.setColorAt(1, WithAlpha(brush.colour2, brush.alpha2));
            painter_.setBrush(QBrush(gradient));
            break;
        }
    }
}

void QPainterPainter::SetFont(const Font& font) {
    painter_.setFont(PainterFont(font));
    textColour_ = ToQColor(font.colour);
}

void QPainterPainter::Line(PointF from, PointF to) { painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y)); }

void QPainterPainter::Polyline(std::span<const PointF> points) { painter_.drawPolyline(ToPolygon(points)); }

void QPainterPainter::Polygon(std::span<const PointF> points, FillRule rule) {
    // The outline is drawn in the same call, so a smooth brush smooths the pen's line as well.
    if (smoothFill_) painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawPolygon(ToPolygon(points), rule == FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    if (smoothFill_) painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QPainterPainter::Rectangle(const RectF& rect) { painter_.drawRect(ToQRectF(rect)); }

void QPainterPainter::RoundRect(const RectF& rect, double radiusX, double radiusY) {
    painter_.drawRoundedRect(ToQRectF(rect), radiusX, radiusY);
}

void QPainterPainter::Ellipse(const RectF& bounds) { painter_.drawEllipse(ToQRectF(bounds)); }

void QPainterPainter::Arc(const RectF& bounds, double startDegrees, double sweepDegrees) {
    QPainterPath path;
    // Without this move, arcTo would first draw a line from the path's origin to the arc. Angles
    // are in degrees, counter-clockwise from three o'clock: start 0 and sweep 90 give the upper
    // right quarter.
    path.arcMoveTo(ToQRectF(bounds), startDegrees);
    path.arcTo(ToQRectF(bounds), startDegrees, sweepDegrees);
    painter_.strokePath(path, painter_.pen());
}

// Uses neither the current pen nor the brush, and leaves both as they are.
void QPainterPainter::FillRect(const RectF& rect, Colour colour) { painter_.fillRect(ToQRectF(rect), ToQColor(colour)); }

void QPainterPainter::Text(const RectF& rect, std::string_view text, unsigned alignment) {
    QPen pen = painter_.pen();
    painter_.setPen(textColour_);
    int flags = static_cast<int>(ToQtAlignment(alignment));
    if (alignment & align::WordWrap) flags |= Qt::TextWordWrap;
    painter_.drawText(ToQRectF(rect), flags, DisplayText(text));
    painter_.setPen(pen);
}

// Measured with the font now set, so SetFont must come first. The width is the advance, where
// following text would start, not the extent of the ink.
Size QPainterPainter::TextExtent(std::string_view text) {
    QFontMetrics metrics(painter_.font());
    return {metrics.horizontalAdvance(DisplayText(text)), metrics.height()};
}

TextMetrics QPainterPainter::MeasureText(std::string_view text) {
    const QFontMetricsF metrics(painter_.font());
    return {metrics.horizontalAdvance(DisplayText(text)), metrics.height(), metrics.ascent()};
}

// The y is the line the letters stand on, not their top: with a top of 10 and an ascent of 12 from
// MeasureText, pass 22.
void QPainterPainter::TextAt(PointF baseline, std::string_view text) {
    QPen pen = painter_.pen();
    painter_.setPen(textColour_);
    painter_.drawText(QPointF(baseline.x, baseline.y), DisplayText(text));
    painter_.setPen(pen);
}

// The whole image is scaled to the target; a name that is unknown or doesn't decode draws nothing.
void QPainterPainter::Image(const RectF& target, std::string_view imageName) {
    if (const QImage* image = DecodedImage(imageName)) painter_.drawImage(ToQRectF(target), *image);
}

void QPainterPainter::ImagePart(const RectF& target, std::string_view imageName, const RectF& source) {
    if (const QImage* image = DecodedImage(imageName)) painter_.drawImage(ToQRectF(target), *image, ToQRectF(source));
}

// Replaces the clip in force, even one from PushClip, rather than narrowing it.
void QPainterPainter::SetClip(const RectF& rect) { painter_.setClipRect(ToQRectF(rect)); }

void QPainterPainter::ResetClip() { painter_.setClipping(false); }

void QPainterPainter::PushClip(const RectF& rect) {
    // Saves the pen, brush and font along with the clip, so changes made to them on the painter
    // end at PopClip.
    painter_.save();
    // Narrows the outer clip: inside 0 to 100, a push of 50 to 150 leaves 50 to 100.
    painter_.setClipRect(ToQRectF(rect), Qt::IntersectClip);
}

void QPainterPainter::PopClip() { painter_.restore(); }

QImage RenderPainted(ui::Window& window) {
    Rect client = window.ClientRect();
    // An empty client area still gets one pixel, since a QPainter can't begin on a null image.
    QImage image(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; white shows wherever OnPaint draws nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterPainter adapter(painter);
    window.OnPaint(adapter);
    return image;
}

}  // namespace ui::qt
