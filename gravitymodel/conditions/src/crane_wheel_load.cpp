/*
 * Turns crane outrigger loads into line loads along the front and rear rails, in two ways. The
 * first GetMenJiLoad picks a row of a closed-form table for one or two cranes with evenly spaced
 * wheels and fills tables A, B and C. The second lays out the wheels of a row of cranes one by
 * one, sweeps for the heaviest run that fits, and fills A and B. Both read SpreadLength from the
 * load record they fill, so it must be set before the call.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <winport/message_box.h>

#include "gravitymodel/crane.h"
#include "gravitymodel/mt_load_kinds.h"

namespace gravitymodel {

namespace {

constexpr double kSpacingTolerance = 1e-5;
constexpr double kSpreadAllowance = 0.2;  // L' = L + 0.2
constexpr double kFitTolerance = 1e-9;
// Held to the smaller of the two sizes, so one index fits both the outrigger's StateLoads and the
// load tables.
constexpr int kStates = std::min(CMTMenJiZhiTui::kMaxStates, CMTMenJiLoad::kStates);

// trunc(v) as a wheel count; not a number gives 0 and values beyond the int
// range are held at its ends.
int TruncCount(double v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

struct WheelCase {
    int code;
    int wheels;
};

// The row of the wheel-group table that L' falls in: the first whose range
// holds it, else the last. Ranges are closed below, so a boundary belongs to
// the higher case.
WheelCase OneCraneCase(double l, int n, double s, double d, double b) {
    if (l < d) return {0, TruncCount(l / s) + 1};
    if (l < b) return {1, n};
    // With n = 4, s = 1, d = 3 and b = 10, l = 12.2 lies below b + d = 13 and gives 4 + trunc(2.2)
    // = 6 wheels. A single wheel has d = 0, which leaves this range empty.
    if (l < b + d) return {2, n + TruncCount((l - b) / s)};
    return {3, 2 * n};
}

WheelCase TwoCraneCase(double l, int n, double s, double d, double b, double g, double g0) {
    if (l < d) return {0, TruncCount(l / s) + 1};
    if (l < d + g) return {1, n};
    if (l < 2 * d + g) return {2, n + TruncCount((l - d - g) / s)};
    if (l < b + g0 + d) return {3, 2 * n};
    if (l < 2 * d + g0 + b) return {4, 2 * n + TruncCount((l - d - g0 - b) / s)};
    if (l < 2 * b + g0 + d) return {5, 3 * n};
    if (l < 2 * b + 2 * d + g0) return {6, 3 * n + TruncCount((l - d - g0 - 2 * b) / s)};
    return {7, 4 * n};
}

}  // namespace

// Returns the code of the table row, or −1 when the input is refused or there is no state to fill.
// Outriggers[0] gives the wheel count and spacing for all four, and distances[0] is read for a
// single crane too.
int CMTMenJi::GetMenJiLoad(int craneCount, double percent, CMTMenJiLoad* load, const double* distances) const {
    if (!load || !distances) return -1;
    const CMTMenJiZhiTui& a = Outriggers[0];
    const int n = std::min(a.WheelCount, CMTMenJiZhiTui::kMaxWheels);
    const double s = a.Wheels[1].Spacing;
    double d = 0.0;
    bool uneven = false;
    for (int i = 1; i < n; ++i) {
        const double spacing = a.Wheels[static_cast<std::size_t>(i)].Spacing;
        d += spacing;
        if (std::fabs(spacing - s) > kSpacingTolerance) uneven = true;
    }
    const double b = BaseDistance;
    const double g0 = distances[0];

    // There is no return here yet, so this message and the ones below can appear in the same call.
    if (uneven) winport::MessageBox(nullptr, "无法自动计算支腿轮距不均一的轨道轮压，请您自行输入", "");
    const bool tooWideForBase = b - d < s;
    if (tooWideForBase) winport::MessageBox(nullptr, "无法自动计算支腿轮距大于内轮轮距的门机轨道轮压，请您自行输入", "");
    if (s > g0) {
        winport::MessageBox(nullptr, "无法自动计算支腿轮距大于外轮轮距的门机轨道轮压，请您自行输入", "");
        return -1;
    }
    // Every failure leaves the case wholly unchanged.
    if (uneven || tooWideForBase || n <= 0 || (craneCount != 1 && craneCount != 2)) return -1;

    const double spread = load->SpreadLength;
    const double l = spread + kSpreadAllowance;
    // A run grows across the narrower gap first: the one inside a crane or the one between the two
    // cranes.
    const double g = std::min(b - d, g0);
    const WheelCase wheels = craneCount == 1 ? OneCraneCase(l, n, s, d, b) : TwoCraneCase(l, n, s, d, b, g, g0);

    const int states = std::clamp(a.StateCount, 0, kStates);
    int code = -1;
    // Front rail: outriggers A and B into table A; rear rail: C and D into B.
    for (int pass = 0; pass < 2; ++pass) {
        const CMTMenJiZhiTui& first = Outriggers[static_cast<std::size_t>(2 * pass)];
        const CMTMenJiZhiTui& second = Outriggers[static_cast<std::size_t>(2 * pass + 1)];
        auto& table = pass == 0 ? load->A : load->B;
        for (int i = 0; i < states; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // The rail takes the heavier of its two outriggers, and a negative load counts as 0.
            const double p = std::max({0.0, first.StateLoads[k], second.StateLoads[k]});
            // The row is chosen with L′, but the load is spread over L itself: 6 wheels of 400 / 4
            // = 100 over 12 give 50.
            table[k] = wheels.wheels * (p / n) / spread;
            code = wheels.code;
        }
    }
    for (int i = 0; i < states; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        load->C[k] = percent * load->A[k] * 0.01;
    }
    return code;
}

// Returns the distance from the first wheel to the start of the heaviest run. Each state
// overwrites it, so the value handed back belongs to the rear rail's last state.
double CMTMenJi::GetMenJiLoad(const CMTMenJi* cranes, int craneCount, double /*unused*/, CMTMenJiLoad* load,
                              const double* distances) {
    if (!cranes || craneCount <= 0 || !load) return 0.0;
    const double spread = load->SpreadLength;
    const int states = std::clamp(cranes[0].Outriggers[0].StateCount, 0, kStates);
    double result = 0.0;

    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t outrigger = pass == 0 ? 0 : 2;
        // The wheels along the rail: their positions and cranes.
        std::vector<double> position;
        std::vector<int> crane;
        double at = 0.0;
        for (int j = 0; j < craneCount; ++j) {
            const CMTMenJiZhiTui& o = cranes[j].Outriggers[outrigger];
            const int n = std::min(o.WheelCount, CMTMenJiZhiTui::kMaxWheels);
            if (n <= 0) continue;
            // The distance is added only once a wheel has been placed, which also keeps j − 1 from
            // going below 0. Two wheels 1 apart, a base of 8 and a distance of 2 give 0, 1, 9, 10,
            // then 12, 13, 21, 22.
            if (!position.empty() && distances) at += distances[j - 1];
            for (int group = 0; group < 2; ++group) {
                if (group == 1) at += cranes[j].BaseDistance;
                for (int w = 0; w < n; ++w) {
                    if (w > 0) at += o.Wheels[static_cast<std::size_t>(w)].Spacing;
                    position.push_back(at);
                    crane.push_back(j);
                }
            }
        }

        auto& table = pass == 0 ? load->A : load->B;
        for (int i = 0; i < states; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Each crane's wheel load in this state.
            std::vector<double> wheelLoad(static_cast<std::size_t>(craneCount), 0.0);
            if (craneCount <= 2)
                for (int j = 0; j < craneCount; ++j) {
                    const CMTMenJiZhiTui& o = cranes[j].Outriggers[outrigger];
                    if (o.WheelCount > 0)
                        wheelLoad[static_cast<std::size_t>(j)] = std::max(0.0, o.StateLoads[k]) / o.WheelCount;
                }

            // Two-pointer sweep: from each first wheel the longest run that
            // fits; with loads ≥ 0 it holds the most of any run from there.
            double best = 0.0;
            std::size_t bestFirst = 0;
            double sum = 0.0;
            std::size_t end = 0;  // one past the run's last wheel
            for (std::size_t first = 0; first < position.size(); ++first) {
                // Reached when not even one wheel fits, as with a negative spread; the run then
                // restarts empty.
                if (end < first) {
                    end = first;
                    sum = 0.0;
                }
                while (end < position.size() && position[end] - position[first] <= spread + kFitTolerance) {
                    sum += wheelLoad[static_cast<std::size_t>(crane[end])];
                    ++end;
                }
                if (first == 0 || sum > best) {
                    best = sum;
                    bestFirst = first;
                }
                // The first wheel leaves the sum before the window moves on. Loads of 100 at 0, 1,
                // 9 and 10 with a spread of 9 give 300 from the first wheel, then 200 + 100 = 300
                // from the second; the tie keeps the earlier run.
                if (end > first) sum -= wheelLoad[static_cast<std::size_t>(crane[first])];
            }
            table[k] = best / spread;
            result = position.empty() ? 0.0 : position[bestFirst] - position[0];
        }
    }
    return result;
}

}  // namespace gravitymodel
