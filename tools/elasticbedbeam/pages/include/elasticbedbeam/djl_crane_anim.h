#pragma once
// The crane-position run: the positions solved one after another on a
// worker thread (the walk), while the dialog shows the cranes stepping
// along the beam at a frame rate of its own, one shown position per timer
// tick; the calculation is finished when the engineer confirms, which he
// may as soon as the walk is done. The run's states live in CDJLCraneRun,
// which knows no window; CDJLCraneAnimDlg drives it from its timer and
// buttons.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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
    // A walk still running is stopped and joined.
    ~CDJLCraneRun();

    // Prepares the run (the positions, the saved position index) and starts
    // the walk. False (state Abandoned) when the positions were refused.
    bool Start();
    // One animation frame: while running, the next position is shown (true),
    // waiting for the walk to have solved it. A walk that stopped at a
    // position (the beam cannot be calculated) leaves the run paused for
    // good at the positions it solved.
    bool Tick();
    // The walk's end seen: complete (or stopped) whatever the animation
    // shows. True when the state changed.
    bool Poll();
    // Running ⇄ paused; nothing in the other states.
    void TogglePause();
    // The end once the walk is complete: the envelopes, design and
    // documents, the shown position put back. False before completion.
    bool Finish();
    // "返回": the walk stopped, the run left unfinished; the result, the
    // positions and the shown position as the last finished calculation
    // left them, so that its figures and tables still read them.
    void Abandon();

    State GetState() const { return m_state; }
    // The position shown (count of positions shown so far).
    int Step() const { return m_nStep; }
    int Count() const { return m_nCount; }
    // Positions the walk has solved so far (any thread).
    int Solved() const { return m_nSolved.load(); }
    // Blocks until the walk has ended (tests).
    void WaitForWalk();
    // The walk solves `count` positions and then waits until this is called
    // again with a larger or negative count, or the walk is stopped (tests:
    // a walk still running whatever the machine's speed).
    void HoldWalkAfter(int count);

    CDJLFenXi m_cFenXi;

private:
    void Walk(std::stop_token stop);
    void StopWalk();

    CDJLData* m_pData;
    State m_state = State::Idle;
    int m_nStep = 0;
    int m_nCount = 0;
    int m_nSavedPos = -1;
    // What Start found, put back by Abandon.
    CDJLResult m_earlierResult;
    std::vector<std::pair<float, float>> m_earlierPositions;
    int m_nEarlierPos = -1;
    bool m_bEarlierHeld = false;
    // Written by the walk, read by the dialog under m_mutex.
    std::mutex m_mutex;
    std::condition_variable_any m_changed;  // waits that a stop request ends too
    std::atomic<int> m_nSolved{0};
    bool m_bWalked = false;
    int m_nHoldAfter = -1;
    std::jthread m_walk;
};

// "门机位置示意图": the run shown, "暂停"/"继续" for the animation, "确定"
// once the walk is done, "返回" at any time.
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
