// Atomic writes under SIGKILL: the file is always the old or the new one,
// and no temporary file outlives the next write.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scratch_folder.h"
#include "winport/module.h"
#include "winport/text_file.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the helper
// runs with the environment of the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so a caller that expects several names has to sort the result
// before comparing.
std::vector<std::string> OtherEntries(const std::string& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
    return names;
}

// Runs the helper for one write and waits for it. The result is the helper's exit code, 0 for a
// successful write, or -1 when it could not be started, could not be waited for or ended by a
// signal.
int SaveFromAFreshProcess(const std::string& path, const std::string& text) {
    const char* argv[] = {WINPORT_SAVE_ONCE, path.c_str(), text.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, WINPORT_SAVE_ONCE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder in memory where there is one: a kill waits for the flush the
// writer is in, and flushes to a busy disk would make the loop slow.
class MemoryFolder {
public:
    MemoryFolder() {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string and not
        // a literal.
        std::string pattern = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                                  ? std::string("/dev/shm/winport-kill-XXXXXX")
                                  : (fs::temp_directory_path() / "winport-kill-XXXXXX").string();
        // On failure path_ stays empty. The test checks for that before use, and the destructor
        // then removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~MemoryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(AtomicWriteKilled, TwoHundredKillsLeaveOldOrNewAndNoTemporaryFile) {
    MemoryFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string path = scratch.path() + "example.dat";
    // Each text is 262144 copies of one letter, so a cut or mixed file equals neither of them.
    const std::string a(256 << 10, 'a'), b(256 << 10, 'b');
    ASSERT_TRUE(winport::WriteFileAtomic(path, a));
    // The fixed seed gives the same series of delays in each run, though where a kill lands still
    // depends on scheduling.
    std::mt19937 random(7);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test framework; only
            // the signal ends it. It starts with b, so the first write already changes the content
            // left by the setup.
            for (unsigned n = 0;; ++n) winport::WriteFileAtomic(path, n % 2 ? a : b);
        }
        // Waits 0 to 1999 microseconds, so kills are spread over different stages of a write, or
        // come before the first one.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the writer is gone before the file is read, and leaves no zombie
        // behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(path, bytes));
        ASSERT_TRUE(bytes == a || bytes == b) << "kill " << kill << ": " << bytes.size() << " bytes";
    }
    // Killed writers may leave temporary files. The next write clears them away, and it comes from
    // a new process because age is judged against the start of the writing process.
    ASSERT_EQ(SaveFromAFreshProcess(path, "new"), 0);
    EXPECT_EQ(OtherEntries(scratch.path(), "example.dat"), std::vector<std::string>{});
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "new");
}

TEST(AtomicWriteKilled, LeftoversOfEarlierProcessesAreRemovedOthersKept) {
    winport_test::ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    // Creates a file and, if old is set, moves its access and modification times back to 1000
    // seconds after the epoch. A failed ASSERT in here leaves only the lambda, not the whole test.
    auto make = [&](const std::string& name, bool old) {
        ASSERT_TRUE(winport::WriteFileAtomic(scratch.File(name), "x"));
        if (!old) return;
        const timespec times[2] = {{1000, 0}, {1000, 0}};  // 1970: before any process of ours
        ASSERT_EQ(::utimensat(AT_FDCWD, scratch.File(name).c_str(), times, 0), 0);
    };
    make(".a.dat.qbtmp.Ab12Cd", true);    // a leftover of ours
    make(".a.dat.qbtmp.Live00", true);    // old, but a writer still holds it
    const int held = ::open(scratch.File(".a.dat.qbtmp.Live00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file description, so another open of the same file, even in
    // this process, finds it taken. The descriptor must stay open until after the write below.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    make(".a.dat.qbtmp.Zz99zz", false);   // a write of this process in progress
    make(".a.dat.qbtmp.short", true);     // not our pattern
    make(".profile.backup01", true);      // a user's hidden file
    make("b.dat.qbtmp.Ab12Cd", true);     // not hidden: not ours
    // This write does the cleanup. Only Ab12Cd meets all conditions: hidden, named after a.dat,
    // with a six-character ending, old and not locked.
    ASSERT_TRUE(winport::WriteFileAtomic(scratch.File("a.dat"), "data"));
    ::close(held);
    std::vector<std::string> left = OtherEntries(scratch.path(), "a.dat");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".a.dat.qbtmp.Live00", ".a.dat.qbtmp.Zz99zz", ".a.dat.qbtmp.short",
                                              ".profile.backup01", "b.dat.qbtmp.Ab12Cd"}));
}

// dlsym on a library handle also searches the library's dependencies, so names from the C library
// would be found through the test module. Find has to turn these down and name the symbol in
// Error(), while the module's own export is still found.
TEST(ModuleOwnExport, SymbolsOfDependenciesAreNotExports) {
    winport::Module module;
    ASSERT_TRUE(module.Load(WINPORT_TEST_MODULE)) << module.Error();
    for (const char* name : {"abort", "exit", "system", "dlopen"}) {
        EXPECT_EQ(module.Find(name), nullptr) << name;
        EXPECT_NE(module.Error().find(name), std::string::npos) << module.Error();
    }
    EXPECT_NE(module.Find("winport_test_add"), nullptr) << module.Error();
}

}  // namespace
