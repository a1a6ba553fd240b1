// CTableWnd: the table window.

#include "calcframe/table_wnd.h"

CTableWnd::~CTableWnd() = default;

bool CTableWnd::Create(const ui::Rect& rect, ui::Window* parent, int id) {
    return ui::Window::Create(parent, rect, id, ui::style::Child | ui::style::TabStop);
}

void CTableWnd::SetIfInvalidate(int on) { m_bInvalidate = on != 0; }

ui::Window* CTableWnd::Owner() const { return IsCreated() ? GetParent() : nullptr; }

void CTableWnd::Repaint(bool shapeChanged) {
    if (!IsCreated()) return;
    if (shapeChanged)
        ShapeChanged();
    else
        ContentChanged();
    // Runs last, after the shape or content notice. With m_bInvalidate off, the notice still goes
    // out and only the redraw request is skipped.
    if (m_bInvalidate) Invalidate();
}

// Keeps a handle, not the pointer; null resets it to an empty handle.
void CTableWnd::SetPlaceholder(ui::Window* placeholder) {
    m_placeholder = placeholder ? placeholder->Handle() : ui::WindowHandle{};
}
