// The slab span's drawings: the value labels around the cell by value
// index, the toe's load diagram with its face words, and the plan titles.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "caissonrebar/slab_span.h"

namespace slab_span_draw_test {

// The pointers are borrowed from the canvas and must be read while it is alive. The type test
// comes before the cast, which does no check of its own.
std::vector<const ACAD_TEXT*> Texts(const CBase_SGT& c) {
    std::vector<const ACAD_TEXT*> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT*>(c.GetEntity(i)));
    return out;
}

// The numbers name their source: the tens digit gives the direction and limit state, the units
// digit the position. A label of 52, for instance, is the longitudinal quasi-permanent set at
// position 2. The kind is written to m_ZH alone, so the differing labels below show that the
// drawing reads it there.
CGRQWRCCaissonSlabSpan Cell(int kind) {
    CGRQWRCCaissonSlabSpan cell;
    cell.m_dL = 4.0;
    cell.dLy = 3.0;
    cell.m_ZH.m_nKind = kind;
    for (int p = 0; p < 3; ++p) {
        cell.m_ResLong.m_M[p].m_dValue = 10 + p;
        cell.m_ResLong.m_M[p].m_dServiceShort = 20 + p;
        cell.m_ResLong.m_M[p].m_dService[0] = 50 + p;
        cell.m_Res.m_M[p].m_dValue = 30 + p;
        cell.m_Res.m_M[p].m_dServiceShort = 40 + p;
        cell.m_Res.m_M[p].m_dService[0] = 60 + p;
    }
    for (int e = 0; e < 2; ++e) {
        cell.m_ResLong.m_V[e].m_dValue = 1 + e;
        cell.m_Res.m_V[e].m_dValue = 3 + e;
    }
    return cell;
}

// Labels come in drawing order: both longitudinal supports, both transverse supports, then the two
// mid-spans. Index 1 selects the service value, which is m_dServiceShort for kind 1 and
// m_dService[0] for kind 0. Shears have no mid-span label, hence four texts.
TEST(CrSlabSpanDrawing, LabelsByValueIndexAroundTheCell) {
    struct Case {
        int kind, what, index;
        std::vector<std::string> texts;
    } cases[] = {
        {1, 0, 1, {"20.000(纵向)", "22.000(纵向)", "40.000(横向)", "42.000(横向)", "21.000(纵向)", "41.000(横向)"}},
        {0, 0, 1, {"50.000(纵向)", "52.000(纵向)", "60.000(横向)", "62.000(横向)", "51.000(纵向)", "61.000(横向)"}},
        {0, 1, 0, {"1.000(纵向)", "2.000(纵向)", "3.000(横向)", "4.000(横向)"}},
    };
    for (const Case& c : cases) {
        auto canvas = CBase_SGT::NewMemDxf();
        ASSERT_TRUE(canvas);
        Cell(c.kind).DrawMark(canvas.get(), c.what, c.index, 100);  // W 400, H 300, t 30
        std::vector<std::string> texts;
        for (const ACAD_TEXT* t : Texts(*canvas)) texts.push_back(t->text);
        EXPECT_EQ(texts, c.texts) << c.kind << c.what;
    }
    // Placement: the left support turned at 1.1·t − W/2, the back support
    // at H/2 − 1.1·t.
    auto canvas = CBase_SGT::NewMemDxf();
    Cell(0).DrawMark(canvas.get(), 0, 0, 100);
    const std::vector<const ACAD_TEXT*> texts = Texts(*canvas);
    // Stops here on a wrong count, since the checks below index the list.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_FLOAT_EQ(texts[0]->angle, 90);
    // With t = 30 the offset is 1.1 × 30 = 33, giving x = −167 for the left support and y = 117
    // for the back one.
    EXPECT_NEAR(texts[0]->pt.x, 33 - 200, 1e-3);
    EXPECT_NEAR(texts[3]->pt.y, 150 - 33, 1e-3);
}

TEST(CrSlabSpanDrawing, ToeLoadAndCellPlans) {
    CGRQWRCCaissonSlabSpan toe;
    toe.nSpanKind = 0;
    toe.dLy = 2.0;
    toe.dQ[0] = 10;
    toe.dQ[1] = 20;
    auto loaded = CBase_SGT::NewMemDxf(), empty = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(loaded && empty);
    toe.DrawLoad(loaded.get(), 0, 0, 0, 100);
    // Load index 3 was given no pressures, so the diagram keeps its words and title but has no
    // value labels.
    toe.DrawLoad(empty.get(), 3, 0, 0, 100);
    std::vector<std::string> words;
    for (const ACAD_TEXT* t : Texts(*empty)) words.push_back(t->text);
    EXPECT_EQ(words, (std::vector<std::string>{"下侧", "上侧", "荷载图(kPa)"}));
    // The loaded diagram must add at least three entities to the bare one.
    EXPECT_GT(loaded->GetEntityCount(), empty->GetEntityCount() + 2);

    for (int what : {0, 1}) {
        auto plan = CBase_SGT::NewMemDxf();
        Cell(0).DrawMV(plan.get(), what, 0, 0, 0, 100);
        bool title = false;
        for (const ACAD_TEXT* t : Texts(*plan)) title = title || t->text == (what == 0 ? "弯矩图(kN.m)" : "剪力图(kN)");
        EXPECT_TRUE(title) << what;
    }
}

}  // namespace slab_span_draw_test
