// The harness calls a recording test plug-in in a scratch install folder
// (what the entry is handed, the saved project and scheme carrying its
// changes, what is refused without a call), and WaveThrust's host entry on
// the committed scheme: the tool's files, the summaries and the scheme
// saved with the computed loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <map>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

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

    // Options for the recording plug-in copied into a scratch install folder.
    GravityHostOptions RecorderOptions() const {
        const fs::path install = scratch / "install";
        fs::create_directories(install / "GRQW");
        fs::copy_file(GRAVITYHOST_RECORDER, install / "GRQW" / "Recorder.so", fs::copy_options::overwrite_existing);
        GravityHostOptions recorder = options;
        recorder.installFolder = install.string();
        recorder.plugin = "GRQW/Recorder.so";
        recorder.entry = "RecordHostEntry";
        recorder.title = "重力式码头 A";
        return recorder;
    }

    fs::path scratch;
    GravityHostOptions options;
};

// The record.txt the recording plug-in writes: its key=value lines.
std::map<std::string, std::string> Record(const fs::path& work) {
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadAll(work / "record.txt"));
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

TEST_F(GravityHost, EntryGetsTheHostsObjectsAndItsChangesAreSaved) {
    GravityHostOptions recorder = RecorderOptions();
    recorder.work = (scratch / "runs" / "a").string();  // not there yet
    const auto run = RunGravityHostEntry(recorder);
    ASSERT_TRUE(run.called) << run.error;
    EXPECT_EQ(run.result, 7);  // the entry's own result, passed on
    EXPECT_EQ(run.listing, (std::vector<std::string>{"project.txt", "record.txt", "scheme.txt"}));

    const auto record = Record(recorder.work);
    EXPECT_EQ(record.at("window"), "null");
    EXPECT_EQ(record.at("project"), "set");
    EXPECT_EQ(record.at("scheme"), "set");
    EXPECT_EQ(record.at("work"), recorder.work + "/");
    EXPECT_EQ(record.at("title"), "重力式码头 A");

    // The saved files hold the fixture with the entry's changes.
    gravitymodel::CGRQWGongCheng fixtureProject, savedProject;
    ASSERT_EQ(fixtureProject.LoadData(std::string(GRAVITYHOST_FIXTURE) + "/project.txt"), 1);
    ASSERT_EQ(savedProject.LoadData(recorder.work + "/project.txt"), 1);
    EXPECT_EQ(savedProject.BaseInfo.ProjectNumber, "recorded");
    EXPECT_EQ(savedProject.BaseInfo.WharfName, fixtureProject.BaseInfo.WharfName);
    EXPECT_DOUBLE_EQ(savedProject.BaseInfo.WharfTop, fixtureProject.BaseInfo.WharfTop);
    gravitymodel::CGRQWFangAn saved;
    saved.CreateData();
    auto f = calcframe::TextFile::Open(recorder.work + "/scheme.txt", "rt");
    ASSERT_EQ(saved.Load_Data(f.get()), 1);
    EXPECT_EQ(saved.Text3, "recorded: 重力式码头 A");
    ASSERT_TRUE(saved.DuanMian);
    EXPECT_EQ(saved.DuanMian->HeZai.Wave.size(), 15u);
}

TEST_F(GravityHost, RefusesWithoutCallingTheEntry) {
    const GravityHostOptions recorder = RecorderOptions();
    // The same plug-in where the build left it, outside the install folder.
    GravityHostOptions outside = recorder;
    outside.plugin = GRAVITYHOST_RECORDER;
    // A relative name that climbs out of the install folder to it.
    GravityHostOptions climbing = recorder;
    climbing.plugin = fs::relative(GRAVITYHOST_RECORDER, recorder.installFolder).string();
    // A link inside the install folder that leads out of it.
    fs::create_symlink(GRAVITYHOST_RECORDER, fs::path(recorder.installFolder) / "GRQW" / "Linked.so");
    GravityHostOptions linked = recorder;
    linked.plugin = "GRQW/Linked.so";
    GravityHostOptions unknownEntry = recorder;
    unknownEntry.entry = "NoSuchEntry";
    GravityHostOptions noFixture = recorder;
    noFixture.fixture = (scratch / "none").string();
    GravityHostOptions noWork = recorder;
    noWork.work.clear();

    const std::pair<const char*, const GravityHostOptions*> cases[] = {
        {"outside", &outside},          {"climbing", &climbing},    {"linked", &linked},
        {"unknown entry", &unknownEntry}, {"no fixture", &noFixture}, {"no work", &noWork}};
    for (const auto& [name, refused] : cases) {
        const auto run = RunGravityHostEntry(*refused);
        EXPECT_FALSE(run.called) << name;
        EXPECT_FALSE(run.error.empty()) << name;
        EXPECT_FALSE(fs::exists(fs::path(recorder.work) / "record.txt")) << name;
    }
    EXPECT_NE(RunGravityHostEntry(unknownEntry).error.find("NoSuchEntry"), std::string::npos);
}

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

}  // namespace
