#pragma once
// Sorted inserts that refuse a value already present within a tolerance.

#include <vector>

#include "calcframe/geo_types.h"

#include "calcframe_export.h"

// Keeps `values` ascending: 0 when a value lies within tol of v, else v is
// inserted in order and 1 returned. mode is accepted for callers and has no
// effect.
CALCFRAME_EXPORT int AddOneX2Array(std::vector<float>& values, float v, int mode = 0, float tol = 1e-5f);

// 0 when a point lies within tol of p in every coordinate; else p is
// inserted so that the points stay ordered by their distance from the first
// one, and 1 returned. mode has no effect.
CALCFRAME_EXPORT int AddOneCFPoint2Array(std::vector<CFPoint>& points, const CFPoint& p, int mode, float tol);
