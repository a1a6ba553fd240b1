// The dimensioned section sketch: the outline equals the area's, the
// dimensions per shape, the slab strips and the guards.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/liang_jm_data.h>

namespace {

// Selects by the type tag, which is what makes the static_cast valid. The pointers are borrowed
// from the drawing and must not outlive it. Drawing order is kept, and the strip tests rely on
// that when they index lines[0] to lines[2].
template <class T>
std::vector<const T*> EntitiesOf(const DXF& drawing) {
    std::vector<const T*> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == T::kType) out.push_back(static_cast<const T*>(drawing.GetEntity(i)));
    return out;
}

// Keeps the section outline apart from open polylines, such as the break lines of the slab strips.
std::vector<const ACAD_POLYLINE*> ClosedOutlines(const DXF& drawing) {
    std::vector<const ACAD_POLYLINE*> out;
    for (const ACAD_POLYLINE* p : EntitiesOf<ACAD_POLYLINE>(drawing))
        if (p->IsClosed()) out.push_back(p);
    return out;
}

// |shoelace area| of a polyline.
double Shoelace(const ACAD_POLYLINE& p) {
    double twice = 0;
    const auto& v = p.vertices;
    // The modulo joins the last vertex back to the first, so the closing edge counts without a
    // repeated vertex. An empty polyline gives 0, and fabs makes the direction of travel
    // irrelevant.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

// Fills the sizes for all the shapes at once, so a test only picks kind and shape and overrides
// what it needs. The expected lengths below come from these numbers: changing m_fh or m_dLayerB
// breaks the joint check.
CLiangJMData Member(int kind, int shape) {
    CLiangJMData d;
    d.m_nKind = kind, d.m_nShape = shape;
    d.m_fb = 400, d.m_fh = 1200, d.m_fbf1 = 1200, d.m_fhf1 = 200, d.m_fdh1 = 100;
    d.m_fbf = 1000, d.m_fhf = 250, d.m_fdh = 80, d.m_fbf2 = 600, d.m_fhf2 = 300;
    d.m_dLayerB[0] = 800, d.m_dLayerH[0] = 150;
    return d;
}

TEST(SdSketchSection, DefaultRectangle) {
    CLiangJMData d;
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(d.DrawJianTu(canvas.get()), 1);
    const auto outlines = ClosedOutlines(*canvas);
    ASSERT_EQ(outlines.size(), 1u);
    // The default section is 1000 × 1500, and its height is brought to 2 · 2000 = 4000 drawing
    // units. The scale is 2.667, so the corners lie at x = 2666.67 and y = 4000.
    const float s = 2.0f * 2000.0f / 1500.0f;
    const float expected[4][2] = {{0, 0}, {1000 * s, 0}, {1000 * s, 1500 * s}, {0, 1500 * s}};
    ASSERT_EQ(outlines[0]->vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(outlines[0]->vertices[i].x, expected[i][0], 1e-2);
        EXPECT_NEAR(outlines[0]->vertices[i].y, expected[i][1], 1e-2);
    }
    EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(*canvas).size(), 2u);
    // Review pictures.
    const std::string dir = ::testing::TempDir();
    EXPECT_EQ(calcframe::WriteSvg(*canvas, dir + "sd_sketch_rectangle.svg", 120, 160), 1);
    EXPECT_EQ(calcframe::WritePng(*canvas, dir + "sd_sketch_rectangle.png", 600, 800), 1);
}

// The drawn outline encloses the section area: |shoelace| / scale² = A.
TEST(SdSketchSection, OutlineEnclosesTheArea) {
    struct Case {
        int kind, shape;
    };
    const Case cases[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
                          {1, 0}, {1, 1}, {1, 2}, {1, 7}};
    for (const Case& c : cases) {
        CLiangJMData d = Member(c.kind, c.shape);
        // Shape 4 is drawn with m_nTopAlign 1 and the others with 0, so both settings are held to
        // the same area rule.
        d.m_nTopAlign = c.shape == 4 ? 1 : 0;
        CPenSGT pen;
        const float scale = 0.5f;
        ASSERT_EQ(d.Draw_JianTu_JH(0, 0, &pen, scale), 1);
        const auto outlines = ClosedOutlines(pen);
        ASSERT_EQ(outlines.size(), 1u) << c.kind << "/" << c.shape;
        // Lengths shrink by 0.5 and areas by 0.25, so dividing by scale² restores the section
        // area. The tolerance is relative: an area of 1 500 000 may differ by 15.
        EXPECT_NEAR(Shoelace(*outlines[0]) / (scale * scale), d.GetArea(), d.GetArea() * 1e-5)
            << c.kind << "/" << c.shape;
    }
    EXPECT_DOUBLE_EQ(CLiangJMData().GetArea(), 1500000.0);
}

TEST(SdSketchSection, DimensionsPerShape) {
    struct Case {
        int kind, shape;
        std::size_t dims;
    };
    const Case cases[] = {{0, 0, 2}, {0, 1, 8}, {0, 2, 5}, {0, 3, 5}, {0, 4, 7},
                          {0, 5, 10}, {0, 6, 5}, {0, 7, 5}, {1, 0, 4}, {1, 2, 7}};
    for (const Case& c : cases) {
        CLiangJMData d = Member(c.kind, c.shape);
        CPenSGT on;
        d.Draw_JianTu_JH(0, 0, &on, 0.5f);
        EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(on).size(), c.dims) << c.kind << "/" << c.shape;
        // Switching the dimensions off must leave the outline in place. A fresh pen is used
        // because entities from the first drawing would be counted again.
        d.m_nShowDims = 0;
        CPenSGT off;
        d.Draw_JianTu_JH(0, 0, &off, 0.5f);
        EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(off).size(), 0u);
        EXPECT_EQ(ClosedOutlines(off).size(), 1u);
    }
    // The composite beam's joint under the layer.
    CLiangJMData composite = Member(1, 0);
    CPenSGT pen;
    composite.Draw_JianTu_JH(0, 0, &pen, 1.0f);
    const auto lines = EntitiesOf<ACAD_LINE>(pen);
    ASSERT_EQ(lines.size(), 1u);
    // 800 is the layer width m_dLayerB[0], not the 1200 of m_fbf1, and the height is m_fh at scale
    // 1. The fabs leaves the direction of the line open.
    EXPECT_NEAR(std::fabs(lines[0]->p2.x - lines[0]->p1.x), 800, 1e-3);
    EXPECT_NEAR(lines[0]->p1.y, 1200, 1e-3);
}

TEST(SdSketchSection, SlabStrips) {
    CLiangJMData slab = Member(2, 0);
    slab.m_fh = 200;
    CPenSGT pen;
    // Remembered because the strip drawing has to hand the pen back with its text height
    // unchanged; the comparison comes at the end of this case.
    const float textHeight = pen.m_fTextHight;
    ASSERT_EQ(slab.Draw_JianTu_JH(0, 0, &pen, 2.0f), 1);
    // Thickness 200 at half the scale: 200; two edges 400 long.
    auto lines = EntitiesOf<ACAD_LINE>(pen);
    ASSERT_EQ(lines.size(), 2u);
    // No fabs here: the edges must run towards +x, and the next check also needs the lower edge to
    // be drawn first.
    for (const ACAD_LINE* l : lines) EXPECT_NEAR(l->p2.x - l->p1.x, 400, 1e-3);
    EXPECT_NEAR(lines[1]->p1.y - lines[0]->p1.y, 200, 1e-3);
    EXPECT_EQ(EntitiesOf<ACAD_POLYLINE>(pen).size(), 2u);  // the break lines
    EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(pen).size(), 1u);
    EXPECT_EQ(pen.m_fTextHight, textHeight);

    CLiangJMData composite = Member(3, 0);
    composite.m_fh = 120, composite.m_dLayerH[0] = 80;
    CPenSGT strip;
    ASSERT_EQ(composite.Draw_JianTu_JH(0, 0, &strip, 4.0f), 1);
    // Precast thickness 120 at a quarter of the scale: 120; lines 480 long.
    lines = EntitiesOf<ACAD_LINE>(strip);
    // The composite strip has one line more than the plain slab. The last one is the top, at (120
    // + 80) · 4/4 = 200, so the layer is stacked on the precast part.
    ASSERT_EQ(lines.size(), 3u);
    for (const ACAD_LINE* l : lines) EXPECT_NEAR(l->p2.x - l->p1.x, 480, 1e-3);
    EXPECT_NEAR(lines[2]->p1.y, 200, 1e-3);
    EXPECT_EQ(EntitiesOf<ACAD_POLYLINE>(strip).size(), 2u);
    EXPECT_EQ(EntitiesOf<ACAD_DIMENSION>(strip).size(), 2u);
}

TEST(SdSketchSection, NothingToDraw) {
    // Shape 8 yields no entities, yet the call still reports 1: an empty drawing is not an error.
    CLiangJMData shape8 = Member(0, 8);
    CPenSGT pen;
    EXPECT_EQ(shape8.Draw_JianTu_JH(0, 0, &pen, 1.0f), 1);
    EXPECT_EQ(pen.GetEntityCount(), 0);
    CLiangJMData flat;
    flat.m_fh = 0;
    auto canvas = CBase_SGT::NewMemDxf();
    EXPECT_EQ(flat.DrawJianTu(canvas.get()), 1);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
    CLiangJMData composite = Member(1, 0);
    // The layer height of 150 from Member stays set, so a layer alone must not produce a sketch.
    // The canvas can be reused because the flat section left it empty.
    composite.m_fh = 0, composite.m_fhf2 = 0;
    EXPECT_EQ(composite.DrawJianTu(canvas.get()), 1);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
    // A null canvas is the one case here that returns 0, which separates it from having nothing to
    // draw.
    EXPECT_EQ(CLiangJMData().DrawJianTu(nullptr), 0);
}

}  // namespace
