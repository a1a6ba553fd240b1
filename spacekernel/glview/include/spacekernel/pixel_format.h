#pragma once
// Pixel formats in the Windows descriptor layout, the one the view asks for,
// the choice among a surface's candidates, and the diagnostic texts of a
// descriptor and of the driver.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <ui/gl_view.h>

#include "spacekernel_export.h"

inline constexpr std::uint32_t PFD_DOUBLEBUFFER = 0x00000001;
inline constexpr std::uint32_t PFD_STEREO = 0x00000002;
inline constexpr std::uint32_t PFD_DRAW_TO_WINDOW = 0x00000004;
inline constexpr std::uint32_t PFD_DRAW_TO_BITMAP = 0x00000008;
inline constexpr std::uint32_t PFD_SUPPORT_GDI = 0x00000010;
inline constexpr std::uint32_t PFD_SUPPORT_OPENGL = 0x00000020;
inline constexpr std::uint32_t PFD_GENERIC_FORMAT = 0x00000040;
inline constexpr std::uint32_t PFD_NEED_PALETTE = 0x00000080;
inline constexpr std::uint32_t PFD_NEED_SYSTEM_PALETTE = 0x00000100;
inline constexpr std::uint32_t PFD_SWAP_EXCHANGE = 0x00000200;
inline constexpr std::uint32_t PFD_SWAP_COPY = 0x00000400;
inline constexpr std::uint32_t PFD_SWAP_LAYER_BUFFERS = 0x00000800;
inline constexpr std::uint32_t PFD_GENERIC_ACCELERATED = 0x00001000;
inline constexpr std::uint32_t PFD_DEPTH_DONTCARE = 0x20000000;
inline constexpr std::uint32_t PFD_DOUBLEBUFFER_DONTCARE = 0x40000000;
inline constexpr std::uint32_t PFD_STEREO_DONTCARE = 0x80000000;
inline constexpr std::uint8_t PFD_TYPE_RGBA = 0;
inline constexpr std::uint8_t PFD_TYPE_COLORINDEX = 1;
inline constexpr std::uint8_t PFD_MAIN_PLANE = 0;
inline constexpr std::uint8_t PFD_OVERLAY_PLANE = 1;
inline constexpr std::uint8_t PFD_UNDERLAY_PLANE = 0xFF;

struct PIXELFORMATDESCRIPTOR {
    std::uint16_t nSize = 40;
    std::uint16_t nVersion = 1;
    std::uint32_t dwFlags = 0;
    std::uint8_t iPixelType = PFD_TYPE_RGBA;
    std::uint8_t cColorBits = 0;
    std::uint8_t cRedBits = 0;
    std::uint8_t cRedShift = 0;
    std::uint8_t cGreenBits = 0;
    std::uint8_t cGreenShift = 0;
    std::uint8_t cBlueBits = 0;
    std::uint8_t cBlueShift = 0;
    std::uint8_t cAlphaBits = 0;
    std::uint8_t cAlphaShift = 0;
    std::uint8_t cAccumBits = 0;
    std::uint8_t cAccumRedBits = 0;
    std::uint8_t cAccumGreenBits = 0;
    std::uint8_t cAccumBlueBits = 0;
    std::uint8_t cAccumAlphaBits = 0;
    std::uint8_t cDepthBits = 0;
    std::uint8_t cStencilBits = 0;
    std::uint8_t cAuxBuffers = 0;
    std::uint8_t iLayerType = PFD_MAIN_PLANE;
    std::uint8_t bReserved = 0;
    std::uint32_t dwLayerMask = 0;
    std::uint32_t dwVisibleMask = 0;
    std::uint32_t dwDamageMask = 0;
};

// What the view asks for: a double-buffered 32-bit RGBA window format with
// a 64-bit accumulation buffer and a 16-bit depth buffer.
SPACEKERNEL_EXPORT PIXELFORMATDESCRIPTOR RequestedPixelFormat();
// How far a candidate falls short of the request (0: not at all).
SPACEKERNEL_EXPORT int PixelFormatScore(const PIXELFORMATDESCRIPTOR& wanted, const PIXELFORMATDESCRIPTOR& offered);
// The number (1-based) of the lowest-scoring candidate, the lower number on
// ties; 0 without candidates.
SPACEKERNEL_EXPORT int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& wanted,
                                         const std::vector<PIXELFORMATDESCRIPTOR>& candidates);
// A surface configuration as a descriptor.
SPACEKERNEL_EXPORT PIXELFORMATDESCRIPTOR DescriptorOf(const ui::GLConfig& config);

// The pixel-format dump: a ruler, the number, every field and flag.
SPACEKERNEL_EXPORT std::string PixelFormatText(const PIXELFORMATDESCRIPTOR& pfd, int format);
// The driver dump: vendor, renderer and version lines, an empty line, then
// the extensions numbered one per line.
SPACEKERNEL_EXPORT std::string DriverInfoText(std::string_view vendor, std::string_view renderer,
                                              std::string_view version, std::string_view extensions);
// True when `name` is a whole blank-separated word of the list.
SPACEKERNEL_EXPORT bool ExtensionListHas(std::string_view extensions, std::string_view name);
