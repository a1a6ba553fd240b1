#pragma once
// The composed prompts of the member's input tables: tables of code values
// drawn with box characters.

#include <string>

namespace tendoncalc::tables {

// Limiting coefficient αct of the concrete tension stress by steel and
// environment, JTS 151-2011 and JTJ 267-98.
const std::string& AlphaCtPrompt2011();
const std::string& AlphaCtPrompt1998();
// Control stress by steel and tensioning method, and the anchorage
// deformation a by anchorage, JTS 151-2011.
const std::string& SigconPrompt2011();
const std::string& AnchorSlipPrompt2011();

// A limit given in single precision, widened as the grid takes it.
constexpr double Widened(float limit) { return static_cast<double>(limit); }

}  // namespace tendoncalc::tables
