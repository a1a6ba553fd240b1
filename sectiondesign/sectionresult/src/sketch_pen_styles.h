#pragma once
// The pen styles of the section sketches: the pen's current layer, colour
// and line type, and the dimension style.

inline constexpr int kCurrentLine = 6;
inline constexpr int kDimensionStyle = 2;
