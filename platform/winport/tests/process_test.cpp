/*
 * Starts a helper program that writes down how it was started, then compares that report with what
 * was asked for. The helper's first argument is the report's path and its second tells it how to
 * end; the rest come back in the report. RunAndWait gives the exit code, so its report can be read
 * at once, while a detached child has to be polled for. Failed starts must name the program in
 * their error text.
 */
#include "winport/process.h"

#include "scratch_folder.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string kArgvEcho = WINPORT_ARGV_ECHO;

// The helper's report: its pid, the descriptors it inherited, its arguments.
struct EchoReport {
    int pid = 0;
    // -1 means not read yet, since 0 is the result the test hopes for.
    int inheritedDescriptors = -1;
    std::vector<std::string> args;
};

// Returns false while the file is missing or has fewer than two lines, so it can be polled.
// Arguments are added only after both numbers were read, so a failed try leaves none behind and
// the same report can be passed again. Each argument takes one line, so none may contain a line
// break.
bool ReadReport(const std::string& path, EchoReport& report) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return false;
    report.pid = std::stoi(line);
    if (!std::getline(in, line)) return false;
    report.inheritedDescriptors = std::stoi(line);
    while (std::getline(in, line)) report.args.push_back(line);
    return true;
}

// One character of /proc/<pid>/stat: R, S, Z …; '\0' once the process is gone.
char ProcessState(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return '\0';
    // The program name stands in parentheses and may itself hold spaces or ')', so the last ')' is
    // the one that counts. The state follows after one space: in "12 (a) b) S 1" it is the S.
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '\0';
}

// Polls until the condition holds; false after a generous deadline.
template <typename Condition>
bool Eventually(Condition condition) {
    // A steady clock keeps the deadline right when the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(ProcessTest, PassesArgumentsAsTheyAreAndReturnsTheExitCode) {
    winport_test::ScratchFolder temp;
    ASSERT_FALSE(temp.path().empty());
    // Each of these would change if the arguments were joined into one command line or passed
    // through a shell: spaces, commas, an empty argument, quotes, and characters such as $ and *
    // that a shell expands.
    const std::vector<std::string> args = {"D:/Work Path/Quay 1/", "a,b,,c", "", "it's \"quoted\"", "$HOME;*|x"};
    const std::string reportPath = temp.path() + "report";
    std::vector<std::string> argv = {reportPath, "3"};
    argv.insert(argv.end(), args.begin(), args.end());

    const auto result = winport::RunAndWait(kArgvEcho, argv);
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.error.empty());
    EchoReport report;
    ASSERT_TRUE(ReadReport(reportPath, report));
    EXPECT_EQ(report.args, args);
}

TEST(ProcessTest, ExitCodesAndSignals) {
    winport_test::ScratchFolder temp;
    struct Case {
        const char* exit;
        int expected;
    };
    // Exit codes run from 0 to 255, so -1 for a child ended by a signal cannot be mistaken for
    // one.
    const Case cases[] = {{"0", 0}, {"1", 1}, {"255", 255}, {"signal", -1}};
    for (const auto& c : cases) {
        const auto result = winport::RunAndWait(kArgvEcho, {temp.path() + "report", c.exit});
        EXPECT_TRUE(result.started) << c.exit;
        EXPECT_EQ(result.exitCode, c.expected) << c.exit;
    }
    // A bare name is looked up in PATH.
    const auto found = winport::RunAndWait("true", {});
    EXPECT_TRUE(found.started) << found.error;
    EXPECT_EQ(found.exitCode, 0);
}

TEST(ProcessTest, DescriptorsOfOursStayOutOfTheChild) {
    winport_test::ScratchFolder temp;
    // Opened without close-on-exec, as a library we link might do.
    const int fd = ::open((temp.path() + "held").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // The descriptor has to stay open across this call; closed earlier, it could not be inherited
    // and the check would prove nothing.
    const auto result = winport::RunAndWait(kArgvEcho, {temp.path() + "report", "0"});
    ::close(fd);
    ASSERT_TRUE(result.started) << result.error;
    EchoReport report;
    ASSERT_TRUE(ReadReport(temp.path() + "report", report));
    EXPECT_EQ(report.inheritedDescriptors, 0);
}

TEST(ProcessTest, MissingProgramsAreReported) {
    const std::string missing = "/nonexistent/winport/NoSuchProgram";
    const auto byPath = winport::RunAndWait(missing, {"x"});
    EXPECT_FALSE(byPath.started);
    EXPECT_NE(byPath.error.find(missing), std::string::npos) << byPath.error;
    EXPECT_NE(byPath.error.find("No such file"), std::string::npos) << byPath.error;

    const auto byName = winport::RunAndWait("winport-no-such-program", {});
    EXPECT_FALSE(byName.started);
    EXPECT_NE(byName.error.find("winport-no-such-program"), std::string::npos) << byName.error;

    EXPECT_FALSE(winport::RunAndWait("", {}).started);

    std::string error;
    EXPECT_FALSE(winport::StartDetached(missing, {}, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // The error text is optional, and leaving it out must not change the result.
    EXPECT_FALSE(winport::StartDetached(missing, {}));
}

TEST(ProcessTest, DetachedChildLeavesNoZombie) {
    winport_test::ScratchFolder temp;
    const std::string reportPath = temp.path() + "report";
    std::string error;
    ASSERT_TRUE(winport::StartDetached(kArgvEcho, {reportPath, "0", "with space, comma"}, &error)) << error;
    EchoReport report;
    // The child may still be running when StartDetached returns, so its report is waited for.
    ASSERT_TRUE(Eventually([&] { return ReadReport(reportPath, report); }));
    EXPECT_EQ(report.args, std::vector<std::string>{"with space, comma"});
    // Once it has ended it must be reaped: gone from /proc, never left as 'Z'.
    EXPECT_TRUE(Eventually([&] { return ProcessState(report.pid) == '\0'; }))
        << "state " << ProcessState(report.pid);
}

}  // namespace
