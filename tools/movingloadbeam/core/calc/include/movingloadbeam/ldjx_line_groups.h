#pragma once
// Groups of a sweep slice's section lines that a placement cannot move.
//
// A slice's regular sections lie in three blocks of lines (N, V, M). Per
// group of kSections consecutive sections and per quantity the largest
// coefficient magnitude of each span's four rows is kept, so that a
// placement's loaded spans bound every line value of the group from
// above. Against the group's thresholds, taken from the stored extremes,
// a bound shows that no line of the group can move an extreme by the tie
// rule's first two comparisons: the sweep then neither sums nor judges
// the group's lines, and takes the same decisions as if it had.

#include <cstddef>
#include <vector>

class CLdjxSweepSide;

class CLdjxLineGroups {
public:
    static constexpr std::size_t kSections = 16;

    // The slice's `block` sections; `rows` is the slice's first line of the
    // transposed coefficients (span e's row c at (e·4 + c)·stride).
    void Build(const double* rows, std::size_t stride, std::size_t spans, std::size_t block);
    std::size_t Count() const { return m_nGroups; }
    // The group of the section at index i of the blocks.
    static std::size_t GroupOf(std::size_t i) { return i / kSections; }
    // A line's thresholds from its stored extremes (minimum m, maximum M,
    // the magnitudes sm, sM of their second components): it keeps both
    // when the bound of its values is below `clear`, or below `tied` with
    // its second component's bound below `second`. NaN: −∞ (never kept).
    static void LineThresholds(double m, double M, double sm, double sM, double& clear, double& tied,
                               double& second);
    // Group g's thresholds, the least of its lines' (arrays of the slice's
    // lines: clear, tied, second).
    void Refresh(std::size_t g, const double* const line[3]);
    void RefreshAll(const double* const line[3]);
    // The bounds of the placement's sides (one, or both when they differ).
    void Bound(const CLdjxSweepSide& side, const CLdjxSweepSide* other);
    // open[g] = 0 when no line of group g can move an extreme under the
    // bounds, 1 otherwise (open has Count() entries).
    void Open(char* open) const;

private:
    void AddSide(const CLdjxSweepSide& side, std::vector<double>& bound) const;

    std::size_t m_nBlock = 0, m_nGroups = 0;
    // Per span, row and quantity, each group's largest coefficient magnitude.
    std::vector<double> m_coefMax;
    // Per quantity and group: the bound of the line values, the other
    // side's, and the thresholds: every line keeps both extremes when its
    // bound is below m_clear, or below m_tied with its second component's
    // bound below m_second.
    std::vector<double> m_bound, m_otherBound;
    std::vector<double> m_clear, m_tied, m_second;
};
