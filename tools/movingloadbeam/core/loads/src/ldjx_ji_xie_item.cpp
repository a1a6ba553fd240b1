// One wheel and one machine: loads at a position and candidate positions.

#include <cmath>

#include <calcframe/geo_arrays.h>

#include "movingloadbeam/ldjx_ji_xie_zu.h"

namespace {

// Turns a machine's wheels into load items and works out where the machine may stand.
// BuildCandidates gathers positions, drops those that break a limit, refines the rest and then
// applies the gap rules to the previous machine. NextCandidate walks through the result and writes
// the current position, which the load methods and the next machine's build read. Building leaves
// the current index alone, so it must be −1 before stepping starts on a new list. The tolerance
// below keeps positions that meet a bound exactly from being lost to rounding.
constexpr float kPlaceTol = 1e-6f;

// Gives +1 for 0 and −1 for 1; the formula holds for these two values only.
float DirectionSign(int direction) { return 1.0f - 2.0f * static_cast<float>(direction); }

// (e0, e1): the machine's extent about its reference wheel.
void MachineExtent(const CLdjxJiXieItem& m, int direction, float& e0, float& e1) {
    // Backward mirrors the machine, so the offsets also change places to keep e0 the lower end: 0
    // and 4 become (−4, 0).
    if (direction == 1) {
        e0 = -m.m_fLast;
        e1 = -m.m_fFirst;
    } else {
        e0 = m.m_fFirst;
        e1 = m.m_fLast;
    }
}

// Removes the candidates for which `drop` holds, keeping the order.
template <class Pred>
void RemoveCandidates(std::vector<float>& c, Pred drop) {
    // Compacts in place; the write index never passes the element being read.
    std::size_t kept = 0;
    for (float p : c)
        if (!drop(p)) c[kept++] = p;
    c.resize(kept);
}

}  // namespace

// Slots p2 and p4 are not written, so the item should be a fresh one: GetExtent would count a
// leftover p4 as length. With p = 10 and offset 3 the wheel stands at 13 forward and 7 backward.
int CLdjxLunZai::ToLoad(float p, int direction, CLdjxHeZai& item, int side, float delta) const {
    item.m_nType = 0;
    item.m_fP[0] = m_fForce;
    item.m_fP[2] = p + DirectionSign(direction) * m_fOffset;
    if (side == -1) item.m_fP[2] -= delta;
    if (side == 1) item.m_fP[2] += delta;
    return 1;
}

void CLdjxJiXieItem::SetWheelCount(int n) {
    m_nLun = n > 0 ? n : 0;
    m_lun.resize(static_cast<std::size_t>(m_nLun));
}

void CLdjxJiXieItem::AppendLoads(float p, int direction, std::vector<CLdjxHeZai>& list, int side,
                                 float delta) const {
    for (const CLdjxLunZai& wheel : m_lun) {
        // Other kinds are skipped, so the list can grow by fewer items than there are wheels.
        if (wheel.m_nKind != 0) continue;
        list.emplace_back();
        wheel.ToLoad(p, direction, list.back(), side, delta);
    }
}

int CLdjxJiXieItem::ToLoads(float p, int direction, std::vector<CLdjxHeZai>& list, int side, float delta) const {
    list.clear();
    AppendLoads(p, direction, list, side, delta);
    return 1;
}

int CLdjxJiXieItem::ToLoadsAtCurrent(std::vector<CLdjxHeZai>& list, int side, float delta) const {
    return ToLoads(m_fPos, m_nDirection, list, side, delta);
}

// From −1 the first call selects index 0. On failure the index and position stay at the last
// candidate.
int CLdjxJiXieItem::NextCandidate() {
    if (m_nCandidates <= 0 || m_nCurrent >= m_nCandidates - 1) return 0;
    ++m_nCurrent;
    m_fPos = m_candidates[static_cast<std::size_t>(m_nCurrent)];
    m_fGapUsed = 0.0f;
    return 1;
}

int CLdjxJiXieItem::BuildCandidates(const CLdjxJiXieZu* set, float a, int lastMachine,
                                    const CLdjxJiXieItem* previous) {
    // The step divides the gaps further down, so it must not be close to zero.
    if (!set || set->m_fStep < 1e-6f) return 0;
    // Effective limits: either switch turns a limit on; the tighter values.
    const bool leftOn = m_bLeft == 1 || set->m_bLeft == 1;
    const bool rightOn = m_bRight == 1 || set->m_bRight == 1;
    const float L = std::fmax(m_fLeft, set->m_fLeft);
    const float R = std::fmin(m_fRight, set->m_fRight);
    m_nDirection = set->m_nDirection;
    const float s = DirectionSign(m_nDirection);
    float e0 = 0.0f;
    float e1 = 0.0f;
    MachineExtent(*this, m_nDirection, e0, e1);
    // Behind a coupled machine moving backward, a is an upper bound, and the comparisons below
    // turn round; in the other cases it is a lower bound.
    const bool behindCoupled = m_nDirection == 1 && previous && previous->m_bCoupled == 1;

    // A wheel on every critical position, on the start side of a.
    m_candidates.clear();
    for (const CLdjxLunZai& wheel : m_lun) {
        if (wheel.m_nKind != 0) continue;
        for (float xc : set->m_critical) {
            // Solves ToLoad's position for p: offset 3 and critical position 10 give 7 forward and
            // 13 backward.
            const float p = xc - s * wheel.m_fOffset;
            if (behindCoupled ? p < a + kPlaceTol : p > a - kPlaceTol) AddOneX2Array(m_candidates, p);
        }
    }
    AddOneX2Array(m_candidates, a);

    // The machine against a movement limit.
    if (m_nDirection == 0) {
        // At L − e0 the lower end touches the left limit, at R − e1 the upper end touches the
        // right one.
        if (leftOn && a - kPlaceTol < L - e0) AddOneX2Array(m_candidates, L - e0);
        if (rightOn && R - e1 > a - kPlaceTol) AddOneX2Array(m_candidates, R - e1);
    } else if (!behindCoupled) {
        if (leftOn) AddOneX2Array(m_candidates, L - e0);
        if (rightOn) AddOneX2Array(m_candidates, R - e1);
    } else {
        if (leftOn && L - e0 < a + kPlaceTol) AddOneX2Array(m_candidates, L - e0);
        if (rightOn && R - e1 < a + kPlaceTol) AddOneX2Array(m_candidates, R - e1);
    }

    // Positions that break a limit; the last machine may hang over an open
    // end but not lie wholly outside the range.
    RemoveCandidates(m_candidates, [&](float p) {
        // Take L = 0 and a forward extent of 0 to 4. With the left limit on, p = −3 is dropped;
        // with it off, the last machine keeps −3 but loses −5.
        return (leftOn && p + e0 < L - kPlaceTol) || (!leftOn && lastMachine && p + e1 < L - kPlaceTol) ||
               (rightOn && p + e1 > R + kPlaceTol) || (!rightOn && lastMachine && p + e0 > R + kPlaceTol);
    });

    // Gaps longer than the step get n − 1 evenly spaced points, n even.
    m_refined.clear();
    for (std::size_t j = 0; j < m_candidates.size(); ++j) {
        // Original candidates pass through unchanged, so the wheel-on-critical positions survive
        // refinement.
        m_refined.push_back(m_candidates[j]);
        if (j + 1 == m_candidates.size()) break;
        const float gap = m_candidates[j + 1] - m_candidates[j];
        const int n = 2 * ((static_cast<int>(gap / set->m_fStep) + 1) / 2);
        for (int k = 1; k < n; ++k) m_refined.push_back(m_candidates[j] + static_cast<float>(k) * gap / static_cast<float>(n));
    }
    m_candidates.swap(m_refined);
    m_nCandidates = static_cast<int>(m_candidates.size());

    if (previous) {
        const float reach = Length() + (set->m_fRight - set->m_fLeft) + kPlaceTol;
        // q is the far end of the previous machine, so |p − q| is the gap. Forward from 10 with
        // length 4, q is 14; a minimum gap of 2 drops 15 and keeps 16. Filtering after refinement
        // subjects the added points to the same rules.
        const float q = previous->m_fPos + s * previous->Length();
        RemoveCandidates(m_candidates, [&](float p) {
            return std::fabs(p - a) > reach ||
                   (previous->m_bCoupled == 1 && std::fabs(p - q) < previous->m_fMinGap - kPlaceTol) ||
                   (previous->m_bMaxGap == 1 && std::fabs(p - q) > previous->m_fMaxGap + kPlaceTol);
        });
        m_nCandidates = static_cast<int>(m_candidates.size());
    }
    return 1;
}
