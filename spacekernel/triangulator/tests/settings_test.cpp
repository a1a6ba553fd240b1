// Switches, constants of the run, messages.

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include <clocale>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// One row of the table: a switch string and the expectations on the core after parsing it. The
// check takes the core as const, so it can only look.
struct SwitchCase {
    const char* switches;
    std::function<void(const CTriangulator&)> check;
};

TEST(Switches, EachLetterSetsItsSetting) {
    const SwitchCase cases[] = {
        {"", [](const CTriangulator& t) {
             // The empty string shows the defaults, which the other rows build on.
             EXPECT_EQ(t.m_bUseShellEdges, 0);
             // Adding flags checks several with one expectation. Here neither of the two may be
             // set.
             EXPECT_EQ(t.m_bIncremental + t.m_bSweepline, 0);
             EXPECT_EQ(t.m_bAlternateCuts, 1);
             EXPECT_EQ(t.m_nFirstNumber, 1);
             EXPECT_EQ(t.m_bNoExact, 1);
             EXPECT_EQ(t.m_bQuality, 0);
             // -1 stands for no limit on added points, as distinct from the 0 set by a bare S.
             EXPECT_EQ(t.m_nSteiner, -1);
             EXPECT_EQ(t.m_fMaxArea, -1.0);
             EXPECT_EQ(t.m_nOrder, 1);
         }},
        {"q", [](const CTriangulator& t) {
             EXPECT_EQ(t.m_bQuality, 1);
             EXPECT_EQ(t.m_fMinAngle, 20.0);
             // The squared cosine of the minimum angle: cos 20° is about 0.9397 and its square
             // 0.8830. For 30 degrees the square is 0.75 up to the last bit.
             EXPECT_EQ(t.m_fGoodAngle, 0.8830222215594891);
             // Asking for quality turns shell edges on even without p.
             EXPECT_EQ(t.m_bUseShellEdges, 1);
         }},
        {"q30", [](const CTriangulator& t) {
             EXPECT_EQ(t.m_fMinAngle, 30.0);
             EXPECT_EQ(t.m_fGoodAngle, 0.7500000000000001);
         }},
        {"q.5", [](const CTriangulator& t) { EXPECT_EQ(t.m_fMinAngle, 0.5); }},
        {"a", [](const CTriangulator& t) {
             EXPECT_EQ(t.m_bQuality, 1);
             EXPECT_EQ(t.m_bVarArea, 0);  // cleared again without p or r
             EXPECT_EQ(t.m_bFixedArea, 0);
         }},
        {"a0.5", [](const CTriangulator& t) {
             EXPECT_EQ(t.m_bFixedArea, 1);
             EXPECT_EQ(t.m_fMaxArea, 0.5);
         }},
        {"S", [](const CTriangulator& t) { EXPECT_EQ(t.m_nSteiner, 0); }},
        {"S12", [](const CTriangulator& t) {
             EXPECT_EQ(t.m_nSteiner, 12);
             // The remaining budget starts at the full limit.
             EXPECT_EQ(t.m_nSteinerLeft, 12);
         }},
        {"o2", [](const CTriangulator& t) { EXPECT_EQ(t.m_nOrder, 2); }},
        {"o3", [](const CTriangulator& t) { EXPECT_EQ(t.m_nOrder, 1); }},
        {"YY", [](const CTriangulator& t) { EXPECT_EQ(t.m_nNoBisect, 2); }},
        {"zz", [](const CTriangulator& t) { EXPECT_EQ(t.m_nFirstNumber, 0); }},
        {"pA", [](const CTriangulator& t) { EXPECT_EQ(t.m_bRegionAttrib, 1); }},
        {"prA", [](const CTriangulator& t) { EXPECT_EQ(t.m_bRegionAttrib, 0); }},
        {"A", [](const CTriangulator& t) { EXPECT_EQ(t.m_bRegionAttrib, 0); }},
        {"ra", [](const CTriangulator& t) {
             // With r the bare a keeps its effect, unlike in the row for a alone.
             EXPECT_EQ(t.m_bVarArea, 1);
             EXPECT_EQ(t.m_bUseShellEdges, 1);
         }},
        {"QpazAYa0.10000q30.00000", [](const CTriangulator& t) {
             // Five flags summing to 5 means that each one is set. The two a switches do not
             // cancel each other: the bare one sets m_bVarArea, the one with a number
             // m_bFixedArea.
             EXPECT_EQ(t.m_bQuiet + t.m_bPslg + t.m_bVarArea + t.m_bFixedArea + t.m_bRegionAttrib, 5);
             EXPECT_EQ(t.m_nFirstNumber, 0);
             EXPECT_EQ(t.m_nNoBisect, 1);
             EXPECT_EQ(t.m_fMaxArea, 0.1);
             EXPECT_EQ(t.m_fMinAngle, 30.0);
         }},
    };
    for (const SwitchCase& c : cases) {
        // Adds the switch string to any failure message, since the checks of all rows run through
        // the same loop.
        SCOPED_TRACE(c.switches);
        CTriangulator tri;
        // A run re-reads every setting: the previous string leaves nothing.
        tri.parse_switches("pqa1ziFVVCYYS3o2");
        // Parsed on top of the long string above, so a setting that is not reset shows up as a
        // failed expectation.
        tri.parse_switches(c.switches);
        c.check(tri);
    }
}

TEST(Switches, AreaIsReadInTheCLocale) {
    const char* saved = std::setlocale(LC_ALL, nullptr);
    // Copied because the text returned by setlocale may be overwritten by the next call.
    const std::string previous = saved ? saved : "C";
    // German writes the decimal comma, so number parsing that follows the locale would stop at the
    // point and read "0.5" as 0.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    CTriangulator tri;
    tri.parse_switches("a0.5");
    // Restored before the result is checked, as the locale belongs to the whole process and would
    // leak into other tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(tri.m_fMaxArea, 0.5);
}

TEST(Switches, ZeroAreaEndsTheRunWithItsMessage) {
    TriFixture f;
    // Parsing stops at the zero area, so the return below it is not reached and run_guarded()
    // yields the error code instead of 1.
    EXPECT_EQ(f.tri.run_guarded([&] {
        f.tri.parse_switches("a0");
        return 1;
    }),
              TRI_INTERNAL_ERROR);
    // The joined text of all messages is compared, so any further message would fail the test.
    EXPECT_EQ(f.text(), "Error:  Maximum area must be greater than zero.\n");
}

TEST(RunConstants, RandomChoiceFollowsItsRecurrenceFromSeedOne) {
    CTriangulator tri;
    tri.init_mesh_state();
    std::vector<unsigned> tens, blocks;
    for (int i = 0; i < 6; ++i) tens.push_back(tri.random_choice(10));
    EXPECT_EQ(tens, (std::vector<unsigned>{2, 4, 6, 8, 0, 7}));
    // The state after six draws is compared as well, because different states can give the same
    // small choices.
    EXPECT_EQ(tri.m_nRandomSeed, 500775u);
    // Puts the seed back, so both lists come from the same states scaled to different ranges: the
    // first draw is 2 out of 10 and 870 out of 4092, both a little over a fifth.
    tri.init_mesh_state();
    for (int i = 0; i < 6; ++i) blocks.push_back(tri.random_choice(4092));
    EXPECT_EQ(blocks, (std::vector<unsigned>{870, 1999, 2809, 3347, 210, 2861}));
}

TEST(RunConstants, ExactArithmeticConstantsAreComputed) {
    CTriangulator tri;
    tri.init_exact_arithmetic();
    // 2 to the power -53, half the distance from 1 to the next double.
    EXPECT_EQ(tri.m_fEpsilon, 1.1102230246251565e-16);
    // 2 to the power 27, plus 1. Multiplying by it splits a 53-bit double into two halves whose
    // products are exact.
    EXPECT_EQ(tri.m_fSplitter, 134217729.0);
    // Slightly more than 3 epsilon, and the incircle bound below slightly more than 10. A
    // determinant beyond such a bound, times the size of its terms, has a certain sign.
    EXPECT_EQ(tri.m_fCcwErrBoundA, 3.3306690738754716e-16);
    EXPECT_EQ(tri.m_fIccErrBoundA, 1.1102230246251577e-15);
}

TEST(Messages, DefaultRoutineShowsTextsInTheFrameworkWindow) {
    // The recorded messages are shared by the process, so they are cleared first for the count of
    // 1 to hold, and again at the end for the tests that follow.
    calcframe::ResetMessageState();
    CTriangulator tri;
    // The result is ignored here, only the message matters. No routine is installed on this core,
    // so the default one has to deliver it.
    tri.run_guarded([&] {
        tri.parse_switches("a0");
        return 1;
    });
    const auto recorded = calcframe::Messages();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].code, calcframe::kInfoCode);
    EXPECT_EQ(recorded[0].text, "Error:  Maximum area must be greater than zero.\n");
    calcframe::ResetMessageState();
}

TEST(Messages, TriangleDumpShowsNeighboursAndCorners) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", {{0, 0}, {1, 0}, {0, 1}}), 3);
    const OrientedTri t = f.find_triangle(0, 1, 2);
    ASSERT_NE(t.tri, nullptr);
    // Drops whatever the build reported, so that the indices below count from the first line of
    // the dump.
    f.clear_messages();
    f.tri.print_triangle(t);
    // One header, three neighbours and three corners. The corners therefore start at index 4 and
    // the apex is at 6.
    ASSERT_EQ(f.messages.size(), 7u);
    char header[80];
    // The address differs from run to run, so the expected header is built from the pointer
    // itself.
    std::snprintf(header, sizeof header, "triangle x%lx with orientation 0:\n",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(t.tri)));
    EXPECT_EQ(f.messages[0].text, header);
    // A mesh of one triangle has nothing but outer space across its sides.
    EXPECT_EQ(f.messages[1].text, "    [0] = Outer space\n");
    EXPECT_NE(f.messages[4].text.find("    Origin[4] = x"), std::string::npos);
    EXPECT_NE(f.messages[4].text.find("  ("), std::string::npos);
    EXPECT_NE(f.messages[6].text.find("    Apex  [3] = x"), std::string::npos);
}

}  // namespace
}  // namespace tricore::testing
