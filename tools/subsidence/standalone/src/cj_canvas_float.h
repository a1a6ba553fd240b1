#pragma once
// The canvas takes single-precision coordinates.

namespace subsidence {

inline float Fl(double v) { return static_cast<float>(v); }

}  // namespace subsidence
