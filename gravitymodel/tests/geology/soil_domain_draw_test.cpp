// The soil-layer domain's checks against the ground and excavation lines,
// and its drawings on the canvas and the preview painter.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/cad_color.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/dxf_wnd.h>
#include <ui/painter.h>

#include "domain_fixture.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;

namespace {

// The checks below rest on this shape: x 0 to 20 in three regions, with region 1 from y 0 down to
// −5, region 2 on to −10 and region 3 on to −20.
CSoilLayerDomain Stack() { return gm_test::ThreeLayers("土"); }

// One level section from (x0, y). The defaults reach from x −50 to 50, past both sides of the
// stack, so the height alone decides a check.
CMTGeoTerrain Level(double y, double x0 = -50, double length = 100) {
    CMTGeoTerrain t;
    t.X0 = x0;
    t.Y0 = y;
    t.Dx[0] = length;
    return t;
}

}  // namespace

TEST(GmDomainCheck, MessagesWithPrefix) {
    CSoilLayerDomain d = Stack();
    std::vector<std::string> msgs;
    // The ground lies exactly on the top of region 1, and the excavation line ten below the bottom
    // of region 3. Touching the ground line is allowed, so nothing is reported.
    EXPECT_EQ(d.CheckLayer(Level(0), Level(-30), msgs, "剖面: "), 1);
    EXPECT_TRUE(msgs.empty());
    // Lines whose vertices are the regions' own corners and edge points (a
    // fill drawn over the ground's and the excavation's nodes) pass.
    CMTGeoTerrain ground = Level(0, 0, 10);
    // Sections are relative steps, so the vertices are (0, 0), (10, 0), (20, 0) and (30, 5): two
    // corners of region 1, a point on its top edge and one clear of the stack.
    ground.AddSection(10, 0);
    ground.AddSection(10, 5);
    CMTGeoTerrain excavation = Level(-20, 0, 20);
    EXPECT_EQ(d.CheckLayer(ground, excavation, msgs, ""), 1) << (msgs.empty() ? "" : msgs[0]);

    struct Case {
        const char* what;
        CMTGeoTerrain ground, excavation;
        std::function<void(CSoilLayerDomain&)> edit;
        std::string expected;
    };
    // Messages count regions from 1, so Layers[1] is reported as 2. Two nodes enclose no area; {3,
    // 4, 6, 8} runs (0, −10), (0, −20), (20, −5), (20, −20) and crosses itself; {2, 4, 8, 6}
    // starts at −5 instead of −10 and so covers region 2. The next two cases keep the stack and
    // move a line into it: −1 cuts region 1 and −15 cuts region 3.
    const std::vector<Case> cases = {
        {"invalid", Level(0), Level(-30), [](CSoilLayerDomain& s) { s.Layers[1].NodeNos = {2, 3}; },
         "P编号为2的地层无效，请重新定义该地层!"},
        {"self-crossing", Level(0), Level(-30), [](CSoilLayerDomain& s) { s.Layers[2].NodeNos = {3, 4, 6, 8}; },
         "P编号为3的地层不能自交，请重新定义该地层!"},
        {"overlap", Level(0), Level(-30), [](CSoilLayerDomain& s) { s.Layers[2].NodeNos = {2, 4, 8, 6}; },
         "P编号为2的地层与编号为3的地层出现重叠区域，请重新定义这两个地层!"},
        {"above ground", Level(-1), Level(-30), [](CSoilLayerDomain&) {}, "P编号为1的地层不能超出地面，请重新定义该地层!"},
        {"below excavation", Level(0), Level(-15), [](CSoilLayerDomain&) {},
         "P编号为3的地层不能在开挖线以下，请重新定义该地层!"},
        // A ground line that dips into region 1 from a level above it.
        {"ground vertex inside", [] {
             // The line falls from (5, 0) to (10, −2) and climbs back to (15, 0). Only the vertex
             // (10, −2) lies inside region 1, which reaches down to −5.
             CMTGeoTerrain g = Level(0, -50, 55);
             g.AddSection(5, -2);
             g.AddSection(5, 2);
             g.AddSection(55, 0);
             return g;
         }(), Level(-30), [](CSoilLayerDomain&) {}, "P编号为1的地层不能在地面线以上，请重新定义该地层!"},
    };
    for (const Case& c : cases) {
        CSoilLayerDomain s = Stack();
        c.edit(s);
        EXPECT_EQ(s.CheckLayer(c.ground, c.excavation, msgs, "P"), 0) << c.what;
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), c.expected), msgs.end()) << c.what << ": " << (msgs.empty() ? "" : msgs[0]);
    }
}

TEST(GmDomainDraw, CanvasLabelsAndFills) {
    const CSoilLayerDomain d = Stack();
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_EQ(d.DrawLayer(c.get(), 0, 0, 1, 1), 1);
    std::vector<std::string> labels;
    int lines = 0, fills = 0;
    for (int i = 0; i < c->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = c->GetEntity(i);
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) labels.push_back(t->text);
        if (dynamic_cast<const ACAD_LINE*>(e)) ++lines;
        if (e->GetType() != DXF_LINE && e->GetType() != DXF_TEXT) ++fills;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1.土1", "2.土2", "3.土3"}));
    EXPECT_EQ(lines, 3 * 4 * 2);  // every outline twice
    EXPECT_GE(fills, 3);
    auto plain = CBase_SGT::NewMemDxf();
    d.DrawLayer(plain.get(), 0, 0, 1, 0);
    // With the last argument 0 the fills are gone: 24 outline lines and 3 labels make 27 entities.
    EXPECT_EQ(plain->GetEntityCount(), 3 * 4 * 2 + 3);

    auto nodes = CBase_SGT::NewMemDxf();
    CSoilLayerDomain withExtra = d;
    withExtra.NodesAdd = {{1, 3, -3}, {2, 4, -4}};
    withExtra.DrawNodeFix(nodes.get(), 0, 0, 2);
    withExtra.DrawNodeAdd(nodes.get(), 1, 0, 0, 2);
    int circles = 0, big = 0;
    for (int i = 0; i < nodes->GetEntityCount(); ++i)
        if (auto* e = dynamic_cast<const ACAD_CIRCLE*>(nodes->GetEntity(i))) {
            ++circles;
            big += std::abs(e->radius - 1.2f) < 1e-5f;
        }
    EXPECT_EQ(circles, 8 + 2 + 1);
    EXPECT_EQ(big, 1);
}

TEST(GmDomainDraw, PainterHatchesEachRegion) {
    CSoilLayerDomain d = Stack();
    for (int k = 0; k < 4; ++k) {  // seven regions in all: styles run out into the diagonal cross
        CDomainTuCeng copy = d.Layers[0];
        d.Layers.push_back(copy);
    }
    ui::RecordingPainter p;
    CFCoor coor;
    coor.m_dScale = 2;
    coor.m_dY0 = 10;
    ASSERT_EQ(d.DrawLayer(p, coor, 0, 0, 1), 1);
    const ui::HatchStyle expected[7] = {ui::HatchStyle::Vertical,     ui::HatchStyle::ForwardDiagonal,
                                        ui::HatchStyle::BackwardDiagonal, ui::HatchStyle::Cross,
                                        ui::HatchStyle::DiagonalCross, ui::HatchStyle::DiagonalCross,
                                        ui::HatchStyle::DiagonalCross};
    int polygon = 0;
    ui::Brush brush;
    // The brush is painter state, so the calls are replayed in order: the last SetBrush before a
    // Polygon is the one that fills it.
    for (const auto& call : p.Calls()) {
        if (call.op == ui::RecordingPainter::Op::SetBrush) brush = call.brush;
        if (call.op != ui::RecordingPainter::Op::Polygon) continue;
        // Keeps the index inside expected, should more polygons than regions be drawn.
        ASSERT_LT(polygon, 7);
        EXPECT_EQ(call.rule, ui::FillRule::Winding);
        EXPECT_EQ(call.points.size(), 4u);
        EXPECT_EQ(brush.style, ui::BrushStyle::Hatch);
        EXPECT_EQ(brush.hatch, expected[polygon]) << polygon;
        int r = 0, g = 0, b = 0;
        Get_AcadRGB(polygon, r, g, b);
        EXPECT_EQ(brush.colour, ui::RGB(r, g, b)) << polygon;
        ++polygon;
    }
    // The checks in the loop would pass if too few polygons were drawn, so the count is tested as
    // well.
    EXPECT_EQ(polygon, 7);
    // Region 2's first node (0, −5) at pixel ((0 − 0)·2, (10 + 5)·2).
    std::vector<ui::PointF> second;
    int seen = 0;
    // The right side of && is skipped for other calls, so seen counts polygons alone and the value
    // 1 picks the second one.
    for (const auto& call : p.Calls())
        if (call.op == ui::RecordingPainter::Op::Polygon && seen++ == 1) second = call.points;
    ASSERT_FALSE(second.empty());
    EXPECT_DOUBLE_EQ(second[0].x, 0);
    EXPECT_DOUBLE_EQ(second[0].y, 30);
}
