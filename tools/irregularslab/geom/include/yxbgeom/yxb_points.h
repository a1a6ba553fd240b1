#pragma once
// Plane helpers of the slab outline and the point record "%f,%f,%f".

#include <calcframe/geo_types.h>

namespace calcframe {
class TextFile;
}

// Chord length and direction (0 when the length is 0.00001 or less); z is
// ignored. Either output may be null. Returns 1.
int GetLengthAndAngle(const CFPoint& p1, const CFPoint& p2, float* length, float* angle);
// 1 when the three points are collinear (determinant within ±0.00001).
int IsCollinear(const CFPoint& p1, const CFPoint& p2, const CFPoint& p3);
// The angle halfway from a to b going counter-clockwise, in [0, 2π).
float BisectAngle(float a, float b);
// One line "%f,%f,%f". 0 for a null file, else 1.
int SavePoint(calcframe::TextFile* file, const CFPoint& point);
// Reads the next data line into the point. 0 for a null file or at the end.
int LoadPoint(calcframe::TextFile* file, CFPoint& point);
