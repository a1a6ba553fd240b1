// The search's progress dialog and its thread.

#include "stabilityarc/dlg_ztwd_sou_suo.h"

#include <chrono>

#include <calcframe/messages.h>
#include <dialogshell/run_record.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

namespace {

// Runs the search on a worker thread while a modal dialog shows how far it has come. OnInitDialog
// starts the timer and the worker; the worker fills outcome_ and then posts the end message, whose
// handler closes the dialog with the posted code. TakeOutcome moves the result out, so it belongs
// after RunModal and works once.
constexpr int kProgressTimer = 1;
constexpr unsigned kProgressPeriodMs = 50;
constexpr int kEndDone = 1;
constexpr int kEndCancelled = 2;

}  // namespace

CDlgZTWDSouSuo::CDlgZTWDSouSuo(CZhengTiWenDingJiSuan& calc, ui::Window* owner)
    : ui::Dialog(kDlgZTWDSouSuo, owner), calc_(calc) {
    OnMessage(kMsgZtwdSearchDone, [this](ui::WPARAM, ui::LPARAM end) {
        KillTimer(kProgressTimer);
        // One last reading picks up a caption set since the last tick; the bar is then filled,
        // after a cancel as well.
        ShowProgress();
        if (progress_) progress_->SetPos(channel_.Range());
        EndDialog(static_cast<int>(end));
        return ui::LRESULT{0};
    });
}

CDlgZTWDSouSuo::~CDlgZTWDSouSuo() {
    // A search still running (the dialog never ran to its end) is stopped
    // and joined before what it writes goes away.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

bool CDlgZTWDSouSuo::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    bar_.SubclassDlgItem(kIdZtwdSearchBar, this);
    progress_ = std::make_unique<CYqProgressWnd>(&bar_);
    progress_->Begin(100, this);
    SetTimer(kProgressTimer, kProgressPeriodMs);
    // The worker gets a copy of the handle, so posting the end does not read the dialog's window
    // state from the other thread.
    const ui::WindowHandle self = Handle();
    worker_ = std::jthread([this, self](std::stop_token stop) {
        outcome_ = calc_.RunSearch(stop, &channel_);
        ui::Post(self, kMsgZtwdSearchDone, 0, outcome_.stopped ? kEndCancelled : kEndDone);
    });
    return true;
}

void CDlgZTWDSouSuo::OnTimer(int id) {
    if (id == kProgressTimer) ShowProgress();
}

void CDlgZTWDSouSuo::OnCancel() {
    // The search stops at its next circle and then ends the dialog.
    worker_.request_stop();
}

void CDlgZTWDSouSuo::ShowProgress() {
    if (!progress_) return;
    progress_->SetRange(channel_.Range());
    progress_->SetPos(channel_.Done());
    const std::string caption = channel_.Caption();
    // The caption is passed as an argument, so a percent sign in it is not read as a format.
    if (!caption.empty()) progress_->SetText("%s", caption);
}

int CDlgZTWDSouSuo::RunModal() {
    const bool infoVisible = IsJsxxVisible();
    if (infoVisible) tell_error1(-9999, "TRUE");
    const int result = DoModal();
    // The end message is posted from inside the worker, which may still be returning when the
    // dialog closes. The join makes sure it has finished with outcome_.
    if (worker_.joinable()) worker_.join();
    if (result == kEndDone && infoVisible && !IsJsxxVisible()) tell_error1(-9999, "FALSE");
    return result;
}

CZTWDSearchOutcome CDlgZTWDSouSuo::TakeOutcome() { return std::move(outcome_); }

void CDlgZTWDSouSuo::WaitInBatchMode() {
    if (!dialogshell::IsBatchMode()) return;
    auto* script = dynamic_cast<ui::ScriptBackend*>(ui::GetBackend());
    static ui::ScriptBackend* registeredOn = nullptr;  // UI thread only
    // Registers once per backend: a second call with the same backend does nothing, a new backend
    // gets its own handler.
    if (script == nullptr || script == registeredOn) return;
    registeredOn = script;
    script->OnDialog(
        kDlgZTWDSouSuo.id, [](ui::ScriptDialog& dialog) { dialog.WaitForEnd(std::chrono::hours(1)); }, true);
}
