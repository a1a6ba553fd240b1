// The exchange command on the pile fixture: the exchange files equal the
// committed ones, the fork support meets its truss, only the out folder is
// written, a damaged project is refused; and the committed files read as
// the pile calculation reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <piercalc/js_base_zhuang.h>
#include <piercalc/pile_exchange.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace exchange_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

const std::string kFixture = std::string(PIERHARNESS_FIXTURES) + "/pile";
const std::string kGolden = std::string(PIERHARNESS_FIXTURES) + "/exchange";

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

TEST(PhExchange, FilesEqualTheCommittedOnesAndTheForkMeetsItsTruss) {
    Scratch dir;
    const auto fixture = Listing(kFixture);
    std::string out, err;
    ASSERT_EQ(RunHarness({"exchange", kFixture, dir.path + "/out"}, out, err), 0) << err << out;
    for (const char* name : {"seg1.zcs", "seg1.znl"})
        EXPECT_EQ(Bytes(dir.path + "/out/" + name), Bytes(kGolden + "/" + name)) << name;
    EXPECT_NE(out.find("(叉桩)"), std::string::npos) << out;
    EXPECT_EQ(out.find("超差"), std::string::npos) << out;
    EXPECT_NE(out.find("桩 2: 选中 0"), std::string::npos) << out;
    EXPECT_EQ(Listing(kFixture), fixture);
    std::set<std::string> expected{"seg1.zcs", "seg1.znl", "pile-tables.rtf"};
    for (int k = 0; k < 6; ++k) expected.insert("pile-" + std::to_string(k) + "-elev.dxf");
    EXPECT_EQ(Listing(dir.path + "/out"), expected);
}

TEST(PhExchange, DamagedProjectIsRefused) {
    Scratch in, out;
    const std::string whole = Bytes(kFixture + "/pier.xml");
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/pier.xml", whole.substr(0, whole.size() / 2)));
    std::string text, err;
    EXPECT_EQ(RunHarness({"exchange", in.path, out.path + "/run"}, text, err), 1);
    EXPECT_FALSE(err.empty());
}

// The committed files as the pile calculation reads them.
TEST(PhExchange, CommittedFilesReadBackUncalculatedWithTheirForces) {
    CPDQWJieGouDuan segment;
    CGzJs_Liang_To_Pile support;
    support.m_strFileStem = kGolden + "/seg1";
    support.m_pJieGouDuan = &segment;
    support.m_nZhuangNum = 8;  // two more piles than the files hold
    ASSERT_EQ(support.LoadData_ZCS(), 1);
    ASSERT_EQ(support.m_aZhuang.size(), 8u);
    for (const auto& pile : support.m_aZhuang) EXPECT_EQ(pile->m_bCalculated, 0);
    EXPECT_EQ(support.m_aZhuang[2]->m_bSelected, 0);
    EXPECT_EQ(support.m_aZhuang[7]->m_bSelected, 0);

    CGzJs_Liang_To_Pile forces;
    forces.m_strFileStem = kGolden + "/seg1";
    forces.m_pJieGouDuan = &segment;
    forces.m_nZhuangNum = 8;
    ASSERT_EQ(forces.LoadData_ZNL(), 1);
    const CJsBase_Zhuang& first = *forces.m_aZhuang[1];
    EXPECT_EQ(first.m_bCalculated, 1);
    ASSERT_EQ(first.m_NL3.size(), 2u);
    // Pile 1, set 2, combination 1, group 1, value 5: 20000 + 2000 + 100 + 40 + 10 + 0.25.
    EXPECT_EQ(first.m_NL3[1].m_fGroup2[5], 22150.25f);
    EXPECT_EQ(forces.m_aZhuang[3]->m_bCalculated, 0);
    EXPECT_EQ(forces.m_aZhuang[7]->m_nZHNum, CJsBase_Zhuang().m_nZHNum);

    // Triple flag 0: sets 2 and 3 keep what a new pile holds.
    Scratch dir;
    const std::string znl = Bytes(kGolden + "/seg1.znl");
    ASSERT_EQ(znl.rfind("6,1\n", 0), 0u);
    // The head, pile 0's line and two force records: set 1 of each of its
    // two combinations when the further sets are not there.
    std::size_t end = 0;
    for (int line = 0; line < 10; ++line) end = znl.find('\n', end) + 1;
    ASSERT_TRUE(winport::WriteFileAtomic(dir.path + "/single.znl", "6,0\n" + znl.substr(4, end - 4)));
    CGzJs_Liang_To_Pile single;
    single.m_strFileStem = dir.path + "/single";
    single.m_pJieGouDuan = &segment;
    single.m_nZhuangNum = 1;
    ASSERT_EQ(single.LoadData_ZNL(), 1);
    const CJsBase_Zhuang fresh;
    EXPECT_EQ(single.m_aZhuang[0]->m_NL2.size(), fresh.m_NL2.size());
    EXPECT_EQ(single.m_aZhuang[0]->m_NL1.size(), 2u);
}

}  // namespace exchange_test
