#pragma once
// Library-internal helpers of the symbol drawings.

#include <cstdio>
#include <memory>
#include <string>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/drawing_millimetres.h"

namespace elemsolver::symbols {

using elemsolver::kMm;  // metres to drawing units
inline constexpr float kPi = 3.14159265358979f;

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// A temporary 2D or 3D drawing that draws with the target's colour and
// line type.
template <class Target>
std::unique_ptr<CBase_SGT> TemporaryCanvas(const Target& target) {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(target.GetCurColor());
    canvas->SetCurLType(target.GetCurLType());
    return canvas;
}
inline std::unique_ptr<CDXF_3D> Temporary3D(const CDXF_3D& target) {
    auto drawing = NewMem3DDxf();
    drawing->SetCurColor(target.GetCurColor());
    drawing->SetCurLType(target.GetCurLType());
    return drawing;
}

// The 2D drawing inserted into the 3D one at (x, y, z) (drawing units)
// along the direction (dx, dy, dz): its x axis becomes the direction.
void InsertAlong(CDXF_3D& target, const DXF& symbol, float x, float y, float z, float dx, float dy, float dz);

}  // namespace elemsolver::symbols
