// Bounds of a slice's section lines per group of sections, and the
// thresholds below which they keep every extreme.

#include "movingloadbeam/ldjx_line_groups.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "movingloadbeam/ldjx_envelope.h"
#include "movingloadbeam/ldjx_sweep.h"

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// The quantity whose line is compared second (N and V: M, M: V).
constexpr std::size_t kSecondBlock[3] = {2, 2, 1};
// A bound is raised, and a threshold lowered, by this part: it covers the
// rounding of the line sums and of the comparisons the judgement makes.
constexpr double kBoundSafety = 1e-9;

double Lowered(double threshold, double scale) { return threshold - kBoundSafety * (scale + kLdjxTie); }

}  // namespace

void CLdjxLineGroups::Build(const double* rows, std::size_t stride, std::size_t spans, std::size_t block) {
    m_nBlock = block;
    m_nGroups = (block + kSections - 1) / kSections;
    const std::size_t entries = 3 * m_nGroups;
    m_coefMax.assign(spans * 4 * entries, 0.0);
    for (std::size_t e = 0; e < spans; ++e)
        for (std::size_t c = 0; c < 4; ++c) {
            const double* row = rows + (e * 4 + c) * stride;
            double* max = m_coefMax.data() + (e * 4 + c) * entries;
            for (std::size_t t = 0; t < 3; ++t)
                for (std::size_t i = 0; i < block; ++i) {
                    double& m = max[t * m_nGroups + GroupOf(i)];
                    const double a = std::fabs(row[t * block + i]);
                    // A NaN coefficient bounds nothing.
                    m = std::isnan(a) ? kUnbounded : std::max(m, a);
                }
        }
    m_bound.assign(entries, 0.0);
    m_otherBound.assign(entries, 0.0);
    m_clear.assign(entries, -kUnbounded);
    m_tied.assign(entries, -kUnbounded);
    m_second.assign(entries, -kUnbounded);
}

void CLdjxLineGroups::LineThresholds(double m, double M, double sm, double sM, double& clear, double& tied,
                                     double& second) {
    if (std::isnan(m) || std::isnan(M) || std::isnan(sm) || std::isnan(sM)) {
        clear = tied = second = -kUnbounded;
        return;
    }
    const double scale = std::fabs(m) + std::fabs(M);
    // |v| < −m − tie and |v| < M − tie: v lies clear of both.
    clear = Lowered(std::min(-m, M) - kLdjxTie, scale);
    // Or v ties neither beyond its extreme (m − v ≤ tie, v − M ≤ tie) and
    // its second component is clearly below both stored ones.
    tied = Lowered(std::min(-m, M) + kLdjxTie, scale);
    second = Lowered(std::min(sm, sM) - kLdjxTie, sm + sM);
}

void CLdjxLineGroups::Refresh(std::size_t g, const double* const line[3]) {
    const std::size_t from = g * kSections;
    const std::size_t to = std::min(from + kSections, m_nBlock);
    for (std::size_t t = 0; t < 3; ++t) {
        double least[3] = {kUnbounded, kUnbounded, kUnbounded};
        for (std::size_t x = 0; x < 3; ++x) {
            const double* v = line[x] + t * m_nBlock;
            for (std::size_t i = from; i < to; ++i) least[x] = std::min(least[x], v[i]);
        }
        const std::size_t at = t * m_nGroups + g;
        m_clear[at] = least[0];
        m_tied[at] = least[1];
        m_second[at] = least[2];
    }
}

void CLdjxLineGroups::RefreshAll(const double* const line[3]) {
    for (std::size_t g = 0; g < m_nGroups; ++g) Refresh(g, line);
}

void CLdjxLineGroups::AddSide(const CLdjxSweepSide& side, std::vector<double>& bound) const {
    const std::size_t entries = 3 * m_nGroups;
    std::fill(bound.begin(), bound.end(), 0.0);
    double* __restrict b = bound.data();
    for (const CLdjxSweepSide::SpanWeights& sw : side.m_spans) {
        const double* __restrict max = m_coefMax.data() + static_cast<std::size_t>(sw.span) * 4 * entries;
        const double w0 = std::fabs(sw.w[0]), w1 = std::fabs(sw.w[1]);
        const double w2 = std::fabs(sw.w[2]), w3 = std::fabs(sw.w[3]);
        for (std::size_t i = 0; i < entries; ++i)
            b[i] += w0 * max[i] + w1 * max[entries + i] + w2 * max[2 * entries + i] + w3 * max[3 * entries + i];
    }
}

void CLdjxLineGroups::Bound(const CLdjxSweepSide& side, const CLdjxSweepSide* other) {
    AddSide(side, m_bound);
    if (!other) return;
    AddSide(*other, m_otherBound);
    for (std::size_t i = 0; i < m_bound.size(); ++i) m_bound[i] = std::max(m_bound[i], m_otherBound[i]);
}

void CLdjxLineGroups::Open(char* open) const {
    const std::size_t G = m_nGroups;
    for (std::size_t g = 0; g < G; ++g) open[g] = 0;
    for (std::size_t t = 0; t < 3; ++t) {
        const double* b = m_bound.data() + t * G;
        const double* s = m_bound.data() + kSecondBlock[t] * G;
        const double* clear = m_clear.data() + t * G;
        const double* tied = m_tied.data() + t * G;
        const double* second = m_second.data() + t * G;
        // NaN (an infinite coefficient with a zero weight) compares false.
        for (std::size_t g = 0; g < G; ++g) {
            const double bg = b[g] * (1.0 + kBoundSafety);
            const double sg = s[g] * (1.0 + kBoundSafety);
            open[g] |= static_cast<char>(!((bg < clear[g]) | ((bg < tied[g]) & (sg < second[g]))));
        }
    }
}
