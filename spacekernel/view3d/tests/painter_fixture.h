#pragma once
// Drawings for the painter tests and a scope that restores the global
// painter options.

#include <memory>
#include <utility>

#include <calcframe/dxf.h>

#include "spacekernel/dxf_painter_gl.h"

namespace painter_test {

inline std::unique_ptr<DXF> NewDrawing() {
    auto dxf = std::make_unique<DXF>();
    dxf->New_MemDxf();
    dxf->Add_Default_LineType();
    return dxf;
}

template <class T>
T* Add(DXF& dxf, int colour = kColorByLayer) {
    auto e = std::make_unique<T>();
    e->m_nColor = colour;
    return dxf.Add(std::move(e));
}

inline ACAD_LINE* AddLine(DXF& dxf, CFPoint a, CFPoint b, int colour = kColorByLayer) {
    auto* line = Add<ACAD_LINE>(dxf, colour);
    line->p1 = a;
    line->p2 = b;
    dxf.UpdateExtents(*line);
    return line;
}

// Puts the global options back when the test ends.
class OptionScope {
public:
    OptionScope() : saved_(G_cPainterGLOption) {}
    ~OptionScope() { G_cPainterGLOption = saved_; }
    OptionScope(const OptionScope&) = delete;
    OptionScope& operator=(const OptionScope&) = delete;

private:
    CDxfPainterGLOption saved_;
};

}  // namespace painter_test
