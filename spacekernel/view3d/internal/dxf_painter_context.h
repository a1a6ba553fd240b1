#pragma once
// What an insert hands down to the entities of its block while they are
// drawn: the placement (for the batch records, which are drawn after the
// inserts' matrices are gone), the highlight flag, and the colour and line
// type that BYBLOCK stands for.

#include <array>
#include <string>

#include "spacekernel/dxf_painter_gl.h"

struct CDxfPainterGL::InsertContext {
    std::array<double, 16> placement;  // column-major, as GL keeps it
    bool highlight = false;
    int colourIndex = 7;
    std::string lineType;
};

namespace spacekernel::view3d {

// Arc points of a run: k = 0 … segments at s + k·(e − s)/segments, so every
// arc gives segments + 1 points whatever rounding the steps have.
template <class Emit>
void ForEachArcAngle(double start, double end, int segments, Emit&& emit) {
    if (segments < 1) segments = 1;
    const double step = (end - start) / segments;
    for (int k = 0; k <= segments; ++k) emit(start + k * step);
}

inline constexpr double kDegToRad = 0.017453292519943295;

// Anti-aliased lines 1.2 wide when the option is on, else depth test and
// width 0.5.
void ApplyLineQuality();

// The colour level 1 (maximum) … 20 (minimum) of a field value.
int ChangLevel(double value, double max, double range);

// unit((c3 − c1) × (c2 − c1)), the normal of a 3DFACE; zero when degenerate.
void FaceNormal(const float c1[3], const float c2[3], const float c3[3], float n[3]);

}  // namespace spacekernel::view3d
