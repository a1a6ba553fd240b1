#pragma once
// The composed prompts of the member's input tables (tables of code values
// drawn with box characters), and what the tables share in reading their
// rows.

#include <span>
#include <string>

class CEasyTableWnd;

namespace tendoncalc::tables {

// The label of a table's row (its first column) as the fill wrote it.
std::string LabelOf(const CEasyTableWnd& t, int row);

// Limiting coefficient αct of the concrete tension stress by steel and
// environment, JTS 151-2011 and JTJ 267-98.
const std::string& AlphaCtPrompt2011();
const std::string& AlphaCtPrompt1998();
// Control stress by steel and tensioning method, and the anchorage
// deformation a by anchorage, JTS 151-2011.
const std::string& SigconPrompt2011();
const std::string& AnchorSlipPrompt2011();

// The grade texts of a JTS 151-2011 steel kind (nSteelKind) in the order
// of the grade index the material routine reads; empty for a kind of one
// grade or outside 0..4.
std::span<const char* const> SteelGradeTexts2011(int kind);

// A limit given in single precision, widened as the grid takes it.
constexpr double Widened(float limit) { return static_cast<double>(limit); }

}  // namespace tendoncalc::tables
