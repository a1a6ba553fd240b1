// The machinery sweep: chunks of placements, wheels located once per
// placement and side, items updated by fixed slices on worker threads.

#include "movingloadbeam/ldjx_sweep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>

#include <winport/worker_threads.h>

namespace {

constexpr double kOnNodeTol = 1e-6;

// The deflection's weights with InterpDeflection's side rule at the
// element ends.
void DeflectionWeights(double L, double x, int side, double w[4]) {
    w[0] = w[1] = w[2] = w[3] = 0.0;
    if (side == -1 && std::fabs(x) < 1e-8) return;
    if (side == 1 && std::fabs(x - L) < 1e-8) return;
    HermiteDeflectionWeights(L, x, w);
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The line results an item takes part with (EvalLoadList's count).
int SweepResultCount(const CLdjxYxxItem& item) {
    return std::max(std::min({item.m_nResults, 3, static_cast<int>(item.m_yxx.size())}), 0);
}

// 1 when the candidate certainly loses against the stored extreme (sign −1
// minimum, +1 maximum) by LdjxCandidateWins' first two comparisons; 0 when
// the full rule must decide. Bitwise operators keep it free of branches.
bool SurelyLoses(const CLdjxVec3& stored, const CLdjxVec3& candidate, int c0, int c1, double sign) {
    constexpr double tie = 1e-6;
    const double d0 = sign * (candidate.m_f[c0] - stored.m_f[c0]);
    const double d1 = std::fabs(candidate.m_f[c1]) - std::fabs(stored.m_f[c1]);
    return (d0 < -tie) | ((d0 <= tie) & (d1 < -tie));
}

// 1 when no extreme of the envelope's blocks can take either candidate: the
// item's update can be left out. After an item's first update both sides
// hold the same extremes (ApplyItemCandidates reconciles every block it
// changes), so equal candidates need the left side's check alone.
bool NoExtremeChanges(const CLdjxVec3 candidate[2], const CLdjxEnvelope& envelope, int kind, bool sameCandidates) {
    // The second component compared for each quantity (LdjxCandidateWins' order).
    constexpr int second[3] = {2, 2, 1};
    bool loses = true;
    for (int side = 0; side < (sameCandidates ? 1 : 2); ++side) {
        CLdjxVec3 c = candidate[side];
        if (kind == 1) std::swap(c.m_f[0], c.m_f[1]);
        for (int q = kind == 0 ? 0 : 1; q <= (kind == 0 ? 2 : 1); ++q) {
            const CLdjxVec3* pair = envelope.Pair(q, side);
            loses = loses & SurelyLoses(pair[0], c, q, second[q], -1.0) & SurelyLoses(pair[1], c, q, second[q], 1.0);
        }
    }
    return loses;
}

}  // namespace

bool CLdjxSweepSide::SameLoading(const CLdjxSweepSide& other) const {
    if (m_spans.size() != other.m_spans.size() || m_wheels.size() != other.m_wheels.size()) return false;
    for (std::size_t k = 0; k < m_spans.size(); ++k) {
        const SpanWeights& a = m_spans[k];
        const SpanWeights& b = other.m_spans[k];
        if (a.span != b.span) return false;
        for (int j = 0; j < 4; ++j)
            if (!SameBits(a.w[j], b.w[j])) return false;
    }
    for (std::size_t k = 0; k < m_wheels.size(); ++k) {
        const Wheel& a = m_wheels[k];
        const Wheel& b = other.m_wheels[k];
        if (a.span != b.span || !SameBits(a.x, b.x) || !SameBits(a.force, b.force)) return false;
    }
    return true;
}

void CLdjxSweepSide::Build(const std::vector<CLdjxHeZai>& wheels, const CLdjxYxxLiang& beam, int side) {
    m_nSide = side;
    m_spans.clear();
    m_wheels.clear();
    const int n = beam.m_nElements;
    m_slot.assign(static_cast<std::size_t>(std::max(n, 0)), -1);
    if (n <= 0) return;
    const double first = beam.m_fNode.front();
    const double last = beam.m_fNode[static_cast<std::size_t>(n)];
    const double s = last - first > 0.0 ? 1.0 : -1.0;
    for (const CLdjxHeZai& item : wheels) {
        if (item.m_nType != 0) continue;
        const double x = item.m_fP[2];
        const double P = item.m_fP[0];
        int m = 0;
        LocateOnLine(beam.m_fNode, x, &m, nullptr, nullptr, side, kOnNodeTol);
        if (m >= 0 && m < n) m_wheels.push_back({m, x - beam.m_fNode[static_cast<std::size_t>(m)], P});
        if (s * (first - x) > kOnNodeTol || s * (x - last) > kOnNodeTol) continue;
        const int e = std::clamp(m, 0, n - 1);
        const std::size_t se = static_cast<std::size_t>(e);
        double w[4];
        DeflectionWeights(beam.m_fLength[se], x - beam.m_fNode[se], side, w);
        int& slot = m_slot[se];
        if (slot < 0) {
            slot = static_cast<int>(m_spans.size());
            m_spans.push_back({e, {}});
        }
        for (int k = 0; k < 4; ++k) m_spans[static_cast<std::size_t>(slot)].w[k] += P * w[k];
    }
}

void CLdjxSweepSide::Evaluate(const CLdjxYxxItem& item, const CLdjxYxxLiang& beam, CLdjxVec3& result,
                              const std::array<CLdjxVec6, 3>* fields) const {
    result = CLdjxVec3();
    const int count = SweepResultCount(item);
    for (int i = 0; i < count; ++i) {
        const CLdjxYxx& line = item.m_yxx[static_cast<std::size_t>(i)];
        double sum = 0.0;
        for (const SpanWeights& sw : m_spans) {
            if (sw.span >= line.m_nRecords) continue;
            const double* r = line.m_records[static_cast<std::size_t>(sw.span)].m_f;
            sum += sw.w[0] * r[1] + sw.w[1] * r[2] + sw.w[2] * r[4] + sw.w[3] * r[5];
        }
        result.m_f[i] = sum;
    }
    AddLocal(item, beam, result, fields);
}

void CLdjxSweepSide::AddLocal(const CLdjxYxxItem& item, const CLdjxYxxLiang& beam, CLdjxVec3& result,
                              const std::array<CLdjxVec6, 3>* fields) const {
    if (item.m_nElement >= beam.m_nElements) return;
    if (!HasWheelOn(item.m_nElement)) return;
    const int count = SweepResultCount(item);
    const std::size_t e = static_cast<std::size_t>(item.m_nElement);
    const bool cached = fields && !item.m_bDisp && item.m_nKind != 1 && item.m_nResults > 0 && !item.m_yxx.empty() &&
                        item.m_nElement < item.m_yxx[0].m_nRecords;
    for (const Wheel& w : m_wheels) {
        if (w.span != item.m_nElement) continue;
        if (cached) {
            for (int i = 0; i < count; ++i) {
                const int type = item.m_nComponent == -1 ? i : item.m_nComponent;
                if (type < 0 || type > 2) continue;
                result.m_f[i] += LocalForceFromField((*fields)[static_cast<std::size_t>(type)], beam.m_fLength[e],
                                                     item.m_fSection, w.x, w.force, m_nSide);
            }
            continue;
        }
        CLdjxVec3 local;
        if (item.m_bDisp)
            item.LocalPointDisp(beam.m_fLength[e], beam.m_fEA[e], beam.m_fEI[e], w.x, w.force, &local);
        else
            item.LocalPointForce(beam.m_fLength[e], w.x, w.force, &local, m_nSide);
        result.Apply(local, kLdjxAdd);
    }
}

void ApplyItemCandidates(const CLdjxVec3 candidate[2], const CLdjxPlacement& placement, CLdjxZuiBuLi& record,
                         CLdjxEnvelope& envelope, int kind) {
    const int first = kind == 0 ? 0 : 1;
    const int last = kind == 0 ? 2 : 1;
    constexpr int kMachineryCase = 0;
    // The first placement initialises every extreme, whatever its values.
    const bool fresh = record.m_bFilled == 0;
    bool changed[3] = {};
    for (int side = 0; side < 2; ++side) {
        CLdjxVec3 c = candidate[side];
        if (kind == 1) std::swap(c.m_f[0], c.m_f[1]);
        for (int q = first; q <= last; ++q) {
            CLdjxVec3* pair = envelope.Pair(q, side);
            // Most candidates lie clearly between the stored extremes of
            // their component: nothing to compare further.
            const double v = c.m_f[q];
            if (!fresh && v > pair[0].m_f[q] + 1e-6 && v < pair[1].m_f[q] - 1e-6) continue;
            const CLdjxReplaced replaced = fresh ? CLdjxReplaced{1, 1}
                                                 : CLdjxReplaced{LdjxCandidateWins(pair[0], c, q, -1.0),
                                                                 LdjxCandidateWins(pair[1], c, q, 1.0)};
            if (!replaced.minimum && !replaced.maximum) continue;
            std::vector<CLdjxPlacement>& stored = record.m_placements[static_cast<std::size_t>(q - first)];
            if (replaced.minimum) {
                stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, 0, side))] = placement;
                pair[0] = c;
            }
            if (replaced.maximum) {
                stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, 1, side))] = placement;
                pair[1] = c;
            }
            changed[q - first] = true;
        }
    }
    record.m_bFilled = 1;
    // Both sides of a block hold the more extreme of the two and its
    // placement; a block this placement left alone has them already.
    for (int q = first; q <= last; ++q) {
        if (!changed[q - first]) continue;
        std::vector<CLdjxPlacement>& stored = record.m_placements[static_cast<std::size_t>(q - first)];
        const CLdjxReplaced replaced = UpdateMinMax(envelope.Pair(q, 1), envelope.Pair(q, 0), 1, q);
        envelope.Pair(q, 0)[0] = envelope.Pair(q, 1)[0];
        envelope.Pair(q, 0)[1] = envelope.Pair(q, 1)[1];
        for (int e = 0; e < 2; ++e) {
            CLdjxPlacement& left = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, e, 0))];
            CLdjxPlacement& right = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, e, 1))];
            if (e == 0 ? replaced.minimum : replaced.maximum)
                right = left;
            else
                left = right;
        }
    }
}

CLdjxSweep::CLdjxSweep(CLdjxYxxModel& model, CLdjxCaseResult& envelope, int threads, int chunk)
    : m_model(model), m_envelope(envelope) {
    m_nThreads = winport::WorkerThreadCount(threads);
    for (auto& c : m_chunk) c.resize(static_cast<std::size_t>(std::max(chunk, 1)));
    // The section items' dislocation fields, once.
    m_fields.resize(m_model.m_section.size());
    for (std::size_t k = 0; k < m_model.m_section.size(); ++k) {
        const CLdjxYxxItem& item = m_model.m_section[k];
        const double L = item.m_nElement >= 0 && item.m_nElement < m_model.m_nElements
                             ? m_model.m_fLength[static_cast<std::size_t>(item.m_nElement)]
                             : 0.0;
        for (int type = 0; type < 3; ++type)
            DislocationField(type, L, item.m_fSection, m_fields[k][static_cast<std::size_t>(type)]);
    }
    // The lines transposed, span by span.
    const std::size_t sections = m_model.m_section.size();
    const std::size_t items = sections + m_model.m_support.size();
    m_slotBegin.assign(items + 1, 0);
    for (std::size_t k = 0; k < items; ++k)
        m_slotBegin[k + 1] = m_slotBegin[k] + SweepResultCount(k < sections ? m_model.m_section[k]
                                                                           : m_model.m_support[k - sections]);
    m_nSlots = m_slotBegin[items];
    const std::size_t slots = static_cast<std::size_t>(m_nSlots);
    const std::size_t spans = static_cast<std::size_t>(std::max(m_model.m_nElements, 0));
    m_coef.assign(spans * 4 * slots, 0.0);
    constexpr int kRecordIndex[4] = {1, 2, 4, 5};
    for (std::size_t k = 0; k < items; ++k) {
        const CLdjxYxxItem& item = k < sections ? m_model.m_section[k] : m_model.m_support[k - sections];
        for (int i = 0; i < m_slotBegin[k + 1] - m_slotBegin[k]; ++i) {
            const CLdjxYxx& line = item.m_yxx[static_cast<std::size_t>(i)];
            const std::size_t slot = static_cast<std::size_t>(m_slotBegin[k] + i);
            for (std::size_t e = 0; e < spans && e < static_cast<std::size_t>(std::max(line.m_nRecords, 0)); ++e)
                for (std::size_t j = 0; j < 4; ++j)
                    m_coef[(e * 4 + j) * slots + slot] = line.m_records[e].m_f[kRecordIndex[j]];
        }
    }
}

CLdjxSweep::~CLdjxSweep() { Wait(); }

void CLdjxSweep::Add(const CLdjxJiXieZu& set) {
    std::vector<Gathered>& chunk = m_chunk[static_cast<std::size_t>(m_nActive)];
    Gathered& g = chunk[m_nUsed++];
    set.SavePlacement(g.placement);
    g.side[0].Build(set.m_loads[1], m_model, -1);
    g.side[1].Build(set.m_loads[1], m_model, 1);
    g.sameSides = g.side[1].SameLoading(g.side[0]);
    ++m_nPlacements;
    if (m_nUsed == chunk.size()) Launch();
}

void CLdjxSweep::SlotSums(const CLdjxSweepSide& side, int first, int last, std::vector<double>& sums) const {
    const std::size_t width = static_cast<std::size_t>(last - first);
    sums.assign(width, 0.0);
    const std::size_t slots = static_cast<std::size_t>(m_nSlots);
    double* out = sums.data();
    // Per line the same terms in the same order as Evaluate's dot products.
    for (const CLdjxSweepSide::SpanWeights& sw : side.m_spans) {
        const double* c0 = m_coef.data() + (static_cast<std::size_t>(sw.span) * 4) * slots + static_cast<std::size_t>(first);
        const double* c1 = c0 + slots;
        const double* c2 = c1 + slots;
        const double* c3 = c2 + slots;
        const double w0 = sw.w[0], w1 = sw.w[1], w2 = sw.w[2], w3 = sw.w[3];
        for (std::size_t j = 0; j < width; ++j) out[j] += w0 * c0[j] + w1 * c1[j] + w2 * c2[j] + w3 * c3[j];
    }
}

void CLdjxSweep::ApplySlice(const std::vector<Gathered>& chunk, std::size_t count, int first, int last) {
    const int sections = static_cast<int>(m_model.m_section.size());
    const int slot0 = m_slotBegin[static_cast<std::size_t>(first)];
    const int slot1 = m_slotBegin[static_cast<std::size_t>(last)];
    std::array<std::vector<double>, 2> sums;
    for (std::size_t p = 0; p < count; ++p) {
        const Gathered& g = chunk[p];
        SlotSums(g.side[0], slot0, slot1, sums[0]);
        if (!g.sameSides) SlotSums(g.side[1], slot0, slot1, sums[1]);
        const std::vector<double>& right = g.sameSides ? sums[0] : sums[1];
        for (int k = first; k < last; ++k) {
            const bool section = k < sections;
            const std::size_t i = static_cast<std::size_t>(section ? k : k - sections);
            const CLdjxYxxItem& item = section ? m_model.m_section[i] : m_model.m_support[i];
            const std::array<CLdjxVec6, 3>* fields = section ? &m_fields[i] : nullptr;
            const std::size_t at = static_cast<std::size_t>(m_slotBegin[static_cast<std::size_t>(k)] - slot0);
            const int lines = m_slotBegin[static_cast<std::size_t>(k) + 1] - m_slotBegin[static_cast<std::size_t>(k)];
            CLdjxVec3 candidate[2];
            for (int c = 0; c < lines; ++c) {
                candidate[0].m_f[c] = sums[0][at + static_cast<std::size_t>(c)];
                candidate[1].m_f[c] = right[at + static_cast<std::size_t>(c)];
            }
            const bool local0 = g.side[0].HasWheelOn(item.m_nElement);
            const bool local1 = g.side[1].HasWheelOn(item.m_nElement);
            if (local0) g.side[0].AddLocal(item, m_model, candidate[0], fields);
            if (local1) g.side[1].AddLocal(item, m_model, candidate[1], fields);
            CLdjxZuiBuLi& record = section ? m_model.m_sectionPos[i] : m_model.m_supportPos[i];
            CLdjxEnvelope& envelope = section ? m_envelope.m_section[i] : m_envelope.m_support[i];
            // Most items keep their extremes: decided here without the update.
            const bool sameCandidates = g.sameSides && !local0 && !local1;
            if (record.m_bFilled && NoExtremeChanges(candidate, envelope, section ? 0 : 1, sameCandidates)) continue;
            ApplyItemCandidates(candidate, g.placement, record, envelope, section ? 0 : 1);
        }
    }
}

void CLdjxSweep::Wait() { m_workers.clear(); }

void CLdjxSweep::Launch() {
    if (m_nUsed == 0) return;
    const std::vector<Gathered>& chunk = m_chunk[static_cast<std::size_t>(m_nActive)];
    const std::size_t count = m_nUsed;
    const int items = static_cast<int>(m_model.m_section.size() + m_model.m_support.size());
    Wait();  // the chunk before is applied first
    if (m_nThreads <= 1) {
        ApplySlice(chunk, count, 0, items);
    } else {
        const int workers = std::min(m_nThreads, std::max(items, 1));
        auto bound = [items, workers](int w) { return static_cast<int>(static_cast<long long>(items) * w / workers); };
        for (int w = 0; w < workers; ++w)
            m_workers.emplace_back(
                [this, &chunk, count, from = bound(w), to = bound(w + 1)] { ApplySlice(chunk, count, from, to); });
    }
    m_nActive = 1 - m_nActive;
    m_nUsed = 0;
}

void CLdjxSweep::Flush() {
    Launch();
    Wait();
}
