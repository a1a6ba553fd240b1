#pragma once
// What the rule classes share inside the library: the markup pieces of the
// rule texts (the failure colour mark, the full-width space that opens a
// highlighted passage) and design constants.

namespace coderules {

inline constexpr const char* kColourMark = "\x01" "06";
inline constexpr const char* kFullSpace = "\u3000";

// Steel strengths above it are designed with it.
inline constexpr float kSteelCap = 360.0f;

// Tolerance of the double-reinforcement ξ comparisons.
inline constexpr float kKsiTolerance = 0.00001f;

}  // namespace coderules
