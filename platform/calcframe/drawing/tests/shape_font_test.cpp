/*
 * Checks the shape fonts from file to glyph: loading and saving, text widths, and the strokes and
 * fills a text turns into. Tests on the DrawingFont fixture run with the installed fonts loaded.
 * The file and shape command tests use only the built-in strokes or hand-made bytes, so they need
 * no installed font.
 */
#include <gtest/gtest.h>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/dxf.h"
#include "calcframe/shape_font.h"
#include "drawing_test_support.h"

namespace {

class DrawingFont : public ::testing::Test {
protected:
    void SetUp() override { drawing_test::LoadInstalledFonts(); }
};

TEST_F(DrawingFont, InstalledFontsLoad) {
    CShx font;
    EXPECT_EQ(font.SetTxtFont(drawing_test::InstallFolder(), "TXT.SHX"), 1);
    EXPECT_EQ(font.SetHzFont(drawing_test::InstallFolder(), "HZTXT.SHX"), 1);
    EXPECT_EQ(font.m_fTxtHeight, 21.0f);
    EXPECT_GE(font.m_nTxtOffset['A'], 0);
    EXPECT_GE(font.m_nTxtOffset[0x80], 0);  // zero label
    EXPECT_GE(font.HzOffset(0xD6, 0xD0), 0);  // 中
    EXPECT_GE(font.HzOffset(0xA6, 0xC1), 0);  // α, from the strokes
}

TEST_F(DrawingFont, MetricIsAdditiveAndLinear) {
    const DXF dxf;
    const float h = 2.5f, wf = 0.75f;
    const float ab = dxf.GetTextWidth("AB", h, wf, nullptr);
    // Widths add up with no kerning. A Chinese character advances its height times the factor, so
    // two at 2.5 and 0.75 take 3.75.
    EXPECT_NEAR(ab, dxf.GetTextWidth("A", h, wf, nullptr) + dxf.GetTextWidth("B", h, wf, nullptr), 1e-5);
    EXPECT_NEAR(dxf.GetTextWidth("AB", 2 * h, wf, nullptr), 2 * ab, 1e-5);
    EXPECT_NEAR(dxf.GetTextWidth("AB", h, 2 * wf, nullptr), 2 * ab, 1e-5);
    EXPECT_NEAR(dxf.GetTextWidth("AB", h, -wf, nullptr), ab, 1e-5);  // |wf|
    EXPECT_NEAR(dxf.GetTextWidth("中文", h, wf, nullptr), 2 * h * wf, 1e-5);
    EXPECT_NEAR(dxf.GetTextWidth("中A", h, wf, nullptr), h * wf + dxf.GetTextWidth("A", h, wf, nullptr), 1e-5);
}

TEST_F(DrawingFont, DigitsShareOneAdvanceAndZeroLabelGolden) {
    const DXF dxf;
    const float one = dxf.GetTextWidth("0", 1, 1, nullptr);
    for (char d = '1'; d <= '9'; ++d) EXPECT_FLOAT_EQ(dxf.GetTextWidth(std::string(1, d), 1, 1, nullptr), one) << d;
    // Digits 20 units, the point 10, in a cell 21 high.
    EXPECT_NEAR(dxf.GetTextWidth("0.000", 21, 1, nullptr), 90.0f, 1e-4);
    // Scaled from the 21-high cell: 90 / 21 × 3.5 × 0.75 = 11.25.
    EXPECT_NEAR(dxf.GetTextWidth("0.000", 3.5f, 0.75f, nullptr), 90.0f / 21 * 3.5f * 0.75f, 1e-5);
}

TEST_F(DrawingFont, WidthFactorZeroTakesTheStyle) {
    DXF dxf;
    dxf.Add_STyle("HZ", "txt", "hztxt", 0, 0.5f);
    // Factor 0 takes the style's 0.5, so height 2 gives width 1; with no style the factor is 1.
    EXPECT_NEAR(dxf.GetTextWidth("中", 2, 0, "HZ"), 1.0f, 1e-6);
    EXPECT_NEAR(dxf.GetTextWidth("中", 2, 0, nullptr), 2.0f, 1e-6);
}

TEST_F(DrawingFont, MissingFontsFallBackToBuiltinLatinAndBoxes) {
    drawing_test::TempFolder dir;
    CShx font;
    EXPECT_EQ(font.SetTxtFont(dir.path(), "TXT.SHX"), 0);
    EXPECT_EQ(font.SetHzFont(dir.path(), "HZTXT.SHX"), 0);
    // The built-in strokes give the same 90 units as the installed font, so this number keeps its
    // width when the files are missing.
    EXPECT_NEAR(font.GetHzWidth("0.000", 21, 1), 90.0f, 1e-4);
    const calcframe::TextOutline outline = calcframe::ShapeTextOutline(font, "中", 10, 1);
    ASSERT_EQ(outline.strokes.size(), 1u);  // a box
    EXPECT_TRUE(outline.fills.empty());
}

TEST_F(DrawingFont, ChineseIsFilledLatinIsStroked) {
    const auto outline = calcframe::ShapeTextOutline(calcframe::ActiveShapeFont(), "中A", 10, 1);
    EXPECT_FALSE(outline.fills.empty());
    EXPECT_FALSE(outline.strokes.empty());
    // The Chinese cell spans x 0 to 10 and the letter comes after it, so a ring past 10.5 could
    // mean the letter was filled too.
    for (const auto& ring : outline.fills)
        for (const auto& p : ring) {
            EXPECT_GE(p.x, -0.5f);
            EXPECT_LE(p.x, 10.5f);  // inside the first cell
        }
}

TEST(DrawingFontFile, SaveLoadRoundTripAndRejectsDamage) {
    CShx font;
    ASSERT_GT(calcframe::CompileStrokeFont(calcframe::BuiltinStrokeSource(), font, false), 90);
    const std::string bytes = calcframe::SaveShapeFontBytes(font, false);
    CShx loaded;
    ASSERT_TRUE(calcframe::LoadShapeFontBytes(bytes, loaded, false));
    EXPECT_EQ(loaded.m_cTxtShapes, font.m_cTxtShapes);
    EXPECT_EQ(loaded.m_nTxtOffset, font.m_nTxtOffset);
    EXPECT_FALSE(calcframe::LoadShapeFontBytes(bytes, loaded, true));  // wrong kind
    std::string cut = bytes.substr(0, bytes.size() - 1);
    EXPECT_FALSE(calcframe::LoadShapeFontBytes(cut, loaded, false));
    std::string bad = bytes;
    // Entry 66 of the four-byte offsets after 16 bytes of header. With its first and last bytes
    // set, the value is at least 0x7F000000 in either byte order.
    bad[16 + 4 * 66] = '\x7f';  // an offset far beyond the data
    bad[16 + 4 * 66 + 3] = '\x7f';
    EXPECT_FALSE(calcframe::LoadShapeFontBytes(bad, loaded, false));
}

TEST(DrawingFontShape, CommandsAndSkip) {
    // name "T", pen down, 8 (3, 4), 14 then 8 (skipped with its 2 bytes),
    // a vector byte 0x24 (length 2 north), 0.
    const std::vector<unsigned char> data = {'T', 0, 1, 8, 3, 4, 14, 8, 9, 9, 0x24, 0};
    // Command 8 moves to (3, 4), 14 drops the next command, and 0x24 adds 2 to y: two moves,
    // ending at (3, 6).
    std::vector<calcframe::FontPoint> moves;
    const auto end = calcframe::WalkShape(data, 0, [&](float x, float y, bool) { moves.push_back({x, y}); });
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FLOAT_EQ(end.x, 3);
    EXPECT_FLOAT_EQ(end.y, 6);
    // A shape running off the data's end stops there.
    const std::vector<unsigned char> broken = {'T', 0, 9, 5, 5, 6};
    // Command 9 reads pairs: (5, 5) is applied, the lone 6 has no partner, so x stays 5.
    EXPECT_FLOAT_EQ(calcframe::WalkShape(broken, 0, [](float, float, bool) {}).x, 5);
    float dx = 0, dy = 0;
    // A diagonal moves the full length on both axes, so the result is not shortened to 3 / √2
    // each.
    CShx::GetXY(0x3A, dx, dy);  // length 3, south-west
    EXPECT_FLOAT_EQ(dx, -3);
    EXPECT_FLOAT_EQ(dy, -3);
}

}  // namespace
