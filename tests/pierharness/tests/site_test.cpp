// The site fixture writer and command: a fresh write equals the committed
// fixture, the command takes it whole and passes its residual and layer
// checks, and damaged copies fail naming their first fault.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "harness_test_support.h"
#include "pierharness/registry.h"

namespace site_test {

using pierharness_test::Scratch;
using pierharness_test::RunHarness;
using pierharness_test::Bytes;

// Checks the site command on four input files that are read together, first as committed and then
// with one of them damaged. The good run must print the expected figures and write all four files
// back byte for byte. Each damaged run must exit with 1, name the fault and leave no site.txt in
// the output folder. A last run checks that the reported line number of a shortened ship-load file
// matches a count made here.
const std::string kFixtures = PIERHARNESS_FIXTURES;
const char* const kFiles[] = {"site.txt", "profiles.xml", "machines.xml", "ships.cb"};

TEST(PhSite, FreshWriteEqualsTheCommittedFixture) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    for (const char* name : kFiles) EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixtures + "/" + name)) << name;
}

TEST(PhSite, CommandTakesTheFixtureAndPassesItsChecks) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"site", kFixtures, dir.path}, out, err), 0) << err << out;
    EXPECT_EQ(out.find("不符"), std::string::npos) << out;
    // The searched text stops at 84.37, so further digits of the wavelength are left open. The
    // displacements below are matched by their leading digits in the same way.
    EXPECT_NE(out.find("设计高水位(m): 水深 16.640 m, 周期 8.000 s, 波长 84.37"), std::string::npos) << out;
    EXPECT_NE(out.find("运动黏滞系数 1.310000"), std::string::npos) << out;
    // x 20: backfill 10, excavation 6, stratum 0 above the excavation.
    EXPECT_NE(out.find("直桩 x=20: 顶高程 10.000000 m\n  -1 回填土: 4.000000 m\n  1 粉质黏土: 4.200000 m\n"
                       "  2 中砂: 20.800000 m\n  Σ 29.000000 m"),
              std::string::npos)
        << out;
    // This pile runs 5 across and 30 down, a slope of 1 to 6.
    EXPECT_NE(out.find("斜桩 (24, 20)-(29, -10)"), std::string::npos) << out;
    EXPECT_NE(out.find("满载排水量 68183."), std::string::npos) << out;
    EXPECT_NE(out.find("半载排水量 44053.7"), std::string::npos) << out;
    EXPECT_NE(out.find("破断力 340 kN"), std::string::npos) << out;
    for (const char* name : kFiles) EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixtures + "/" + name)) << name;
    for (const char* name : {"profiles.dxf", "machines.dxf"})
        EXPECT_GT(std::filesystem::file_size(dir.path + "/" + name), 0u) << name;
}

TEST(PhSite, DamagedCopiesFailNamingTheirFirstFault) {
    const std::string ships = Bytes(kFixtures + "/ships.cb");
    // The cut falls just after the first newline at or past the middle, so the kept part ends with
    // a whole line. With 1000 bytes and that newline at 520, half is 521.
    const std::size_t half = ships.find('\n', ships.size() / 2) + 1;
    struct Case {
        const char* file;
        std::string content;
        std::string fault;
    };
    // ASSERT macros return without a value and cannot be used in a lambda that returns a string.
    // EXPECT_NE records a missing pattern instead, and the following test keeps replace from being
    // called with npos.
    auto replaced = [](const std::string& file, const std::string& from, const std::string& to) {
        std::string bytes = Bytes(kFixtures + "/" + file);
        const auto at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
    // The patterns include text around each count so that the search does not stop at another
    // equal number. The faults are beginnings of messages, without the values that follow.
    const Case cases[] = {
        {"ships.cb", ships.substr(0, half), "船舶荷载记录不完整：缺少第"},
        {"site.txt", replaced("site.txt", "\n2\n2,", "\n11\n2,"), "钻孔数超出范围"},
        {"profiles.xml", replaced("profiles.xml", "NUM=\"2\" VER", "NUM=\"21\" VER"), "元素TRPM的段数超出范围"},
        {"machines.xml", replaced("machines.xml", "NLUN=\"6\"", "NLUN=\"101\""), "元素LJ的车轮数超出范围"},
    };
    for (const Case& c : cases) {
        Scratch in, outDir;
        for (const char* name : kFiles)
            ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/" + name,
                                                 std::string(name) == c.file ? c.content : Bytes(kFixtures + "/" + name)));
        std::string out, err;
        EXPECT_EQ(RunHarness({"site", in.path, outDir.path}, out, err), 1) << c.fault;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
        // The output must be absent whichever of the four inputs is damaged, even when site.txt
        // itself is whole.
        EXPECT_FALSE(std::filesystem::exists(outDir.path + "/site.txt"));
    }
    // The missing line is named: the ship-load record breaks off after `half`.
    Scratch in, outDir;
    for (const char* name : kFiles)
        ASSERT_TRUE(winport::WriteFileAtomic(in.path + "/" + name,
                                             std::string(name) == "ships.cb" ? ships.substr(0, half)
                                                                             : Bytes(kFixtures + "/" + name)));
    std::string out, err;
    // The exit code is not checked again, as the first case above already ran the same shortened
    // content.
    RunHarness({"site", in.path, outDir.path}, out, err);
    int lines = 0;
    for (std::size_t i = 0; i < half; ++i) lines += ships[i] == '\n';
    EXPECT_NE(err.find("缺少第" + std::to_string(lines + 1) + "行"), std::string::npos) << err;
}

}  // namespace site_test
