// Result sections of the spans, the span at a beam position, and the
// subgrade questions of the foundation element.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/geo_arrays.h>
#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"

namespace {
// Splits the spans into relative section positions, finds the span under a beam coordinate and
// supplies the subgrade stiffness of the nodes. CalcDivision rebuilds m_aPos from the loads and
// from a segment length that DivideKua adjusts. LocateKua and GetDiJiKDiagonal both add up span
// lengths to turn an x along the beam into a span, and GetDiJiK places the diagonal's values in a
// square matrix.
constexpr int kMaxElementsPerSpan = 1000;
// Nodes closer than this to a span end sit on it.
constexpr double kSharedNodeTol = 1e-4;
}  // namespace

int CDJLData::CalcDivision() {
    for (const auto& entry : m_aKua) {
        if (!entry) return 0;
        CDJLKua& span = *entry;
        span.m_aPos.clear();
        span.AddLoadPoints();
        const float L = span.m_fLen;
        if (L < 0.0001f) break;  // the spans after it keep their sections
        int n = kMaxElementsPerSpan;
        float s = span.m_fSegLen;
        DivideKua(L, n, s);
        // DivideKua may have changed both n and s. Positions are fractions of L: L = 6 and s = 0.7
        // give n = 9 and a last point at 8 * 0.7 / 6 = 0.933, and the 1.0 added below closes the
        // short final piece.
        for (int j = 0; j < n; ++j) AddOneX2Array(span.m_aPos, static_cast<float>(j) * s / L, 0, 1e-5f);
        AddOneX2Array(span.m_aPos, 0.5f, 0, 1e-5f);
        AddOneX2Array(span.m_aPos, 1.0f, 0, 1e-5f);
    }
    return 1;
}

// With spans of 6 and 8, x = 6 gives 0, since a joint belongs to the span on its left, x = 10
// gives 1 and x = 15 gives -1.
int CDJLData::LocateKua(float x) const {
    if (std::fabs(x) < 1e-5f) return 0;
    if (x <= 1e-5f) return -1;
    float end = 0.0f;
    for (int i = 0; i < NumKua(); ++i) {
        end += m_aKua[static_cast<std::size_t>(i)]->m_fLen;
        if (x - end <= 1e-5f) return i;
    }
    return -1;
}

int CDJLDataBase::GetDiJiK(int n, const double* x, const double* y, const double* area, double* K) {
    if (n <= 0) return 1;
    const auto count = static_cast<std::size_t>(n);
    std::vector<double> d(count);
    GetDiJiKDiagonal(n, x, y, area, d.data());
    std::fill_n(K, count * count, 0.0);
    for (std::size_t i = 0; i < count; ++i) K[i * count + i] = d[i];
    return 1;
}

int CDJLDataBase::GetDiJiKDiagonal(int n, const double* x, const double* y, const double* area, double* d) {
    (void)y;
    if (n <= 0) return 1;
    const auto count = static_cast<std::size_t>(n);
    if (SideLoadOption() != 0) {
        std::fill_n(d, count, 0.0);
        return 1;
    }
    // Span ends along the beam, then each node's coefficient by its x.
    const auto& spans = SubgradeSpans();
    std::vector<double> ends;
    double at = 0.0;
    for (const auto& span : spans) {
        at += span->m_fLen;
        ends.push_back(at);
    }
    std::vector<float> k(count, 0.0f);
    // The search starts afresh for each node, so x needs no order. A node on the joint between
    // coefficients 20000 and 30000 gets 25000, and one beyond the last end uses the last span.
    for (std::size_t i = 0; i < count && !spans.empty(); ++i) {
        std::size_t span = 0;
        while (span + 1 < spans.size() && x[i] > ends[span] + kSharedNodeTol) ++span;
        k[i] = spans[span]->m_fK;
        if (span + 1 < spans.size() && std::fabs(x[i] - ends[span]) <= kSharedNodeTol)
            k[i] = (k[i] + spans[span + 1]->m_fK) / 2.0f;
    }
    if (m_nTrace > 0) {
        tell_error(0, " 基床系数矩阵\n");
        tell_error(-8889, "FALSE");
        for (float value : k) tell_error1(0, "%15.5e ", value);
        tell_error1(0, "\n");
        tell_error(-8889, "TRUE");
    }
    // The floor of 1e-5 keeps a node without area from losing its stiffness altogether.
    for (std::size_t i = 0; i < count; ++i) d[i] = std::max(area[i], 1e-5) * k[i];
    return 1;
}

int CDJLDataBase::GetBianZaiW(int n, const double* x, const double* y, double* w) {
    (void)x;
    (void)y;
    if (n > 0) std::fill_n(w, static_cast<std::size_t>(n), 0.0);
    return 1;
}
