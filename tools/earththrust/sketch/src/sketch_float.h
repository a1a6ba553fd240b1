#pragma once
// The sketches compute in double and hand the canvas single-precision values.

inline float F(double v) { return static_cast<float>(v); }
