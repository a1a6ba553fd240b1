// Load combinations: a new list and its record, names with commas, the
// mark, appending and resizing, and the active flag of a load.

#include <gtest/gtest.h>

#include <string>

#include "deckloads/record_io.h"
#include "piercalc/load_combinations.h"

namespace load_combinations_test {

using deckloads_test::Read;
using deckloads_test::Written;

// Checks the list of load combinations, two by default with ten loads each: its text record, its
// names, its growth and its active flags. Written turns an object into text through SaveData and
// Read feeds text to LoadData, which returns 1 on success and 0 on refusal. Counts such as m_nNum
// and m_nLoadNum are fields apart from the lists, so a test that changes one then calls the
// matching reset method to bring the list to that size. TenLoads gives the part of the expected
// record that the default loads fill.
std::string TenLoads() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "荷载\n0,0,1,1.000000,1.000000,0,0\n";
    return s;
}

TEST(PcCombinations, NewListRecord) {
    const CLoad_HZZH_All all;
    const std::string expected = "2\n"
                                 "荷载组合1,1\n0.700000,0.600000,0.700000,1,1,10,1\n1\n" + TenLoads() +
                                 "荷载组合2,1\n0.700000,0.600000,0.700000,0,1,10,1\n1\n" + TenLoads();
    EXPECT_EQ(Written(all), expected);
    CLoad_HZZH_All back;
    back.m_nH = 5;
    ASSERT_EQ(Read(back, expected), 1);
    EXPECT_EQ(Written(back), expected);
    EXPECT_EQ(back.m_nH, 5) << "not part of the record";
}

TEST(PcCombinations, NamesAndMark) {
    CLoadZH_One c;
    // The comma must survive: the name line ends in ",1", and the name is what stands before that
    // ending, not before the first comma.
    c.m_strName = "基本,组合";
    c.m_nLoadNum = 0;
    c.ResetData_FromNumHeZai();
    CLoadZH_One back;
    ASSERT_EQ(Read(back, Written(c)), 1);
    EXPECT_EQ(back.m_strName, "基本,组合");
    EXPECT_TRUE(back.m_aLoad.empty());

    // The last number of the second line is the mark. With mark 0 the record goes straight on to
    // the loads, and the 4 set here must give way to 1.
    back.m_nF = 4;
    ASSERT_EQ(Read(back, "old,1\n0.5,0.5,0.5,1,2,1,0\nL1,x\n1,2,0,1.5,1.5,3,4\n"), 1);
    EXPECT_EQ(back.m_nF, 1) << "mark 0: no setting-F line";
    ASSERT_EQ(back.m_aLoad.size(), 1u);
    EXPECT_EQ(back.m_aLoad[0].m_strName, "L1") << "a load's name ends at a comma";
    EXPECT_EQ(back.m_aLoad[0].m_nD, 1);
    EXPECT_EQ(back.m_aLoad[0].m_nC, 4);

    EXPECT_EQ(Read(back, "x\n0.5,0.5,0.5,1,2,0,0\n"), 0) << "a name line shorter than its \",1\"";
    // A refused read leaves the name from the last good read in place.
    EXPECT_EQ(back.m_strName, "old");
    EXPECT_EQ(Read(back, "y,1\n0.5,0.5,0.5,1,2,1001,0\n"), 0);

    c.m_strName = std::string(150, 'n');
    ASSERT_EQ(Read(back, Written(c)), 1);
    EXPECT_EQ(back.m_strName, std::string(99, 'n')) << "saved names hold 99 bytes";
}

// Names read as the C strings they were: an empty line is an empty name, a
// NUL byte ends one; either writes back as read.
TEST(PcCombinations, EmptyAndNulNames) {
    CLoadXX load;
    ASSERT_EQ(Read(load, "\n0,0,1,1,1,0,0\n"), 1);
    EXPECT_EQ(load.m_strName, "");
    EXPECT_EQ(Written(load), "\n0,0,1,1.000000,1.000000,0,0\n");
    // The length is passed because a plain literal would end at the NUL: 6 bytes of name line and
    // 14 of numbers make 20.
    ASSERT_EQ(Read(load, std::string("ab\0cd\n0,0,1,1,1,0,0\n", 20)), 1);
    EXPECT_EQ(load.m_strName, "ab");
    CLoadXX back;
    ASSERT_EQ(Read(back, Written(load)), 1);
    EXPECT_EQ(back.m_strName, "ab");
}

TEST(PcCombinations, AppendAndResize) {
    CLoad_HZZH_All all;
    // Index 2 equals the count of two, so the call appends a combination and returns it. With
    // three held, 4 lies past the place for appending and gives null, with the count unchanged.
    CLoadZH_One* added = all.GetOneHZZH_One(2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strName, "荷载组合");
    EXPECT_EQ(all.m_nNum, 3);
    EXPECT_EQ(all.GetOneHZZH_One(4), nullptr);
    EXPECT_EQ(all.GetOneHZZH_One(-1), nullptr);
    EXPECT_EQ(all.m_nNum, 3);

    CLoad_HZZH_All grown;
    grown.m_aZH[0].m_strName = "kept";
    grown.m_nNum = 4;
    // Growing from two to four keeps the first entries and names the new ones by their place from
    // 1, so index 2 becomes number 3. Shrinking drops entries from the end.
    grown.ResetData_FromNum_HZZH_One();
    ASSERT_EQ(grown.m_aZH.size(), 4u);
    EXPECT_EQ(grown.m_aZH[0].m_strName, "kept");
    EXPECT_EQ(grown.m_aZH[2].m_strName, "荷载组合3");
    EXPECT_EQ(grown.m_aZH[3].m_strName, "荷载组合4");
    grown.m_nNum = 1;
    grown.ResetData_FromNum_HZZH_One();
    EXPECT_EQ(grown.m_aZH.size(), 1u);

    CLoad_HZZH_All refused;
    EXPECT_EQ(Read(refused, "1001\n"), 0);
    EXPECT_EQ(Read(refused, "-1\n"), 0);
    EXPECT_EQ(refused.m_aZH.size(), 2u);
}

TEST(PcCombinations, ActiveFlagInEveryCombinationHoldingTheLoad) {
    CLoad_HZZH_All all;
    // Three loads leave the second combination with indexes 0 to 2, while the first still has 0 to
    // 9.
    all.m_aZH[1].m_nLoadNum = 3;
    all.m_aZH[1].ResetData_FromNumHeZai();
    // Load 5 exists in the first combination only; the count of two
    // combinations does not limit the load index.
    EXPECT_EQ(all.ActiveHeZai_All_InHZZH(5, 0), 1);
    EXPECT_EQ(all.m_aZH[0].m_aLoad[5].m_bActive, 0);
    EXPECT_EQ(all.ActiveHeZai_All_InHZZH(1, 0), 1);
    EXPECT_EQ(all.m_aZH[0].m_aLoad[1].m_bActive, 0);
    EXPECT_EQ(all.m_aZH[1].m_aLoad[1].m_bActive, 0);
    EXPECT_EQ(all.m_aZH[0].m_aLoad[0].m_bActive, 1);
    // Indexes 10 and -1 match no load, yet the result is still 1: it does not tell whether a flag
    // was changed.
    EXPECT_EQ(all.ActiveHeZai_All_InHZZH(10, 0), 1);
    EXPECT_EQ(all.ActiveHeZai_All_InHZZH(-1, 0), 1);
}

}  // namespace load_combinations_test
