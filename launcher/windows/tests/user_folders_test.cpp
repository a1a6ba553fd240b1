// The launcher's writable files live in the user's folders: the settings
// file is copied from the installation at the first start and read from
// the copy afterwards; the install folder is never written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <launcher/settings.h>
#include <winport/ini.h>
#include <winport/text_file.h>

#include "script_fixture.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;

// Every file below the folder with its size and time of last writing.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const std::string& folder) {
    // Keyed by path, so two snapshots are equal only if no entry was added, removed, resized or
    // rewritten in between. Folders are listed with size 0 and their own time.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return files;
}

class UserFolders : public ScriptedLauncher {};

TEST_F(UserFolders, FirstStartCopiesTheDefaultsIntoTheUsersFolders) {
    fs::remove(install_.SettingsFile());  // a first start: only the installation's file
    const auto before = Snapshot(install_.Install());
    std::string shipped;
    ASSERT_TRUE(winport::ReadFileBytes(install_.Install() + "QuayBench.ini", shipped));

    RunMain([&](SkinDriver&, launcher::CDlgMain& main) {
        // The fixture directs the user's folders into its scratch folder, so the real ones of
        // whoever runs the tests are not used.
        EXPECT_EQ(main.Data().settingsFolder, install_.Scratch("config/QuayBench/"));
        EXPECT_EQ(main.Data().workPath, install_.Scratch("data/QuayBench/Work/"));
    });
    std::string copy;
    ASSERT_TRUE(winport::ReadFileBytes(install_.SettingsFile(), copy));
    // The copy is compared byte for byte after a whole run of the window, so starting and ending
    // must not alter it either.
    EXPECT_EQ(copy, shipped);
    EXPECT_EQ(Snapshot(install_.Install()), before);
}

TEST_F(UserFolders, LaterStartsReadTheUsersCopyAndWriteNothingInstalled) {
    const std::string mine = install_.Scratch("mine/");
    // Only the user's copy gets this path. The installed file has none, so reading it below
    // returns the empty default.
    ASSERT_TRUE(winport::WritePrivateProfileString("Settings", "WorkPath", mine.c_str(), install_.SettingsFile()));
    const auto before = Snapshot(install_.Install());
    RunMain([&](SkinDriver&, launcher::CDlgMain& main) { EXPECT_EQ(main.Data().workPath, mine); });
    EXPECT_EQ(winport::GetPrivateProfileString("Settings", "WorkPath", "", install_.Install() + "QuayBench.ini"), "");
    EXPECT_EQ(Snapshot(install_.Install()), before);
}

TEST(UserFoldersXdg, FoldersFollowTheXdgVariablesOrTheHomeFolder) {
    const char* savedHome = std::getenv("HOME");
    // The value is copied because the setenv call below may invalidate the pointer that getenv
    // returned.
    const std::string home = savedHome != nullptr ? savedHome : "";
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/engineer", 1);
    EXPECT_EQ(UserSettingsFolder(), "/home/engineer/.config/QuayBench/");
    EXPECT_EQ(DefaultWorkFolder(), "/home/engineer/.local/share/QuayBench/Work/");
    ::setenv("XDG_CONFIG_HOME", "/x/config", 1);
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    // Each variable is judged by itself: the absolute config path is used, while the relative data
    // path falls back to the home folder.
    EXPECT_EQ(UserSettingsFolder(), "/x/config/QuayBench/");
    EXPECT_EQ(DefaultWorkFolder(), "/home/engineer/.local/share/QuayBench/Work/");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    // Later tests in the same process share the environment, so HOME is put back.
    if (savedHome != nullptr) ::setenv("HOME", home.c_str(), 1);
}

TEST(UserFoldersXdg, AnExistingCopyIsNotReplacedAndNoDefaultsMeansNoFile) {
    winport_test::ScratchFolder scratch;
    const std::string install = scratch.File("install/"), user = scratch.File("user/");
    ASSERT_TRUE(winport::CreateFolders(install));
    EXPECT_FALSE(PrepareUserSettings(install, user));  // nothing to copy
    // Without defaults the call fails before it creates even the user's folder.
    EXPECT_FALSE(fs::exists(user));
    ASSERT_TRUE(winport::WriteFileAtomic(install + "QuayBench.ini", "[Settings]\nSort=1\n"));
    EXPECT_TRUE(PrepareUserSettings(install, user));
    ASSERT_TRUE(winport::WriteFileAtomic(user + "QuayBench.ini", "[Settings]\nSort=0\n"));
    // True means that a settings file is in place, not that one was copied. The user's Sort=0
    // survives although the installation says Sort=1.
    EXPECT_TRUE(PrepareUserSettings(install, user));
    std::string kept;
    ASSERT_TRUE(winport::ReadFileBytes(user + "QuayBench.ini", kept));
    EXPECT_EQ(kept, "[Settings]\nSort=0\n");
}

}  // namespace
}  // namespace launcher_test
