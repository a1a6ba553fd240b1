/*
 * Checks the message list that calculations report to, alone and with a view attached. The
 * tell_error functions store a code with its text, but a few negative codes are commands that
 * clear the list, change the quiet depth or hide the window. This state is shared by the whole
 * process and by all threads, so the fixture resets it before and after each test. A view is
 * attached by plain pointer and has to be detached before it is used no more.
 */
#include <gtest/gtest.h>

#include <thread>

#include "calcframe/globals.h"
#include "calcframe/messages.h"

using calcframe::Message;

namespace {

// Stands in for the window and keeps what it is told. Progress starts at -1, outside the range 0
// to 100, so a call that never came can be told from a reported 0.
class FakeView : public calcframe::MessageView {
public:
    void Append(const Message& message) override { appended.push_back(message); }
    void Clear() override { ++clears; }
    void SetProgress(int percent) override { progress = percent; }
    void SetWindowVisible(bool visible) override {
        shown = visible;
        ++visibilityCalls;
    }
    std::vector<Message> appended;
    int clears = 0;
    int progress = -1;
    bool shown = false;
    int visibilityCalls = 0;
};

class CfRecMessages : public ::testing::Test {
protected:
    void SetUp() override {
        calcframe::SetMessageView(nullptr);
        calcframe::ResetMessageState();
    }
    void TearDown() override {
        // A FakeView is local to its test and already destroyed at this point. The pointer is
        // dropped first so that the reset cannot reach a dead object.
        calcframe::SetMessageView(nullptr);
        calcframe::ResetMessageState();
    }
};

}  // namespace

TEST_F(CfRecMessages, RecordsMessagesWithTheirCodes) {
    tell_error(0, "plain");
    tell_error1(201, "%s=%8.3f", "M", 1.5);
    // A conversion without an argument stays in the text as written, where printf would have
    // undefined behaviour.
    tell_error2(100, "%d(%g,%g,%g)\n", 3, 1.0, 2.0);  // the last %g has no argument
    Show_JsInfo("正在计算");
    EXPECT_EQ(calcframe::Messages(), (std::vector<Message>{{0, "plain"},
                                                           {201, "M=   1.500"},
                                                           {100, "3(1,2,%g)\n"},
                                                           {calcframe::kInfoCode, "正在计算"}}));
    EXPECT_FALSE(IsJsxxVisible());  // headless: no window
}

TEST_F(CfRecMessages, ClearCodeEmptiesTheListAndTheErrorCode) {
    // Starting from 301 proves that the 0 at the end comes from the clear command.
    calcframe::Scoped<int> code(JS_ERROR_CODE, 301);
    tell_error(301, "约束不足");
    tell_error1(-1111, "");
    EXPECT_TRUE(calcframe::Messages().empty());
    EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST_F(CfRecMessages, QuietDepthIsSharedAndNeverNegative) {
    // FALSE raises the depth and TRUE lowers it, under either code. The depth stays at 0 on the
    // first TRUE, then goes to 1, 2 and back to 1.
    tell_error(-8889, "TRUE");
    EXPECT_EQ(calcframe::QuietDepth(), 0);
    tell_error(-8889, "FALSE");
    tell_error(-8888, "FALSE");
    tell_error(-8888, "TRUE");
    EXPECT_EQ(calcframe::QuietDepth(), 1);
    // Only the exact words count: lower case or a trailing blank leaves the depth at 1.
    tell_error(-8888, "true");  // not a switch text: ignored
    tell_error(-8889, "FALSE ");
    EXPECT_EQ(calcframe::QuietDepth(), 1);
    EXPECT_TRUE(calcframe::Messages().empty());  // switches are not messages
}

TEST_F(CfRecMessages, ViewIsShownForCode100OnlyWhenNotQuiet) {
    FakeView view;
    calcframe::SetMessageView(&view);
    tell_error(-8889, "FALSE");
    tell_error(100, "detail");
    EXPECT_FALSE(view.shown);
    tell_error(-8889, "TRUE");
    // The depth is back at 0, so it is the code, one below 100, that keeps the window hidden.
    tell_error(99, "below");
    EXPECT_FALSE(view.shown);
    tell_error(100, "detail");
    EXPECT_TRUE(view.shown);
    EXPECT_TRUE(IsJsxxVisible());
    EXPECT_EQ(view.appended.size(), 3u);  // quiet messages are kept too
    tell_error1(-1111, "");
    EXPECT_EQ(view.clears, 1);
}

TEST_F(CfRecMessages, InformationWindowHideAndShow) {
    FakeView view;
    calcframe::SetMessageView(&view);
    tell_error(100, "show");
    ASSERT_TRUE(IsJsxxVisible());
    tell_error1(-9999, "TRUE");  // hidden around a modal dialog
    EXPECT_FALSE(IsJsxxVisible());
    // Code 300 would normally show the window, but the hide command wins until it is lifted.
    tell_error(300, "while hidden");
    EXPECT_FALSE(view.shown);
    tell_error1(-9999, "FALSE");
    EXPECT_TRUE(view.shown);
    EXPECT_TRUE(IsJsxxVisible());
}

TEST_F(CfRecMessages, ProgressIsClamped) {
    FakeView view;
    calcframe::SetMessageView(&view);
    Show_JsProgress(42);
    EXPECT_EQ(calcframe::LastProgress(), 42);
    Show_JsProgress(250);
    EXPECT_EQ(calcframe::LastProgress(), 100);
    // The view receives the value already clamped, 100 for 250, and needs no range check of its
    // own.
    EXPECT_EQ(view.progress, 100);
    Show_JsProgress(-3);
    EXPECT_EQ(calcframe::LastProgress(), 0);
    calcframe::ResetMessageState();
    EXPECT_EQ(calcframe::LastProgress(), 0);
}

TEST_F(CfRecMessages, ConcurrentReportersLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kEach = 10000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each thread reports under its own number as the code, so its messages can be picked
            // out of the mixed list later.
            for (int i = 0; i < kEach; ++i) tell_error1(t, "%d", i);
        });
    // The list is read only after every thread has ended, which makes the count final.
    for (auto& thread : threads) thread.join();
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);  // each thread's messages stay in order
    for (const Message& m : messages) {
        // Threads may interleave freely, but within one code the texts must run 0, 1, 2 and so on;
        // a lost, doubled or swapped message fails here.
        ASSERT_EQ(m.text, std::to_string(next[m.code]));
        ++next[m.code];
    }
}
