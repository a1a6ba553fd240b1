// The slab load set and its machinery cases: a new set, the block's round
// trip, the older line 9, case names, duplicates, names by index, copies
// and bounded counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deckloads/record_io.h"
#include "piercalc/load_set.h"

namespace load_set_test {

using deckloads_test::Read;
using deckloads_test::Written;

// Checks that a slab load set writes its machines, cases and counts as one block and reads it
// back, and that bad counts are refused. Case makes the two-machine cases for the duplicate
// filter; FilledSet makes a set with user loads, points and both case lists filled. Lists and
// their counts, such as m_aGK and m_nGKNum, are separate fields, so a test that fills a case list
// for writing sets the count too. FilterLJGK brings the counts into line itself.
CLJGK Case(int machine1, int machine2) {
    CLJGK c("c", 2, machine1, machine2);
    return c;
}

CBanHeZai FilledSet() {
    CBanHeZai s;
    s.m_bJX = 1;
    s.m_fBan1 = 3.0f;
    s.m_aJX[1].m_strName = "Crane";
    s.m_aJX[1].m_fChongJi = 1.4f;
    s.m_nZDYNum = 1;
    s.m_aZDY.push_back(CHeZai_ZDY(1, 1));
    s.m_fStep[2] = 1.0f;
    CLJGK fixed("定点", 2, 0, 1);
    // In a case of two machines CopyPts fills both point lists, so the three points here appear in
    // m_aPt1 and in m_aPt2.
    fixed.CopyPts({CLJPt(0, 1, 2, 1), CLJPt(1, 3, 4, 0), CLJPt(2, 5, 6, 1)});
    s.m_aGK = {fixed, CLJGK("free", 1, 1, -1)};
    s.m_nGKNum = 2;
    s.m_aGK_SGQ = {CLJGK("施工", 1, 0, -1)};
    s.m_nGKNum_SGQ = 1;
    s.m_bXJFC = 1;
    s.m_XJ_Use.m_fP = 22.0f;
    return s;
}

TEST(PcLoadSet, NewSet) {
    const CBanHeZai s;
    for (const auto* machines : {&s.m_aJX, &s.m_aJX_SGQ}) {
        ASSERT_EQ(machines->size(), 2u);
        EXPECT_EQ((*machines)[0].m_strName, "Jx-1");
        EXPECT_EQ((*machines)[1].m_strName, "Jx-2");
        EXPECT_EQ((*machines)[1].m_aLun.size(), 4u);
    }
    EXPECT_TRUE(s.m_aZDY.empty());
    EXPECT_TRUE(s.m_aGK.empty());
    EXPECT_TRUE(s.m_aGK_SGQ.empty());
    EXPECT_EQ(s.m_nBanSize, 1);
    // With a first index of -1 the second still picks a machine, 1 giving "Jx-2". Indexes that
    // meet no entry, like 5 and -3 here, give an empty string.
    EXPECT_EQ(s.GetGK_Name(-1, 1, 0), "Jx-2");
    EXPECT_EQ(s.GetGK_Name(5, -3, 1), "");
    const CLJGK c;
    EXPECT_EQ(c.m_strName, "流机工况-0");
}

TEST(PcLoadSet, BlockRoundTripKeepsUnstoredFields) {
    const CBanHeZai s = FilledSet();
    const std::string bytes = Written(s);
    // The inner find stops at the first line end and the outer one at the second, so the
    // comparison covers just the first two lines.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n', bytes.find('\n') + 1) + 1),
              "0,1,2,2,1,1\n10.000000,3.000000,0,0\n");
    CBanHeZai back;
    // These fields are not in the block. They are set beforehand so that a read that touched them
    // would show, and back must still write the same bytes.
    back.m_nCurJX = 1, back.m_nCurGK = 1, back.m_fBan3 = 4.0f, back.m_nSel = 2, back.m_nBanSize = 0;
    ASSERT_EQ(Read(back, bytes), 1);
    EXPECT_EQ(Written(back), bytes);
    EXPECT_EQ(back.m_aGK[0].m_aPt2.size(), 3u);
    EXPECT_EQ(back.m_aJX[1].m_strName, "Crane");
    EXPECT_EQ(back.m_nCurJX, 1);
    EXPECT_EQ(back.m_nCurGK, 1);
    EXPECT_EQ(back.m_fBan3, 4.0f);
    EXPECT_EQ(back.m_nSel, 2);
    EXPECT_EQ(back.m_nBanSize, 0);

    // A copy saves the same cases.
    CBanHeZai copy;
    copy = s;
    EXPECT_EQ(Written(copy), bytes);
}

TEST(PcLoadSet, OlderLineNineAndDefaultCaseNames) {
    CBanHeZai s;
    // The cases cover three repairs made on reading: "a" has no first machine, "b" has two
    // machines but -1 for the second, and the last still has its default name.
    s.m_aGK = {CLJGK("a", 1, -1, -1), CLJGK("b", 2, 1, -1), CLJGK()};
    s.m_nGKNum = 3;
    std::string bytes = Written(s);
    // Mark 0 and the four-number line 9.
    bytes.replace(bytes.find('\n') - 1, 1, "0");
    // The older line has two more numbers, 7 and 8, before the two case counts. The search takes
    // the first "3,0" at a line end, so no earlier line may end that way.
    const std::string counts = "3,0\n";
    bytes.replace(bytes.find(counts), counts.size(), "7,8,3,0\n");
    CBanHeZai back;
    back.m_aJX[0].m_aLun.resize(1);  // the record brings it back to its count
    ASSERT_EQ(Read(back, bytes), 1);
    ASSERT_EQ(back.m_aGK.size(), 3u);
    // The default name is replaced by one numbered from the case's place: index 2 gives 3.
    EXPECT_EQ(back.m_aGK[2].m_strName, "使用期流机工况-3");
    EXPECT_EQ(back.m_aGK[0].m_nJX1, 0) << "no machine 1 becomes the first";
    EXPECT_EQ(back.m_aGK[1].m_nJX2, 0);
    EXPECT_EQ(back.m_aJX[0].m_aLun.size(), 4u);
}

TEST(PcLoadSet, FilterRemovesDuplicatePairs) {
    CBanHeZai s;
    // The order of the machines does not matter: (1, 0) repeats (0, 1), and the first of equal
    // pairs stays. Four cases shrink to (0, 1) and (2, 2).
    s.m_aGK = {Case(0, 1), Case(1, 0), Case(0, 1), Case(2, 2)};
    s.m_aGK_SGQ = {Case(3, 3), Case(3, 3)};
    EXPECT_EQ(s.FilterLJGK(), 1);
    ASSERT_EQ(s.m_aGK.size(), 2u);
    EXPECT_EQ(s.m_aGK[0].m_nJX2, 1);
    EXPECT_EQ(s.m_aGK[1].m_nJX1, 2);
    // The test never set the counts, so the 2 and the 1 come from the filter.
    EXPECT_EQ(s.m_nGKNum, 2);
    EXPECT_EQ(s.m_nGKNum_SGQ, 1);
}

TEST(PcLoadSet, CaseValuesPointsAndCopies) {
    CLJGK c("x", 2, 0, 1);
    EXPECT_EQ(c.CopyPts({CLJPt(0, 1, 1, 1), CLJPt(1, 2, 2, 1), CLJPt(2, 3, 3, 0)}), 3);
    EXPECT_EQ(c.m_aPt1.size(), 3u);
    EXPECT_EQ(c.m_aPt2.size(), 3u);
    c.m_bDingDian = 1;
    CLJGK one = c;
    // Only the number of machines changes here, after the copy from a two-machine case; the
    // assignment below must then leave the second point list empty.
    one.m_nJXNum = 1;
    CLJGK copied;
    copied = one;
    EXPECT_TRUE(copied.m_aPt2.empty()) << "one machine keeps no second list";
    EXPECT_EQ(copied.m_aPt1[2].m_fX, 3.0f);
    EXPECT_EQ(copied.m_bDingDian, 1);
    // New values make the old points invalid, so both lists are emptied and no current point
    // remains.
    c.SetValue("y", 4, 1, 2, -1, 7);
    EXPECT_TRUE(c.m_aPt1.empty());
    EXPECT_TRUE(c.m_aPt2.empty());
    EXPECT_EQ(c.m_nCurPt, -1);
    EXPECT_EQ(c.m_bDingDian, 1) << "kept by SetValue";

    // Empty names are empty fields.
    CLJGK named("n", 1, 0, -1);
    // The two empty fields after the name are the machine names, and the last number is the point
    // count. A count of 101 is refused, as is a count of 2 with one point line.
    EXPECT_EQ(Written(named), "0,n,,,1,0,-1,0,-1,0\n");
    CLJGK back;
    ASSERT_EQ(Read(back, "0,n,,,1,0,-1,0,-1,0\n"), 1);
    EXPECT_EQ(back.m_strName, "n");
    EXPECT_EQ(back.m_strJX1, "");
    EXPECT_EQ(Read(back, "0,n,,,1,0,-1,0,-1,101\n"), 0);
    EXPECT_EQ(Read(back, "0,m,,,1,0,-1,0,-1,2\n0,1,1,1\n"), 0) << "points missing";
    EXPECT_EQ(back.m_strName, "n");
    CLJGK marked("##x", 1, 0, -1);
    ASSERT_EQ(Read(back, Written(marked)), 1);
    EXPECT_EQ(back.m_strName, "##x") << "a name inside the line is no comment mark";
}

TEST(PcLoadSet, CountsBeyondTheirBoundsRefuseTheBlock) {
    const std::string good = Written(FilledSet());
    // Only the first line is exchanged; the rest stays as written, so a refusal can come only from
    // the count that is out of bounds there.
    const auto with = [&good](const std::string& first) { return first + good.substr(good.find('\n')); };
    for (const char* first : {"1,1,51,2,1,1", "1,1,2,-1,1,1", "1,1,2,2,1000000000,1"}) {
        CBanHeZai s;
        EXPECT_EQ(Read(s, with(first)), 0) << first;
        EXPECT_TRUE(s.m_aGK.empty());
    }
}

TEST(PcLoadSet, SlabDataKeepsTheMemberRecord) {
    // The overrides that take a path hide the base's overloads of the same names. The using lines
    // bring back those that take a text file, without which the calls below would not compile.
    struct Slab : CJsBase_Ban {
        int LoadData(const std::string&) override { return 0; }
        int SaveData(const std::string&) override { return 0; }
        int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
        using CJsBase_Ban::LoadData;
        using CJsBase_Ban::SaveData;
    };
    Slab a;
    a.m_nGrade = 3;
    a.m_BanHeZai.m_bJX = 1;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(a.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes().rfind("##CGzJsBase_GJ\n", 0), 0u);
    Slab b;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(b.LoadData(in.get()), 1);
    EXPECT_EQ(b.m_nGrade, 3);
    EXPECT_EQ(b.m_BanHeZai.m_bJX, 0) << "the load set is not part of this record";
    // Assignment carries the load set along although the record leaves it out, so copying and
    // saving differ in what they keep.
    b = a;
    EXPECT_EQ(b.m_BanHeZai.m_bJX, 1);
}

}  // namespace load_set_test
