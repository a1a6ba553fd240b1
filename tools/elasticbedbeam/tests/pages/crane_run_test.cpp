// The crane-position run: its states without a window, and the dialog on
// the fake clock (one position shown per 500 ms tick while the walk solves
// them on its thread, pause, "确定" once the walk is done, "返回" at any
// time).

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <calcframe/messages.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "djl_run_support.h"
#include "elasticbedbeam/djl_crane_anim.h"

namespace crane_run_test {

using namespace elasticbedbeam;
using std::chrono::milliseconds;
using State = CDJLCraneRun::State;

TEST(DjlCraneRun, StatesWithoutAWindow) {
    DjlCalculated c("djl-onecrane");
    calcframe::ResetMessageState();
    int documents = 0;
    CDJLCraneRun run(&c.data, &c.result);
    run.m_cFenXi.m_onDocuments = [&](CDJLFenXi&) { ++documents; };
    ASSERT_TRUE(run.Start());
    const int saved = c.data.m_nCurPos;
    const int n = run.Count();
    ASSERT_GT(n, 1);
    EXPECT_EQ(run.GetState(), State::Running);
    EXPECT_FALSE(run.Finish());  // not before the last position
    EXPECT_TRUE(run.Tick());
    run.TogglePause();
    EXPECT_FALSE(run.Tick());  // paused: nothing computed
    EXPECT_EQ(run.Step(), 1);
    run.TogglePause();
    while (run.Tick()) {
    }
    EXPECT_EQ(run.Step(), n);
    EXPECT_TRUE(run.Poll());
    EXPECT_EQ(run.GetState(), State::Complete);
    EXPECT_EQ(c.result.m_vPosRes.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(calcframe::QuietDepth(), 0);  // "TRUE" after the last position
    c.data.m_nCurPos = n - 1;  // as the drawing of the last position leaves it
    EXPECT_TRUE(run.Finish());
    EXPECT_EQ(documents, 1);
    EXPECT_EQ(c.data.m_nCurPos, saved);
    EXPECT_EQ(run.GetState(), State::Finished);
}

class DjlCraneRunDialog : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    DjlCalculated c{"djl-onecrane"};
    int documents = 0;

    int Open(std::function<void(ui::ScriptDialog&)> drive, int holdWalkAfter = -1) {
        calcframe::ResetMessageState();
        script.OnDialog(kCraneAnimTemplate, std::move(drive));
        CDJLCraneAnimDlg dialog(&c.data, &c.result);
        dialog.m_run.HoldWalkAfter(holdWalkAfter);
        dialog.m_run.m_cFenXi.m_onDocuments = [this](CDJLFenXi&) { ++documents; };
        const int result = dialog.DoModal();
        EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
        return result;
    }
    static CDJLCraneRun& Run(ui::ScriptDialog& d) { return static_cast<CDJLCraneAnimDlg&>(d.GetDialog()).m_run; }
};

// One position shown per 500 ms tick; a pause stops the animation but not
// the walk, and "确定" comes on once the walk is done, however few
// positions were shown.
TEST_F(DjlCraneRunDialog, PositionsOnTheClockThenConfirmed) {
    const int result = Open([](ui::ScriptDialog& d) {
        const int n = Run(d).Count();
        ASSERT_GT(n, 2);
        EXPECT_FALSE(d.IsVisible(kM2LabelId));
        d.Backend().AdvanceTime(milliseconds(500));
        EXPECT_EQ(Run(d).Step(), 1);
        EXPECT_FALSE(d.Text(kM1EditId).empty());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));  // "暂停"
        EXPECT_EQ(d.Text(ui::IDCANCEL), "继续");
        d.Backend().AdvanceTime(milliseconds(5000));
        EXPECT_EQ(Run(d).Step(), 1);
        EXPECT_TRUE(d.PressEscape());  // "继续"
        EXPECT_EQ(d.Text(ui::IDCANCEL), "暂停");
        d.Backend().AdvanceTime(milliseconds(500));
        EXPECT_EQ(Run(d).Step(), 2);
        Run(d).HoldWalkAfter(-1);
        Run(d).WaitForWalk();
        d.Backend().AdvanceTime(milliseconds(500));
        EXPECT_EQ(Run(d).GetState(), State::Complete);
        EXPECT_LT(Run(d).Step(), n);
        EXPECT_TRUE(d.IsEnabled(ui::IDOK));
        EXPECT_FALSE(d.IsEnabled(ui::IDCANCEL));
        EXPECT_TRUE(d.Click(ui::IDOK));
    }, 2);  // the walk is still running while the animation is paused
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(documents, 1);
}

TEST_F(DjlCraneRunDialog, BackAbandonsTheRun) {
    const int result = Open([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(kBackId)); });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(documents, 0);
    // Prepare's "FALSE" and the one of "返回": the calculation puts the
    // depth back.
    EXPECT_EQ(calcframe::QuietDepth(), 2);
}

TEST_F(DjlCraneRunDialog, TwoCranesShowTheSecondPosition) {
    c.data.m_nNumMenJi = 2;
    c.data.m_aMenJi.push_back(DefaultMenJi());
    Open([](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.IsVisible(kM2LabelId));
        EXPECT_TRUE(d.IsVisible(kM2EditId));
        d.Backend().AdvanceTime(milliseconds(500));
        EXPECT_FALSE(d.Text(kM2EditId).empty());
        EXPECT_TRUE(d.Click(kBackId));
    });
}

// A crane count without crane records gives no position: no tick computes
// anything and only "返回" ends the dialog.
TEST_F(DjlCraneRunDialog, NoPositionLeavesOnlyBack) {
    c.data.m_aMenJi.clear();
    const int result = Open([](ui::ScriptDialog& d) {
        ASSERT_EQ(Run(d).Count(), 0);
        d.Backend().AdvanceTime(milliseconds(5000));
        EXPECT_EQ(Run(d).Step(), 0);
        EXPECT_FALSE(d.IsEnabled(ui::IDOK));
        EXPECT_TRUE(d.Click(kBackId));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_TRUE(c.result.m_vPosRes.empty());
}

// A position whose model lost nodes to the driver's merging stops the run
// where it is: no later tick computes, neither "暂停" nor Esc resumes it,
// "确定" stays off, and "返回" ends the dialog without documents.
TEST_F(DjlCraneRunDialog, MergedNodesPauseTheRunForGood) {
    c.data.m_aKua[1]->m_fLen = 10.005f;
    c.data.m_aKua[1]->m_fSegLen = 1.0f;
    const int result = Open([](ui::ScriptDialog& d) {
        ASSERT_GT(Run(d).Count(), 1);
        d.Backend().AdvanceTime(milliseconds(500));
        EXPECT_EQ(Run(d).GetState(), State::Paused);
        EXPECT_EQ(Run(d).Step(), 0);
        EXPECT_FALSE(d.IsEnabled(ui::IDCANCEL));
        EXPECT_FALSE(d.IsEnabled(ui::IDOK));
        d.PressEscape();
        d.Backend().AdvanceTime(milliseconds(5000));
        EXPECT_EQ(Run(d).GetState(), State::Paused);
        EXPECT_EQ(Run(d).Step(), 0);
        EXPECT_TRUE(d.Click(kBackId));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(documents, 0);
    bool said = false;
    for (const auto& m : calcframe::Messages()) said = said || m.text.find("第2跨") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace crane_run_test
