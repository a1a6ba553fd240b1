// The slab's load set: defaults, copies, list sizes, the check and the
// load block.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <yxbgeom/yxb_hezai.h>

namespace loads_test {

using calcframe::TextFile;

std::string SaveLoads(const CYxbHeZai& h) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(h.SaveData(f.get()), 1);
    return f->Bytes();
}

int LoadLoads(CYxbHeZai& h, std::string bytes) {
    auto f = TextFile::FromBytes(std::move(bytes));
    return h.LoadData(f.get());
}

// Builds a set with each kind of load. A count is only a request until the matching Resize call
// applies it, so the entries may be filled only afterwards.
CYxbHeZai FullSet() {
    CYxbHeZai h;
    h.m_fDead = 5.5f;
    h.m_fQuasiFactor = 0.6f;
    h.m_nJunZaiCount = 2;
    h.ResizeJunZai();
    h.m_aJunZai[1].m_nKind = 1;
    h.m_aJunZai[1].m_fValue = 3.25f;
    h.m_aJunZai[1].m_QuYu.m_aBian[2].m_ptStart = CFPoint(0.5f, 1.5f);
    // Moving a start point leaves the neighbouring edge's stored end behind until Relink brings
    // them together again.
    h.m_aJunZai[1].m_QuYu.Relink();
    h.m_nJiZhongCount = 1;
    h.ResizeJiZhong();
    h.m_aJiZhong[0].m_Point = CFPoint(1.5f, 2.0f);
    h.m_aJiZhong[0].m_fValue = 30;
    h.m_nXianZaiCount = 1;
    h.ResizeXianZai();
    h.m_aXianZai[0].m_ptStart = CFPoint(0.5f, 0.5f);
    h.m_aXianZai[0].m_ptEnd = CFPoint(2.5f, 0.5f);
    h.m_aXianZai[0].m_fQ1 = 2;
    h.m_aXianZai[0].m_fQ2 = 4;
    // Numbers are refreshed after the lists have reached their final size.
    h.RenumberJiZhong();
    h.RenumberXianZai();
    return h;
}

TEST(YxbLoads, DefaultsAndANewUniformLoad) {
    CYxbHeZai h;
    EXPECT_FLOAT_EQ(h.m_fDead, 4.0f);
    EXPECT_FLOAT_EQ(h.m_fLive, 2.0f);
    EXPECT_FLOAT_EQ(h.m_fUnitWeight, 25.0f);
    EXPECT_FLOAT_EQ(h.m_fDeadFactor, 1.2f);
    EXPECT_FLOAT_EQ(h.m_fLiveFactor, 1.4f);
    EXPECT_FLOAT_EQ(h.m_fQuasiFactor, 0.5f);
    EXPECT_STREQ(kYxbHeZaiKindTexts[0], "恒载");
    EXPECT_STREQ(kYxbHeZaiKindTexts[1], "活载");
    const std::string bytes = SaveLoads(h);
    // The surrounding newlines pin the complete line, including field widths and the absence of
    // trailing values.
    EXPECT_NE(bytes.find("\n   1.200,   1.400,   0.500, 100.000, 100.000, 0\n"), std::string::npos);

    CYxbJuBuJunZai u;
    EXPECT_EQ(u.m_nKind, 0);
    EXPECT_EQ(u.m_fValue, 0);
    ASSERT_EQ(u.m_QuYu.m_aBian.size(), 3u);
    EXPECT_FLOAT_EQ(u.m_QuYu.m_aBian[1].m_ptStart.x, 1);
    EXPECT_FLOAT_EQ(u.m_QuYu.m_aBian[2].m_ptStart.y, 1);
    auto f = TextFile::ToMemory();
    u.SaveData(f.get());
    // The nested search finds the second newline, so only the first two lines are compared. The 3
    // is the corner count of the default triangle.
    EXPECT_EQ(f->Bytes().substr(0, f->Bytes().find('\n', f->Bytes().find('\n') + 1) + 1), "-1, 0,0.000000\n-1,3\n");
}

TEST(YxbLoads, BlockRoundTripAndTheWideFactorLine) {
    const CYxbHeZai h = FullSet();
    const std::string bytes = SaveLoads(h);
    CYxbHeZai back;
    ASSERT_EQ(LoadLoads(back, bytes), 1);
    EXPECT_EQ(SaveLoads(back), bytes);
    EXPECT_EQ(back.m_nJunZaiCount, 2);
    EXPECT_FLOAT_EQ(back.m_aJunZai[1].m_QuYu.m_aBian[1].m_ptEnd.y, 1.5f);  // relinked
    EXPECT_FLOAT_EQ(back.m_aXianZai[0].m_fQ2, 4);

    // "%8.3f" fields read whatever their width.
    std::string wide = bytes;
    const std::string line = "   1.200,   1.400,   0.600, 100.000, 100.000, 0";
    ASSERT_NE(wide.find(line), std::string::npos);
    // Same values count, but without padding: the reader must go by the commas and not by column
    // positions.
    wide.replace(wide.find(line), line.size(), "1.3,1.5,0.7,90,80,3");
    ASSERT_EQ(LoadLoads(back, wide), 1);
    EXPECT_FLOAT_EQ(back.m_fDeadFactor, 1.3f);
    EXPECT_FLOAT_EQ(back.m_fReserved2, 80);
    EXPECT_EQ(back.m_nReserved, 3);
}

TEST(YxbLoads, NegativeCountStopsTheBlock) {
    CYxbHeZai h = FullSet();
    std::string bytes = SaveLoads(h);
    // The concentrated count line follows the second uniform load's region.
    const std::size_t at = bytes.find("\n1\n0, 0,30.000000\n");
    ASSERT_NE(at, std::string::npos);
    // Replaces the three characters of the count line and leaves the load behind it in place.
    bytes.replace(at, 3, "\n-1\n");
    CYxbHeZai read;
    EXPECT_EQ(LoadLoads(read, bytes), 0);
    // Loading is not all or nothing here: what came before the bad count stays in the object,
    // including both uniform loads, while the concentrated list remains empty.
    EXPECT_FLOAT_EQ(read.m_fDead, 5.5f);
    EXPECT_FLOAT_EQ(read.m_fQuasiFactor, 0.6f);
    EXPECT_EQ(read.m_aJunZai.size(), 2u);
    EXPECT_TRUE(read.m_aJiZhong.empty());
    // A count the bytes left cannot hold.
    CYxbHeZai huge;
    // The count is refused as a whole, with no entries created for it.
    EXPECT_EQ(LoadLoads(huge, "4,2,25\n1.2,1.4,0.5,100,100,0\n99999999\n"), 0);
    EXPECT_TRUE(huge.m_aJunZai.empty());
    EXPECT_EQ(huge.LoadData(nullptr), 0);
    EXPECT_EQ(huge.SaveData(nullptr), 0);
}

TEST(YxbLoads, ListSizesCopiesAndNumbers) {
    CYxbHeZai h = FullSet();
    h.m_nCurJunZai = 1;
    h.m_nJunZaiCount = 1;
    h.ResizeJunZai();
    // Shrinking to one entry pulls the current index from 1 back to 0, the last valid position.
    EXPECT_EQ(h.m_nCurJunZai, 0);
    EXPECT_EQ(h.m_aJunZai.size(), 1u);
    h.m_nJunZaiCount = 3;
    h.m_nCurJunZai = 2;
    h.ResizeJunZai();
    // Index 2 is valid once the list has three entries, so growing leaves it alone.
    EXPECT_EQ(h.m_nCurJunZai, 2);
    EXPECT_EQ(h.m_aJunZai[2].m_nKind, 0);

    h.m_nJiZhongCount = 7;  // requested, not yet applied
    CYxbHeZai copy;
    copy = h;
    // The copy takes its count from the list, which holds one load, and not from the pending
    // request of 7.
    EXPECT_EQ(copy.m_nJiZhongCount, 1);
    EXPECT_EQ(copy.m_nJunZaiCount, 3);
    EXPECT_EQ(copy.m_nCurJunZai, 2);
    // Saving also goes by the list size; otherwise the pending 7 would make the two blocks differ.
    EXPECT_EQ(SaveLoads(copy), SaveLoads(h));

    h.m_aXianZai.resize(3);
    h.RenumberXianZai();
    // Renumbering sets the count from the list, the reverse of Resize. Stored numbers start at 0,
    // so the third load has number 2.
    EXPECT_EQ(h.m_nXianZaiCount, 3);
    EXPECT_EQ(h.m_aXianZai[2].m_nNo, 2);
    h.SetDefault();
    EXPECT_TRUE(h.m_aJunZai.empty());
    EXPECT_EQ(h.m_nXianZaiCount, 0);
    EXPECT_FLOAT_EQ(h.m_fDead, 4.0f);
}

TEST(YxbLoads, CheckOfTheLocalLoads) {
    // Messages are kept in global state, so those left by other tests would spoil the count below.
    calcframe::ResetMessageState();
    CYxbHeZai h = FullSet();
    h.m_aXianZai[0].m_ptEnd = h.m_aXianZai[0].m_ptStart;  // coinciding points: a warning
    std::string name;
    // A warning does not fail the check, yet the name of the load concerned is still handed back.
    // Names count from 1, unlike the stored numbers.
    EXPECT_EQ(h.Check(name), 1);
    EXPECT_EQ(name, "局部线性荷载1");
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].code, 0);
    EXPECT_EQ(messages[0].text, "局部线性荷载1中两作用点的距离太近小于0.01m!");

    // A clockwise region fails under the load's name.
    calcframe::ResetMessageState();
    // Exchanging two of the triangle's three corners reverses its direction. Relink must follow,
    // since the edges still hold the old end points.
    std::swap(h.m_aJunZai[1].m_QuYu.m_aBian[1].m_ptStart, h.m_aJunZai[1].m_QuYu.m_aBian[2].m_ptStart);
    h.m_aJunZai[1].m_QuYu.Relink();
    EXPECT_EQ(h.Check(name), 0);
    EXPECT_EQ(name, "局部均布荷载2");
    ASSERT_FALSE(calcframe::Messages().empty());
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the load's name.
    EXPECT_EQ(calcframe::Messages().back().text.rfind("局部均布荷载2", 0), 0u);
    EXPECT_EQ(JS_ERROR_CODE, 301);
}

}  // namespace loads_test
