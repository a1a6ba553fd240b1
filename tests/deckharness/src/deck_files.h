#pragma once
// The harness's input files. A slab file: the line "DeckHarness,1", a line
// "cases,thin,current" and the slab's own record. The wave file: four
// lines of numbers, each written with "%g": the member (D, B, section
// kind, bed elevation, water level, member bottom, member top,
// inclination), the wave (T, H, γ, distance from the crest), the current
// (Cw, V, ρ, point-of-action flag, phase-search selector) and the deck
// uplift (mud-line elevation, member bottom, Ls, H, B, F).

#include <array>
#include <string>

#include "piercalc/ju_xing_ban_fem.h"

namespace deckharness {

// Writes the slab with its case count, element kind and current case;
// false when the file cannot be written.
bool WriteSlabFile(const std::string& path, CJuXingBanJSFem& slab);
// Reads a slab file into the slab: 0, or the number of the first damaged
// line (the slab is then unchanged but for the three head values).
int ReadSlabFile(const std::string& path, CJuXingBanJSFem& slab);

struct WaveInput {
    std::array<double, 8> member{};
    std::array<double, 4> wave{};
    std::array<double, 5> current{};
    std::array<double, 6> uplift{};
};

bool WriteWaveFile(const std::string& path, const WaveInput& input);
// 0, or the number of the first damaged line.
int ReadWaveFile(const std::string& path, WaveInput& input);

}  // namespace deckharness
