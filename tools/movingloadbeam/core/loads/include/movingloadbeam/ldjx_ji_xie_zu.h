#pragma once
// Mobile machinery and the search of its most unfavourable placements. A
// train of one or more machines (rows of wheel loads) moves forward or
// backward between movement limits. Each machine gets candidate positions
// that put a wheel on a critical position (the caller's sections), the
// movement limits and refinement points no farther apart than the moving
// step; the placements are the depth-first combinations of the machines'
// candidates. For each placement the set fills the train's wheel loads for
// a load just left of, on and just right of a discontinuity and calls the
// caller's evaluation.
//
// Direction 0 (forward): wheels lie ahead of the reference wheel (offsets
// added); 1 (backward): behind it (offsets subtracted). A machine at
// reference position p occupies p + e0 … p + e1, (e0, e1) = (first offset,
// last offset) forward and (−last, −first) backward.

#include <string>
#include <vector>

#include "movingloadbeam/ldjx_he_zai.h"

class CBase_SGT;
class CLdjxJiXieZu;

// One wheel; the tool makes point wheels (kind 0) only.
class CLdjxLunZai {
public:
    // Type 0, force in p1, position p + s·offset in p3; side −1 and +1 move
    // it by −δ and +δ.
    int ToLoad(float p, int direction, CLdjxHeZai& item, int side, float delta) const;

    int m_nKind = 0;
    float m_fOffset = 0.0f;     // from the reference wheel, m
    float m_fLength = 0.0f;     // of a distributed wheel
    float m_fForce = 0.0f;      // kN
    float m_fEndForce = 0.0f;   // end intensity of a distributed wheel
};

// One machine.
class CLdjxJiXieItem {
public:
    float Length() const { return m_fLast - m_fFirst; }
    // Sets the wheel count and sizes the wheel array to it.
    void SetWheelCount(int n);

    // The point wheels at reference position p as load items, the list
    // resized to them; the current form uses the current position and the
    // stored direction. AppendLoads adds them after what the list holds.
    int ToLoads(float p, int direction, std::vector<CLdjxHeZai>& list, int side, float delta) const;
    int ToLoadsAtCurrent(std::vector<CLdjxHeZai>& list, int side, float delta) const;
    void AppendLoads(float p, int direction, std::vector<CLdjxHeZai>& list, int side, float delta) const;

    int HasCurrent() const { return m_nCurrent >= 0 ? 1 : 0; }
    // The next candidate becomes the current position (gap used 0); 0 when
    // there is none left.
    int NextCandidate();
    // The candidate positions from start bound a (see the source); 0 and
    // nothing changed for a null set or a step below 1e-6.
    int BuildCandidates(const CLdjxJiXieZu* set, float a, int lastMachine, const CLdjxJiXieItem* previous);

    int m_nLun = 0;
    std::vector<CLdjxLunZai> m_lun;
    float m_fFirst = 0.0f;       // offset of the first wheel
    float m_fLast = 10.0f;       // offset of the last wheel
    int m_bCoupled = 0;          // the next machine follows at a controlled gap
    int m_bMaxGap = 0;
    float m_fMinGap = 0.0f;      // gap after this machine when coupled; least distance of the next
    float m_fMaxGap = 0.0f;
    int m_bLeft = 0;
    int m_bRight = 0;
    float m_fLeft = 0.0f;        // movement limits along the beam, m
    float m_fRight = 0.0f;
    float m_fPos = 0.0f;         // position of the reference wheel
    int m_nDirection = 0;
    float m_fGapUsed = 0.0f;     // gap applied after this machine in the current placement
    int m_nCandidates = 0;
    int m_nCurrent = -1;         // −1: no current candidate
    std::vector<float> m_candidates;

private:
    std::vector<float> m_refined;  // refinement scratch, kept between builds
};

// A stored placement: word 5 (index 4) the direction, word 7 (index 6) the
// machine count, and per machine the bits of its position.
struct CLdjxPlacement {
    int m_nWord[7] = {};
    std::vector<int> m_posBits;
};

// The evaluation called for every complete placement.
using CLdjxSearchCallback = int (*)(CLdjxJiXieZu* set, void* context, CBase_SGT* canvas, int user);

// The moving-load set.
class CLdjxJiXieZu {
public:
    // Resizes the machine array (new machines constructed, surplus dropped).
    void SetMachineCount(int n);
    int Direction() const { return m_nDirection; }

    // Train length: the first machine's; a further machine i adds its length
    // and machine i − 1's minimum gap when i is coupled, else the length
    // becomes the larger of the two.
    int CalcTrainLength();
    // Machines k onward: no current candidate, gap used 0.
    int ResetFrom(int k);
    // The start bound of machine i + 1 after machine i is placed; 0 when a
    // coupled machine's follower would start beyond the limit in the
    // direction of motion, or i is outside the set.
    int NextStart(int i, float* start);
    // Depth-first enumeration of the placements in the set's direction.
    int Search(CLdjxSearchCallback callback, void* context, CBase_SGT* canvas, int user);
    // Forward, then backward.
    int SearchBothWays(CLdjxSearchCallback callback, void* context, CBase_SGT* canvas, int user);
    // Every machine's loads at its current position (list emptied first).
    int CurrentLoads(std::vector<CLdjxHeZai>& list, int side) const;
    // The whole train with the first machine's reference wheel at x, the
    // machines one after another (a coupled machine's gap after it).
    int LoadsAt(float x, int direction, std::vector<CLdjxHeZai>& list, int side) const;
    int SavePlacement(CLdjxPlacement& placement) const;
    int RestorePlacement(const CLdjxPlacement& placement);

    int m_nReserved[4] = {};
    int m_nReserved5 = -1;
    int m_nMachines = 0;
    std::vector<CLdjxJiXieItem> m_machines;
    int m_bLeft = 0;
    int m_bRight = 0;
    float m_fLeft = 0.0f;
    float m_fRight = 0.0f;
    std::vector<float> m_critical;   // sorted, supplied by the caller
    float m_fStep = 0.5f;
    int m_nDirection = 0;
    int m_nReserved6 = 0;
    float m_fTrainLength = 1000.0f;
    float m_fDelta = 1e-6f;          // side offset
    std::vector<CLdjxHeZai> m_loads[3];  // sides −1, 0, +1 of the last placement
    // Trace of every placement step as a code-0 message; off in tool runs
    // (a long beam makes 10^5 and more placements).
    int m_bTrace = 0;

private:
    void TracePlacement(int upTo);
    std::string m_traceLine;
};
