#pragma once
// Small classes around the 3D views: the command object and view-stack
// record of the OpenGL view, a buffered painter for flicker-free painting,
// and the switch that makes this library's resources current inside a
// host's control.

#include <array>
#include <vector>

#include <calcframe/geo_types.h>
#include <ui/painter.h>

#include "spacekernel_export.h"

// The kind of object a command asks its view for; hosts number their own.
enum OBJECT_HINT_3D : int {};

// An interactive 3D command; hosts derive theirs and override the hooks.
class SPACEKERNEL_EXPORT CDtWork3D {
public:
    CDtWork3D() = default;
    CDtWork3D(const CDtWork3D&) = default;
    CDtWork3D& operator=(const CDtWork3D&) = default;
    virtual ~CDtWork3D();

    virtual void Run() {}
    virtual void OnPrepare() {}
    virtual void OnComplete() {}
    virtual void OnCancel() {}
    // No object for any hint.
    virtual int OnGetObject(OBJECT_HINT_3D hint, void* object);

    int m_nData1 = 0;
    int m_nData2 = 0;
};

// One record of the OpenGL view's command stack.
class SPACEKERNEL_EXPORT COperStackItem_3D {
public:
    static constexpr int kMaxPoints = 30;

    COperStackItem_3D() = default;
    // Copy the ints, the flag, the bytes and the first point-count points.
    COperStackItem_3D(const COperStackItem_3D& other);
    COperStackItem_3D& operator=(const COperStackItem_3D& other);
    ~COperStackItem_3D() = default;

    // The point count clamped to 0 … 30, the number of points that copies carry.
    int PointsInUse() const;

    CDtWork3D* m_pWork = nullptr;
    int m_nState = 0;
    int m_nAux1 = 0;
    int m_nAux2 = 0;
    int m_nMsgID = 0;
    int m_nPointCount = 0;
    std::array<CFPoint, kMaxPoints> m_Points{};
    unsigned char m_bFlag = 0;
    std::vector<unsigned char> m_Bytes;
};

// Painting into memory that reaches the target in one go when the object is
// destroyed; on a printing target the calls go straight through. Text is
// measured by the target.
class SPACEKERNEL_EXPORT CYqMemDC : public ui::Painter {
public:
    CYqMemDC(ui::Painter* target, bool targetIsPrinting = false);
    ~CYqMemDC() override;
    CYqMemDC(const CYqMemDC&) = delete;
    CYqMemDC& operator=(const CYqMemDC&) = delete;

    operator CYqMemDC*() { return this; }
    CYqMemDC* operator->() { return this; }
    bool IsOffscreen() const { return m_bMemDC; }

    void SetPen(const ui::Pen& pen) override;
    void SetBrush(const ui::Brush& brush) override;
    void SetFont(const ui::Font& font) override;
    void Line(ui::PointF from, ui::PointF to) override;
    void Polyline(std::span<const ui::PointF> points) override;
    void Polygon(std::span<const ui::PointF> points, ui::FillRule rule) override;
    void Rectangle(const ui::RectF& rect) override;
    void RoundRect(const ui::RectF& rect, double radiusX, double radiusY) override;
    void Ellipse(const ui::RectF& bounds) override;
    void Arc(const ui::RectF& bounds, double startDegrees, double sweepDegrees) override;
    void FillRect(const ui::RectF& rect, ui::Colour colour) override;
    void Text(const ui::RectF& rect, std::string_view text, unsigned alignment) override;
    ui::Size TextExtent(std::string_view text) override;
    ui::TextMetrics MeasureText(std::string_view text) override;
    void TextAt(ui::PointF baseline, std::string_view text) override;
    void Image(const ui::RectF& target, std::string_view imageName) override;
    void ImagePart(const ui::RectF& target, std::string_view imageName, const ui::RectF& source) override;
    void SetClip(const ui::RectF& rect) override;
    void ResetClip() override;
    void PushClip(const ui::RectF& rect) override;
    void PopClip() override;

private:
    ui::Painter& Sink() { return m_bMemDC ? static_cast<ui::Painter&>(m_Memory) : *m_pTarget; }

    ui::Painter* m_pTarget;
    bool m_bMemDC;
    ui::RecordingPainter m_Memory;
};

namespace spacekernel {
// The module whose resources are looked up, and this library's own marker.
SPACEKERNEL_EXPORT const void* CurrentResourceModule();
SPACEKERNEL_EXPORT void SetCurrentResourceModule(const void* module);
SPACEKERNEL_EXPORT const void* ThisLibraryModule();
}  // namespace spacekernel

// on ≠ 0: saves the current resource module and makes this library's
// current; on = 0: restores the saved one, if any. Always 1.
SPACEKERNEL_EXPORT int Set_YqSpaceCore_ForOcxUse(int on);
