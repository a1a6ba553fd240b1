#pragma once
// A drawing with every pen primitive once, laid out on a grid of cells
// with a caption each: the review fixture of the pens.

#include "drawpens/pen_sgt.h"

// Draws the fixture into the pen; the number of primitives drawn.
int DrawPensFixture(CPenSGT2& pen);
