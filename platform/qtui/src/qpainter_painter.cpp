// ui::Painter on a QPainter.

#include "qtui/qpainter_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include "fonts.h"
#include "text.h"
#include "ui/requests.h"

namespace ui::qt {
namespace {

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
    return Qt::HorPattern;
}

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

QPainterPainter::QPainterPainter(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(PainterFont({}));
}

void QPainterPainter::SetPen(const Pen& pen) {
    QPen qpen(ToQColor(pen.colour));
    qpen.setWidthF(pen.width);  // 0: cosmetic, one pixel
    switch (pen.style) {
        case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
        case PenStyle::Dash: qpen.setStyle(Qt::DashLine); break;
        case PenStyle::Dot: qpen.setStyle(Qt::DotLine); break;
        case PenStyle::None: qpen.setStyle(Qt::NoPen); break;
    }
    painter_.setPen(qpen);
}

void QPainterPainter::SetBrush(const Brush& brush) {
    switch (brush.style) {
        case BrushStyle::None: painter_.setBrush(Qt::NoBrush); break;
        case BrushStyle::Solid: painter_.setBrush(ToQColor(brush.colour)); break;
        case BrushStyle::Hatch: painter_.setBrush(QBrush(ToQColor(brush.colour), HatchPattern(brush.hatch))); break;
    }
}

void QPainterPainter::SetFont(const Font& font) {
    painter_.setFont(PainterFont(font));
    textColour_ = ToQColor(font.colour);
}

void QPainterPainter::Line(PointF from, PointF to) { painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y)); }

void QPainterPainter::Polyline(std::span<const PointF> points) { painter_.drawPolyline(ToPolygon(points)); }

void QPainterPainter::Polygon(std::span<const PointF> points, FillRule rule) {
    painter_.drawPolygon(ToPolygon(points), rule == FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void QPainterPainter::Rectangle(const RectF& rect) { painter_.drawRect(ToQRectF(rect)); }

void QPainterPainter::RoundRect(const RectF& rect, double radiusX, double radiusY) {
    painter_.drawRoundedRect(ToQRectF(rect), radiusX, radiusY);
}

void QPainterPainter::Ellipse(const RectF& bounds) { painter_.drawEllipse(ToQRectF(bounds)); }

void QPainterPainter::Arc(const RectF& bounds, double startDegrees, double sweepDegrees) {
    QPainterPath path;
    path.arcMoveTo(ToQRectF(bounds), startDegrees);
    path.arcTo(ToQRectF(bounds), startDegrees, sweepDegrees);
    painter_.strokePath(path, painter_.pen());
}

void QPainterPainter::FillRect(const RectF& rect, Colour colour) { painter_.fillRect(ToQRectF(rect), ToQColor(colour)); }

void QPainterPainter::Text(const RectF& rect, std::string_view text, unsigned alignment) {
    QPen pen = painter_.pen();
    painter_.setPen(textColour_);
    painter_.drawText(ToQRectF(rect), static_cast<int>(ToQtAlignment(alignment)), DisplayText(text));
    painter_.setPen(pen);
}

Size QPainterPainter::TextExtent(std::string_view text) {
    QFontMetrics metrics(painter_.font());
    return {metrics.horizontalAdvance(DisplayText(text)), metrics.height()};
}

void QPainterPainter::Image(const RectF& target, std::string_view imageName) {
    auto bytes = ui::FindImage(imageName);
    if (!bytes) return;
    QImage image;
    if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()))) return;
    painter_.drawImage(ToQRectF(target), image);
}

void QPainterPainter::SetClip(const RectF& rect) { painter_.setClipRect(ToQRectF(rect)); }

void QPainterPainter::ResetClip() { painter_.setClipping(false); }

QImage RenderPainted(ui::Window& window) {
    Rect client = window.ClientRect();
    QImage image(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterPainter adapter(painter);
    window.OnPaint(adapter);
    return image;
}

}  // namespace ui::qt
