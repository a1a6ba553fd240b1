// The search behind its progress dialog: the search thread, the end by a
// posted message, cancel through the dialog, the progress bar, the
// calculation-information window.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "stabilityarc/dlg_ztwd_sou_suo.h"
#include "zt_test_support.h"

namespace zt_search_worker_test {

// Runs a small slip-circle search three ways: under a scripted dialog compared with a plain run,
// under a dialog that cancels it, and directly with a progress channel. The fixture keeps input,
// results and calculation together. JiSuan opens the dialog itself and returns 1 at a normal end
// or 0 after a cancel, so a handler has to be registered before it is called.
struct SearchingWithDialog {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    SearchingWithDialog() {
        zttest::Phi0Slope(data, domain, 2.0);
        data.m_bStandAlone = 0;
        data.m_DiMianXianFan = data.m_DiMianXian;
        data.m_DiMianXianFan.Reverse();
        data.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("粉质黏土", -12.0, 18.0, 18.0, 8.0, 10.0, 25.0);
        CZTWDHuaDongMian& t = data.m_HuaDongMian[0];
        t.nMuBiao = 0;
        t.bFanWei = 1;
        // With steps of 2, x takes 0, 2 and 4 and y takes 18, 20 and 22, which makes the nine
        // centres counted by the progress test.
        t.dX1 = 0.0;
        t.dX2 = 4.0;
        t.dY1 = 18.0;
        t.dY2 = 22.0;
        t.dXcStep = 2.0;
        t.dRStep = 2.0;
        data.m_bKuaiSu = 1;
        // The calculation points at this object's own members, so a copy of the fixture would
        // still work on the original's data.
        calc.m_pData = &data;
        calc.m_pResult = &res;
        calc.m_nSearchThreads = 2;
    }
    std::string DataFile() const {
        auto f = calcframe::TextFile::ToMemory();
        data.SaveData(f.get());
        return f->Bytes();
    }
};

TEST(ZtSearchWorker, DialogRunsTheSearchToItsEnd) {
    // The same search without a window system, for comparison.
    SearchingWithDialog plain;
    ASSERT_EQ(plain.calc.JiSuan(), 1);

    SearchingWithDialog run;
    ui::ScriptBackend backend;
    // Installed only after the plain run has finished, so that run meets no dialog.
    ui::ScopedBackend scope(backend);
    backend.OnDialog(kDlgZTWDSouSuo.id, [&](ui::ScriptDialog& dialog) {
        EXPECT_FALSE(dialog.IsVisible(1));
        EXPECT_FALSE(dialog.IsEnabled(1));
        EXPECT_TRUE(dialog.IsVisible(2));
        EXPECT_TRUE(dialog.IsEnabled(2));
        EXPECT_EQ(dialog.WaitForEnd(std::chrono::minutes(5)), std::optional<int>(1));
    });
    calcframe::ResetMessageState();
    ASSERT_EQ(run.calc.JiSuan(), 1);
    EXPECT_TRUE(backend.CheckDone()) << backend.ErrorText();
    // Compared exactly, without a tolerance: the dialog must not change which circle two search
    // threads settle on.
    EXPECT_EQ(run.data.m_HuaDongMian[0].dXc, plain.data.m_HuaDongMian[0].dXc);
    EXPECT_EQ(run.data.m_HuaDongMian[0].dYc, plain.data.m_HuaDongMian[0].dYc);
    EXPECT_EQ(run.data.m_HuaDongMian[0].dR, plain.data.m_HuaDongMian[0].dR);
    EXPECT_EQ(run.res.m_dK[0], plain.res.m_dK[0]);
    EXPECT_EQ(run.res.m_TuTiao[0].size(), plain.res.m_TuTiao[0].size());
    ASSERT_NE(run.calc.KSketch(), nullptr);
    EXPECT_EQ(run.calc.KSketch()->GetEntityCount(), plain.calc.KSketch()->GetEntityCount());
}

TEST(ZtSearchWorker, CancelLeavesTargetAndResults) {
    SearchingWithDialog run;
    // Taken before the run, so one string comparison covers all the saved input.
    const std::string before = run.DataFile();
    ui::ScriptBackend backend;
    ui::ScopedBackend scope(backend);
    backend.OnDialog(kDlgZTWDSouSuo.id, [&](ui::ScriptDialog& dialog) {
        EXPECT_TRUE(dialog.Click(2));
        EXPECT_EQ(dialog.WaitForEnd(std::chrono::minutes(5)), std::optional<int>(2));
    });
    calcframe::ResetMessageState();
    EXPECT_EQ(run.calc.JiSuan(), 0);
    EXPECT_TRUE(backend.CheckDone()) << backend.ErrorText();
    EXPECT_EQ(run.DataFile(), before);
    EXPECT_TRUE(run.res.m_TuTiao[0].empty());
    EXPECT_DOUBLE_EQ(run.res.m_dK[0], 1.0);
    EXPECT_EQ(run.calc.KSketch(), nullptr);
    const std::vector<calcframe::Message> messages = calcframe::Messages();
    // Stops the test here when the list is empty, since back() needs at least one message.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "最危险滑弧搜索已取消");
    EXPECT_EQ(messages.back().code, 100);
}

TEST(ZtSearchWorker, ProgressChannelCountsCentres) {
    SearchingWithDialog run;
    run.calc.PrepareCalculation();
    CZTWDSearchProgress channel;
    CZTWDSearchOutcome outcome = run.calc.RunSearch({}, &channel);
    EXPECT_FALSE(outcome.stopped);
    // One rectangle of 3 × 3 centres, one step each.
    EXPECT_EQ(channel.Range(), 9);
    EXPECT_EQ(channel.Done(), 9);
    // A result of 0 from rfind at position 0 means the caption starts with this text; the
    // coordinates after it are left open.
    EXPECT_EQ(channel.Caption().rfind("区域1: xc = ", 0), 0u) << channel.Caption();
}

}  // namespace zt_search_worker_test
