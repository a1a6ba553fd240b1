#pragma once
// The crane-position run: the cranes stepped along the beam one position
// per timer tick, each position solved and drawn, the calculation finished
// when the engineer confirms. The run's states live in CDJLCraneRun, which
// knows no window; CDJLCraneAnimDlg drives it from its timer and buttons.

#include <memory>

#include <calcframe/dxf_wnd.h>
#include <ui/dialog.h>

#include "elasticbedbeam/djl_fen_xi.h"

class CBase_SGT;
class CDJLData;
class CDJLJiSuan;
class CDJLResult;

namespace elasticbedbeam {

inline constexpr int kCraneAnimTemplate = 30020;
inline constexpr int kCraneAnimPreviewId = 30013;
inline constexpr int kBackId = 30038;
inline constexpr int kM1EditId = 30039;
inline constexpr int kM2EditId = 30040;
inline constexpr int kM2LabelId = 30042;
inline constexpr int kCraneTimerId = 1;
inline constexpr unsigned kCraneTickMs = 500;

}  // namespace elasticbedbeam

class CDJLCraneRun {
public:
    enum class State { Idle, Running, Paused, Complete, Finished, Abandoned };

    CDJLCraneRun(CDJLData* data, CDJLResult* result);

    // Prepares the run: the positions, the saved position index. False
    // (state Abandoned) when the positions were refused.
    bool Start();
    // One tick: while running, the next position is solved (true). The
    // last one completes the run; a position that stops the beam stops
    // the run where it is.
    bool Tick();
    // Running ⇄ paused; nothing in the other states.
    void TogglePause();
    // The end after the last position: the envelopes, design and
    // documents, the shown position put back. False before completion.
    bool Finish();
    // "返回": the run left unfinished.
    void Abandon();

    State GetState() const { return m_state; }
    int Step() const { return m_nStep; }
    int Count() const { return m_nCount; }

    CDJLFenXi m_cFenXi;

private:
    CDJLData* m_pData;
    State m_state = State::Idle;
    int m_nStep = 0;
    int m_nCount = 0;
    int m_nSavedPos = -1;
};

// "门机位置示意图": the run shown, "暂停"/"继续", "确定" after the last
// position, "返回" at any time.
class CDJLCraneAnimDlg : public ui::Dialog {
public:
    CDJLCraneAnimDlg(CDJLData* data, CDJLResult* result, ui::Window* parent = nullptr);
    ~CDJLCraneAnimDlg() override;

    bool OnInitDialog() override;
    void OnTimer(int id) override;
    void OnOK() override;
    // The dialog's Cancel button (id 2, "暂停") and Esc pause or go on.
    void OnCancel() override;
    void OnBack();
    // The cranes of the current step over the beam, the last position grey.
    void DrawRun();

    CDJLData* m_pData;
    std::unique_ptr<CBase_SGT> m_pCanvas;
    CDxfWnd m_preview;
    CDJLCraneRun m_run;
};

// The crane-run seam of the calculation: the dialog over the calculation's
// data and result with its documents step; 1 when it ended with "确定".
int RunCraneDialog(CDJLJiSuan& calc);
