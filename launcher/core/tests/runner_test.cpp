#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <winport/message_box.h>
#include <winport/paths.h>
#include <winport/text_file.h>

#include "launcher/runner.h"
#include "scratch_folder.h"

namespace {

using winport_test::ScratchFolder;
namespace fs = std::filesystem;

// A scratch install folder whose "QuayHost" records its arguments into a
// folder of its own, with a recording message-box backend installed.
class RunToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        install = scratch.File("install/");
        records = scratch.File("records/");
        ASSERT_TRUE(winport::CreateFolders(install));
        ASSERT_TRUE(winport::CreateFolders(records));
        fs::copy_file(LAUNCHER_ARGV_RECORDER, install + kHostProgramName);
        // The started host reads this variable to find the records folder, so it must be set
        // before the first start. TearDown removes it again, because it belongs to the whole test
        // process.
        ASSERT_EQ(::setenv("ARGV_RECORD_DIR", records.c_str(), 1), 0);
    }
    void TearDown() override { ::unsetenv("ARGV_RECORD_DIR"); }

    std::vector<std::string> RecordFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(records)) {
            // A name ending in .part is a record still being written; the helper renames it once
            // it is whole.
            if (entry.path().extension() != ".part") files.push_back(entry.path().string());
        }
        return files;
    }

    // Waits for `count` records of started hosts (they run detached).
    std::vector<std::string> WaitForRecords(std::size_t count) const {
        // After 20 seconds the files found so far are returned, so callers must check the number
        // themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (RecordFiles().size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return RecordFiles();
    }

    static std::vector<std::string> Lines(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(winport::ReadFileBytes(path, bytes));
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Only text closed by a line break becomes a line, so the final break adds no empty one.
        for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(bytes.substr(start, end - start));
        }
        return lines;
    }

    ScratchFolder scratch;
    std::string install;
    std::string records;
    // Must be declared before the guard that points to it: members are destroyed in reverse order,
    // so the guard goes first.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend boxGuard{&boxes};
};

TEST_F(RunToolTest, StartsTheHostWithTheFieldsAsItsOneArgument) {
    // Blanks in the work path and in the example name show that the text isn't split into several
    // arguments.
    const std::string work = scratch.File("work dir/TYL/TYL1/");
    EXPECT_EQ(RunTool(work, install, nullptr, "TYL", "A 1"), 1);
    const auto files = WaitForRecords(1);
    ASSERT_EQ(files.size(), 1u);
    const auto lines = Lines(files[0]);
    // The record holds the argument count, the program path and the one joined argument. The count
    // of 2 includes the program path.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], install + kHostProgramName);
    EXPECT_EQ(lines[2], work + ",TYL," + install + "GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力-A 1");
    // The folder did not exist before: the work path check made it.
    EXPECT_TRUE(winport::FolderExists(work));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RunToolTest, OutsideProgramsSkipTheWorkPathCheck) {
    // The path reaches the host just as given, with no folder made for it.
    EXPECT_EQ(RunTool(scratch.File("f.txt/no"), install, nullptr, "FF"), 1);
    const auto files = WaitForRecords(1);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Lines(files[0]).at(2), scratch.File("f.txt/no") + ",FF," + install + "PDQW/DotNetTool/RustGuard.so,,");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RunToolTest, RefusedWorkPathsShowTheMessageAndStartNothing) {
    ASSERT_TRUE(winport::WriteFileAtomic(scratch.File("f.txt"), "x"));
    const std::string refused[] = {
        scratch.File("f.txt/sub/"),        // below a file
        "relative/",                       // not absolute
        scratch.File("a,TYL,/tmp/x.so/"),  // a comma would shift the fields
    };
    for (const std::string& work : refused) {
        // The backend keeps earlier boxes, so it is emptied to let each path be judged by its own
        // single message.
        boxes.Clear();
        EXPECT_EQ(RunTool(work, install, nullptr, "BHZ"), -1) << work;
        const auto shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 1u) << work;
        EXPECT_EQ(shown[0].text, "工作路径有误，请重新选择 !");
        EXPECT_EQ(shown[0].caption, "提示");
        EXPECT_EQ(shown[0].flags, winport::MB_OK);
    }
    // The comma is refused for the outside programs too, and before the
    // work path check could create anything.
    boxes.Clear();
    EXPECT_EQ(RunTool(scratch.File("x,y/"), install, nullptr, "HMKT"), -1);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // This is the first folder that the third path would have needed, had the comma been noticed
    // too late.
    EXPECT_FALSE(fs::exists(scratch.File("a,TYL,")));
    // Hosts write their records in the background, so one started by mistake gets a moment to show
    // itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(RecordFiles().empty());
}

TEST_F(RunToolTest, MissingHostIsASilentError) {
    fs::remove(install + kHostProgramName);
    // The work path is good here, so the -1 comes from the start itself. Unlike a refused path, it
    // brings no message box.
    EXPECT_EQ(RunTool(scratch.path(), install, nullptr, "TYL", "A1"), -1);
    EXPECT_EQ(StartProgram(install, kHostProgramName, "x"), -1);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Children of this process that have ended but were not reaped.
int ZombieChildren() {
    int zombies = 0;
    const std::string parent = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::string stat;
        // Entries without a readable stat file, such as a process that has ended since the
        // listing, are passed over.
        if (!winport::ReadFileBytes(entry.path().string() + "/stat", stat)) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read
        // from the last ')'.
        const std::size_t close = stat.rfind(')');
        // Counted from the ')', the state letter is 2 further on and the parent's id begins at 4:
        // in "12 (a b) Z 7 1" the ')' is at 7, Z at 9 and the 7 at 11. Shorter texts are skipped.
        if (close == std::string::npos || close + 4 > stat.size()) continue;
        const char state = stat[close + 2];
        const std::size_t ppidStart = close + 4;
        const std::string ppid = stat.substr(ppidStart, stat.find(' ', ppidStart) - ppidStart);
        if (state == 'Z' && ppid == parent) ++zombies;
    }
    return zombies;
}

TEST_F(RunToolTest, DetachedStartsLeaveNoZombies) {
    constexpr int kStarts = 20;
    for (int i = 0; i < kStarts; ++i) ASSERT_EQ(StartProgram(install, kHostProgramName, std::to_string(i)), 1);
    // A record proves that a host ran, not that it has ended, so the search for zombies needs its
    // own wait.
    ASSERT_EQ(WaitForRecords(kStarts).size(), static_cast<std::size_t>(kStarts));
    // The reaping happens in the background; give it its moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ZombieChildren() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Checked once more after the loop, which also ends when the time runs out.
    EXPECT_EQ(ZombieChildren(), 0);
}

}  // namespace
