#pragma once
// The natural coordinates of a quadrilateral's corners (counter-clockwise
// from (−1, −1)) and the abscissa 1/√3 of the two-point Gauss rule.

inline constexpr double kXiNode[4] = {-1.0, 1.0, 1.0, -1.0};
inline constexpr double kEtaNode[4] = {-1.0, -1.0, 1.0, 1.0};
inline constexpr double kGaussTwoPoint = 0.577350269189626;

// Edge e of the thick quadrilateral runs from corner EdgeStart(e) to
// corner EdgeEnd(e) (0-based: 1->2, 2->3, 3->0, 0->1).
constexpr int EdgeStart(int e) { return (e + 1) % 4; }
constexpr int EdgeEnd(int e) { return (e + 2) % 4; }
