#pragma once
// Envelopes: for one beam section or one support, per quantity q (0 N,
// 1 V, 2 M; for a support the horizontal, vertical and moment reaction),
// per side (0 left, 1 right), the minimum and the maximum force vector. The
// block of q holds the extremes of component q; the other two components
// are the values acting together with it. One load case is a degenerate
// envelope (minimum = maximum).

#include <cmath>
#include <vector>

#include "movingloadbeam/ldjx_vec.h"

class CLdjxEnvelope {
public:
    void Reset() { *this = CLdjxEnvelope{}; }
    // Copies v into the places selected (−1: every quantity, both sides,
    // both extremes). 0 for an index out of range.
    int SetVector(int q, int s, int e, const CLdjxVec3& v);
    // minimum += f × source minimum, maximum += f × source maximum in the
    // selected blocks (−1: all).
    int AddScaled(const CLdjxEnvelope& source, double f, int q, int s);
    // Minimum components above 0 and maximum components below 0 become 0.
    void Clip();
    // UpdateMinMax of every quantity and side with the source's pair.
    int Merge(const CLdjxEnvelope& source, int mode);

    CLdjxVec3* Pair(int q, int s) { return m_v[q][s]; }
    const CLdjxVec3* Pair(int q, int s) const { return m_v[q][s]; }

    CLdjxVec3 m_v[3][2][2];  // [quantity][side][0 minimum, 1 maximum]
};

// Which parts of a pair an update replaced.
struct CLdjxReplaced {
    int minimum = 0;
    int maximum = 0;
};

// Values of a component within this of each other tie.
inline constexpr double kLdjxTie = 1e-6;

// 1: the candidate is more extreme than the stored vector for quantity q
// (sign +1 for the maximum, −1 for the minimum), 0: the stored one stays;
// the rule of UpdateMinMax's mode 1, inline for the machinery sweep.
inline int LdjxCandidateWins(const CLdjxVec3& stored, const CLdjxVec3& candidate, int q, double sign) {
    // Components compared for quantity q, the first signed; ties within 1e-6.
    constexpr int order[3][3] = {{0, 2, 1}, {1, 2, 0}, {2, 1, 0}};
    constexpr double tie = kLdjxTie;
    for (int k = 0; k < 3; ++k) {
        const int c = order[q][k];
        const double d = k == 0 ? sign * (candidate.m_f[c] - stored.m_f[c])
                                : std::fabs(candidate.m_f[c]) - std::fabs(stored.m_f[c]);
        if (d > tie) return 1;
        if (d < -tie) return 0;
    }
    return 0;
}

// Mode 0: the candidate pair is added. Mode 1: the more extreme vector of
// component q (signed), ties within 1e-6 broken by the larger absolute
// values of the other components in the order of q (N: M, V · V: M, N ·
// M: V, N); a full tie keeps the stored vector.
CLdjxReplaced UpdateMinMax(CLdjxVec3* pair, const CLdjxVec3* candidate, int mode, int q);

// The envelopes of one load case, the machinery or a combination: one per
// section (flat order), one per support; piles are never used here.
class CLdjxCaseResult {
public:
    // Sized and zeroed.
    void Size(int sections, int supports);
    void Reset();
    int Merge(const CLdjxCaseResult& source, int mode);
    void Clip();

    std::vector<CLdjxEnvelope> m_section;
    std::vector<CLdjxEnvelope> m_support;
    std::vector<CLdjxEnvelope> m_pile;
};
