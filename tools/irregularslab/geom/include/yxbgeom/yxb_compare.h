#pragma once
// Tolerant comparisons with d significant decimals: the allowed difference
// is t·(|b| + 1) with t = 10^−d (10^−4 for d ≤ 0), b the value compared
// with. The integer forms are exact. The angle test of an arc's sweep
// (IsAngleBetween) is LdjxKit's, for its segments use it too.

#include <calcframe/geo_types.h>
#include <ldjxkit/ldjx_plane.h>  // IsAngleBetween

bool IsEqualTol(float a, float b, int d);
bool IsGreaterTol(float a, float b, int d);
bool IsLessTol(float a, float b, int d);
bool IsGreaterEqualTol(float a, float b, int d);
bool IsLessEqualTol(float a, float b, int d);
// Doubles would silently pick the integer forms: callers pass floats.
bool IsEqualTol(double a, double b, int d) = delete;
bool IsGreaterTol(double a, double b, int d) = delete;
bool IsLessTol(double a, double b, int d) = delete;
bool IsGreaterEqualTol(double a, double b, int d) = delete;
bool IsLessEqualTol(double a, double b, int d) = delete;

bool IsEqualTol(int a, int b, int d);
bool IsGreaterTol(int a, int b, int d);
bool IsGreaterEqualTol(int a, int b, int d);
bool IsLessEqualTol(int a, int b, int d);

// Whether value lies between the bounds (either order): kind 1 (lo, hi],
// 2 [lo, hi), 3 (lo, hi), any other [lo, hi]; each bound tolerant.
bool IsInRangeTol(float bound1, float bound2, float value, int kind, int d);

// Multiplies x, y and z by the factor. Returns 1.
int ScaleVector(CFPoint& vector, float factor);
