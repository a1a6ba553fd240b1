#pragma once
// The prestressed ring section of a tubular pile and its property rows:
// cracking moments on the transformed section and the bending strength
// from a strain-compatibility integration over the ring.

#include <optional>
#include <vector>

namespace piledb {

struct RingSection {
    double outerD = 0;     // mm
    double innerD = 0;     // mm
    int bars = 0;          // prestressing bars or strands, evenly on one circle
    double barArea = 0;    // mm² of one
    double barCircleD = 0; // mm
    double sigmaCe = 0;    // MPa, effective precompression of the concrete
};

struct RingMaterials {
    bool concrete = true;  // off: the steel alone (the integrator's check)
    double fc = 0;         // MPa, design compressive strength
    double ftk = 0;        // MPa, characteristic tensile strength
    double fcuk = 0;       // MPa, cube strength class
    double Ec = 0;         // MPa
    double Ep = 0;         // MPa
    double fpy = 0;        // MPa, design strength of the prestressing steel (tension and compression)
    double ecu = 0;        // ultimate compressive strain of the concrete; 0 takes the code's value
};

struct Transformed {
    double area = 0;     // mm², A0
    double modulus = 0;  // mm³, W0
};

Transformed TransformedRing(const RingSection& s, const RingMaterials& m);
// The plasticity factor of a ring in bending: (0.7 + 120/h)·(1.6 - 0.24·r1/r),
// h = outer diameter bounded to 400 … 1600 mm.
double RingPlasticity(const RingSection& s);

// kN·m at axial force n (kN, compression positive); none when the section
// cannot take that force.
std::optional<double> CrackingMoment(const RingSection& s, const RingMaterials& m, double n);
std::optional<double> CrackingMomentWithTension(const RingSection& s, const RingMaterials& m, double n);
std::optional<double> UltimateMoment(const RingSection& s, const RingMaterials& m, double n);

}  // namespace piledb
