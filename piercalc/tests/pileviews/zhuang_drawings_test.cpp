// The elevation drawing of one pile and the sketch of its section, read
// back from the entities drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <piermodel/model_functions.h>
#include <winport/message_box.h>

#include "piercalc/js_base_zhuang.h"
#include "pile/pile_samples.h"

namespace zhuang_drawings_test {

using pile_samples::Pile;

// Draws piles into in-memory drawings and reads the result back from the entities. All() collects
// one entity type in drawing order, and Text() builds on it to find a label by its exact wording.
// Profiled() supplies the pile and soil shared by the elevation tests. Expected heights there are
// offsets from the insertion point at 100, with the y0 from Get_x0y0 marking the virtual mudline.
// The entity pointers are used while their canvas is still alive.
template <class E>
std::vector<const E*> All(const CBase_SGT& canvas) {
    std::vector<const E*> out;
    // dynamic_cast yields null for entities of other types, which drops them. The order is kept,
    // so tests may pick an entity by its index.
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (auto* e = dynamic_cast<const E*>(canvas.GetEntity(i))) out.push_back(e);
    return out;
}

// Returns the first exact match, or null when there is none, which the tests also use to prove
// that a label was not drawn.
const ACAD_TEXT* Text(const CBase_SGT& canvas, const std::string& text) {
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(canvas))
        if (t->text == text) return t;
    return nullptr;
}

// A pile with a virtual mudline at -6, a backfill mudline at -2 and three
// backfill layers; fixity depth 3.
CJsBase_Zhuang Profiled(float top) {
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_GANGGUAN, 1000.0, 960.0);
    z.m_fModelDingBG = top;
    // The top level is set first because the bottom level follows from it.
    z.SetZhuangDingBG();
    z.SetZhuangDiBG();
    pile_samples::SetLayers(z, -6.0, {{10.0, 5.0}, {20.0, 8.0}});
    z.m_ZK_HuiTian.DingGaoCheng = -2.0;
    z.m_ZK_HuiTian.CengShu = 3;
    const char* names[] = {"淤泥", "粘土", "砂"};
    // Measured down from -2 these give bottoms at -6, -16 and -116. The last is far deeper than
    // the pile, to test where the drawing of layers stops.
    const double thick[] = {4.0, 10.0, 100.0};
    for (int i = 0; i < 3; ++i) {
        z.m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)].MingCheng = names[i];
        z.m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)].HouDu = thick[i];
    }
    z.JsTuCengDiBG_HuiTian();
    z.m_ft = 3.0f;
    return z;
}

TEST(PcPileDrawing, ElevationMarkDrawsTriangleLineAndTextAndZeroLabel) {
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_FANG, 500.0, 0.0);
    // -0.00004 rounds to zero at three decimals and must get the zero label instead of "-0.000";
    // -12.3456 rounds to -12.346.
    struct Case {
        float e;
        std::string text;
    } cases[] = {{0.0f, std::string(pier::kZeroLevelLabel) + "0.000"},
                 {-0.00004f, std::string(pier::kZeroLevelLabel) + "0.000"},
                 {-12.3456f, "-12.346"}};
    for (const Case& c : cases) {
        auto canvas = CBase_SGT::NewMemDxf();
        canvas->SetBiLiChi(2.0f);
        z.Draw_BiaoGao(canvas.get(), 10.0f, 20.0f, c.e);
        const auto texts = All<ACAD_TEXT>(*canvas);
        const auto lines = All<ACAD_LINE>(*canvas);
        ASSERT_EQ(texts.size(), 1u);
        // Three lines form the triangle and the fourth runs under the text. The indices used below
        // depend on this drawing order.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(texts[0]->text, c.text);
        // Sizes grow with the scale of 2 set above, while the position (10, 20) is not scaled.
        const float s = canvas->m_fBiaoGaoSize * 2.0f;
        const float th = canvas->m_fTextH * 2.0f;
        // The text width is estimated from the number of characters: "-12.346" has 7, and the zero
        // label counts as one character before the 5 of "0.000", making 6.
        const float w = static_cast<float>(c.text == "-12.346" ? 7 : 6) * th * canvas->m_fTextWF * 0.8f;
        EXPECT_FLOAT_EQ(lines[1]->p1.x, 10.0f - 3 * s);  // the top side
        EXPECT_FLOAT_EQ(lines[1]->p2.x, 10.0f + 3 * s);
        EXPECT_FLOAT_EQ(lines[1]->p1.y, 20.0f + 3 * s);
        EXPECT_FLOAT_EQ(lines[3]->p2.x, 10.0f + 1.2f * w);
        EXPECT_FLOAT_EQ(lines[3]->p2.y, 20.0f);
        EXPECT_FLOAT_EQ(texts[0]->height, 1.5f * th);
        // The text starts a tenth of its width beyond the triangle's right corner, which lies 3 *
        // s from the tip.
        EXPECT_FLOAT_EQ(texts[0]->pt.x, 10.0f + 0.1f * w + 3 * s);
        EXPECT_FLOAT_EQ(texts[0]->pt.y, 20.0f + 0.2f * 1.5f * th);
        EXPECT_EQ(lines[0]->GetColor(), canvas->m_nBiaoGaoColor);
    }
}

TEST(PcPileDrawing, ElevationOutlineTurnedByTheRakeAndTheSoilProfile) {
    CJsBase_Zhuang z = Profiled(4.0f);
    z.m_Zhuang.ZZ = 0;
    z.m_Zhuang.PB = 4.0;
    // The slope has changed since Profiled() set the levels, so the bottom must be computed again
    // before drawing.
    z.SetZhuangDiBG();
    const float theta = z.GetRuTuAngle();
    // With an angle near 0 the sine terms would vanish and an outline that was not turned would
    // pass as well.
    ASSERT_GT(std::fabs(theta), 0.1f);
    auto canvas = CBase_SGT::NewMemDxf();
    z.Draw_LiMianTu(canvas.get(), 0);

    // The outline: its first edge from (-D/2, 0) to (D/2, 0) turned by the
    // rake about the insertion point (100, 100).
    const auto polylines = All<ACAD_POLYLINE>(*canvas);
    ASSERT_FALSE(polylines.empty());
    const ACAD_POLYLINE* outline = polylines.front();
    ASSERT_EQ(outline->vertices.size(), 5u);
    // A point (x, y) turns into (x * c - y * s, x * s + y * c). The 1000 mm pile has a half width
    // of 0.5 m and a length of 30 m, so its corners are (0.5, 0) and (0.5, 30) before turning.
    const float c = std::cos(theta), s = std::sin(theta);
    EXPECT_NEAR(outline->vertices[1].x, 100 + 0.5f * c, 1e-4);
    EXPECT_NEAR(outline->vertices[1].y, 100 + 0.5f * s, 1e-4);
    EXPECT_NEAR(outline->vertices[2].x, 100 + 0.5f * c - 30 * s, 1e-3);
    EXPECT_NEAR(outline->vertices[2].y, 100 + 0.5f * s + 30 * c, 1e-3);

    // The backfill mudline is dashed and grey; layers are grey lines with
    // their names, down to twice the embedded depth below the mudline.
    float x0 = 0, y0 = 0, h = 0;
    z.Get_x0y0(x0, y0, h);
    const ACAD_TEXT* backfill = Text(*canvas, "回填泥面");
    ASSERT_NE(backfill, nullptr);
    // The backfill mudline at -2 is 4 m above the virtual one at -6.
    EXPECT_NEAR(backfill->pt.y, 100 + y0 + 4.0f, 1e-4);
    // The flag is needed because the checks inside the loop would pass silently if no dashed line
    // had been drawn.
    bool dashed = false;
    for (const ACAD_LINE* l : All<ACAD_LINE>(*canvas))
        if (l->GetLType() == "DASHED400") {
            dashed = true;
            EXPECT_EQ(l->GetColor(), 8);
            EXPECT_NEAR(l->p1.y, 100 + y0 + 4.0f, 1e-4);
        }
    EXPECT_TRUE(dashed);
    ASSERT_NE(canvas->GetLTypeDef("DASHED400"), nullptr);
    ASSERT_NE(Text(*canvas, "假想泥面"), nullptr);
    // Embedded depth: the raked pile's vertical height less the 10 m from its top at 4 down to the
    // virtual mudline at -6.
    const float Lt = 30.0f * c - 10.0f;
    ASSERT_NE(Text(*canvas, "淤泥"), nullptr);   // bottom -6
    ASSERT_NE(Text(*canvas, "粘土"), nullptr);   // bottom -16
    // The third bottom is 110 m below the virtual mudline. Lt cannot exceed 30 - 10 = 20, so the
    // limit is at most 40 and this layer is left out.
    EXPECT_EQ(Text(*canvas, "砂") != nullptr, 110.0f <= 2 * Lt);
    EXPECT_FLOAT_EQ(Text(*canvas, "粘土")->height, z.m_fDrawScale * 2.5f);
    // The fixity point lies t below the virtual mudline.
    ASSERT_NE(Text(*canvas, "嵌固点"), nullptr);
    EXPECT_NEAR(Text(*canvas, "嵌固点")->pt.y, 100 + y0 - 3.0f, 1e-4);
    // The label gives the level itself: -6 - 3 = -9.
    EXPECT_NE(Text(*canvas, "-9.000"), nullptr);
    // The calculation wall of a steel pile in colour 7.
    const ACAD_TEXT* label = Text(*canvas, "计算壁厚");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetColor(), 7);
    EXPECT_EQ(canvas->m_fOriginX, 100.0f);  // the state is restored
    EXPECT_EQ(canvas->GetBiLiChi(), 1.0f);
}

TEST(PcPileDrawing, FixityPointOfAPileTopBelowTheMudlineAndTheZeroTop) {
    CJsBase_Zhuang z = Profiled(-8.0f);
    auto canvas = CBase_SGT::NewMemDxf();
    z.Draw_TuCeng(canvas.get());
    float x0 = 0, y0 = 0, h = 0;
    z.Get_x0y0(x0, y0, h);
    const ACAD_TEXT* fixity = Text(*canvas, "嵌固点");
    ASSERT_NE(fixity, nullptr);
    // When the pile top lies below the mudline, the fixity depth counts from the top: -8 - 3 =
    // -11, which is 5 m below the virtual mudline.
    EXPECT_NEAR(fixity->pt.y, 100 + y0 + (-8.0f - 3.0f) - (-6.0f), 1e-4);
    EXPECT_NE(Text(*canvas, "-11.000"), nullptr);

    CJsBase_Zhuang zero = Profiled(0.0f);
    // Turning the fixity mark off removes its label, while the pile top at level 0 still gets its
    // own.
    zero.m_bDrawFixity = 0;
    auto other = CBase_SGT::NewMemDxf();
    zero.Draw_TuCeng(other.get());
    EXPECT_NE(Text(*other, std::string(pier::kZeroLevelLabel) + "0.000"), nullptr);
    EXPECT_EQ(Text(*other, "嵌固点"), nullptr);
}

TEST(PcPileDrawing, SectionSketchByTypeAndTheMissingSection) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    struct Case {
        PDQW_ZHUANG_TYPE pile;
        int section;
        // b and h are in millimetres. The next two fields are the numbers of circles and
        // dimensions the sketch must contain.
        double b, h;
        int circles;
        int dimensions;
        std::string label;
    } cases[] = {
        {PDQW_ZHUANG_FANG, 0, 500, 0, 0, 1, ""},
        {PDQW_ZHUANG_GUANZHU, 2, 1200, 0, 1, 1, ""},
        {PDQW_ZHUANG_FANG, 3, 600, 300, 1, 2, ""},
        {PDQW_ZHUANG_GANGGUAN, 4, 1000, 960, 2, 2, "计算壁厚"},
    };
    for (const Case& c : cases) {
        CJsBase_Zhuang z = Pile(c.pile, c.b, c.h);
        z.m_Zhuang.sect.TYPE = c.section;
        auto canvas = CBase_SGT::NewMemDxf();
        z.Draw_Jiemian(canvas.get());
        EXPECT_EQ(static_cast<int>(All<ACAD_CIRCLE>(*canvas).size()), c.circles) << c.section;
        EXPECT_EQ(static_cast<int>(All<ACAD_DIMENSION>(*canvas).size()), c.dimensions) << c.section;
        const float r = 4.0f * static_cast<float>(c.b) * 0.001f;
        // The sketch draws 8 units to the metre, so a 1200 mm pile gets radius 4.8. Section 3 has
        // one circle, its 300 mm hole, with radius 1.2.
        if (c.circles > 0) EXPECT_FLOAT_EQ(All<ACAD_CIRCLE>(*canvas)[0]->radius, c.section == 3 ? 4 * 0.3f : r);
        EXPECT_EQ(Text(*canvas, c.label) != nullptr, !c.label.empty()) << c.section;
    }
    // A steel pile showing its actual wall: inner 960 gives 20 mm.
    CJsBase_Zhuang actual = Pile(PDQW_ZHUANG_GANGGUAN, 1000.0, 960.0);
    actual.m_Zhuang.sect.TYPE = 4;
    // With this flag off the label names the actual wall and the inner circle follows the stored
    // 960 mm, giving radius 3.84.
    actual.m_bShowJsBiHou = 0;
    auto canvas = CBase_SGT::NewMemDxf();
    actual.Draw_Jiemian(canvas.get());
    EXPECT_NE(Text(*canvas, "实际壁厚"), nullptr);
    EXPECT_FLOAT_EQ(All<ACAD_CIRCLE>(*canvas)[1]->radius, 4 * 0.96f);
    EXPECT_TRUE(boxes.Shown().empty());

    CJsBase_Zhuang hollow = Pile(PDQW_ZHUANG_FANG, 500.0, 200.0);
    hollow.m_Zhuang.sect.TYPE = 1;
    auto none = CBase_SGT::NewMemDxf();
    hollow.Draw_Jiemian(none.get());
    // A section type without a sketch leaves the canvas empty and shows one message; the check
    // above proves that no earlier sketch showed any.
    EXPECT_EQ(none->GetEntityCount(), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "没有该截面！");
}

}  // namespace zhuang_drawings_test
