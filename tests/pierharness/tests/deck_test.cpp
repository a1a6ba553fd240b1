// The deck fixture writer and command: a fresh write equals the committed
// fixture, the command takes it whole and passes its closed-form checks,
// and a damaged copy fails naming its first fault, left unchanged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace deck_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

const std::string kFixtures = PIERHARNESS_FIXTURES;

TEST(PhDeck, FreshWriteEqualsTheCommittedFixture) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    EXPECT_EQ(Bytes(dir.path + "/deck.xml"), Bytes(kFixtures + "/deck.xml"));
}

TEST(PhDeck, CommandTakesTheFixtureAndPassesItsChecks) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"deck", kFixtures, dir.path}, out, err), 0) << err << out;
    EXPECT_EQ(out.find("不符"), std::string::npos) << out;
    // The circular hole's closed forms, the single-hole pieces' warning.
    EXPECT_NE(out.find("孔形0: 面积 49087.385212 mm2, Ix 191747598.485705 mm4, 形心 125.000000 mm; "
                       "等效矩形 226.724921 x 216.506351"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("BAN[40].AIRSLAB[1]: 警告：孔洞数=1!"), std::string::npos) << out;
    // Every traced hole shape, every piece with joints or taper, every
    // member's solids have their check printed beside them.
    for (int shape = 0; shape <= 5; ++shape)
        EXPECT_NE(out.find("孔形" + std::to_string(shape) + " 多边形: 面积"), std::string::npos) << shape;
    EXPECT_EQ(out.find("不核对"), std::string::npos) << out;
    for (const char* joints : {"企口1: ", "企口2: ", "企口3: "})
        EXPECT_NE(out.find(joints), std::string::npos) << joints;
    EXPECT_NE(out.find("过程 216.506351/226.724921/196349.540849/250.000000/49087385.212341/216.506351/"),
              std::string::npos)
        << out;
    for (const char* solid : {"BAN[0]: 实体体积", "KCGJ[1]: 实体体积", "XICHUANZHU[1] 柱: 实体体积",
                              "XICHUANZHU[1] 帽: 实体体积"})
        EXPECT_NE(out.find(solid), std::string::npos) << solid;
    EXPECT_EQ(Bytes(dir.path + "/deck.xml"), Bytes(kFixtures + "/deck.xml"));
    for (const char* name : {"deck.txt", "deck.dxf", "deck3d.dxf"})
        EXPECT_TRUE(std::filesystem::file_size(dir.path + "/" + name) > 0) << name;
}

TEST(PhDeck, DamagedCopiesFailNamingTheirFirstFault) {
    const std::string members = Bytes(kFixtures + "/members.xml");
    const std::string deck = Bytes(kFixtures + "/deck.xml");
    const struct {
        const char* from;
        const char* to;
        const char* fault;
    } cases[] = {
        {"NUM=\"2\" JJ", "NUM=\"60\" JJ", "元素BAN的板块数超出范围：60（0…50）"},
        {"<HXPARA NUM=\"2\"", "<HXPARA NUM=\"3\"", "元素HXPARA的护舷排数超出范围：3（1…2）"},
        {"Num=\"4\"", "Num=\"101\"", "元素AIRSLAB的孔洞数超出范围：101（1…100）"},
        {"<HUXIANS", "<HUXIAN_", "缺少元素HUXIANS"},
    };
    for (const auto& c : cases) {
        std::string damaged = deck;
        const auto at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        damaged.replace(at, std::string(c.from).size(), c.to);
        Scratch in, outDir;
        ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/members.xml", members));
        ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/deck.xml", damaged));
        std::string out, err;
        EXPECT_EQ(RunHarness({"deck", in.path, outDir.path}, out, err), 1) << c.fault;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
        EXPECT_EQ(Bytes(in.path + "/deck.xml"), damaged);  // the copy is left as it was
        EXPECT_FALSE(std::filesystem::exists(outDir.path + "/deck.xml"));
    }
}

}  // namespace deck_test
