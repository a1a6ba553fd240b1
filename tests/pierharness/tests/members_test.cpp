// The members fixture writer and command: a fresh write equals the
// committed fixtures, the command takes them whole and checks the prism
// volumes, and a damaged copy fails with its first fault, left unchanged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace members_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

// Runs the harness in-process on the committed fixtures and on damaged copies, and judges it by
// exit code, printed text and files left behind. Output goes to scratch folders, so the committed
// files serve as input and as the expected bytes. Exit code 0 means the run passed, 1 that the
// input was refused, and 2 that the command was not known.
const std::string kFixtures = PIERHARNESS_FIXTURES;

TEST(PhMembers, FreshWriteEqualsTheCommittedFixtures) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    EXPECT_NE(out.find("members"), std::string::npos);
    for (const char* name : {"members.xml", "crane.txt"})
        EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixtures + "/" + name)) << name;
}

TEST(PhMembers, CommandTakesTheFixturesAndChecksEveryVolume) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"members", kFixtures, dir.path}, out, err), 0) << err << out;
    EXPECT_EQ(Bytes(dir.path + "/members.xml"), Bytes(kFixtures + "/members.xml"));
    EXPECT_EQ(out.find("不符"), std::string::npos) << out;
    // Every beam reported; the composite longitudinal shape-0 beam cut back
    // by 1000 − 250 mm on both caps.
    std::size_t lines = 0;
    for (char c : out) lines += c == '\n';
    // Counting newlines fixes the report at 26 lines, so a dropped or extra line fails even when
    // the searched phrases are all present.
    EXPECT_EQ(lines, 24u + 2u);
    EXPECT_NE(out.find("L[1] 形状0 WZ1 施工1: 平面 (0.0, 4250.0)-(5250.0, 4750.0) mm"), std::string::npos) << out;
    EXPECT_NE(out.find("L[3] 形状1 WZ1 施工0: 平面 (6000.0, 8500.0)-(9750.0, 9500.0) mm"), std::string::npos) << out;
    for (const char* name : {"members.txt", "members.dxf", "members3d.dxf"})
        EXPECT_TRUE(std::filesystem::file_size(dir.path + "/" + name) > 0) << name;
}

TEST(PhMembers, DamagedCopiesFailWithTheirFirstFault) {
    const std::string xml = Bytes(kFixtures + "/members.xml");
    const std::string crane = Bytes(kFixtures + "/crane.txt");
    // Cutting just before this tag leaves the text ahead of it whole, so the missing element is
    // the first thing reported.
    const auto cut = xml.find("<XHLS");
    ASSERT_NE(cut, std::string::npos);
    std::string nanBeam = xml;
    // The 5 is the length of the searched text, from the space to the opening quote. The
    // replacement then runs up to the closing quote, so the first XS value becomes nan and the XML
    // stays well formed.
    const auto xs = nanBeam.find(" XS=\"") + 5;
    nanBeam.replace(xs, nanBeam.find('"', xs) - xs, "nan");
    // Each case damages one of the two files and keeps the other whole, which ties the reported
    // fault to that file.
    const struct {
        std::string xml, crane, fault;
    } cases[] = {
        {xml.substr(0, cut), crane, "缺少元素XHLS"},
        {nanBeam, crane, "元素L的属性XS不是有限数值"},
        {xml, "M2,X,5,30,115,26,17.5,5\n", "门机的支腿数超出范围：5（0…4）"},
    };
    for (const auto& c : cases) {
        // Fresh folders for each case keep one case's files from affecting the next case's checks.
        Scratch in, outDir;
        ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/members.xml", c.xml));
        ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/crane.txt", c.crane));
        std::string out, err;
        EXPECT_EQ(RunHarness({"members", in.path, outDir.path}, out, err), 1) << c.fault;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
        EXPECT_EQ(Bytes(in.path + "/members.xml"), c.xml);  // the copy is left as it was
        EXPECT_FALSE(std::filesystem::exists(outDir.path + "/members.xml"));
    }
}

TEST(PhMembers, UnknownCommandShowsTheUsage) {
    std::string out, err;
    EXPECT_EQ(RunHarness({"nothing"}, out, err), 2);
    EXPECT_NE(err.find("members <fixture-dir> <out-dir>"), std::string::npos);
    EXPECT_NE(err.find("make-fixtures <dir>"), std::string::npos);
}

}  // namespace members_test
