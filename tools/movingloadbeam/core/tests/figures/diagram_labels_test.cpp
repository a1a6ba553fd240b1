// The force diagram labels the largest and smallest value of each curve in
// every span, whatever the section division: a flat top, whose neighbouring
// sections differ by less than a label's digits, keeps its label.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>

#include "calc/ldjx_calc_support.h"
#include "support/ldjx_canvas_reading.h"

namespace diagram_labels_test {

// Two 6 m spans under an axle pair of 100 kN at 2 m: the moment maximum
// of each span is flat over its sections.
struct AxlePairRun : ldjxtest::BeamRun {
    explicit AxlePairRun(float division) {
        Spans(2, 6.0f, division);
        data.m_jiXie.m_nCount = 1;
        data.m_jiXie.m_strForce[0] = "100 100";
        data.m_jiXie.m_strSpacing[0] = "2";
        data.m_jiXie.Update();
        ok = Calculate();
        data.ResetDrawSet(record);
    }
    int ok = 0;
    CLdjxDrawSet record;
};

std::string Label(double value) { return calcframe::FormatTyped("%.3f", static_cast<float>(value)); }

TEST(LxlDiagramLabels, EverySpanExtremeIsLabelledAtEveryDivision) {
    for (const float division : {0.5f, 0.1f, 0.05f, 0.02f, 0.01f}) {
        SCOPED_TRACE(division);
        AxlePairRun run(division);
        ASSERT_EQ(run.ok, 1);
        const CLdjxCaseResult& design = run.result.m_combination[0];
        auto canvas = ldjx_test::NewRecordingCanvas();
        ASSERT_EQ(run.calc.DrawCaseDiagram(canvas.get(), run.record, design, 0, 2, 0, 0, 1), 1);
        const std::vector<std::string> texts = ldjx_test::TextsOf(*canvas);
        const CLdjxSections& sections = run.result.m_sections;
        for (int span = 0; span < 2; ++span) {
            // Each curve's extremes over the span's sections, both sides.
            for (const int extreme : {0, 1}) {
                double low = 1e30, high = -1e30;
                for (int j = 0; j < sections.CountIn(span); ++j)
                    for (const int side : {0, 1}) {
                        const double v = ldjxtest::BeamRun::At(design, sections.First(span) + j, 2, side, extreme);
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                for (const double v : {low, high}) {
                    const bool labelled = std::find(texts.begin(), texts.end(), Label(v)) != texts.end();
                    EXPECT_TRUE(labelled) << "span " << span << " curve " << extreme << ": " << Label(v);
                }
            }
        }
    }
}

}  // namespace diagram_labels_test
