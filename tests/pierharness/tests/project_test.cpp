// The committed scheme: a fresh write equals it, the project command takes
// it with no check error and saves it unchanged, a copy cut short is
// refused and left as it was, the check command confirms it in batch, and
// a new scheme's files are written.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace project_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

// Takes the committed scheme through four harness commands: make-fixtures, project, check and new.
// Files are compared byte for byte, so a change in number format or attribute order fails as
// surely as a wrong value. Printed text is searched for the expected counts and for the absence of
// an error mark. Results go to scratch folders, and the committed scheme is only read by the
// tests.
const std::string kFixture = std::string(PIERHARNESS_FIXTURES) + "/pier-default";

TEST(PhProject, FreshWriteEqualsTheCommittedScheme) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    for (const char* name : {"pier.xml", "pier.cb"})
        EXPECT_EQ(Bytes(dir.path + "/pier-default/" + name), Bytes(kFixture + "/" + name)) << name;
}

TEST(PhProject, CommandTakesTheSchemeWithoutCheckErrors) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"project", kFixture, dir.path}, out, err), 0) << err << out;
    EXPECT_NE(out.find("Ver 5, ZTLX 1, 桩台 2"), std::string::npos) << out;
    EXPECT_NE(out.find("前桩台: 结构段 2"), std::string::npos) << out;
    EXPECT_NE(out.find("后桩台: 结构段 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("错误："), std::string::npos) << out;
    for (const char* name : {"pier.xml", "pier.cb"})
        EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixture + "/" + name)) << name;
    // Sections 1 and 8 must exist and section 9, checked below, must not, so a run that is one
    // section short or one too long fails.
    for (const char* name : {"zongtu.dxf", "select.dxf", "ground.dxf", "section-1.dxf", "section-8.dxf", "model3d.dxf"})
        EXPECT_TRUE(std::filesystem::exists(dir.path + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/section-9.dxf"));
}

TEST(PhProject, CopyCutShortIsRefusedAndLeftAsItWas) {
    const std::string whole = Bytes(kFixture + "/pier.xml");
    // Multiplying before dividing keeps the integer result close to two thirds: 3000 bytes leave
    // 2000.
    const std::string cut = whole.substr(0, whole.size() * 2 / 3);
    Scratch in, outDir;
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/pier.xml", cut));
    // The companion file is copied whole, so the refusal can come only from the shortened
    // pier.xml.
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/pier.cb", Bytes(kFixture + "/pier.cb")));
    std::string out, err;
    EXPECT_EQ(RunHarness({"project", in.path, outDir.path}, out, err), 1);
    // A search with start position 0 that returns 0 is a prefix test: the refusal must open the
    // error output.
    EXPECT_EQ(err.rfind("项目文件已损坏，未读入：", 0), 0u) << err;
    EXPECT_EQ(Bytes(in.path + "/pier.xml"), cut);
    EXPECT_FALSE(std::filesystem::exists(outDir.path + "/pier.xml"));
}

TEST(PhProject, CheckConfirmsAndNewWritesBothFiles) {
    std::string out, err;
    EXPECT_EQ(RunHarness({"check", kFixture}, out, err), 0) << err << out;
    EXPECT_NE(out.find("确定"), std::string::npos) << out;
    Scratch dir;
    ASSERT_EQ(RunHarness({"new", dir.path}, out, err), 0) << err;
    EXPECT_NE(Bytes(dir.path + "/pier.xml").find("<PDQWData Ver=\"5\" ZTLX=\"1\">"), std::string::npos);
    // This overload of file_size throws when the file does not exist, so a missing pier.cb fails
    // the test as an empty one does.
    EXPECT_TRUE(std::filesystem::file_size(dir.path + "/pier.cb") > 0);
}

}  // namespace project_test
