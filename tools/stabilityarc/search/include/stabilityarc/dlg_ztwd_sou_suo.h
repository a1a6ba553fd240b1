#pragma once
// The progress dialog of the most-dangerous-circle search: a bar and a
// caption while the search runs on a thread of its own, and a Cancel
// button. The search reads the prepared model and writes only its own
// objects; progress reaches the dialog through a channel it reads every
// 50 ms, and the end through a posted message (0x4D0, lParam 1 done,
// 2 cancelled), after which the dialog hands the outcome over.

#include <memory>
#include <thread>

#include <spacekernel/progress_wnd.h>
#include <spacekernel/text_progress_ctrl.h>
#include <ui/dialog.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_search_progress.h"

inline constexpr int kIdZtwdSearchBar = 26038;
inline constexpr unsigned kMsgZtwdSearchDone = 0x4D0;

inline const ui::DialogTemplate kDlgZTWDSouSuo{
    26008, "", {257, 137}, {"宋体", 9}, ui::style::Popup,
    {{kIdZtwdSearchBar, ui::Kind::PaintedView, "", {7, 7, 243, 12}},
     {1, ui::Kind::PushButton, "确定", {70, 116, 50, 14}, ui::style::Hidden | ui::style::Disabled},
     {2, ui::Kind::PushButton, "取消", {137, 116, 50, 14}}}};

class CDlgZTWDSouSuo : public ui::Dialog {
public:
    CDlgZTWDSouSuo(CZhengTiWenDingJiSuan& calc, ui::Window* owner);
    ~CDlgZTWDSouSuo() override;

    // The modal run, keeping the calculation-information window hidden while
    // it lasts: 1 when the search ended, 2 when it was cancelled.
    int RunModal();
    // The search's outcome, once the dialog has ended.
    CZTWDSearchOutcome TakeOutcome();

    bool OnInitDialog() override;
    void OnTimer(int id) override;
    void OnCancel() override;

    // In a batch run: registers once, on the run's script backend, a handler
    // that lets every opening of this dialog run to its end (batch runs
    // search as the window does).
    static void WaitInBatchMode();

private:
    // The channel's state into the progress window (UI thread).
    void ShowProgress();

    CZhengTiWenDingJiSuan& calc_;
    CYqTextProgressCtrl bar_;
    std::unique_ptr<CYqProgressWnd> progress_;
    CZTWDSearchProgress channel_;
    // Written by the search's thread before it posts the end; read after.
    CZTWDSearchOutcome outcome_;
    std::jthread worker_;
};
