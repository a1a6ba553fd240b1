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

// A large post-tensioned tubular pile: one strand in each duct, the ducts
// on the ring's mean circle.
struct LargeType {
    std::string type;  // "D1200"
    double outerD;     // mm
    double innerD;     // mm
    int ducts;
    double ductD;      // mm
    int strands;
    double strandD;    // mm, nominal
    double strandArea; // mm², nominal
};

const std::vector<PhcType>& PhcTypes();
const std::vector<LargeType>& LargeTypes();
RingSection RingOf(const LargeType& t, const RingMaterials& m);
// C60 concrete with 1860 MPa strands.
RingMaterials LargePileMaterials();
// Characteristic strength of the strands, MPa.
double StrandStrength();
// The ring of a type, with its effective precompression worked out.
RingSection RingOf(const PhcType& t, const RingMaterials& m);
// C80 concrete with the prestressing steel bars of PHC piles.
RingMaterials PhcMaterials();
// Effective precompression (MPa) of a ring with steel area ap (mm²) whose
// steel keeps `prestress` MPa.
double EffectivePrecompression(double ringArea, double ap, double prestress, const RingMaterials& m);
// Axial forces of the property rows: -8000 … 13000 kN by 1000.
std::vector<double> PropertyForces();

}  // namespace piledb
