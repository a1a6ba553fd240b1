// The direct envelope: one factorisation, then per placement the load
// vector, the substitution and the section forces.

#include "direct_envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <elemsolver/beam_putong.h>
#include <elemsolver/fem_easy_v2d.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

namespace {

// Start value of the extremes: a low begins at plus infinity and a high at minus infinity, so the
// first value kept replaces both. DeviationFrom also returns it when there is nothing comparable,
// which exceeds every finite limit.
constexpr double kInf = std::numeric_limits<double>::infinity();
// A wheel this close to a section (relative to the span) stands on it: the
// section's two sides differ by the wheel.
constexpr double kOnSection = 1e-6;

// T is a 6 × 6 matrix stored by rows. Run demands the identity for spans because Place multiplies
// the local stiffness directly by global displacements, with no rotation in between.
bool IsIdentity(const double* T) {
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (std::fabs(T[i * 6 + j] - (i == j ? 1.0 : 0.0)) > 1e-12) return false;
    return true;
}

// The 0-based equations of an element's two nodes (−1: none); false when a
// node has axes of its own.
bool Equations(CFemBase& fem, const CFemElement& element, int* eq) {
    for (int end = 0; end < 2; ++end) {
        CFemNode* node = element.m_nodes[static_cast<std::size_t>(end)];
        double T[9];
        if (fem.GetNodeT(node, T, 3, fem.m_nFreedomMap)) return false;
        // The solver numbers equations from 1, and a smaller number means the freedom has none.
        // The −1 stored for it makes later loops skip the entry, which counts its displacement as
        // zero.
        for (int k = 0; k < 3; ++k) eq[3 * end + k] = node->m_nEq[k] >= 1 ? node->m_nEq[k] - 1 : -1;
    }
    return true;
}

}  // namespace

// Points the inherited calculation at this object's own m_model, so BuildBeamFemModel does not
// write into the caller's result. Only the pointer to data is kept, so data must outlive every
// later Run.
int DirectEnvelope::Build(CLdjxData& data, const CLdjxSections& sections) {
    m_pData = &data;
    m_pResult = &m_model;
    m_pFem = &m_model.Driver();
    m_pFemData = &m_model.Model();
    if (!BuildBeamFemModel()) return 0;
    const int n = data.m_nKua;
    m_supportX.assign(data.m_fZhiZuoX.begin(), data.m_fZhiZuoX.begin() + n + 1);
    m_spans.assign(static_cast<std::size_t>(n), Span{});
    m_sectionX.clear();
    for (int i = 0; i < n; ++i) {
        Span& s = m_spans[static_cast<std::size_t>(i)];
        s.first = sections.First(i);
        s.count = sections.CountIn(i);
        // Place reads this list at s.first + j, so the spans must be appended in order and
        // First(i) must equal the number of sections before span i.
        for (int j = 0; j < s.count; ++j) m_sectionX.push_back(sections.X(i, j));
    }
    m_stubEq.assign(static_cast<std::size_t>(n) + 1, {});
    m_stubRow.assign(static_cast<std::size_t>(n) + 1, {});
    // Three slots per section, then one per support. With 20 sections and 4 supports there are 64
    // slots, and the reactions take 60 to 63.
    m_low.assign(m_sectionX.size() * 3 + m_stubEq.size(), 0.0);
    m_high.assign(m_low.size(), 0.0);
    m_lowAt.assign(m_low.size(), 0);
    m_highAt.assign(m_low.size(), 0);
    // Reserved here so that the push_backs in Place do not allocate while a placement has at most
    // 1024 wheels.
    m_wheels.reserve(1024);
    m_onSpan.reserve(1024);
    return 1;
}

int DirectEnvelope::Factorise() {
    CFemEasyV2D& fem = *m_pFem;
    // More than one block is refused because the copies below read the whole factor from a single
    // block in memory.
    if (!fem.CheckData() || !fem.Prepare() || fem.m_nBlockNum > 1 || !fem.Form_Stiff(nullptr)) return 0;
    const int neq = fem.m_nEquationNum;
    if (!fem.tri_symmetri_one_block(fem.m_block.data(), neq, fem.m_blockBounds.data(), fem.m_address.data(),
                                    fem.m_columnTops.data(), fem.m_diagonal.data()))
        return 0;
    m_address = fem.m_address;
    m_top = fem.m_columnTops;
    const std::size_t entries = static_cast<std::size_t>(m_address[static_cast<std::size_t>(neq)]);
    m_upper.assign(fem.m_block.data(), fem.m_block.data() + entries);
    m_pivot.assign(fem.m_diagonal.data(), fem.m_diagonal.data() + neq + 1);
    m_lower = m_upper;
    for (int j = 1; j <= neq; ++j)
        for (int r = m_top[static_cast<std::size_t>(j)]; r < j; ++r) {
            // A column's entries lie consecutively down to its diagonal, which sits at address[j]
            // − 1. With address[5] = 10 and top 3, rows 3 and 4 of column 5 are at 7 and 8, and
            // the diagonal is at 9.
            const std::size_t at = static_cast<std::size_t>(m_address[static_cast<std::size_t>(j)] - (j - r) - 1);
            m_lower[at] = m_upper[at] / m_pivot[static_cast<std::size_t>(r)];
        }
    // Substitute takes the number of equations from this size.
    m_x.assign(static_cast<std::size_t>(neq), 0.0);
    return 1;
}

// Starts again from a cleared solver on each call, so it can be repeated after one Build. Assembly
// and factorisation come first, then the element data that Place needs, and last the search, which
// calls Place through OnPlaced. Any failure on the way gives −1 before a wheel is placed.
long long DirectEnvelope::Run() {
    CFemEasyV2D& fem = *m_pFem;
    fem.Clear();
    fem.Init();
    fem.m_pFemData = m_pFemData;
    fem.SetLoadCaseNum(1);
    if (!fem.FillFemData() || !Factorise()) return -1;
    const std::size_t n = m_spans.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& elements = m_pFemData->m_cLineGJ[i]->m_cFemEle;
        // Place treats a span as one beam element with a single stiffness and six end freedoms, so
        // a divided line cannot be used.
        if (elements.size() != 1) return -1;
        CFemElement& e = *elements.front();
        Span& s = m_spans[i];
        double T[36];
        if (!Equations(fem, e, s.eq) || !e.GetEleLamda(T) || !IsIdentity(T) || !e.GetEleStiff(s.K)) return -1;
        s.x0 = e.m_nodes[0]->m_x;
        s.length = e.m_nodes[1]->m_x - s.x0;
    }
    for (std::size_t k = 0; k < m_stubEq.size(); ++k) {
        // The model's lines hold the n spans first and then one stub per support, hence the offset
        // n.
        const auto& elements = m_pFemData->m_cLineGJ[n + k]->m_cFemEle;
        if (elements.size() != 1) return -1;
        CFemElement& e = *elements.front();
        double T[36], K[36];
        if (!Equations(fem, e, m_stubEq[k].data()) || !e.GetEleLamda(T) || !e.GetEleStiff(K)) return -1;
        // The local axial end force at the stub's foot, from global
        // displacements.
        for (int j = 0; j < 6; ++j) {
            // Row 0 of K times T. For an upright stub of axial stiffness k this gives (0, k, 0, 0,
            // −k, 0), so the reaction is k times the difference of the two vertical displacements.
            double sum = 0.0;
            for (int i = 0; i < 6; ++i) sum += K[i] * T[i * 6 + j];
            m_stubRow[k][static_cast<std::size_t>(j)] = sum;
        }
    }
    // The extremes and the placement counter are reset together, since the recorded placement
    // numbers count from the start of this run.
    std::fill(m_low.begin(), m_low.end(), kInf);
    std::fill(m_high.begin(), m_high.end(), -kInf);
    m_nPlaced = 0;
    Data().m_jiXie.m_zu.SearchBothWays(&DirectEnvelope::OnPlaced, this, nullptr, 0);
    return m_nPlaced;
}

int DirectEnvelope::OnPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
    static_cast<DirectEnvelope*>(context)->Place(set->m_loads[1]);
    return 1;
}

// Solves in place: m_x enters as the load vector and leaves as the displacements. For the matrix
// (4 2; 2 3) the pivots are 4 and 2, U12 = 2 and L21 = 0.5. The load (2, 3) becomes (2, 2) going
// forward, and going backward x2 = 2 / 2 = 1 and x1 = (2 − 2 · 1) / 4 = 0.
void DirectEnvelope::Substitute() {
    const int neq = static_cast<int>(m_x.size());
    double* x = m_x.data() - 1;  // 1-based
    const double* L = m_lower.data();
    const double* U = m_upper.data();
    const auto* m = m_address.data();
    const int* t = m_top.data();
    for (int i = 1; i <= neq; ++i) {
        // Points at the first stored entry, row t[i]. By symmetry the profile of column i serves
        // as row i of L, so the sum runs over consecutive memory.
        const double* column = L + (m[i] - (i - t[i]) - 1);
        double sum = 0.0;
        for (int r = t[i]; r < i; ++r) sum += column[r - t[i]] * x[r];
        x[i] -= sum;
    }
    // Must run downwards: x[j] is final only after every later column has taken its share out of
    // it.
    for (int j = neq; j >= 1; --j) {
        x[j] /= m_pivot[static_cast<std::size_t>(j)];
        const double* column = U + (m[j] - (j - t[j]) - 1);
        const double xj = x[j];
        for (int r = t[j]; r < j; ++r) x[r] -= column[r - t[j]] * xj;
    }
}

void DirectEnvelope::Keep(std::size_t at, double value) {
    // The comparisons are strict, so equal values keep the earliest placement. The two tests are
    // independent because the first value of a run has to set both extremes.
    if (value < m_low[at]) {
        m_low[at] = value;
        m_lowAt[at] = m_nPlaced;
    }
    if (value > m_high[at]) {
        m_high[at] = value;
        m_highAt[at] = m_nPlaced;
    }
}

void DirectEnvelope::Place(const std::vector<CLdjxHeZai>& wheels) {
    // Counted before anything is kept, so placement numbers start at 1. A placement with no wheel
    // on the beam counts too, and contributes its zero forces.
    ++m_nPlaced;
    const int n = static_cast<int>(m_spans.size());
    const double* xs = m_supportX.data();
    // The load vector: each wheel's equivalent end loads on its span (a
    // wheel on a support belongs to the span on its left).
    m_wheels.clear();
    // The vector still holds the displacements of the previous placement.
    std::fill(m_x.begin(), m_x.end(), 0.0);
    for (const CLdjxHeZai& item : wheels) {
        if (item.m_nType != 0) continue;
        const double at = item.m_fP[2];
        if (at < xs[0] || at > xs[n]) continue;
        // Finds the first right-hand support not left of the wheel. With supports at 0, 6 and 12,
        // a wheel at 6 gives span 0, one at 7 gives span 1, and one at 0 gives span 0.
        const int span = std::min(static_cast<int>(std::lower_bound(xs + 1, xs + n + 1, at) - (xs + 1)), n - 1);
        const Span& s = m_spans[static_cast<std::size_t>(span)];
        const Wheel w{at, -static_cast<double>(item.m_fP[0])};
        double F[6];
        CBeamPuTong::eload_vbeam_2d_jizhong(F, s.length, 0.0, w.force, 0.0, at - s.x0);
        for (int k = 0; k < 6; ++k)
            if (s.eq[k] >= 0) m_x[static_cast<std::size_t>(s.eq[k])] += F[k];
        // Kept with its position on the whole beam, because the second pass lets a wheel on an
        // inner support count for both neighbouring spans, although it was loaded through only
        // one.
        m_wheels.push_back(w);
    }
    Substitute();
    // Section forces span by span: the local end forces K u − F0 of the
    // wheels on the span or its ends, the linear part between the ends and
    // each wheel's simply supported share. A wheel on a section (or on a
    // support, for the sections of either span) lies right of its left
    // side and left of its right side.
    for (int i = 0; i < n; ++i) {
        const Span& s = m_spans[static_cast<std::size_t>(i)];
        const double L = s.length;
        const double tol = kOnSection * L;
        double end[6];
        for (int k = 0; k < 6; ++k) {
            double sum = 0.0;
            for (int j = 0; j < 6; ++j)
                if (s.eq[j] >= 0) sum += s.K[k * 6 + j] * m_x[static_cast<std::size_t>(s.eq[j])];
            end[k] = sum;
        }
        // The wheels of the span, at their positions in it.
        m_onSpan.clear();
        for (const Wheel& w : m_wheels) {
            const double a = w.x - s.x0;
            // The tolerance admits wheels at either end of the span. The clamp then removes the
            // tiny overshoot, so neither lever arm a nor L − a becomes negative.
            if (a < -tol || a > L + tol) continue;
            const double at = std::clamp(a, 0.0, L);
            double F[6];
            CBeamPuTong::eload_vbeam_2d_jizhong(F, L, 0.0, w.force, 0.0, at);
            for (int k = 0; k < 6; ++k) end[k] -= F[k];
            m_onSpan.push_back({at, w.force});
        }
        // M, V, N at x; `right`: a wheel on the section counts as passed.
        auto forces = [&](double x, bool right, double* f) {
            // The end moments vary linearly from end[2] at x = 0 to −end[5] at x = L. The axial
            // force is constant along the span, as the wheels act across it.
            f[0] = end[2] + (-end[5] - end[2]) * x / L;
            f[1] = end[1];
            f[2] = -end[0];
            for (const Wheel& w : m_onSpan) {
                const double a = w.x, P = w.force;
                // Within the tolerance the caller's side decides, otherwise the position does. For
                // P = −100, L = 6 and a = x = 2 both branches add 133.3 to the moment, so only the
                // shear jumps, by P.
                const bool passed = std::fabs(x - a) < tol ? right : x > a;
                if (passed) {
                    f[0] -= P * a / L * (L - x);
                    f[1] += P;
                } else {
                    f[0] -= P * (L - a) / L * x;
                }
            }
        };
        for (int j = 0; j < s.count; ++j) {
            const double x = m_sectionX[static_cast<std::size_t>(s.first + j)];
            const std::size_t at = 3 * static_cast<std::size_t>(s.first + j);
            double f[3];
            forces(x, false, f);
            // forces fills M, V, N, while the slots are ordered N, V, M, hence the reversed
            // indices.
            Keep(at, f[2]), Keep(at + 1, f[1]), Keep(at + 2, f[0]);
            bool onSection = false;
            for (const Wheel& w : m_onSpan) onSection |= std::fabs(x - w.x) < tol;
            // Without a wheel on the section both sides have the same forces, so the second
            // evaluation is needed only here.
            if (!onSection) continue;
            forces(x, true, f);
            Keep(at, f[2]), Keep(at + 1, f[1]), Keep(at + 2, f[0]);
        }
    }
    const std::size_t reactions = 3 * m_sectionX.size();
    for (std::size_t k = 0; k < m_stubEq.size(); ++k) {
        double r = 0.0;
        for (std::size_t j = 0; j < 6; ++j)
            if (m_stubEq[k][j] >= 0) r += m_stubRow[k][j] * m_x[static_cast<std::size_t>(m_stubEq[k][j])];
        Keep(reactions + k, r);
    }
}

double DirectEnvelope::DeviationFrom(const CLdjxCaseResult& sweep) const {
    const std::size_t sections = m_sectionX.size();
    if (sweep.m_section.size() != sections || sweep.m_support.size() != m_stubEq.size()) return kInf;
    // Per quantity (N, V, M, reaction): the sweep's extremes over both
    // sides, and the largest magnitude.
    double worst = 0.0;
    auto compare = [&](std::size_t count, auto extreme, auto at) {
        double scale = 0.0;
        for (std::size_t s = 0; s < count; ++s)
            scale = std::max({scale, std::fabs(m_low[at(s)]), std::fabs(m_high[at(s)])});
        // A quantity that is zero over the whole direct envelope has no scale to divide by and is
        // left out.
        if (scale == 0.0) return;
        for (std::size_t s = 0; s < count; ++s) {
            const auto [low, high] = extreme(s);
            // With a scale of 100, lows of −50 and −49.5 give 0.005.
            worst = std::max({worst, std::fabs(low - m_low[at(s)]) / scale, std::fabs(high - m_high[at(s)]) / scale});
        }
    };
    for (int q = 0; q < 3; ++q) {
        auto extreme = [&](std::size_t s) {
            const CLdjxEnvelope& e = sweep.m_section[s];
            // The sweep stores its extremes separately for each side of a section, while Keep
            // merges both sides into one slot, so the sides are merged here before comparing.
            return std::pair{std::min(e.Pair(q, 0)[0].m_f[q], e.Pair(q, 1)[0].m_f[q]),
                             std::max(e.Pair(q, 0)[1].m_f[q], e.Pair(q, 1)[1].m_f[q])};
        };
        compare(sections, extreme, [q](std::size_t s) { return 3 * s + static_cast<std::size_t>(q); });
    }
    auto reaction = [&](std::size_t k) {
        const CLdjxEnvelope& e = sweep.m_support[k];
        return std::pair{std::min(e.Pair(1, 0)[0].m_f[1], e.Pair(1, 1)[0].m_f[1]),
                         std::max(e.Pair(1, 0)[1].m_f[1], e.Pair(1, 1)[1].m_f[1])};
    };
    compare(m_stubEq.size(), reaction, [sections](std::size_t k) { return 3 * sections + k; });
    return worst;
}
