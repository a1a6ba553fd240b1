#pragma once
// The standard symbols of the wharf sketches: elevation and water-level
// marks, the water sign, polygons, the stepped earth-pressure diagram, the
// distributed-load diagram, the aligned dimension and the colour ramp of
// numeric texts. They hold no state. A scale argument s multiplies every
// symbol size, so a mark looks the same at any drawing scale; texts use the
// canvas's text height H and gap G (times s where a mark says so).

#include <string>

#include "quaydraw_export.h"

class CBase_SGT;
class CDPtArray;
class CPenSGT;

namespace quaydraw {

// Elevation mark at (x, y): the sign and the value label "%.3f" (an exact
// zero as the zero label) to its right. 1, or 0 for a null canvas.
QUAYDRAW_EXPORT int Draw_BiaoGao(CBase_SGT* canvas, double x, double y, double elevation, double scale);

// Water-level mark: the level line carrying the name on the left and the
// value on the right, four water lines below it and the elevation mark.
// The name keeps at most 49 GBK bytes. 1, or 0 for a null canvas.
QUAYDRAW_EXPORT int Draw_ShuiWei(CBase_SGT* canvas, double x, double y, double level, double scale, std::string name);

// The triangle of the elevation mark standing on its apex at (x, y).
QUAYDRAW_EXPORT void DrawElevSign(CBase_SGT* canvas, double x, double y, double scale);

// The four water lines and the elevation sign, without text.
QUAYDRAW_EXPORT void DrawWarterSign(CBase_SGT* canvas, double x, double y, double scale);

// The closed polygon through the points' x and y, placed at (x0, y0) and
// scaled. 1, or 0 for fewer than three points or a null canvas.
QUAYDRAW_EXPORT int Draw_Polygon(const CDPtArray& points, CBase_SGT* canvas, double x0, double y0, double scale);

// The stepped earth-pressure diagram on the vertical base line x = x0:
// point i at y0 − s·depths[i] with the value reached from above (upper) and
// the value leaving downward (lower); the largest magnitude is drawn
// width·s from the base line, labels are textHeight·s high. 1 (0 for a null
// canvas). The caller sets the style and saves the canvas state.
QUAYDRAW_EXPORT int Draw_FenBuTuYaLi(CBase_SGT* canvas, int n, const double* depths, const double* upper, const double* lower,
                     double width, double textHeight, double x0, double y0, double scale);

// The distributed-load diagram: n values along a line from (x0, y0) to the
// right (direction 0) or downward (other directions), point i + 1 lengths[i]
// beyond point i; value tips are s·value from the line; with arrows ≠ 0
// intermediate arrows every step. 1 drawn (or nothing to draw: total length
// ≤ 0), 0 for a null canvas or n ≤ 0.
QUAYDRAW_EXPORT int Draw_FenBuLi(CBase_SGT* canvas, int direction, int n, const double* values, const double* lengths, double step,
                 int arrows, double x0, double y0, double scale);

// An aligned dimension from (x, y), horizontal (≠ 0) or vertical, of the
// length, its line `offset` away, labelled with the value "%.0f". The pen's
// drawing-state flag is 0 for the call and restored after it.
QUAYDRAW_EXPORT void Draw_Dimension(CPenSGT* pen, double x, double y, double length, double value, double offset,
                    int horizontal, const char* dimStyle);

// Recolours every text of the canvas by the number it starts with: values
// from lower to upper get the colours 10, 20, … 200 (not clamped outside).
QUAYDRAW_EXPORT void ReSetColor(CBase_SGT* canvas, double upper, double lower);

}  // namespace quaydraw
