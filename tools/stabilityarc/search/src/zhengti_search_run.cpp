// The calculation with its search: the search on a thread of its own,
// the hand-over of its outcome on the user-interface thread.

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <dialogshell/run_record.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <quaydraw/marks.h>

#include <ui/backend.h>

#include "stabilityarc/dlg_ztwd_sou_suo.h"
#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_search_progress.h"

// Chooses between evaluating a given circle and searching for the worst one, and carries the
// outcome into the shared model. JiSuan prepares the model, then runs RunSearch on the dialog's
// thread, or directly when there is no window system. RunSearch hands back an outcome object; the
// circle it found becomes the route's circle in FinishSearch, on the calling thread.
CZhengTiWenDingJiSuan::CZhengTiWenDingJiSuan() = default;
CZhengTiWenDingJiSuan::~CZhengTiWenDingJiSuan() = default;

// Returns the lowest of the host's bed bottom (0 without a host) and the bottoms of the holes.
// With a bed at -12 and a hole whose top is 3 and whose layers are 20 thick, the result is 3 - 20
// = -17.
double CZhengTiWenDingJiSuan::GetDiMian() const {
    const CZhengTiWenDingData* data = Data();
    double bottom = 0.0;
    if (data == nullptr) return bottom;
    if (data->IsHostMode() && data->m_pFangAn != nullptr && data->m_pFangAn->DuanMian)
        bottom = data->m_pFangAn->DuanMian->JiChuang.GetGCBottom();
    const gravitymodel::CMTDiZhi& geology = data->m_DiZhi;
    if (geology.HoleCount < 1 || geology.Holes[0].UsedLayers() < 1) return bottom;
    // The upper bound is enough here, since counts below 1 have already returned.
    const int holes = std::min(geology.HoleCount, gravitymodel::CMTDiZhi::kMaxHoles);
    for (int i = 0; i < holes; ++i) {
        const gravitymodel::CMTBZZK& hole = geology.Holes[static_cast<std::size_t>(i)];
        bottom = std::min(bottom, hole.TopElev - hole.GetHAll());
    }
    return bottom;
}

CZTWDSearchOutcome CZhengTiWenDingJiSuan::RunSearch(std::stop_token stop, CZTWDSearchProgress* channel) {
    CZTWDSearchOutcome outcome;
    const CZhengTiWenDingData* data = Data();
    if (data == nullptr || Res() == nullptr) return outcome;
    CZTWDSouSuo& context = m_SouSuo;
    // The ground bottom is worked out for the quick search; otherwise the context keeps the value
    // it had.
    if (data->m_bKuaiSu) context.m_dDiMian = GetDiMian();
    context.m_bKuaiSu = data->m_bKuaiSu;
    context.m_dKMin = kZtwdNoResult;
    context.m_dKMax = 0.0;
    context.m_nThreads = m_nSearchThreads;
    context.m_StopToken = stop;
    context.m_pChannel = channel;
    outcome.sketch = std::make_unique<CBase_SGT>();
    outcome.sketch->New_MemDxf();
    outcome.sketch->Add_Layer("XS", 7, "CONTINUOUS");
    if (channel != nullptr) channel->StartRange(100);
    outcome.k = context.Search(data->m_nGongYi, outcome.xc, outcome.yc, outcome.R, outcome.sketch.get());
    outcome.kMin = context.m_dKMin;
    outcome.kMax = context.m_dKMax;
    // Read after the search has returned, so a cancel that arrives during the last circle still
    // counts as a cancel.
    outcome.stopped = stop.stop_requested();
    context.m_StopToken = {};
    // The context outlives the dialog that owns the channel, so the pointer must not stay behind
    // in it.
    context.m_pChannel = nullptr;
    return outcome;
}

// Takes the outcome by value because it moves the sketch out of it. Returns 0 for a cancelled
// search and 1 otherwise.
int CZhengTiWenDingJiSuan::FinishSearch(CZTWDSearchOutcome outcome) {
    CZhengTiWenDingData* data = Data();
    CZhengTiWenDingRes* res = Res();
    if (data == nullptr || res == nullptr) return 1;
    // Leaving here keeps the route's stored circle and K out of reach of an unfinished search.
    if (outcome.stopped) {
        tell_error1(100, "最危险滑弧搜索已取消");
        dialogshell::MarkRunCancelled();
        return 0;
    }
    const int r = data->m_nGongYi;
    CZTWDHuaDongMian& target = data->m_HuaDongMian[static_cast<std::size_t>(r)];
    target.dXc = outcome.xc;
    target.dYc = outcome.yc;
    target.dR = outcome.R;
    // The outcome carries the centre, radius and K values but no slices. Evaluating the circle
    // once more fills the route's surface, slices and moments, so that they agree with the stored
    // K.
    res->m_dK[static_cast<std::size_t>(r)] = m_SouSuo.CircleK(r, target.dXc, target.dYc, target.dR);
    m_pKSketch = std::move(outcome.sketch);
    if (m_pKSketch) {
        quaydraw::ReSetColor(m_pKSketch.get(), outcome.kMax, outcome.kMin);
        // Half the width of the smallest K's label: a label 1.2 wide gives a circle of radius 0.6
        // around the centre found.
        const float radius =
            m_pKSketch->GetTextWidth(calcframe::FormatTyped("%.4f", outcome.kMin), 0.3f, 0.75f, "STANDARD") / 2;
        m_pKSketch->Draw_Circle(static_cast<float>(target.dXc), static_cast<float>(target.dYc), radius);
    }
    return 1;
}

int CZhengTiWenDingJiSuan::JiSuan() {
    CZhengTiWenDingData* data = Data();
    if (data == nullptr || Res() == nullptr) return 1;
    PrepareCalculation();
    if (data->m_HuaDongMian[static_cast<std::size_t>(data->m_nGongYi)].nMuBiao == 1) return CalculateGivenCircle();
    // Without a window system the search runs here, with nothing to cancel it.
    if (ui::GetBackend() == nullptr) return FinishSearch(RunSearch({}, nullptr));
    CDlgZTWDSouSuo::WaitInBatchMode();
    CDlgZTWDSouSuo dialog(*this, m_pInputPage);
    // The returned code is not needed, because FinishSearch reads the cancel from the outcome
    // itself.
    dialog.RunModal();
    return FinishSearch(dialog.TakeOutcome());
}
