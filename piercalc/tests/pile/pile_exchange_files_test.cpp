// The exchange files of a segment's piles: the support file and the force
// file, the expected-count padding, the triple flag and the calculated
// flags.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "file_size_limit.h"
#include "pile_samples.h"
#include "scratch_folder.h"

namespace pile_exchange_files_test {

// Builds a pile whose three force sets hold length, 2 * length and 3 * length, each plus the
// combination index, in different slots, so swapped sets or records are noticed. For length 31 and
// index 1 they are 32, 63 and 94. The sets are indexed without being resized, so combinations must
// not exceed the records a new pile holds.
std::unique_ptr<CJsBase_Zhuang> Pile(float length, int selected, int calculated, int combinations) {
    auto z = std::make_unique<CJsBase_Zhuang>(pile_samples::Pile(PDQW_ZHUANG_PHC, 600, 400));
    z->m_fL = length;
    z->m_bSelected = selected;
    z->m_bCalculated = calculated;
    z->m_nZHNum = combinations;
    for (int j = 0; j < combinations; ++j) {
        z->m_NL1[static_cast<std::size_t>(j)].m_fGroup1[0] = length + j;
        z->m_NL2[static_cast<std::size_t>(j)].m_fGroup1[1] = 2 * length + j;
        z->m_NL3[static_cast<std::size_t>(j)].m_fGroup1[2] = 3 * length + j;
    }
    return z;
}

struct Exchange {
    // Members are destroyed in reverse order: the list, which borrows the segment, goes first, and
    // the folder with the files goes last.
    winport_test::ScratchFolder folder;
    CPDQWJieGouDuan segment;
    CGzJs_Liang_To_Pile list;

    explicit Exchange(int expected) {
        list.m_strFileStem = folder.File("bent");
        list.m_pJieGouDuan = &segment;
        // The expected count decides how many piles a load leaves in the list, whatever number the
        // file stores.
        list.m_nZhuangNum = expected;
    }
    // The force file first: the support file clears the calculated flags.
    void Write() {
        ASSERT_EQ(list.SaveData_ZNL(), 1);
        ASSERT_EQ(list.SaveData_ZCS(), 1);
    }
};

TEST(PcPileExchangeFiles, ThreePilesTheSecondUnselected) {
    Exchange e(3);
    e.list.m_aZhuang.push_back(Pile(31.0f, 1, 1, 2));
    e.list.m_aZhuang.push_back(Pile(32.0f, 0, 1, 2));
    e.list.m_aZhuang.push_back(Pile(33.0f, 1, 0, 2));
    e.Write();
    // The writer stores and leaves every pile not calculated.
    for (const auto& pile : e.list.m_aZhuang) EXPECT_EQ(pile->m_bCalculated, 0);
    std::string text;
    ASSERT_TRUE(winport::ReadFileBytes(e.list.m_strFileStem + ".zcs", text));
    // rfind with position 0 tests for a prefix: the file opens with the number of piles, the
    // unselected one included.
    EXPECT_EQ(text.rfind("3\n", 0), 0u);
    EXPECT_NE(text.find("\n0,0,3\n##JsBase_Zhuang_in_Liang"), std::string::npos);

    // Loading replaces the piles in the list. The second one held 32.0 but comes back with the
    // default 30.0, since the data of an unselected pile is not stored; its place is kept so that
    // later piles keep their index.
    ASSERT_EQ(e.list.LoadData_ZCS(), 1);
    ASSERT_EQ(e.list.m_aZhuang.size(), 3u);
    EXPECT_EQ(e.list.m_aZhuang[0]->m_fL, 31.0f);
    EXPECT_EQ(e.list.m_aZhuang[1]->m_fL, 30.0f);  // default data
    EXPECT_EQ(e.list.m_aZhuang[1]->m_bSelected, 0);
    EXPECT_EQ(e.list.m_aZhuang[2]->m_fL, 33.0f);
    for (const auto& pile : e.list.m_aZhuang) EXPECT_EQ(pile->m_bCalculated, 0);
}

TEST(PcPileExchangeFiles, ForcesOfCalculatedPilesAndTheTripleFlag) {
    Exchange e(2);
    e.list.m_aZhuang.push_back(Pile(31.0f, 1, 1, 2));
    // A pile that is not calculated still has its combination count stored: it comes back with
    // five records, all of them default, so the 32.0 set here is lost.
    e.list.m_aZhuang.push_back(Pile(32.0f, 1, 0, 5));
    ASSERT_EQ(e.list.SaveData_ZNL(), 1);
    ASSERT_EQ(e.list.LoadData_ZNL(), 1);
    ASSERT_EQ(e.list.m_aZhuang.size(), 2u);
    // This reference and the one to the second pile are good until the next load, which replaces
    // the piles.
    const CJsBase_Zhuang& first = *e.list.m_aZhuang[0];
    EXPECT_EQ(first.m_bCalculated, 1);
    ASSERT_EQ(first.m_NL1.size(), 2u);
    ASSERT_EQ(first.m_NL3.size(), 2u);
    EXPECT_EQ(first.m_NL1[1].m_fGroup1[0], 32.0f);
    EXPECT_EQ(first.m_NL2[1].m_fGroup1[1], 63.0f);
    EXPECT_EQ(first.m_NL3[0].m_fGroup1[2], 93.0f);
    const CJsBase_Zhuang& second = *e.list.m_aZhuang[1];
    EXPECT_EQ(second.m_bCalculated, 0);
    ASSERT_EQ(second.m_NL1.size(), 5u);
    EXPECT_EQ(second.m_NL1[0].m_fGroup1[0], 0.0f);

    // Triple flag 0: one record per combination, sets 2 and 3 kept.
    CPaiJiaNeiLiData record;
    record.m_fGroup1[0] = 7.5f;
    auto out = calcframe::TextFile::ToMemory();
    record.SaveData(out.get());
    // The first line says one pile and triple flag 0, the second starts with one combination, and
    // a single force record follows.
    ASSERT_TRUE(winport::WriteFileAtomic(e.list.m_strFileStem + ".znl", "1,0\n1,1\n" + out->Bytes()));
    // Matches the one pile in the file, so no default pile is added after it.
    e.list.m_nZhuangNum = 1;
    ASSERT_EQ(e.list.LoadData_ZNL(), 1);
    const CJsBase_Zhuang& kept = *e.list.m_aZhuang[0];
    ASSERT_EQ(kept.m_NL1.size(), 1u);
    EXPECT_EQ(kept.m_NL1[0].m_fGroup1[0], 7.5f);
    // The load before left two records in the third set. Finding 20 in both sets shows that the
    // pile was made anew and that a file without the triple flag does not resize them.
    EXPECT_EQ(kept.m_NL2.size(), 20u);
    EXPECT_EQ(kept.m_NL3.size(), 20u);
}

TEST(PcPileExchangeFiles, StoredCountsAboveAndBelowTheExpectedAndMissingFiles) {
    Exchange e(2);
    for (float l : {31.0f, 32.0f, 33.0f}) e.list.m_aZhuang.push_back(Pile(l, 1, 1, 1));
    e.Write();
    ASSERT_EQ(e.list.LoadData_ZCS(), 1);
    // Three piles are stored and two expected, so the third is dropped from the list. The file
    // itself is unchanged and gives it back below.
    ASSERT_EQ(e.list.m_aZhuang.size(), 2u);
    EXPECT_EQ(e.list.m_aZhuang[1]->m_fL, 32.0f);
    // One more than stored: the missing fourth pile is filled up with default data, length 30.0.
    e.list.m_nZhuangNum = 4;
    ASSERT_EQ(e.list.LoadData_ZCS(), 1);
    ASSERT_EQ(e.list.m_aZhuang.size(), 4u);
    EXPECT_EQ(e.list.m_aZhuang[2]->m_fL, 33.0f);
    EXPECT_EQ(e.list.m_aZhuang[3]->m_fL, 30.0f);
    ASSERT_EQ(e.list.LoadData_ZNL(), 1);
    ASSERT_EQ(e.list.m_aZhuang.size(), 4u);
    // The force file was written before the support file cleared the flags, so stored piles come
    // back calculated while the added one does not.
    EXPECT_EQ(e.list.m_aZhuang[2]->m_bCalculated, 1);
    EXPECT_EQ(e.list.m_aZhuang[3]->m_bCalculated, 0);

    // Missing files are no error: both loads return 1 and leave a list of the expected size.
    e.list.m_strFileStem = e.folder.File("none");
    ASSERT_EQ(e.list.LoadData_ZCS(), 1);
    EXPECT_EQ(e.list.m_aZhuang.size(), 4u);
    ASSERT_EQ(e.list.LoadData_ZNL(), 1);
    EXPECT_EQ(e.list.m_aZhuang.size(), 4u);
    // Without a segment both loads are refused, even though a missing file was accepted just
    // before.
    e.list.m_pJieGouDuan = nullptr;
    EXPECT_EQ(e.list.LoadData_ZCS(), 0);
    EXPECT_EQ(e.list.LoadData_ZNL(), 0);
}

// A support file that opens and then cannot be committed (the disk full):
// refused, no file left, and every pile keeps its calculated flag.
TEST(PcSupportFileCommit, AFailedCommitKeepsTheFlags) {
    Exchange e(2);
    e.list.m_aZhuang.push_back(Pile(31.0f, 1, 1, 1));
    e.list.m_aZhuang.push_back(Pile(32.0f, 1, 0, 1));
    {
        // The limit holds for this block, so the save after it can succeed with the same list.
        winport_test::FileSizeLimit full(1);
        EXPECT_EQ(e.list.SaveData_ZCS(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(e.list.m_strFileStem + ".zcs"));
    // The flags are cleared after the commit has succeeded. Clearing them earlier would mark
    // results as gone while no file holds the piles.
    EXPECT_EQ(e.list.m_aZhuang[0]->m_bCalculated, 1);
    EXPECT_EQ(e.list.m_aZhuang[1]->m_bCalculated, 0);
    // Committed, the file holds them not calculated, and so do the piles.
    EXPECT_EQ(e.list.SaveData_ZCS(), 1);
    EXPECT_EQ(e.list.m_aZhuang[0]->m_bCalculated, 0);
}

TEST(PcPileExchangeFiles, UnwritableFileEmptyStemAndDamagedCounts) {
    Exchange e(1);
    e.list.m_aZhuang.push_back(Pile(31.0f, 1, 1, 1));
    // A directory with the file's name makes the save fail, and again the flag has to survive.
    std::filesystem::create_directory(e.list.m_strFileStem + ".zcs");
    EXPECT_EQ(e.list.SaveData_ZCS(), 0);
    EXPECT_EQ(e.list.m_aZhuang[0]->m_bCalculated, 1);

    const std::string stem = e.list.m_strFileStem;
    e.list.m_strFileStem.clear();
    // With an empty stem both calls report success but touch neither disk nor list: the flag stays
    // 1 and the length stays 31.0.
    EXPECT_EQ(e.list.SaveData_ZCS(), 1);
    EXPECT_EQ(e.list.m_aZhuang[0]->m_bCalculated, 1);
    EXPECT_EQ(e.list.LoadData_ZCS(), 1);
    EXPECT_EQ(e.list.m_aZhuang[0]->m_fL, 31.0f);
    // The single entry is the directory created above, so the save with the empty stem wrote
    // nothing here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(e.folder.path()),
                            std::filesystem::directory_iterator()),
              1);

    e.list.m_strFileStem = stem;
    // In turn: a huge combination count, a huge pile count in each file, and a file that promises
    // two combinations but ends inside the first.
    const std::string cases[][2] = {{".znl", "1,1\n1000000000,1\n"}, {".znl", "1000000000,1\n"},
                                    {".zcs", "1000000000\n"}, {".znl", "1,1\n2,1\n荷载组合1\n0,0,1\n"}};
    for (const auto& c : cases) {
        // remove_all also takes away the directory that still occupies the .zcs name; the write
        // below could not replace it.
        std::filesystem::remove_all(stem + c[0]);
        ASSERT_TRUE(winport::WriteFileAtomic(stem + c[0], winport::Utf8ToGbk(c[1]).text));
        // A new check for each case, set up before the load, so that a failure noted for one file
        // does not count for the next.
        pier::ReadCheck check;
        const int r = std::string(c[0]) == ".zcs" ? e.list.LoadData_ZCS() : e.list.LoadData_ZNL();
        EXPECT_EQ(r, 0) << c[1];
        EXPECT_FALSE(check.Clean()) << c[1];
        ASSERT_EQ(e.list.m_aZhuang.size(), 1u);
        // A refused file leaves the list as it was. A pile made anew would show 30.0 here.
        EXPECT_EQ(e.list.m_aZhuang[0]->m_fL, 31.0f);
    }
}

}  // namespace pile_exchange_files_test
