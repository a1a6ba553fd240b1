// The factor tables of the codes, one table of cases each; the published
// tables are the oracle.

#include <gtest/gtest.h>

#include <gravitychecks/action_factors.h>
#include <gravitychecks/mt_action.h>

namespace {

// Looks up load factors in tables and compares them with rows of inputs and expected values,
// printing the inputs of a row that fails. The rows also hold load types outside the tables,
// because the functions must answer those with a default. The last test goes through a combination
// instead, where the structural coefficient depends on the actions taking part and the combination
// factor on the combination type.
TEST(GcActionFactors, Jts151PartialFactors) {
    struct Case { int load, comb; double gamma; };
    const Case cases[] = {
        {0, 0, 1.2}, {1, 2, 1.2}, {6, 3, 1.2}, {0, 1, 1.1},       // self-weights; transient − 0.1
        {2, 0, 1.35}, {13, 0, 1.35}, {28, 0, 1.35}, {9, 1, 1.25},
        {5, 0, 1.05}, {5, 1, 0.95}, {17, 0, 1.4}, {18, 2, 1.4},
        {19, 0, 1.5}, {20, 0, 1.5}, {22, 1, 1.4},
        {4, 0, 1.0}, {7, 1, 0.9}, {14, 0, 1.0}, {29, 0, 1.0}, {23, 2, 1.0},
        {-1, 0, 1.0}, {-5, 1, 0.9}, {30, 0, 1.0}, {1000, 1, 0.9},
    };
    // The third argument is a constant 77, so the expected values rest on load and combination
    // type alone. The transient reduction reaches the default as well: load 1000 gives 1.0 − 0.1 =
    // 0.9.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetMTFXXS_JTS151_2011(c.load, c.comb, 77), c.gamma) << c.load << "," << c.comb;
}

TEST(GcActionFactors, Jts167PartialFactors) {
    // load, variant, comb, water level, unit permanent, seismic mooring unit.
    struct Case { int load, variant, comb, level, unit, mooring; double gamma; };
    // Each switch touches certain loads. The unit flag brings loads 0 and 5 down to 1.0 but leaves
    // load 1 at 1.2, and a 5 in the mooring column does not move load 0. The default is not
    // reduced here: load −3 at level 0 stays 1.0, while load 9 at that level drops from 1.35 to
    // 1.25.
    const Case cases[] = {
        {20, 0, 0, 1, 0, 0, 1.3}, {20, 0, 0, 0, 0, 0, 1.2},  // extreme high is reduced, design high not
        {20, 0, 0, 3, 0, 0, 1.2}, {20, 0, 1, 1, 0, 0, 1.2},  // extreme low; every transient one
        {20, 0, 2, 0, 0, 0, 1.3}, {20, 0, 3, 0, 0, 0, 1.3},  // seismic and accidental never reduced
        {21, 1, 0, 0, 0, 0, 1.5}, {19, 0, 0, 1, 0, 0, 1.5}, {19, 0, 1, 1, 0, 0, 1.4}, {19, 1, 0, 1, 0, 0, 1.0},
        {9, 0, 2, 2, 0, 0, 1.35}, {9, 0, 0, 0, 0, 0, 1.25}, {8, 1, 1, 1, 0, 0, 1.25}, {13, 1, 2, 0, 0, 0, 1.35},
        {0, 0, 2, 1, 0, 5, 1.2}, {0, 0, 2, 1, 1, 5, 1.0}, {0, 0, 0, 1, 1, 0, 1.0}, {0, 1, 0, 1, 0, 0, 1.2},
        {0, 1, 2, 1, 1, 0, 1.0}, {1, 1, 2, 1, 1, 0, 1.2}, {1, 0, 2, 1, 0, 0, 1.2},
        {5, 0, 2, 1, 0, 0, 1.2}, {5, 1, 2, 1, 1, 0, 1.0}, {5, 0, 0, 0, 0, 0, 1.05},
        {17, 0, 2, 1, 0, 0, 1.4}, {17, 0, 2, 1, 1, 1, 1.0}, {17, 0, 0, 0, 0, 0, 1.3}, {17, 1, 2, 1, 0, 1, 1.0},
        {3, 0, 2, 1, 0, 0, 1.35}, {3, 1, 2, 1, 0, 0, 1.35}, {4, 0, 2, 1, 0, 0, 1.0}, {4, 1, 0, 1, 0, 0, 1.0},
        {6, 0, 0, 1, 0, 0, 1.2}, {27, 1, 0, 0, 0, 0, 1.35},
        {23, 0, 2, 1, 0, 0, 1.0}, {26, 1, 2, 1, 0, 0, 1.0}, {24, 0, 0, 1, 0, 0, 1.0},
        {14, 0, 0, 1, 0, 0, 1.0}, {29, 0, 2, 1, 0, 0, 1.0}, {-3, 0, 0, 0, 0, 0, 1.0}, {40, 1, 2, 1, 1, 1, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetGRQWFXXS_JTS167_2_2009(c.load, c.variant, c.comb, c.level, c.unit, c.mooring), c.gamma)
            << c.load << "," << c.variant << "," << c.comb << "," << c.level << "," << c.unit << "," << c.mooring;
}

TEST(GcActionFactors, Jts146SeismicFactors) {
    EXPECT_DOUBLE_EQ(GetMTZHXS_JTS146_2012(14), 0.7);
    for (int load : {17, 24, 26}) EXPECT_DOUBLE_EQ(GetMTZHXS_JTS146_2012(load), 0.5);
    EXPECT_DOUBLE_EQ(GetMTZHXS_JTS146_2012(20), 0.0);  // wave force drops out of seismic combinations
    // Load types without an entry, −1 and 99 included, get the neutral factor 1.0.
    for (int load : {0, 2, 21, 23, 25, 29, -1, 99}) EXPECT_DOUBLE_EQ(GetMTZHXS_JTS146_2012(load), 1.0);

    EXPECT_DOUBLE_EQ(GetGamaRE_JTS146_2012(0, 0), 0.88);
    EXPECT_DOUBLE_EQ(GetGamaRE_JTS146_2012(0, 3), 1.15);
    EXPECT_DOUBLE_EQ(GetGamaRE_JTS146_2012(1, 0), 1.1);
    // Negative arguments still return a usable number, 1.4, rather than reading outside a table.
    EXPECT_DOUBLE_EQ(GetGamaRE_JTS146_2012(-2, -1), 1.4);
}

TEST(GcActionFactors, StructuralCoefficientAndCodeCombinationFactor) {
    CGRQWWDJSActionCombination c;
    c.AddGRQWWDJSAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    c.AddGRQWWDJSAction("波浪力", 1, 20, 0, 1, 0, 0, 0.6, 0.7, 0);
    EXPECT_DOUBLE_EQ(c.GetGamad(1), 1.25);  // the wave force does not take part
    EXPECT_DOUBLE_EQ(c.GetGamad(0), 1.0);
    c.actions[1]->participates = 1;
    // Switching the wave force on raises the result from 1.25 to 1.35 with no other call in
    // between, so GetGamad examines the list each time.
    EXPECT_DOUBLE_EQ(c.GetGamad(1), 1.35);
    EXPECT_DOUBLE_EQ(c.GetGamad(7), 1.1);

    const double expected[] = {0.7, 1.0, 1.0, 0.55};
    for (int type = 0; type < 4; ++type) {
        c.combType = type;
        // Resetting to 0.55 inside the loop shows which types write the field: 0 sets 0.7, 1 and 2
        // set 1.0, and 3 leaves the 0.55 untouched.
        c.combFactor = 0.55;
        c.SetGuiFanZHXS();
        EXPECT_DOUBLE_EQ(c.combFactor, expected[type]) << type;
        EXPECT_DOUBLE_EQ(c.actions[0]->combFactor, 0.7);  // the actions keep theirs
    }
}

}  // namespace
