// Choosing the pixel format and the dump texts, without OpenGL.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spacekernel/opengl_view.h"
#include "spacekernel/pixel_format.h"

namespace {

// Scores offered pixel formats against a requested one, picks among them, and compares the text
// and bitmap helpers with exact expected results. The helper below builds an offer from the values
// the scoring tests vary, and RequestedPixelFormat() supplies the request. A score adds up what an
// offer lacks, so 0 is a full match and the chooser looks for the smallest sum. The dump tests
// compare whole strings or byte ranges, so a change in spacing, order or padding shows up as a
// failure.
PIXELFORMATDESCRIPTOR Offer(std::uint32_t flags, int colour, int depth, int stencil) {
    PIXELFORMATDESCRIPTOR pfd;
    pfd.dwFlags = flags;
    pfd.cColorBits = std::uint8_t(colour);
    pfd.cDepthBits = std::uint8_t(depth);
    pfd.cStencilBits = std::uint8_t(stencil);
    return pfd;
}

TEST(PixelFormat, EachShortfallScoresAsItsRuleSays) {
    PIXELFORMATDESCRIPTOR wanted = RequestedPixelFormat();
    // The unchanged request asks for no stencil bits, as the zero-stencil scores in the next test
    // show. Asking for 8 here gives the stencil rule something to fall short of.
    wanted.cStencilBits = 8;
    const std::uint32_t good = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    struct Case {
        PIXELFORMATDESCRIPTOR offered;
        int score;
    } cases[] = {
        {Offer(good, 32, 16, 8), 0},
        {Offer(good & ~PFD_DOUBLEBUFFER, 32, 16, 8), 256},
        {Offer(good | PFD_GENERIC_FORMAT, 32, 16, 8), 256},
        {Offer(good & ~PFD_DRAW_TO_WINDOW, 32, 16, 8), 256},
        {Offer(good, 24, 16, 8), 4 * 8},
        {Offer(good, 64, 32, 16), 0},  // more than asked costs nothing
        {Offer(good, 32, 0, 8), 2 * 16},
        {Offer(good, 32, 16, 0), 8},
        {Offer(PFD_SUPPORT_OPENGL, 16, 8, 0), 256 + 256 + 4 * 16 + 2 * 8 + 8},
    };
    // A missing wanted flag or a generic format costs 256. Missing bits cost 4 apiece for colour,
    // 2 for depth and 1 for stencil. The last offer lacks two flags, 16 colour bits, 8 depth bits
    // and 8 stencil bits: 512 + 64 + 16 + 8 = 600.
    for (const Case& c : cases) EXPECT_EQ(PixelFormatScore(wanted, c.offered), c.score);
    PIXELFORMATDESCRIPTOR bitmapWanted = wanted;
    bitmapWanted.dwFlags |= PFD_DRAW_TO_BITMAP;
    // The same offer scored 0 above. Drawing to a bitmap costs 256 only once the request names it.
    EXPECT_EQ(PixelFormatScore(bitmapWanted, Offer(good, 32, 16, 8)), 256);
}

TEST(PixelFormat, LowestScoreWinsWithTiesToTheLowerNumberAndNoneFails) {
    const PIXELFORMATDESCRIPTOR wanted = RequestedPixelFormat();
    const std::uint32_t window = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    const std::vector<PIXELFORMATDESCRIPTOR> offers = {
        Offer(window, 24, 24, 0),                     // 256 + 32
        Offer(window | PFD_DOUBLEBUFFER, 32, 8, 0),   // 16
        Offer(window | PFD_DOUBLEBUFFER, 24, 24, 8),  // 32
        Offer(window | PFD_DOUBLEBUFFER, 32, 0, 0),   // 32
        Offer(window | PFD_DOUBLEBUFFER, 32, 8, 8),   // 16, ties with 2
    };
    // Results count from 1, so 2 means offers[1]. The fifth offer also scores 16, but an equal
    // score does not replace an earlier one.
    EXPECT_EQ(ChoosePixelFormat(wanted, offers), 2);
    // Both score 32, by different routes: 8 colour bits short at 4 apiece, and 16 depth bits short
    // at 2 apiece.
    EXPECT_EQ(ChoosePixelFormat(wanted, {offers[2], offers[3]}), 1);
    // 0 is free to mean that nothing was chosen, because real numbers start at 1.
    EXPECT_EQ(ChoosePixelFormat(wanted, {}), 0);
}

TEST(PixelFormatText, ListsEveryFieldWithTheUnderlayLine) {
    PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
    pfd.iLayerType = PFD_UNDERLAY_PLANE;
    pfd.cStencilBits = 8;
    // The flag lines split up the number above them: 4645 is 4096 + 512 + 32 + 4 + 1, which gives
    // the five lines marked with a plus.
    const std::string expected =
        "--------------------------------------------------\n"
        "pixelformat     = 7 \n"
        "PIXELFORMATDESCRIPTOR \n"
        "nSize           = 40 \n"
        "nVersion        = 1 \n"
        "dwFlags         = 4645 \n"
        "    + PFD_DRAW_TO_WINDOW\n"
        "    - PFD_DRAW_TO_BITMAP\n"
        "    - PFD_SUPPORT_GDI\n"
        "    + PFD_SUPPORT_OPENGL\n"
        "    + PFD_GENERIC_ACCELERATED\n"
        "    - PFD_GENERIC_FORMAT\n"
        "    - PFD_NEED_PALETTE\n"
        "    - PFD_NEED_SYSTEM_PALETTE\n"
        "    + PFD_DOUBLEBUFFER\n"
        "    - PFD_STEREO\n"
        "    - PFD_SWAP_LAYER_BUFFERS\n"
        "    - PFD_DEPTH_DONTCARE\n"
        "    - PFD_DOUBLEBUFFER_DONTCARE\n"
        "    - PFD_STEREO_DONTCARE\n"
        "    - PFD_SWAP_COPY\n"
        "    + PFD_SWAP_EXCHANGE\n"
        "iPixelType      = PFD_TYPE_RGBA \n"
        "cColorBits      = 32 \n"
        "cRedBits        = 8 \n"
        "cRedShift       = 16 \n"
        "cGreenBits      = 8 \n"
        "cGreenShift     = 8 \n"
        "cBlueBits       = 8 \n"
        "cBlueShift      = 0 \n"
        "cAlphaBits      = 0 \n"
        "cAlphaShift     = 0 \n"
        "cAccumBits      = 64 \n"
        "cAccumRedBits   = 16 \n"
        "cAccumGreenBits = 16 \n"
        "cAccumBlueBits  = 16 \n"
        "cAccumAlphaBits = 16 \n"
        "cDepthBits      = 16 \n"
        "cStencilBits    = 8 \n"
        "cAuxBuffers     = 0 \n"
        "iLayerType      = PFD_UNDERLAY_PLANE \n"
        "bReserved       = 0 \n"
        "dwLayerMask     = 0 \n"
        "dwVisibleMask   = 0 \n"
        "dwDamageMask    = 0 \n";
    EXPECT_EQ(PixelFormatText(pfd, 7), expected);
    pfd.iLayerType = 7;  // no layer line at all
    EXPECT_EQ(PixelFormatText(pfd, 7).find("iLayerType"), std::string::npos);
}

TEST(DriverInfoText, NumbersTheExtensionsOnePerLine) {
    // A blank line separates the three driver strings from the list. Numbers start at 1, a tab
    // precedes the name, and no line break follows the last entry.
    EXPECT_EQ(DriverInfoText("Mesa", "llvmpipe", "4.5", "GL_A GL_B GL_C"),
              "Mesa\nllvmpipe\n4.5\n\n1\tGL_A\n2\tGL_B\n3\tGL_C");
    // A trailing blank opens one more numbered line.
    EXPECT_EQ(DriverInfoText("V", "R", "1", "GL_A "), "V\nR\n1\n\n1\tGL_A\n2\t");
}

TEST(ExtensionList, MatchesWholeWordsOnly) {
    const std::string list = "GL_ARB_multitexture_extra GL_EXT_bgra GL_ARB_vbo";
    // The list holds this name only as the start of a longer one, so a plain substring search
    // would wrongly succeed.
    EXPECT_FALSE(ExtensionListHas(list, "GL_ARB_multitexture"));
    EXPECT_TRUE(ExtensionListHas(list, "GL_EXT_bgra"));
    EXPECT_TRUE(ExtensionListHas(list, "GL_ARB_vbo"));
    EXPECT_FALSE(ExtensionListHas(list, "ARB_vbo"));
    EXPECT_FALSE(ExtensionListHas(list, ""));
}

TEST(BmpFileBytes, HeaderAndBottomUpBgrRowsOfAThreeByTwoFrame) {
    // Stride of 3 pixels: 9 bytes padded to 12. Bottom row: red, green,
    // blue; top row: white, black, grey.
    const std::vector<std::uint8_t> rows = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                                            255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    // The rows are already bottom-up, blue first and padded, so the function only has to put a
    // header before them.
    const std::string bytes = BmpFileBytes(rows, 3, 2, 12);
    // The file size is 54 header bytes plus 2 rows of 12, which is 78. Then come the pixel offset
    // 54, the info header size 40, width 3, height 2, one plane and 24 bits, with the low byte
    // first.
    const std::vector<unsigned char> header = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                               3,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0};
    ASSERT_EQ(bytes.size(), 54u + 24u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 30), header);
    // The remaining header fields, from compression to the colour counts, stay zero, which is
    // valid for uncompressed 24-bit data.
    EXPECT_EQ(bytes.substr(30, 24), std::string(24, '\0'));
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 54, bytes.end()),
              std::vector<unsigned char>(rows.begin(), rows.end()));
}

}  // namespace
