#pragma once
// The machinery sweep: the placements of the search are gathered in chunks
// in enumeration order; for each placement and side every wheel is located
// once and its force times the Hermite weights is summed per loaded span,
// so that a line's ordinate sum is a dot product per loaded span plus the
// local field on the item's own span (the same value as EvalLoadList).
// A placement's candidates are whole arrays, one value per line: the dot
// products of every line, then the local fields of the wheels on each
// loaded span added to the lines of the sections there. Each line is
// judged against its quantity's stored extremes, held beside it in
// contiguous arrays, by the first two comparisons of the tie rule, a line
// they cannot decide by the third: an item none of whose lines can move an
// extreme is left as it is (the full update would leave it so); the others
// take the full update with its tie-breaks.
// Its decisions read the values alone: during a chunk the records' entries
// are placement numbers, the placements written once when it is applied.
// Workers each own a fixed slice of the items and apply the chunk's
// placements to it in order, while the next chunk is gathered; a chunk
// starts once the one before is applied: the envelopes and stored
// placements are the same for any number of threads.

#include <array>
#include <thread>
#include <vector>

#include "movingloadbeam/ldjx_envelope.h"
#include "movingloadbeam/ldjx_ji_xie_zu.h"
#include "movingloadbeam/ldjx_line_groups.h"
#include "movingloadbeam/ldjx_yxx_model.h"

class CLdjxJiSuan;
class CLdjxCaseResult;

// The wheels of one placement and side, located on the beam line.
class CLdjxSweepSide {
public:
    struct SpanWeights {
        int span = 0;
        double w[4] = {};  // applied to v_i, θ_i, v_j, θ_j of the span's record
    };
    struct Wheel {
        int span = -1;     // element holding the wheel (local fields), −1: none
        double x = 0.0;    // position in it
        double force = 0.0;
    };
    // Locates the wheels (type-0 items) of the list on the beam line.
    void Build(const std::vector<CLdjxHeZai>& wheels, const CLdjxYxxLiang& beam, int side);
    // The ordinates of an item (EvalLoadList's value); `fields`, when
    // given, are the item's three dislocation fields (force items).
    void Evaluate(const CLdjxYxxItem& item, const CLdjxYxxLiang& beam, CLdjxVec3& result,
                  const std::array<CLdjxVec6, 3>* fields = nullptr) const;
    // Adds the local fields of the wheels on the item's own element to the
    // line sums in `result` (the second half of Evaluate).
    void AddLocal(const CLdjxYxxItem& item, const CLdjxYxxLiang& beam, CLdjxVec3& result,
                  const std::array<CLdjxVec6, 3>* fields) const;
    // Whether a wheel stands on the element (its local field counts).
    bool HasWheelOn(int element) const {
        for (const Wheel& w : m_wheels)
            if (w.span == element) return true;
        return false;
    }
    // The same spans, weights and wheels bit for bit: the other side's line
    // sums serve for this one (only a wheel on a node tells the sides apart).
    bool SameLoading(const CLdjxSweepSide& other) const;

    int m_nSide = 0;
    std::vector<SpanWeights> m_spans;
    std::vector<Wheel> m_wheels;

private:
    std::vector<int> m_slot;  // span → index into m_spans, −1 when unloaded
};

class CLdjxSweep {
public:
    // threads ≤ 0: winport::WorkerThreadCount().
    CLdjxSweep(CLdjxYxxModel& model, CLdjxCaseResult& envelope, int threads, int chunk = 2048);
    ~CLdjxSweep();
    CLdjxSweep(const CLdjxSweep&) = delete;
    CLdjxSweep& operator=(const CLdjxSweep&) = delete;

    // Adds the set's current placement (its side-0 wheel list); a full
    // chunk goes to the workers.
    void Add(const CLdjxJiXieZu& set);
    // Applies everything gathered and waits for it.
    void Flush();
    int Threads() const { return m_nThreads; }
    long long Placements() const { return m_nPlacements; }

private:
    struct Gathered {
        CLdjxPlacement placement;
        std::array<CLdjxSweepSide, 2> side;  // −1, +1
        bool sameSides = false;              // side +1 loads the lines as −1 does
    };
    // The line sums of one side for the slots [first, last) into out.
    void SlotSums(const CLdjxSweepSide& side, int first, int last, double* out) const;
    // Adds the local fields of the side's wheels to the lines of the
    // sections on their spans within items [first, last); `twin`, when
    // given, receives the other side's values of the same wheels (only a
    // wheel on a section gives it another value).
    void AddLocalFields(const CLdjxSweepSide& side, int first, int last, int slot0, double* value, double* twin,
                        std::vector<double>& scratch) const;
    // Hands the chunk being gathered to the workers (one thread: applies it
    // here) and gathers into the other one.
    void Launch();
    // Waits for the workers of the chunk before.
    void Wait();
    void ApplySlice(const std::vector<Gathered>& chunk, std::size_t count, int slice);
    // The full update of item k from both sides' values (arrays from slot0)
    // by the chunk's placement numbered `placement`.
    void UpdateItem(int placement, int k, const double* left, const double* right, int slot0);
    // The slow path of an item the arrays cannot stand for: its values
    // with AddLocal and the full update, at every placement.
    void UpdateIrregular(const Gathered& g, int placement, int k, const double* left, const double* right, int slot0);
    // ApplyItemCandidates' update of item k, the placement by its number.
    void ApplyCandidates(int k, const CLdjxVec3 candidate[2], int placement);
    // The placements the numbers of items [first, last) stand for written
    // to their records, the numbers reset.
    void StorePlacements(const std::vector<Gathered>& chunk, int first, int last);
    // The slot of line c of item k.
    int Slot(int k, int c) const {
        const std::size_t uk = static_cast<std::size_t>(k);
        return m_itemSlot[uk] + c * m_itemStride[uk];
    }
    // Item k's bounds from its envelope and record.
    void RefreshBounds(int k);

    CLdjxYxxModel& m_model;
    CLdjxCaseResult& m_envelope;
    int m_nThreads = 1;
    std::array<std::vector<Gathered>, 2> m_chunk;
    int m_nActive = 0;        // the chunk being gathered
    std::size_t m_nUsed = 0;  // placements in it
    long long m_nPlacements = 0;
    std::vector<std::jthread> m_workers;  // applying the other chunk
    std::vector<std::array<CLdjxVec6, 3>> m_fields;  // per section item
    // The workers' slices: items [m_sliceItem[w], m_sliceItem[w + 1]), slots
    // from m_sliceSlot[w], the first 3 × m_sliceSections[w] of them the
    // regular sections' lines by quantity. Per item its line count and
    // Slot's first slot and stride.
    std::vector<int> m_sliceItem, m_sliceSlot, m_sliceSections;
    std::vector<int> m_lines, m_itemSlot, m_itemStride;
    int m_nSlots = 0;
    // The lines' records transposed so that a loaded span's weights meet
    // every line contiguously: per span, four arrays of m_nSlots
    // coefficients (v_i, θ_i, v_j, θ_j), 0 beyond a line's records.
    std::vector<double> m_coef;
    // Per slice, the bounds of its sections' lines by groups, which spare
    // the sums and judgement of the groups a placement cannot move.
    std::vector<CLdjxLineGroups> m_groups;
    // Per slot: its item, the slots of the lines compared second and third
    // (m_nSlots: none, a zero), and the extremes of the quantity it is the
    // own component of: minimum, maximum, the magnitudes of their second
    // components, then of their third (NaN before the item's first update:
    // every value is beyond them; ±∞ for a line that is no quantity's own).
    std::vector<int> m_slotItem;
    std::vector<int> m_secondAt, m_thirdAt;
    std::array<std::vector<double>, 6> m_extreme;
    // Per slot the thresholds of CLdjxLineGroups::LineThresholds (clear,
    // tied, second) from the same extremes.
    std::array<std::vector<double>, 3> m_threshold;
    // Per span, the sections on it whose local fields the arrays take (in
    // item order): m_spanItems[m_spanBegin[e] … m_spanBegin[e + 1]).
    std::vector<int> m_spanBegin, m_spanItems;
    // Theirs in the same order: position, rest of the span, and per
    // dislocation type the field's transverse end values 1, 2, 4, 5.
    std::vector<double> m_spanXs, m_spanRest;
    std::array<std::array<std::vector<double>, 4>, 3> m_spanField;
    // Items updated through the slow path at every placement (in order).
    std::vector<int> m_irregular;
    // Per item, quantity and entry of its record, the placement stored
    // there while a chunk is applied: its number in the chunk, or kKept for
    // the record's own. An entry copied from the other side's entry of its
    // extreme may keep its own: every update leaves both sides' entries of
    // an extreme with the same placement.
    static constexpr std::size_t kStoredPerItem = 12;
    static constexpr int kKept = -1;
    std::vector<int> m_stored;
};

// One item's update from its two candidates (left and right side) for the
// stored placement: extremes with their tie-breaks, the first placement
// initialising, then both sides reconciled.
void ApplyItemCandidates(const CLdjxVec3 candidate[2], const CLdjxPlacement& placement, CLdjxZuiBuLi& record,
                         CLdjxEnvelope& envelope, int kind);
