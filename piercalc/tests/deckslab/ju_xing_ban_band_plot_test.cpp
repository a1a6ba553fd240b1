// The band plot of a field quantity as recorded entities: whole-triangle
// solids beyond the end levels, band pieces between the levels in their
// colours, the legend boxes and labels, and the node values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <calcframe/chang.h>
#include <calcframe/dxf.h>
#include <calcframe/show_dxf.h>
#include <elemsolver/fem_data_easy2d.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace ju_xing_ban_band_plot_test {

// Plots a small hand-made field and checks the entities that come out. Plot puts in a viewer
// function, calls ShowNLTu, and the viewer copies solids and texts into Recorded and counts the
// lines, so the tests do not depend on the drawing's lifetime. The tests then sort the copies by
// position: the legend lies below y = 0, the triangles at or above it. Nodes are given in metres
// but drawn in millimetres, so x = 1 is found at 1000.
struct Recorded {
    struct Solid {
        int color;
        CFPoint pts[4];
    };
    std::vector<Solid> solids;
    std::vector<ACAD_TEXT> texts;
    int lines = 0;
};

// Shows a field of three triangles, values 0 … 13 (levels 1 … 12).
Recorded Plot(int withMesh) {
    CJuXingBanJSFem s;
    // An empty model is enough here: ShowNLTu plots the field set below without any calculation.
    s.m_pFemData = std::make_unique<CFemDataEasy2D>();
    s.m_pChang = std::make_unique<CChang>();
    CChang& f = *s.m_pChang;
    // The third column is the plotted value. The first triangle spans 0 to 13 and so crosses every
    // level, the second lies wholly above 12 and the third wholly below 1.
    const float nodes[9][3] = {{0, 0, 0},      {1, 0, 13},   {0, 1, 6.5}, {2, 0, 12.5}, {3, 0, 13},
                               {2, 1, 12.8f}, {4, 0, 0.0f}, {5, 0, 0.5f}, {4, 1, 0.9f}};
    for (const auto& n : nodes) {
        CChangNode node;
        node.m_fData[0] = n[0];
        node.m_fData[1] = n[1];
        node.m_fData[4] = n[2];  // My, quantity 2
        f.m_aNode.push_back(node);
    }
    // Triangles name their nodes by numbers that count from 1, not by list index.
    f.m_aTri = {CChangTri(1, 2, 3), CChangTri(4, 5, 6), CChangTri(7, 8, 9)};
    Recorded r;
    calcframe::SetDxfViewer([&](const DXF& dxf, const CChang*) {
        for (int i = 0; i < dxf.GetEntityCount(); ++i) {
            const ACAD_ENTITY* e = dxf.GetEntity(i);
            if (const auto* solid = dynamic_cast<const ACAD_SOLID*>(e))
                r.solids.push_back({solid->GetColor(), {solid->pts[0], solid->pts[1], solid->pts[2], solid->pts[3]}});
            else if (const auto* text = dynamic_cast<const ACAD_TEXT*>(e))
                r.texts.push_back(*text);
            else if (e->GetType() == DXF_LINE || e->GetType() == DXF_POLYLINE)
                ++r.lines;
        }
        return 1;
    });
    s.ShowNLTu(2, withMesh);
    // The viewer refers to the local r, so it is taken out before the function returns; a later
    // plot would otherwise write through a dead reference.
    calcframe::SetDxfViewer({});
    return r;
}

// Half the absolute sum of the cross products around the outline, in mm². A repeated last corner
// adds nothing, so the same sum serves triangles: legs of 1000 and 1000 give 500000.
double SolidArea(const Recorded::Solid& s) {
    // Corners 0, 1, 3, 2 around the outline.
    const CFPoint p[4] = {s.pts[0], s.pts[1], s.pts[3], s.pts[2]};
    double a = 0;
    for (int i = 0; i < 4; ++i) a += double(p[i].x) * p[(i + 1) % 4].y - double(p[(i + 1) % 4].x) * p[i].y;
    return std::fabs(a) / 2;
}

TEST(PcDeckContourBands, TrianglesBeyondTheEndLevelsAreOneSolid) {
    const Recorded r = Plot(0);
    std::vector<Recorded::Solid> high, low;
    for (const auto& s : r.solids) {
        if (s.pts[0].y < 0) continue;  // legend
        // The second triangle covers x from 2000 to 3000 and the third starts at 4000, so the
        // first corner tells them apart.
        if (s.pts[0].x >= 2000 && s.pts[0].x <= 3000) high.push_back(s);
        if (s.pts[0].x >= 4000) low.push_back(s);
    }
    ASSERT_EQ(high.size(), 1u);
    EXPECT_EQ(high[0].color, 5);
    EXPECT_NEAR(SolidArea(high[0]), 500000, 1);
    EXPECT_EQ(high[0].pts[2].x, high[0].pts[3].x) << "the third corner repeated";
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].color, 230);
    // Without the mesh no line or polyline is drawn at all, not even for the legend.
    EXPECT_EQ(r.lines, 0);
}

TEST(PcDeckContourBands, BandPiecesFillTheTriangleInTheirColours) {
    const Recorded r = Plot(1);
    // The field over the first triangle: v = 13x + 6.5y (x, y in m).
    std::map<int, int> bandOfColour;
    // Turns the colour table around, which works only while the band colours differ from each
    // other.
    for (int b = 0; b < CChang::kBands; ++b) bandOfColour[CChang::kBandColor[b]] = b;
    double area = 0;
    std::set<int> colours;
    for (const auto& s : r.solids) {
        // Keeps the pieces of the first triangle, which ends at x = 1000; the extra 0.5 allows for
        // rounding.
        if (s.pts[0].y < 0 || s.pts[0].x > 1000.5) continue;
        area += SolidArea(s);
        colours.insert(s.color);
        const int band = bandOfColour.at(s.color);
        for (const CFPoint& p : s.pts) {
            const double v = 13 * p.x / 1000 + 6.5 * p.y / 1000;
            // Levels are whole numbers, so band b holds values from b to b + 1, and every corner
            // of a piece must lie within its own band.
            EXPECT_GE(v, band - 1e-3) << "colour " << s.color;
            EXPECT_LE(v, band + 1 + 1e-3) << "colour " << s.color;
        }
    }
    // The pieces must add up to the whole triangle; a gap would make the sum smaller and an
    // overlap larger.
    EXPECT_NEAR(area, 500000, 1);
    EXPECT_EQ(colours.size(), 13u) << "every band crosses the triangle";
    // The three triangles share no node, so 3 × 3 edges are drawn.
    EXPECT_EQ(r.lines, 9) << "three mesh edges per triangle";
}

TEST(PcDeckContourBands, LegendBoxesAndLabels) {
    const Recorded r = Plot(0);
    std::vector<Recorded::Solid> boxes;
    for (const auto& s : r.solids)
        if (s.pts[0].y < 0) boxes.push_back(s);
    ASSERT_EQ(boxes.size(), 13u);
    // The legend is as wide as the field, 5 m or 5000 mm, split into 13 boxes of about 384.6 each.
    const float step = 5000.0f / 13;
    for (int j = 0; j < 13; ++j) {
        EXPECT_EQ(boxes[static_cast<std::size_t>(j)].color, CChang::kBandColor[j]);
        EXPECT_NEAR(boxes[static_cast<std::size_t>(j)].pts[0].x, j * step, 0.01);
        EXPECT_NEAR(boxes[static_cast<std::size_t>(j)].pts[0].y, -step, 0.01);
        EXPECT_NEAR(boxes[static_cast<std::size_t>(j)].pts[2].y, -1.5f * step, 0.01);
    }
    std::vector<ACAD_TEXT> labels, values;
    for (const auto& t : r.texts) (t.pt.y < 0 ? labels : values).push_back(t);
    // Thirteen boxes have fourteen borders, each with its own label.
    ASSERT_EQ(labels.size(), 14u);
    // Sorting by x makes the checks independent of the order in which the labels were drawn.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.pt.x < b.pt.x; });
    const float th = 0.21f * step;
    for (int k = 0; k <= 13; ++k) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%.3f", double(k));
        EXPECT_EQ(labels[static_cast<std::size_t>(k)].text, expected);
        // A label starts two text heights to the left of its border, about 161.5 mm.
        EXPECT_NEAR(labels[static_cast<std::size_t>(k)].pt.x, k * step - 2 * th, 0.01);
        EXPECT_NEAR(labels[static_cast<std::size_t>(k)].height, th, 1e-4);
    }
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values[1].text, "13.000000");
    EXPECT_NEAR(values[1].pt.x, 1000, 1e-3);
    // Node values are written at a tenth of the legend's text height, about 8.1 mm.
    EXPECT_NEAR(values[1].height, 0.1f * th, 1e-5);
}

}  // namespace ju_xing_ban_band_plot_test
