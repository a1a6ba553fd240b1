#pragma once
// Formulas typeset by the writer (InsertFormula) and by the build tool
// formulapic. The notation:
//   numbers upright; identifiers italic, with the markup of the writer
//   ("F`xw~" subscript, "m^2~" superscript); Chinese text upright;
//   greek(x): the Greek letters of the Symbol-font keys (p π, a α, b β,
//   g γ, d δ, e ε, f φ, h η, l λ, m μ, n ν, r ρ, s σ, t τ, w ω, x ξ, …;
//   upper case for capitals); sqr(x) a radical; a/b a stacked fraction
//   whose operands are one factor each (a parenthesised group loses its
//   brackets); "*" juxtaposition, "**" "×"; + - = < > <= >=; sin, cos,
//   tan, sinh, cosh, tanh, exp, ln, log upright with their argument.
// Input that does not parse (unbalanced brackets or marks) is drawn as it
// stands.

#include <string>
#include <string_view>

#include "calcframe/doc_model.h"

#include "calcframe_export.h"

class DXF;

namespace calcframe {

struct FormulaBox {
    double width = 0;    // mm from x = 0
    double ascent = 0;   // above the base line y = 0
    double descent = 0;  // below it (positive)
};

// The Greek letter (UTF-8) of a Symbol-font key of greek(x); any other key
// stands for itself.
CALCFRAME_EXPORT std::string FormulaGreekLetter(char key);

// Whether the formula parses (else it is drawn literally).
CALCFRAME_EXPORT bool FormulaParses(std::string_view formula);

// Draws the formula with character height h mm into `out` (colour 7):
// glyph strokes and fills on layer "TEXT", fraction bars on "FRACTION",
// radical signs on "RADICAL", brackets on "BRACKET".
CALCFRAME_EXPORT FormulaBox TypesetFormula(std::string_view formula, double heightMm, DXF& out);

// Character height in mm of a text of `halfPoints`.
CALCFRAME_EXPORT double FormulaHeightMm(int halfPoints);

// The formula as an inline metafile picture at the text height.
CALCFRAME_EXPORT doc::Picture FormulaPicture(std::string_view formula, int halfPoints);
// A text drawn with the shape fonts (symbols) as an inline picture.
doc::Picture TextPicture(std::string_view utf8, int halfPoints);

// The formula at height h mm as a placeable WMF, an SVG or a PNG at `dpi`
// (bytes), its size in mm in widthMm, heightMm.
CALCFRAME_EXPORT std::string FormulaWmf(std::string_view formula, double heightMm, double& widthMm, double& heightOutMm);
CALCFRAME_EXPORT std::string FormulaSvg(std::string_view formula, double heightMm, double& widthMm, double& heightOutMm);
CALCFRAME_EXPORT std::string FormulaPng(std::string_view formula, double heightMm, int dpi, double& widthMm, double& heightOutMm);

}  // namespace calcframe
