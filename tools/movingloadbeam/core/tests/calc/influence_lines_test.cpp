// Influence lines of the solved beam against the three-moment equation,
// the machinery envelope of a simple span, a failed solve, and more than
// 100 load cases. The stiff support stubs leave the ordinates within a few
// 1e-7 of the closed forms: the checks hold 1e-5.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/ldjx_calc_support.h"

namespace influence_lines_test {

using ldjxtest::BeamRun;

// The ordinates (N, V, M) of a section item for a unit downward load at x.
CLdjxVec3 Ordinate(const CLdjxResult& r, int section, double x, int side = 0) {
    CLdjxVec3 v;
    r.m_yxx.m_section[static_cast<std::size_t>(section)].EvalPointLoad(&r.m_yxx, x, 1.0, &v, side);
    return v;
}
double ReactionOrdinate(const CLdjxResult& r, int support, double x) {
    CLdjxVec3 v;
    r.m_yxx.m_support[static_cast<std::size_t>(support)].EvalPointLoad(&r.m_yxx, x, 1.0, &v, 0);
    return v.Get(0);
}

TEST(LxlInfluence, LinesAgainstTheThreeMomentEquation) {
    BeamRun two;
    two.Spans(2, 6.0f, 0.5f);
    ASSERT_EQ(two.Calculate(), 1);
    const double L = 6.0;
    const int b = two.Section(0, 6.0);
    for (double x : {0.5, 1.5, L / std::sqrt(3.0), 4.0, 5.5}) {
        EXPECT_NEAR(Ordinate(two.result, b, x).Get(2), -x * (L * L - x * x) / (4.0 * L * L), 1e-5) << x;
        // Span 2 mirrors span 1.
        EXPECT_NEAR(Ordinate(two.result, b, 2.0 * L - x).Get(2), -x * (L * L - x * x) / (4.0 * L * L), 1e-5) << x;
    }
    // Reaction lines: 1 at their support, 0 at the others.
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < 3; ++t) EXPECT_NEAR(ReactionOrdinate(two.result, s, 6.0 * t), s == t ? 1.0 : 0.0, 1e-5);
    // 3s + n + 1 lines, as many cases in the second solve.
    EXPECT_EQ(two.result.m_yxx.m_nLines, 3 * two.result.m_sections.Count() + 3);

    BeamRun three;
    three.Spans(3, 6.0f, 0.5f);
    ASSERT_EQ(three.Calculate(), 1);
    EXPECT_EQ(three.result.m_yxx.m_nLines, 121);
    EXPECT_EQ(three.result.Driver().GetLoadCaseNum(), 121);  // more than 100 cases
    const int mb = three.Section(0, 6.0);
    const double expected[] = {-0.100, -0.075, 0.025};
    for (int span = 0; span < 3; ++span)
        EXPECT_NEAR(Ordinate(three.result, mb, 6.0 * span + 3.0).Get(2), expected[span] * 6.0, 1e-5) << span;
}

TEST(LxlInfluence, SimpleAndFixedSpans) {
    BeamRun simple;
    simple.Spans(1, 8.0f, 0.5f);
    ASSERT_EQ(simple.Calculate(), 1);
    const int mid = simple.Section(0, 4.0);
    EXPECT_NEAR(Ordinate(simple.result, mid, 4.0).Get(2), 2.0, 1e-5);
    EXPECT_NEAR(Ordinate(simple.result, mid, 2.0).Get(2), 1.0, 1e-5);
    EXPECT_NEAR(Ordinate(simple.result, mid, 4.0, -1).Get(1), -0.5, 1e-5);
    EXPECT_NEAR(Ordinate(simple.result, mid, 4.0, 1).Get(1), 0.5, 1e-5);

    BeamRun fixed;
    fixed.data.m_nLeftEnd = fixed.data.m_nRightEnd = 2;
    fixed.Spans(1, 8.0f, 0.5f);
    ASSERT_EQ(fixed.Calculate(), 1);
    const int m = fixed.Section(0, 4.0);
    EXPECT_NEAR(Ordinate(fixed.result, m, 4.0).Get(2), 1.0, 1e-5);  // L/8
    EXPECT_NEAR(Ordinate(fixed.result, m, 4.0, -1).Get(1), -0.5, 1e-5);
    EXPECT_NEAR(Ordinate(fixed.result, m, 4.0, 1).Get(1), 0.5, 1e-5);
}

TEST(LxlEnvelope, TwoWheelsOnASimpleSpan) {
    BeamRun run;
    run.Spans(1, 10.0f, 0.5f);
    run.data.m_jiXie.m_nCount = 1;
    run.data.m_jiXie.m_strForce[0] = "100 100";
    run.data.m_jiXie.m_strSpacing[0] = "2";
    run.data.m_jiXie.Update();
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxCaseResult& m = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
    double best = 0.0;
    double at = -1.0;
    for (int j = 0; j < run.result.m_sections.CountIn(0); ++j) {
        const double v = BeamRun::At(m, j, 2, 0, 1);
        if (v > best + 1e-9) {
            best = v;
            at = run.result.m_sections.X(0, j);
        }
    }
    EXPECT_NEAR(best, 405.0, 405.0 * 1e-5);
    EXPECT_TRUE(std::fabs(at - 4.5) < 1e-6 || std::fabs(at - 5.5) < 1e-6) << at;
    EXPECT_NEAR(BeamRun::Reaction(m, 0, 1), 180.0, 180.0 * 1e-5);
    EXPECT_NEAR(BeamRun::At(m, 0, 1, 1, 1), 180.0, 180.0 * 1e-5);
    // Both sides of a block hold the same extreme.
    EXPECT_EQ(BeamRun::At(m, 5, 1, 0, 1), BeamRun::At(m, 5, 1, 1, 1));
    // The machinery factor is the design combination's.
    EXPECT_NEAR(BeamRun::At(run.result.m_combination[0], run.Section(0, 4.5), 2, 0, 1), BeamRun::At(m, run.Section(0, 4.5), 2, 0, 1),
                1e-9);
}

// A calculation whose n-th solve fails.
class FailingSolve : public CLdjxJiSuan {
public:
    explicit FailingSolve(int failAt) : failAt_(failAt) {}
    int SolveFem(int cases) override { return ++solves_ == failAt_ ? 0 : CLdjxJiSuan::SolveFem(cases); }

private:
    int failAt_;
    int solves_ = 0;
};

TEST(LxlRun, AFailedSolveFailsTheRun) {
    for (int failAt : {1, 2}) {
        BeamRun run;
        run.Spans(2, 6.0f, 0.75f);
        FailingSolve calc(failAt);
        calc.m_pData = &run.data;
        calc.m_pResult = &run.result;
        run.data.Prepare();
        EXPECT_EQ(calc.JiSuan(), 0) << failAt;
    }
}

}  // namespace influence_lines_test
