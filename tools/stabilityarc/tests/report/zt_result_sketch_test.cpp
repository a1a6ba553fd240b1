// The result sketch of a given circle: the safety factor centred above the
// centre, one edge per slice from the slip surface to the ground, the
// caption below the drawing.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/typed_format.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "zt_test_support.h"

namespace zt_result_sketch_test {

struct GivenCircleRun {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    GivenCircleRun() {
        zttest::Phi0Slope(data, domain, 1.0);
        calc.m_pData = &data;
        calc.m_pResult = &res;
        calc.PrepareCalculation();
        calc.CalculateGivenCircle();
    }
};

template <class Entity>
std::vector<const Entity*> EntitiesOf(const CBase_SGT& canvas) {
    std::vector<const Entity*> found;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const Entity*>(canvas.GetEntity(i))) found.push_back(e);
    return found;
}

const ACAD_TEXT* FindText(const CBase_SGT& canvas, const std::string& text) {
    for (const ACAD_TEXT* t : EntitiesOf<ACAD_TEXT>(canvas))
        if (t->text == text) return t;
    return nullptr;
}

TEST(ZtReportResultSketch, FactorAboveTheCentreAndSliceEdges) {
    GivenCircleRun run;
    const double k = run.res.m_dK[0];
    // c·L·R / (W·x̄) of this circle, within the error of 1 m slices.
    ASSERT_NEAR(k, 14797.2 / 17310.0, 0.002);
    ASSERT_FALSE(run.res.m_TuTiao[0].empty());

    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run.calc.CreateJt(0, canvas.get()), 1);
    const std::string label = calcframe::FormatTyped("安全系数: %.3f", k);
    EXPECT_EQ(label.rfind("安全系数: 0.85", 0), 0u);
    const ACAD_TEXT* factor = FindText(*canvas, label);
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(factor->GetColor(), 2);
    EXPECT_FLOAT_EQ(factor->height, 1000.0f);
    const float width = canvas->GetTextWidth(label, 1000.0f, 0.75f, "HZ");
    EXPECT_NEAR(factor->pt.x + width / 2, 5000.0, 1.0);  // centred on xc = 5 m
    EXPECT_NEAR(factor->pt.y, 21200.0, 1.0);            // 1.2 m above yc = 20 m

    // One cyan edge per slice at its left x, from the base up to the ground.
    std::vector<const ACAD_LINE*> edges;
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas))
        if (line->GetColor() == 4) edges.push_back(line);
    const std::vector<CZTWDTuTiao>& slices = run.res.m_TuTiao[0];
    ASSERT_EQ(edges.size(), slices.size());
    for (std::size_t i = 0; i < slices.size(); ++i) {
        EXPECT_NEAR(edges[i]->p1.x, 1000.0 * slices[i].m_dX1, 0.5) << i;
        EXPECT_NEAR(edges[i]->p2.x, edges[i]->p1.x, 1e-3) << i;
        EXPECT_NEAR(edges[i]->p1.y, 1000.0 * slices[i].m_dYDi1, 0.5) << i;
        EXPECT_NEAR(edges[i]->p2.y, 1000.0 * slices[i].m_dYDing1, 0.5) << i;
    }

    // The caption lies below everything else.
    const ACAD_TEXT* caption = FindText(*canvas, "整体稳定计算结果简图");
    ASSERT_NE(caption, nullptr);
    for (const ACAD_TEXT* t : EntitiesOf<ACAD_TEXT>(*canvas)) {
        if (t != caption) {
            EXPECT_GT(t->pt.y, caption->pt.y) << t->text;
        }
    }
}

TEST(ZtReportResultSketch, NoResultFactorIsPrinted) {
    GivenCircleRun run;
    run.res.m_dK[0] = kZtwdNoResult;
    run.res.m_TuTiao[0].clear();
    auto canvas = CBase_SGT::NewMemDxf();
    run.calc.CreateJt(0, canvas.get());
    EXPECT_NE(FindText(*canvas, "安全系数: 10001.000"), nullptr);
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas)) EXPECT_NE(line->GetColor(), 4);
    // Nothing to draw on: nothing happens.
    CZhengTiWenDingJiSuan bare;
    EXPECT_EQ(bare.CreateJt(0, canvas.get()), 1);
    EXPECT_EQ(run.calc.CreateJt(0, nullptr), 1);
}

}  // namespace zt_result_sketch_test
