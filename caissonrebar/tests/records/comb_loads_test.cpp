// Combination loads: design and service sums, the blocks and the bounded
// action count.

#include <string>

#include <gtest/gtest.h>

#include <gravitychecks/action_types.h>

#include "caissonrebar/comb_loads.h"
#include "records/record_io.h"

namespace comb_loads_test {

using crtest::Gbk;
using crtest::Loaded;
using crtest::Saved;

// Builds small load combinations and checks their design sums (GetSd_CZL), their service sums
// (GetSd_SY) and their stored text blocks. Action makes one load whose second component is twice
// its first, so a mix-up of components shows. Example joins three such loads into the combination
// most tests start from. The block tests save to memory, load the bytes back and compare, and a
// refused block must leave the record as it was.
CGRQWGJResultLoad Action(int kind, int main, double gamma, double s) {
    CGRQWGJResultLoad a;
    a.m_nActKind = kind, a.m_bMainAct = main, a.m_dGamma = gamma;
    a.m_dPsiC = 0.7, a.m_dPsiQ = 0.4, a.m_dPsiF = 0.6;
    a.m_dLoad[0] = s, a.m_dLoad[1] = 2 * s;
    return a;
}

// Permanent γ 1.2 S 10; dominant variable γ 1.4 S 5; a further variable
// γ 1.4 S 4 (ψc 0.7, ψq 0.4, ψf 0.6 throughout).
CGRQWGJResultOneZH Example(int kind) {
    CGRQWGJResultOneZH c;
    c.m_nKind = kind;
    // Tests rely on this order of actions, as the saved block lists them by position.
    c.AddLoad(Action(mtaction::kPermanent, 0, 1.2, 10));
    c.AddLoad(Action(mtaction::kVariable, 1, 1.4, 5));
    c.AddLoad(Action(mtaction::kVariable, 0, 1.4, 4));
    return c;
}

TEST(CrCombSums, PersistentTransientSeismicByTheTables) {
    const CGRQWGJResultOneZH persistent = Example(mtcomb::kPersistent);
    // 1.2·10 + 1.4·5 + 0.7·1.4·4 = 12 + 7 + 3.92; ψc reduces only the variable action that is not
    // dominant.
    EXPECT_NEAR(persistent.GetSd_CZL(0), 22.92, 1e-12);
    EXPECT_NEAR(persistent.GetSd_CZL(1), 45.84, 1e-12);
    // Service case 0 gives 10 + 5 + 0.7·4 = 17.8, case 1 gives 10 + 0.6·5 + 0.4·4 = 14.6, and case
    // 2 gives 10 + 0.4·5 + 0.4·4 = 13.6. An unlisted case such as 7 gives the same sum as case 2.
    EXPECT_NEAR(persistent.GetSd_SY(0, 0), 17.8, 1e-12);
    EXPECT_NEAR(persistent.GetSd_SY(0, 1), 14.6, 1e-12);
    EXPECT_NEAR(persistent.GetSd_SY(0, 2), 13.6, 1e-12);
    EXPECT_NEAR(persistent.GetSd_SY(0, 7), 13.6, 1e-12);

    const CGRQWGJResultOneZH transient = Example(mtcomb::kTransient);
    // No ψ factor applies here: 12 + 7 + 5.6 for design, and 10 + 5 + 4 for each service case.
    EXPECT_NEAR(transient.GetSd_CZL(0), 24.6, 1e-12);
    for (int serviceCase : {0, 1, 2}) EXPECT_NEAR(transient.GetSd_SY(0, serviceCase), 19.0, 1e-12);

    // Seismic: ψc only on non-dominant seismic actions, no service values.
    CGRQWGJResultOneZH seismic = Example(mtcomb::kSeismic);
    seismic.AddLoad(Action(mtaction::kSeismic, 0, 1.0, 3));
    seismic.AddLoad(Action(mtaction::kSeismic, 1, 1.0, 2));
    EXPECT_NEAR(seismic.GetSd_CZL(0), 12 + 7 + 5.6 + 2.1 + 2, 1e-12);
    for (int serviceCase : {0, 1, 2}) EXPECT_EQ(seismic.GetSd_SY(0, serviceCase), 0.0);

    // Only components 0 and 1 exist; an index outside them yields zero instead of reading past the
    // loads.
    for (const CGRQWGJResultOneZH* c : {&persistent, &transient}) {
        EXPECT_EQ(c->GetSd_CZL(2), 0.0);
        EXPECT_EQ(c->GetSd_CZL(-1), 0.0);
        EXPECT_EQ(c->GetSd_SY(2, 0), 0.0);
    }
    EXPECT_EQ(Example(mtcomb::kAccidental).GetSd_CZL(0), 0.0);
    EXPECT_EQ(Example(mtcomb::kAccidental).GetSd_SY(0, 0), 0.0);
    const CGRQWGJResultOneZH empty;
    EXPECT_EQ(empty.GetSd_CZL(0), 0.0);
    EXPECT_EQ(empty.GetSd_SY(1, 2), 0.0);
}

TEST(CrCombSums, AddLoadCountsAndCopies) {
    CGRQWGJResultOneZH c;
    CGRQWGJResultLoad a = Action(1, 0, 1.0, 1);
    EXPECT_EQ(c.AddLoad(a), 1);
    // Changing the source after it was added shows that the combination holds its own copy.
    // AddLoad returns the new number of actions.
    a.m_dLoad[0] = 99;
    EXPECT_EQ(c.AddLoad(a), 2);
    EXPECT_EQ(c.m_Loads[0].m_dLoad[0], 1);
    CGRQWGJResultOneZH copy = c;
    copy.m_Loads[1].m_dGamma = 5;
    EXPECT_EQ(c.m_Loads[1].m_dGamma, 1.0);
}

TEST(CrCombBlocks, ActionBlockAndNames) {
    CGRQWGJResultLoad a = Action(2, 1, 1.35, 12.5);
    a.m_nActType = 17;
    a.SetName("填料土压力");
    // After the version and name lines come the dominant flag, kind, type, γ, ψc, ψq, ψf and both
    // loads. The flag stands before the kind, unlike in the argument order of Action.
    EXPECT_EQ(Saved(a), Gbk("1\n填料土压力\n1,2,17,1.350000,0.700000,0.400000,0.600000,12.500000,25.000000\n"));
    EXPECT_EQ(a.m_szName, "填料土压力");
    // An empty line, a text that looks like a comment line and one holding the field separator
    // must all come back as names.
    for (const std::string name : {"", "##注释", "a,b"}) {
        a.m_szName = name;
        CGRQWGJResultLoad back;
        ASSERT_EQ(Loaded(back, Saved(a)), 1);
        EXPECT_EQ(back.m_szName, name);
        EXPECT_EQ(Saved(back), Saved(a));
    }
    // A name line beyond 49 GBK bytes is cut on a character boundary.
    std::string longName = "x";
    for (int i = 0; i < 30; ++i) longName += "压";
    CGRQWGJResultLoad cut;
    ASSERT_EQ(Loaded(cut, Gbk("1\r\n" + longName + "\r\n0,1,0,1,1,1,1,2,3\r\n")), 1);
    // The x takes one byte and each character two in GBK, so 24 of them fill 1 + 48 = 49 bytes; in
    // UTF-8 each is three bytes.
    EXPECT_EQ(cut.m_szName, longName.substr(0, 1 + 24 * 3));
    // The excess of the long name must not spill into the numbers line that follows.
    EXPECT_EQ(cut.m_dLoad[1], 3);
    a.SetName(longName);
    EXPECT_EQ(a.m_szName, cut.m_szName);
    // A cut that ends on a carriage return inside the line drops it, so the
    // name written reads back the same.
    CGRQWGJResultLoad crCut;
    // The carriage return is byte 49. Kept at the end of the name, it would join the newline on
    // saving and be lost as a line ending on the next load.
    ASSERT_EQ(Loaded(crCut, "1\n" + std::string(48, 'r') + "\r'\n0,1,0,1,1,1,1,2,3\n"), 1);
    EXPECT_EQ(crCut.m_szName, std::string(48, 'r'));
    CGRQWGJResultLoad crBack;
    ASSERT_EQ(Loaded(crBack, Saved(crCut)), 1);
    EXPECT_EQ(Saved(crBack), Saved(crCut));
}

TEST(CrCombBlocks, CombinationRoundTripsAndResizesToTheStoredCount) {
    CGRQWGJResultOneZH c = Example(mtcomb::kTransient);
    c.m_dFactor = 0.9;
    const std::string bytes = Saved(c);
    // Searching from position 0 makes this a prefix test: version, kind with factor, action count,
    // then the first action with its empty name line.
    EXPECT_EQ(bytes.rfind("1\n1,0.900000\n3\n1\n\n0,0,0,1.200000", 0), 0u) << bytes;
    CGRQWGJResultOneZH back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_nKind, mtcomb::kTransient);
    EXPECT_NEAR(back.GetSd_CZL(0), 24.6, 1e-12);

    // A smaller stored count drops the tail; a larger one reads new actions.
    CGRQWGJResultOneZH longer = Example(mtcomb::kPersistent);
    longer.AddLoad(Action(1, 0, 9, 9));
    ASSERT_EQ(Loaded(longer, bytes), 1);
    EXPECT_EQ(longer.m_Loads.size(), 3u);
    EXPECT_EQ(Saved(longer), bytes);
    CGRQWGJResultOneZH none = Example(mtcomb::kPersistent);
    // A negative count is accepted as an empty combination.
    ASSERT_EQ(Loaded(none, "1\n0,1\n-4\n"), 1);
    EXPECT_TRUE(none.m_Loads.empty());
    // Version 0 or below reads nothing more.
    CGRQWGJResultOneZH kept = Example(mtcomb::kPersistent);
    EXPECT_EQ(Loaded(kept, "0\n1,1\n0\n"), 1);
    // The text's count of 0 was not applied: the three actions stay although the load reports
    // success.
    EXPECT_EQ(kept.m_Loads.size(), 3u);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
    EXPECT_EQ(kept.SaveData(nullptr), 0);
}

TEST(CrCombBlocks, CountsCutBlocksAndNonFiniteNumbersAreRefused) {
    const std::string good = Saved(Example(mtcomb::kPersistent));
    const std::string oneAction = "1\n0,1.000000\n1\n1\nname\n0,1,0,1,1,1,1,2,3\n";
    // In turn: a huge count with one action, a count of two with one action, a block without its
    // numbers line, a factor that is not a number, an infinite load and a missing count. None may
    // leave the combination partly replaced.
    for (const std::string& bytes : {std::string("1\n0,1\n1000000000\n1\nx\n0,1,0,1,1,1,1,1,1\n"),
                                    std::string("1\n0,1\n2\n") + "1\nx\n0,1,0,1,1,1,1,1,1\n",
                                    oneAction.substr(0, oneAction.size() - 19),
                                    std::string("1\n0,nan\n0\n"),
                                    std::string("1\n0,1\n1\n1\nx\n0,1,0,1,1,1,1,inf,1\n"),
                                    std::string("1\n0,1\n")}) {
        CGRQWGJResultOneZH c = Example(mtcomb::kPersistent);
        EXPECT_EQ(Loaded(c, bytes), 0) << bytes;
        EXPECT_EQ(Saved(c), good) << bytes;
    }
    CGRQWGJResultOneZH c;
    // The uncut text loads, which shows that the shortened form above fails only for its missing
    // end.
    ASSERT_EQ(Loaded(c, oneAction), 1);
    EXPECT_EQ(c.m_Loads.at(0).m_szName, "name");
}

}  // namespace comb_loads_test
