/*
 * Checks what worker threads may do with the user interface: post messages and tasks, move a
 * progress bar and ask a message box. The work is queued and carried out on the thread that owns
 * the windows when it processes its posted messages. Tests therefore start a worker, process the
 * queue on the test thread, and compare order, counts and results. Where the worker waits for an
 * answer, the queue must be processed before the join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <winport/message_box.h>

#include "ui/requests.h"
#include "ui_test_support.h"

namespace {

using namespace std::chrono_literals;
using ui_test::TestDialog;
using ui_test::UiTest;

// The progress dialog pattern: a worker started in OnInitDialog posts the
// end message when its work is done.
class WorkerDialog : public ui::Dialog {
public:
    // The handler is registered in the constructor, so it is in place before OnInitDialog starts
    // the worker. The second message parameter becomes the dialog's result.
    WorkerDialog() : ui::Dialog({26008, "", {257, 137}, {}, ui::style::Popup, {}}) {
        OnMessage(ui::kMsgWorkDone, [this](ui::WPARAM, ui::LPARAM l) {
            EndDialog(static_cast<int>(l));
            return 0;
        });
    }
    // Destroying a std::thread that is still joinable ends the program, so it is joined here. The
    // check covers a dialog that was never opened and so has no worker.
    ~WorkerDialog() override {
        if (worker_.joinable()) worker_.join();
    }
    bool OnInitDialog() override {
        // The worker takes a copy of the handle, not the dialog itself, so it touches no dialog
        // member from its own thread.
        ui::WindowHandle self = Handle();
        worker_ = std::thread([self] {
            std::this_thread::sleep_for(20ms);
            ui::Post(self, ui::kMsgWorkDone, 0, 1);
        });
        return true;
    }

private:
    std::thread worker_;
};

TEST_F(UiTest, AWorkerThreadEndsItsProgressDialogByPosting) {
    std::optional<int> seen;
    // The callback runs while the dialog is open, and WaitForEnd lets the posted end message
    // arrive. It returns the same result, 1, that DoModal gives its caller.
    script.OnDialog(26008, [&](ui::ScriptDialog& d) { seen = d.WaitForEnd(10s); });
    WorkerDialog dialog;
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(UiTest, WaitForEndGivesNothingWhenTheTimeRunsOut) {
    script.OnDialog(100, [&](ui::ScriptDialog& d) {
        // Running out of time does not close the dialog, so the callback has to end it itself or
        // DoModal would not return.
        EXPECT_EQ(d.WaitForEnd(5ms), std::nullopt);
        d.GetDialog().EndDialog(3);
    });
    TestDialog dialog({100, "", {10, 10}, {}, 0, {}});
    EXPECT_EQ(dialog.DoModal(), 3);
}

TEST_F(UiTest, PostsFromFourThreadsArriveOnceEachInPerThreadOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 1000;
    ui::Window target;
    target.Create(nullptr, {});
    // Only the message handler writes here, and it runs on the test thread, so the vectors need no
    // lock although four threads post.
    std::vector<std::vector<int>> received(kThreads);
    target.OnMessage(ui::WM_USER + 1, [&](ui::WPARAM thread, ui::LPARAM seq) {
        received[thread].push_back(static_cast<int>(seq));
        return 0;
    });
    ui::WindowHandle handle = target.Handle();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([handle, t] {
            for (int i = 0; i < kPerThread; ++i) ui::Post(handle, ui::WM_USER + 1, t, i);
        });
    // The wait gives up after 5 s without a message, so a lost post shows up as a wrong count
    // instead of a hang.
    int delivered = 0;
    // Dispatch while the threads are still posting.
    while (delivered < kThreads * kPerThread && ui::WaitForPostedMessages(5s)) delivered += ui::ProcessPostedMessages();
    for (auto& thread : threads) thread.join();
    // After the join no further posts can come, so this last pass picks up whatever was still
    // queued.
    delivered += ui::ProcessPostedMessages();
    EXPECT_EQ(delivered, kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t) {
        // Asserts rather than expects, because the loop below indexes up to kPerThread - 1 and
        // must not run on a shorter vector.
        ASSERT_EQ(received[t].size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(received[t][i], i) << "thread " << t;
    }
}

TEST_F(UiTest, PostsToADestroyedWindowAreDroppedWithTheirPayloads) {
    auto target = std::make_unique<ui::Window>();
    target->Create(nullptr, {});
    int calls = 0;
    std::string seen;
    target->OnMessage(ui::kMsgMenuCommand, [&](ui::WPARAM, ui::LPARAM) {
        ++calls;
        // The payload can be read only while its message is being handled; after dispatch
        // CurrentPayload is null again, so the handler copies it.
        seen = ui::CurrentPayload() ? *ui::CurrentPayload() : "(none)";
        return 0;
    });
    ui::WindowHandle handle = target->Handle();
    ui::Post(handle, ui::kMsgMenuCommand, 0, 0, std::string("Menu_Main_Settings"));
    EXPECT_EQ(ui::ProcessPostedMessages(), 1);
    EXPECT_EQ(seen, "Menu_Main_Settings");
    EXPECT_EQ(ui::CurrentPayload(), nullptr);

    // Joining at once ensures that the message is already queued when the window is destroyed
    // below.
    std::thread([handle] {
        ui::Post(handle, ui::kMsgMenuCommand, 0, 0, std::string(4096, 'x'));
    }).join();
    target.reset();  // destroyed before dispatch
    // A message dropped because its window is gone does not count as processed, so the result is 0
    // and calls stays at 1.
    EXPECT_EQ(ui::ProcessPostedMessages(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui::Post(ui::WindowHandle{}, ui::WM_USER));
}

TEST_F(UiTest, ProgressSettersFromAWorkerOnlyStoreAndOneNoticeRefreshesTheView) {
    ui::ProgressBar bar;
    bar.Create(nullptr, {0, 0, 500, 25});
    bar.SetRange(0, 10000);
    bar.SetStep(1);
    // Delivers the notices caused by the setup, which are then cleared so that the counts below
    // belong to the worker's changes alone.
    ui::ProcessPostedMessages();
    script.changes.clear();
    std::thread worker([&] {
        for (int i = 0; i < 10000; ++i) bar.StepIt();
        // Both calls return the position before the change: 10000 after the steps, then 10005. The
        // upper limit of 10000 does not cap the offset.
        EXPECT_EQ(bar.OffsetPos(5), 10000);
        EXPECT_EQ(bar.SetPos(7), 10005);
        bar.SetBarText("正在搜索矩形区域...");
    });
    worker.join();
    EXPECT_TRUE(script.changes.empty());  // nothing painted on the worker
    ui::ProcessPostedMessages();
    // The worker made 10003 changes (10000 steps, an offset, a set and a text), yet they share a
    // single notice. The next change after its delivery sends a new one.
    EXPECT_EQ(script.CountChanges(&bar, ui::Change::Content), 1);
    EXPECT_EQ(bar.GetPos(), 7);
    EXPECT_EQ(bar.GetBarText(), "正在搜索矩形区域...");
    bar.StepIt();
    ui::ProcessPostedMessages();
    EXPECT_EQ(script.CountChanges(&bar, ui::Change::Content), 2);
}

TEST_F(UiTest, ABoxAskedOnAWorkerIsAnsweredOnTheUiThread) {
    script.AnswerBox(ui::IDNO, "询问");
    std::atomic<int> answer{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = winport::MessageBox(nullptr, "是否继续?", "询问", winport::MB_YESNO | winport::MB_ICONQUESTION);
        done = true;
    });
    // The wait ends after at most 100 ms, so the loop also notices done when no further message
    // arrives.
    while (!done) {
        ui::WaitForPostedMessages(100ms);
        ui::ProcessPostedMessages();
    }
    worker.join();
    EXPECT_EQ(answer, ui::IDNO);
    // 0x24 is YESNO (4) plus ICONQUESTION (0x20), and 7 is the answer No.
    EXPECT_EQ(script.Transcript(), (std::vector<std::string>{"box \"询问\" \"是否继续?\" 0x24 -> 7"}));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(UiTest, TasksPostedFromAWorkerRunOnTheUiThreadInOrderWithMessages) {
    ui::Window target;
    target.Create(nullptr, {0, 0, 10, 10});
    std::vector<std::string> order;
    std::thread::id ranOn;
    target.OnMessage(ui::WM_USER + 1, [&](ui::WPARAM, ui::LPARAM) {
        order.push_back("message");
        return 0;
    });
    ui::WindowHandle handle = target.Handle();
    std::thread worker([&, handle] {
        // The task holds references to locals of this test, which is fine only because the queue
        // is emptied before they go out of scope.
        ui::PostTask([&] {
            ranOn = std::this_thread::get_id();
            order.push_back("task 1");
        });
        ui::Post(handle, ui::WM_USER + 1);
        ui::PostTask([&] { order.push_back("task 2"); });
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    ui::ProcessPostedMessages();
    // Tasks and window messages share one queue, so the message posted between the two tasks also
    // runs between them.
    EXPECT_EQ(order, (std::vector<std::string>{"task 1", "message", "task 2"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
