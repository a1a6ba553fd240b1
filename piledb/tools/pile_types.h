#pragma once
// The standard pile types the database ships and the materials their rows
// are computed with.

#include <string>
#include <vector>

#include "ring_section.h"

namespace piledb {

struct PhcType {
    std::string type;   // "PHC700A"
    std::string model;  // "A", "AB"
    double outerD;      // mm
    double thickness;   // mm
    int bars;
    double barD;        // mm, nominal
    double barCircleD;  // mm
};

const std::vector<PhcType>& PhcTypes();
// The ring of a type, with its effective precompression worked out.
RingSection RingOf(const PhcType& t, const RingMaterials& m);
// C80 concrete with the prestressing steel bars of PHC piles.
RingMaterials PhcMaterials();
// Effective precompression (MPa) of a ring with steel area ap (mm²).
double EffectivePrecompression(double ringArea, double ap, const RingMaterials& m);
// Axial forces of the property rows: -8000 … 13000 kN by 1000.
std::vector<double> PropertyForces();

}  // namespace piledb
