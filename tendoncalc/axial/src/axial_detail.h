#pragma once
// What the axial-tension member's sources share.

#include <numbers>
#include <string>

namespace tendoncalc::axial {

// The report writer's warning mark, before the quoted text of a warning.
inline std::string Warning(const char* text) {
    return std::string("    \x01"
                       "06") +
           text;
}

// Steel to the faces of the section, mm.
inline constexpr int kCover = 35;

// πd²/4 of a bar of diameter d mm.
inline double BarArea(double d) { return std::numbers::pi * d * d / 4; }

// fpy below this (single precision) stands for a zero strength.
inline constexpr float kSmallFpy = 1e-6f;

}  // namespace tendoncalc::axial
