// The pile fixture and command: a fresh write equals the committed scheme,
// the command meets every closed form and writes its files only into its
// out folder, and a copy cut short is refused naming what was damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace pile_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

const std::string kFixture = std::string(PIERHARNESS_FIXTURES) + "/pile";

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

TEST(PhPile, FreshWriteEqualsTheCommittedFixture) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    for (const char* name : {"pier.xml", "pier.cb"})
        EXPECT_EQ(Bytes(dir.path + "/pile/" + name), Bytes(kFixture + "/" + name)) << name;
}

TEST(PhPile, CommandMeetsTheClosedFormsAndWritesOnlyItsOutFolder) {
    Scratch dir;
    const auto fixture = Listing(kFixture);
    std::string out, err;
    ASSERT_EQ(RunHarness({"pile", kFixture, dir.path + "/out"}, out, err), 0) << err << out;
    EXPECT_NE(out.find("桩 6, 闭合式: 符合"), std::string::npos) << out;
    EXPECT_EQ(out.find("超差"), std::string::npos) << out;
    // The forces of the bent calculation reached each calculation pile.
    EXPECT_NE(out.find("桩 0 (混凝土方桩, 力 100.0)"), std::string::npos) << out;
    EXPECT_NE(out.find("桩 3 (PHC桩, 力 400.0)"), std::string::npos) << out;
    EXPECT_EQ(Listing(kFixture), fixture);
    std::set<std::string> expected{"bent.zcs", "bent.znl", "pile-qk.rtf"};
    for (int k = 0; k < 6; ++k) expected.insert("pile-" + std::to_string(k) + ".dat");
    EXPECT_EQ(Listing(dir.path + "/out"), expected);
}

TEST(PhPile, CopyCutShortIsRefusedNamingTheElement) {
    Scratch in, out;
    const std::string whole = Bytes(kFixture + "/pier.xml");
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/pier.xml", whole.substr(0, whole.size() / 2)));
    std::string text, err;
    EXPECT_EQ(RunHarness({"pile", in.path, out.path + "/out"}, text, err), 1);
    EXPECT_EQ(err.rfind("项目文件已损坏，未读入：", 0), 0u) << err;
    EXPECT_NE(err.find("缺少元素"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(out.path + "/out"));
}

}  // namespace pile_test
