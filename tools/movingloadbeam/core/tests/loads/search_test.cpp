// The machinery placement search: candidates, enumeration, trace, and the
// extremes it finds against stepping the train at 1 mm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <calcframe/messages.h>

#include "movingloadbeam/ldjx_ji_xie_zu.h"

namespace search_test {

// Drives the placement search for trains of one or two machines and compares its results with
// statics and with brute-force stepping. Machine and SetLimits set up a CLdjxJiXieZu; the search
// then hands each placement to a static callback, whose context pointer carries the object that
// counts, checks or keeps the best value. Callbacks read the wheel loads in m_loads, where index 1
// is the placement itself and 0 and 2 are the same wheels moved by m_fDelta to either side. Step,
// critical points and machines have to be set before the search runs.
CLdjxJiXieItem Machine(const std::vector<float>& forces, const std::vector<float>& offsets) {
    CLdjxJiXieItem m;
    m.SetWheelCount(static_cast<int>(forces.size()));
    for (std::size_t k = 0; k < forces.size(); ++k) {
        m.m_lun[k].m_fForce = forces[k];
        m.m_lun[k].m_fOffset = offsets[k];
    }
    m.m_fFirst = 0.0f;
    m.m_fLast = offsets.back();
    return m;
}

// Writes the same switches and positions to the set and to its machines. Call it after the
// machines are assigned, because assigning a Machine result replaces that item's own limits.
void SetLimits(CLdjxJiXieZu& zu, int left, int right, float l, float r) {
    zu.m_bLeft = left;
    zu.m_bRight = right;
    zu.m_fLeft = l;
    zu.m_fRight = r;
    for (CLdjxJiXieItem& m : zu.m_machines) {
        m.m_bLeft = left;
        m.m_bRight = right;
        m.m_fLeft = l;
        m.m_fRight = r;
    }
}

// Every placement the search makes, through a capturing callback.
struct Recorder {
    // Optional; the count goes up even when this is empty.
    std::function<void(CLdjxJiXieZu&)> onPlacement;
    int count = 0;
    // Static so that it fits the plain function pointer the search takes; the recorder itself
    // comes back through context. The user value must arrive unchanged, so searches using this
    // callback pass 42.
    static int Call(CLdjxJiXieZu* set, void* context, CBase_SGT*, int user) {
        auto* self = static_cast<Recorder*>(context);
        EXPECT_EQ(user, 42);
        ++self->count;
        if (self->onPlacement) self->onPlacement(*set);
        return 1;
    }
};

// Lets a braced list be written inside EXPECT_EQ: the parentheses of the call keep the macro from
// splitting the list at its commas.
std::vector<float> Expected(std::initializer_list<float> values) { return values; }

TEST(LxlSearch, CandidatesOfOneWheel) {
    CLdjxJiXieZu zu;
    zu.m_fStep = 0.5f;
    zu.m_critical = {3.0f, 7.0f};
    zu.SetMachineCount(1);
    zu.m_machines[0] = Machine({100}, {0});
    // The limits are switched off here, so the critical points and the step alone shape the list.
    SetLimits(zu, 0, 0, 0.0f, 20.0f);
    CLdjxJiXieItem& m = zu.m_machines[0];
    ASSERT_EQ(m.BuildCandidates(&zu, -10.0f, 1, nullptr), 1);
    // The wheel has offset 0, so its candidates are the critical points 3 and 7 plus the points
    // between them: 4 m at a step of 0.5 gives 8 parts and 9 positions.
    EXPECT_EQ(m.m_candidates, Expected({3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f}));
    EXPECT_EQ(m.m_nCandidates, 9);

    // A gap is cut into equal parts, not into full steps with a rest: 0.8 m becomes two parts of
    // 0.4, hence 3.4. The 0.4 m gap further down is shorter than the step and gets no point in
    // between.
    zu.m_critical = {3.0f, 3.8f};
    m.BuildCandidates(&zu, -10.0f, 1, nullptr);
    ASSERT_EQ(m.m_candidates.size(), 3u);
    EXPECT_NEAR(m.m_candidates[1], 3.4f, 1e-6);
    zu.m_critical = {3.0f, 3.4f};
    m.BuildCandidates(&zu, -10.0f, 1, nullptr);
    EXPECT_EQ(m.m_candidates.size(), 2u);

    // A step below 1e-6 builds nothing.
    zu.m_fStep = 0.0f;
    // The two candidates of the previous call survive, so the return value, not the list, tells
    // whether anything was built.
    EXPECT_EQ(m.BuildCandidates(&zu, -10.0f, 1, nullptr), 0);
    EXPECT_EQ(m.m_candidates.size(), 2u);
}

TEST(LxlSearch, LeftLimitKeepsAMachineOnTheBeam) {
    CLdjxJiXieZu zu;
    zu.m_fStep = 0.5f;
    for (int k = 0; k <= 20; ++k) zu.m_critical.push_back(static_cast<float>(k));
    zu.SetMachineCount(1);
    zu.m_machines[0] = Machine({100, 100}, {0, 10});
    SetLimits(zu, 1, 0, 0.0f, 20.0f);
    // With the left limit switched on, no wheel may stand before 0, so the first candidate puts
    // the reference wheel exactly there.
    zu.m_machines[0].BuildCandidates(&zu, -10.0f, 1, nullptr);
    ASSERT_FALSE(zu.m_machines[0].m_candidates.empty());
    EXPECT_FLOAT_EQ(zu.m_machines[0].m_candidates.front(), 0.0f);
    // Open ends: the last machine may hang over but not lie wholly outside.
    SetLimits(zu, 0, 0, 0.0f, 20.0f);
    zu.m_machines[0].BuildCandidates(&zu, -10.0f, 1, nullptr);
    // At -10 the wheel with offset 10 stands on 0, and at 20 the reference wheel stands on the
    // right end. In both extremes one wheel still touches the beam.
    EXPECT_FLOAT_EQ(zu.m_machines[0].m_candidates.front(), -10.0f);
    EXPECT_FLOAT_EQ(zu.m_machines[0].m_candidates.back(), 20.0f);
}

TEST(LxlSearch, StepZeroMakesNoPlacement) {
    CLdjxJiXieZu zu;
    zu.m_fStep = 0.0f;
    zu.m_critical = {0.0f, 5.0f};
    zu.SetMachineCount(1);
    zu.m_machines[0] = Machine({100}, {0});
    SetLimits(zu, 0, 0, 0.0f, 5.0f);
    Recorder recorder;
    // Without a usable step there are no candidates, so the search must finish without a single
    // callback.
    zu.SearchBothWays(&Recorder::Call, &recorder, nullptr, 42);
    EXPECT_EQ(recorder.count, 0);
}

TEST(LxlSearch, BackwardSubtractsOffsetsAndSidesMoveByDelta) {
    CLdjxJiXieItem m = Machine({100, 50}, {0, 2});
    std::vector<CLdjxHeZai> loads;
    // Direction 1 mirrors the machine about its reference wheel: the second wheel stands at 5 - 2
    // = 3 and keeps its force of 50.
    m.ToLoads(5.0f, 1, loads, 0, 1e-6f);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_FLOAT_EQ(loads[1].m_fP[2], 3.0f);
    EXPECT_FLOAT_EQ(loads[1].m_fP[0], 50.0f);
    // Side -1 subtracts the delta and side 1 adds it: going forward, the second wheel is at 5 + 2
    // - 0.25 = 6.75, and the first one below at 5 + 0.25 = 5.25. The list is rewritten by each
    // call.
    m.ToLoads(5.0f, 0, loads, -1, 0.25f);
    EXPECT_FLOAT_EQ(loads[1].m_fP[2], 6.75f);
    m.ToLoads(5.0f, 0, loads, 1, 0.25f);
    EXPECT_FLOAT_EQ(loads[0].m_fP[2], 5.25f);

    CLdjxJiXieZu zu;
    zu.SetMachineCount(2);
    zu.m_machines[0] = Machine({100, 50}, {0, 2});
    zu.m_machines[0].m_bCoupled = 1;
    zu.m_machines[0].m_fMinGap = 3.0f;
    zu.m_machines[1] = Machine({10}, {0});
    // LoadsAt chains the machines at their minimum gap. Backward from 20, the first machine ends
    // at 18 and the second starts 3 further on, at 15.
    zu.LoadsAt(20.0f, 1, loads, 0);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_FLOAT_EQ(loads[1].m_fP[2], 18.0f);
    EXPECT_FLOAT_EQ(loads[2].m_fP[2], 15.0f);

    CLdjxPlacement placement;
    zu.m_nDirection = 1;
    zu.m_machines[0].m_fPos = 4.5f;
    zu.m_machines[1].m_fPos = -1.25f;
    zu.SavePlacement(placement);
    // Wiping direction and positions first makes sure the values checked below come from the
    // placement. Restoring also passes the direction on to the machines.
    zu.m_nDirection = 0;
    zu.m_machines[0].m_fPos = zu.m_machines[1].m_fPos = 0.0f;
    zu.RestorePlacement(placement);
    EXPECT_EQ(zu.m_nDirection, 1);
    EXPECT_EQ(zu.m_machines[1].m_nDirection, 1);
    EXPECT_FLOAT_EQ(zu.m_machines[0].m_fPos, 4.5f);
    EXPECT_FLOAT_EQ(zu.m_machines[1].m_fPos, -1.25f);
}

TEST(LxlSearch, CoupledPairKeepsTheGapAndTraceFollowsTheSwitch) {
    CLdjxJiXieZu zu;
    zu.m_fStep = 0.5f;
    zu.m_critical = {0.0f, 2.5f, 5.0f, 7.5f, 10.0f};
    zu.SetMachineCount(2);
    zu.m_machines[0] = Machine({100, 100}, {0, 2});
    zu.m_machines[0].m_bCoupled = 1;
    zu.m_machines[0].m_fMinGap = 1.5f;
    zu.m_machines[1] = Machine({80}, {0});
    SetLimits(zu, 1, 1, 0.0f, 10.0f);
    Recorder recorder;
    // Counts placements at exactly the minimum gap. The gap check alone would also pass if the
    // search never brought the machines that close.
    int tight = 0;
    recorder.onPlacement = [&](CLdjxJiXieZu& set) {
        // The sign turns backward placements into forward ones, so one gap formula serves both
        // directions. Forward with the first machine at 0 and the second at 3.5, the gap is 3.5 -
        // (0 + 2) = 1.5; backward from 10 and 6.5 it is -(6.5 - 8) = 1.5.
        const float s = set.m_nDirection == 0 ? 1.0f : -1.0f;
        const CLdjxJiXieItem& a = set.m_machines[0];
        const CLdjxJiXieItem& b = set.m_machines[1];
        const float gap = s * (b.m_fPos - (a.m_fPos + s * a.Length()));
        EXPECT_GE(gap, 1.5f - 1e-5f);
        if (std::fabs(gap - 1.5f) < 1e-5f) ++tight;
        for (const CLdjxHeZai& w : set.m_loads[1]) {
            EXPECT_GE(w.m_fP[2], -1e-5f);
            EXPECT_LE(w.m_fP[2], 10.0f + 1e-5f);
        }
        // Two wheels of the first machine and one of the second, in a single list. The side lists
        // keep the same order, so equal indexes mean the same wheel.
        EXPECT_EQ(set.m_loads[0].size(), 3u);
        EXPECT_FLOAT_EQ(set.m_loads[0][0].m_fP[2], set.m_loads[1][0].m_fP[2] - set.m_fDelta);
        EXPECT_FLOAT_EQ(set.m_loads[2][0].m_fP[2], set.m_loads[1][0].m_fP[2] + set.m_fDelta);
    };
    // The message list is shared state, so it is emptied before the check that an untraced search
    // writes nothing.
    calcframe::ResetMessageState();
    zu.SearchBothWays(&Recorder::Call, &recorder, nullptr, 42);
    EXPECT_GT(recorder.count, 10);
    EXPECT_GT(tight, 0);
    EXPECT_TRUE(calcframe::Messages().empty());

    zu.m_bTrace = 1;
    zu.m_nDirection = 0;
    // A fresh recorder drops the placement checks; this pass only looks at the trace.
    recorder = Recorder{};
    zu.Search(&Recorder::Call, &recorder, nullptr, 42);
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    // The trace writes a line once the first machine is placed and another once the second
    // follows. The 3.500 is the position 0 plus the length 2 plus the gap 1.5.
    EXPECT_EQ(messages.front(), (calcframe::Message{0, "nForward=0  YD1  Pos = 0.000"}));
    EXPECT_EQ(messages[1], (calcframe::Message{0, "nForward=0  YD1  Pos = 0.000  YD2  Pos = 3.500"}));
}

// Σ P·f(x) over the train's wheels (side-0 list).
double TrainValue(const std::vector<CLdjxHeZai>& wheels, const std::function<double(double)>& f) {
    // Wheel loads hold the force in parameter 1 and the position in parameter 3.
    double sum = 0.0;
    for (const CLdjxHeZai& w : wheels) sum += w.m_fP[0] * f(w.m_fP[2]);
    return sum;
}

// Keeps the largest train value over a search. The start of -1e300 lets even a train with only
// negative values register. f must be set before the search, since calling an empty std::function
// throws; checkPlacement may stay empty.
struct SearchExtreme {
    double best = -1e300;
    std::function<double(double)> f;
    std::function<void(const CLdjxJiXieZu&)> checkPlacement;
    static int Call(CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
        auto* self = static_cast<SearchExtreme*>(context);
        self->best = std::max(self->best, TrainValue(set->m_loads[1], self->f));
        if (self->checkPlacement) self->checkPlacement(*set);
        return 1;
    }
};

TEST(LxlSearch, TwoWheelsOnASimpleSpanGiveTheAbsoluteMaximumMoment) {
    // Moment at the sections of a 10 m simple span by statics.
    const double L = 10.0;
    std::vector<float> sections;
    for (int k = 0; k <= 20; ++k) sections.push_back(0.5f * static_cast<float>(k));
    auto moment = [&](const std::vector<CLdjxHeZai>& wheels, double x) {
        double m = 0.0;
        for (const CLdjxHeZai& w : wheels) {
            const double a = w.m_fP[2];
            // Wheels off the beam add no moment; without this test the formulas would give them a
            // false share.
            if (a < 0.0 || a > L) continue;
            m += w.m_fP[0] * (x <= a ? x * (L - a) / L : a * (L - x) / L);
        }
        return m;
    };
    CLdjxJiXieZu zu;
    zu.m_fStep = 0.5f;
    zu.m_critical = sections;
    zu.SetMachineCount(1);
    zu.m_machines[0] = Machine({100, 100}, {0, 2});
    SetLimits(zu, 0, 0, 0.0f, 10.0f);
    // The callback is a lambda without captures, as a function pointer requires, so the moment
    // function and the sections travel in this struct as copies.
    struct Best {
        double value = 0.0;
        double at = -1.0;
        std::function<double(const std::vector<CLdjxHeZai>&, double)> moment;
        std::vector<float> sections;
    } best{0.0, -1.0, moment, sections};
    auto call = [](CLdjxJiXieZu* set, void* context, CBase_SGT*, int) -> int {
        auto* b = static_cast<Best*>(context);
        for (float x : b->sections) {
            const double m = b->moment(set->m_loads[1], x);
            // The small margin keeps rounding noise from moving the section. Mirrored placements
            // tie at 4.5 and 5.5, and whichever comes first stays, which is why both are accepted
            // below.
            if (m > b->value + 1e-9) {
                b->value = m;
                b->at = x;
            }
        }
        return 1;
    };
    zu.SearchBothWays(call, &best, nullptr, 0);
    // With wheels at 4.5 and 6.5, the moment at 4.5 is 100 · 4.5 · 5.5 / 10 + 100 · 4.5 · 3.5 / 10
    // = 247.5 + 157.5 = 405. Midspan then lies halfway between that wheel and the resultant at
    // 5.5.
    EXPECT_NEAR(best.value, 100.0 * (L - 1.0) * (L - 1.0) / (2.0 * L), 1e-3);  // 405
    EXPECT_TRUE(std::fabs(best.at - 4.5) < 1e-6 || std::fabs(best.at - 5.5) < 1e-6) << best.at;

    double brute = 0.0;
    std::vector<CLdjxHeZai> wheels;
    // From -2 m, where the second wheel reaches the beam, to 10 m, where the first one leaves it.
    // One direction is enough because the two wheels are equal.
    for (int step = -2000; step <= 10000; ++step) {
        zu.LoadsAt(0.001f * static_cast<float>(step), 0, wheels, 0);
        for (float x : sections) brute = std::max(brute, moment(wheels, x));
    }
    EXPECT_NEAR(best.value, brute, 1e-3);
}

TEST(LxlSearch, RandomTrainsReachTheSteppedMaximum) {
    // A fixed seed repeats the same trains on each run with the same standard library, so a
    // failing trial number can be traced again.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        const double span = 8.0;
        // Piecewise-linear influence function with knots every 0.5 m, zero
        // at and beyond the ends.
        std::vector<float> knots;
        std::vector<double> values;
        for (int k = 0; k <= 16; ++k) {
            knots.push_back(0.5f * static_cast<float>(k));
            // Inner knots lie between -0.5 and 1.5. Zeros at both ends make the function
            // continuous where a wheel rolls on or off, so stepping cannot miss a jump there.
            values.push_back(k == 0 || k == 16 ? 0.0 : unit(random) * 2.0 - 0.5);
        }
        auto f = [&](double x) {
            if (x <= 0.0 || x >= span) return 0.0;
            // The cap at 15 keeps k + 1 within the 17 knot values.
            const int k = std::min(static_cast<int>(x / 0.5), 15);
            const double t = (x - 0.5 * k) / 0.5;
            return values[static_cast<std::size_t>(k)] * (1.0 - t) + values[static_cast<std::size_t>(k + 1)] * t;
        };
        // A pair moves between both limits, switched on, so that both machines
        // stay on the beam.
        const int machines = trial % 6 == 1 ? 2 : 1;
        CLdjxJiXieZu zu;
        zu.m_fStep = 0.25f;
        zu.m_critical = knots;
        zu.SetMachineCount(machines);
        // Bounds how fast the train's value can change per metre moved, summed over the wheels.
        // The pair's tolerances are multiples of it.
        double lipschitz = 0.0;
        for (int i = 0; i < machines; ++i) {
            const int wheels = 1 + static_cast<int>(unit(random) * 4.0) % 4;
            std::vector<float> forces;
            std::vector<float> offsets;
            float x = 0.0f;
            for (int k = 0; k < wheels; ++k) {
                // Wheel spacings run from 0.5 to 1.75 m in quarter metres, so a machine of four
                // wheels is at most 5.25 m long.
                if (k > 0) x += 0.5f + static_cast<float>(static_cast<int>(unit(random) * 6.0)) * 0.25f;
                forces.push_back(50.0f + 50.0f * static_cast<float>(static_cast<int>(unit(random) * 3.0)));
                offsets.push_back(x);
                lipschitz += forces.back() * 10.0;  // slopes stay below 2.5 / 0.5 · 2
            }
            zu.m_machines[static_cast<std::size_t>(i)] = Machine(forces, offsets);
        }
        if (machines == 2) {
            zu.m_machines[0].m_bCoupled = 1;
            zu.m_machines[0].m_fMinGap = 1.0f;
        }
        const int left = machines == 2 || trial % 3 == 0 ? 1 : 0;
        const int right = machines == 2 || trial % 4 == 1 ? 1 : 0;
        // Limits sit on knots: 0, 0.5 or 1 on the left and 8, 7.5 or 7 on the right. At least 6 m
        // remain between them, so a single machine always fits.
        const float lLimit = left ? 0.5f * static_cast<float>(static_cast<int>(unit(random) * 3.0)) : 0.0f;
        const float rLimit = right ? static_cast<float>(span) - 0.5f * static_cast<float>(static_cast<int>(unit(random) * 3.0))
                                   : static_cast<float>(span);
        SetLimits(zu, left, right, lLimit, rLimit);

        SearchExtreme found;
        found.f = f;
        found.checkPlacement = [&](const CLdjxJiXieZu& set) {
            float lo = 0.0f;
            float hi = 0.0f;
            LoadListExtent(set.m_loads[1], &lo, &hi);
            if (left) EXPECT_GE(lo, lLimit - 1e-4f);
            if (right) EXPECT_LE(hi, rLimit + 1e-4f);
            if (set.m_nMachines == 2) {
                const float s = set.m_nDirection == 0 ? 1.0f : -1.0f;
                const CLdjxJiXieItem& a = set.m_machines[0];
                EXPECT_GE(s * (set.m_machines[1].m_fPos - a.m_fPos - s * a.Length()), 1.0f - 1e-4f);
            }
        };
        zu.SearchBothWays(&SearchExtreme::Call, &found, nullptr, 0);

        // The train stepped along the beam, both ways round; each machine's
        // reference wheel at 1 mm steps (20 mm for the pair), the second at
        // allowed gap up to 8 m.
        auto allowed = [&](const std::vector<CLdjxHeZai>& wheels) {
            float lo = 0.0f;
            float hi = 0.0f;
            LoadListExtent(wheels, &lo, &hi);
            if (left && lo < lLimit - 1e-4f) return false;
            if (right && hi > rLimit + 1e-4f) return false;
            return hi >= lLimit - 1e-4f && lo <= rLimit + 1e-4f;
        };
        double brute = -1e300;
        std::vector<CLdjxHeZai> wheels;
        std::vector<CLdjxHeZai> second;
        // Stepping starts at -8 m and goes on to 16 m, so a single machine begins or ends wholly
        // off the beam in either direction, even at its full length.
        const double reach = span + 8.0;
        for (int direction = 0; direction <= 1; ++direction) {
            const float s = direction == 0 ? 1.0f : -1.0f;
            if (machines == 1) {
                for (int k = -8000; k <= static_cast<int>(reach * 1000); ++k) {
                    zu.m_machines[0].ToLoads(0.001f * static_cast<float>(k), direction, wheels, 0, 0.0f);
                    if (allowed(wheels)) brute = std::max(brute, TrainValue(wheels, f));
                }
            } else {
                const float len0 = zu.m_machines[0].Length();
                for (int k = -400; k <= static_cast<int>(reach * 50); ++k) {
                    const float p0 = 0.02f * static_cast<float>(k);
                    for (int g = 0; g <= 400; ++g) {
                        const float p1 = p0 + s * (len0 + 1.0f + 0.02f * static_cast<float>(g));
                        // Both lists are refilled in each round, so the insert below joins one
                        // pair only and does not pile up wheels of earlier rounds.
                        zu.m_machines[0].ToLoads(p0, direction, wheels, 0, 0.0f);
                        zu.m_machines[1].ToLoads(p1, direction, second, 0, 0.0f);
                        wheels.insert(wheels.end(), second.begin(), second.end());
                        if (allowed(wheels)) brute = std::max(brute, TrainValue(wheels, f));
                    }
                }
            }
        }
        if (machines == 1) {
            // For one machine the value is piecewise linear in its position and peaks with a wheel
            // on a knot. The search tries those positions, so it has to match the stepping
            // closely.
            EXPECT_NEAR(found.best, brute, 1e-3 * (1.0 + std::fabs(brute)));
        } else {
            // The pair is stepped on a 20 mm grid, so the search may beat it by what 0.02 m can
            // change. Downwards it may miss by what one search step of 0.25 m can change.
            EXPECT_LE(found.best, brute + 0.02 * lipschitz);
            EXPECT_GE(found.best, brute - 0.25 * lipschitz);
        }
    }
}

}  // namespace search_test
