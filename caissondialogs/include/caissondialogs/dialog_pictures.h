#pragma once
// The cell pictures of the irregular-caisson grids, drawn here and
// registered once as the images "bmp<id>" the cells look up: the chamber
// sizes (18004, 266 × 162), the corbel (18005, 140 × 152) and the opening
// size (18009, 151 × 159).

namespace caissondialogs {

inline constexpr int kChamberPicture = 18004;
inline constexpr int kCorbelPicture = 18005;
inline constexpr int kOpeningPicture = 18009;

// Registers the three pictures (later calls do nothing).
void RegisterDialogPictures();

}  // namespace caissondialogs
