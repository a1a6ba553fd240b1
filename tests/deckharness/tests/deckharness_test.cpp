// The deck harness: fresh fixtures equal the committed ones, the slab
// command passes its checks on the plate fixtures and leaves a field that
// reads back, damaged files fail naming their line, and the wave command
// passes its checks.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <calcframe/chang.h>
#include <winport/text_file.h>

#include "harness_runs.h"

namespace deckharness_test {

using deckharnesstest::Bytes;
using deckharnesstest::kFixtures;
using deckharnesstest::RunHarness;
using deckharnesstest::Scratch;

// Binary mode keeps the line ends as given. The stream is a temporary, so the file is flushed and
// closed before the harness reads it.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The same command also writes the load files; this test compares only the three slabs and the
// wave input.
TEST(DhFixtures, FreshWriteEqualsTheCommittedFixtures) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    for (const char* name : {"deck-ss.txt", "deck-clamped.txt", "deck-mixed.txt", "wave.txt"})
        EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixtures + "/" + name)) << name;
}

TEST(DhSlab, PlateFixturesPassTheirChecks) {
    for (const char* name : {"deck-ss", "deck-clamped"}) {
        Scratch dir;
        std::string out, err;
        ASSERT_EQ(RunHarness({"slab", kFixtures + "/" + name + ".txt", dir.path}, out, err), 0) << err << out;
        EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
        // Each slab has its own reference solution, so the line asked for depends on the fixture;
        // without it, a run that skipped the comparison would still show no FAILED.
        EXPECT_NE(out.find(std::string(name) == "deck-ss" ? "navier centre Mx" : "clamped centre Mx"), std::string::npos);
        EXPECT_NE(out.find("case 1 reactions"), std::string::npos);
        CChang field;
        std::FILE* f = std::fopen((dir.path + "/slab.chg").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // Reading the field back with CChang's own loader proves that the file is complete, and
        // the triangle count that it is more than an empty field.
        EXPECT_EQ(field.LoadData(f), 1);
        std::fclose(f);
        EXPECT_GT(field.m_aTri.size(), 100u);
        for (int q = 1; q <= 6; ++q) EXPECT_TRUE(std::filesystem::exists(dir.path + "/band-" + std::to_string(q) + ".dxf"));
    }
}

TEST(DhSlab, DamagedFileNamesItsLine) {
    Scratch dir;
    std::string text = Bytes(kFixtures + "/deck-mixed.txt");
    // The third line (the slab's first) with a value that is not a number.
    const std::size_t second = text.find('\n', text.find('\n') + 1);
    // Only one character is replaced: a line starting with 4.0 would then start with nan.0.
    text.replace(second + 1, 1, "nan");
    const std::string path = dir.path + "/damaged.txt";
    WriteBytes(path, text);
    std::string out, err;
    EXPECT_EQ(RunHarness({"slab", path, dir.path}, out, err), 1);
    EXPECT_NE(err.find("line "), std::string::npos) << err;
    WriteBytes(path, "Other,1\n");
    EXPECT_EQ(RunHarness({"slab", path, dir.path}, out, err), 1);
    EXPECT_NE(err.find("line 1 "), std::string::npos) << err;
}

// The reports are compared byte for byte besides the command's own checks, so a value that drifts
// within the command's tolerance still shows up.
TEST(DhWave, ValuesMatchTheirIndependentValues) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"wave", kFixtures + "/wave.txt", dir.path}, out, err), 0) << err << out;
    EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
    EXPECT_EQ(Bytes(dir.path + "/wave-report.txt"), Bytes(kFixtures + "/wave-report.txt"));
    EXPECT_EQ(Bytes(dir.path + "/uplift-report.txt"), Bytes(kFixtures + "/uplift-report.txt"));
}

}  // namespace deckharness_test
