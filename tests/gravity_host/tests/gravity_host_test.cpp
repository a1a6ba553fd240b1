// The harness calls WaveThrust's host entry on the committed scheme: the
// tool's files, the summaries and the scheme saved with the computed loads;
// plug-ins outside the installation and unknown exports are refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>

#include "gravityhost/gravity_host.h"

namespace {

namespace fs = std::filesystem;
using gravityhost::GravityHostOptions;
using gravityhost::RunGravityHostEntry;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GravityHost : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gravityhost-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        scratch = pattern;
        options.installFolder = GRAVITYHOST_INSTALL;
        options.plugin = "GRQW/WaveThrust.so";
        options.entry = "JiSuanBoLangLi";
        options.fixture = GRAVITYHOST_FIXTURE;
        options.work = (scratch / "work").string();
    }
    void TearDown() override { fs::remove_all(scratch); }

    fs::path scratch;
    GravityHostOptions options;
};

TEST_F(GravityHost, WaveThrustHostRunEndToEnd) {
    const auto run = RunGravityHostEntry(options);
    ASSERT_TRUE(run.called) << run.error;
    EXPECT_EQ(run.result, 1);
    const fs::path work = options.work;
    for (const char* name : {"BoLangLi.dat", "BoLangLi.res", "BoLangLi_jt0.dxf", "BoLangLi_jt1.dxf",
                             "BoLangLi_jss0.rtf", "BoLangLi_jss1.rtf", "BoLangLi_jss2.rtf", "project.txt", "scheme.txt"})
        EXPECT_TRUE(fs::exists(work / name)) << name;
    EXPECT_FALSE(fs::exists(work / "ZTWDTmp.dxf"));
    const std::string dat = ReadAll(work / "BoLangLi.dat");
    EXPECT_EQ(dat.rfind("2\n", 0), 0u) << dat;
    EXPECT_NE(dat.find("0,0.000000,1.000000,0"), std::string::npos) << dat;
    EXPECT_EQ(ReadAll(work / "BoLangLi.res"), "BLLRes10\n");

    // The saved scheme holds computed loads: profiles with points.
    gravitymodel::CGRQWFangAn saved;
    saved.CreateData();
    auto f = calcframe::TextFile::Open((work / "scheme.txt").string(), "rt");
    ASSERT_EQ(saved.Load_Data(f.get()), 1);
    const auto& waves = saved.DuanMian->HeZai.Wave;
    EXPECT_TRUE(std::any_of(waves.begin(), waves.end(), [](const auto& w) { return w.Crest.PointCount() > 1; }));
}

TEST_F(GravityHost, RefusesWhatItMustNotLoad) {
    GravityHostOptions outside = options;
    outside.plugin = "/usr/lib/x86_64-linux-gnu/libc.so.6";
    EXPECT_FALSE(RunGravityHostEntry(outside).called);
    GravityHostOptions missing = options;
    missing.entry = "NoSuchEntry";
    const auto run = RunGravityHostEntry(missing);
    EXPECT_FALSE(run.called);
    EXPECT_NE(run.error.find("NoSuchEntry"), std::string::npos);
    GravityHostOptions noFixture = options;
    noFixture.fixture = (scratch / "none").string();
    EXPECT_FALSE(RunGravityHostEntry(noFixture).called);
}

}  // namespace
