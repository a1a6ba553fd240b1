// The crane-position run and its dialog.

#include "elasticbedbeam/djl_crane_anim.h"

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <dialogshell/run_record.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>

#include "elasticbedbeam/djl_ji_suan.h"

using namespace elasticbedbeam;

namespace {

using ui::Kind;

// Solves the crane positions in turn on a worker thread while the dialog steps through them on a
// timer. OnInitDialog calls Start, which copies the earlier result and positions and launches
// Walk; OnTimer then calls Tick for the next frame and Poll, which joins the ended thread and
// moves the run to Complete. Finish succeeds only from there, while Abandon stops the thread and
// puts the copies back. The threads meet in m_nSolved and m_bWalked, both set under m_mutex and
// announced through m_changed.
const ui::DialogTemplate kCraneAnimDialog = toolframe::AtTenPointBase({
    elasticbedbeam::kCraneAnimTemplate, "门机位置示意图", {400, 230}, {"宋体", 10},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kCraneAnimPreviewId, Kind::Static, "", {4, 4, 392, 196}},
     {-1, Kind::Static, "M1位置(m)", {4, 208, 40, 10}},
     {kM1EditId, Kind::Edit, "", {46, 206, 50, 14}, ui::style::ReadOnly},
     {kM2LabelId, Kind::Static, "M2位置(m)", {102, 208, 40, 10}, ui::style::Hidden},
     {kM2EditId, Kind::Edit, "", {144, 206, 50, 14}, ui::style::ReadOnly | ui::style::Hidden},
     {ui::IDOK, Kind::PushButton, "确定", {220, 206, 54, 16}, ui::style::Default},
     {ui::IDCANCEL, Kind::PushButton, "暂停", {280, 206, 54, 16}},
     {kBackId, Kind::PushButton, "返回", {340, 206, 54, 16}}}});

}  // namespace

// ---- the run ---------------------------------------------------------------

CDJLCraneRun::CDJLCraneRun(CDJLData* data, CDJLResult* result) : m_pData(data) {
    m_cFenXi.m_pData = data;
    m_cFenXi.m_pResult = result;
}

CDJLCraneRun::~CDJLCraneRun() { StopWalk(); }

bool CDJLCraneRun::Start() {
    if (m_pData && m_cFenXi.m_pResult) {
        m_earlierResult = *m_cFenXi.m_pResult;
        m_earlierPositions = m_pData->m_vPos;
        m_nEarlierPos = m_pData->m_nCurPos;
        m_bEarlierHeld = true;
    }
    if (!m_pData || !m_cFenXi.Prepare()) {
        m_state = State::Abandoned;
        return false;
    }
    // Read after Prepare: Finish puts this index back, Abandon the one read before Prepare.
    m_nSavedPos = m_pData->m_nCurPos;
    m_nCount = static_cast<int>(m_pData->m_vPos.size());
    m_nStep = 0;
    m_state = State::Running;
    // Launched last, since Walk reads m_nCount without the lock and the count must be set before
    // the thread exists.
    m_walk = std::jthread([this](std::stop_token stop) { Walk(stop); });
    return true;
}

// The walk reads the data (positions, spans) and writes only the analysis
// object and the result's position records; the dialog draws from the data
// alone while it runs.
void CDJLCraneRun::Walk(std::stop_token stop) {
    for (int k = 0; k < m_nCount && !stop.stop_requested(); ++k) {
        {
            // The lock covers the wait alone; RunPosition runs without it, so that Tick and Poll
            // can take the mutex meanwhile.
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, stop, [this, k] { return m_nHoldAfter < 0 || k < m_nHoldAfter; });
        }
        if (stop.stop_requested()) break;
        m_cFenXi.RunPosition(k);
        // A position that failed is not counted: a stop at k = 3 leaves m_nSolved at 3, for
        // indices 0 to 2.
        if (m_cFenXi.m_bStopped) break;
        std::lock_guard lock(m_mutex);
        m_nSolved.store(k + 1);
        m_changed.notify_all();
    }
    // Reached after a stop or a failure too; without it a waiter in Tick or WaitForWalk would
    // hang.
    std::lock_guard lock(m_mutex);
    m_bWalked = true;
    m_changed.notify_all();
}

// Does nothing before Start or once Poll has joined. The request also wakes a held walk, because
// Walk waits with the stop token; otherwise the join would not return.
void CDJLCraneRun::StopWalk() {
    if (!m_walk.joinable()) return;
    m_walk.request_stop();
    m_walk.join();
}

// With 2, indices 0 and 1 are solved and the walk waits before index 2; a third Tick while running
// then blocks as well.
void CDJLCraneRun::HoldWalkAfter(int count) {
    std::lock_guard lock(m_mutex);
    m_nHoldAfter = count;
    m_changed.notify_all();
}

// Needs a Start that returned true: only the end of Walk sets m_bWalked, so without a thread this
// waits for ever.
void CDJLCraneRun::WaitForWalk() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bWalked; });
}

bool CDJLCraneRun::Poll() {
    if (m_state != State::Running && m_state != State::Paused) return false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bWalked) return false;
    }
    // The flag is the last thing Walk sets, so the join is short; after it the analysis can be
    // read without the lock.
    if (m_walk.joinable()) m_walk.join();
    // Cranes without a position: nothing was solved, only "返回" ends it.
    if (m_nCount == 0) return false;
    if (m_cFenXi.m_bStopped) {
        // The beam cannot be calculated at any position: only "返回" is left.
        const bool changed = m_state != State::Paused || m_nCount != Solved();
        // With 10 positions and a stop at index 3 the count drops from 10 to 3; the next Poll
        // finds nothing changed and returns false.
        m_state = State::Paused;
        m_nCount = Solved();
        m_nStep = std::min(m_nStep, m_nCount);
        return changed;
    }
    tell_error(-8888, "TRUE");
    // Reached from Paused as well; Tick then steps on to the last position without waiting.
    m_state = State::Complete;
    return true;
}

// Also true when the walk stopped before solving the next position; m_nStep then stays as it was,
// so the caller compares Step to know whether a frame was added.
bool CDJLCraneRun::Tick() {
    if ((m_state != State::Running && m_state != State::Complete) || m_nStep >= m_nCount) return false;
    if (m_state == State::Running) {
        // The frame waits for its position: the walk is far ahead unless a
        // position takes longer to solve than a frame lasts.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_nSolved.load() > m_nStep || m_bWalked; });
        if (m_nSolved.load() <= m_nStep) {
            // Poll locks the same mutex, which is not recursive, so it has to be released first.
            lock.unlock();
            Poll();
            return m_cFenXi.m_bStopped != 0;
        }
        // The last position shown: the walk has ended too.
        if (m_nStep + 1 == m_nCount) m_changed.wait(lock, [this] { return m_bWalked; });
    }
    ++m_nStep;
    return true;
}

void CDJLCraneRun::TogglePause() {
    if (m_cFenXi.m_bStopped) return;
    if (m_state == State::Running)
        m_state = State::Paused;
    else if (m_state == State::Paused)
        m_state = State::Running;
}

bool CDJLCraneRun::Finish() {
    if (m_state != State::Complete) return false;
    // Runs on the caller's thread, after Poll has joined the walk. The index is put back because
    // DrawRun moved it.
    m_cFenXi.Finish();
    m_pData->m_nCurPos = m_nSavedPos;
    m_state = State::Finished;
    return true;
}

void CDJLCraneRun::Abandon() {
    // The walk writes into the result, so it must have ended before the result is replaced.
    StopWalk();
    if (m_bEarlierHeld) {
        *m_cFenXi.m_pResult = std::move(m_earlierResult);
        m_pData->m_vPos = std::move(m_earlierPositions);
        m_pData->m_nCurPos = m_nEarlierPos;
        // Keeps a second call from putting back copies that were already moved from.
        m_bEarlierHeld = false;
    }
    tell_error(-8888, "FALSE");
    // The shell keeps the last finished calculation's files.
    dialogshell::MarkRunCancelled();
    m_state = State::Abandoned;
}

// ---- the dialog ------------------------------------------------------------

CDJLCraneAnimDlg::CDJLCraneAnimDlg(CDJLData* data, CDJLResult* result, ui::Window* parent)
    : ui::Dialog(kCraneAnimDialog, parent), m_pData(data), m_run(data, result) {
    OnCommand(kBackId, [this] { OnBack(); });
}

CDJLCraneAnimDlg::~CDJLCraneAnimDlg() { m_preview.SetDxf(nullptr); }

bool CDJLCraneAnimDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CreateDxfWnd(this, &m_preview, kCraneAnimPreviewId, 5);
    m_run.Start();
    // After a refused Start no timer runs, so "确定" stays disabled and "返回" is the way out.
    if (m_run.GetState() == CDJLCraneRun::State::Running) SetTimer(kCraneTimerId, kCraneTickMs);
    DrawRun();
    m_preview.All();
    if (ui::Window* ok = GetDlgItem(ui::IDOK)) ok->Enable(false);
    const bool two = m_pData && m_pData->m_nNumMenJi > 1;
    for (int id : {kM2LabelId, kM2EditId})
        if (ui::Window* item = GetDlgItem(id)) item->Show(two ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    return true;
}

// The shown index and text factor are passed to the drawing through the data itself. The factor is
// restored here, but m_nCurPos stays at the last index until Finish or Abandon. Both change while
// the walk may be running, so nothing it calls may depend on them.
void CDJLCraneAnimDlg::DrawRun() {
    if (!m_pData) return;
    CBase_SGT* canvas = CreatePageCanvas(m_pCanvas, nullptr);
    canvas->SetCurStyle("HZ");
    CDJLData& d = *m_pData;
    const float zigao = d.m_fZiGao;
    d.m_nCurPos = m_run.Step();
    d.m_fZiGao = 1.0f;
    canvas->SetCurColor(0);
    d.DrawMenJiPos(0.0f, 0.0f, canvas);
    d.DrawBeam(0.0f, 0.0f, canvas, 3);
    canvas->SetCurColor(7);
    d.m_nCurPos = m_run.Count() - 1;
    d.DrawMenJiPos(0.0f, 0.0f, canvas);
    d.m_fZiGao = zigao;
    m_preview.SetDxf(canvas);
    m_preview.RedrawNow();
}

// One frame: the next position shown (when the animation runs) and the
// walk's end looked for; the timer runs on while paused, so that "确定"
// comes on as soon as the walk is done.
void CDJLCraneAnimDlg::OnTimer(int id) {
    if (id != kCraneTimerId) return;
    // Taken before Tick, so it is the index of the position this tick shows: 0 on the first.
    const int step = m_run.Step();
    if (m_run.Tick() && m_run.Step() > step) {
        DrawRun();
        if (step < static_cast<int>(m_pData->m_vPos.size())) {
            const auto [m1, m2] = m_pData->m_vPos[static_cast<std::size_t>(step)];
            if (ui::Window* edit = GetDlgItem(kM1EditId)) edit->SetText(calcframe::FormatTyped("%.3f", m1));
            if (ui::Window* edit = GetDlgItem(kM2EditId)) edit->SetText(calcframe::FormatTyped("%.3f", m2));
        }
    }
    m_run.Poll();
    const bool complete = m_run.GetState() == CDJLCraneRun::State::Complete;
    if (ui::Window* ok = GetDlgItem(ui::IDOK)) ok->Enable(complete);
    // Complete, or the beam cannot be calculated: "继续" would do nothing.
    if (complete || m_run.m_cFenXi.m_bStopped)
        if (ui::Window* pause = GetDlgItem(ui::IDCANCEL)) pause->Enable(false);
}

void CDJLCraneAnimDlg::OnOK() {
    if (!m_run.Finish()) return;
    EndDialog(ui::IDOK);
}

void CDJLCraneAnimDlg::OnCancel() {
    const CDJLCraneRun::State before = m_run.GetState();
    m_run.TogglePause();
    if (m_run.GetState() == before) return;
    if (ui::Window* pause = GetDlgItem(ui::IDCANCEL))
        pause->SetText(m_run.GetState() == CDJLCraneRun::State::Paused ? "继续" : "暂停");
}

void CDJLCraneAnimDlg::OnBack() {
    KillTimer(kCraneTimerId);
    m_run.Abandon();
    EndDialog(ui::IDCANCEL);
}

int RunCraneDialog(CDJLJiSuan& calc) {
    CDJLCraneAnimDlg dialog(&calc.Data(), &calc.Result());
    // Set before DoModal, since the run starts and finishes inside it.
    dialog.m_run.m_cFenXi.m_onDocuments = calc.m_onDocuments;
    return dialog.DoModal() == ui::IDOK ? 1 : 0;
}
