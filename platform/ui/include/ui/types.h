#pragma once
// Plain value types of the window layer: message parameters, points,
// sizes, rectangles and colours, with the word-packing helpers that message
// parameters use.

#include <cstdint>

#include "ui_export.h"

namespace ui {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Two 16-bit halves packed into a message parameter.
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LOWORD(std::uintptr_t value) { return static_cast<unsigned>(value & 0xFFFFu); }
constexpr unsigned HIWORD(std::uintptr_t value) { return static_cast<unsigned>((value >> 16) & 0xFFFFu); }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Edges in pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Point TopLeft() const { return {left, top}; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// 0x00BBGGRR, the layout the callers' colour values use.
using Colour = std::uint32_t;
constexpr Colour RGB(unsigned r, unsigned g, unsigned b) {
    return static_cast<Colour>((r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16));
}
constexpr unsigned GetRValue(Colour c) { return c & 0xFFu; }
constexpr unsigned GetGValue(Colour c) { return (c >> 8) & 0xFFu; }
constexpr unsigned GetBValue(Colour c) { return (c >> 16) & 0xFFu; }

// Colours of the desktop theme that controls default to. Safe from any
// thread.
enum class SysColour { Window, WindowText, Highlight, HighlightText };
UI_EXPORT Colour GetSysColor(SysColour which);

// value × numerator / denominator, rounded half away from zero (0 when the
// denominator is 0).
int MulDiv(int value, int numerator, int denominator);

}  // namespace ui
