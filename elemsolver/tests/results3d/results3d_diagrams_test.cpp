// Result diagrams of the 3D driver: labels of the segment diagrams only at
// the ends and at extremes inside their index windows, line-member
// diagrams laid out from the start node, an arc column as its base line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "elemsolver/fem_easy3d.h"
#include "loads3d/loads3d_models.h"

namespace results3d_diagrams_test {

using Slab = loads3dtest::LoadedSlab;

// The pointers refer to entities held by the drawing, so dxf must outlive the returned list.
std::vector<const ACAD_TEXT*> Texts(const CDXF_3D& dxf) {
    std::vector<const ACAD_TEXT*> out;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(dxf.GetEntity(i))) out.push_back(t);
    return out;
}

std::string Format(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Along (0, 1, 0) -> (4, 1, 0) a sample's drawn x is 100 times its index.
std::set<int> LabelIndexes(const CDXF_3D& dxf) {
    // The segment is 4 long in 40 steps, and lengths are drawn times 1000, so a step covers 100:
    // the sample at x = 2 stands at 2000 and gives index 20. Rounding absorbs the float error, and
    // the set drops repeated labels.
    std::set<int> at;
    for (const ACAD_TEXT* t : Texts(dxf)) at.insert(static_cast<int>(std::lround(t->pt.x / 100.0)));
    return at;
}

TEST(FemResults3DDiagrams, SegmentLabelsAtTheEndsAndInnerExtremes) {
    Slab s;
    double X[2] = {0, 4}, Y[2] = {1, 1}, Z[2] = {0, 0};
    for (int kind : {7, 9, 19}) {
        CDXF_3D dxf;
        ASSERT_EQ(s.driver.DrawNeiLi(-1, kind, X, Y, Z, 1.0, &dxf, nullptr), 1);
        std::vector<float> t, c[8], r, v;
        // The same segment is sampled again with the same 40 steps, which gives 41 values, and
        // SelectaY picks the curve of this kind. The labels can then be checked against numbers
        // that did not pass through the drawing.
        s.driver.GetCurveNeiLi(-1, 40, 0, 1, 0, 4, 1, 0, t, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], r,
                               nullptr);
        s.driver.SelectaY(kind, v, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], r);
        ASSERT_EQ(v.size(), 41u);
        const std::set<int> at = LabelIndexes(dxf);
        EXPECT_TRUE(at.count(0) && at.count(40)) << kind;
        // Both ends are labelled whatever their value. Between them an extreme gets a label only
        // from index 6 to 33, so one at index 3 would stay without.
        for (int i : at) EXPECT_TRUE(i == 0 || i == 40 || (i >= 6 && i <= 33)) << kind << " label at " << i;
        for (const ACAD_TEXT* text : Texts(dxf)) {
            const int i = static_cast<int>(std::lround(text->pt.x / 100.0));
            // The force labels are the values divided by 1000 with one decimal: 12345 reads
            // "12.3".
            EXPECT_EQ(text->text, Format("%.1f", v[static_cast<std::size_t>(i)] / 1000.0));
            EXPECT_EQ(text->height, 500.0f);
            EXPECT_EQ(text->GetColor(), 2);
        }
    }
    // The sag: labelled at the ends and at its strict minimum mid-span.
    CDXF_3D dxf;
    s.driver.DrawWeiYi(23, X, Y, Z, 1.0, &dxf, nullptr, 40);
    EXPECT_EQ(LabelIndexes(dxf), (std::set<int>{0, 20, 40}));
    std::vector<float> t, uz;
    s.driver.GetCurveWeiYiNew(23, 40, 0, 1, 0, 4, 1, 0, t, uz, nullptr);
    for (const ACAD_TEXT* text : Texts(dxf)) {
        const int i = static_cast<int>(std::lround(text->pt.x / 100.0));
        // Displacements go the other way and are multiplied by 1000: -0.0042 reads "-4.2".
        EXPECT_EQ(text->text, Format("%.1f", uz[static_cast<std::size_t>(i)] * 1000.0));
        EXPECT_EQ(text->height, 1000.0f);
    }
}

// The line points at a and b of the same object, and the member at its line. A copy would still
// point into the original, so a Member has to stay where it was built.
struct Member {
    CJsNode3D a, b;
    CJsLine3D line;
    CJsLineGouJian3D member;
    Member(double x0, double y0, double z0, double x1, double y1, double z1) {
        a.m_fx = x0, a.m_fy = y0, a.m_fz = z0;
        b.m_fx = x1, b.m_fy = y1, b.m_fz = z1;
        line.m_pNode[0] = &a, line.m_pNode[1] = &b;
        member.m_pJsLine = &line;
    }
};

TEST(FemResults3DDiagrams, LineMembersLaidOutFromTheirStart) {
    Member m(1, 2, 3, 1, 5, 7);  // length 5 along (0, 0.6, 0.8)
    // The values at the end side come before those at the start side, both here and in the
    // argument lists below. Swapping them still compiles but changes the labels.
    double t[3] = {0.0, 0.5, 1.0}, end[3] = {0.0, 2000.0, 4000.0}, start[3] = {1000.0, 3000.0, 0.0};
    CFemEasy3D driver;
    CDXF_3D beam;
    driver.DrawBeamNeiLi(&beam, &m.member, t, end, start, 0.001, 300.0, 3);
    const auto* base = dynamic_cast<const ACAD_LINE*>(beam.GetEntity(0));
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->p1.x, 1000.0f);
    // The beam is laid flat along x whatever its direction in space: from 1 it runs its length of
    // 5 to 6, drawn as 6000, while y and z keep the start's 2 and 3.
    EXPECT_FLOAT_EQ(base->p2.x, 6000.0f);
    EXPECT_FLOAT_EQ(base->p2.y, 2000.0f);
    EXPECT_FLOAT_EQ(base->p2.z, 3000.0f);
    EXPECT_EQ(base->GetColor(), 2);
    EXPECT_EQ(beam.m_fSetting, 1.0f);
    std::vector<std::string> labels;
    for (const ACAD_TEXT* text : Texts(beam)) labels.push_back(text->text);
    // Start values at sample 0 and at (3 - 1) / 2 = 1, then the last end value.
    EXPECT_EQ(labels, (std::vector<std::string>{"1.00", "3.00", "4.00"}));
    // The last label stands at the end, below the base by the scaled value.
    const ACAD_TEXT* last = Texts(beam).back();
    EXPECT_FLOAT_EQ(last->pt.x, 6000.0f);
    // In numbers this is 1000 * (2 - 4) = -2000: a positive value is drawn towards smaller y.
    EXPECT_FLOAT_EQ(last->pt.y, 1000.0f * (2.0f - 0.001f * 4000.0f));

    CDXF_3D column;
    driver.DrawColumnNeiLi(&column, &m.member, t, end, start, 0.001, 300.0, 3);
    const auto* up = dynamic_cast<const ACAD_LINE*>(column.GetEntity(0));
    ASSERT_NE(up, nullptr);
    // A column is laid out along y instead, from 2 to 2 + 5 = 7. Its values go sideways towards
    // larger x, so the last label stands at 1000 * (1 + 4) = 5000.
    EXPECT_FLOAT_EQ(up->p2.y, 7000.0f);
    EXPECT_FLOAT_EQ(Texts(column).back()->pt.x, 1000.0f * (1.0f + 0.001f * 4000.0f));
    EXPECT_EQ(column.m_fSetting, 0.0f) << "the column leaves the setting";

    // Line type 1 makes the same member an arc. The change stays in m, so the straight cases have
    // to come before it.
    m.line.m_nLineType = 1;
    CDXF_3D arc;
    driver.DrawColumnNeiLi(&arc, &m.member, t, end, start, 0.001, 300.0, 3);
    EXPECT_EQ(arc.GetEntityCount(), 1) << "an arc column is its base line";
}

}  // namespace results3d_diagrams_test
