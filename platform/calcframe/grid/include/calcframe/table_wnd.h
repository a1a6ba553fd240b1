#pragma once
// CTableWnd: the window side of a grid. The grid object is a table view of
// the window model; it works without a window (filled, edited and read
// through its own calls) and gets one with Create or CreateEasyTable. Rows
// and columns count from 1.

#include <string>
#include <vector>

#include <ui/table.h>

#include "calcframe_export.h"

class CALCFRAME_EXPORT CTableWnd : public ui::TableView {
public:
    CTableWnd() = default;
    ~CTableWnd() override;

    using ui::Window::Create;
    // Creates the table window in `parent` (its owner) at `rect`.
    bool Create(const ui::Rect& rect, ui::Window* parent, int id);

    // 1: every change repaints the window at once.
    virtual void SetIfInvalidate(int on);
    // The shown text of a cell ("" where there is none).
    virtual std::string GetHangLieString(int row, int column) = 0;

    // The window that receives the table's messages (its parent), or null.
    ui::Window* Owner() const;
    // Repaints (when created): content, or shape as well.
    void Repaint(bool shapeChanged = false);
    // The control the window was created over (CreateEasyTable), or null.
    ui::Window* Placeholder() const { return m_placeholder.Resolve(); }
    void SetPlaceholder(ui::Window* placeholder);

    // Layout members set by the fill.
    int m_nHangHeight = 25;    // row height
    int m_nTitleHeight = 30;   // title line height (shown when titles are set)
    int m_nHangNum = 0;        // content rows

protected:
    bool m_bInvalidate = false;

private:
    ui::WindowHandle m_placeholder;
};
