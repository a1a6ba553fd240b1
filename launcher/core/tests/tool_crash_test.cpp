// A tool that crashes: the real host, with a plug-in that dies of SIGSEGV,
// started the way the launcher starts it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <ui/backend.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "launcher/runner.h"
#include "program_copy.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(LauncherToolCrash, AHostEndedByASignalShowsOneBox) {
    winport_test::ScratchFolder scratch;
    const std::string install = scratch.File("install/");
    ASSERT_TRUE(winport::CreateFolders(install + "GRQW/"));
    ASSERT_TRUE(winport_test::CopyProgramWithLibraries(QUAYHOST_PROGRAM, install + kHostProgramName));
    fs::copy_file(MISBEHAVING_TOOL, install + "GRQW/EarthThrust.so");
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend boxGuard{&boxes};
    ASSERT_EQ(::setenv("QUAY_MISBEHAVE", "segv", 1), 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the host needs a display of some kind

    ASSERT_EQ(RunTool(scratch.File("work/"), install, nullptr, "TYL", "A1"), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (boxes.Shown().empty() && std::chrono::steady_clock::now() < deadline) {
        ui::WaitForPostedMessages(std::chrono::milliseconds(50));
        ui::ProcessPostedMessages();
    }
    ::unsetenv("QUAY_MISBEHAVE");
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "提示");
    EXPECT_EQ(shown[0].text, ToolDiedText("土压力-A1", SIGSEGV));
    EXPECT_NE(shown[0].text.find("SIGSEGV"), std::string::npos) << shown[0].text;
    // Nothing more arrives, and the launcher's queue still runs its work.
    bool ran = false;
    ui::PostTask([&ran] { ran = true; });
    ui::ProcessPostedMessages();
    EXPECT_TRUE(ran);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(LauncherToolCrash, TheTextNamesTheToolAndTheSignal) {
    EXPECT_EQ(ToolDiedText("土压力", SIGABRT), "土压力 意外结束（信号 6 SIGABRT）。");
}

}  // namespace
