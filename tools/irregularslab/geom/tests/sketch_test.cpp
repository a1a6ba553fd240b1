// The outline and load sketch as entities of the canvas's drawing: edge
// restraint dashes and ticks on lines and arcs, dimension chains, corner
// numbers and line-load diagrams.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <yxbgeom/yxb_draw_set.h>
#include <yxbgeom/yxb_hezai.h>
#include <yxbgeom/yxb_quyu.h>

namespace sketch_test {

// Settings in metres (scale 1) with a symbol size of 1 m and nothing but
// the restraint symbols on.
CYxbDrawSet RestraintsOnly() {
    CYxbDrawSet set;
    set.m_fScale = 1;
    set.m_fSymbol = 1;
    set.m_nEdge = 0;
    set.m_nRestraint = 1;
    return set;
}

// Collects the entities of one type in drawing order, which the tests rely on when they index the
// result. The pointers are borrowed from the canvas, so it has to outlive the vector.
template <class T>
std::vector<const T*> All(const CBase_SGT& canvas) {
    std::vector<const T*> found;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const T*>(canvas.GetEntity(i))) found.push_back(e);
    return found;
}

CYxbBian Edge(CFPoint a, CFPoint b, int kind, float radius, int restraint, int startHeld, int endHeld) {
    CYxbBian e;
    e.m_ptStart = a;
    e.m_ptEnd = b;
    e.m_nKind = kind;
    e.m_fRadius = radius;
    e.m_nEdgeRestraint = restraint;
    e.m_nStartRestraint = startHeld;
    e.m_nEndRestraint = endHeld;
    // The length and arc type are derived here from the fields above, and drawing depends on them.
    e.Update();
    return e;
}

TEST(YxbSketch, SimpleSupportDashesOnALine) {
    const CYxbDrawSet set = RestraintsOnly();
    struct Row {
        int startHeld, endHeld;
        std::size_t dashes;
    };
    // Of the seven pieces, numbers 0, 2, 4 and 6 are drawn. A held start drops piece 0 and a held
    // end drops piece 6, which leaves four, two and three dashes.
    for (const Row& row : {Row{0, 0, 4}, Row{1, 1, 2}, Row{1, 0, 3}}) {
        auto canvas = CBase_SGT::NewMemDxf();
        // Chord 5.3 s: 7 pieces of 5.3/7, every other drawn, 1 s outside.
        Edge(CFPoint(0, 0), CFPoint(5.3f, 0), 0, 0.5f, 1, row.startHeld, row.endHeld).Draw(canvas.get(), &set);
        const auto lines = All<ACAD_LINE>(*canvas);
        ASSERT_EQ(lines.size(), row.dashes) << row.startHeld << row.endHeld;
        for (const ACAD_LINE* l : lines) {
            // The edge runs along +x, so outside is to its right, at negative y. The dashes lie
            // one symbol size away from it.
            EXPECT_NEAR(l->p1.y, -1, 1e-5);
            EXPECT_NEAR(l->p2.x - l->p1.x, 5.3 / 7, 1e-5);
        }
        // With a held start the first dash is piece 2, at 2 · 5.3 / 7 ≈ 1.514.
        EXPECT_NEAR(lines.front()->p1.x, row.startHeld ? 2 * 5.3 / 7 : 0, 1e-5);
    }
}

TEST(YxbSketch, FixedTicksOnALine) {
    const CYxbDrawSet set = RestraintsOnly();
    for (int startHeld : {0, 1}) {
        auto canvas = CBase_SGT::NewMemDxf();
        // Chord 4.5 s: m = 5 ticks of 0.9 at i = 0 … 5 (2 … 5).
        Edge(CFPoint(0, 0), CFPoint(4.5f, 0), 0, 0.5f, 2, startHeld, 0).Draw(canvas.get(), &set);
        const auto lines = All<ACAD_LINE>(*canvas);
        // Five intervals have six tick positions. A held start leaves out i = 0 and i = 1, so the
        // first tick stands at x = 1.8.
        ASSERT_EQ(lines.size(), startHeld ? 4u : 6u);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double i = static_cast<double>(k) + (startHeld ? 2 : 0);
            EXPECT_NEAR(lines[k]->p1.x, 0.9 * i, 1e-5);
            // The depth equals the tick spacing 4.5 / 5 = 0.9, not the symbol size of 1.
            EXPECT_NEAR(lines[k]->p2.y, -0.9, 1e-5);  // outside, to the right of the edge
        }
    }
}

// An edge beyond any drawing, or a symbol size of zero, gives at most 10000
// symbols and never converts their count undefined.
TEST(YxbSketch, RestraintSymbolsOfAnyCount) {
    // The length divided by these sizes gives infinity, about 4.5e30 and NaN. None of them fits an
    // int, so the limit has to be applied before the conversion.
    for (float symbol : {0.0f, 1e-30f, std::nanf("")}) {
        CYxbDrawSet set = RestraintsOnly();
        set.m_fSymbol = symbol;
        for (int restraint : {1, 2}) {
            auto canvas = CBase_SGT::NewMemDxf();
            Edge(CFPoint(0, 0), CFPoint(4.5f, 0), 0, 0.5f, restraint, 0, 0).Draw(canvas.get(), &set);
            // 10000 intervals have 10001 tick positions, just as five intervals gave six on the
            // straight edge.
            EXPECT_LE(canvas->GetEntityCount(), 10001) << symbol << "/" << restraint;
        }
    }
}

TEST(YxbSketch, RestraintsOnAnArc) {
    const CYxbDrawSet set = RestraintsOnly();
    const float R = 10;
    // Works back from the wanted arc length to the chord: the sweep is L / R and the chord 2R ·
    // sin(sweep / 2). A length of 5.3 gives a sweep of 0.53 and a chord of about 5.238. Symbols
    // are spaced along the arc, so the counts match those of the straight edges.
    auto arcOfLength = [&](double arcLength, int restraint, int startHeld, int endHeld) {
        const double sweep = arcLength / R;
        const float chord = static_cast<float>(2 * R * std::sin(sweep / 2));
        return Edge(CFPoint(0, 0), CFPoint(chord, 0), 3, R, restraint, startHeld, endHeld);
    };
    {
        auto canvas = CBase_SGT::NewMemDxf();
        arcOfLength(5.3, 1, 0, 0).Draw(canvas.get(), &set);
        const auto arcs = All<ACAD_ARC>(*canvas);
        ASSERT_EQ(arcs.size(), 4u);
        for (const ACAD_ARC* a : arcs) EXPECT_NEAR(a->radius, R + 1, 1e-4);  // concave: outside the circle
    }
    {
        auto canvas = CBase_SGT::NewMemDxf();
        arcOfLength(5.3, 1, 1, 1).Draw(canvas.get(), &set);
        // Both ends are held, so the first and last of the four dashes are gone, as on a line.
        EXPECT_EQ(All<ACAD_ARC>(*canvas).size(), 2u);
    }
    for (int startHeld : {0, 1}) {
        auto canvas = CBase_SGT::NewMemDxf();
        const CYxbBian e = arcOfLength(4.5, 2, startHeld, 0);
        e.Draw(canvas.get(), &set);
        const auto ticks = All<ACAD_LINE>(*canvas);
        ASSERT_EQ(ticks.size(), startHeld ? 4u : 6u);
        CFPoint centre;
        // Just the centre is needed here; GetArc accepts null for the other two results.
        ASSERT_EQ(e.GetArc(&centre, nullptr, nullptr), 1);
        for (const ACAD_LINE* t : ticks) {
            EXPECT_NEAR(std::hypot(t->p1.x - centre.x, t->p1.y - centre.y), R, 1e-3);
            // Ticks start on the arc and end one full symbol size outside it, unlike the 0.9 on
            // the straight edge.
            EXPECT_NEAR(std::hypot(t->p2.x - centre.x, t->p2.y - centre.y), R + 1, 1e-3);
        }
    }
}

// Builds a region of straight edges from corners given counter-clockwise. The corner count is kept
// equal to the number of edges, and Relink then closes the outline.
CYxbQuYu Polygon(std::initializer_list<CFPoint> corners) {
    CYxbQuYu q;
    q.m_aBian.assign(corners.size(), CYxbBian());
    std::size_t i = 0;
    for (const CFPoint& p : corners) q.m_aBian[i++].m_ptStart = p;
    q.m_nCornerCount = static_cast<int>(corners.size());
    q.Relink();
    return q;
}

TEST(YxbSketch, RectangleDimensionsBottomAndLeftOnly) {
    CYxbDrawSet set;
    set.m_nDim = 1;
    auto canvas = CBase_SGT::NewMemDxf();
    Polygon({{0, 0}, {6, 0}, {6, 4}, {0, 4}}).Draw(canvas.get(), &set);
    const auto dims = All<ACAD_DIMENSION>(*canvas);
    // The top and right chains would repeat 6000 and 4000, so they are left out. Coordinates are
    // in metres and the texts in millimetres.
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(dims[0]->text, "6000");
    EXPECT_EQ(dims[1]->text, "4000");
    // An L shape: the top chain differs from the bottom one and stays.
    auto l = CBase_SGT::NewMemDxf();
    Polygon({{0, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 4}, {0, 4}}).Draw(l.get(), &set);
    std::vector<std::string> texts;
    for (const ACAD_DIMENSION* d : All<ACAD_DIMENSION>(*l)) texts.push_back(d->text);
    // The order is bottom, top, left, right. The step in the L splits the top into 3 + 3 and the
    // right side into 2 + 2, so neither repeats the chain opposite.
    EXPECT_EQ(texts, (std::vector<std::string>{"6000", "3000", "3000", "4000", "2000", "2000"}));
}

TEST(YxbSketch, CornerNumberPointsIntoTheCorner) {
    CYxbDrawSet set;
    set.m_fScale = 1;
    set.m_fSymbol = 0.1f;
    set.m_nCornerNo = 1;
    // Restraint symbols are turned off so that they add nothing to the drawing.
    set.m_nRestraint = 0;
    auto canvas = CBase_SGT::NewMemDxf();
    Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}).Draw(canvas.get(), &set);
    const auto texts = All<ACAD_TEXT>(*canvas);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->text, "1");
    // The number sits two symbol sizes, 0.2, from the corner along its bisector. At a square
    // corner that is 45°, so x and y are both about 0.141. The text height is 0.2 as well.
    EXPECT_NEAR(texts[0]->pt.x, 0.2 * std::cos(M_PI / 4), 1e-5);
    EXPECT_NEAR(texts[0]->pt.y, 0.2 * std::sin(M_PI / 4), 1e-5);
    EXPECT_NEAR(texts[0]->height, 0.2, 1e-6);
}

TEST(YxbSketch, LoadsAndMarks) {
    CYxbDrawSet set;
    set.m_fScale = 1;
    set.m_fSymbol = 1;
    set.m_nDim = 1;
    CYxbHeZai h;
    h.m_aXianZai.resize(1);
    h.m_aXianZai[0].m_ptEnd = CFPoint(10, 0);
    h.m_aXianZai[0].m_fQ1 = 2;
    h.m_aXianZai[0].m_fQ2 = 4;
    h.m_aJunZai.resize(1);
    h.m_aJunZai[0].m_fValue = 2.5f;
    auto canvas = CBase_SGT::NewMemDxf();
    EXPECT_EQ(h.Draw(canvas.get(), &set), 1);
    // The top line rises from 2 s to 4 s above the base line.
    bool top = false;
    // The diagram contains other lines too, so one line matching at both ends is enough.
    for (const ACAD_LINE* l : All<ACAD_LINE>(*canvas))
        top |= std::fabs(l->p1.x) < 1e-5 && std::fabs(l->p1.y - 2) < 1e-5 && std::fabs(l->p2.x - 10) < 1e-5 &&
               std::fabs(l->p2.y - 4) < 1e-5;
    EXPECT_TRUE(top);
    std::vector<std::string> texts;
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(*canvas)) texts.push_back(t->text);
    // The area load's value comes first, then the line load's start and end values, each with
    // three decimals.
    EXPECT_EQ(texts, (std::vector<std::string>{"2.500", "2.000", "4.000"}));
    EXPECT_TRUE(All<ACAD_DIMENSION>(*canvas).empty());  // dimensions off for the loads …
    EXPECT_EQ(set.m_nDim, 1);                           // … and back on
    EXPECT_EQ(set.m_pEdgeColor, &set.m_strLoadColor);   // left at the load colour
    EXPECT_EQ(h.Draw(nullptr, &set), 0);
    EXPECT_EQ(h.Draw(canvas.get(), nullptr), 0);

    // A fresh canvas keeps the entities of the full drawing out of the count.
    auto marks = CBase_SGT::NewMemDxf();
    h.m_aXianZai[0].DrawMark(marks.get(), &set);
    EXPECT_EQ(All<ACAD_POLYLINE>(*marks).size(), 4u);  // two discs, the segment, the arrow
}

}  // namespace sketch_test
