// What QuayHost refuses and how a tool that cannot start, or that ends the
// process itself, is reported.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <winport/message_box.h>
#include <winport/module.h>

#include "quayhost/host.h"
#include "run_program.h"
#include "test_install.h"

namespace {

using host_test::TestInstall;
using quayhost::LaunchResult;
namespace fs = std::filesystem;

class NoWindow : public quayhost::HostWindow {
public:
    void ShowMinimised(const std::string&) override {}
    // The address only marks which window a box was given. No ui::Window stands behind it, so it
    // may be compared but not read through.
    const ui::Window* Owner() const override { return reinterpret_cast<const ui::Window*>(this); }
};

// One fixture under two suite names, through the aliases below. The services point to window and
// boxes, so these are declared first and outlive them.
class HostRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(install.Ok());
        services.installFolder = install.Install();
        services.window = &window;
        services.messages = &boxes;
        work = install.Outside("work/");
    }
    quayhost::LaunchReport Launch(const std::string& workPath, const std::string& code, const std::string& plugin,
                                  const std::string& entry) {
        return quayhost::LaunchTool({workPath, code, plugin, entry, "T"}, services);
    }
    TestInstall install;
    NoWindow window;
    winport::RecordingMessageBoxBackend boxes;
    quayhost::HostServices services;
    std::string work;
};

using HostFailureBox = HostRun;
using HostHardening = HostRun;

// Three ways to fail after the command line was accepted. The missing file lies under the install
// folder, so LaunchTool answers PluginMissing and not PathRefused; the text file is found but does
// not load; the last library loads but lacks the entry. Each goes through FailedToStart, which
// shows the box and puts the path in it.
TEST_F(HostFailureBox, AToolThatCannotStartShowsOneBox) {
    const std::string missing = install.Install() + "GRQW/EarthThrust.so";
    const std::string bare = install.Add(TEST_SHAFT_CATALOG, "GRQW/StabilityArc.so");
    const std::string notElf = install.Install() + "GRQW/WaveThrust.so";
    ASSERT_TRUE(winport::WriteFileAtomic(notElf, "not a library"));
    const struct {
        std::string code, plugin, entry;
        LaunchResult result;
        std::string mentions;
    } cases[] = {
        {"TYL", missing, "ZADEZUZ_TuYaLi", LaunchResult::PluginMissing, missing},
        {"BLL", notElf, "ZADEZUZ_BoLangLi", LaunchResult::LoadFailed, notElf},
        {"ZTWD", bare, "ZADEZUZ_ZhengTiWenDing", LaunchResult::ExportMissing, "\"ZADEZUZ_ZhengTiWenDing\""},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        const auto report = Launch(work, c.code, c.plugin, c.entry);
        EXPECT_EQ(report.result, c.result) << c.plugin;
        const auto shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 1u) << c.plugin;
        EXPECT_EQ(shown[0].caption, "提示");
        EXPECT_NE(shown[0].text.find(c.plugin), std::string::npos) << shown[0].text;
        EXPECT_NE(shown[0].text.find(c.mentions), std::string::npos) << shown[0].text;
        EXPECT_EQ(shown[0].owner, window.Owner());
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

TEST_F(HostFailureBox, QuayHostInTheBatchShellSaysItWithoutAsking) {
    const std::string host = install.AddProgram(QUAYHOST_PROGRAM, "QuayHost");
    const std::string missing = install.Install() + "GRQW/EarthThrust.so";
    const auto env = host_test::EnvironmentWithout({"QUAY_SHELL"}, {"QUAY_SHELL=batch"});
    const auto run = host_test::RunProgram(host, {work + ",TYL," + missing + ",ZADEZUZ_TuYaLi,T"},
                                           install.Outside("err.txt"), &env);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("工具未能启动"), std::string::npos) << run.errors;
    // The box puts path and reason on separate lines, while the report joins them with a colon, so
    // this looks for the report and the check above for the box.
    EXPECT_NE(run.errors.find(missing + ": 该工具尚未提供"), std::string::npos) << run.errors;
}

// RefuseCommandLine looks the code up first, exactly as written, and then compares the entry with
// that row's own. RECORD_TOOL exports every tool entry, so ZADEZUZ_TuYaLi is present in both files
// and only the table can refuse it. abort and dlopen are C library functions; they are refused
// before any library is loaded. BHZ calls its entry with two arguments, so a three-argument one
// would read a title that was never passed.
TEST_F(HostHardening, ExportsOutsideThePluginOrTheTableAreRefused) {
    const std::string earth = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string floe = install.Add(RECORD_TOOL, "PDQW/FloeLoad.so");
    const struct {
        std::string code, plugin, entry;
        LaunchResult result;
        std::string mentions;
    } cases[] = {
        // Codes outside the tool table choose nothing, whatever the export.
        {"XT", earth, "abort", LaunchResult::CodeRefused, "\"XT\""},
        {"ZZZ", earth, "ZADEZUZ_TuYaLi", LaunchResult::CodeRefused, "\"ZZZ\""},
        {"tyl", earth, "ZADEZUZ_TuYaLi", LaunchResult::CodeRefused, "\"tyl\""},
        {"", earth, "dlopen", LaunchResult::CodeRefused, "\"\""},
        {"TYL", earth, "ZADEZUZ_BoLangLi", LaunchResult::ExportRefused, "ZADEZUZ_BoLangLi"},  // another tool's entry
        {"BHZ", floe, "ZADEZUZ_TuYaLi", LaunchResult::ExportRefused, "ZADEZUZ_TuYaLi"},  // a three-argument entry
        {"TYL", earth, "abort", LaunchResult::ExportRefused, "abort"},
    };
    for (const auto& c : cases) {
        const auto report = Launch(work, c.code, c.plugin, c.entry);
        EXPECT_EQ(report.result, c.result) << c.code << " " << c.entry << ": " << report.reason;
        EXPECT_NE(report.reason.find(c.mentions), std::string::npos) << report.reason;
        EXPECT_EQ(report.reason.find('\n'), std::string::npos) << report.reason;
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
    EXPECT_FALSE(fs::exists(work));
    // The same file and folder with the right entry do run, so the refusals above came from the
    // code and entry and not from the setup.
    EXPECT_EQ(Launch(work, "TYL", earth, "ZADEZUZ_TuYaLi").result, LaunchResult::EntryCalled);
}

// Plug-ins load only from the tool table's folders, never from among the
// program's own libraries, even under a registered code.
TEST_F(HostHardening, PluginsOnlyFromThePluginFolders) {
    for (const std::string& place : {std::string("libWinPort.so"), std::string("lib/EarthThrust.so"),
                                     std::string("GRQW/sub/EarthThrust.so")}) {
        // Each file exists inside the install folder, so ResolveInsideInstallFolder accepts it and
        // the comparison with the table's folders has to refuse it. As the file exists, the branch
        // for a missing plug-in, which would show a box, is not taken.
        const std::string plugin = install.Add(RECORD_TOOL, place);
        const auto report = Launch(work, "TYL", plugin, "ZADEZUZ_TuYaLi");
        EXPECT_EQ(report.result, LaunchResult::PathRefused) << place << ": " << report.reason;
        // Loading alone already runs a library's initialisers, so it is not enough that the entry
        // was not called.
        EXPECT_FALSE(winport::Module::IsLoadedInProcess(plugin)) << place;
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(HostHardening, UnusableWorkPathsAreRefusedBeforeLoading) {
    const std::string earth = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string file = install.Outside("a-file");
    winport::WriteFileAtomic(file, "x");
    // The last two reach the file by different steps. With only a trailing slash, the slash is
    // dropped and stat finds a file. With below/, stat fails, the search goes up one component,
    // and the nearest part that exists is a file.
    const std::string refusedEarly[] = {"", "relative/", "TYL1", file, file + "/", file + "/below/"};
    for (const std::string& path : refusedEarly) {
        const HostCommandLine fields{path, "TYL", earth, "ZADEZUZ_TuYaLi", "T"};
        ASSERT_TRUE(quayhost::RefuseCommandLine(fields).has_value()) << path;
        EXPECT_EQ(quayhost::RefuseCommandLine(fields)->result, LaunchResult::WorkPathRefused) << path;
        EXPECT_EQ(quayhost::LaunchTool(fields, services).result, LaunchResult::WorkPathRefused) << path;
        EXPECT_FALSE(winport::Module::IsLoadedInProcess(earth));
    }
    // Longer than PATH_MAX: refused before any of its folders is made.
    std::string deep = install.Outside("deep/");
    while (deep.size() < PATH_MAX + 10) deep += "abcdefghijklmnopqrstuvwxyz0123456789/";
    // Each added component is 36 characters, short enough for a file name, so only the total
    // length is at fault.
    EXPECT_EQ(Launch(deep, "TYL", earth, "ZADEZUZ_TuYaLi").result, LaunchResult::WorkPathRefused);
    EXPECT_FALSE(fs::exists(install.Outside("deep")));
    // The install folder itself, however written.
    for (const std::string& same : {install.Install(), install.Install() + "GRQW/.."})
        EXPECT_EQ(Launch(same, "TYL", earth, "ZADEZUZ_TuYaLi").result, LaunchResult::WorkPathRefused) << same;
    // A folder the file system will not make (even for root).
    EXPECT_EQ(Launch("/proc/quaybench-no/", "TYL", earth, "ZADEZUZ_TuYaLi").result, LaunchResult::WorkPathRefused);
    // Root may pass the access check on /proc; the plug-in is then loaded, and CreateFolders fails
    // in CallEntry before the entry is called. Either way nothing is recorded.
    EXPECT_FALSE(fs::exists(install.RecordFile()));
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_TRUE(boxes.Shown().empty());
    // The title-only tool needs no work folder.
    const std::string floe = install.Add(RECORD_TOOL, "PDQW/FloeLoad.so");
    EXPECT_EQ(Launch("", "BHZ", floe, "BingHeZaiJS").result, LaunchResult::EntryCalled);
}

// The first four lines must fail for their own reason and not for the display, which shows that
// the command line is checked first. The last is accepted and gets as far as the display.
TEST_F(HostHardening, QuayHostRefusesBadArgumentsWithoutADisplay) {
    const std::string host = install.AddProgram(QUAYHOST_PROGRAM, "QuayHost");
    const std::string earth = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const auto env = host_test::EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    const struct {
        std::string arg, mentions;
    } cases[] = {
        {"relative/,TYL," + earth + ",ZADEZUZ_TuYaLi,T", "not absolute"},
        {work + ",TYL," + earth + ",abort,T", "abort"},
        {"", "fields, not 5"},
        {work + ",ZZZ," + earth + ",ZADEZUZ_TuYaLi,T", "\"ZZZ\" refused"},
        {work + ",TYL," + earth + ",ZADEZUZ_TuYaLi,T", "no display"},  // a good line still needs one
    };
    for (const auto& c : cases) {
        const auto run = host_test::RunProgram(host, {c.arg}, install.Outside("err.txt"), &env);
        EXPECT_EQ(run.exitCode, 1) << c.arg << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

// Runs as a separate process, since exit would end the test program too. The entry calls exit(7)
// while EntryRun is alive, so EndDuringEntry flushes the streams and ends the process with
// _exit(7); exit handlers and destructors registered earlier are skipped.
TEST_F(HostHardening, AToolThatCallsExitEndsTheHostWithItsStatus) {
    const std::string host = install.AddProgram(QUAYHOST_PROGRAM, "QuayHost");
    const std::string plugin = install.Add(MISBEHAVING_TOOL, "GRQW/EarthThrust.so");
    const auto env = host_test::EnvironmentWithout({"QUAY_MISBEHAVE"}, {"QUAY_MISBEHAVE=exit"});
    const auto run = host_test::RunProgram(host, {work + ",TYL," + plugin + ",ZADEZUZ_TuYaLi,T"},
                                           install.Outside("err.txt"), &env);
    EXPECT_EQ(run.signal, 0) << run.errors;
    EXPECT_EQ(run.exitCode, 7) << run.errors;
    EXPECT_EQ(run.errors.find("ERROR"), std::string::npos) << run.errors;
}

}  // namespace
