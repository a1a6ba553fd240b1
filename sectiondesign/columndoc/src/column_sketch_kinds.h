#pragma once
// The pen's line kinds and dimension style of the column sketches.

// Outlines of rectangles and holed squares in the reinforcement sketch.
inline constexpr int kRectOutlineKind = 4;
// Every other outline and every leader line.
inline constexpr int kSketchLineKind = 6;
// The bar lines of the reinforcement sketch.
inline constexpr int kBarLineKind = 0;
inline constexpr int kSketchDimKind = 2;
