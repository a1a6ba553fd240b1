// The machinery sweep: chunks of placements, wheels located once per
// placement and side, every line's value of a placement in one array per
// side, judged against the stored extremes held line by line; items
// updated by fixed slices on worker threads.

#include "movingloadbeam/ldjx_sweep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>

#include <winport/wide_clones.h>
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

// The same bits in `count` vectors (inline: the library's memcmp call costs
// more than these few words).
bool SameVectors(const CLdjxVec3* a, const CLdjxVec3* b, int count) {
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < 3; ++i)
            if (!SameBits(a[k].m_f[i], b[k].m_f[i])) return false;
    return true;
}

// The line results an item takes part with (EvalLoadList's count).
int SweepResultCount(const CLdjxYxxItem& item) {
    return std::max(std::min({item.m_nResults, 3, static_cast<int>(item.m_yxx.size())}), 0);
}

// The tie tolerance of the extremes (LdjxCandidateWins).
constexpr double kTie = kLdjxTie;
// A load this close to a section stands on it (LocalForceFromField's rule).
constexpr double kOnSectionTol = 1e-6;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The components compared second and third for each quantity
// (LdjxCandidateWins' order).
constexpr int kSecondComponent[3] = {2, 2, 1};
constexpr int kThirdComponent[3] = {1, 0, 0};

// 1 unless LdjxCandidateWins surely keeps both stored extremes (minimum
// m, maximum M, their second components' magnitudes sm, sM) against the
// value v with its second component's magnitude s, by its comparisons in
// its own arithmetic (the minimum's difference −(v − m) is m − v); a tie
// in the first two is decided by `thirdKeepsMin` and `thirdKeepsMax`, the
// third comparison's verdicts (0 when it is not made). NaN anywhere gives 1.
inline int Beyond(double v, double s, double m, double M, double sm, double sM, int thirdKeepsMin,
                  int thirdKeepsMax) {
    const double dMin = m - v;
    const double dMax = v - M;
    const double sMin = s - sm;
    const double sMax = s - sM;
    const int keepsMin = (dMin < -kTie) | ((dMin <= kTie) & ((sMin < -kTie) | ((sMin <= kTie) & thirdKeepsMin)));
    const int keepsMax = (dMax < -kTie) | ((dMax <= kTie) & ((sMax < -kTie) | ((sMax <= kTie) & thirdKeepsMax)));
    return 1 - (keepsMin & keepsMax);
}

// The kernels below are built for AVX2 and for the baseline
// (QB_WIDE_CLONES): neither contracts a product and a sum into one rounding
// and each line keeps its own order of operations, so both give the same
// bits.

// out[j] = Σ over the spans, in order and from 0 (resume: from out[j]),
// of w·(the span's four coefficient rows at j), j < width; the rows of a
// span lie `stride` apart. Two spans share a pass over the lines.
QB_WIDE_CLONES void SpanSums(const double* const* rows, const double (*w)[4], std::size_t spans, std::size_t stride,
                             std::size_t width, double* __restrict out, bool resume) {
    // One span's term at j, its weights and rows held in locals (the
    // stores to out cannot change them).
    struct Span {
        const double* __restrict c0;
        const double* __restrict c1;
        const double* __restrict c2;
        const double* __restrict c3;
        double w0, w1, w2, w3;
        double operator()(std::size_t j) const { return w0 * c0[j] + w1 * c1[j] + w2 * c2[j] + w3 * c3[j]; }
    };
    auto span = [&](std::size_t s) {
        const double* c = rows[s];
        return Span{c, c + stride, c + 2 * stride, c + 3 * stride, w[s][0], w[s][1], w[s][2], w[s][3]};
    };
    std::size_t s = 0;
    if (!resume && spans % 2 == 1) {
        const Span a = span(0);
        for (std::size_t j = 0; j < width; ++j) out[j] = 0.0 + a(j);
        s = 1;
    } else if (!resume) {
        std::fill_n(out, width, 0.0);
    }
    for (; s + 1 < spans; s += 2) {
        const Span a = span(s);
        const Span b = span(s + 1);
        for (std::size_t j = 0; j < width; ++j) out[j] = (out[j] + a(j)) + b(j);
    }
    if (s < spans) {
        const Span a = span(s);
        for (std::size_t j = 0; j < width; ++j) out[j] += a(j);
    }
}

// flag[j] |= Beyond by the first two comparisons for the lines j < n,
// with the magnitudes of their second components' values in s.
QB_WIDE_CLONES void JudgeLines(const double* v, const double* s, const double* const extreme[4], std::size_t n,
                               std::uint8_t* flag) {
    const double* m = extreme[0];
    const double* M = extreme[1];
    const double* sm = extreme[2];
    const double* sM = extreme[3];
    for (std::size_t j = 0; j < n; ++j)
        flag[j] |= static_cast<std::uint8_t>(Beyond(v[j], std::fabs(s[j]), m[j], M[j], sm[j], sM[j], 0, 0));
}

// The sections of one span in arrays: position xs, rest of the span L − xs,
// and per dislocation type (axial, shear, rotation) the field's transverse
// end values f1, f2 (left) and f4, f5 (right).
struct SpanSections {
    const double* xs;
    const double* rest;
    const double* field[3][4];
};

// out[t·n + i]: the local field value of type t of section i for a wheel P
// at xl standing on the side given, the terms of LocalForceFromField in
// its order (the sub-element's end values: 0 then the left values on the
// left, the right values then 0 on the right).
QB_WIDE_CLONES void LocalFieldValues(const SpanSections& sections, std::size_t n, double xl, double P, int side,
                                     double* __restrict out) {
    for (std::size_t i = 0; i < n; ++i) {
        const double xs = sections.xs[i];
        const double rest = sections.rest[i];
        const bool right = std::fabs(xs - xl) < kOnSectionTol && side != 0 ? side == 1 : xs < xl;
        double w[4];
        HermiteDeflectionWeights(right ? rest : xs, right ? xl - xs : xl, w);
        for (std::size_t t = 0; t < 3; ++t) {
            // Every value read, one kept: the loop stays free of branches.
            const double f1 = sections.field[t][0][i], f2 = sections.field[t][1][i];
            const double f4 = sections.field[t][2][i], f5 = sections.field[t][3][i];
            const double e1 = right ? f4 : 0.0;
            const double e2 = right ? f5 : 0.0;
            const double e4 = right ? 0.0 : f1;
            const double e5 = right ? 0.0 : f2;
            out[t * n + i] = P * (w[0] * e1 + w[1] * e2 + w[2] * e4 + w[3] * e5);
        }
    }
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

namespace {

// The same bits on both sides: the candidates, and each quantity's stored
// extremes (as every update leaves them).
bool SidesAlike(const CLdjxVec3 candidate[2], const CLdjxEnvelope& envelope, int first, int last) {
    if (!SameVectors(&candidate[0], &candidate[1], 1)) return false;
    for (int q = first; q <= last; ++q)
        if (!SameVectors(envelope.Pair(q, 0), envelope.Pair(q, 1), 2)) return false;
    return true;
}

// The update of ApplyItemCandidates with the stored placements behind
// entry(q − first, extreme, side): the decisions read the values alone, so
// the sweep stores placement numbers there and the placements themselves
// once per chunk.
template <class Placement, class EntryAt>
void UpdateExtremes(const CLdjxVec3 candidate[2], const Placement& placement, EntryAt entry, int& filled,
                    CLdjxEnvelope& envelope, int kind) {
    const int first = kind == 0 ? 0 : 1;
    const int last = kind == 0 ? 2 : 1;
    // The first placement initialises every extreme, whatever its values.
    const bool fresh = filled == 0;
    if (SidesAlike(candidate, envelope, first, last)) {
        // Each side would take the same decisions from the same bits, and
        // reconciling two equal sides replaces no extreme: the decisions of
        // side 0 serve both, and a quantity that changed gets its left
        // placements from the right, as reconciling gives them.
        CLdjxVec3 c = candidate[0];
        if (kind == 1) std::swap(c.m_f[0], c.m_f[1]);
        for (int q = first; q <= last; ++q) {
            CLdjxVec3* left = envelope.Pair(q, 0);
            CLdjxVec3* right = envelope.Pair(q, 1);
            const double v = c.m_f[q];
            if (!fresh && v > left[0].m_f[q] + kTie && v < left[1].m_f[q] - kTie) continue;
            const CLdjxReplaced replaced = fresh ? CLdjxReplaced{1, 1}
                                                 : CLdjxReplaced{LdjxCandidateWins(left[0], c, q, -1.0),
                                                                 LdjxCandidateWins(left[1], c, q, 1.0)};
            if (!replaced.minimum && !replaced.maximum) continue;
            for (int e = 0; e < 2; ++e) {
                Placement& l = entry(q - first, e, 0);
                Placement& r = entry(q - first, e, 1);
                if (e == 0 ? replaced.minimum : replaced.maximum) {
                    l = r = placement;
                    left[e] = right[e] = c;
                } else {
                    l = r;
                }
            }
        }
        filled = 1;
        return;
    }
    bool changed[3] = {};
    for (int side = 0; side < 2; ++side) {
        CLdjxVec3 c = candidate[side];
        if (kind == 1) std::swap(c.m_f[0], c.m_f[1]);
        for (int q = first; q <= last; ++q) {
            CLdjxVec3* pair = envelope.Pair(q, side);
            // Most candidates lie clearly between the stored extremes of
            // their component: nothing to compare further.
            const double v = c.m_f[q];
            if (!fresh && v > pair[0].m_f[q] + kTie && v < pair[1].m_f[q] - kTie) continue;
            const CLdjxReplaced replaced = fresh ? CLdjxReplaced{1, 1}
                                                 : CLdjxReplaced{LdjxCandidateWins(pair[0], c, q, -1.0),
                                                                 LdjxCandidateWins(pair[1], c, q, 1.0)};
            if (!replaced.minimum && !replaced.maximum) continue;
            if (replaced.minimum) {
                entry(q - first, 0, side) = placement;
                pair[0] = c;
            }
            if (replaced.maximum) {
                entry(q - first, 1, side) = placement;
                pair[1] = c;
            }
            changed[q - first] = true;
        }
    }
    filled = 1;
    // Both sides of a block hold the more extreme of the two and its
    // placement; a block this placement left alone has them already.
    for (int q = first; q <= last; ++q) {
        if (!changed[q - first]) continue;
        const CLdjxReplaced replaced = UpdateMinMax(envelope.Pair(q, 1), envelope.Pair(q, 0), 1, q);
        envelope.Pair(q, 0)[0] = envelope.Pair(q, 1)[0];
        envelope.Pair(q, 0)[1] = envelope.Pair(q, 1)[1];
        for (int e = 0; e < 2; ++e) {
            Placement& left = entry(q - first, e, 0);
            Placement& right = entry(q - first, e, 1);
            if (e == 0 ? replaced.minimum : replaced.maximum)
                right = left;
            else
                left = right;
        }
    }
}

}  // namespace

void ApplyItemCandidates(const CLdjxVec3 candidate[2], const CLdjxPlacement& placement, CLdjxZuiBuLi& record,
                         CLdjxEnvelope& envelope, int kind) {
    constexpr int kMachineryCase = 0;
    auto entry = [&record](int q, int extreme, int side) -> CLdjxPlacement& {
        return record.m_placements[static_cast<std::size_t>(q)]
                                  [static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, extreme, side))];
    };
    UpdateExtremes(candidate, placement, entry, record.m_bFilled, envelope, kind);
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
    // Per item its lines and whether the arrays stand for it: an item with
    // a quantity without its line, or a local field of another form, is
    // updated through the slow path; the other sections on a span take
    // their local fields from the arrays.
    const std::size_t sections = m_model.m_section.size();
    const std::size_t items = sections + m_model.m_support.size();
    const std::size_t spans = static_cast<std::size_t>(std::max(m_model.m_nElements, 0));
    auto itemAt = [&](std::size_t k) -> const CLdjxYxxItem& {
        return k < sections ? m_model.m_section[k] : m_model.m_support[k - sections];
    };
    m_lines.assign(items, 0);
    std::vector<char> irregular(items, 0);
    std::vector<int> onSpan(items, -1);
    m_spanBegin.assign(spans + 1, 0);
    for (std::size_t k = 0; k < items; ++k) {
        const bool section = k < sections;
        const CLdjxYxxItem& item = itemAt(k);
        const int lines = SweepResultCount(item);
        m_lines[k] = lines;
        const bool local = item.m_nElement >= 0 && item.m_nElement < m_model.m_nElements;
        const bool regular = section ? lines == 3 : lines >= 1;
        const bool fieldForm = section && !item.m_bDisp && item.m_nKind != 1 && item.m_nComponent == -1 &&
                               !item.m_yxx.empty() && item.m_nElement < item.m_yxx[0].m_nRecords;
        if (!regular || (local && !fieldForm)) {
            irregular[k] = 1;
            m_irregular.push_back(static_cast<int>(k));
        } else if (local) {
            onSpan[k] = item.m_nElement;
            ++m_spanBegin[static_cast<std::size_t>(item.m_nElement) + 1];
        }
    }
    // The workers' slices of the items. Within a slice the lines of its
    // regular sections lie by quantity (every N line, then every V line,
    // then every M line), so that a line and the one compared second with
    // it lie a block apart; the other items' lines follow item by item.
    const int sliceCount = m_nThreads <= 1 ? 1 : std::min(m_nThreads, std::max(static_cast<int>(items), 1));
    m_sliceItem.assign(static_cast<std::size_t>(sliceCount) + 1, static_cast<int>(items));
    m_sliceSlot.assign(static_cast<std::size_t>(sliceCount) + 1, 0);
    m_sliceSections.assign(static_cast<std::size_t>(sliceCount), 0);
    m_itemSlot.assign(items, 0);
    m_itemStride.assign(items, 1);
    auto blocked = [&](std::size_t k) { return k < sections && !irregular[k]; };
    int slot = 0;
    for (int w = 0; w < sliceCount; ++w) {
        const std::size_t from = static_cast<std::size_t>(static_cast<long long>(items) * w / sliceCount);
        const std::size_t to = static_cast<std::size_t>(static_cast<long long>(items) * (w + 1) / sliceCount);
        const std::size_t uw = static_cast<std::size_t>(w);
        m_sliceItem[uw] = static_cast<int>(from);
        m_sliceSlot[uw] = slot;
        int count = 0;
        for (std::size_t k = from; k < to; ++k) count += blocked(k) ? 1 : 0;
        m_sliceSections[uw] = count;
        int next = slot;
        int rest = slot + 3 * count;
        for (std::size_t k = from; k < to; ++k) {
            if (blocked(k)) {
                m_itemSlot[k] = next++;
                m_itemStride[k] = count;
            } else {
                m_itemSlot[k] = rest;
                rest += m_lines[k];
            }
        }
        slot = rest;
    }
    m_sliceSlot[static_cast<std::size_t>(sliceCount)] = slot;
    m_nSlots = slot;
    // The lines transposed, span by span.
    const std::size_t slots = static_cast<std::size_t>(m_nSlots);
    m_coef.assign(spans * 4 * slots, 0.0);
    constexpr int kRecordIndex[4] = {1, 2, 4, 5};
    for (std::size_t k = 0; k < items; ++k) {
        const CLdjxYxxItem& item = itemAt(k);
        for (int i = 0; i < m_lines[k]; ++i) {
            const CLdjxYxx& line = item.m_yxx[static_cast<std::size_t>(i)];
            const std::size_t at = static_cast<std::size_t>(Slot(static_cast<int>(k), i));
            for (std::size_t e = 0; e < spans && e < static_cast<std::size_t>(std::max(line.m_nRecords, 0)); ++e)
                for (std::size_t j = 0; j < 4; ++j)
                    m_coef[(e * 4 + j) * slots + at] = line.m_records[e].m_f[kRecordIndex[j]];
        }
    }
    m_groups.resize(static_cast<std::size_t>(sliceCount));
    for (std::size_t w = 0; w < m_groups.size(); ++w)
        m_groups[w].Build(m_coef.data() + m_sliceSlot[w], slots, spans, static_cast<std::size_t>(m_sliceSections[w]));
    // The slots' items and the lines compared second.
    m_slotItem.assign(slots, 0);
    for (std::vector<double>& x : m_extreme) x.assign(slots, 0.0);
    for (std::vector<double>& x : m_threshold) x.assign(slots, 0.0);
    m_secondAt.assign(slots, m_nSlots);
    m_thirdAt.assign(slots, m_nSlots);
    for (std::size_t k = 0; k < items; ++k) {
        const bool section = k < sections;
        const int lines = m_lines[k];
        for (int c = 0; c < lines; ++c) {
            const std::size_t at = static_cast<std::size_t>(Slot(static_cast<int>(k), c));
            m_slotItem[at] = static_cast<int>(k);
            // A support's second is its third line.
            const int q = section ? c : (c == 0 ? 1 : -1);
            // A support's vector swaps its first two lines.
            auto line = [&](int component) { return section || component == 2 ? component : 1 - component; };
            const int second = q < 0 ? lines : line(kSecondComponent[q]);
            const int third = q < 0 ? lines : line(kThirdComponent[q]);
            if (second < lines) m_secondAt[at] = Slot(static_cast<int>(k), second);
            if (third < lines) m_thirdAt[at] = Slot(static_cast<int>(k), third);
        }
    }
    // The sections on each span, their positions and fields in arrays
    // (LocalFieldValues).
    for (std::size_t e = 0; e < spans; ++e) m_spanBegin[e + 1] += m_spanBegin[e];
    m_spanItems.assign(static_cast<std::size_t>(m_spanBegin[spans]), 0);
    std::vector<int> fill(m_spanBegin.begin(), m_spanBegin.end() - 1);
    for (std::size_t k = 0; k < items; ++k)
        if (onSpan[k] >= 0)
            m_spanItems[static_cast<std::size_t>(fill[static_cast<std::size_t>(onSpan[k])]++)] = static_cast<int>(k);
    const std::size_t onSpans = m_spanItems.size();
    m_spanXs.resize(onSpans);
    m_spanRest.resize(onSpans);
    for (auto& type : m_spanField)
        for (std::vector<double>& values : type) values.resize(onSpans);
    constexpr std::size_t kFieldEntry[4] = {1, 2, 4, 5};
    for (std::size_t at = 0; at < onSpans; ++at) {
        const std::size_t k = static_cast<std::size_t>(m_spanItems[at]);
        const CLdjxYxxItem& item = m_model.m_section[k];
        m_spanXs[at] = item.m_fSection;
        m_spanRest[at] = m_model.m_fLength[static_cast<std::size_t>(item.m_nElement)] - item.m_fSection;
        for (std::size_t t = 0; t < 3; ++t)
            for (std::size_t c = 0; c < 4; ++c) m_spanField[t][c][at] = m_fields[k][t].m_f[kFieldEntry[c]];
    }
    m_stored.assign(kStoredPerItem * items, kKept);
    for (std::size_t k = 0; k < items; ++k) RefreshBounds(static_cast<int>(k));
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

void CLdjxSweep::SlotSums(const CLdjxSweepSide& side, int first, int last, double* out) const {
    // Per line the same terms in the same order as Evaluate's dot products.
    const std::size_t slots = static_cast<std::size_t>(m_nSlots);
    constexpr std::size_t kBatch = 16;
    const double* rows[kBatch];
    double w[kBatch][4];
    const auto& spans = side.m_spans;
    std::size_t done = 0;
    // Spans beyond a batch (a long train) continue the sums batch by batch.
    do {
        const std::size_t n = std::min(kBatch, spans.size() - done);
        for (std::size_t s = 0; s < n; ++s) {
            const CLdjxSweepSide::SpanWeights& sw = spans[done + s];
            rows[s] = m_coef.data() + static_cast<std::size_t>(sw.span) * 4 * slots + static_cast<std::size_t>(first);
            std::copy_n(sw.w, 4, w[s]);
        }
        SpanSums(rows, w, n, slots, static_cast<std::size_t>(last - first), out, done > 0);
        done += n;
    } while (done < spans.size());
}

void CLdjxSweep::RefreshBounds(int k) {
    const std::size_t sections = m_model.m_section.size();
    const std::size_t uk = static_cast<std::size_t>(k);
    const bool section = uk < sections;
    const std::size_t i = section ? uk : uk - sections;
    const CLdjxZuiBuLi& record = section ? m_model.m_sectionPos[i] : m_model.m_supportPos[i];
    const CLdjxEnvelope& envelope = section ? m_envelope.m_section[i] : m_envelope.m_support[i];
    const bool irregular = std::binary_search(m_irregular.begin(), m_irregular.end(), k);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (int c = 0; c < m_lines[uk]; ++c) {
        // The quantity whose own component this line is (a support's first
        // line is its reaction, quantity 1 of the swapped vector).
        const int q = section ? c : (c == 0 ? 1 : -1);
        const std::size_t slot = static_cast<std::size_t>(Slot(k, c));
        auto set = [&](double m, double M, double sm, double sM, double tm, double tM) {
            m_extreme[0][slot] = m;
            m_extreme[1][slot] = M;
            m_extreme[2][slot] = sm;
            m_extreme[3][slot] = sM;
            m_extreme[4][slot] = tm;
            m_extreme[5][slot] = tM;
            CLdjxLineGroups::LineThresholds(m, M, sm, sM, m_threshold[0][slot], m_threshold[1][slot],
                                            m_threshold[2][slot]);
        };
        if (irregular || q < 0) {
            // Never judged: updated at every placement, or no quantity's own.
            set(-kInf, kInf, 0.0, 0.0, 0.0, 0.0);
            continue;
        }
        // The extremes are the same on both sides once an update has
        // reconciled them; until then (and for NaN) every value is judged
        // beyond them.
        const CLdjxVec3* left = envelope.Pair(q, 0);
        const CLdjxVec3* right = envelope.Pair(q, 1);
        if (!record.m_bFilled || !SameVectors(left, right, 2)) {
            set(nan, nan, nan, nan, nan, nan);
            continue;
        }
        const int second = kSecondComponent[q];
        const int third = kThirdComponent[q];
        set(left[0].m_f[q], left[1].m_f[q], std::fabs(left[0].m_f[second]), std::fabs(left[1].m_f[second]),
            std::fabs(left[0].m_f[third]), std::fabs(left[1].m_f[third]));
    }
}

void CLdjxSweep::AddLocalFields(const CLdjxSweepSide& side, int first, int last, int slot0, double* value,
                                double* twin, std::vector<double>& scratch) const {
    const int* items = m_spanItems.data();
    // Wheel by wheel, as AddLocal adds them; the span's sections of the
    // slice at once.
    for (const CLdjxSweepSide::Wheel& w : side.m_wheels) {
        const std::size_t e = static_cast<std::size_t>(w.span);
        const int* from = std::lower_bound(items + m_spanBegin[e], items + m_spanBegin[e + 1], first);
        const int* to = std::lower_bound(from, items + m_spanBegin[e + 1], last);
        const std::size_t n = static_cast<std::size_t>(to - from);
        if (n == 0) continue;
        const std::size_t at = static_cast<std::size_t>(from - items);
        auto sections = [&](std::size_t i) {
            SpanSections v{m_spanXs.data() + i, m_spanRest.data() + i, {}};
            for (std::size_t t = 0; t < 3; ++t)
                for (std::size_t c = 0; c < 4; ++c) v.field[t][c] = m_spanField[t][c].data() + i;
            return v;
        };
        scratch.resize(3 * n);
        double* add = scratch.data();
        LocalFieldValues(sections(at), n, w.x, w.force, side.m_nSide, add);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t uk = static_cast<std::size_t>(from[i]);
            const std::size_t slot = static_cast<std::size_t>(m_itemSlot[uk] - slot0);
            const std::size_t stride = static_cast<std::size_t>(m_itemStride[uk]);
            for (std::size_t t = 0; t < 3; ++t) value[slot + t * stride] += add[t * n + i];
            if (!twin) continue;
            // Only a wheel on the section has another value on the other side.
            double other[3] = {add[i], add[n + i], add[2 * n + i]};
            if (std::fabs(m_spanXs[at + i] - w.x) < kOnSectionTol)
                LocalFieldValues(sections(at + i), 1, w.x, w.force, -side.m_nSide, other);
            for (std::size_t t = 0; t < 3; ++t) twin[slot + t * stride] += other[t];
        }
    }
}

void CLdjxSweep::UpdateItem(int placement, int k, const double* left, const double* right, int slot0) {
    const std::size_t uk = static_cast<std::size_t>(k);
    CLdjxVec3 candidate[2];
    for (int c = 0; c < m_lines[uk]; ++c) {
        const std::size_t at = static_cast<std::size_t>(Slot(k, c) - slot0);
        candidate[0].m_f[c] = left[at];
        candidate[1].m_f[c] = right[at];
    }
    ApplyCandidates(k, candidate, placement);
    RefreshBounds(k);
}

void CLdjxSweep::UpdateIrregular(const Gathered& g, int placement, int k, const double* left, const double* right,
                                 int slot0) {
    const std::size_t sections = m_model.m_section.size();
    const std::size_t uk = static_cast<std::size_t>(k);
    const bool section = uk < sections;
    const std::size_t i = section ? uk : uk - sections;
    const CLdjxYxxItem& item = section ? m_model.m_section[i] : m_model.m_support[i];
    const std::array<CLdjxVec6, 3>* fields = section ? &m_fields[i] : nullptr;
    CLdjxVec3 candidate[2];
    for (int c = 0; c < m_lines[uk]; ++c) {
        const std::size_t at = static_cast<std::size_t>(Slot(k, c) - slot0);
        candidate[0].m_f[c] = left[at];
        candidate[1].m_f[c] = right[at];
    }
    g.side[0].AddLocal(item, m_model, candidate[0], fields);
    g.side[1].AddLocal(item, m_model, candidate[1], fields);
    ApplyCandidates(k, candidate, placement);
}

void CLdjxSweep::ApplyCandidates(int k, const CLdjxVec3 candidate[2], int placement) {
    const std::size_t sections = m_model.m_section.size();
    const std::size_t uk = static_cast<std::size_t>(k);
    const bool section = uk < sections;
    const std::size_t i = section ? uk : uk - sections;
    int* stored = m_stored.data() + kStoredPerItem * uk;
    constexpr int kMachineryCase = 0;
    auto entry = [stored](int q, int extreme, int side) -> int& {
        return stored[4 * q + CLdjxZuiBuLi::Entry(kMachineryCase, extreme, side)];
    };
    CLdjxZuiBuLi& record = section ? m_model.m_sectionPos[i] : m_model.m_supportPos[i];
    UpdateExtremes(candidate, placement, entry, record.m_bFilled,
                   section ? m_envelope.m_section[i] : m_envelope.m_support[i], section ? 0 : 1);
}

void CLdjxSweep::StorePlacements(const std::vector<Gathered>& chunk, int first, int last) {
    const std::size_t sections = m_model.m_section.size();
    for (std::size_t uk = static_cast<std::size_t>(first); uk < static_cast<std::size_t>(last); ++uk) {
        const bool section = uk < sections;
        CLdjxZuiBuLi& record = section ? m_model.m_sectionPos[uk] : m_model.m_supportPos[uk - sections];
        int* stored = m_stored.data() + kStoredPerItem * uk;
        for (std::size_t q = 0; q < (section ? 3u : 1u); ++q)
            for (std::size_t e = 0; e < 4; ++e, ++stored) {
                if (*stored < 0) continue;
                record.m_placements[q][e] = chunk[static_cast<std::size_t>(*stored)].placement;
                *stored = kKept;
            }
    }
}

void CLdjxSweep::ApplySlice(const std::vector<Gathered>& chunk, std::size_t count, int slice) {
    const std::size_t us = static_cast<std::size_t>(slice);
    const int first = m_sliceItem[us];
    const int last = m_sliceItem[us + 1];
    const int slot0 = m_sliceSlot[us];
    const int slot1 = m_sliceSlot[us + 1];
    const std::size_t width = static_cast<std::size_t>(slot1 - slot0);
    const std::size_t block = static_cast<std::size_t>(m_sliceSections[us]);
    const std::size_t blocks = 3 * block;
    const double* extreme[6];
    for (std::size_t x = 0; x < 6; ++x) extreme[x] = m_extreme[x].data() + slot0;
    const int* slotItem = m_slotItem.data() + slot0;
    // The lines after the blocks: their second and third lines' places in
    // the slice's arrays; a line without one reads the zero past the end.
    std::vector<int> secondAt(width), thirdAt(width);
    for (std::size_t j = 0; j < width; ++j) {
        secondAt[j] = std::min(m_secondAt[static_cast<std::size_t>(slot0) + j] - slot0, static_cast<int>(width));
        thirdAt[j] = std::min(m_thirdAt[static_cast<std::size_t>(slot0) + j] - slot0, static_cast<int>(width));
    }
    std::vector<double> second(width);
    std::array<std::vector<double>, 2> value;
    value[0].resize(width + 1);
    value[1].resize(width + 1);
    // Per line: a value the stored extremes may not keep (padded to whole words).
    std::vector<std::uint8_t> beyond((width + 7) / 8 * 8, 0);
    // Per item of the slice, the placement (+ 1) that gave it a local field
    // while both sides load the lines alike (its side +1 values are then in
    // value[1] too), and the last one that updated it.
    std::vector<int> localAt(static_cast<std::size_t>(last - first), 0);
    std::vector<int> updatedAt(static_cast<std::size_t>(last - first), 0);
    std::vector<int> local;
    std::vector<double> scratch;
    std::vector<int> irregular;
    for (int k : m_irregular)
        if (k >= first && k < last) irregular.push_back(k);
    // The groups of sections the placement may move, as runs of sections
    // [from, to) of the blocks; only their lines are summed and judged.
    CLdjxLineGroups& groups = m_groups[us];
    const double* threshold[3];
    for (std::size_t x = 0; x < 3; ++x) threshold[x] = m_threshold[x].data() + slot0;
    groups.RefreshAll(threshold);
    std::vector<char> open(groups.Count());
    // The groups with an item updated since their thresholds were taken.
    std::vector<char> stale(groups.Count(), 0);
    std::vector<std::size_t> staleGroups;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    auto openRuns = [&](const Gathered& g) {
        for (std::size_t i : staleGroups) {
            groups.Refresh(i, threshold);
            stale[i] = 0;
        }
        staleGroups.clear();
        groups.Bound(g.side[0], g.sameSides ? nullptr : &g.side[1]);
        groups.Open(open.data());
        // A section with a wheel on its span takes a local field: its
        // lines are not bounded by the span sums.
        auto openLoaded = [&](const CLdjxSweepSide& side) {
            int previous = -1;
            for (const CLdjxSweepSide::Wheel& w : side.m_wheels) {
                if (w.span == previous) continue;
                previous = w.span;
                const std::size_t e = static_cast<std::size_t>(w.span);
                for (int at = m_spanBegin[e]; at < m_spanBegin[e + 1]; ++at) {
                    const int k = m_spanItems[static_cast<std::size_t>(at)];
                    if (k >= first && k < last)
                        open[CLdjxLineGroups::GroupOf(static_cast<std::size_t>(m_itemSlot[static_cast<std::size_t>(k)] - slot0))] = 1;
                }
            }
        };
        openLoaded(g.side[0]);
        if (!g.sameSides) openLoaded(g.side[1]);
        runs.clear();
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!open[i]) continue;
            const std::size_t from = i * CLdjxLineGroups::kSections;
            const std::size_t to = std::min(from + CLdjxLineGroups::kSections, block);
            if (!runs.empty() && runs.back().second == from)
                runs.back().second = to;
            else
                runs.emplace_back(from, to);
        }
    };
    // One side's line sums: the open runs of each block, then every line
    // after the blocks.
    auto sums = [&](const CLdjxSweepSide& side, double* v) {
        for (const auto& [from, to] : runs)
            for (std::size_t t = 0; t < 3; ++t) {
                const int at = slot0 + static_cast<int>(t * block + from);
                SlotSums(side, at, at + static_cast<int>(to - from), v + t * block + from);
            }
        if (blocks < width) SlotSums(side, slot0 + static_cast<int>(blocks), slot1, v + blocks);
    };
    // Adds to the flags of the lines summed for one side's values: N and
    // V lines with the M line, M lines with the V line, the rest by place.
    auto judge = [&](const double* v) {
        auto lines = [&](std::size_t from, const double* s, std::size_t n) {
            const double* x[4] = {extreme[0] + from, extreme[1] + from, extreme[2] + from, extreme[3] + from};
            JudgeLines(v + from, s, x, n, beyond.data() + from);
        };
        for (const auto& [from, to] : runs) {
            lines(from, v + 2 * block + from, to - from);
            lines(block + from, v + 2 * block + from, to - from);
            lines(2 * block + from, v + block + from, to - from);
        }
        for (std::size_t j = blocks; j < width; ++j) second[j] = v[secondAt[j]];
        lines(blocks, second.data() + blocks, width - blocks);
    };
    // A flagged line whose value on a side moves an extreme by every
    // comparison of the tie rule (the first two tie, the third decides).
    auto moves = [&](const double* v, std::size_t j) {
        const double t = std::fabs(v[thirdAt[j]]);
        return Beyond(v[j], std::fabs(v[secondAt[j]]), extreme[0][j], extreme[1][j], extreme[2][j], extreme[3][j],
                      t - extreme[4][j] <= kTie, t - extreme[5][j] <= kTie);
    };
    for (std::size_t p = 0; p < count; ++p) {
        const Gathered& g = chunk[p];
        const int stamp = static_cast<int>(p) + 1;
        double* left = value[0].data();
        double* right = value[1].data();
        openRuns(g);
        std::fill(beyond.begin(), beyond.end(), std::uint8_t{0});
        sums(g.side[0], left);
        if (g.sameSides) {
            local.clear();
            int previous = -1;  // the wheels lie in order: a span's follow each other
            for (const CLdjxSweepSide::Wheel& w : g.side[0].m_wheels) {
                if (w.span == previous) continue;
                previous = w.span;
                const std::size_t e = static_cast<std::size_t>(w.span);
                for (int at = m_spanBegin[e]; at < m_spanBegin[e + 1]; ++at) {
                    const int k = m_spanItems[static_cast<std::size_t>(at)];
                    if (k < first || k >= last || localAt[static_cast<std::size_t>(k - first)] == stamp) continue;
                    localAt[static_cast<std::size_t>(k - first)] = stamp;
                    local.push_back(k);
                    for (int t = 0; t < 3; ++t) {
                        const std::size_t j = static_cast<std::size_t>(Slot(k, t) - slot0);
                        right[j] = left[j];
                    }
                }
            }
            AddLocalFields(g.side[0], first, last, slot0, left, right, scratch);
            judge(left);
            for (int k : local)
                for (int t = 0; t < 3; ++t) {
                    const std::size_t j = static_cast<std::size_t>(Slot(k, t) - slot0);
                    const double s = right[static_cast<std::size_t>(Slot(k, kSecondComponent[t]) - slot0)];
                    beyond[j] |= static_cast<std::uint8_t>(Beyond(right[j], std::fabs(s), extreme[0][j], extreme[1][j],
                                                                  extreme[2][j], extreme[3][j], 0, 0));
                }
        } else {
            sums(g.side[1], right);
            AddLocalFields(g.side[0], first, last, slot0, left, nullptr, scratch);
            AddLocalFields(g.side[1], first, last, slot0, right, nullptr, scratch);
            judge(left);
            judge(right);
        }
        // The items with a line that moves an extreme take the full update.
        for (std::size_t word = 0; word < width; word += 8) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, beyond.data() + word, sizeof bits);
            if (bits == 0) continue;
            for (std::size_t j = word; j < std::min(word + 8, width); ++j) {
                const int k = slotItem[j];
                int& updated = updatedAt[static_cast<std::size_t>(k - first)];
                if (!beyond[j] || updated == stamp) continue;
                const bool split = !g.sameSides || localAt[static_cast<std::size_t>(k - first)] == stamp;
                if (!moves(left, j) && !(split && moves(right, j))) continue;
                updated = stamp;
                UpdateItem(static_cast<int>(p), k, left, split ? right : left, slot0);
                const std::size_t i = static_cast<std::size_t>(m_itemSlot[static_cast<std::size_t>(k)] - slot0);
                if (i < block && !stale[CLdjxLineGroups::GroupOf(i)]) {
                    stale[CLdjxLineGroups::GroupOf(i)] = 1;
                    staleGroups.push_back(CLdjxLineGroups::GroupOf(i));
                }
            }
        }
        for (int k : irregular) UpdateIrregular(g, static_cast<int>(p), k, left, g.sameSides ? left : right, slot0);
    }
    StorePlacements(chunk, first, last);
}

void CLdjxSweep::Wait() { m_workers.clear(); }

void CLdjxSweep::Launch() {
    if (m_nUsed == 0) return;
    const std::vector<Gathered>& chunk = m_chunk[static_cast<std::size_t>(m_nActive)];
    const std::size_t count = m_nUsed;
    Wait();  // the chunk before is applied first
    if (m_nThreads <= 1) {
        ApplySlice(chunk, count, 0);
    } else {
        for (int w = 0; w + 1 < static_cast<int>(m_sliceItem.size()); ++w)
            m_workers.emplace_back([this, &chunk, count, w] { ApplySlice(chunk, count, w); });
    }
    m_nActive = 1 - m_nActive;
    m_nUsed = 0;
}

void CLdjxSweep::Flush() {
    Launch();
    Wait();
}
