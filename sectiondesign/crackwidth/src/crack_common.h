#pragma once
// What the crack-width calculators of both editions share.

#include "sectiondesign/js_liefen.h"

namespace crackwidth {

// The advisory of eccentric compression with a small eccentricity: the
// edition's title line and two fixed lines, on every evaluation.
void ReportSmallEccentricity(const char* title);

// h0 = h − as.
float Depth(const cross_liefeng* rec);

}  // namespace crackwidth
