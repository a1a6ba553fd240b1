// One QuayBench per user, across processes, in a private runtime folder.

#include <gtest/gtest.h>

#include <signal.h>
#include <cstdlib>
#include <optional>
#include <string>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "scratch_folder.h"
#include "single_instance.h"

extern char** environ;

namespace {

// Starts the probe with the environment as it is now, so it sees the runtime folder SetUp has set.
// Gives -1 when the probe could not be started.
pid_t Start(const char* mode) {
    char* argv[] = {const_cast<char*>(SINGLE_INSTANCE_PROBE), const_cast<char*>(mode), nullptr};
    pid_t pid = -1;
    return posix_spawn(&pid, SINGLE_INSTANCE_PROBE, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

// Blocks until the child ends. A child ended by a signal has no exit code and gives -1.
int Wait(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test gets a runtime folder of its own, so its lock and socket never meet those of a
// QuayBench the user is running.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An optional tells a variable that was unset from one that was empty, so TearDown can
        // restore either state.
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previous_ = previous;
        runtime_ = scratch_.File("runtime");
        ASSERT_EQ(::mkdir(runtime_.c_str(), 0700), 0);
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    winport_test::ScratchFolder scratch_;
    std::string runtime_;
    std::optional<std::string> previous_;
};

// Lock holder and event loop live in this process, the second start in a child. Its exit code 0
// shows that it was refused the lock and sent the word; 3 would mean it became the instance
// itself.
TEST_F(SingleInstanceTest, ASecondStartRaisesTheFirstAndEnds) {
    quaybench::SingleInstance first;
    int raises = 0;
    ASSERT_TRUE(first.Acquire([&raises] { ++raises; }));
    const pid_t second = Start("second");
    ASSERT_GT(second, 0);
    // The second start waits for our answer: serve events meanwhile.
    int status = -1;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        int raw = 0;
        // WNOHANG, because a blocking wait would stop the event loop that serves the child's
        // connection.
        if (::waitpid(second, &raw, WNOHANG) == second) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            break;
        }
    }
    EXPECT_EQ(status, 0);
    // The child may end before its line has been read here, so the count gets further time to
    // reach 1.
    EXPECT_TRUE(QTest::qWaitFor([&raises] { return raises == 1; }, 2000));
}

TEST_F(SingleInstanceTest, AKilledHoldersLockDoesNotBlock) {
    const pid_t holder = Start("hold");
    ASSERT_GT(holder, 0);
    // Wait until the holder owns the instance: a second start then raises.
    QElapsedTimer clock;
    // Until the holder both has the lock and listens, the probe ends with 3 (it got the lock
    // itself) or 4 (nobody to send to); only 0 ends the loop early.
    clock.start();
    while (Wait(Start("second")) != 0 && clock.elapsed() < 5000) QTest::qWait(20);
    ::kill(holder, SIGKILL);
    // Reaping the holder makes sure the kernel has closed its descriptors, and with them dropped
    // the lock, before the next Acquire.
    Wait(holder);
    quaybench::SingleInstance next;
    EXPECT_TRUE(next.Acquire({}));
}

}  // namespace
