// The run-time call into the irregular-caisson dialogs, against stand-in
// libraries: a missing library, one without the export, OK, Cancel and a
// library planted in the current folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <winport/message_box.h>
#include <winport/paths.h>

#include "gravitymodel/caisson_dialogs.h"
#include "juxing_test_support.h"
#include "scratch_folder.h"

namespace {

using namespace gravitymodel;

// Sets the stand-in's scripted answer and edit for one test.
struct StubScript {
    // The last argument of setenv, 1, replaces a value already in the environment. The destructor
    // removes both variables instead of restoring earlier values, so a nested script would wipe
    // out the outer one.
    StubScript(const char* answer, const char* columns) {
        ::setenv("CAISSON_STUB_ANSWER", answer, 1);
        ::setenv("CAISSON_STUB_NZQ", columns, 1);
    }
    ~StubScript() {
        ::unsetenv("CAISSON_STUB_ANSWER");
        ::unsetenv("CAISSON_STUB_NZQ");
    }
};

TEST(GmRectCaissonDialogs, DefaultFolderIsTheLibrarysOwn) {
    const std::string folder = CaissonDialogsFolder();
    ASSERT_FALSE(folder.empty());
    // The folder ends in a separator, which has to come off before the last path component can be
    // read.
    EXPECT_EQ(folder.front(), '/');
    // In the build tree GravityModel lies in app/, not in the plug-in folder.
    EXPECT_EQ(winport::FileNameOf(folder.substr(0, folder.size() - 1)), "app");
    // A relative folder is not applied, so the lookup still returns the same folder as before.
    ScopedCaissonDialogsFolder relative("tests/");
    EXPECT_FALSE(relative.Applied());
    EXPECT_EQ(CaissonDialogsFolder(), folder);
}

TEST(GmRectCaissonDialogs, MissingLibraryIsReported) {
    winport_test::ScratchFolder empty;
    ScopedCaissonDialogsFolder at(empty.path());
    ASSERT_TRUE(at.Applied());
    // The recording backend keeps each message box for the checks below and has to be in place
    // before RunYXCX is called.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    CGRQWChenXiang_JuXing c;
    const std::string before = juxing_test::Saved(c);
    EXPECT_EQ(RunYXCX(&c, 0), 2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "动态库\"" + empty.path() + "CaissonDialogs.so\"不存在！");
    EXPECT_EQ(boxes.Shown()[0].flags & winport::MB_TYPEMASK, winport::MB_OK);
    EXPECT_EQ(juxing_test::Saved(c), before);
    // The library is still missing here, yet the count stays at one box: a null caisson gives 2
    // without the message.
    EXPECT_EQ(RunYXCX(nullptr, 0), 2);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(GmRectCaissonDialogs, LibraryWithoutTheExportIsSilent) {
    // The library exists in this folder but lacks the entry point. The result is 2, as for a
    // missing library, but no box appears.
    ScopedCaissonDialogsFolder at(CAISSON_DIALOGS_BARE_DIR);
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    CGRQWChenXiang_JuXing c;
    EXPECT_EQ(RunYXCX(&c, 0), 2);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(GmRectCaissonDialogs, OkAssignsTheEditAndRecomputesTheCells) {
    ScopedCaissonDialogsFolder at(CAISSON_DIALOGS_STUB_DIR);
    StubScript script("1", "4");
    CGRQWChenXiang_JuXing c;
    c.m_B = 14.0;  // kept through the copy
    // With five columns the stored cell length was 3.7, so 4.675 below can only come from a
    // recalculation after the edit.
    EXPECT_EQ(RunYXCX(&c, 3), 1);
    EXPECT_EQ(c.m_nZQ, 4);
    EXPECT_DOUBLE_EQ(c.m_B, 14.0);
    // (20 − 2·0.35 − 3·0.2) / 4 = 4.675.
    EXPECT_NEAR(c.m_ZQB, 4.675, 1e-12);
}

TEST(GmRectCaissonDialogs, CancelLeavesTheCaisson) {
    ScopedCaissonDialogsFolder at(CAISSON_DIALOGS_STUB_DIR);
    // The script still asks for 4 columns, so equal record bytes show that a cancelled edit does
    // not reach the caller's caisson.
    StubScript script("2", "4");
    CGRQWChenXiang_JuXing c;
    const std::string before = juxing_test::Saved(c);
    EXPECT_EQ(RunYXCX(&c, 0), 2);
    EXPECT_EQ(juxing_test::Saved(c), before);
}

// The planted copy would answer OK with 4 columns. A result of 2, the default 5 columns and one
// box show that it was not used.
TEST(GmRectCaissonDialogs, LibraryPlantedInTheCurrentFolderIsIgnored) {
    winport_test::ScratchFolder work, empty;
    std::filesystem::copy_file(std::string(CAISSON_DIALOGS_STUB_DIR) + "CaissonDialogs.so",
                               work.File("CaissonDialogs.so"));
    // Declared after the scratch folders, the guard is destroyed before them, so the process has
    // left the work folder by then.
    winport::CurrentFolderGuard back;
    ASSERT_TRUE(winport::SetCurrentFolder(work.path()));
    ScopedCaissonDialogsFolder at(empty.path());
    StubScript script("1", "4");
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    CGRQWChenXiang_JuXing c;
    EXPECT_EQ(RunYXCX(&c, 0), 2);
    EXPECT_EQ(c.m_nZQ, 5);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

}  // namespace
