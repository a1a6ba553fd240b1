// The built programs, run as the launcher and the tool tests run them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "run_program.h"
#include "test_install.h"

namespace {

using host_test::ProgramRun;
using host_test::RunProgram;
using host_test::TestInstall;
namespace fs = std::filesystem;

class ProgramsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.Ok()); }
    // Each run truncates the same stderr file, so errors holds the output of this run alone.
    ProgramRun RunIn(const std::string& program, const std::vector<std::string>& args) {
        return RunProgram(program, args, install.Outside("stderr.txt"));
    }
    TestInstall install;
};

TEST_F(ProgramsTest, QuayHostRunsAPluginOfItsInstallation) {
    // A copy of the host, so that its install folder holds the test plug-in.
    const std::string host = install.AddProgram(QUAYHOST_PROGRAM, "QuayHost");
    const std::string plugin = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string work = install.Outside("TYL1/");
    // The host takes its five fields as one argument, joined by commas.
    const ProgramRun run = RunIn(host, {work + ",TYL," + plugin + ",ZADEZUZ_TuYaLi,土压力-A1"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const auto record = install.Record();
    EXPECT_EQ(record.at("export"), "ZADEZUZ_TuYaLi");
    EXPECT_EQ(record.at("work"), work);
    EXPECT_EQ(record.at("title"), "土压力-A1");
    EXPECT_EQ(record.at("cwd"), install.Install() + "GRQW");
    EXPECT_TRUE(winport::FolderExists(work));
}

TEST_F(ProgramsTest, QuayHostRefusesAndSaysWhyOnOneLine) {
    fs::copy_file(RECORD_TOOL, install.Outside("x.so"));
    const std::string refused = install.Outside("x.so");
    // The file in the first case exists, so the refusal is about where it lies: the host is run
    // from where it was built, and the scratch folder is outside that. With no argument at all the
    // count is still 1, since an empty line splits into one empty field.
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"/tmp/TYL1/,TYL," + refused + ",ZADEZUZ_TuYaLi,土压力-A1"}, refused},
        {{"/tmp/TYL1/"}, "1 comma-separated fields, not 5"},
        {{}, "1 comma-separated fields, not 5"},
        // A second argument is refused, not ignored.
        {{"/tmp/TYL1/,TYL," + refused + ",ZADEZUZ_TuYaLi,土压力-A1", "x"}, "2 arguments, not 1"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunIn(QUAYHOST_PROGRAM, c.args);
        EXPECT_NE(run.exitCode, 0);
        // One newline in the whole output means that no other message, from Qt for instance, came
        // with the reason.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

TEST_F(ProgramsTest, QuayHostSaysWhichPluginIsNotBuiltYet) {
    const std::string host = install.AddProgram(QUAYHOST_PROGRAM, "QuayHost");
    // In the batch shell its message box answers itself.
    const auto env = host_test::EnvironmentWithout({"QUAY_SHELL"}, {"QUAY_SHELL=batch"});
    // RunIn passes no environment, so RunProgram is called directly. env replaces the whole
    // environment and therefore carries over what TestInstall set, such as QUAY_RECORD.
    const ProgramRun run =
        RunProgram(host, {"/tmp/TYL1/,TYL," + install.Install() + "GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力-A1"},
                   install.Outside("stderr.txt"), &env);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("GRQW/EarthThrust.so: 该工具尚未提供"), std::string::npos) << run.errors;
}

TEST_F(ProgramsTest, QuayrunRunsTheToolInTheBatchShell) {
    const std::string quayrun = install.AddProgram(QUAYRUN_PROGRAM, "quayrun");
    install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const ProgramRun run = RunIn(quayrun, {"TYL", install.Outside("ex1")});
    // The test plug-in calculates nothing: a run without a completed
    // calculation is not a success.
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("TYL: the dialog ended without a calculation"), std::string::npos) << run.errors;
    const auto record = install.Record();
    EXPECT_EQ(record.at("export"), "ZADEZUZ_TuYaLi");
    // The folder was given without a slash, so quayrun has added it.
    EXPECT_EQ(record.at("work"), install.Outside("ex1/"));
    EXPECT_EQ(record.at("title"), "土压力");
    // TestInstall unsets QUAY_SHELL, so this value comes from quayrun itself.
    EXPECT_EQ(record.at("shell"), "batch");
}

TEST_F(ProgramsTest, QuayrunSaysWhatIsMissing) {
    const std::string quayrun = install.AddProgram(QUAYRUN_PROGRAM, "quayrun");
    const ProgramRun missing = RunIn(quayrun, {"TYL", install.Outside("ex1")});
    EXPECT_NE(missing.exitCode, 0);
    // Compared whole, so that any further output fails the test.
    EXPECT_EQ(missing.errors, "quayrun: GRQW/EarthThrust.so: not built\n");
    // No plug-in has been added yet, and these codes are turned down with a single line too; its
    // text is not checked.
    for (const char* code : {"FF", "HMKT", "X"}) {
        const ProgramRun refused = RunIn(quayrun, {code, install.Outside("ex1")});
        EXPECT_NE(refused.exitCode, 0) << code;
        EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1) << refused.errors;
    }
    install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    // With EarthThrust.so now present, BLL must still ask for its own plug-in and not run the one
    // that is there.
    const ProgramRun otherTool = RunIn(quayrun, {"BLL", install.Outside("ex1")});
    EXPECT_NE(otherTool.exitCode, 0);
    EXPECT_NE(otherTool.errors.find("GRQW/WaveThrust.so: not built"), std::string::npos);
    // Covers every run above, since nothing in this test removes the record.
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

}  // namespace
