// The slab plan and the load diagram of a design span on a canvas, and the
// shared canvas settings they draw with.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <gravitymodel/mt_load.h>

#include "caissonrebar/drawing_settings.h"
#include "caissonrebar/rc_span.h"

namespace span_drawings_test {

// Draws on in-memory DXF canvases and reads the entity list back, so a drawing is judged by end
// points, counts and dimension texts instead of by eye. Lines picks the line entities out of the
// list, and HasLine and TicksAbove search them. The pointers refer to the canvas's entities, so
// the canvas must outlive the vector.
std::vector<const ACAD_LINE*> Lines(const CBase_SGT& c) {
    std::vector<const ACAD_LINE*> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_LINE) out.push_back(static_cast<const ACAD_LINE*>(c.GetEntity(i)));
    return out;
}

// Matches end points in drawing order within 0.001, so a line drawn the other way round is not
// found. Changing the direction of an edge breaks these tests even if the picture stays the same.
bool HasLine(const CBase_SGT& c, float x1, float y1, float x2, float y2) {
    for (const ACAD_LINE* l : Lines(c))
        if (std::fabs(l->p1.x - x1) < 1e-3 && std::fabs(l->p1.y - y1) < 1e-3 && std::fabs(l->p2.x - x2) < 1e-3 &&
            std::fabs(l->p2.y - y2) < 1e-3)
            return true;
    return false;
}

// Lines lying wholly on or above y that rise above it: the top edge's ticks.
int TicksAbove(const CBase_SGT& c, float y) {
    int n = 0;
    // The top edge itself fails the second condition because neither end rises above y, and a side
    // edge fails the first because its lower end lies below y.
    for (const ACAD_LINE* l : Lines(c))
        if (std::min(l->p1.y, l->p2.y) > y - 1e-3f && std::max(l->p1.y, l->p2.y) > y + 1e-3f) ++n;
    return n;
}

TEST(CrSpanReportDrawing, DimensionStyleGoesToTheFieldsOfItsMeaning) {
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(canvas);
    caissonrebar::ApplyDimensionStyle(*canvas, 100);
    const float expect[10] = {100, 20, 3, 35, 20, 35, 30, 10, 3, 1};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(canvas->DimSize[i], expect[i]) << i;
}

TEST(CrSpanReportDrawing, SlabPlanEdgesDimensionsAndCross) {
    CMTRCSpan span;
    span.m_dL = 4.0;
    for (int top : {0, 1, 2}) {
        SCOPED_TRACE(top);
        auto c = CBase_SGT::NewMemDxf();
        ASSERT_TRUE(c);
        // Sampled before drawing because DrawSlab sets its own dimension style on the shared
        // canvas and must put the old one back.
        const float before = c->DimSize[0];
        span.DrawSlab(c.get(), top, 3.0f, 10, 20, 100);
        EXPECT_FLOAT_EQ(c->DimSize[0], before);  // canvas state restored
        // a = 400, b = 300 about (10, 20).
        EXPECT_TRUE(HasLine(*c, -190, 170, -190, -130));
        EXPECT_TRUE(HasLine(*c, -190, -130, 210, -130));
        EXPECT_TRUE(HasLine(*c, 210, -130, 210, 170));
        // Only the top edge depends on the support kind: 0 draws it with ticks, 1 draws it plain,
        // and 2 leaves it out. The other three edges are there in each case.
        EXPECT_EQ(HasLine(*c, 210, 170, -190, 170), top != 2);
        // Fixed edges carry ticks 0.2·s apart outside the cell.
        EXPECT_EQ(TicksAbove(*c, 170) > 0, top == 0);
        EXPECT_TRUE(HasLine(*c, 10 - 27.5f, 20, 10 + 27.5f, 20));
        EXPECT_TRUE(HasLine(*c, 10, 20 - 27.5f, 10, 20 + 27.5f));
        std::vector<std::string> dims;
        for (int i = 0; i < c->GetEntityCount(); ++i)
            if (c->GetEntity(i)->GetType() == DXF_DIMENSION) {
                const auto& d = static_cast<const ACAD_DIMENSION&>(*c->GetEntity(i));
                dims.push_back(d.text);
                EXPECT_FLOAT_EQ(d.arrowSize, 35);
                EXPECT_FLOAT_EQ(d.textHeight, 35);
            }
        // The texts give the lengths in the units of m_dL and the height argument, not the 400 and
        // 300 actually drawn, with the span length first.
        EXPECT_EQ(dims, (std::vector<std::string>{"4.000", "3.000"}));
    }
}

TEST(CrSpanReportDrawing, LoadDisplayFieldsPinTheDrawnHeightAndLabelSize) {
    gravitymodel::CMTLoadFenBu load;
    load.x2 = 4;
    load.Angle = 270;
    load.q1 = 10;
    load.q2 = 20;
    caissonrebar::SetLoadDisplay(load, 50, 30);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(canvas);
    const gravitymodel::LoadDrawParams p = load.GetDrawParams(*canvas, 1);
    ASSERT_TRUE(p.draws);
    EXPECT_DOUBLE_EQ(p.textHeight, 30);
    // The larger intensity gets the full height of 50 and the other its share, 10 / 20 · 50 = 25.
    // Absolute values are compared because the sign is not the point here.
    EXPECT_DOUBLE_EQ(std::fabs(p.length1), 25);  // the height shared in proportion
    EXPECT_DOUBLE_EQ(std::fabs(p.length2), 50);
}

TEST(CrSpanReportDrawing, LoadDiagramDrawsItsBaseLineAndSkipsANullLoad) {
    const float x[2] = {0, 400}, y[2] = {0, 0};
    // The second value of none is tiny but not zero, so the test also pins that a negligible load
    // counts as null and leaves just the base line.
    const float q[2] = {10, 20}, none[2] = {0, 1e-6f};
    auto drawn = CBase_SGT::NewMemDxf();
    auto empty = CBase_SGT::NewMemDxf();
    ASSERT_TRUE(drawn && empty);
    CMTRCSpan::DrawLoad(drawn.get(), q, x, y, 50, 270, 5, 7, 100);
    CMTRCSpan::DrawLoad(empty.get(), none, x, y, 50, 270, 5, 7, 100);
    EXPECT_TRUE(HasLine(*drawn, 5, 7, 405, 7));
    EXPECT_GT(drawn->GetEntityCount(), 1);
    EXPECT_EQ(empty->GetEntityCount(), 1);
    EXPECT_TRUE(HasLine(*empty, 5, 7, 405, 7));
}

}  // namespace span_drawings_test
