#pragma once
// A load or section point this close (m) to a beam's end counts as at it.

inline constexpr double kEndTolerance = 1e-7;
