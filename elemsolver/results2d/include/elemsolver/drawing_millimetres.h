#pragma once
// The library's drawings are in millimetres: a model length in metres
// times kMm. They compute in double and hand the canvas floats (F).

namespace elemsolver {

inline constexpr float kMm = 1000.0f;

inline float F(double v) { return static_cast<float>(v); }

}  // namespace elemsolver
