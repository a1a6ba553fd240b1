/*
 * Describes, compares and prints OpenGL pixel formats, and lays out or searches the driver's
 * strings. DescriptorOf turns a backend configuration into the same structure that
 * RequestedPixelFormat fills, so that the two can be scored against each other. ChoosePixelFormat
 * scores each candidate and keeps the lowest penalty. The text functions only build strings and
 * leave writing them to the caller. No mutable state is shared, so the functions can be called in
 * any order.
 */
#include "spacekernel/pixel_format.h"

#include <cstdio>

PIXELFORMATDESCRIPTOR RequestedPixelFormat() {
    PIXELFORMATDESCRIPTOR pfd;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_EXCHANGE |
                  PFD_GENERIC_ACCELERATED;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cRedBits = 8;
    // The shifts 16, 8 and 0 put blue in the lowest byte and red in the third.
    pfd.cRedShift = 16;
    pfd.cGreenBits = 8;
    pfd.cGreenShift = 8;
    pfd.cBlueBits = 8;
    pfd.cBlueShift = 0;
    // The total of 64 is the sum of the four 16-bit accumulation channels below.
    pfd.cAccumBits = 64;
    pfd.cAccumRedBits = 16;
    pfd.cAccumGreenBits = 16;
    pfd.cAccumBlueBits = 16;
    pfd.cAccumAlphaBits = 16;
    pfd.cDepthBits = 16;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

// The result is a penalty: 0 means nothing wanted is missing. With 32 colour and 16 depth bits
// wanted, an offer of 24 and 24 costs 4 * 8 + 0 = 32. Only the flags and the colour, depth and
// stencil bits count.
int PixelFormatScore(const PIXELFORMATDESCRIPTOR& wanted, const PIXELFORMATDESCRIPTOR& offered) {
    int score = 0;
    // The exclusive or charges a difference in either direction, so an unrequested double buffer
    // costs as much as a missing one. The two drawing targets below are charged only when wanted
    // and absent.
    if ((wanted.dwFlags ^ offered.dwFlags) & PFD_DOUBLEBUFFER) score += 256;
    if ((wanted.dwFlags ^ offered.dwFlags) & PFD_GENERIC_FORMAT) score += 256;
    if ((wanted.dwFlags & PFD_DRAW_TO_WINDOW) && !(offered.dwFlags & PFD_DRAW_TO_WINDOW)) score += 256;
    if ((wanted.dwFlags & PFD_DRAW_TO_BITMAP) && !(offered.dwFlags & PFD_DRAW_TO_BITMAP)) score += 256;
    // Surplus bits are free. At 4 points a bit, a lack of 64 colour bits weighs as much as one
    // wrong flag.
    const auto shortfall = [](int want, int have) { return want > have ? want - have : 0; };
    score += 4 * shortfall(wanted.cColorBits, offered.cColorBits);
    score += 2 * shortfall(wanted.cDepthBits, offered.cDepthBits);
    score += shortfall(wanted.cStencilBits, offered.cStencilBits);
    return score;
}

// The result counts from 1, leaving 0 for an empty list. No candidate is ruled out, so a poor one
// still wins if it is alone. Scores of 256, 32 and 32 give 2, since the strict comparison keeps
// the earlier of equals.
int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& wanted, const std::vector<PIXELFORMATDESCRIPTOR>& candidates) {
    int best = 0;
    int bestScore = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const int score = PixelFormatScore(wanted, candidates[i]);
        // While best is 0 the first candidate is taken unconditionally; otherwise the initial
        // bestScore of 0 could never be beaten.
        if (best == 0 || score < bestScore) {
            best = int(i) + 1;
            bestScore = score;
        }
    }
    return best;
}

PIXELFORMATDESCRIPTOR DescriptorOf(const ui::GLConfig& config) {
    PIXELFORMATDESCRIPTOR pfd;
    // A software configuration gets PFD_GENERIC_FORMAT, which costs it 256 points against a
    // request without that flag.
    pfd.dwFlags = PFD_SUPPORT_OPENGL | (config.drawToWindow ? PFD_DRAW_TO_WINDOW : 0u) |
                  (config.drawToBitmap ? PFD_DRAW_TO_BITMAP : 0u) |
                  (config.doubleBuffered ? PFD_DOUBLEBUFFER : 0u) | (config.software ? PFD_GENERIC_FORMAT : 0u);
    // Clamping keeps a large count large: a plain cast would turn 256 into 0, while this gives
    // 255. Negative counts become 0.
    const auto byte = [](int v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    pfd.cColorBits = byte(config.colourBits);
    pfd.cRedBits = byte(config.redBits);
    pfd.cGreenBits = byte(config.greenBits);
    pfd.cBlueBits = byte(config.blueBits);
    pfd.cAlphaBits = byte(config.alphaBits);
    pfd.cAccumBits = byte(config.accumBits);
    pfd.cDepthBits = byte(config.depthBits);
    pfd.cStencilBits = byte(config.stencilBits);
    return pfd;
}

namespace {

void AppendLine(std::string& out, const char* label, long long value) {
    // With the 16-character labels used below a line needs at most 40 characters, even for the
    // longest long long; snprintf would cut a longer one.
    char line[96];
    std::snprintf(line, sizeof line, "%s= %lld \n", label, value);
    out += line;
}

}  // namespace

std::string PixelFormatText(const PIXELFORMATDESCRIPTOR& pfd, int format) {
    std::string out = std::string(50, '-') + "\n";
    AppendLine(out, "pixelformat     ", format);
    out += "PIXELFORMATDESCRIPTOR \n";
    AppendLine(out, "nSize           ", pfd.nSize);
    AppendLine(out, "nVersion        ", pfd.nVersion);
    // The cast prints the 32 bits as a signed number, so a set PFD_STEREO_DONTCARE, the top bit,
    // makes the value negative.
    AppendLine(out, "dwFlags         ", std::int32_t(pfd.dwFlags));
    static const std::pair<std::uint32_t, const char*> flags[] = {
        {PFD_DRAW_TO_WINDOW, "PFD_DRAW_TO_WINDOW"},
        {PFD_DRAW_TO_BITMAP, "PFD_DRAW_TO_BITMAP"},
        {PFD_SUPPORT_GDI, "PFD_SUPPORT_GDI"},
        {PFD_SUPPORT_OPENGL, "PFD_SUPPORT_OPENGL"},
        {PFD_GENERIC_ACCELERATED, "PFD_GENERIC_ACCELERATED"},
        {PFD_GENERIC_FORMAT, "PFD_GENERIC_FORMAT"},
        {PFD_NEED_PALETTE, "PFD_NEED_PALETTE"},
        {PFD_NEED_SYSTEM_PALETTE, "PFD_NEED_SYSTEM_PALETTE"},
        {PFD_DOUBLEBUFFER, "PFD_DOUBLEBUFFER"},
        {PFD_STEREO, "PFD_STEREO"},
        {PFD_SWAP_LAYER_BUFFERS, "PFD_SWAP_LAYER_BUFFERS"},
        {PFD_DEPTH_DONTCARE, "PFD_DEPTH_DONTCARE"},
        {PFD_DOUBLEBUFFER_DONTCARE, "PFD_DOUBLEBUFFER_DONTCARE"},
        {PFD_STEREO_DONTCARE, "PFD_STEREO_DONTCARE"},
        {PFD_SWAP_COPY, "PFD_SWAP_COPY"},
        {PFD_SWAP_EXCHANGE, "PFD_SWAP_EXCHANGE"},
    };
    // Flags that are not set are listed too, with a minus, so two dumps can be compared line by
    // line.
    for (const auto& [bit, name] : flags) out += std::string("    ") + ((pfd.dwFlags & bit) ? "+ " : "- ") + name + "\n";
    out += pfd.iPixelType == PFD_TYPE_RGBA ? "iPixelType      = PFD_TYPE_RGBA \n"
                                           : "iPixelType      = PFD_TYPE_COLORINDEX \n";
    // This table is rebuilt on each call because it holds values of pfd, unlike the constant flag
    // table. AppendLine widens the bytes, so they print as numbers and not as characters.
    const std::pair<const char*, std::uint8_t> bytes[] = {
        {"cColorBits      ", pfd.cColorBits},     {"cRedBits        ", pfd.cRedBits},
        {"cRedShift       ", pfd.cRedShift},      {"cGreenBits      ", pfd.cGreenBits},
        {"cGreenShift     ", pfd.cGreenShift},    {"cBlueBits       ", pfd.cBlueBits},
        {"cBlueShift      ", pfd.cBlueShift},     {"cAlphaBits      ", pfd.cAlphaBits},
        {"cAlphaShift     ", pfd.cAlphaShift},    {"cAccumBits      ", pfd.cAccumBits},
        {"cAccumRedBits   ", pfd.cAccumRedBits},  {"cAccumGreenBits ", pfd.cAccumGreenBits},
        {"cAccumBlueBits  ", pfd.cAccumBlueBits}, {"cAccumAlphaBits ", pfd.cAccumAlphaBits},
        {"cDepthBits      ", pfd.cDepthBits},     {"cStencilBits    ", pfd.cStencilBits},
        {"cAuxBuffers     ", pfd.cAuxBuffers},
    };
    for (const auto& [label, value] : bytes) AppendLine(out, label, value);
    if (pfd.iLayerType == PFD_MAIN_PLANE) out += "iLayerType      = PFD_MAIN_PLANE \n";
    else if (pfd.iLayerType == PFD_OVERLAY_PLANE) out += "iLayerType      = PFD_OVERLAY_PLANE \n";
    else if (pfd.iLayerType == PFD_UNDERLAY_PLANE) out += "iLayerType      = PFD_UNDERLAY_PLANE \n";
    AppendLine(out, "bReserved       ", pfd.bReserved);
    AppendLine(out, "dwLayerMask     ", std::int32_t(pfd.dwLayerMask));
    AppendLine(out, "dwVisibleMask   ", std::int32_t(pfd.dwVisibleMask));
    AppendLine(out, "dwDamageMask    ", std::int32_t(pfd.dwDamageMask));
    return out;
}

// Each space in the extension list starts a new numbered line: "GL_A GL_B" becomes 1, tab, GL_A,
// then 2, tab, GL_B. An empty list still leaves the first number.
std::string DriverInfoText(std::string_view vendor, std::string_view renderer, std::string_view version,
                           std::string_view extensions) {
    std::string out;
    out.append(vendor).append("\n").append(renderer).append("\n").append(version).append("\n\n");
    int number = 1;
    out += "1\t";
    for (char c : extensions) {
        if (c == ' ') out += "\n" + std::to_string(++number) + "\t";
        else out += c;
    }
    return out;
}

// Matches whole words only. Searching "GL_EXT_texture3D GL_EXT_texture" for GL_EXT_texture, the
// hit at 0 is followed by '3' and rejected; the hit at 17 ends with the list and counts.
bool ExtensionListHas(std::string_view extensions, std::string_view name) {
    // find() matches an empty name at any position, so it is refused before the search.
    if (name.empty()) return false;
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const bool starts = at == 0 || extensions[at - 1] == ' ';
        const std::size_t end = at + name.size();
        const bool ends = end == extensions.size() || extensions[end] == ' ';
        if (starts && ends) return true;
    }
    return false;
}
