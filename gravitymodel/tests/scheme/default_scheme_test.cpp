// The committed default project and scheme equal a fresh write, read back
// unchanged, and survive damage.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>

#include "../../scheme/tools/default_scheme.h"
#include "qbtest/scratch_folder.h"

namespace {

using namespace gravitymodel;

const std::filesystem::path kFolder = std::filesystem::path(GRAVITYMODEL_FIXTURES) / "scheme" / "default";

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GmSchemeFixture, CommittedFilesEqualAFreshWrite) {
    calcframe::Scoped<std::string> exe(G_strExePath, GRAVITYMODEL_PLUGIN_DIR);
    const CGRQWGongCheng project;
    ASSERT_FALSE(project.MatGJ.empty());
    CGRQWFangAn scheme;
    MakeDefaultScheme(project, scheme);
    // On a difference: rebuild and run gravitymodel_default_scheme into the
    // fixture folder (see the scheme part's cmake file).
    EXPECT_EQ(FileBytes(kFolder / "project.txt"), ProjectBytes(project));
    EXPECT_EQ(FileBytes(kFolder / "scheme.txt"), SchemeBytes(scheme));

    CGRQWGongCheng projectBack;
    ASSERT_EQ(projectBack.LoadData((kFolder / "project.txt").string()), 1);
    EXPECT_EQ(ProjectBytes(projectBack), ProjectBytes(project));
    CGRQWFangAn schemeBack;
    schemeBack.CreateData();
    auto f = calcframe::TextFile::Open((kFolder / "scheme.txt").string(), "rt");
    ASSERT_EQ(schemeBack.Load_Data(f.get()), 1);
    EXPECT_EQ(SchemeBytes(schemeBack), SchemeBytes(scheme));
}

TEST(GmSchemeFixture, WrittenIntoAFolder) {
    calcframe::Scoped<std::string> exe(G_strExePath, GRAVITYMODEL_PLUGIN_DIR);
    const qbtest::ScratchFolder scratch("gm_scheme_fixture_write");
    const std::filesystem::path& dir = scratch.dir();
    ASSERT_EQ(WriteDefaultScheme(dir), 1);
    EXPECT_EQ(FileBytes(dir / "scheme.txt"), FileBytes(kFolder / "scheme.txt"));
    EXPECT_EQ(FileBytes(dir / "project.txt"), FileBytes(kFolder / "project.txt"));
    EXPECT_EQ(WriteDefaultScheme(dir / "missing"), 0);
}

// Damaged copies of the scheme record: every read returns 0 or 1 and ends
// without harm (the sanitizers watch); a seeded sample of byte changes and
// cuts in the header and the first section lines, where the scheme's own
// reader works (the section's readers have their own tests).
TEST(GmSchemeFixture, DamagedSchemeRecords) {
    const std::string bytes = FileBytes(kFolder / "scheme.txt");
    ASSERT_GT(bytes.size(), 200u);
    const std::size_t head = 200;
    std::mt19937 rng(37);
    for (int trial = 0; trial < 30; ++trial) {
        std::string damaged = bytes;
        const std::size_t at = rng() % head;
        switch (trial % 3) {
            case 0: damaged[at] = static_cast<char>(rng() & 0xFF); break;
            case 1: damaged.erase(at, 1 + rng() % 8); break;
            default: damaged.resize(at); break;
        }
        CGRQWFangAn scheme;
        scheme.CreateData();
        auto f = calcframe::TextFile::FromBytes(damaged);
        const int rc = scheme.Load_Data(f.get());
        ASSERT_TRUE(rc == 0 || rc == 1) << trial;
    }
}

}  // namespace
