#pragma once
// Painting. A Painter draws in window pixels (double precision, y down);
// backends implement it on their canvas, and RecordingPainter records the
// calls for tests. PaintedView is the window that painting code derives
// from: OnPaint, mouse and keys in window pixels.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"
#include "ui/window.h"

#include "ui_export.h"

namespace ui {

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

enum class PenStyle { Solid, Dash, Dot, None };  // None: shapes are filled, not outlined
// How the outline of a wide pen turns at a corner: cut off or pointed.
enum class PenJoin { Bevel, Miter };

// Alpha 255 is opaque, 0 paints nothing.
struct Pen {
    Colour colour = 0;
    double width = 1;           // pixels; 0 draws one pixel wide
    PenStyle style = PenStyle::Solid;
    std::uint8_t alpha = 255;
    PenJoin join = PenJoin::Bevel;
};

// VerticalGradient runs from colour at the top of the shape filled to
// colour2 at its bottom.
enum class BrushStyle { None, Solid, Hatch, VerticalGradient };
enum class HatchStyle { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

struct Brush {
    BrushStyle style = BrushStyle::None;
    Colour colour = 0;
    HatchStyle hatch = HatchStyle::Horizontal;
    std::uint8_t alpha = 255;
    Colour colour2 = 0;
    std::uint8_t alpha2 = 255;
    // Edges antialiased where the painter draws aliased (glyph outlines).
    bool smooth = false;
};

struct Font {
    std::string face;
    int pixelHeight = 12;
    int weight = 400;           // 400 normal, 700 bold
    Colour colour = 0;
    bool italic = false;
    bool underline = false;
};

// The extent of a text in the current font, in fractional pixels: its
// advance, the font's line height and its ascent above the baseline.
struct TextMetrics {
    double width = 0;
    double height = 0;
    double ascent = 0;
};

enum class FillRule { Alternate, Winding };

// Alignment of text in its rectangle: one horizontal and one vertical flag.
namespace align {
inline constexpr unsigned Left = 0;
inline constexpr unsigned HCenter = 1u << 0;
inline constexpr unsigned Right = 1u << 1;
inline constexpr unsigned Top = 0;
inline constexpr unsigned VCenter = 1u << 2;
inline constexpr unsigned Bottom = 1u << 3;
// Lines break at word boundaries to fit the rectangle's width.
inline constexpr unsigned WordWrap = 1u << 4;
}  // namespace align

class Painter {
public:
    virtual ~Painter() = default;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;

    virtual void Line(PointF from, PointF to) = 0;
    virtual void Polyline(std::span<const PointF> points) = 0;
    // Outlined with the pen, filled with the brush by the fill rule.
    virtual void Polygon(std::span<const PointF> points, FillRule rule) = 0;
    virtual void Rectangle(const RectF& rect) = 0;
    virtual void RoundRect(const RectF& rect, double radiusX, double radiusY) = 0;
    virtual void Ellipse(const RectF& bounds) = 0;
    // Arc of the ellipse in `bounds` from `startDegrees` over `sweepDegrees`
    // (counter-clockwise on screen for positive values, 0 at three o'clock).
    virtual void Arc(const RectF& bounds, double startDegrees, double sweepDegrees) = 0;
    virtual void FillRect(const RectF& rect, Colour colour) = 0;
    // Text in the current font, aligned in `rect` (align flags).
    virtual void Text(const RectF& rect, std::string_view text, unsigned alignment) = 0;
    virtual Size TextExtent(std::string_view text) = 0;
    virtual TextMetrics MeasureText(std::string_view text) = 0;
    // Text in the current font and its colour, its baseline starting at
    // `baseline`.
    virtual void TextAt(PointF baseline, std::string_view text) = 0;
    // A registered image (ui::RegisterImage) scaled into `target`.
    virtual void Image(const RectF& target, std::string_view imageName) = 0;
    // The part `source` (image pixels) of a registered image scaled into
    // `target`.
    virtual void ImagePart(const RectF& target, std::string_view imageName, const RectF& source) = 0;
    virtual void SetClip(const RectF& rect) = 0;
    virtual void ResetClip() = 0;
    // Narrows the clip to its intersection with `rect` until the matching
    // PopClip, which brings the clip before it back.
    virtual void PushClip(const RectF& rect) = 0;
    virtual void PopClip() = 0;
};

// Records every call. Text extents are estimated from the font height: an
// ASCII character is 0.6 × height wide, any other character 1 × height.
class UI_EXPORT RecordingPainter : public Painter {
public:
    enum class Op {
        SetPen, SetBrush, SetFont, Line, Polyline, Polygon, Rectangle, RoundRect, Ellipse, Arc,
        FillRect, Text, TextAt, Image, ImagePart, SetClip, ResetClip, PushClip, PopClip,
    };
    struct Call {
        Op op = Op::Line;
        Pen pen;
        Brush brush;
        Font font;
        std::vector<PointF> points;
        RectF rect;
        RectF source;           // ImagePart
        double a = 0;           // RoundRect radius x, Arc start
        double b = 0;           // RoundRect radius y, Arc sweep
        Colour colour = 0;      // FillRect
        std::string text;       // Text, Image name
        unsigned alignment = 0;
        FillRule rule = FillRule::Alternate;
    };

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
    // The estimate of TextExtent unrounded, the ascent 0.8 × height.
    TextMetrics MeasureText(std::string_view text) override;
    void TextAt(PointF baseline, std::string_view text) override;
    void Image(const RectF& target, std::string_view imageName) override;
    void ImagePart(const RectF& target, std::string_view imageName, const RectF& source) override;
    void SetClip(const RectF& rect) override;
    void ResetClip() override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // One line per call, numbers with up to 3 decimals: "line 0 0 10 5".
    // Alpha, joins, gradients and font styles other than the defaults
    // follow their call's usual fields.
    std::string ToText() const;

private:
    std::vector<Call> calls_;
    int fontHeight_ = 12;
};

// A window that paints itself and takes mouse and key input in pixels.
// Painting code either derives from it or, for a view it does not own (a
// control of a dialog template), installs handlers: an owner-drawn control
// is painted by the code that drives it. A handler may be replaced or
// cleared (an empty function) at any time on the UI thread.
class UI_EXPORT PaintedView : public Window {
public:
    using PaintHandler = std::function<void(Painter& painter, Size client)>;
    using SizeHandler = std::function<void(Size client)>;

    PaintedView() : Window(Kind::PaintedView) {}

    void SetPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    // Called when the client size changes.
    void SetSizeHandler(SizeHandler handler) { sizeHandler_ = std::move(handler); }

    void OnPaint(Painter& painter) override;

protected:
    void OnSize(Size client) override;

private:
    PaintHandler paintHandler_;
    SizeHandler sizeHandler_;
};

}  // namespace ui
