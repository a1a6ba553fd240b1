#pragma once
// ui::Painter over a QPainter: painted views draw through it on screen, and
// RenderPainted draws any window's OnPaint into an image.

#include <QPainter>

#include "ui/painter.h"

#include "qtui_export.h"

class QImage;

namespace ui::qt {

class QPainterPainter : public ui::Painter {
public:
    explicit QPainterPainter(QPainter& painter);

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void Line(PointF from, PointF to) override;
    void Polyline(std::span<const PointF> points) override;
    void Polygon(std::span<const PointF> points, FillRule rule) override;
    void Rectangle(const RectF& rect) override;
    void RoundRect(const RectF& rect, double radiusX, double radiusY) override;
    void Ellipse(const RectF& bounds) override;
    void Arc(const RectF& bounds, double startDegrees, double sweepDegrees) override;
    void FillRect(const RectF& rect, Colour colour) override;
    void Text(const RectF& rect, std::string_view text, unsigned alignment) override;
    Size TextExtent(std::string_view text) override;
    TextMetrics MeasureText(std::string_view text) override;
    void TextAt(PointF baseline, std::string_view text) override;
    void Image(const RectF& target, std::string_view imageName) override;
    void ImagePart(const RectF& target, std::string_view imageName, const RectF& source) override;
    void SetClip(const RectF& rect) override;
    void ResetClip() override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;

private:
    QPainter& painter_;
    QColor textColour_;
    bool smoothFill_ = false;  // the brush's edges antialiased
};

// The window's OnPaint drawn on a white image of its client size.
QTUI_EXPORT QImage RenderPainted(ui::Window& window);

}  // namespace ui::qt
