#pragma once
// The tool computes in double and hands the canvas single-precision values.

inline float F(double v) { return static_cast<float>(v); }
