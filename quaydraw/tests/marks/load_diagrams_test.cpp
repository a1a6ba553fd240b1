// Polygon, stepped earth-pressure diagram and distributed-load diagram,
// checked by entity coordinates and label texts worked out by hand.

#include <gtest/gtest.h>

#include <vector>

#include <calcframe/base_sgt.h>
#include <spacekernel/dpt_array.h>

#include "marks/entity_probe.h"
#include "quaydraw/marks.h"

namespace {

using namespace quaydraw_test;

void ExpectLines(const std::vector<Seg>& got, const std::vector<Seg>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, kEps) << what << " line " << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, kEps) << what << " line " << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, kEps) << what << " line " << i;
        EXPECT_NEAR(got[i].y2, want[i].y2, kEps) << what << " line " << i;
    }
}

void ExpectTexts(const std::vector<Label>& got, const std::vector<Label>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << what << " text " << i;
        EXPECT_NEAR(got[i].x, want[i].x, kEps) << what << " text " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kEps) << what << " text " << i;
        EXPECT_NEAR(got[i].h, want[i].h, kEps) << what << " text " << i;
    }
}

int Count(const DXF& d, int kind) {
    int n = 0;
    for (const auto& e : d.m_aEntity) n += e->GetType() == kind;
    return n;
}

TEST(QdMarksPolygon, ClosedEdgesPlacedAndScaled) {
    auto c = CBase_SGT::NewMemDxf();
    CDPtArray pts;
    pts.Add(CDPoint(0, 0, 9));
    pts.Add(CDPoint(2, 0, 9));
    EXPECT_EQ(quaydraw::Draw_Polygon(pts, c.get(), 0, 0, 1), 0);
    pts.Add(CDPoint(2, 1, 9));
    EXPECT_EQ(quaydraw::Draw_Polygon(pts, nullptr, 0, 0, 1), 0);
    ASSERT_EQ(quaydraw::Draw_Polygon(pts, c.get(), 10, 20, 3), 1);
    ExpectLines(Lines(*c), {{10, 20, 16, 20}, {16, 20, 16, 23}, {16, 23, 10, 20}}, "triangle");
}

struct PressureCase {
    const char* name;
    std::vector<double> depths, upper, lower;
    double width, h, x0, y0, s;
    std::vector<Seg> lines;
    std::vector<Label> texts;
};

// k = width / largest |value|; point i at y0 − s·depth, values k·v·s right
// of x0; labels h·s high, 0.5·h·s right of positive values, 3.5·h·s left
// of negative ones, 0.5·h·s lower at the last point.
const PressureCase kPressureCases[] = {
    {"step point: the lower value starts a segment",
     {0, 3}, {0, 10}, {5, 10}, 2, 0.1, 0, 0, 1,
     // k = 0.2: point 0 steps from 0 to x = 1 (label far enough: stays on
     // the line); point 1 at (2, −3).
     {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, -3, 2, -3}, {1, 0, 2, -3}, {0, 0, 0, -3}, {0, -3, 2, -3}},
     {{1.05, 0, 0.1, "5.00", 0}, {2.05, -3.05, 0.1, "10.00", 0}}},
    {"close step: lower label moves down by h·s (scaled, moved)",
     {0, 3}, {0, 10}, {1, 10}, 2, 0.1, 5, 10, 2,
     // k = 0.2, h·s = 0.2: step to 5.4 is 0.4 ≤ 5·h·s, label at y 10 − 0.2.
     {{5, 10, 5, 10}, {5, 10, 5.4, 10}, {5, 4, 9, 4}, {5.4, 10, 9, 4}, {5, 10, 5, 4}, {5, 4, 9, 4}},
     {{5.5, 9.8, 0.2, "1.00", 0}, {9.1, 3.9, 0.2, "10.00", 0}}},
    {"all zeros: lines on the base line only, no labels",
     {0, 1, 2}, {0, 0, 0}, {0, 0, 0}, 2, 0.1, 0, 0, 1,
     {{0, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 0, -1}, {0, -1, 0, -2}, {0, -1, 0, -2}, {0, -2, 0, -2}},
     {}},
    {"upper = lower within 1e-5: no step line",
     {0, 2}, {4, 8}, {4 + 5e-6, 8}, 2, 0.1, 0, 0, 1,
     // k = 0.25.
     {{0, 0, 1, 0}, {0, -2, 2, -2}, {1, 0, 2, -2}, {0, 0, 0, -2}, {0, -2, 2, -2}},
     {{1.05, 0, 0.1, "4.00", 0}, {2.05, -2.05, 0.1, "8.00", 0}}},
    {"negative values: no ordinate, labels left of the outline",
     {0, 2}, {0, -4}, {0, -4}, 2, 0.1, 0, 0, 1,
     // k = 0.5, point 1 at x = −2.
     {{0, 0, 0, 0}, {0, 0, -2, -2}, {0, 0, 0, -2}, {0, -2, -2, -2}},
     {{-2.35, -2.05, 0.1, "4.00", 0}}},
};

TEST(QdMarksEarthPressure, DiagramTable) {
    for (const PressureCase& k : kPressureCases) {
        auto c = CBase_SGT::NewMemDxf();
        ASSERT_EQ(quaydraw::Draw_FenBuTuYaLi(c.get(), static_cast<int>(k.depths.size()), k.depths.data(),
                                             k.upper.data(), k.lower.data(), k.width, k.h, k.x0, k.y0, k.s),
                  1);
        ExpectLines(Lines(*c), k.lines, k.name);
        ExpectTexts(Texts(*c), k.texts, k.name);
    }
}

TEST(QdMarksEarthPressure, NothingToDraw) {
    auto c = CBase_SGT::NewMemDxf();
    const double v[] = {1};
    EXPECT_EQ(quaydraw::Draw_FenBuTuYaLi(c.get(), 0, v, v, v, 1, 1, 0, 0, 1), 1);
    EXPECT_EQ(c->GetEntityCount(), 0);
    EXPECT_EQ(quaydraw::Draw_FenBuTuYaLi(nullptr, 1, v, v, v, 1, 1, 0, 0, 1), 0);
}

TEST(QdMarksLoad, RefusalsAndNothingToDraw) {
    auto c = CBase_SGT::NewMemDxf();
    const double v[] = {1, 2};
    const double zero[] = {0};
    EXPECT_EQ(quaydraw::Draw_FenBuLi(nullptr, 0, 2, v, v, 1, 0, 0, 0, 1), 0);
    EXPECT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, 0, v, v, 1, 0, 0, 0, 1), 0);
    EXPECT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, -3, v, v, 1, 0, 0, 0, 1), 0);
    // One point has no length; a zero length draws nothing either.
    EXPECT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, 1, v, v, 1, 0, 0, 0, 1), 1);
    EXPECT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, 2, v, zero, 1, 0, 0, 0, 1), 1);
    EXPECT_EQ(c->GetEntityCount(), 0);
}

TEST(QdMarksLoad, RightwardWithZeroValueAndArrows) {
    auto c = CBase_SGT::NewMemDxf();
    c->m_fTextH = 0.4f;
    c->SetCurColor(5);
    const double values[] = {0, 3};
    const double lengths[] = {2};
    // Arrows on but 2 < 2·step: no intermediate arrow.
    ASSERT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, 2, values, lengths, 1.5, 1, 1, 1, 1), 1);
    EXPECT_EQ(Count(*c, DXF_SOLID), 1);  // only point 1's arrow head
    // Arrow of point 1 from its tip (3, −2) to the base (3, 1), the outline
    // from the tip of point 0 (the base itself), the base line.
    ExpectLines(Lines(*c), {{3, -2, 3, 1}, {1, 1, 3, -2}, {1, 1, 3, 1}}, "rightward");
    // The zero label "0.000" left of the start by its character count, the
    // value at its tip; text height H, not scaled.
    ExpectTexts(Texts(*c), {{1 - 5, 1, 0.4, "0.000", 0}, {3, -2, 0.4, "3.000", 0}}, "rightward");
    EXPECT_EQ(c->GetCurColor(), 5);
}

TEST(QdMarksLoad, IntermediateArrowsInterpolate) {
    auto c = CBase_SGT::NewMemDxf();
    const double values[] = {2, 4};
    const double lengths[] = {3.5};
    ASSERT_EQ(quaydraw::Draw_FenBuLi(c.get(), 0, 2, values, lengths, 1, 1, 0, 0, 1), 1);
    // Points 0 and 1 plus k = 1, 2 of m = 3 whole steps.
    EXPECT_EQ(Count(*c, DXF_SOLID), 4);
    const auto lines = Lines(*c);
    ASSERT_GE(lines.size(), 3u);
    ExpectLines({lines[1], lines[2]},
                {{1, -(2 + 2 * 1 / 3.5), 1, 0}, {2, -(2 + 2 * 2 / 3.5), 2, 0}}, "intermediate");
}

TEST(QdMarksLoad, DownwardTipsLeftOfTheLine) {
    auto c = CBase_SGT::NewMemDxf();
    const double values[] = {1, 2};
    const double lengths[] = {4};
    ASSERT_EQ(quaydraw::Draw_FenBuLi(c.get(), 1, 2, values, lengths, 1, 0, 0, 0, 1), 1);
    ExpectLines(Lines(*c), {{-1, 0, 0, 0}, {-2, -4, 0, -4}, {-1, 0, -2, -4}, {0, 0, 0, -4}}, "downward");
    const auto texts = Texts(*c);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].x, -1, kEps);  // label of point 0 at its tip
    EXPECT_EQ(texts[1].text, "2.000");
}

}  // namespace
