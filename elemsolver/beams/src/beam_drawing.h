#pragma once
// Drawing pieces the plane beams share.

#include <string>

class CBase_SGT;

namespace elemsolver::beams {

// Model metres to drawing millimetres.
inline constexpr double kDrawingScale = 1000.0;

// A model length as a drawing length.
inline float Mm(double metres) { return static_cast<float>(metres * kDrawingScale); }

// The member as a polyline of width 50, its number "(n)" below the middle
// when the text height exceeds 1 drawing unit, and a circle of radius 75
// inside the member at each released end, touching its node.
void DrawMemberSketch(CBase_SGT& sgt, const double x[2], const double y[2], int number, const int release[2],
                      float textHeight);

// printf-style numbers in the C locale.
std::string FormatNumbers(const char* format, double a, double b);
std::string FormatNumber(const char* format, double a);

}  // namespace elemsolver::beams
