#pragma once
// What the 2D drivers' contour fields share: the displacements of one load
// case, the node values averaged over a node's elements of a family, and
// the two drawings of a filled field (filled contours with the extremes,
// contour lines with the extremes and optionally the node values).

#include <functional>

#include "elemsolver/fem_base.h"

class CBase_SGT;
class CChang;

namespace elemsolver {

// Sets the model's displacements to those of one load case (1..count);
// false, nothing changed, for a case outside them.
bool SelectSingleCase(CFemBase& model, int loadCase);

// For each node of the array in order, the mean of value(element, node's
// position in it) over the node's elements that `counts` (0 without any),
// appended to the field; then one triangle (first three node numbers) per
// counted element of the array.
void FillNodeMeans(CFemBase& model, CChang& field, const std::function<bool(const CFemElement&)>& counts,
                   const std::function<double(CFemElement&, int at)>& value);

// Filled contours: the extremes of the node values (kind 4 negated) as
// "%5.3f" x 1000 along the drawing's extent; with paint set the framework
// paints the field.
void DrawFilledContours(CBase_SGT& sgt, CChang& field, int kind, bool paint);
// Contour lines: the node values written at the nodes when asked (kinds 4
// and 14 negated, 10 as -|v|), the extremes; with trace set, lines at a
// tenth of the range, shown.
void DrawContourLines(CBase_SGT& sgt, CChang& field, int kind, bool nodeValues, bool trace);

// One drawing of a driver's field: held points at the given field, or at
// one of the driver's own for the drawing's time, while fill and draw
// (told whether the field is the driver's own) run; then at none.
void DrawHeldField(CChang*& held, CChang* given, const std::function<void(CChang&)>& fill,
                   const std::function<void(CChang&, bool own)>& draw);

}  // namespace elemsolver
