// Aligned dimension through a sketch pen and the colour ramp of texts.

#include <gtest/gtest.h>

#include <stdexcept>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>

#include "marks/entity_probe.h"
#include "quaydraw/marks.h"

namespace {

using namespace quaydraw_test;

// Searches from the back, so it finds the newest dimension even if other entities follow it. The
// reference points into the drawing and is valid only while that drawing keeps the entity.
const ACAD_DIMENSION& LastDimension(const DXF& d) {
    for (auto it = d.m_aEntity.rbegin(); it != d.m_aEntity.rend(); ++it)
        if ((*it)->GetType() == DXF_DIMENSION) return static_cast<const ACAD_DIMENSION&>(**it);
    throw std::runtime_error("no dimension");
}

TEST(QdMarksDimension, TextArrowKindAndRestoredFlag) {
    for (int state : {0, 1}) {
        CPenSGT pen;
        pen.SetJTState(state);
        // 3999.6 shows that the label is rounded to a whole number and is independent of the drawn
        // length 4, which only sets the second extension point at x = 1 + 4.
        quaydraw::Draw_Dimension(&pen, 1, 2, 4, 3999.6, 0.5, 1, "TC");
        const ACAD_DIMENSION& d = LastDimension(pen);
        EXPECT_EQ(d.text, "4000");
        EXPECT_EQ(d.tick, state == 1) << "fourth text 3 for a normal pen, 5 in sketch state";
        EXPECT_EQ(pen.GetJTState(), state);
        EXPECT_NEAR(d.ext1.x, 1, kEps);
        EXPECT_NEAR(d.ext1.y, 2, kEps);
        EXPECT_NEAR(d.ext2.x, 5, kEps);
        EXPECT_NEAR(d.ext2.y, 2, kEps);
        EXPECT_NEAR(d.defPoint.y, 2.5, kEps);
    }
}

TEST(QdMarksDimension, VerticalOffsetsAcross) {
    CPenSGT pen;
    // For a vertical dimension the offset acts on x, and its sign picks the side: 1 - 0.7 = 0.3.
    quaydraw::Draw_Dimension(&pen, 1, 2, 3, 3000, -0.7, 0, "TC");
    const ACAD_DIMENSION& d = LastDimension(pen);
    EXPECT_EQ(d.text, "3000");
    EXPECT_NEAR(d.ext2.x, 1, kEps);
    EXPECT_NEAR(d.ext2.y, 5, kEps);
    EXPECT_NEAR(d.defPoint.x, 0.3, kEps);
    // A null pen must simply return.
    quaydraw::Draw_Dimension(nullptr, 0, 0, 1, 1, 1, 1, "TC");
}

TEST(QdMarksColour, BandsOfTheRange) {
    auto c = CBase_SGT::NewMemDxf();
    c->SetCurColor(7);
    c->Draw_Line(0, 0, 1, 1);
    // band = trunc(19(v − lower)/R + 1.1): 0 → 1, 9.5 → 10, 19 → 20, no
    // number → 0 → 1, 38 → 39 (not clamped), −1 → 0.
    const char* texts[] = {"0", "9.5", "19", "abc", "38", "-1", " 9.5 kPa"};
    for (const char* t : texts) c->Draw_Text(0, 0, 1, 0, t);
    // The upper bound comes first in the argument list.
    quaydraw::ReSetColor(c.get(), 19, 0);
    const int want[] = {10, 100, 200, 10, 390, 0, 100};
    const auto labels = Texts(*c);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].color, want[i]) << texts[i];
    // The line was drawn first and must keep its colour, since only texts are recoloured.
    EXPECT_EQ(c->m_aEntity.front()->m_nColor, 7);
}

TEST(QdMarksColour, EmptyRangeUsesTinyWidth) {
    auto c = CBase_SGT::NewMemDxf();
    c->Draw_Text(0, 0, 1, 0, "5");
    c->Draw_Text(0, 0, 1, 0, "5.0000001");
    c->Draw_Text(0, 0, 1, 0, "1e300");
    // Equal bounds make the range 1e-7. "5" gives trunc(1.1) = 1 and colour 10; "5.0000001" lies
    // one full range higher and gives trunc(20.1) = 20 and colour 200.
    quaydraw::ReSetColor(c.get(), 5, 5);
    const auto labels = Texts(*c);
    EXPECT_EQ(labels[0].color, 10);
    EXPECT_EQ(labels[1].color, 200);
    EXPECT_GT(labels[2].color, 200);  // far outside: kept as a large band
    quaydraw::ReSetColor(nullptr, 1, 0);
}

}  // namespace
