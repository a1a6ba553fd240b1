// The drop shadow's values.

#include "skinui/shadow.h"

namespace skinui {

// Holds a drop shadow's parent, size (0 to 20), darkness (0 to 255) and offset (-20 to 20 on both
// axes); a setter given a value out of range returns false and keeps the old one.
bool CWndShadow::Initialize() { return true; }

bool CWndShadow::Create(CWindowWnd* parent) {
    parent_ = parent;
    return parent != nullptr;
}

bool CWndShadow::SetSize(int size) {
    if (size < 0 || size > 20) return false;
    size_ = size;
    return true;
}

bool CWndShadow::SetDarkness(unsigned darkness) {
    if (darkness > 255) return false;
    darkness_ = darkness;
    return true;
}

bool CWndShadow::SetPosition(int x, int y) {
    if (x < -20 || x > 20 || y < -20 || y > 20) return false;
    x_ = x;
    y_ = y;
    return true;
}

}  // namespace skinui
