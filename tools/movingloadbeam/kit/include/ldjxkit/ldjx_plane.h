#pragma once
// Plane functions on single-precision points: distances and direction
// angles, interpolation, polar offsets and the circle of a chord with a rise
// ratio. Angles are radians from the x axis in [0, 2π).

#include <calcframe/geo_types.h>

inline constexpr double kLdjxPi = 3.14159265358979323846;
inline constexpr double kLdjxTwoPi = 2.0 * kLdjxPi;

// Plane distance from p0 to p1 and the direction of p1 seen from p0; the
// angle is 0 when the distance does not exceed tol. Either output may be
// null. Returns 1.
int DistanceAndAngle(const CFPoint& p0, const CFPoint& p1, float* distance, float* angle, float tol);
// (1 − t)·p0 + t·p1 in x, y and z. Returns 1.
int LerpPoint(const CFPoint& p0, const CFPoint& p1, float t, CFPoint& result);
// (1 − t)·a + t·b. Returns 1.
int LerpValue(float a, float b, float t, float& result);
// Mode 0 adds (a, b); mode 1 moves by length a in direction b. Any other
// mode changes nothing and returns 0.
int OffsetPointPolar(CFPoint& point, int mode, float a, float b);
// The angle brought into [0, 2π).
double NormalizeAngle(double angle);
// Centre and radius of the arc from p0 to p1 whose sagitta is rise × chord
// (positive: counter-clockwise). |rise| < tol is a straight segment: radius
// 1e30 with the centre that far on the side away from the bulge. Returns 1.
int ArcFromChord(const CFPoint& p0, const CFPoint& p1, float rise, CFPoint& centre, float& radius, float tol);
// Whether angle a lies strictly inside the sweep from a1 to a2 (radians,
// counter-clockwise unless clockwise ≠ 0); the fraction of the sweep at a
// (1e6 when outside a degenerate sweep) is written when not null.
bool IsAngleBetween(float a1, float a2, float a, int clockwise, float* fraction);
