// Headless runs of the beam calculation against closed forms of continuous
// beams. The support stubs are stiff, not rigid: a stub of 10⁴ times the
// stiffest member (in kN and m) settles so little that support moments stay
// within 1e-6 of their value; the checks hold 1e-5 relative.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "calc/ldjx_calc_support.h"

namespace run_test {

using ldjxtest::BeamRun;

// The tolerance is relative for expected values above 1 in size and absolute below that, so an
// expected value near zero doesn't demand an exact match. For -45 the default allows 4.5e-4; for
// 0.5 it allows 1e-5.
void ExpectRel(double actual, double expected, const char* what, double rel = 1e-5) {
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

TEST(LxlRun, TwoEqualSpansUnderDeadLoad) {
    BeamRun run;
    run.Spans(2, 6.0f, 0.75f);
    run.data.m_fDeadAll = 10.0f;
    ASSERT_EQ(run.Calculate(), 1);
    // Combination 1 carries the loads unfactored here: the expected values below are plain closed
    // forms with g = 10.
    const CLdjxCaseResult& c = run.result.m_combination[1];
    const int b = run.Section(0, 6.0);
    // Section gives a negative number when no section lies at the position, so it is checked
    // before it serves as an index.
    ASSERT_GE(b, 0);
    // -gL²/8 = -10 · 36 / 8 = -45, the hogging moment at the middle support, hence the minimum
    // (last argument 0).
    ExpectRel(BeamRun::At(c, b, 2, 0, 0), -45.0, "M_B");
    // The largest span moment, 9gL²/128 = 25.3125, lies at 3L/8 = 2.25 m. The 0.75 m division puts
    // a section exactly there.
    ExpectRel(BeamRun::At(c, run.Section(0, 2.25), 2, 0, 1), 9.0 * 10.0 * 36.0 / 128.0, "span maximum");
    // 3gL/8 at the end support and, below, 10gL/8 at the middle one; with the other end the three
    // carry the whole 120 kN.
    ExpectRel(BeamRun::Reaction(c, 0, 1), 22.5, "R_A");
    ExpectRel(BeamRun::Reaction(c, 1, 1), 75.0, "R_B");
    // 6 / 0.75 = 8 divisions, so 9 sections counting both ends.
    EXPECT_EQ(run.result.m_sections.CountIn(0), 9);
}

}  // namespace run_test

namespace run_test {

TEST(LxlRun, ClosedFormBeams) {
    struct Check {
        // A negative span turns the row into a reaction check: x is then cast to a support index
        // and q is not read.
        int span;        // -1: a support
        double x;        // section, or the support index
        int q, extreme;  // quantity (reactions: 1), 0 minimum / 1 maximum
        double expected;
    };
    struct Case {
        const char* name;
        std::function<void(BeamRun&)> build;
        std::vector<Check> checks;
        double rel = 1e-5;
    };
    const double g = 10.0;
    const std::vector<Case> cases = {
        {"simple span, P at a",
         [](BeamRun& r) {
             // Pab/L with P = 50, a = 3, b = 5, L = 8 gives 93.75 under the load; the reactions
             // are 31.25 on the left and 18.75 on the right.
             r.Spans(1, 8.0f, 0.5f);
             CLdjxKua& k = r.data.m_kua[0];
             k.m_nLoads = 1;
             k.m_loads[0].m_nType = 0;
             k.m_loads[0].m_fP[0] = 50.0f;
             k.m_loads[0].m_fP[2] = 3.0f;
         },
         {{0, 3.0, 2, 1, 50.0 * 3.0 * 5.0 / 8.0}, {-1, 0, 1, 1, 50.0 * 5.0 / 8.0}, {-1, 1, 1, 1, 50.0 * 3.0 / 8.0}}},
        {"fixed-fixed under q",
         [](BeamRun& r) {
             // End type 2 clamps the beam: -qL²/12 = -36 at both ends and qL²/24 = 18 at mid-span.
             r.data.m_nLeftEnd = r.data.m_nRightEnd = 2;
             r.Spans(1, 6.0f, 0.5f);
             r.data.m_fDeadAll = 12.0f;
         },
         {{0, 0.0, 2, 0, -12.0 * 36.0 / 12.0}, {0, 3.0, 2, 1, 12.0 * 36.0 / 24.0}, {0, 6.0, 2, 0, -12.0 * 36.0 / 12.0}}},
        {"three equal spans under dead g",
         [&](BeamRun& r) {
             // With gL² = 1000 the moments are -100, 80 and 25, and the reactions 40 and 110. The
             // 0.25 m division has sections at 0.4L and at mid-span.
             r.Spans(3, 10.0f, 0.25f);
             r.data.m_fDeadAll = static_cast<float>(g);
         },
         {{0, 10.0, 2, 0, -0.1 * g * 100.0},
          {0, 4.0, 2, 1, 0.08 * g * 100.0},
          {1, 5.0, 2, 1, 0.025 * g * 100.0},
          {-1, 0, 1, 1, 0.4 * g * 10.0},
          {-1, 1, 1, 1, 1.1 * g * 10.0}}},
        {"a stiff elastic middle support acts as a hinged one",
         [](BeamRun& r) {
             r.data.m_kua[0].m_nRightSupport = 1;
             r.Spans(2, 6.0f, 0.75f);
             r.data.m_kua[0].m_nRightSupport = 1;
             r.data.m_kua[0].m_fK = 1e9f;
             r.data.m_fDeadAll = 10.0f;
         },
         {{0, 6.0, 2, 0, -45.0}, {-1, 1, 1, 1, 75.0}},
         // The spring itself settles by 75 / 10⁹ m: 3EIδ/L² is 3·10⁻⁵ of M_B.
         1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh run, so no loads or end types carry over from the case before.
        BeamRun run;
        c.build(run);
        ASSERT_EQ(run.Calculate(), 1);
        const CLdjxCaseResult& r = run.result.m_combination[1];
        for (const Check& k : c.checks) {
            if (k.span < 0) {
                ExpectRel(BeamRun::Reaction(r, static_cast<int>(k.x), k.extreme), k.expected, "reaction", c.rel);
            } else {
                const int s = run.Section(k.span, k.x);
                // A failed ASSERT leaves the whole test, so the remaining cases are not run
                // either.
                ASSERT_GE(s, 0) << k.x;
                ExpectRel(BeamRun::At(r, s, k.q, 0, k.extreme), k.expected, "section", c.rel);
            }
        }
        // Self-weight off: its cases exist and carry nothing.
        for (int i = 0; i < run.data.m_nKua; ++i)
            EXPECT_EQ(BeamRun::Reaction(run.result.m_cases[static_cast<std::size_t>(i)], 0, 1), 0.0);
    }
}

TEST(LxlRun, LiveArrangementFollowsTheTabulatedCoefficients) {
    const double g = 10.0;
    const double q = 10.0;
    const double L = 10.0;
    BeamRun on;
    on.Spans(3, 10.0f, 0.25f);
    on.data.m_fDeadAll = static_cast<float>(g);
    on.data.m_fLiveAll = static_cast<float>(q);
    ASSERT_EQ(on.Calculate(), 1);
    const CLdjxCaseResult& c = on.result.m_combination[1];
    // Live load on the two spans beside the support governs: -(1 + 7/6) · 100 = -216.67.
    ExpectRel(BeamRun::At(c, on.Section(0, 10.0), 2, 0, 0), -(0.1 * g + 7.0 / 60.0 * q) * L * L, "M_B minimum");
    // Live load on both end spans governs. At 0.45L the coefficients add up to 0.18, giving 180.
    ExpectRel(BeamRun::At(c, on.Section(0, 4.5), 2, 0, 1), (0.07875 * g + 0.10125 * q) * L * L, "end span maximum");
    // Live load on the middle span alone governs: (0.25 + 0.75) · 100 = 100.
    ExpectRel(BeamRun::At(c, on.Section(1, 5.0), 2, 0, 1), (0.025 * g + 0.075 * q) * L * L, "middle span maximum");
    ExpectRel(BeamRun::Reaction(c, 1, 1), (1.1 * g + 1.2 * q) * L, "R_B maximum");
    // The design combination takes the partial factors.
    EXPECT_NEAR(BeamRun::At(on.result.m_combination[2], on.Section(0, 4.5), 2, 0, 1),
                BeamRun::At(c, on.Section(0, 4.5), 2, 0, 1), 1e-9);

    BeamRun off;
    off.Spans(3, 10.0f, 0.25f);
    off.data.m_fDeadAll = static_cast<float>(g);
    off.data.m_fLiveAll = static_cast<float>(q);
    // Without the arrangement the live load acts on all spans at once, so minimum and maximum must
    // coincide: -0.1 · 20 · 100 = -200, against -216.67 above.
    off.data.m_bLiveArrange = 0;
    ASSERT_EQ(off.Calculate(), 1);
    const CLdjxCaseResult& d = off.result.m_combination[1];
    const int b = off.Section(0, 10.0);
    ExpectRel(BeamRun::At(d, b, 2, 0, 0), -0.1 * (g + q) * L * L, "M_B minimum, together");
    ExpectRel(BeamRun::At(d, b, 2, 0, 1), -0.1 * (g + q) * L * L, "M_B maximum, together");
    // The combined live case is the sum of the live cases before clipping.
    const CLdjxCaseResult& all = off.result.m_cases[static_cast<std::size_t>(off.data.m_nAllLiveCase)];
    ExpectRel(BeamRun::At(all, b, 2, 0, 1), -0.1 * q * L * L, "combined live case");
    EXPECT_EQ(off.data.m_nAllLiveCase, 10);
}

}  // namespace run_test

namespace run_test {

TEST(LxlRun, SectionSampling) {
    BeamRun run;
    run.data.m_nKua = 3;
    run.data.m_kua[0].m_fL = 5.0f;  // 5 divisions of 1 m: made 6
    run.data.m_kua[1].m_fL = 4.0f;
    run.data.m_kua[2].m_fL = 6.0f;
    CLdjxKua& loaded = run.data.m_kua[2];
    loaded.m_nLoads = 3;
    loaded.m_loads[0].m_nType = 0;
    loaded.m_loads[0].m_fP[2] = 0.0f;  // on a section already
    loaded.m_loads[1].m_nType = 5;
    loaded.m_loads[1].m_fP[2] = 1.2f;
    loaded.m_loads[1].m_fP[3] = 1.800004f;  // ends within 1e-5 of the section at 3
    loaded.m_loads[2].m_nType = 1;
    loaded.m_loads[2].m_fP[2] = 4.4f;
    run.data.m_jiXie.m_fDivLen = 1.0f;
    // The sections are built straight from the prepared data here, with no calculation.
    run.data.Prepare();
    CLdjxSections s;
    s.Build(run.data);
    // Six divisions rather than five keep a section at mid-span, which the next check finds at 2.5
    // m.
    EXPECT_EQ(s.CountIn(0), 7);
    EXPECT_NEAR(s.X(0, 3), 2.5, 1e-6);
    EXPECT_EQ(s.CountIn(1), 5);
    // The start at 0 and the end at 1.2 + 1.800004 = 3.000004 fall on existing sections and add
    // none.
    EXPECT_EQ(s.CountIn(2), 9);  // 7 and the points 1.2 and 4.4
    // Sections are numbered through all spans, so span 2 starts after the 7 + 5 sections before
    // it.
    EXPECT_EQ(s.First(2), 12);
    EXPECT_EQ(s.Count(), 21);
    run.data.m_jiXie.m_fDivLen = 0.0f;  // quarter points
    // Building again replaces the earlier sections: span 0 now has 5, with the first quarter at 5
    // / 4 = 1.25 m.
    s.Build(run.data);
    EXPECT_EQ(s.CountIn(0), 5);
    EXPECT_NEAR(s.X(0, 1), 1.25, 1e-6);
}

}  // namespace run_test
