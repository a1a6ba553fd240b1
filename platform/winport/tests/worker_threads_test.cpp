/*
 * Checks how the worker count is chosen: a positive count from the caller comes first, then a
 * valid environment variable, then the number of CPUs in the calling thread's affinity mask. Two
 * scope guards change the variable and the mask for one test and undo the change when they go out
 * of scope. The expected counts come from the mask guard itself, since the machine may allow fewer
 * CPUs than a test asks for.
 */
#include "winport/worker_threads.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Sets or clears QUAY_THREADS for one test and puts the old value back.
class ScopedThreadsVariable {
public:
    explicit ScopedThreadsVariable(const char* value) {
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned. An unset variable leaves m_old without a value, which is different from a
        // variable set to "".
        if (const char* old = std::getenv(winport::kThreadsVariable)) m_old = old;
        if (value)
            setenv(winport::kThreadsVariable, value, 1);
        else
            unsetenv(winport::kThreadsVariable);
    }
    ~ScopedThreadsVariable() {
        if (m_old)
            setenv(winport::kThreadsVariable, m_old->c_str(), 1);
        else
            unsetenv(winport::kThreadsVariable);
    }

private:
    std::optional<std::string> m_old;
};

// Confines the calling thread to its first `count` allowed CPUs for one test.
class ScopedAffinity {
public:
    explicit ScopedAffinity(int count) {
        CPU_ZERO(&m_old);
        EXPECT_EQ(sched_getaffinity(0, sizeof m_old, &m_old), 0);
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        // Picks only CPUs that are already allowed, so m_count can end up below count.
        for (int cpu = 0; cpu < CPU_SETSIZE && m_count < count; ++cpu)
            if (CPU_ISSET(cpu, &m_old)) {
                CPU_SET(cpu, &narrow);
                ++m_count;
            }
        EXPECT_EQ(sched_setaffinity(0, sizeof narrow, &narrow), 0);
    }
    ~ScopedAffinity() { sched_setaffinity(0, sizeof m_old, &m_old); }
    int count() const { return m_count; }

private:
    cpu_set_t m_old;
    int m_count = 0;
};

TEST(WorkerThreads, DefaultFollowsTheAffinityMask) {
    const ScopedThreadsVariable unset(nullptr);
    const ScopedAffinity two(2);
    ASSERT_GE(two.count(), 1);
    EXPECT_EQ(winport::WorkerThreadCount(), two.count());
    EXPECT_EQ(winport::WorkerThreadCount(0), two.count());
    // Saves the already narrowed mask; destroyed first, it puts that mask back before the outer
    // guard restores the original one.
    const ScopedAffinity one(1);
    EXPECT_EQ(winport::WorkerThreadCount(), 1);
}

TEST(WorkerThreads, VariableSetsTheCountAndBadValuesFallBackToTheMask) {
    const ScopedAffinity two(2);
    struct Case {
        const char* value;
        int expected;  // 0: the mask's count
    };
    const std::vector<Case> cases = {
        {"1", 1}, {"3", 3}, {"16", 16}, {"99999", winport::kMaxWorkerThreads},
        {"0", 0}, {"-2", 0}, {"", 0},   {"4x", 0},
        {" 4", 0}, {"two", 0}, {"99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        const ScopedThreadsVariable set(c.value);
        EXPECT_EQ(winport::WorkerThreadCount(), c.expected > 0 ? c.expected : two.count()) << "'" << c.value << "'";
    }
}

TEST(WorkerThreads, CallerCountWinsOverTheVariable) {
    const ScopedThreadsVariable set("5");
    EXPECT_EQ(winport::WorkerThreadCount(3), 3);
    // -1 is not a usable count, so the variable's 5 applies.
    EXPECT_EQ(winport::WorkerThreadCount(-1), 5);
}

}  // namespace
