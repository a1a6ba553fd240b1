// The input sketches and drawing symbols as recorded entities: where the
// span dimensions lie, which supports and loads draw nothing, the support
// symbols at their offsets, and the stacked calculation sketch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "elasticbedbeam/djl_data.h"

namespace sketch_test {

template <class T>
std::vector<const T*> All(const CBase_SGT& canvas, int type) {
    std::vector<const T*> out;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (canvas.GetEntity(i)->GetType() == type) out.push_back(static_cast<const T*>(canvas.GetEntity(i)));
    return out;
}

bool HasText(const CBase_SGT& canvas, const std::string& text) {
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(canvas, DXF_TEXT))
        if (t->text == text) return true;
    return false;
}

bool HasLine(const CBase_SGT& canvas, float x1, float y1, float x2, float y2) {
    const float tol = 1e-3f * (std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2) + 1.0f);
    for (const ACAD_LINE* l : All<ACAD_LINE>(canvas, DXF_LINE)) {
        const bool same = std::fabs(l->p1.x - x1) < tol && std::fabs(l->p1.y - y1) < tol &&
                          std::fabs(l->p2.x - x2) < tol && std::fabs(l->p2.y - y2) < tol;
        const bool reversed = std::fabs(l->p1.x - x2) < tol && std::fabs(l->p1.y - y2) < tol &&
                              std::fabs(l->p2.x - x1) < tol && std::fabs(l->p2.y - y1) < tol;
        if (same || reversed) return true;
    }
    return false;
}

struct Sketch {
    CDJLData data;
    std::unique_ptr<CBase_SGT> canvas = CBase_SGT::NewMemDxf();
    Sketch() { data.CalcDrawSize(); }
    float U() const { return data.m_fTextH * data.m_fZiGao; }
};

// Mode 0 dimensions 5u above the beam line; the dead-load sketch's 1.2u
// below it with a support, on it with every support free.
TEST(DjlSketch, SpanDimensionsByMode) {
    struct Case {
        int mode;
        int leftSupport;
        float offsetInU;
    } cases[] = {{0, 0, 5.0f}, {0, 1, 5.0f}, {1, 1, -1.2f}, {1, 0, 0.0f}};
    for (const Case& c : cases) {
        Sketch s;
        s.data.m_nLeftSupport = c.leftSupport;
        s.data.DrawBeam(0.0f, 100.0f, s.canvas.get(), c.mode);
        // The span lengths (mode 0 also dimensions the section sketches).
        std::vector<const ACAD_DIMENSION*> dims;
        for (const ACAD_DIMENSION* d : All<ACAD_DIMENSION>(*s.canvas, DXF_DIMENSION))
            if (d->text == "10.000") dims.push_back(d);
        ASSERT_EQ(dims.size(), 2u) << c.mode;
        for (const ACAD_DIMENSION* d : dims) EXPECT_NEAR(d->ext1.y, 100.0f + c.offsetInU * s.U(), 1e-2f) << c.mode;
        EXPECT_TRUE(HasText(*s.canvas, "K = 1500.00"));
    }
    // The result backdrop: no dimensions, no title.
    Sketch s;
    s.data.DrawBeam(0.0f, 0.0f, s.canvas.get(), 3);
    EXPECT_TRUE(All<ACAD_DIMENSION>(*s.canvas, DXF_DIMENSION).empty());
    EXPECT_FALSE(HasText(*s.canvas, "计算简图"));
}

TEST(DjlSketch, SupportSymbolsAtTheirOffsets) {
    Sketch s;
    const float S = s.data.m_fSupportH;
    s.data.DrawSupport(s.canvas.get(), 50.0f, 0.0f, 0);
    EXPECT_EQ(s.canvas->GetEntityCount(), 0);  // free: nothing

    s.data.DrawSupport(s.canvas.get(), 50.0f, 0.0f, 1);
    EXPECT_TRUE(HasLine(*s.canvas, 50.0f, 0.0f, 50.0f, -5 * S));
    EXPECT_TRUE(HasLine(*s.canvas, 50.0f - 2.5f * S, -5 * S, 50.0f + 2.5f * S, -5 * S));
    EXPECT_EQ(All<ACAD_LINE>(*s.canvas, DXF_LINE).size(), 8u);  // post, ground, six strokes

    Sketch hinge;
    hinge.data.DrawSupport(hinge.canvas.get(), 0.0f, 0.0f, 2);
    const auto circles = All<ACAD_CIRCLE>(*hinge.canvas, DXF_CIRCLE);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0]->center.y, -0.5f * S, 1e-3f);
    EXPECT_NEAR(circles[1]->center.y, -4.5f * S, 1e-3f);
    EXPECT_NEAR(circles[0]->radius, 0.5f * S, 1e-3f);
    EXPECT_TRUE(HasLine(*hinge.canvas, 0.0f, -S, 0.0f, -4 * S));

    Sketch spring;
    spring.data.DrawSupport(spring.canvas.get(), 0.0f, 0.0f, 3);
    const float a = S * 5.0f / 8.0f;
    EXPECT_TRUE(HasLine(*spring.canvas, -a, -a, a, -S * 15.0f / 8.0f));
    EXPECT_TRUE(HasLine(*spring.canvas, a, -S * 35.0f / 8.0f, 0.0f, -5 * S));
}

TEST(DjlSketch, ZeroForcesAndMomentsDrawNothing) {
    for (int form : {CDJLHeZai::kForceForm, CDJLHeZai::kMomentForm}) {
        Sketch s;
        auto load = std::make_unique<CDJLHeZai>();
        load->m_nType = form;
        load->m_fP1 = 0.0f;
        s.data.m_aKua[0]->m_aHeZai.push_back(std::move(load));
        s.data.DrawLocalLoads(s.canvas.get(), 0.0f, 0.0f);
        EXPECT_EQ(s.canvas->GetEntityCount(), 0) << form;
    }
    // A 100 kN force draws its arrow with the label.
    Sketch s;
    s.data.m_aKua[1]->m_aHeZai.push_back(std::make_unique<CDJLHeZai>());
    s.data.DrawLocalLoads(s.canvas.get(), 0.0f, 0.0f);
    EXPECT_TRUE(HasText(*s.canvas, "100.00"));
    const float x = s.data.m_fScale * 11.0f, y = s.data.m_fLoadH;  // span 2 at 1 m, level 1 × load height
    EXPECT_TRUE(HasLine(*s.canvas, x, y, x, y + s.data.m_fLoadH));
}

// A distributed load over a span of no finite size or beyond any drawing
// draws at most 10000 arrows and never converts the count undefined.
TEST(DjlSketch, DistributedLoadOverAnyLength) {
    for (float end : {std::numeric_limits<float>::infinity(), std::nanf(""), 3e38f}) {
        Sketch s;
        s.data.DrawDistLoad(s.canvas.get(), 0.0f, 0.0f, 0.0f, end, 10.0f, 10.0f, 0, 1.0f);
        EXPECT_LE(s.canvas->GetEntityCount(), 3 * 10002 + 2) << end;
    }
    // A span of two text heights: three arrows with their shafts and heads.
    Sketch s;
    s.data.DrawDistLoad(s.canvas.get(), 0.0f, 0.0f, 0.0f, 2 * s.data.m_fTextH, 10.0f, 10.0f, 0, 1.0f);
    EXPECT_GT(s.canvas->GetEntityCount(), 2);
}

TEST(DjlSketch, InputSketchFollowsTheTab) {
    const char* titles[3] = {"计算简图", "恒载简图", "移动荷载"};
    for (int tab = 0; tab < 3; ++tab) {
        Sketch s;
        s.data.m_nCurTab = tab;
        s.data.m_fZiGao = 3.0f;
        s.data.DrawInput(0.0f, 0.0f, s.canvas.get(), 0);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(HasText(*s.canvas, titles[t]), t == tab) << tab << t;
        EXPECT_FLOAT_EQ(s.data.m_fZiGao, 3.0f);
    }
    // The calculation sketch stacks the three, top to bottom.
    Sketch s;
    s.data.m_nCurTab = 2;
    s.data.DrawJianTuAll(0.0f, 0.0f, s.canvas.get());
    EXPECT_EQ(s.data.m_nCurTab, 2);
    float y[3] = {};
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(*s.canvas, DXF_TEXT))
        for (int i = 0; i < 3; ++i)
            if (t->text == titles[i]) y[i] = t->pt.y;
    EXPECT_GT(y[0], y[1]);
    EXPECT_GT(y[1], y[2]);
}

TEST(DjlSketch, CranesAtAPosition) {
    Sketch s;
    EXPECT_EQ(s.data.DrawMenJiPos(0.0f, 0.0f, s.canvas.get()), -1);  // no position
    s.data.m_vPos = {{2.0f, 9.0f}};
    s.data.m_nCurPos = 1;
    EXPECT_EQ(s.data.DrawMenJiPos(0.0f, 0.0f, s.canvas.get()), -1);  // beyond the positions
    EXPECT_EQ(s.canvas->GetEntityCount(), 0);
    s.data.m_nCurPos = 0;
    EXPECT_EQ(s.data.DrawMenJiPos(0.0f, 0.0f, s.canvas.get()), 1);
    // M1 from 2 m, its wheels at 2, 3, 4, 5 m; M2 from 9 m; the dimensions
    // of the left ends.
    for (float x : {2.0f, 3.0f, 4.0f, 5.0f, 9.0f, 12.0f})
        EXPECT_TRUE(HasLine(*s.canvas, 1000 * x, 0.0f, 1000 * x, s.data.m_fLoadH)) << x;
    EXPECT_TRUE(HasText(*s.canvas, "M1"));
    EXPECT_TRUE(HasText(*s.canvas, "M2"));
    std::vector<std::string> dims;
    for (const ACAD_DIMENSION* d : All<ACAD_DIMENSION>(*s.canvas, DXF_DIMENSION)) dims.push_back(d->text);
    EXPECT_NE(std::find(dims.begin(), dims.end(), "2.000"), dims.end());
    EXPECT_NE(std::find(dims.begin(), dims.end(), "7.000"), dims.end());
}

}  // namespace sketch_test
