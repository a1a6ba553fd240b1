// The force figure's moment diagram labels the values at both ends of every
// span, whatever the division and however its labels crowd: the figure's
// label separation may move a span end's label but keeps it, and no value
// of a section beside a span end is labelled in its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/dxf_entities.h>
#include <calcframe/text_overlap.h>
#include <calcframe/typed_format.h>

#include "calc/ldjx_calc_support.h"
#include "support/ldjx_canvas_reading.h"

namespace span_end_labels_test {

constexpr float kSpan = 6.0f;
constexpr double kForce = 100.0, kFromOuterEnd = 2.5;

// Two 6 m spans, one dead force 2.5 m from the outer end of span `loaded`.
struct PointLoadRun : ldjxtest::BeamRun {
    PointLoadRun(int loaded, float division) {
        Spans(2, kSpan, division);
        CLdjxKua& span = data.m_kua[static_cast<std::size_t>(loaded)];
        span.m_nLoads = 1;
        span.m_loads[0].m_nKind = 1;
        span.m_loads[0].m_nType = 0;
        span.m_loads[0].m_fP[0] = static_cast<float>(kForce);
        span.m_loads[0].m_fP[2] = static_cast<float>(loaded == 0 ? kFromOuterEnd : kSpan - kFromOuterEnd);
        ok = Calculate();
    }
    int ok = 0;
};

std::string Text(double value) { return calcframe::FormatTyped("%.3f", static_cast<float>(value)); }

// The labels of the moment diagram of the force figure as the figure
// shows them: the figure drawn, its labels separated, the texts between the
// moment diagram's title and the shear diagram's.
std::vector<const ACAD_TEXT*> MomentLabels(const DXF& figure) {
    float momentTitle = 0, shearTitle = 0;
    for (const ACAD_TEXT* t : ldjx_test::EntitiesOf<ACAD_TEXT>(figure)) {
        if (t->text == "弯矩(kN.m)") momentTitle = t->pt.y;
        if (t->text == "剪力(kN)") shearTitle = t->pt.y;
    }
    EXPECT_LT(shearTitle, momentTitle);
    std::vector<const ACAD_TEXT*> labels;
    for (const ACAD_TEXT* t : ldjx_test::EntitiesOf<ACAD_TEXT>(figure))
        if (t->pt.y < momentTitle && t->pt.y > shearTitle) labels.push_back(t);
    return labels;
}

TEST(LxlSpanEndLabels, BothEndsOfEverySpanAtEveryDivisionLoadLeftAndRight) {
    for (const int loaded : {0, 1}) {
        for (const float division : {0.01f, 0.1f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "load in span " << loaded + 1 << ", division " << division);
            PointLoadRun run(loaded, division);
            ASSERT_EQ(run.ok, 1);
            auto figure = ldjx_test::NewRecordingCanvas();
            ASSERT_EQ(run.calc.CreateJt(1, figure.get()), 1);
            calcframe::SeparateLabels(*figure);
            const std::vector<const ACAD_TEXT*> labels = MomentLabels(*figure);
            CLdjxDrawStyle style;
            run.data.m_drawFigure.ToStyle(style);
            const CLdjxCaseResult& design = run.result.m_combination[0];
            const CLdjxSections& sections = run.result.m_sections;
            auto valuesAt = [&](int span, int j) {
                std::vector<std::string> texts;
                for (const int extreme : {0, 1})
                    for (const int side : {0, 1})
                        texts.push_back(Text(ldjxtest::BeamRun::At(design, sections.First(span) + j, 2, side, extreme)));
                return texts;
            };
            for (int span = 0; span < 2; ++span) {
                const int last = sections.CountIn(span) - 1;
                for (const int end : {0, last}) {
                    // Where the label of the end stands before any move, and
                    // how far separation may take it: a label's width aside.
                    const float x = static_cast<float>((span * kSpan + sections.X(span, end)) * style.m_fScale);
                    const std::vector<std::string> ends = valuesAt(span, end);
                    for (const std::string& value : ends) {
                        bool found = false;
                        for (const ACAD_TEXT* t : labels) {
                            const float reach = figure->GetTextWidth(t->text, t->height, t->widthFactor, t->style.c_str()) +
                                                0.25f * t->height;
                            found = found || (t->text == value && std::fabs(t->pt.x - x) <= 2 * reach);
                        }
                        EXPECT_TRUE(found) << "span " << span + 1 << " end at section " << end << ": " << value;
                    }
                    for (const std::string& beside : valuesAt(span, end == 0 ? 1 : last - 1)) {
                        if (std::find(ends.begin(), ends.end(), beside) != ends.end()) continue;
                        for (const ACAD_TEXT* t : labels)
                            EXPECT_NE(t->text, beside) << "span " << span + 1 << " beside section " << end;
                    }
                }
            }
            // The middle support's moment is the closed form's.
            const double b = kSpan - kFromOuterEnd;
            const double middle = -kForce * kFromOuterEnd * b * (kSpan + kFromOuterEnd) / (4.0 * kSpan * kSpan);
            EXPECT_NEAR(ldjxtest::BeamRun::At(design, sections.First(1), 2, 0, 0), middle, 1e-2);
        }
    }
}

// Couples of alternating sense close to the middle support, each a jump
// labelled with both its values, crowd the place of the support's label:
// the support's moment is labelled still, centred over the support (the
// crowd's labels give way).
TEST(LxlSpanEndLabels, ACrowdBesideASupportLeavesItsLabel) {
    ldjxtest::BeamRun run;
    run.Spans(2, kSpan, 0.1f);
    CLdjxKua& span = run.data.m_kua[0];
    constexpr int kCouples = 10;
    span.m_nLoads = kCouples;
    for (int k = 0; k < kCouples; ++k) {
        CLdjxKuaLoad& load = span.m_loads[static_cast<std::size_t>(k)];
        load.m_nKind = 1;
        load.m_nType = 1;
        load.m_fP[0] = k % 2 == 0 ? 40.0f : -40.0f;
        load.m_fP[2] = 5.0f + 0.1f * static_cast<float>(k);
    }
    ASSERT_EQ(run.Calculate(), 1);
    auto figure = ldjx_test::NewRecordingCanvas();
    ASSERT_EQ(run.calc.CreateJt(1, figure.get()), 1);
    calcframe::SeparateLabels(*figure);
    const CLdjxSections& sections = run.result.m_sections;
    const int support = sections.First(1);
    const std::string value = Text(ldjxtest::BeamRun::At(run.result.m_combination[0], support, 2, 0, 0));
    CLdjxDrawStyle style;
    run.data.m_drawFigure.ToStyle(style);
    const float x = kSpan * style.m_fScale;
    int near = 0;
    for (const ACAD_TEXT* t : MomentLabels(*figure)) {
        const float width = figure->GetTextWidth(t->text, t->height, t->widthFactor, t->style.c_str());
        if (t->text == value && std::fabs(t->pt.x + 0.5f * width - x) < 0.01f * width) ++near;
    }
    EXPECT_EQ(near, 1) << value;
}

}  // namespace span_end_labels_test
