#pragma once
// The calculation type of a shear-torsion design when torsion counts, and
// its document line ("JianNiu.strType", "JianNiu.RTF.PanDuan"); shared by
// the rectangular and flanged rules of both editions.

#include <string>

namespace coderules {

struct TorsionTypeInput {
    float tauDesign;        // V/(b·h0) + T/Wt
    float comboLimit;       // the test of the combined stress
    float printedLimit;     // the value printed for it
    std::string limitName;  // its printed name
    float V;
    float shearLimit;       // shear counts from here
    float shearPrinted;     // the value printed for it
    std::string shearName;
    float tOverWt;          // T/Wt
    float torsionLimit;     // torsion alone counts above it
};

// Sets type "0", "JN", "0" or "N" and the matching line.
void TorsionType(const TorsionTypeInput& in, std::string& type, std::string& text);

}  // namespace coderules
