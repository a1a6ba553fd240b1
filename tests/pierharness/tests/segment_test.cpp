// The segment fixture writer and command: a fresh write equals the
// committed fixture, the command takes it whole with no check error and
// writes it back unchanged, and a copy cut inside the second segment fails
// naming the missing element.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace segment_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

const std::string kFixtures = PIERHARNESS_FIXTURES;

TEST(PhSegment, FreshWriteEqualsTheCommittedFixture) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    EXPECT_EQ(Bytes(dir.path + "/platform.xml"), Bytes(kFixtures + "/platform.xml"));
}

TEST(PhSegment, CommandTakesThePlatformWithoutCheckErrors) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"segment", kFixtures, dir.path}, out, err), 0) << err << out;
    EXPECT_NE(out.find("JGD1: 横轴 7, 纵轴 6, 交点 42, 内部交点 20, 短轴点 1"), std::string::npos) << out;
    EXPECT_NE(out.find("JGD2: 横轴 5, 纵轴 6, 交点 30, 内部交点 12, 短轴点 0"), std::string::npos) << out;
    EXPECT_EQ(out.find("错误："), std::string::npos) << out;
    // The transverse line through the point has one record more.
    EXPECT_NE(out.find("横轴(3)[5]:"), std::string::npos) << out;
    EXPECT_EQ(out.find("横轴(2)[5]:"), std::string::npos) << out;
    EXPECT_EQ(Bytes(dir.path + "/platform.xml"), Bytes(kFixtures + "/platform.xml"));
    for (const char* name : {"plan.dxf", "model3d.dxf", "section-1-1.dxf", "section-1-5.dxf", "section-2-3.dxf"})
        EXPECT_TRUE(std::filesystem::file_size(dir.path + "/" + name) > 0) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/section-2-4.dxf"));
}

TEST(PhSegment, CutCopyFailsNamingTheMissingElement) {
    const std::string whole = Bytes(kFixtures + "/platform.xml");
    const std::size_t second = whole.find("<JGD ID=\"2\"");
    ASSERT_NE(second, std::string::npos);
    const std::string cut = whole.substr(0, whole.find("<BAN ", second));
    Scratch in, outDir;
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/platform.xml", cut));
    std::string out, err;
    EXPECT_EQ(RunHarness({"segment", in.path, outDir.path}, out, err), 1);
    EXPECT_NE(err.find("缺少元素BAN"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(outDir.path + "/platform.xml"));
}

}  // namespace segment_test
