#pragma once
// Ours beside its peers in one process, on one input: the rounds alternate
// between the contenders, each round starting with the next one in turn,
// and the median of each contender's rounds is kept. On a shared machine
// a slow spell then falls on all of them alike instead of on whichever ran
// during it; pin the process to one core (taskset) when measuring.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace benchrounds {

// Seconds taken by one call of `work`.
template <class Work>
double TimeOnce(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

// Each contender returns the seconds of one round (it may leave its set-up
// out); the result holds every contender's rounds in their order.
inline std::vector<std::vector<double>> AlternatingRounds(int rounds,
                                                          const std::vector<std::function<double()>>& contenders) {
    std::vector<std::vector<double>> seconds(contenders.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(round)) % contenders.size();
            seconds[which].push_back(contenders[which]());
        }
    return seconds;
}

// The median seconds of each contender.
inline std::vector<double> AlternatingMedians(int rounds, const std::vector<std::function<double()>>& contenders) {
    std::vector<double> medians;
    for (const auto& each : AlternatingRounds(rounds, contenders)) medians.push_back(Median(each));
    return medians;
}

// The median seconds of two works, each timed whole, in alternating rounds.
template <class First, class Second>
std::pair<double, double> AlternatingPair(int rounds, First&& first, Second&& second) {
    const std::vector<double> medians = AlternatingMedians(
        rounds, {[&] { return TimeOnce(first); }, [&] { return TimeOnce(second); }});
    return {medians[0], medians[1]};
}

}  // namespace benchrounds
