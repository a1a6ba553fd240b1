#pragma once
// The closing line of a benchmark: "goals met", or "goals missed:" with
// each missed goal's figure and bound, so that a run's output says what
// failed without reading every line above it.

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace benchrounds {

class GoalReport {
public:
    explicit GoalReport(std::string bench) : m_bench(std::move(bench)) {}

    // Records a goal "figure <= bound"; missed when the figure exceeds it.
    bool AtMost(const std::string& what, double figure, double bound) {
        const bool met = figure <= bound;
        if (!met) {
            char text[64];
            std::snprintf(text, sizeof text, " %.3g (goal <= %g)", figure, bound);
            m_missed.push_back(what + text);
        }
        return met;
    }
    // Records a condition that must hold, with what it was when it did not.
    bool Holds(const std::string& what, bool held) {
        if (!held) m_missed.push_back(what);
        return held;
    }

    // Prints the closing line; the process's exit code (0 when every goal
    // was met).
    int Finish() const {
        if (m_missed.empty()) {
            std::printf("%s: goals met\n", m_bench.c_str());
            return 0;
        }
        std::printf("%s: goals missed:", m_bench.c_str());
        for (std::size_t k = 0; k < m_missed.size(); ++k)
            std::printf("%s %s", k ? ";" : "", m_missed[k].c_str());
        std::printf("\n");
        return 1;
    }

private:
    std::string m_bench;
    std::vector<std::string> m_missed;
};

}  // namespace benchrounds
