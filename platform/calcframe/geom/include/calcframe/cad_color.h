#pragma once
// The CAD colour index (1–255) and its RGB values.

#include "calcframe_export.h"

// The colour of index i: 1 with r, g, b set for 1–255; 0 and black otherwise.
CALCFRAME_EXPORT int Get_AcadRGB(int i, int& r, int& g, int& b);

// The index 1–255 of the colour nearest to r, g, b (RGB distance), the
// lowest index on ties.
CALCFRAME_EXPORT int RGB2AcadIndex(int r, int g, int b);
