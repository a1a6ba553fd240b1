// Shape-font strokes on a synthetic font, and bitmap text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <glport/recorder.h>

#include "painter_fixture.h"
#include "spacekernel/shx_text_gl.h"

namespace {

using namespace painter_test;

// Appends a shape (name, then commands ending with 0); its offset.
int AddShape(std::vector<unsigned char>& data, std::vector<int> commands) {
    const int offset = static_cast<int>(data.size());
    data.push_back('s');
    data.push_back(0);
    for (int c : commands) data.push_back(static_cast<unsigned char>(static_cast<signed char>(c)));
    data.push_back(0);
    return offset;
}

// Character height 10. Default glyph: a stroke of 4. 'A': skips and a
// stroke of 10. 0xB0: a stroke of 2. Big font (height 20): B0A2 a stroke
// of 6; B0A1 is missing.
CShx SyntheticFont() {
    CShx f;
    f.m_fTxtHeight = 10;
    f.m_nTxtDefault = AddShape(f.m_cTxtShapes, {1, 8, 4, 0});
    f.m_nTxtOffset['A'] = AddShape(f.m_cTxtShapes, {1, 14, 8, 5, 5, 14, 3, 2, 14, 4, 9, 8, 10, 0});
    f.m_nTxtOffset[0xB0] = AddShape(f.m_cTxtShapes, {1, 8, 2, 0});
    f.m_nTxtOffset[0xA1] = AddShape(f.m_cTxtShapes, {1, 8, 3, 0});
    f.m_fHzHeight = 20;
    f.m_nHzOffset.assign(CShx::kBigFontRows * CShx::kBigFontRows, -1);
    f.m_nHzOffset[(0xA2 - 0xA1) * CShx::kBigFontRows + (0xB0 - 0xA1)] = AddShape(f.m_cHzShapes, {1, 8, 6, 0});
    return f;
}

// Lengths of the stroke segments (pairs of records).
std::vector<float> Segments(const GLVertexC3V3Array& out) {
    std::vector<float> lengths;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2)
        lengths.push_back(std::hypot(out[i + 1].x - out[i].x, out[i + 1].y - out[i].y));
    return lengths;
}

const float kWhite[3] = {1, 1, 1};

TEST(ShxTextTest, SkipsLeadBytesAndMissingGlyphs) {
    const CShx font = SyntheticFont();
    struct Case {
        const char* text;
        bool big;
        std::vector<float> segments;  // height 10: one unit each (big font: ½)
    };
    const std::vector<Case> cases{
        {"A", false, {10}},                   // 14 skips 8 dx dy, 3 n, 4 n
        {"\xB0\xA1", false, {2, 3}},          // Western walk: two glyphs
        {"\xB0\xA1", true, {4, 4}},           // missing double byte: the default twice
        {"\xB0\xA2", true, {3}},              // big-font glyph at its own scale
        {"A\xB0", true, {10, 2}},             // a lone lead byte: its glyph, then stop
        {"\xB0" "A", true, {4}},              // lead byte and a byte < 0xA1: the default once
    };
    for (const Case& c : cases) {
        GLVertexC3V3Array out;
        const int drawn = c.big ? DrawShxTextHZ(&font, 0, 0, 0, c.text, 10, 0, 1, 1, kWhite, out)
                                : DrawShxText(&font, 0, 0, 0, c.text, 10, 0, 1, 1, kWhite, out);
        ASSERT_EQ(drawn, 1);
        const auto lengths = Segments(out);
        ASSERT_EQ(lengths.size(), c.segments.size()) << c.text;
        for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.segments[i], 1e-5) << c.text;
    }
    // The pen carries over and the angle turns the strokes.
    GLVertexC3V3Array out;
    DrawShxText(&font, 1, 2, 3, "AA", 10, 90, 1, 1, kWhite, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[3].x, 1, 1e-5);
    EXPECT_NEAR(out[3].y, 22, 1e-4);
    EXPECT_EQ(out[3].z, 3);

    CShx empty;
    EXPECT_EQ(DrawShxText(&empty, 0, 0, 0, "A", 10, 0, 1, 1, kWhite, out), 0);
    EXPECT_EQ(DrawShxTextHZ(&empty, 0, 0, 0, "A", 10, 0, 1, 1, kWhite, out), 0);
}

TEST(ShxTextTest, PainterTextHeightAndStyleChoice) {
    OptionScope options;
    struct FontScope {
        CShx saved = G_ShapeFont;
        ~FontScope() { G_ShapeFont = saved; }
    } fontScope;
    G_ShapeFont = SyntheticFont();
    auto dxf = NewDrawing();
    dxf->Add_STyle("WEST", "txt", "", 0, 1);
    dxf->Add_STyle("BIG", "txt", "HZTXT", 0, 1);
    CDxfPainterGL painter;
    painter.m_pOwner = dxf.get();
    ACAD_TEXT text;
    text.text = "啊";  // GBK B0 A1
    text.height = 5;
    text.pt = {100, 0, 0};
    const float unit = G_RatioText * 5 * 0.8f / 10;
    struct Case {
        const char* style;
        std::vector<float> segments;
    };
    for (const Case& c : {Case{"WEST", {2 * unit, 3 * unit}}, Case{"BIG", {4 * unit, 4 * unit}}}) {
        text.style = c.style;
        GLVertexC3V3Array out;
        ASSERT_EQ(painter.FormTextAry(&text, out), 1);
        const auto lengths = Segments(out);
        ASSERT_EQ(lengths.size(), c.segments.size()) << c.style;
        for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.segments[i], 1e-5);
        EXPECT_NEAR(out[0].x, 100, 1e-5);
    }
    text.style = "NOSUCH";
    GLVertexC3V3Array out;
    EXPECT_EQ(painter.FormTextAry(&text, out), 0);
}

TEST(ShxTextTest, BitmapTextHasPaddedRowsAndNothingOutsideTheGlyphs) {
    const TextBitmap bitmap = RenderTextBitmap("Hi 汉", ViewFont{"Arial", 16, 400});
    ASSERT_GT(bitmap.width, 20);
    EXPECT_EQ(bitmap.paddedWidth % 32, 0);
    EXPECT_GE(bitmap.paddedWidth, bitmap.width);
    ASSERT_EQ(bitmap.bits.size(), std::size_t(bitmap.paddedWidth / 8 * bitmap.height));
    int covered = 0, outside = 0, hanzi = 0;
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.paddedWidth; ++col) {
            if (!bitmap.Covered(col, row)) continue;
            ++covered;
            outside += col >= bitmap.width;
            hanzi += col >= bitmap.width - 16;
        }
    EXPECT_GT(covered, 40);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(hanzi, 20);  // the Chinese character comes from the CJK face
    EXPECT_NE(MatchFontFile(ViewFont{"宋体", 16, 400}).find("wqy"), std::string::npos);
    EXPECT_TRUE(RenderTextBitmap("", ViewFont{}).bits.empty());

    glport::ScopedRecorder recorder;
    DrawTextDCToBMP(7, 9, "Hi", nullptr, 1);
    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (glport::RecordedCall{"glPixelStorei", {GL_UNPACK_ALIGNMENT, 1}}));
    EXPECT_EQ(calls[1], (glport::RecordedCall{"glRasterPos2i", {7, 9}}));
    EXPECT_EQ(calls[2].name, "glBitmap");
    EXPECT_EQ(calls[2].args[0], 32);
}

}  // namespace
