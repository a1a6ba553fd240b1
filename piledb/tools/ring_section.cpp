// Ring section mechanics: transformed section, cracking moments, and the
// normal-section strength by integration (plane sections, no concrete in
// tension, the parabola-rectangle law at fc, prestressing steel elastic-
// plastic at fpy from its decompression strain).

#include "ring_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace piledb {
namespace {

constexpr int kStrips = 400;  // concrete strips over the depth

// The concrete law of the code for fcuk: exponent n, strain at fc, ultimate strain.
struct ConcreteLaw {
    double n, e0, ecu;
};

ConcreteLaw LawOf(const RingMaterials& m) {
    const double over = std::max(0.0, m.fcuk - 50.0);
    ConcreteLaw law{std::min(2.0, 2.0 - over / 60.0), std::max(0.002, 0.002 + 0.5 * over * 1e-5),
                    std::min(0.0033, 0.0033 - over * 1e-5)};
    if (m.ecu > 0) law.ecu = m.ecu;
    return law;
}

double ConcreteStress(const ConcreteLaw& law, double fc, double strain) {
    if (strain <= 0) return 0;
    if (strain >= law.e0) return fc;
    return fc * (1.0 - std::pow(1.0 - strain / law.e0, law.n));
}

double SteelArea(const RingSection& s) { return s.bars * s.barArea; }

double RingArea(const RingSection& s) { return std::numbers::pi / 4.0 * (s.outerD * s.outerD - s.innerD * s.innerD); }

// The strain in the prestressing steel when the concrete around it is at
// zero stress: its effective prestress plus αE·σce.
double DecompressionStrain(const RingSection& s, const RingMaterials& m) {
    const Transformed t = TransformedRing(s, m);
    const double sigmaPe = s.sigmaCe * t.area / SteelArea(s);
    return (sigmaPe + m.Ep / m.Ec * s.sigmaCe) / m.Ep;
}

// Width of the ring at height y (mm, from the centre).
double RingWidth(const RingSection& s, double y) {
    const double ro = s.outerD / 2, ri = s.innerD / 2;
    const double outer = std::abs(y) < ro ? 2.0 * std::sqrt(ro * ro - y * y) : 0.0;
    const double inner = std::abs(y) < ri ? 2.0 * std::sqrt(ri * ri - y * y) : 0.0;
    return outer - inner;
}

struct Resultant {
    double n;  // N, compression positive
    double m;  // N·mm about the centre
};

// The section's resultant for the strain field e(y) = top·(y - yNa)/(ro - yNa)
// (compression positive), top strain at y = ro.
Resultant Integrate(const RingSection& s, const RingMaterials& m, const ConcreteLaw& law, double strainAt(double, const void*),
                    const void* field) {
    const double ro = s.outerD / 2;
    Resultant r{0, 0};
    if (m.concrete) {
        const double dy = s.outerD / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            const double y = -ro + (i + 0.5) * dy;
            const double force = ConcreteStress(law, m.fc, strainAt(y, field)) * RingWidth(s, y) * dy;
            r.n += force;
            r.m += force * y;
        }
    }
    const double ep0 = DecompressionStrain(s, m);
    for (int k = 0; k < s.bars; ++k) {
        const double y = s.barCircleD / 2 * std::sin(2.0 * std::numbers::pi * (k + 0.5) / s.bars);
        // Tension positive in the steel; the concrete's compression shortens it.
        const double stress = std::clamp(m.Ep * (ep0 - strainAt(y, field)), -m.fpy, m.fpy);
        const double force = -stress * s.barArea;  // as a compression
        r.n += force;
        r.m += force * y;
    }
    return r;
}

struct LinearField {
    double top, yNa, ro;
};

double LinearStrain(double y, const void* p) {
    const auto* f = static_cast<const LinearField*>(p);
    return f->top * (y - f->yNa) / (f->ro - f->yNa);
}

// The failure state with neutral axis depth x (mm from the top): top at
// εcu while x is within the section; beyond, strains turn about the point
// (1 - ε0/εcu)·h below the top, which stays at ε0 (uniform ε0 as x → ∞).
Resultant FailureState(const RingSection& s, const RingMaterials& m, const ConcreteLaw& law, double x) {
    const double ro = s.outerD / 2, h = s.outerD;
    LinearField f{law.ecu, ro - x, ro};
    if (x > h) {
        const double pivot = (1.0 - law.e0 / law.ecu) * h;  // depth of the pivot
        // Strain at the pivot is ε0 and zero at depth x: top = ε0·x/(x - pivot).
        f.top = law.e0 * x / (x - pivot);
    }
    return Integrate(s, m, law, LinearStrain, &f);
}

}  // namespace

Transformed TransformedRing(const RingSection& s, const RingMaterials& m) {
    const double alpha = m.Ep / m.Ec;
    const double ap = SteelArea(s);
    const double area = RingArea(s) + (alpha - 1.0) * ap;
    const double inertia = std::numbers::pi / 64.0 * (std::pow(s.outerD, 4) - std::pow(s.innerD, 4)) +
                           (alpha - 1.0) * ap * s.barCircleD * s.barCircleD / 8.0;
    return {area, inertia / (s.outerD / 2)};
}

double RingPlasticity(const RingSection& s) {
    const double h = std::clamp(s.outerD, 400.0, 1600.0);
    return (0.7 + 120.0 / h) * (1.6 - 0.24 * s.innerD / s.outerD);
}

std::optional<double> CrackingMoment(const RingSection& s, const RingMaterials& m, double n) {
    const Transformed t = TransformedRing(s, m);
    const double moment = (s.sigmaCe + n * 1e3 / t.area) * t.modulus * 1e-6;
    if (moment < 0) return std::nullopt;
    return moment;
}

std::optional<double> CrackingMomentWithTension(const RingSection& s, const RingMaterials& m, double n) {
    const Transformed t = TransformedRing(s, m);
    const double moment = (s.sigmaCe + n * 1e3 / t.area + RingPlasticity(s) * m.ftk) * t.modulus * 1e-6;
    if (moment < 0) return std::nullopt;
    return moment;
}

std::optional<double> UltimateMoment(const RingSection& s, const RingMaterials& m, double n) {
    const ConcreteLaw law = LawOf(m);
    const double target = n * 1e3;
    // The resultant grows with the depth of the neutral axis.
    double lo = 1e-6 * s.outerD, hi = 1e6 * s.outerD;
    if (target < FailureState(s, m, law, lo).n || target > FailureState(s, m, law, hi).n) return std::nullopt;
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(lo * hi);
        (FailureState(s, m, law, mid).n < target ? lo : hi) = mid;
        if (hi / lo < 1.0 + 1e-12) break;
    }
    return FailureState(s, m, law, std::sqrt(lo * hi)).m * 1e-6;
}

}  // namespace piledb
