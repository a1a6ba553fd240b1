#pragma once
// Mechanisms the two plane beams share: hinge condensation, load-case
// factors, node transformation blocks, load records, result stations and
// the steps of their results that do not depend on the plane they lie in.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

namespace elemsolver::beams {

// Local freedoms of the released rotations (2 at end 1, 5 at end 2), in
// that order; returns their count.
int ReleasedFreedoms(const int release[2], int list[2]);
// Condenses K (6 x 6) and F (six loads, may be null) on the released
// rotations with a fresh solver object.
void CondenseReleases(double* K, double* F, const int release[2]);
// Overwrites the released rotations of u with the solution of
// K_cc u_c = F_c - K_ck u_k.
void SolveReleased(const double* K, const double* F, const int release[2], double* u);

// The factor of the load's case in the element's current combination;
// false while none is set or the case lies outside the factors.
bool CaseFactor(const CFemElement& element, const CFemEleLoad& load, double& factor);
// Whether every load of the element has a factor.
bool FactorsReady(const CFemElement& element);

// T (6 x 6) with the same 3 x 3 block R for both nodes.
void BlockDiagonal(const double R[9], double* T);

// Reads count load records, the class of each from its tag by make (null:
// unknown tag, reported with the format, the element number and the
// 1-based position, and the reading stops). 0 on a bad count, a short
// record or an unknown tag; loads read before stay on the element.
int ReadLoads(std::FILE* file, CFemElement& element, const char* unknownTagFormat,
              const std::function<std::unique_ptr<CFemEleLoad>(int tag)>& make);
// Writes the load count and each load's record.
int WriteLoads(std::FILE* file, CFemElement& element);

// Stations i L / n (i = 0..n) with the extra positions inserted, ascending
// and unique, in single precision.
std::vector<float> CurveStations(int n, double L, const std::vector<double>& extra);

// The section forces at x (at most six).
using SectionForces = std::function<void(double x, double* f)>;
// Appends the stations and component k of the forces 1e-5 before and after
// each.
void AppendSectionCurve(int n, double L, const std::vector<double>& positions, int k, const SectionForces& section,
                        std::vector<float>& xs, std::vector<float>& before, std::vector<float>& after);
// The largest |component k| over the 11 stations j L / 10.
double LargestOverStations(double L, int k, const SectionForces& section);

// The plan coordinates of a two-node element's ends (inline: a cached
// length compares them on every request).
inline void EndCoordinates(const CFemElement& element, double x[2], double y[2]) {
    for (std::size_t i = 0; i < 2; ++i) {
        x[i] = element.m_nodes[i]->m_x;
        y[i] = element.m_nodes[i]->m_y;
    }
}
// The distance between a two-node element's ends.
double EndDistance(const CFemElement& element);
// The angle of a two-node element's axis in the plan.
double AxisAngle(const CFemElement& element);

// visit(load, factor) for each load of class Load that acts on the beam
// and has a factor in the current combination.
template <class Load, class Beam, class Visit>
void ForEachFactoredLoad(Beam& beam, Visit visit) {
    for (const auto& load : beam.m_loads) {
        auto* own = dynamic_cast<Load*>(load.get());
        double w = 0.0;
        if (!own || !own->ActsOn(beam) || !CaseFactor(beam, *load, w)) continue;
        visit(*own, w);
    }
}

// The factored sum of the nodal vectors of the element's loads of class
// Load that act on it (GetEquLoad_NoRelease); 0, F zeroed, while a factor
// is missing.
template <class Load, class Beam>
int FactoredNodalLoads(Beam& beam, double* F) {
    std::fill(F, F + 6, 0.0);
    if (!FactorsReady(beam)) return 0;
    ForEachFactoredLoad<Load>(beam, [&](Load& own, double w) {
        double unit[6] = {};
        own.NodalLoads(beam, unit);
        for (int i = 0; i < 6; ++i) F[i] += w * unit[i];
    });
    return 1;
}

// Local end displacements u = T d; released rotations solved with the
// uncondensed stiffness K and the factored loads (GetUe).
template <class Beam>
int LocalEndDisplacements(Beam& beam, const double* K, double* u) {
    double d[6], T[36], F[6];
    beam.GetGlobalDisp(d);
    beam.GetEleLamda(T);
    for (int i = 0; i < 6; ++i) {
        u[i] = 0.0;
        for (int j = 0; j < 6; ++j) u[i] += T[i * 6 + j] * d[j];
    }
    if (!beam.m_nRelease[0] && !beam.m_nRelease[1]) return 1;
    if (!beam.GetEquLoad_NoRelease(F)) {
        std::fill(u, u + 6, 0.0);
        return 0;
    }
    SolveReleased(K, F, beam.m_nRelease, u);
    return 1;
}

// Local end forces K u - F0 with the condensed stiffness and loads.
template <class Beam>
int LocalEndForces(Beam& beam, double* end) {
    double ue[6], F0[6], K[36];
    if (!FactorsReady(beam) || !beam.GetUe(ue) || !beam.GetEquLoad_NoRelease(F0)) return 0;
    beam.GetStiffELoad(K, F0);
    for (int i = 0; i < 6; ++i) {
        end[i] = -F0[i];
        for (int j = 0; j < 6; ++j) end[i] += K[i * 6 + j] * ue[j];
    }
    return 1;
}

// The section forces at x from the local end forces (a beam's SectionFromEnds).
using EndsToSection = std::function<void(const double* end, double x, double* f)>;

// The first three section forces at x (GetMidNeiLi); zeros and 0 while
// the end forces cannot be had.
template <class Beam>
int SectionForcesAt(Beam& beam, double x, double* f, const EndsToSection& fromEnds) {
    std::fill(f, f + 3, 0.0);
    double end[6];
    if (!LocalEndForces(beam, end)) return 0;
    fromEnds(end, x, f);
    return 1;
}

// The section-force curve of one kind (GetCurveNeiLi), with stations added
// at the point loads and the ends of the distributed loads.
template <class PointLoad, class SpreadLoad, class Beam>
int SectionForceCurve(Beam& beam, int kind, int n, const EndsToSection& fromEnds, std::vector<float>& xs,
                      std::vector<float>& before, std::vector<float>& after) {
    if (!FactorsReady(beam)) return 0;
    std::vector<double> positions;
    for (const auto& load : beam.m_loads) {
        if (auto* p = dynamic_cast<PointLoad*>(load.get())) positions.push_back(p->m_fPos);
        if (auto* q = dynamic_cast<SpreadLoad*>(load.get())) {
            positions.push_back(q->m_fX1);
            positions.push_back(q->m_fX1 + q->m_fLength);
        }
    }
    double end[6];
    if (!LocalEndForces(beam, end)) return 0;
    AppendSectionCurve(n, beam.Length(), positions, beam.DxfType2NeiLiIndex(kind),
                       [&](double x, double* f) { fromEnds(end, x, f); }, xs, before, after);
    return 1;
}

// The largest |section force| of one kind along the beam (GetMaxNeiLi).
template <class Beam>
double LargestSectionForce(Beam& beam, int kind, const EndsToSection& fromEnds) {
    double end[6];
    if (!LocalEndForces(beam, end)) return 0.0;
    return LargestOverStations(beam.Length(), beam.DxfType2NeiLiIndex(kind),
                               [&](double x, double* f) { fromEnds(end, x, f); });
}

// The largest |end intensity| of the beam's distributed loads (GetMaxFenBuLi).
template <class SpreadLoad, class Beam>
double LargestSpreadIntensity(const Beam& beam) {
    double largest = 0.0;
    for (const auto& load : beam.m_loads)
        if (auto* q = dynamic_cast<const SpreadLoad*>(load.get()))
            largest = std::max({largest, std::fabs(q->m_fQ1), std::fabs(q->m_fQ2)});
    return largest;
}

}  // namespace elemsolver::beams
