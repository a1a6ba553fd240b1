// The built programs, run as the launcher and the tool tests run them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <algorithm>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "test_install.h"

extern char** environ;

namespace {

using host_test::TestInstall;
namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string errors;  // what the program wrote to stderr
};

// Runs the program with its stderr in a file, and waits for it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& errorFile) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun run;
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    winport::ReadFileBytes(errorFile, run.errors);
    return run;
}

class ProgramsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.Ok()); }
    ProgramRun RunIn(const std::string& program, const std::vector<std::string>& args) {
        return RunProgram(program, args, install.Outside("stderr.txt"));
    }
    TestInstall install;
};

TEST_F(ProgramsTest, QuayHostRunsAPluginOfItsInstallation) {
    // A copy of the host, so that its install folder holds the test plug-in.
    const std::string host = install.Add(QUAYHOST_PROGRAM, "QuayHost");
    const std::string plugin = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string work = install.Outside("TYL1/");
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
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"/tmp/TYL1/,TYL," + refused + ",ZADEZUZ_TuYaLi,土压力-A1"}, refused},
        {{"/tmp/TYL1/"}, "no plug-in path"},
        {{}, "no plug-in path"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunIn(QUAYHOST_PROGRAM, c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

TEST_F(ProgramsTest, QuayHostSaysWhichPluginIsNotBuiltYet) {
    const std::string host = install.Add(QUAYHOST_PROGRAM, "QuayHost");
    const ProgramRun run =
        RunIn(host, {"/tmp/TYL1/,TYL," + install.Install() + "GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力-A1"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("GRQW/EarthThrust.so: not yet built"), std::string::npos) << run.errors;
}

TEST_F(ProgramsTest, QuayrunRunsTheToolInTheBatchShell) {
    const std::string quayrun = install.Add(QUAYRUN_PROGRAM, "quayrun");
    install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const ProgramRun run = RunIn(quayrun, {"TYL", install.Outside("ex1")});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const auto record = install.Record();
    EXPECT_EQ(record.at("export"), "ZADEZUZ_TuYaLi");
    EXPECT_EQ(record.at("work"), install.Outside("ex1/"));
    EXPECT_EQ(record.at("title"), "土压力");
    EXPECT_EQ(record.at("shell"), "batch");
}

TEST_F(ProgramsTest, QuayrunSaysWhatIsMissing) {
    const std::string quayrun = install.Add(QUAYRUN_PROGRAM, "quayrun");
    const ProgramRun missing = RunIn(quayrun, {"TYL", install.Outside("ex1")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_EQ(missing.errors, "quayrun: GRQW/EarthThrust.so: not built\n");
    for (const char* code : {"FF", "HMKT", "X"}) {
        const ProgramRun refused = RunIn(quayrun, {code, install.Outside("ex1")});
        EXPECT_NE(refused.exitCode, 0) << code;
        EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1) << refused.errors;
    }
    install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const ProgramRun otherTool = RunIn(quayrun, {"BLL", install.Outside("ex1")});
    EXPECT_NE(otherTool.exitCode, 0);
    EXPECT_NE(otherTool.errors.find("GRQW/WaveThrust.so: not built"), std::string::npos);
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

}  // namespace
