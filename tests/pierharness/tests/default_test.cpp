// The default command on the committed scheme: the project file saved as
// read, the exchange files and beam records written and read back equal,
// every precast length at its hand value, the member dialog's commands at
// the host and its selection record; a damaged project is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <winport/text_file.h>

#include "harness_test_support.h"

namespace default_test {

using pierharness_test::Bytes;
using pierharness_test::RunHarness;
using pierharness_test::Scratch;

const std::string kFixture = std::string(PIERHARNESS_FIXTURES) + "/pier-default";

TEST(PhDefault, SchemeToBeamsTablesAndTheMemberDialog) {
    Scratch dir;
    const std::string run = dir.path + "/out";
    std::string out, err;
    ASSERT_EQ(RunHarness({"default", kFixture, run}, out, err), 0) << err << out;
    EXPECT_EQ(Bytes(run + "/pier.xml"), Bytes(kFixture + "/pier.xml"));
    for (const char* name : {"seg1.zcs", "seg1.znl", "beam-0.dat", "beam-1.dat", "beam-3.dat", "tables.rtf"})
        EXPECT_TRUE(std::filesystem::exists(run + "/" + name)) << name;
    EXPECT_EQ(out.find("超差"), std::string::npos) << out;
    EXPECT_NE(out.find("预制长"), std::string::npos) << out;
    // Model saves first; note and help reach only the dialog.
    EXPECT_NE(out.find("命令窗口收到: save calculate read save write results exit"), std::string::npos) << out;
    // Current member 1 (the header's second value), the only one calculated.
    const std::string selection = Bytes(run + "/GJ_Sel1.dat");
    EXPECT_EQ(selection.find(",1\n0,1\n1,1\n0,1\n"), selection.find(',')) << selection;
}

TEST(PhDefault, DamagedProjectIsRefused) {
    Scratch in, out;
    const std::string whole = Bytes(kFixture + "/pier.xml");
    ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/pier.xml", whole.substr(0, whole.size() / 3)));
    std::string text, err;
    EXPECT_EQ(RunHarness({"default", in.path, out.path + "/run"}, text, err), 1);
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(RunHarness({"default", in.path}, text, err), 2);
}

}  // namespace default_test
