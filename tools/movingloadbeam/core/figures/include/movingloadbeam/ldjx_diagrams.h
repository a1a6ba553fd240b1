#pragma once
// Force diagrams of the beam from the values of a CLdjxDiagram: curves of
// the minimum and maximum over every span with their value labels, and the
// support reactions as texts at the supports.

#include <ldjxkit/ldjx_draw.h>

#include "movingloadbeam/ldjx_result.h"

// Curve scale k = 4b/a over the largest magnitude a of the drawn values
// (4b when a ≤ 1e-6; b the style's base size); it replaces the style's
// third factor. Besides the labels of value jumps and local extremes, each
// curve's smallest and largest value in every span is labelled; differences
// below a thousandth of the largest value are rounding, neither jumps nor
// extremes. The labels at the span ends are written first, so that the
// figure's label separation, which places labels in drawing order, keeps
// them whatever crowds around them.
void DrawBeamDiagram(CBase_SGT* canvas, CLdjxDrawStyle& style, const CLdjxDiagramPainter& painter);
void DrawSupportDiagram(CBase_SGT* canvas, CLdjxDrawStyle& style, const CLdjxDiagramPainter& painter);
