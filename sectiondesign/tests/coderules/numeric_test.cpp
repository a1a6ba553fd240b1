// Grade interpolation and the grow-then-bisect search.

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/pj_yyl_param.h>

namespace {

TEST(CrNumericGrade, InterpolatesBetweenGradesAndHoldsTheEnds) {
    EXPECT_NEAR(ChaZhiByGrade(65, 50, 1.0, 80, 0.94), 0.97, 1e-12);
    EXPECT_DOUBLE_EQ(ChaZhiByGrade(50, 50, 1.0, 80, 0.94), 1.0);
    EXPECT_DOUBLE_EQ(ChaZhiByGrade(80, 50, 1.0, 80, 0.94), 0.94);
    EXPECT_DOUBLE_EQ(ChaZhiByGrade(45, 50, 1.0, 80, 0.94), 1.0);
    EXPECT_DOUBLE_EQ(ChaZhiByGrade(85, 50, 1.0, 80, 0.94), 0.94);
}

// Runs a search for the smallest x with x ≥ threshold; returns the result
// code and leaves the final x.
int Search(float& x, float threshold, float tol, int maxCalls = 20000) {
    int result = 0;
    for (int call = 0; call < maxCalls; ++call) {
        result = BisectSearchStep(&x, x >= threshold, tol, call);
        if (result != 0) return result;
    }
    return result;
}

TEST(CrNumericSearch, FollowsTheGrowThenBisectSequence) {
    // 10 → 12 → 14.4 → 17.28 (holds) → 15.84 → 15.12 → 14.76 → 14.94 → 15.03,
    // where the bracket [14.94, 15.12] is within 0.2.
    float x = 10;
    const float expected[] = {12, 14.4f, 17.28f, 15.84f, 15.12f, 14.76f, 14.94f, 15.03f};
    int cont = 0;
    for (float next : expected) {
        ASSERT_EQ(BisectSearchStep(&x, x >= 15, 0.2f, cont++), 0);
        EXPECT_NEAR(x, next, 1e-4);
    }
    EXPECT_EQ(BisectSearchStep(&x, x >= 15, 0.2f, cont), 1);
    EXPECT_NEAR(x, 15.03f, 1e-4);
}

TEST(CrNumericSearch, EndsWithinToleranceAboveTheThreshold) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> thresholds(0.5f, 5000);
    std::uniform_real_distribution<float> fraction(0.01f, 0.99f);
    for (int i = 0; i < 200; ++i) {
        const float t = thresholds(rng);
        const float tol = 0.05f + fraction(rng);
        float x = t * fraction(rng);
        ASSERT_EQ(Search(x, t, tol), 1) << "t " << t;
        EXPECT_GE(x, t);
        EXPECT_LT(x, t + tol);
    }
}

TEST(CrNumericSearch, StartsAtOrBelowZeroStillEnd) {
    for (float start : {0.0f, -5.0f}) {
        float x = start;
        ASSERT_EQ(Search(x, 15, 0.2f), 1) << start;
        EXPECT_GE(x, 15);
        EXPECT_LT(x, 15.2f);
    }
    // A threshold between a negative start and the restart value.
    float x = -5;
    ASSERT_EQ(Search(x, -1, 0.2f), 1);
    EXPECT_GE(x, -1);
    EXPECT_LT(x, -0.8f);
    // With tol ≤ 0 the restart value is 1.
    x = 0;
    EXPECT_EQ(BisectSearchStep(&x, 0, 0, 0), 0);
    EXPECT_EQ(x, 1);
}

TEST(CrNumericSearch, ANeverHoldingConditionFailsAndStaysFailed) {
    float x = 10;
    int calls = 0;
    int result = 0;
    for (; calls < 20000 && result == 0; ++calls)
        result = BisectSearchStep(&x, 0, 0.2f, calls);
    EXPECT_EQ(result, -1);
    EXPECT_LE(calls, 10001);
    const float last = x;
    EXPECT_EQ(BisectSearchStep(&x, 1, 0.2f, 1), -1);
    EXPECT_EQ(x, last);
    // A new search starts afresh.
    x = 10;
    EXPECT_EQ(Search(x, 15, 0.2f), 1);
}

TEST(CrNumericSearch, AStepCapEndsASearchThatNeverCloses) {
    // A condition that flips on every call never lets the bracket close
    // below a zero tolerance; the cap ends it.
    float x = 10;
    int result = 0;
    int calls = 0;
    for (; calls < 20000 && result == 0; ++calls)
        result = BisectSearchStep(&x, calls % 2, -1.0f, calls);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(calls, 10001);
}

TEST(CrNumericSearch, AFirstValueThatHoldsEndsAtOnce) {
    float x = 20;
    EXPECT_EQ(BisectSearchStep(&x, 1, 0.2f, 0), 1);
    EXPECT_EQ(x, 20);
}

}  // namespace
