#pragma once
// The moving-load envelope computed the plain direct way, the sound
// reference of the influence-line sweep: the beam's model assembled and
// factorised once (LDL^T in its skyline), then for every placement of the
// same search the load vector of the wheels, one forward and backward
// substitution, and the section forces (N, V, M) at every section with the
// vertical reaction of every support, kept as the smallest and largest
// value of each with the placement that gives it. The placement loop
// allocates nothing.

#include <array>
#include <vector>

#include "movingloadbeam/ldjx_ji_suan.h"

class DirectEnvelope : public CLdjxJiSuan {
public:
    // The model of the data's beam (nodes, lines, members; no loads) and
    // the sections of the result. 0 when the model cannot be built.
    int Build(CLdjxData& data, const CLdjxSections& sections);
    // Assembles, factorises and runs every placement of the data's train;
    // the placements, or −1 when the model does not solve.
    long long Run();
    // The largest difference of an extreme from the sweep's envelope,
    // relative to the largest magnitude of its quantity over the beam.
    double DeviationFrom(const CLdjxCaseResult& sweep) const;

private:
    struct Span {
        double x0 = 0.0, length = 0.0;
        int eq[6] = {};      // 0-based equations of (u, v, θ) at both ends, −1: none
        double K[36] = {};   // local stiffness; a span's axes are the global ones
        int first = 0, count = 0;  // its sections in m_sectionX
    };
    struct Wheel {
        double x = 0.0;      // on the beam line
        double force = 0.0;  // the element's transverse load (down negative)
    };
    static int OnPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT*, int);
    int Factorise();
    void Place(const std::vector<CLdjxHeZai>& wheels);
    void Substitute();
    void Keep(std::size_t at, double value);

    CLdjxResult m_model;
    std::vector<double> m_sectionX;
    std::vector<double> m_supportX;
    std::vector<Span> m_spans;
    // Per support: the stub's equations and the row of K·T giving its
    // vertical reaction from global displacements.
    std::vector<std::array<int, 6>> m_stubEq;
    std::vector<std::array<double, 6>> m_stubRow;
    // The factor: profile addresses and tops (1-based as the kernel's),
    // U = D L^T, the pivots, and L = U / D by rows for the forward steps.
    std::vector<elemsolver::SkylineAddress> m_address;
    std::vector<int> m_top;
    std::vector<double> m_upper, m_lower, m_pivot;
    std::vector<double> m_x;       // load vector, then displacements
    std::vector<Wheel> m_wheels;   // of the placement
    std::vector<Wheel> m_onSpan;   // of one span, positions in it
    // Smallest and largest of N, V, M per section (3 per section), then
    // the reaction per support, with the placements (1-based) giving them.
    std::vector<double> m_low, m_high;
    std::vector<long long> m_lowAt, m_highAt;
    long long m_nPlaced = 0;
};
