#pragma once
// Splitter bars between the panes of a dialog. A splitter binds to a bar
// control of its parent: it lies over the bar (which it hides), and a drag
// with the left button moves the bar, keeps every pane at least the minimum
// wide (or high), re-places the attached panes and sends
// ui::kMsgSplitterMoved with the bar's id to the parent. The panes are
// controls of the parent named by id.

#include <vector>

#include <ui/painter.h>

#include "dialogshell_export.h"

class DIALOGSHELL_EXPORT CSplitterWnd : public ui::PaintedView {
public:
    // False when the parent has no control `barId` or this is bound already.
    bool BindWithControl(ui::Window* parent, int barId);
    // Lays the splitter over its bar again (after the parent's layout).
    void RecalcLayout();
    int BarId() const { return barId_; }

    void OnMouse(const ui::MouseEvent& event) override;
    void OnPaint(ui::Painter& painter) override;

protected:
    explicit CSplitterWnd(bool movesAlongX) : alongX_(movesAlongX) {}
    void SetMinimum(int pixels) { minimum_ = pixels; }
    void AttachBefore(int controlId) { before_.push_back(controlId); }
    void AttachAfter(int controlId) { after_.push_back(controlId); }

private:
    ui::Window* Bar() const;
    void MoveBarTo(int position);

    bool alongX_;
    int minimum_ = 0;
    int barId_ = 0;
    std::vector<int> before_;
    std::vector<int> after_;
    bool dragging_ = false;
    int grabOffset_ = 0;   // pointer to the bar's leading edge, in pixels
};

// A vertical bar between panes on its left and right.
class DIALOGSHELL_EXPORT CxSplitterWnd : public CSplitterWnd {
public:
    CxSplitterWnd() : CSplitterWnd(true) {}
    void SetMinWidth(int pixels) { SetMinimum(pixels); }
    void AttachAsLeftPane(int controlId) { AttachBefore(controlId); }
    void AttachAsRightPane(int controlId) { AttachAfter(controlId); }
};

// A horizontal bar between panes above and below.
class DIALOGSHELL_EXPORT CySplitterWnd : public CSplitterWnd {
public:
    CySplitterWnd() : CSplitterWnd(false) {}
    void SetMinHeight(int pixels) { SetMinimum(pixels); }
    void AttachAsAbovePane(int controlId) { AttachBefore(controlId); }
    void AttachAsBelowPane(int controlId) { AttachAfter(controlId); }
};
