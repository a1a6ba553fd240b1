#pragma once
// Value types and message numbers of the skin layer. Message numbers and
// parameters are the skin layer's own (they follow the classic window
// message numbering, so WM_USER + 121 is 0x479 as the callers expect).

#include <cstdint>
#include <string>

#include <ui/types.h>

#include "skinui_export.h"

namespace skinui {

using ui::LPARAM;
using ui::LRESULT;
using ui::WPARAM;

// Colours of the skin are 0xAARRGGBB.
using ARGB = std::uint32_t;

// The window layer's points, sizes and rectangles (right and bottom
// exclusive) under the names the skin's callers use.
using POINT = ui::Point;
using SIZE = ui::Size;
using RECT = ui::Rect;

constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                               ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16));
}
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// Messages.
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_NCCALCSIZE = 0x0083;
inline constexpr unsigned WM_NCHITTEST = 0x0084;
inline constexpr unsigned WM_NCACTIVATE = 0x0086;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_MOUSEWHEEL = 0x020A;  // wParam: delta (120 a notch, positive away)
inline constexpr unsigned WM_MOUSELEAVE = 0x02A3;
inline constexpr unsigned WM_USER = 0x0400;
// Posted by the popup menu to its main window when an item is chosen; the
// item's name is the message's text payload (PostedText()).
inline constexpr unsigned WM_MENUCLICK = WM_USER + 121;

// WM_SYSCOMMAND codes.
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_RESTORE = 0xF120;
// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
// WM_NCHITTEST results.
inline constexpr LRESULT HTCLIENT = 1;
inline constexpr LRESULT HTCAPTION = 2;

// Window styles the callers pass (only what the layer looks at).
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000u;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000u;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000u;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080u;
inline constexpr std::uint32_t UI_WNDSTYLE_DIALOG = 0x96C80000u;

inline constexpr unsigned CS_DBLCLKS = 0x0008;

// Key codes (virtual keys).
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;

// Modal results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Parses "l,t,r,b" (or fewer numbers, the rest 0) with blanks allowed.
RECT ParseRect(const std::string& text);
SIZE ParseSize(const std::string& text);
// "#AARRGGBB", "#RRGGBB" (opaque), "0xAARRGGBB" or plain hex digits.
SKINUI_EXPORT ARGB ParseColour(const std::string& text);

}  // namespace skinui
