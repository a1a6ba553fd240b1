/*
 * Drives the progress window from a worker thread while the test thread acts as the UI thread. The
 * worker changes the bar's state directly, and its window effects wait in a queue until the test
 * thread pumps it. The cases cover a full run with pumping, a window deleted while its effects are
 * still queued, and a caller's bar set up on the UI thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "progress_test_support.h"
#include "spacekernel/progress_wnd.h"

namespace {

using namespace std::chrono_literals;
using progress_test::ChildView;
using progress_test::Paint;
using progress_test::ProgressTest;
using progress_test::Texts;

// Pumps the UI queue on this (the UI) thread until `done`, then once more.
void PumpUntil(const std::atomic<bool>& done) {
    while (!done) {
        ui::WaitForPostedMessages(5ms);
        ui::ProcessPostedMessages();
    }
    // The worker may post effects between the last pump and setting the flag; this pass runs them
    // before anything is checked.
    ui::ProcessPostedMessages();
}

TEST_F(ProgressTest, AWorkerDrivesTheWindowWhileTheUiThreadPumps) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 800, 600});
    const ui::WindowHandle parentHandle = parent.Handle();
    CYqProgressWnd progress;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        progress.Begin(1000, &parent);
        for (int i = 1; i <= 1000; ++i) {
            progress.SetText("第%d步", i);
            progress.StepIt();
        }
        progress.End();
        // Set after End, so all the worker's effects are already queued when the pump loop sees
        // it.
        done = true;
    });
    PumpUntil(done);
    worker.join();
    EXPECT_EQ(parentHandle.Resolve(), &parent);

    EXPECT_EQ(progress.GetPos(), 1000);
    ui::Window* window = progress.GetSafeHwnd().Resolve();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsVisible());
    // Centred in the 800 by 600 parent: (800 - 500) / 2 = 150 and (600 - 50) / 2 = 275.
    EXPECT_EQ(window->GetRect(), (ui::Rect{150, 275, 650, 325}));
    EXPECT_EQ(Texts(Paint(*ChildView(*window, 0))).at(0), "第1000步");
    EXPECT_EQ(Texts(Paint(*ChildView(*window, 101))).at(0), "100%");
    // Begin's repaint at 0, then one per pixel of the 500-pixel bar.
    EXPECT_EQ(script.RepaintCount(*ChildView(*window, 101)), 1 + 1 + 500);
}

TEST_F(ProgressTest, AWorkerMayDeleteTheWindowRightAfterEnd) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 800, 600});
    auto progress = std::make_unique<CYqProgressWnd>();
    std::thread worker([&] {
        progress->Begin(100, &parent);
        for (int i = 0; i < 100; ++i) {
            progress->StepIt();
            progress->SetText("%d", i);
        }
        progress->End();
        // The destructor runs on the worker too, so it only queues the release of the window and
        // the message box.
        progress.reset();
    });
    // Joined without pumping, so the whole run, deletion included, is still queued and the parent
    // has no children yet.
    worker.join();
    EXPECT_TRUE(parent.Children().empty());
    ui::ProcessPostedMessages();  // every queued effect meets a deleted model
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(ProgressTest, AnExternalBarIsSteppedFromAWorker) {
    ui::Window dialog;
    dialog.Create(nullptr, {0, 0, 385, 205}, 26008, ui::style::Popup);
    ui::PaintedView control;
    control.Create(&dialog, {10, 10, 300, 30}, 26038);
    CYqTextProgressCtrl bar;
    ASSERT_TRUE(bar.SubclassDlgItem(26038, &dialog));
    CYqProgressWnd progress(&bar);
    progress.Begin(100, &dialog);  // on the UI thread, as the dialog's start does
    std::atomic<bool> done{false};
    std::thread worker([&] {
        progress.m_pBar->SetRange(0, 400);
        for (int i = 0; i < 400; ++i) progress.StepIt();
        // Goes straight to the bar after 400 steps, so the final position is 0 though the stepping
        // reached the end.
        progress.m_pBar->SetPos(0);
        progress.SetText("done");
        done = true;
    });
    PumpUntil(done);
    worker.join();
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(Texts(Paint(*ChildView(dialog, 0))).at(0), "done");
}

}  // namespace
