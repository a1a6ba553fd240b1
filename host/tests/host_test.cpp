/*
 * Launches the test plug-in and program through quayhost::LaunchTool from a scratch install
 * folder, then checks the report, the window titles, the message boxes, the current folder and the
 * record the tool writes. The fixture builds one set of services that its launches share: the
 * install folder, a window that records titles and a backend that records message boxes. A test
 * copies binaries in first, launches, and reads the record afterwards. A missing record file
 * stands for a tool that was not run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <ui/requests.h>
#include <winport/message_box.h>
#include <winport/module.h>
#include <winport/paths.h>

#include "quayhost/host.h"
#include "test_install.h"

namespace {

using host_test::TestInstall;
using quayhost::LaunchResult;
namespace fs = std::filesystem;

// Records what the host asks of its window, and whether the tool had run
// by then.
class RecordingWindow : public quayhost::HostWindow {
public:
    explicit RecordingWindow(const TestInstall& install) : install_(install) {}
    void ShowMinimised(const std::string& title) override {
        titles.push_back(title);
        // The tool writes the record file, so its presence here means the call came before the
        // title. The OR keeps a true from an earlier call.
        toolHadRun = toolHadRun || fs::exists(install_.RecordFile());
    }
    // The address serves as an identity for the owner check of the message-box test. No ui::Window
    // lies behind it, so it must not be dereferenced.
    const ui::Window* Owner() const override { return reinterpret_cast<const ui::Window*>(this); }

    std::vector<std::string> titles;
    bool toolHadRun = false;

private:
    const TestInstall& install_;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(install.Ok());
        services.installFolder = install.Install();
        services.window = &window;
        services.messages = &boxes;
        // Only the path is set here. The folder is left unmade, so that a test can tell whether
        // the host made it.
        work = install.Outside("TYL1/");
    }

    // Fills the command line's five fields directly, without SplitHostCommandLine, so a comma in a
    // value stays in that value.
    quayhost::LaunchReport Launch(const std::string& code, const std::string& pluginPath,
                                  const std::string& entryExport, const std::string& title = "土压力-A1") {
        return quayhost::LaunchTool({work, code, pluginPath, entryExport, title}, services);
    }

    // Declared before the window, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    TestInstall install;
    RecordingWindow window{install};
    winport::RecordingMessageBoxBackend boxes;
    quayhost::HostServices services;
    std::string work;
};

TEST_F(HostTest, CallsTheEntryInTheShapeItsCodeAsks) {
    const std::string earth = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string floe = install.Add(RECORD_TOOL, "PDQW/FloeLoad.so");
    const std::string pile = install.Add(RECORD_TOOL, "PDQW/TubeShaft.so");
    install.Add(TEST_SHAFT_CATALOG, "PDQW/ShaftCatalog.so");
    const std::string folder = winport::FolderOf(pile);

    struct Case {
        std::string code, plugin, entry, title;
        // Compared as a whole map, so an extra key fails as well as a missing one. BHZ lists no
        // work key: its record must not show a work folder.
        std::map<std::string, std::string> expected;
        bool workFolderMade;
    };
    const std::vector<Case> cases = {
        {"TYL", earth, "ZADEZUZ_TuYaLi", "土压力-A1",
         {{"export", "ZADEZUZ_TuYaLi"}, {"window", "null"}, {"work", work}, {"work_existed", "1"},
          {"title", "土压力-A1"}, {"cwd", install.Install() + "GRQW"}, {"shell", ""}},
         true},
        {"BHZ", floe, "BingHeZaiJS", "冰荷载",
         {{"export", "BingHeZaiJS"}, {"window", "null"}, {"title", "冰荷载"}, {"cwd", install.Install() + "PDQW"},
          {"shell", ""}},
         false},
        {"PHC", pile, "ZADEZUZ_PHCPile", "预应力PHC桩-P",
         {{"export", "ZADEZUZ_PHCPile"}, {"window", "null"}, {"work", work}, {"work_existed", "1"},
          {"db", folder + "DataBase/标准构件.db"}, {"title", "预应力PHC桩-P"}, {"cwd", install.Install() + "PDQW"},
          {"shell", ""}},
         true},
        {"DGZ", pile, "ZADEZUZ_LargePile", "预应力大管桩",
         {{"export", "ZADEZUZ_LargePile"}, {"window", "null"}, {"work", work}, {"work_existed", "1"},
          {"db", folder + "DataBase/标准构件.db"}, {"title", "预应力大管桩"}, {"cwd", install.Install() + "PDQW"},
          {"shell", ""}},
         true},
    };
    for (const Case& c : cases) {
        // Without this, a launch that did not reach its tool would be judged by the record of the
        // case before it.
        fs::remove(install.RecordFile());
        // Starting without the folder gives work_existed its meaning: a value of 1 shows that the
        // host made the folder before the call. It also keeps the TYL folder from failing the BHZ
        // case, which expects none.
        fs::remove_all(work);
        const auto report = Launch(c.code, c.plugin, c.entry, c.title);
        EXPECT_EQ(report.result, LaunchResult::EntryCalled) << c.code << ": " << report.reason;
        EXPECT_EQ(install.Record(), c.expected) << c.code;
        EXPECT_EQ(fs::exists(work), c.workFolderMade) << c.code;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(HostTest, RestoresTheFolderAndFreesThePlugin) {
    const std::string plugin = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    const std::string before = winport::CurrentFolder();
    ASSERT_EQ(Launch("TYL", plugin, "ZADEZUZ_TuYaLi").result, LaunchResult::EntryCalled);
    // Shows that the folder did change for the call, without which the next check would prove
    // nothing.
    EXPECT_EQ(install.Record()["cwd"], install.Install() + "GRQW");
    EXPECT_EQ(winport::CurrentFolder(), before);
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(plugin));
}

TEST_F(HostTest, ShowsTheTitleBeforeTheCall) {
    const std::string plugin = install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    ASSERT_EQ(Launch("TYL", plugin, "ZADEZUZ_TuYaLi", "土压力-A,1").result, LaunchResult::EntryCalled);
    EXPECT_EQ(window.titles, std::vector<std::string>{"土压力-A,1"});
    EXPECT_FALSE(window.toolHadRun);
    EXPECT_EQ(ui::ApplicationTitle(), "土压力-A,1");
}

TEST_F(HostTest, MissingExportMakesNoFolderAndCallsNothing) {
    // A plug-in file of the table's folder without the table's entry.
    const std::string plugin = install.Add(TEST_SHAFT_CATALOG, "GRQW/EarthThrust.so");
    const auto report = Launch("TYL", plugin, "ZADEZUZ_TuYaLi");
    EXPECT_EQ(report.result, LaunchResult::ExportMissing);
    EXPECT_FALSE(report.Ran());
    EXPECT_FALSE(report.reason.empty());
    // The entry has to be looked up before the work folder is made, or a failed launch would leave
    // an empty folder behind.
    EXPECT_FALSE(fs::exists(work));
    EXPECT_FALSE(fs::exists(install.RecordFile()));
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(plugin));
}

TEST_F(HostTest, PileToolsNeedShaftCatalogBesideThePlugin) {
    const std::string plugin = install.Add(RECORD_TOOL, "PDQW/TubeShaft.so");
    const std::string before = winport::CurrentFolder();
    // Beside the host's own folder is not beside the plug-in.
    install.Add(TEST_SHAFT_CATALOG, "ShaftCatalog.so");
    const auto report = Launch("PHC", plugin, "ZADEZUZ_PHCPile");
    EXPECT_EQ(report.result, LaunchResult::ShaftCatalogMissing);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "加载ShaftCatalog.so失败，因此这个程序未能正常启动。重新安装应用程序可能会修复此问题。");
    EXPECT_EQ(shown[0].caption, "提示");
    EXPECT_EQ(shown[0].flags, winport::MB_OK);
    EXPECT_EQ(shown[0].owner, window.Owner());
    EXPECT_FALSE(fs::exists(install.RecordFile()));
    EXPECT_FALSE(fs::exists(work));
    EXPECT_EQ(winport::CurrentFolder(), before);
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(plugin));
}

TEST_F(HostTest, RefusesPluginsOutsideTheInstallFolder) {
    install.Add(RECORD_TOOL, "GRQW/EarthThrust.so");
    fs::copy_file(RECORD_TOOL, install.Outside("x.so"));
    fs::create_symlink(install.Outside("x.so"), install.Install() + "GRQW/Link.so");
    // Each must give PathRefused rather than PluginMissing, also where no file exists. Install()
    // ends in a slash; the last entry swaps it for x/, so .../install/ becomes .../installx/,
    // which a comparison without the slash would take for the install folder.
    const std::string refused[] = {
        "GRQW/EarthThrust.so",            // relative
        install.Outside("x.so"),          // elsewhere
        install.Install() + "../x.so",    // climbs out
        install.Install() + "GRQW/Link.so",  // a link that points out
        install.Install().substr(0, install.Install().size() - 1) + "x/GRQW/EarthThrust.so",  // a sibling's prefix
    };
    for (const std::string& path : refused) {
        const auto report = Launch("TYL", path, "ZADEZUZ_TuYaLi");
        EXPECT_EQ(report.result, LaunchResult::PathRefused) << path;
        EXPECT_NE(report.reason.find(path), std::string::npos) << report.reason;
        EXPECT_FALSE(fs::exists(install.RecordFile())) << path;
        EXPECT_FALSE(winport::Module::IsLoadedInProcess(install.Outside("x.so")));
    }
    EXPECT_FALSE(fs::exists(work));
    // A comma in the work path shifts the fields: the line is refused for
    // its field count, and the reason names the comma.
    const HostCommandLine shifted = SplitHostCommandLine(
        install.Outside("a") + "," + install.Outside("x.so") + "/,TYL," + install.Install() +
        "GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力");
    // Split at its commas the line gives a, x.so/, TYL, the plug-in, the entry and the title, six
    // fields. Read by position, the third would make TYL the plug-in path.
    const auto shiftedReport = quayhost::LaunchTool(shifted, services);
    EXPECT_EQ(shiftedReport.result, LaunchResult::CommandLineRefused);
    EXPECT_NE(shiftedReport.reason.find("6 comma-separated fields, not 5 (a comma inside a value"), std::string::npos)
        << shiftedReport.reason;
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

TEST_F(HostTest, EmptyPluginPathEndsTheRun) {
    // Two commas in a row still make five fields, the third one empty, so the count is right and
    // the empty path is what ends the run.
    const auto report = quayhost::LaunchTool(SplitHostCommandLine("/w/,TYL,,ZADEZUZ_TuYaLi,土压力"), services);
    EXPECT_EQ(report.result, LaunchResult::NoPluginPath);
    EXPECT_FALSE(report.Ran());
    EXPECT_TRUE(window.titles.empty());
}

TEST_F(HostTest, OutsideProgramsRunToTheirEndWithoutAWindow) {
    for (const char* code : {"FF", "HMKT"}) {
        fs::remove(install.RecordFile());
        const std::string program = install.Add(RECORD_PROGRAM, "PDQW/DotNetTool/RustGuard.so");
        const std::string before = winport::CurrentFolder();
        const auto report = Launch(code, program, "", "");
        EXPECT_EQ(report.result, LaunchResult::ProgramRan) << code << ": " << report.reason;
        // The program sleeps before it records: it has ended by now.
        const auto record = install.Record();
        EXPECT_EQ(record.at("argc"), "1");
        EXPECT_EQ(record.at("program"), program);
        // The program runs in the caller's folder, unlike a plug-in, which gets its own.
        // CurrentFolder() ends in a slash and the recorded path does not, hence the added one.
        EXPECT_EQ(record.at("cwd") + "/", before);
    }
    EXPECT_TRUE(window.titles.empty());
    EXPECT_FALSE(fs::exists(work));
}

TEST_F(HostTest, OutsideProgramsMustExistAndBeExecutable) {
    const std::string program = install.Install() + "PDQW/DotNetTool/RustGuard.so";
    EXPECT_EQ(Launch("FF", program, "").result, LaunchResult::PluginMissing);
    install.Add(TEST_SHAFT_CATALOG, "PDQW/DotNetTool/RustGuard.so");
    // The copy takes over the source's permissions, so the execute bits are removed to get a file
    // that exists but cannot be started.
    fs::permissions(program, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::remove);
    EXPECT_EQ(Launch("FF", program, "").result, LaunchResult::ProgramNotStarted);
    // Outside the install folder nothing is started, executable or not.
    EXPECT_EQ(Launch("HMKT", RECORD_PROGRAM, "").result, LaunchResult::PathRefused);
    EXPECT_FALSE(fs::exists(install.RecordFile()));
}

}  // namespace
