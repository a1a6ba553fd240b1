// The crane-position run and its dialog.

#include "elasticbedbeam/djl_crane_anim.h"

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

bool CDJLCraneRun::Start() {
    if (!m_pData || !m_cFenXi.Prepare()) {
        m_state = State::Abandoned;
        return false;
    }
    m_nSavedPos = m_pData->m_nCurPos;
    m_nCount = static_cast<int>(m_pData->m_vPos.size());
    m_nStep = 0;
    m_state = State::Running;
    return true;
}

bool CDJLCraneRun::Tick() {
    if (m_state != State::Running || m_nStep >= m_nCount) return false;
    m_cFenXi.RunPosition(m_nStep);
    if (m_cFenXi.m_bStopped) {
        // The beam cannot be calculated at any position: only "返回" is left.
        m_state = State::Paused;
        m_nCount = m_nStep;
        return true;
    }
    ++m_nStep;
    if (m_nStep == m_nCount) {
        tell_error(-8888, "TRUE");
        m_state = State::Complete;
    }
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
    m_cFenXi.Finish();
    m_pData->m_nCurPos = m_nSavedPos;
    m_state = State::Finished;
    return true;
}

void CDJLCraneRun::Abandon() {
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
    if (m_run.GetState() == CDJLCraneRun::State::Running) SetTimer(kCraneTimerId, kCraneTickMs);
    DrawRun();
    m_preview.All();
    if (ui::Window* ok = GetDlgItem(ui::IDOK)) ok->Enable(false);
    const bool two = m_pData && m_pData->m_nNumMenJi > 1;
    for (int id : {kM2LabelId, kM2EditId})
        if (ui::Window* item = GetDlgItem(id)) item->Show(two ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    return true;
}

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

void CDJLCraneAnimDlg::OnTimer(int id) {
    if (id != kCraneTimerId) return;
    KillTimer(kCraneTimerId);
    const int step = m_run.Step();
    if (m_run.Tick()) {
        DrawRun();
        if (step < static_cast<int>(m_pData->m_vPos.size())) {
            const auto [m1, m2] = m_pData->m_vPos[static_cast<std::size_t>(step)];
            if (ui::Window* edit = GetDlgItem(kM1EditId)) edit->SetText(calcframe::FormatTyped("%.3f", m1));
            if (ui::Window* edit = GetDlgItem(kM2EditId)) edit->SetText(calcframe::FormatTyped("%.3f", m2));
        }
        if (m_run.GetState() == CDJLCraneRun::State::Complete) {
            if (ui::Window* ok = GetDlgItem(ui::IDOK)) ok->Enable(true);
            if (ui::Window* pause = GetDlgItem(ui::IDCANCEL)) pause->Enable(false);
        } else if (m_run.m_cFenXi.m_bStopped) {
            // The beam cannot be calculated: "继续" would do nothing, only
            // "返回" is left.
            if (ui::Window* pause = GetDlgItem(ui::IDCANCEL)) pause->Enable(false);
        }
    }
    if (m_run.GetState() != CDJLCraneRun::State::Paused) SetTimer(kCraneTimerId, kCraneTickMs);
}

void CDJLCraneAnimDlg::OnOK() {
    if (!m_run.Finish()) return;
    EndDialog(ui::IDOK);
}

void CDJLCraneAnimDlg::OnCancel() {
    const CDJLCraneRun::State before = m_run.GetState();
    m_run.TogglePause();
    if (m_run.GetState() == before) return;
    ui::Window* pause = GetDlgItem(ui::IDCANCEL);
    if (m_run.GetState() == CDJLCraneRun::State::Paused) {
        if (pause) pause->SetText("继续");
        KillTimer(kCraneTimerId);
    } else {
        if (pause) pause->SetText("暂停");
        SetTimer(kCraneTimerId, kCraneTickMs);
    }
}

void CDJLCraneAnimDlg::OnBack() {
    KillTimer(kCraneTimerId);
    m_run.Abandon();
    EndDialog(ui::IDCANCEL);
}

int RunCraneDialog(CDJLJiSuan& calc) {
    CDJLCraneAnimDlg dialog(&calc.Data(), &calc.Result());
    dialog.m_run.m_cFenXi.m_onDocuments = calc.m_onDocuments;
    return dialog.DoModal() == ui::IDOK ? 1 : 0;
}
