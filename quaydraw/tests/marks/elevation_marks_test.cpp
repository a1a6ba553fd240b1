// Elevation mark, water-level mark and water sign: the geometry of the
// symbols and the value labels.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <winport/encoding.h>

#include "marks/entity_probe.h"
#include "quaydraw/marks.h"

namespace {

using namespace quaydraw_test;

// Fixes text height and gap so that the expected coordinates below can be worked out by hand.
std::unique_ptr<CBase_SGT> Canvas() {
    auto c = CBase_SGT::NewMemDxf();
    c->m_fTextH = 0.3f;
    c->m_fTextGap = 0.1f;
    return c;
}

// Compares the end points in drawing order, so a segment drawn from the other end fails.
void ExpectSeg(const Seg& s, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(s.x1, x1, kEps);
    EXPECT_NEAR(s.y1, y1, kEps);
    EXPECT_NEAR(s.x2, x2, kEps);
    EXPECT_NEAR(s.y2, y2, kEps);
}

TEST(QdMarksElevation, SignAndLabelAtUnitScale) {
    auto c = Canvas();
    // A style other than the mark's own, so that the check at the end can tell whether it was
    // restored.
    c->SetCurStyle("STANDARD");
    ASSERT_EQ(quaydraw::Draw_BiaoGao(c.get(), 0, 0, 2.5, 1), 1);
    const auto lines = Lines(*c);
    ASSERT_EQ(lines.size(), 3u);
    ExpectSeg(lines[0], 0, 0, -0.218, 0.249);
    ExpectSeg(lines[1], 0, 0, 0.218, 0.249);
    ExpectSeg(lines[2], -0.218, 0.249, 0.218, 0.249);
    const auto texts = Texts(*c);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "2.500");
    // Half width of the sign plus one gap.
    EXPECT_NEAR(texts[0].x, 0.218 + 0.1, kEps);
    EXPECT_NEAR(texts[0].y, 0.1, kEps);
    EXPECT_NEAR(texts[0].h, 0.3, kEps);
    // The label is in the mark style; the caller's state comes back.
    EXPECT_EQ(static_cast<const ACAD_TEXT&>(*c->m_aEntity.back()).style, "HZ");
    EXPECT_EQ(c->GetCurStyle(), "STANDARD");
}

TEST(QdMarksElevation, ScaleMultipliesSignGapAndHeight) {
    auto c = Canvas();
    quaydraw::Draw_BiaoGao(c.get(), 10, 5, 1, 2);
    const auto lines = Lines(*c);
    // The third line is the top edge: 0.218 * 2 = 0.436 to each side and 0.249 * 2 = 0.498 up.
    ExpectSeg(lines[2], 10 - 0.436, 5 + 0.498, 10 + 0.436, 5 + 0.498);
    const auto t = Texts(*c).at(0);
    EXPECT_NEAR(t.x, 10 + (0.218 + 0.1) * 2, kEps);
    EXPECT_NEAR(t.y, 5 + 0.2, kEps);
    EXPECT_NEAR(t.h, 0.6, kEps);
}

// The zero symbol depends on the value, not on the printed digits: both signed zeros get it, while
// 0.0004 and -0.0004 round to zeros without it, the latter keeping its minus sign.
TEST(QdMarksElevation, ValueLabels) {
    const std::string zero = winport::SymbolText(0x80) + "0.000";
    const struct {
        double value;
        std::string label;
    } cases[] = {{0.0, zero}, {-0.0, zero}, {0.0004, "0.000"}, {-0.0004, "-0.000"}, {-1.5, "-1.500"},
                 {123.4567, "123.457"}};
    for (const auto& k : cases) {
        auto c = Canvas();
        quaydraw::Draw_BiaoGao(c.get(), 0, 0, k.value, 1);
        EXPECT_EQ(Texts(*c).at(0).text, k.label) << k.value;
    }
    // In a GBK file the zero label is the single byte 0x80.
    EXPECT_EQ(winport::Utf8ToGbk(zero).text, "\x80"
                                             "0.000");
}

TEST(QdMarksElevation, NullCanvasDrawsNothing) {
    EXPECT_EQ(quaydraw::Draw_BiaoGao(nullptr, 0, 0, 1, 1), 0);
    EXPECT_EQ(quaydraw::Draw_ShuiWei(nullptr, 0, 0, 1, 1, "x"), 0);
    quaydraw::DrawElevSign(nullptr, 0, 0, 1);
    quaydraw::DrawWarterSign(nullptr, 0, 0, 1);
}

TEST(QdMarksWater, WaterLinesAndEmptyNameLevelLine) {
    auto c = Canvas();
    const double x = 1, y = 3, s = 2;
    ASSERT_EQ(quaydraw::Draw_ShuiWei(c.get(), x, y, 4.73, s, ""), 1);
    const auto lines = Lines(*c);
    ASSERT_EQ(lines.size(), 1u + 4u + 3u);  // level line, water lines, sign
    // Measured with the same height, width factor and style as the mark uses, so the expected line
    // length follows the font instead of a fixed number.
    const double wv = c->GetTextWidth("4.730", 0.3f, 0.85f, "HZ");
    // An empty name has no width, so the left end is just one scaled gap from x: 1 - 0.1 * 2 =
    // 0.8.
    ExpectSeg(lines[0], x + (wv + 0.1) * s, y, x - 0.1 * s, y);
    const double below[] = {0.065, 0.12, 0.185, 0.25};
    const double half[] = {0.3, 0.23, 0.16, 0.09};
    for (int k = 0; k < 4; ++k) ExpectSeg(lines[1 + k], x - half[k] * s, y - below[k] * s, x + half[k] * s, y - below[k] * s);
    // The triangle follows the level line and the four water lines, hence index 5.
    ExpectSeg(lines[5], x, y, x - 0.436, y + 0.498);
    const auto texts = Texts(*c);
    ASSERT_EQ(texts.size(), 2u);
    // An empty name still adds a text entity, which keeps the name at index 0 and the value at
    // index 1.
    EXPECT_EQ(texts[0].text, "");
    EXPECT_EQ(texts[1].text, "4.730");
}

TEST(QdMarksWater, NameLeftOfTheLevelCutAt49Bytes) {
    auto c = Canvas();
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "水";  // 60 GBK bytes
    quaydraw::Draw_ShuiWei(c.get(), 0, 0, -0.6, 1, longName);
    const auto texts = Texts(*c);
    const std::string cut = texts.at(0).text;
    // Each character takes two GBK bytes, so 49 bytes would split the 25th; the cut keeps 24 whole
    // characters, 48 bytes.
    EXPECT_EQ(winport::GbkLength(cut), 48u);
    const double wn = c->GetTextWidth(cut, 0.3f, 0.85f, "HZ");
    EXPECT_GT(wn, 0);
    // The name starts where the level line ends on the left, its own width plus one gap from the
    // mark.
    EXPECT_NEAR(texts[0].x, -(wn + 0.1), kEps);
    EXPECT_NEAR(texts[0].y, 0.1, kEps);
    // The level line is drawn from right to left, so its second point is the left end.
    EXPECT_NEAR(Lines(*c)[0].x2, -(wn + 0.1), kEps);
    EXPECT_EQ(texts[1].text, "-0.600");
}

TEST(QdMarksWater, SignIsWaterLinesThenTriangleWithoutText) {
    auto c = Canvas();
    c->SetCurStyle("STANDARD");
    quaydraw::DrawWarterSign(c.get(), 0, 0, 1);
    const auto lines = Lines(*c);
    ASSERT_EQ(lines.size(), 7u);
    ExpectSeg(lines[0], -0.3, -0.065, 0.3, -0.065);
    ExpectSeg(lines[3], -0.09, -0.25, 0.09, -0.25);
    ExpectSeg(lines[6], -0.218, 0.249, 0.218, 0.249);
    EXPECT_TRUE(Texts(*c).empty());
    EXPECT_EQ(c->GetCurStyle(), "STANDARD");
}

}  // namespace
