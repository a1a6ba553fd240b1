#pragma once
// Thresholds and lengths shared by the column section drawings.

namespace zhujm_draw {

// Leader lines end this far (× the scale) past the section.
inline constexpr float kLeaderExtension = 14.0f;
// The side-row labels numbered from a counter reach further.
inline constexpr float kCounterLeaderExtension = 18.0f;
// An axis this near a section edge splits no dimension there.
inline constexpr float kEdgeTol = 0.0001f;
// Haunches at least this high get the six-point flange stirrup.
inline constexpr float kHaunchTol = 0.0001f;
// Flanges up to this depth get the open flange stirrup; deeper ones get
// their corner bars.
inline constexpr float kThinFlange = 99.99f;
// Flanges deeper than this get the corner-bar label.
inline constexpr float kLabelledFlange = 99.999f;

}  // namespace zhujm_draw
