// The strip diagrams: the beam's supports and ends, load blocks skipped
// below 1e-5, axial blocks turned by each span's own sign, and the titles.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "caissonrebar/wall_bars.h"

namespace wall_bars_draw_test {

// Three equal spans of 4 m, each under a load of 20. The tests draw them from the origin at a
// scale of 100, so a span is 400 units long: the inner supports fall at x = 400 and 800, and the
// strip ends at 1200.
CGRQWRCCaissonWallBarUp Strip() {
    CGRQWRCCaissonWallBarUp strip;
    for (int i = 0; i < 3; ++i) {
        CGRQWRCCaissonWallSpanUp span;
        span.m_dL = 4.0;
        span.m_dLoad[0] = 20;
        strip.spans.push_back(span);
    }
    return strip;
}

// The match is directed: a line drawn from its second point to its first is not found, so the
// expected coordinates must follow the drawing order. Each coordinate may differ by just under
// 1e-3.
bool HasLine(const CBase_SGT& c, float x1, float y1, float x2, float y2) {
    for (int i = 0; i < c.GetEntityCount(); ++i) {
        if (c.GetEntity(i)->GetType() != DXF_LINE) continue;
        const auto& l = static_cast<const ACAD_LINE&>(*c.GetEntity(i));
        if (std::fabs(l.p1.x - x1) < 1e-3 && std::fabs(l.p1.y - y1) < 1e-3 && std::fabs(l.p2.x - x2) < 1e-3 &&
            std::fabs(l.p2.y - y2) < 1e-3)
            return true;
    }
    return false;
}

// Keeps the order in which the texts were drawn, which lets the tests find a title as the last
// entry.
std::vector<std::string> Texts(const CBase_SGT& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT&>(*c.GetEntity(i)).text);
    return out;
}

TEST(CrWallBarsDrawing, BeamSupportsSitOnTheAxisBetweenClampedEnds) {
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(c);
    const float before = c->DimSize[3];
    Strip().DrawBeam(c.get(), 1, 0, 0, 100);
    // DrawBeam must leave the canvas's dimension setting as it found it, or later drawings on the
    // same canvas would change.
    EXPECT_FLOAT_EQ(c->DimSize[3], before);
    for (float xe : {400.0f, 800.0f}) {
        SCOPED_TRACE(xe);
        // The triangle has its apex on the axis and a base 40 wide, 25 below it; at x = 400 the
        // base runs from 380 to 420.
        EXPECT_TRUE(HasLine(*c, xe, 0, xe - 20, -25));
        EXPECT_TRUE(HasLine(*c, xe - 20, -25, xe + 20, -25));
        EXPECT_TRUE(HasLine(*c, xe + 20, -25, xe, 0));
    }
    EXPECT_FALSE(HasLine(*c, 1200, 0, 1180, -25));  // no triangle at the clamped end
    EXPECT_TRUE(HasLine(*c, 0, 100, 0, -100));
    EXPECT_TRUE(HasLine(*c, 1200, -100, 1200, 100));
    int dims = 0;
    for (int i = 0; i < c->GetEntityCount(); ++i) {
        if (c->GetEntity(i)->GetType() != DXF_DIMENSION) continue;
        ++dims;
        // The dimension shows the span length in metres, not the 400 units drawn.
        EXPECT_EQ(static_cast<const ACAD_DIMENSION&>(*c->GetEntity(i)).text, "4.000");
    }
    EXPECT_EQ(dims, 3);
}

TEST(CrWallBarsDrawing, LoadBlocksSkipNullLoadsAndCarryFaceWordsAndTitle) {
    CGRQWRCCaissonWallBarUp loaded = Strip(), partly = Strip();
    partly.spans[1].m_dLoad[0] = 1e-6;
    auto a = CBase_SGT::NewMemDxf(), b = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(a && b);
    loaded.DrawLoad(a.get(), gravitymodel::CX_QianBi, 0, 0, 0, 100);
    partly.DrawLoad(b.get(), gravitymodel::CX_QianBi, 0, 0, 0, 100);
    EXPECT_LT(b->GetEntityCount(), a->GetEntityCount());
    const std::vector<std::string> texts = Texts(*a);
    EXPECT_EQ(texts.front(), "外侧");
    EXPECT_EQ(texts[1], "内侧");
    EXPECT_EQ(texts.back(), "荷载图(荷载单位:kPa)");
}

TEST(CrWallBarsDrawing, AxialBlocksTurnByEachSpansSign) {
    CGRQWRCCaissonWallBarUp strip = Strip();
    strip.spans.resize(2);
    strip.spans[0].m_Res.m_N.m_dValue = -10;
    strip.spans[1].m_Res.m_N.m_dValue = 10;
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(c);
    strip.DrawN(c.get(), 0, 0, 0, 100);
    // The mean height of what each span draws off its axis.
    double side[2] = {0, 0};
    for (int i = 0; i < c->GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *c->GetEntity(i);
        // Text would shift the sums without belonging to a block, and the midpoint below needs
        // valid extents.
        if (!e.m_bHasExtents || e.GetType() == DXF_TEXT) continue;
        const double mx = (e.m_min.x + e.m_max.x) / 2, my = (e.m_min.y + e.m_max.y) / 2;
        // The margin of 20 at both ends leaves out whatever is centred on a support, so neither
        // span is credited with it.
        if (mx > 20 && mx < 380) side[0] += my;
        if (mx > 420 && mx < 780) side[1] += my;
    }
    EXPECT_NE(side[0], 0.0);
    // A negative product means the two blocks lie on opposite sides of the axis.
    EXPECT_LT(side[0] * side[1], 0.0);
    EXPECT_EQ(Texts(*c).back(), "轴力图(轴力单位:kN)");
}

TEST(CrWallBarsDrawing, ShearAndMomentDiagramsOfASolvedStrip) {
    CGRQWRCCaissonWallBarUp strip = Strip();
    // The forces must be solved before DrawV and DrawM have a diagram to show.
    ASSERT_NE(strip.CalMV(), 0);
    auto v = CBase_SGT::NewMemDxf(), m = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(v && m);
    const float size = v->m_fLoadSize1;
    strip.DrawV(v.get(), 0, 0, 100);
    EXPECT_FLOAT_EQ(v->m_fLoadSize1, size);
    EXPECT_EQ(Texts(*v).back(), "剪力图(剪力单位:kN)");
    strip.DrawM(m.get(), 0, 0, 0, 100);
    EXPECT_EQ(Texts(*m).back(), "弯矩图(弯矩单位:kN.m)");
    EXPECT_GT(m->GetEntityCount(), 4);
}

}  // namespace wall_bars_draw_test
