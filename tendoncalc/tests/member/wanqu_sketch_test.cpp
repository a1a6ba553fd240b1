/*
 * Draws members on a canvas in memory and checks the sketch through its entities, then checks the
 * lifting moment. Dots, HasLineTo and HasText search the canvas for bundles and bars, leaders and
 * labels. Lengths on the canvas are four times those of the member, so expected positions carry a
 * factor of 4, with x = 0 on the section's axis and y = 0 at its bottom.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "tendoncalc/wanqu_data.h"

namespace {

struct Dot {
    float x, y, r;  // centre and outer radius
};

// The filled dots (two-vertex closed polylines with width) of the canvas.
std::vector<Dot> Dots(const CBase_SGT& c) {
    std::vector<Dot> dots;
    for (int i = 0; i < c.GetEntityCount(); ++i) {
        const auto* p = dynamic_cast<const ACAD_POLYLINE*>(c.GetEntity(i));
        // The width test keeps out two-vertex outlines that are not filled.
        if (!p || p->vertices.size() != 2 || !p->IsClosed() || p->vertices[0].startWidth <= 0) continue;
        const DxfVertex& a = p->vertices[0];
        const DxfVertex& b = p->vertices[1];
        // The vertices lie on a horizontal diameter, and the pen adds half its width outside them.
        // With vertices at x = -1 and 1 and a width of 2, the radius is 1 + 1 = 2.
        dots.push_back({(a.x + b.x) / 2, a.y, std::fabs(b.x - a.x) / 2 + a.startWidth / 2});
    }
    return dots;
}

// Only a line's second end counts, and it must match exactly. The expected coordinates are whole
// numbers, which float holds without rounding.
bool HasLineTo(const CBase_SGT& c, float x, float y) {
    for (int i = 0; i < c.GetEntityCount(); ++i) {
        const auto* l = dynamic_cast<const ACAD_LINE*>(c.GetEntity(i));
        if (l && l->p2.x == x && l->p2.y == y) return true;
    }
    return false;
}

bool HasText(const CBase_SGT& c, const std::string& text) {
    for (int i = 0; i < c.GetEntityCount(); ++i) {
        const auto* t = dynamic_cast<const ACAD_TEXT*>(c.GetEntity(i));
        if (t && t->text == text) return true;
    }
    return false;
}

CWanQuData Member(int type, std::initializer_list<float> ptDistances) {
    CWanQuData d;
    d.nSectionType = type;
    d.nRowCount[0] = static_cast<int>(ptDistances.size());
    // Zeroing the other three counts leaves the listed rows as the only ones to draw, so tests can
    // index the dots directly.
    d.nRowCount[1] = d.nRowCount[2] = d.nRowCount[3] = 0;
    int i = 0;
    for (float y : ptDistances) d.rows[static_cast<std::size_t>(i++)].fPTDist = y;
    return d;
}

TEST(TcMemberSketch, LabelsOfCloseRowsStandApart) {
    const CWanQuData d = Member(0, {60, 100});
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(100);
    tendoncalc::MemberSketchState state;
    d.Draw_YYL(canvas.get(), state);
    // Leaders end at the right of the web (4·b) at 4 × the label levels.
    EXPECT_TRUE(HasLineTo(*canvas, 1200, 4 * 180));
    EXPECT_TRUE(HasLineTo(*canvas, 1200, 4 * 330));
    EXPECT_TRUE(HasText(*canvas, "2D15.2"));
    EXPECT_EQ(state.steel.c, 25.0f - 15);
    EXPECT_EQ(state.rowDrawings, 1);
    // Bundles of a row: 4·(−b/2 + 35 + (b − 70)/(n − 1)·(k − 1)).
    const std::vector<Dot> dots = Dots(*canvas);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].x, -460);
    EXPECT_EQ(dots[1].x, 460);
    EXPECT_EQ(dots[2].y, 400);
}

TEST(TcMemberSketch, RowInTheFlangeSpreadsAcrossIt) {
    CWanQuData d = Member(1, {1100});
    // With the default flange 150 high, the flange reaches from 1050 to 1200, so the row at 1100
    // spreads over its width and not over the web's 300.
    d.rows[0].nPTBundles = 3;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(100);
    tendoncalc::MemberSketchState state;
    d.Draw_YYL(canvas.get(), state);
    const std::vector<Dot> dots = Dots(*canvas);
    ASSERT_EQ(dots.size(), 3u);
    // b'f 800: −400 + 35, then steps of (800 − 70)/2 = 365.
    EXPECT_EQ(dots[0].x, 4 * -365);
    EXPECT_EQ(dots[1].x, 0);
    EXPECT_EQ(dots[2].x, 4 * 365);
    // The label lies above the section, in the flange's width.
    EXPECT_TRUE(HasLineTo(*canvas, 4 * 800, 4 * 1220));
}

TEST(TcMemberSketch, EveryDotLiesInsideTheOutline) {
    CWanQuData d;
    d.nSectionType = 2;
    d.nRowCount[0] = 2;
    d.nRowCount[1] = 1;
    d.nRowCount[2] = 2;
    d.nRowCount[3] = 1;
    // rows[0] holds the first row of all four groups, and rows[1] the second row of the two groups
    // that have one. Its other bundle numbers, both 2, are not counted and must draw nothing.
    d.rows[0] = {80, 90, 5, 4, 40, 45, 6, 3, 6, 6, 0, 0};
    d.rows[1] = {400, 60, 1, 2, 120, 50, 4, 2, 6, 6, 0, 0};
    auto canvas = CBase_SGT::NewMemDxf();
    const float scaleBefore = canvas->GetBiLiChi();
    ASSERT_EQ(d.Draw_JianTu(canvas.get()), 1);
    EXPECT_EQ(canvas->GetBiLiChi(), scaleBefore);
    const std::vector<Dot> dots = Dots(*canvas);
    ASSERT_EQ(dots.size(), 5u + 1 + 4 + 6 + 4 + 3);
    for (const Dot& dot : dots) {
        // Back to member units, to choose the half width that applies at this height: the web's
        // unless the dot's centre lies in a flange.
        const float y = dot.y / 4;
        float half = static_cast<float>(d.dB) / 2;
        if (y > d.dH - d.dCompFlangeH) half = static_cast<float>(d.dCompFlangeB) / 2;
        if (y < d.dTensionFlangeH) half = static_cast<float>(d.dTensionFlangeB) / 2;
        EXPECT_LE(std::fabs(dot.x) + dot.r, 4 * half) << dot.x << "," << dot.y;
        EXPECT_GE(dot.y - dot.r, 0);
        EXPECT_LE(dot.y + dot.r, 4 * d.dH);
    }
    // The ordinary rows are numbered after the three prestressing rows.
    EXPECT_TRUE(HasText(*canvas, "4"));
    EXPECT_TRUE(HasText(*canvas, "6"));
    EXPECT_FALSE(HasText(*canvas, "7"));
}

TEST(TcMemberSketch, LiftingMoment) {
    const struct {
        int type;
        float ptJack, pcJack;
        int pcRows;
        double expected;
    } cases[] = {
        // ½ · 1.5 · 360000 · 25 · 2².
        {0, 2, 9, 0, 27000000},
        // T: 360000 + 500·150 = 435000 mm², the PC row's 2 m governs.
        {1, 1, 2, 1, 0.5 * 1.5 * 435000 * 25 * 4},
        {1, 1, 2, 0, 0.5 * 1.5 * 435000 * 25 * 1},
        {5, 1, 2, 1, 0},
    };
    // The longer jack distance among the groups that have rows governs, and it enters squared. An
    // unknown section type such as 5 gives 0.
    for (const auto& c : cases) {
        CWanQuData d;
        d.nSectionType = c.type;
        d.fUnitWeight = 25;
        d.fLiftFactor = 1.5f;
        d.nRowCount[0] = 1;
        d.nRowCount[1] = c.pcRows;
        d.rows[0].fPTJackDist = c.ptJack;
        d.rows[0].fPCJackDist = c.pcJack;
        EXPECT_EQ(d.DiaoYunM_W(), c.expected) << c.type;
    }
}

}  // namespace
