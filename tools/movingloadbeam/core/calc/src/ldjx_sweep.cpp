// The machinery sweep: chunks of placements, wheels located once per
// placement and side, items updated by fixed slices on worker threads.

#include "movingloadbeam/ldjx_sweep.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

constexpr double kOnNodeTol = 1e-6;

// Hermite weights of v at x in an element of length L (InterpBeamDisp's
// deflection), with InterpDeflection's side rule at the element ends.
void DeflectionWeights(double L, double x, int side, double w[4]) {
    w[0] = w[1] = w[2] = w[3] = 0.0;
    if (side == -1 && std::fabs(x) < 1e-8) return;
    if (side == 1 && std::fabs(x - L) < 1e-8) return;
    if (!(std::fabs(L) > 0.0)) {
        w[0] = w[2] = 0.5;
        return;
    }
    const double d = x / L;
    const double c = 1.0 - d;
    w[0] = c * c * (1.0 + 2.0 * d);
    w[1] = L * d * c * c;
    w[2] = d * d * (3.0 - 2.0 * d);
    w[3] = L * d * d * (d - 1.0);
}

}  // namespace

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

void CLdjxSweepSide::Evaluate(const CLdjxYxxItem& item, const CLdjxYxxLiang& beam, CLdjxVec3& result) const {
    result = CLdjxVec3();
    const int count = std::min({item.m_nResults, 3, static_cast<int>(item.m_yxx.size())});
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
    if (item.m_nElement >= beam.m_nElements) return;
    const std::size_t e = static_cast<std::size_t>(item.m_nElement);
    for (const Wheel& w : m_wheels) {
        if (w.span != item.m_nElement) continue;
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
        const CLdjxVec3 pairOf[2] = {c, c};
        for (int q = first; q <= last; ++q) {
            CLdjxVec3* pair = envelope.Pair(q, side);
            // Most candidates lie clearly between the stored extremes of
            // their component: nothing to compare further.
            const double v = c.m_f[q];
            if (!fresh && v > pair[0].m_f[q] + 1e-6 && v < pair[1].m_f[q] - 1e-6) continue;
            const CLdjxReplaced replaced = fresh ? CLdjxReplaced{1, 1} : UpdateMinMax(pair, pairOf, 1, q);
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
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    m_nThreads = threads > 0 ? threads : std::max(hardware, 1);
    for (auto& c : m_chunk) c.resize(static_cast<std::size_t>(std::max(chunk, 1)));
}

CLdjxSweep::~CLdjxSweep() { Wait(); }

void CLdjxSweep::Add(const CLdjxJiXieZu& set) {
    std::vector<Gathered>& chunk = m_chunk[static_cast<std::size_t>(m_nActive)];
    Gathered& g = chunk[m_nUsed++];
    set.SavePlacement(g.placement);
    g.side[0].Build(set.m_loads[1], m_model, -1);
    g.side[1].Build(set.m_loads[1], m_model, 1);
    ++m_nPlacements;
    if (m_nUsed == chunk.size()) Launch();
}

void CLdjxSweep::ApplySlice(const std::vector<Gathered>& chunk, std::size_t count, int first, int last) {
    const int sections = static_cast<int>(m_model.m_section.size());
    for (std::size_t p = 0; p < count; ++p) {
        const Gathered& g = chunk[p];
        for (int k = first; k < last; ++k) {
            const bool section = k < sections;
            const std::size_t i = static_cast<std::size_t>(section ? k : k - sections);
            const CLdjxYxxItem& item = section ? m_model.m_section[i] : m_model.m_support[i];
            CLdjxVec3 candidate[2];
            g.side[0].Evaluate(item, m_model, candidate[0]);
            g.side[1].Evaluate(item, m_model, candidate[1]);
            ApplyItemCandidates(candidate, g.placement, section ? m_model.m_sectionPos[i] : m_model.m_supportPos[i],
                                section ? m_envelope.m_section[i] : m_envelope.m_support[i], section ? 0 : 1);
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
