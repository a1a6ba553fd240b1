// Envelope operations and the update with tie-breaks.

#include "movingloadbeam/ldjx_envelope.h"

#include <algorithm>
#include <cmath>

namespace {

// Admits −1, which the callers take as "all", besides the ordinary indices 0 to count − 1.
bool InRange(int index, int count) { return index >= -1 && index < count; }

template <class F>
void ForSelected(int q, int s, F f) {
    for (int qq = 0; qq < 3; ++qq)
        for (int ss = 0; ss < 2; ++ss)
            if ((q == -1 || q == qq) && (s == -1 || s == ss)) f(qq, ss);
}

}  // namespace

// Index −1 writes every quantity, side or extreme. All three indices are checked before anything
// is written, so a bad one returns 0 and leaves the envelope unchanged.
int CLdjxEnvelope::SetVector(int q, int s, int e, const CLdjxVec3& v) {
    if (!InRange(q, 3) || !InRange(s, 2) || !InRange(e, 2)) return 0;
    ForSelected(q, s, [&](int qq, int ss) {
        for (int ee = 0; ee < 2; ++ee)
            if (e == -1 || e == ee) m_v[qq][ss][ee] = v;
    });
    return 1;
}

int CLdjxEnvelope::AddScaled(const CLdjxEnvelope& source, double f, int q, int s) {
    if (!InRange(q, 3) || !InRange(s, 2)) return 0;
    ForSelected(q, s, [&](int qq, int ss) {
        for (int ee = 0; ee < 2; ++ee) {
            // Scaling is done on a copy, as the source envelope is constant and may be added again
            // with another factor.
            CLdjxVec3 scaled = source.m_v[qq][ss][ee];
            scaled.ApplyScalar(f, kLdjxMultiply);
            m_v[qq][ss][ee].Apply(scaled, kLdjxAdd);
        }
    });
    return 1;
}

// Works component by component, so a minimum vector (5, −2, 3) becomes (0, −2, 0). After clipping,
// a vector need no longer belong to one single load state.
void CLdjxEnvelope::Clip() {
    ForSelected(-1, -1, [&](int q, int s) {
        for (double& c : m_v[q][s][0].m_f) c = std::min(c, 0.0);
        for (double& c : m_v[q][s][1].m_f) c = std::max(c, 0.0);
    });
}

int CLdjxEnvelope::Merge(const CLdjxEnvelope& source, int mode) {
    ForSelected(-1, -1, [&](int q, int s) { UpdateMinMax(m_v[q][s], source.m_v[q][s], mode, q); });
    return 1;
}

// Both pointers lead to two vectors, minimum first. Mode 0 adds and reports no replacement; any
// other mode compares by quantity q. A winner replaces the whole vector, so the accompanying
// components stay those of the same load state. Both ends can be replaced in one call.
CLdjxReplaced UpdateMinMax(CLdjxVec3* pair, const CLdjxVec3* candidate, int mode, int q) {
    CLdjxReplaced replaced;
    if (!pair || !candidate || q < 0 || q > 2) return replaced;
    if (mode == 0) {
        pair[0].Apply(candidate[0], kLdjxAdd);
        pair[1].Apply(candidate[1], kLdjxAdd);
        return replaced;
    }
    if (LdjxCandidateWins(pair[0], candidate[0], q, -1.0)) {
        pair[0] = candidate[0];
        replaced.minimum = 1;
    }
    if (LdjxCandidateWins(pair[1], candidate[1], q, 1.0)) {
        pair[1] = candidate[1];
        replaced.maximum = 1;
    }
    return replaced;
}

// Existing envelopes are discarded, not kept, and negative counts are taken as 0. The pile list is
// emptied.
void CLdjxCaseResult::Size(int sections, int supports) {
    m_section.assign(static_cast<std::size_t>(std::max(sections, 0)), CLdjxEnvelope{});
    m_support.assign(static_cast<std::size_t>(std::max(supports, 0)), CLdjxEnvelope{});
    m_pile.clear();
}

void CLdjxCaseResult::Reset() {
    for (auto* list : {&m_section, &m_support, &m_pile})
        for (CLdjxEnvelope& e : *list) e.Reset();
}

int CLdjxCaseResult::Merge(const CLdjxCaseResult& source, int mode) {
    auto merge = [mode](std::vector<CLdjxEnvelope>& into, const std::vector<CLdjxEnvelope>& from) {
        // Only the items both lists have are merged; surplus items of the longer list are left
        // alone.
        for (std::size_t k = 0; k < std::min(into.size(), from.size()); ++k) into[k].Merge(from[k], mode);
    };
    merge(m_section, source.m_section);
    merge(m_support, source.m_support);
    merge(m_pile, source.m_pile);
    return 1;
}

void CLdjxCaseResult::Clip() {
    for (auto* list : {&m_section, &m_support, &m_pile})
        for (CLdjxEnvelope& e : *list) e.Clip();
}
