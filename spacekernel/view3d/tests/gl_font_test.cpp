// The GL outline font: metrics in em units, alignment, filled glyphs and
// copies that own no lists.

#include <gtest/gtest.h>

#include <string>

#include <GL/gl.h>
#include <glport/recorder.h>

#include "recorded_calls.h"

#include "offscreen_or_skip.h"
#include "spacekernel/gl_font.h"

namespace {

using recorded::Count;

const ViewFont kArial{"Arial", 16, 400};

TEST(GLFontTest, MetricsAlignmentAndCopies) {
    glport::ScopedRecorder recorder;
    CYqGLFont font;
    font.FormTxtList(kArial, 0);
    EXPECT_EQ(font.m_nListBase, 1u);
    EXPECT_EQ(Count(recorder.Calls(), "glNewList"), 255);  // 0..254; the 256th stays empty
    const GLYPHMETRICSFLOAT& a = font.m_Metrics[static_cast<unsigned char>('A')];
    EXPECT_GT(a.gmfCellIncX, 0.4f);
    EXPECT_LT(a.gmfCellIncX, 0.9f);
    EXPECT_GT(a.gmfBlackBoxY, 0.5f);
    EXPECT_GT(font.m_Metrics[0xE9].gmfCellIncX, 0.3f);  // é: bytes above 127 have their own glyphs

    // hAlign 0 moves the origin right by half the width, vAlign 1 up by the height.
    recorder.Clear();
    font.DrawTextA(10, 20, 3, "AA", 2, 0, 1.5f, 0, 0, 0, 1);
    const double w = 2 * 2 * a.gmfCellIncX * 1.5;
    ASSERT_GE(recorder.Calls().size(), 2u);
    const auto& translate = recorder.Calls()[1];
    ASSERT_EQ(translate.name, "glTranslated");
    EXPECT_NEAR(translate.args[0], 10 + w / 2, 1e-5);
    EXPECT_NEAR(translate.args[1], 22, 1e-6);
    EXPECT_EQ(translate.args[2], 3);

    // Copies own no lists: destroying one frees nothing, using one makes
    // its own, and each base is freed once.
    recorder.Clear();
    {
        CYqGLFont copy(font);
        EXPECT_EQ(copy.m_bListsMade, 0);
    }
    EXPECT_EQ(Count(recorder.Calls(), "glDeleteLists"), 0);
    {
        CYqGLFont assigned;
        assigned = font;
        assigned.DrawTextA(0, 0, 0, "A", 1, 0, 1, 0, 0, -1, -1);
        EXPECT_EQ(assigned.m_nListBase, 257u);
    }
    EXPECT_EQ(Count(recorder.Calls(), "glDeleteLists"), 1);
}

class DoubleByteFont : public CYqGLFont {
public:
    using CYqGLFont::GLDrawDBText;
};

TEST(GLFontTest, DoubleByteTextTakesOneListPerCharacter) {
    glport::ScopedRecorder recorder;
    DoubleByteFont font;
    font.FormTxtList(ViewFont{"宋体", 16, 400}, 0);
    recorder.Clear();
    EXPECT_EQ(font.GLDrawDBText("A\xBA\xBA" "B"), 1);  // "A汉B" in GBK: three characters
    const auto lists = recorded::Args(recorder.Calls(), "glNewList");
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[1][0], font.m_nListBase + 1);
    EXPECT_EQ(font.m_ListIndex[2], 2);
    EXPECT_GT(font.m_Metrics[1].gmfCellIncX, 1.5f * font.m_Metrics[0].gmfCellIncX);  // the full-width 汉
}

// Pixels drawn by a 60-unit "A" at one unit per pixel.
int DrawnPixels(int lineOutlines) {
    CYqGLFont font;
    font.FormTxtList(kArial, lineOutlines);
    glViewport(0, 0, 100, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 100, 0, 100, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    font.DrawTextA(20, 20, 0, "A", 60, 0, 1, 0, 0, -1, -1);
    std::vector<unsigned char> pixels(100 * 100);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 100, 100, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    int n = 0;
    for (unsigned char p : pixels) n += p > 128;
    return n;
}

TEST(GLFontOffscreenTest, PolygonGlyphFillsWhatTheOutlineEncloses) {
    QB_OFFSCREEN_CONTEXT_OR_SKIP(context, 100, 100);
    const int outline = DrawnPixels(1);
    const int filled = DrawnPixels(0);
    EXPECT_GT(outline, 100);
    EXPECT_GT(filled, outline * 3 / 2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
