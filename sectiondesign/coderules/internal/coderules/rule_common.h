#pragma once
// What the rule classes share inside the library: the markup pieces of the
// rule texts (the failure colour mark, the full-width space that opens a
// highlighted passage), design constants, the comparison of a capacity with
// its demand and the writer of a limit text.

#include <string_view>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

namespace coderules {

inline constexpr const char* kColourMark = "\x01" "06";
inline constexpr const char* kFullSpace = "\u3000";

// Steel strengths above it are designed with it.
inline constexpr float kSteelCap = 360.0f;

// Tolerance of the double-reinforcement ξ comparisons.
inline constexpr float kKsiTolerance = 0.00001f;

// Areas designed for a force give it back only to within rounding, so a
// section checked with the areas of its own design sits on the limit: a
// capacity short of the demand by no more than this share of it carries it.
inline constexpr double kCapacityRounding = 1e-6;
inline bool Carries(double capacity, double demand) { return capacity >= demand - kCapacityRounding * demand; }

// Writes an exceeded-limit text as one red line (the writer ends the line
// itself, so the text's own line end is dropped).
inline void WriteLimitText(calcframe::TextFile* f, std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    CorvaneScript_Text(f, text, 255, 1.0f);
}

}  // namespace coderules
