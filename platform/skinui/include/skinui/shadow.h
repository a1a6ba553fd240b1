#pragma once
// The drop shadow of a skin window: its size, darkness and offset. Nothing
// is drawn (there is no layered window to draw it in); the values are kept
// for the window.

#include "skinui_export.h"

namespace skinui {

class CWindowWnd;

class SKINUI_EXPORT CWndShadow {
public:
    // Once per program; true.
    static bool Initialize();
    bool Create(CWindowWnd* parent);
    CWindowWnd* GetParent() const { return parent_; }
    // 0 … 20 pixels.
    bool SetSize(int size);
    int GetSize() const { return size_; }
    bool SetDarkness(unsigned darkness);
    unsigned GetDarkness() const { return darkness_; }
    // -20 … 20 pixels each.
    bool SetPosition(int x, int y);
    int GetOffsetX() const { return x_; }
    int GetOffsetY() const { return y_; }

private:
    CWindowWnd* parent_ = nullptr;
    int size_ = 0;
    unsigned darkness_ = 150;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace skinui
