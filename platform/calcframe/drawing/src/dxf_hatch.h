#pragma once
// Hatch geometry: the rings of a hatch, its fill as trapezoids and its line
// pattern as segments.

#include <vector>

#include "calcframe/dxf_entities.h"

namespace calcframe::drawing {

struct Quad {
    CFPoint pts[4];  // SOLID corner order: 0, 1, 3, 2 around the outline
};
struct Segment {
    CFPoint a, b;
};

// The loops with their bulge arcs flattened, each closed (last = first).
std::vector<std::vector<CFPoint>> HatchRings(const ACAD_HATCH& h);
// The even-odd interior of the rings as trapezoids between the vertex
// heights.
std::vector<Quad> HatchFillQuads(const ACAD_HATCH& h);
// Lines at 45° + the pattern angle, 3.175 × scale apart, clipped to the
// interior (at most 20 000 lines; a finer pattern is spaced wider).
std::vector<Segment> HatchPatternSegments(const ACAD_HATCH& h);

}  // namespace calcframe::drawing
