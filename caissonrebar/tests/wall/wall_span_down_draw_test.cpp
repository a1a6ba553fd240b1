// The wall panel's drawings: the value labels of its moments and shears,
// and the load diagram of a slot without load.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "caissonrebar/wall_span_down.h"

namespace wall_span_down_draw_test {

// Draws a panel on in-memory canvases and checks the value labels, titles and axis line that
// result. Texts gathers the text entities in drawing order, and several tests compare that order
// as well as the wording. Panel supplies forces whose numbers name the field they come from. In
// the calls the height 3.0 and the scale 100 turn the 4.0 wide panel into a 400 by 300 outline,
// which the expected coordinates are built on.
std::vector<const ACAD_TEXT*> Texts(const CBase_SGT& c) {
    std::vector<const ACAD_TEXT*> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT*>(c.GetEntity(i)));
    return out;
}

// The tens digit gives the source: 10 and 20 are design and short-term service moments of the
// horizontal direction, 30 and 40 those of the vertical one, and the last digit is the position. A
// label of 42 is thus the vertical service moment at position 2. Kind 1 goes with the filled
// m_dServiceShort.
CGRQWRCCaissonWallSpanDown Panel() {
    CGRQWRCCaissonWallSpanDown panel;
    panel.m_dL = 4.0;
    panel.m_Comb.m_nKind = 1;
    for (int p = 0; p < 3; ++p) {
        panel.m_Res.m_M[p].m_dValue = 10 + p;
        panel.m_Res.m_M[p].m_dServiceShort = 20 + p;
        panel.m_ResV.m_M[p].m_dValue = 30 + p;
        panel.m_ResV.m_M[p].m_dServiceShort = 40 + p;
    }
    panel.m_Res.m_V[0].m_dValue = 1;
    panel.m_Res.m_V[1].m_dValue = 2;
    panel.m_ResV.m_V[0].m_dValue = 3;
    panel.m_ResV.m_V[1].m_dValue = 4;
    return panel;
}

TEST(CrWallDownDrawing, MomentLabelsOfTheSlotAroundThePanel) {
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(c);
    Panel().DrawMark(c.get(), 0, 1, 3.0f, 100);  // W 400, H 300, t 30
    const std::vector<const ACAD_TEXT*> texts = Texts(*c);
    ASSERT_EQ(texts.size(), 6u);
    // Labels come in the order left, right, bottom, top, then the two at the middle. The panel is
    // centred on the origin, so its edges lie at ±200 and ±150. A label inside the left edge sits
    // at 33 - 200 = -167, which is the text height 30 plus a gap of 3; at the right edge the gap
    // alone gives 197.
    struct Expect {
        const char* text;
        float angle;
        float x, y;  // x of a turned text, else y (the other is centred)
    } expect[6] = {{"20.000(水平)", 90, 33 - 200, 0},   {"22.000(水平)", 90, 200 - 3, 0},
                   {"42.000(竖向)", 0, 0, 3 - 150},      {"40.000(竖向)", 0, 0, 150 - 33},
                   {"21.000(水平)", 0, 0, -27.5f - 33}, {"41.000(竖向)", 0, 0, 3 + 27.5f}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const ACAD_TEXT& t = *texts[i];
        EXPECT_EQ(t.text, expect[i].text);
        EXPECT_FLOAT_EQ(t.angle, expect[i].angle);
        EXPECT_FLOAT_EQ(t.height, 30);
        // The width is measured by the canvas in its current style, so the centring check does not
        // depend on fixed glyph widths.
        const float width = c->GetTextWidth(t.text, 30, 0.75f, c->GetCurStyle().c_str());
        // A text turned by 90 degrees runs along y, so half its width is taken off y instead of x.
        if (expect[i].angle == 90) {
            EXPECT_NEAR(t.pt.x, expect[i].x, 1e-3);
            EXPECT_NEAR(t.pt.y, -width / 2, 1e-3);
        } else {
            EXPECT_NEAR(t.pt.x, -width / 2, 1e-3);
            EXPECT_NEAR(t.pt.y, expect[i].y, 1e-3);
        }
    }
}

TEST(CrWallDownDrawing, ShearLabelsAreTheFourEdges) {
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(c);
    Panel().DrawMark(c.get(), 1, 0, 3.0f, 100);
    std::vector<std::string> texts;
    for (const ACAD_TEXT* t : Texts(*c)) texts.push_back(t->text);
    // Same edge order as for the moments: left, right, bottom, top. That is why the vertical
    // shears appear as 4 before 3.
    EXPECT_EQ(texts, (std::vector<std::string>{"1.000(水平)", "2.000(水平)", "4.000(竖向)", "3.000(竖向)"}));
}

TEST(CrWallDownDrawing, OutlineLabelsAndTitleOfTheForce) {
    for (int what : {0, 1}) {
        auto c = CBase_SGT::NewMemDxf();
        ASSERT_TRUE(c);
        Panel().DrawMV(c.get(), gravitymodel::CX_QianBi, what, 0, 3.0f, 0, 0, 100);
        const std::vector<const ACAD_TEXT*> texts = Texts(*c);
        ASSERT_FALSE(texts.empty());
        bool title = false;
        for (const ACAD_TEXT* t : texts) title = title || t->text == (what == 0 ? "弯矩图(kN.m)" : "剪力图(kN)");
        EXPECT_TRUE(title) << what;
        int labels = 0;
        for (const ACAD_TEXT* t : texts) labels += t->text.find("(水平)") != std::string::npos;
        // Moments have horizontal labels at both supports and mid-span, shears only at the two
        // ends.
        EXPECT_EQ(labels, what == 0 ? 3 : 2);
    }
}

TEST(CrWallDownDrawing, AnUnloadedSlotDrawsTheAxisFaceWordsAndTitle) {
    struct Case {
        gravitymodel::MT_CX_JIEGOU kind;
        const char *left, *right;
    } cases[] = {{gravitymodel::CX_QianBi, "外侧", "内侧"},
                 {gravitymodel::CX_HengGe, "左侧", "右侧"},
                 {gravitymodel::CX_ZongGe, "前侧", "后侧"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.left);
        auto c = CBase_SGT::NewMemDxf();
        ASSERT_TRUE(c);
        Panel().DrawLoad(c.get(), k.kind, 2, 3.0f, 10, 20, 100);
        std::vector<std::string> texts;
        for (const ACAD_TEXT* t : Texts(*c)) texts.push_back(t->text);
        // The whole list is compared, so a slot without load must not write any value text.
        EXPECT_EQ(texts, (std::vector<std::string>{k.left, k.right, "荷载图(kPa)"}));
        bool axis = false;
        for (int i = 0; i < c->GetEntityCount(); ++i)
            if (c->GetEntity(i)->GetType() == DXF_LINE) {
                const auto& l = static_cast<const ACAD_LINE&>(*c->GetEntity(i));
                // The axis starts at the insertion point (10, 20) and runs down by 3.0·100 = 300
                // to y = -280. These whole numbers are exact in float, so plain equality works.
                axis = axis || (l.p1.x == 10 && l.p1.y == 20 && l.p2.x == 10 && l.p2.y == -280);
            }
        EXPECT_TRUE(axis);
    }
}

TEST(CrWallDownDrawing, ALoadedSlotDrawsMoreThanTheAxis) {
    CGRQWRCCaissonWallSpanDown panel = Panel();
    panel.m_dLoad[0][0] = 10;
    panel.m_dLoad[0][1] = 30;
    auto loaded = CBase_SGT::NewMemDxf(), empty = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(loaded && empty);
    // Slot 0 holds the load and slot 1 is empty on the same panel, so the load alone makes the
    // difference. It must add at least three entities.
    panel.DrawLoad(loaded.get(), gravitymodel::CX_QianBi, 0, 3.0f, 0, 0, 100);
    panel.DrawLoad(empty.get(), gravitymodel::CX_QianBi, 1, 3.0f, 0, 0, 100);
    EXPECT_GT(loaded->GetEntityCount(), empty->GetEntityCount() + 2);
}

}  // namespace wall_span_down_draw_test
