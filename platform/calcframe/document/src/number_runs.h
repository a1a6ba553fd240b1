#pragma once
// Where a number must not break in a document: between a minus sign and
// its digits, and at the blank before its unit. The RTF writer writes
// these as a non-breaking hyphen and a non-breaking space; the layout
// measures the number with its sign and unit as one piece.

#include <string>

namespace calcframe::doc::detail {

// units[i] is a minus sign: '-' before a digit (or ".5") that does not
// join two words or numbers ("a-1", "1-2" may break there).
bool IsMinusSign(const std::u16string& units, std::size_t i);

// units[i] is the blank between a number and its unit ("12.5 kN",
// "45 °"); not before a bracket ("8.1.2.1 (2)" is a clause and its item).
bool IsUnitBlank(const std::u16string& units, std::size_t i);

}  // namespace calcframe::doc::detail
