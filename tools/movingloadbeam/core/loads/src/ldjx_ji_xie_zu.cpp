// The moving-load set: train length, depth-first enumeration of the
// placements, the train's loads and stored placements.

#include <algorithm>
#include <bit>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include "movingloadbeam/ldjx_ji_xie_zu.h"

namespace {

// Enumerates the placements of a train and produces its wheel loads. Search places the machines
// one by one: each build starts from the bound that NextStart derives from the machine before it,
// and an exhausted machine hands control back to its predecessor. Once the last machine stands,
// the loads for the three sides are filled and the callback runs. Saving and restoring carry a
// placement over to later, and LoadsAt lays out a train at a given position without touching the
// search state.
constexpr float kStartTol = 1e-6f;

float TrainSign(int direction) { return 1.0f - 2.0f * static_cast<float>(direction); }

}  // namespace

void CLdjxJiXieZu::SetMachineCount(int n) {
    m_nMachines = n > 0 ? n : 0;
    m_machines.resize(static_cast<std::size_t>(m_nMachines));
}

// Lengths 4 and 6 with a first minimum gap of 2 give 12 when the second machine is coupled and 6
// when it is not. An empty set gives 0.
int CLdjxJiXieZu::CalcTrainLength() {
    float length = 0.0f;
    for (std::size_t i = 0; i < m_machines.size(); ++i) {
        const CLdjxJiXieItem& m = m_machines[i];
        if (i == 0)
            length = m.Length();
        else if (m.m_bCoupled == 1)
            length += m.Length() + m_machines[i - 1].m_fMinGap;
        else
            length = std::max(length, m.Length());
    }
    m_fTrainLength = length;
    return 1;
}

// An index of −1 is what makes Search build new candidates, so this has to follow a change of an
// earlier machine. Positions are kept; a negative k counts as 0.
int CLdjxJiXieZu::ResetFrom(int k) {
    for (std::size_t i = static_cast<std::size_t>(std::max(k, 0)); i < m_machines.size(); ++i) {
        m_machines[i].m_nCurrent = -1;
        m_machines[i].m_fGapUsed = 0.0f;
    }
    return 1;
}

int CLdjxJiXieZu::NextStart(int i, float* start) {
    if (i < 0 || i >= static_cast<int>(m_machines.size())) return 0;
    CLdjxJiXieItem& m = m_machines[static_cast<std::size_t>(i)];
    float next = 0.0f;
    if (m.m_bCoupled == 1) {
        const float s = TrainSign(m_nDirection);
        m.m_fGapUsed = m.m_fMinGap;
        // From position 10 with length 4 and gap 2 the follower starts at 16 forward and at 4
        // backward.
        next = m.m_fPos + s * m.Length() + s * m.m_fMinGap;
        if (m_nDirection == 0 && next > m_fRight + kStartTol) return 0;
        if (m_nDirection == 1 && next < m_fLeft - kStartTol) return 0;
    } else {
        // The same bounds as for the first machine in Search: minus the train length forward, 0
        // backward.
        next = -static_cast<float>(1 - m_nDirection) * m_fTrainLength;
    }
    if (start) *start = next;
    return 1;
}

void CLdjxJiXieZu::TracePlacement(int upTo) {
    m_traceLine = calcframe::FormatTyped("nForward=%d", m_nDirection);
    for (int j = 0; j <= upTo; ++j)
        m_traceLine += calcframe::FormatTyped("  YD%d  Pos = %.3f", j + 1, m_machines[static_cast<std::size_t>(j)].m_fPos);
    tell_error1(0, "%s", m_traceLine);
}

// If the first machine has two candidates and the second has three for each of them, the callback
// runs six times, with the second machine changing fastest. Its return value is ignored.
int CLdjxJiXieZu::Search(CLdjxSearchCallback callback, void* context, CBase_SGT* canvas, int user) {
    CalcTrainLength();
    // Forward, the train starts from beyond the beam, which needs the length calculated just
    // above.
    float start = m_nDirection == 1 ? 0.0f : -m_fTrainLength;
    ResetFrom(0);
    const int count = static_cast<int>(m_machines.size());
    int i = 0;
    while (i >= 0 && i < count) {
        CLdjxJiXieItem& m = m_machines[static_cast<std::size_t>(i)];
        // No current candidate means this level was just entered or reset. The build reads the
        // previous machine's position, which is fixed by now.
        if (!m.HasCurrent()) {
            m.BuildCandidates(this, start, i == count - 1 ? 1 : 0,
                              i > 0 ? &m_machines[static_cast<std::size_t>(i - 1)] : nullptr);
            ResetFrom(i);
        }
        const bool advanced = m.NextCandidate() != 0;
        if (m_bTrace && (advanced || i != count - 1)) TracePlacement(i);
        if (!advanced) {
            // Clearing the index forces a rebuild when the predecessor has moved. Stepping below
            // machine 0 ends the search.
            ResetFrom(i);
            --i;
        } else if (i < count - 1) {
            float next = 0.0f;
            if (NextStart(i, &next)) {
                start = next;
                ++i;
            } else {
                // No room for the follower: i stays, and the next pass tries this machine's next
                // candidate.
                ResetFrom(i + 1);
            }
        } else {
            CurrentLoads(m_loads[0], -1);
            CurrentLoads(m_loads[1], 0);
            CurrentLoads(m_loads[2], 1);
            if (callback) callback(this, context, canvas, user);
        }
    }
    return 1;
}

// Leaves the set's direction at backward.
int CLdjxJiXieZu::SearchBothWays(CLdjxSearchCallback callback, void* context, CBase_SGT* canvas, int user) {
    m_nDirection = 0;
    Search(callback, context, canvas, user);
    m_nDirection = 1;
    return Search(callback, context, canvas, user);
}

// Uses each machine's own direction, which both the candidate build and RestorePlacement copy from
// the set.
int CLdjxJiXieZu::CurrentLoads(std::vector<CLdjxHeZai>& list, int side) const {
    list.clear();
    for (const CLdjxJiXieItem& m : m_machines) m.AppendLoads(m.m_fPos, m.m_nDirection, list, side, m_fDelta);
    return 1;
}

int CLdjxJiXieZu::LoadsAt(float x, int direction, std::vector<CLdjxHeZai>& list, int side) const {
    list.clear();
    const float s = TrainSign(direction);
    for (const CLdjxJiXieItem& m : m_machines) {
        m.AppendLoads(x, direction, list, side, m_fDelta);
        // With lengths 4 and 6, a coupled first machine, gap 2 and x = 10, the second machine
        // stands at 16 forward and 4 backward.
        x += s * m.Length();
        if (m.m_bCoupled == 1) x += s * m.m_fMinGap;
    }
    return 1;
}

int CLdjxJiXieZu::SavePlacement(CLdjxPlacement& placement) const {
    placement.m_nWord[4] = m_nDirection;
    placement.m_nWord[6] = static_cast<int>(m_machines.size());
    placement.m_posBits.resize(m_machines.size());
    // Storing the bits brings the position back exactly, with no rounding through text or
    // conversion.
    for (std::size_t i = 0; i < m_machines.size(); ++i) placement.m_posBits[i] = std::bit_cast<int>(m_machines[i].m_fPos);
    return 1;
}

int CLdjxJiXieZu::RestorePlacement(const CLdjxPlacement& placement) {
    m_nDirection = placement.m_nWord[4];
    for (CLdjxJiXieItem& m : m_machines) {
        m.m_nDirection = m_nDirection;
        m.m_fPos = 0.0f;
    }
    // The smallest of the three counts keeps the copy inside both arrays when the set has changed
    // since saving; machines without a stored value stay at 0.
    const std::size_t stored = std::min<std::size_t>(
        {m_machines.size(), static_cast<std::size_t>(std::max(placement.m_nWord[6], 0)), placement.m_posBits.size()});
    for (std::size_t i = 0; i < stored; ++i) m_machines[i].m_fPos = std::bit_cast<float>(placement.m_posBits[i]);
    return 1;
}
