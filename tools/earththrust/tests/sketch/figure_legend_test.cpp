// The result figure says which pressure its diagrams show, with the unit.

#include <algorithm>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "core/et_test_support.h"

namespace figure_legend_test {

// Runs the default example, draws its result figure (index 1) and its input sketch (index 0) into
// in-memory drawings, and searches their text entities for the pressure legend. The result figure
// must carry it once, higher than its other texts, and the sketch must not carry it. The collected
// pointers refer to entities of the drawing, so the drawing has to outlive the list.
std::vector<const ACAD_TEXT*> Texts(const DXF& d) {
    std::vector<const ACAD_TEXT*> texts;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(d.GetEntity(i))) texts.push_back(t);
    return texts;
}

TEST(EtFigureLegend, OneLegendAboveTheDiagrams) {
    CTuYaLiData d = ettest::DefaultExample();
    ettest::WiredRun run(d);
    ASSERT_EQ(run.Go(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run.calc.CreateJt(1, canvas.get()), 1);
    const ACAD_TEXT* legend = nullptr;
    float highest = -1e30f;
    for (const ACAD_TEXT* t : Texts(*canvas)) {
        if (t->text == "图中压力图为土压力强度e(kPa)") {
            // A second legend fails here, because the first match has already set the pointer.
            EXPECT_EQ(legend, nullptr);
            legend = t;
        } else {
            highest = std::max(highest, t->pt.y);
        }
    }
    ASSERT_NE(legend, nullptr);
    EXPECT_GT(legend->pt.y, highest);

    // The input sketch is no pressure figure: no legend there.
    auto sketch = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run.calc.CreateJt(0, sketch.get()), 1);
    for (const ACAD_TEXT* t : Texts(*sketch)) EXPECT_NE(t->text, "图中压力图为土压力强度e(kPa)");
}

}  // namespace figure_legend_test
