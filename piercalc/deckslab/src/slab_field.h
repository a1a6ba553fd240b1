#pragma once
// Where the deck slab's contour field keeps its values: 0-based entries of
// a field node (x, y, 0, Mx, My, Mxy, Qx, Qy, w in mm, then zeros), the
// field quantity q reading entry q + 2.

namespace piercalc::slabfield {

inline constexpr int kMx = 3;
inline constexpr int kMy = 4;
inline constexpr int kQx = 6;
inline constexpr int kQy = 7;
inline constexpr int kW = 8;
// The five plate forces from Mx on.
inline constexpr int kForces = kMx;

}  // namespace piercalc::slabfield
