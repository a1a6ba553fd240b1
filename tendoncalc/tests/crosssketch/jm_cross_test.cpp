/*
 * Checks the cross-section sketch by drawing it on in-memory canvases and comparing the entities
 * with coordinates worked out by hand. A test sets the drawing scale first, builds a record with
 * Section, adds flanges, a diameter or steel values, draws, and sorts the result with Collect.
 * Lengths are multiplied by k, the scale divided by 25, so a scale of 100 gives k = 4 and 25 gives
 * k = 1. The base point is the middle of the bottom edge. Drawing changes the record, and can
 * change the steel settings passed in, so the order of draws that share settings matters.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "tendoncalc/jm_cross.h"

namespace {

// Holds borrowed pointers sorted by entity type; the canvas owns the entities and must outlive
// this. count covers every entity on the canvas, including kinds that have no list here.
struct Drawn {
    std::vector<const ACAD_LINE*> lines;
    std::vector<const ACAD_DIMENSION*> dims;
    std::vector<const ACAD_CIRCLE*> circles;
    std::vector<const ACAD_POLYLINE*> plines;
    std::vector<const ACAD_TEXT*> texts;
    int count = 0;
};

Drawn Collect(const CBase_SGT& c) {
    Drawn d;
    d.count = c.GetEntityCount();
    for (int i = 0; i < c.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = c.GetEntity(i);
        if (auto* l = dynamic_cast<const ACAD_LINE*>(e)) d.lines.push_back(l);
        if (auto* m = dynamic_cast<const ACAD_DIMENSION*>(e)) d.dims.push_back(m);
        if (auto* r = dynamic_cast<const ACAD_CIRCLE*>(e)) d.circles.push_back(r);
        if (auto* p = dynamic_cast<const ACAD_POLYLINE*>(e)) d.plines.push_back(p);
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) d.texts.push_back(t);
    }
    return d;
}

// Finds the nth dimension with this text, counting from 0 in drawing order. nth is lowered only
// when the text matches, because && skips the right side otherwise: with nth = 1 the first match
// lowers it to 0 and the second is returned. Gives nullptr if there are too few.
const ACAD_DIMENSION* DimWithText(const Drawn& d, const std::string& text, int nth = 0) {
    for (const ACAD_DIMENSION* m : d.dims)
        if (m->text == text && nth-- == 0) return m;
    return nullptr;
}

// Compares exactly and in direction: a line drawn from the other end does not match. Exact
// comparison works because the coordinates used here are whole numbers that a float holds without
// rounding.
bool HasLine(const Drawn& d, float x1, float y1, float x2, float y2) {
    return std::any_of(d.lines.begin(), d.lines.end(), [&](const ACAD_LINE* l) {
        return l->p1.x == x1 && l->p1.y == y1 && l->p2.x == x2 && l->p2.y == y2;
    });
}

// Takes the height before the width. The steel values are zeroed so that only the outline and its
// dimensions appear; flange sizes and the diameter are left for the caller to set.
CJmCross Section(int type, float h, float b) {
    CJmCross s;
    s.nType = type;
    s.fH = h;
    s.fB = b;
    for (float& v : s.aSteel) v = 0;
    return s;
}

TEST(TcJmCross, RectangleOutlineAndDimensions) {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(100);
    // Taken before drawing, to check below that the dimension style and the current colour are put
    // back afterwards.
    const float dimBefore[2] = {canvas->DimSize[0], canvas->DimSize[3]};
    const int colourBefore = canvas->GetCurColor();
    CJmCross s = Section(0, 260, 240);
    EXPECT_EQ(s.Draw_JieMian(canvas.get(), 0, 0, 0), 0);
    const Drawn d = Collect(*canvas);
    // A rectangle has twelve lines too, as many as the tee in the next test, where some steps have
    // zero length.
    ASSERT_EQ(d.lines.size(), 12u);
    float x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const ACAD_LINE* l : d.lines) {
        x0 = std::min({x0, l->p1.x, l->p2.x});
        x1 = std::max({x1, l->p1.x, l->p2.x});
        y0 = std::min({y0, l->p1.y, l->p2.y});
        y1 = std::max({y1, l->p1.y, l->p2.y});
        EXPECT_EQ(l->GetColor(), 3);
    }
    // Half the scaled width is 240 * 4 / 2 = 480 on either side, and the height is 260 * 4 = 1040.
    EXPECT_EQ(x0, -480);
    EXPECT_EQ(x1, 480);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 1040);
    ASSERT_EQ(d.dims.size(), 2u);
    const ACAD_DIMENSION* height = DimWithText(d, "260");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->angle, 90.0f);
    // Half the width, then 7 times the scale (700), then a gap of 200 that does not grow with the
    // scale: the tee at scale 25 has 175 and again 200.
    EXPECT_EQ(height->ext1.x, -480 - 700 - 200);
    EXPECT_EQ(height->ext2.y, 1040);
    const ACAD_DIMENSION* width = DimWithText(d, "240");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->angle, 0.0f);
    EXPECT_EQ(width->ext1.x, -480);
    EXPECT_EQ(width->ext2.x, 480);
    EXPECT_EQ(width->ext1.y, -700);
    // The width's line lies below its points, the height's right of them.
    EXPECT_LT(width->defPoint.y, -700);
    EXPECT_GT(height->defPoint.x, -1380);
    // The record now holds the scaled lengths; the canvas its own state.
    EXPECT_EQ(s.fB, 960);
    EXPECT_EQ(canvas->DimSize[0], dimBefore[0]);
    EXPECT_EQ(canvas->DimSize[3], dimBefore[1]);
    EXPECT_EQ(canvas->GetCurColor(), colourBefore);

    // The base point moves everything and stays set.
    auto moved = CBase_SGT::NewMemDxf();
    moved->SetBiLiChi(100);
    // A new record, because the first now holds lengths already multiplied by 4.
    CJmCross t = Section(0, 260, 240);
    t.Draw_JieMian(moved.get(), 100, 50, 0);
    // The bottom edge from -480 to 480 moves by 100 in x and 50 in y.
    EXPECT_TRUE(HasLine(Collect(*moved), -380, 50, 580, 50));
    EXPECT_EQ(moved->m_fOriginX, 100);
}

TEST(TcJmCross, TeeWithFlangeAsWideAsTheWeb) {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(25);  // k = 1
    CJmCross s = Section(1, 800, 300);
    s.fTopFlangeB = 300;
    s.fTopFlangeH = 100;
    s.Draw_JieMian(canvas.get(), 0, 0, 0);
    const Drawn d = Collect(*canvas);
    ASSERT_EQ(d.lines.size(), 12u);
    EXPECT_TRUE(HasLine(d, -150, 700, -150, 700));  // the zero-length step at h - h'f
    EXPECT_TRUE(HasLine(d, 150, 700, 150, 700));
    ASSERT_EQ(d.dims.size(), 4u);
    const float dd = 7 * 25, g = 200;
    // Flange and web are both 300 wide, so two dimensions read the same; the flange's is drawn
    // first and the web's second.
    const ACAD_DIMENSION* flange = DimWithText(d, "300", 0);
    ASSERT_NE(flange, nullptr);
    EXPECT_EQ(flange->ext1.y, 800 + dd + g);
    const ACAD_DIMENSION* web = DimWithText(d, "300", 1);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ext1.y, 400);
    EXPECT_EQ(web->defPoint.y, 400);  // no offset for the web inside the section
    const ACAD_DIMENSION* thickness = DimWithText(d, "100");
    ASSERT_NE(thickness, nullptr);
    // Left of the flange by one step: -150 - 175 - 200 = -525. The full height stands one step
    // further out, at -700, so the two dimensions do not overlap.
    EXPECT_EQ(thickness->ext1.x, -150 - dd - g);
    EXPECT_EQ(thickness->ext1.y, 700);
    const ACAD_DIMENSION* height = DimWithText(d, "800");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->ext1.x, -150 - 2 * dd - g);
    EXPECT_EQ(height->defPoint.x - height->ext1.x, 2 * dd);  // 2d + (b'f - b)/2
}

TEST(TcJmCross, ModeOneTurnsAnISectionUpsideDown) {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(25);
    CJmCross s = Section(2, 1000, 200);
    s.fBotFlangeB = 600;
    s.fBotFlangeH = 100;
    s.fTopFlangeB = 400;
    s.fTopFlangeH = 150;
    s.aSteel[0] = 10;  // a plain-mode group: not drawn in the second mode
    s.aSteel[4] = 12;
    s.Draw_JieMian(canvas.get(), 0, 0, 1);
    const Drawn d = Collect(*canvas);
    EXPECT_TRUE(HasLine(d, -200, 0, 200, 0));      // the narrow flange at the bottom
    EXPECT_TRUE(HasLine(d, -300, 1000, 300, 1000));  // the wide one on top
    // The underside of the turned flange runs from half its width, 200, to half the web, 100, at
    // the flange's own thickness of 150.
    EXPECT_TRUE(HasLine(d, -200, 150, -100, 150));
    ASSERT_NE(DimWithText(d, "400"), nullptr);
    EXPECT_EQ(DimWithText(d, "400")->ext1.y, -175);  // bottom flange width below
    ASSERT_NE(DimWithText(d, "150"), nullptr);
    ASSERT_NE(DimWithText(d, "1000"), nullptr);
    // The height stands left of the wider (top) flange.
    EXPECT_EQ(DimWithText(d, "1000")->ext1.x, -300 - 350 - 200);
    ASSERT_EQ(d.plines.size(), 1u);
    const auto& v = d.plines[0]->vertices;
    const float c = tendoncalc::SketchSteelSettings{}.c;
    // The bar group starts inside the narrow flange, which is now at the bottom: its left end at
    // -200, the inset c, then 7 times the scale, 175.
    EXPECT_EQ(v.front().x, -200 + c + 175);
    EXPECT_EQ(v.front().y, c + 50);
    EXPECT_EQ(v.front().startWidth, 30);
    EXPECT_TRUE(std::any_of(d.texts.begin(), d.texts.end(), [](const ACAD_TEXT* t) { return t->text == "12"; }));
    EXPECT_FALSE(std::any_of(d.texts.begin(), d.texts.end(), [](const ACAD_TEXT* t) { return t->text == "10"; }));
}

TEST(TcJmCross, NoOutlineTypesAndTheCircle) {
    for (int type : {3, 7, -1}) {
        auto canvas = CBase_SGT::NewMemDxf();
        canvas->SetBiLiChi(100);
        CJmCross s = Section(type, 260, 240);
        s.Draw_JieMian(canvas.get(), 0, 0, 0);
        // An unknown type draws nothing at all, not even dimensions.
        EXPECT_EQ(canvas->GetEntityCount(), 0) << type;
    }
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(50);  // k = 2
    CJmCross s = Section(4, 0, 0);
    s.fD = 600;
    s.Draw_JieMian(canvas.get(), 0, 0, 0);
    const Drawn d = Collect(*canvas);
    ASSERT_EQ(d.circles.size(), 1u);
    // D = 600 at k = 2 is 1200 across, so the radius is 600. The dimension text also reads 600,
    // but that is the unscaled diameter.
    EXPECT_EQ(d.circles[0]->radius, 600);
    EXPECT_EQ(d.circles[0]->center.y, 600);
    ASSERT_EQ(d.dims.size(), 1u);
    EXPECT_EQ(d.dims[0]->text, "600");
    EXPECT_EQ(d.dims[0]->ext1.x, -600);
    EXPECT_EQ(d.dims[0]->ext2.x, 600);
    EXPECT_EQ(d.dims[0]->ext1.y, -500);
    EXPECT_EQ(d.count, 2);
}

TEST(TcJmCross, PlainModeSteelGroups) {
    // settings is taken by reference so that changes made while drawing reach the test. The canvas
    // is returned to keep the entities alive while they are inspected.
    auto draw = [](float a0, float a1, float a2, tendoncalc::SketchSteelSettings& settings) {
        auto canvas = CBase_SGT::NewMemDxf();
        canvas->SetBiLiChi(25);
        CJmCross s = Section(0, 600, 400);
        s.aSteel[0] = a0;
        s.aSteel[1] = a1;
        s.aSteel[2] = a2;
        s.Draw_JieMian(canvas.get(), 0, 0, 0, settings);
        return canvas;
    };
    tendoncalc::SketchSteelSettings settings;
    const int outlineOnly = draw(0, 0, 0, settings)->GetEntityCount();
    // Values this small count as no steel: the entity count equals that of the bare outline, and
    // the inset t0 stays as it was. That matters for the last check, where the factor 0.7 has to
    // have been applied just once.
    EXPECT_EQ(draw(0.1f, 0.05f, 0.1f, settings)->GetEntityCount(), outlineOnly);
    EXPECT_EQ(settings.t0, tendoncalc::SketchSteelSettings{}.t0);

    auto canvas = draw(1200, 800, 6, settings);
    const Drawn d = Collect(*canvas);
    const float c = settings.c;
    std::vector<const ACAD_POLYLINE*> groups;
    for (const ACAD_POLYLINE* p : d.plines)
        if (p->vertices.size() == 2 && p->vertices[0].startWidth == 30) groups.push_back(p);
    ASSERT_EQ(groups.size(), 2u);
    // Both groups keep c + 50 from the faces. The first lies at the bottom and the second at the
    // top, at 600 - c - 50.
    EXPECT_EQ(groups[0]->vertices[0].x, -200 + c + 50);
    EXPECT_EQ(groups[0]->vertices[1].x, 200 - c - 50);
    EXPECT_EQ(groups[0]->vertices[0].y, c + 50);
    EXPECT_EQ(groups[1]->vertices[0].y, 600 - c - 50);
    for (const char* text : {"1200", "800", "6"})
        EXPECT_TRUE(std::any_of(d.texts.begin(), d.texts.end(), [&](const ACAD_TEXT* t) { return t->text == text; }))
            << text;
    // The ordinary bars lower the caller's inset for the next sketch.
    EXPECT_FLOAT_EQ(settings.t0, 0.7f * tendoncalc::SketchSteelSettings{}.t0);
}

TEST(TcJmCross, SecondModePlacementsAsGiven) {
    // The left vertical group of a rectangle stands outside the right face.
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetBiLiChi(25);
    CJmCross rect = Section(0, 800, 400);
    rect.aSteel[5] = 4;
    rect.aSteel[6] = 5;
    tendoncalc::SketchSteelSettings settings;
    rect.Draw_JieMian(canvas.get(), 0, 0, 2, settings);
    const float c = settings.c;
    std::vector<float> xs;
    // Looping over a member of the temporary keeps the whole Drawn alive until the loop ends. The
    // entities themselves live in the canvas.
    for (const ACAD_POLYLINE* p : Collect(*canvas).plines) {
        ASSERT_EQ(p->vertices.size(), 2u);
        EXPECT_EQ(p->vertices[0].x, p->vertices[1].x);
        // The vertical strokes stop c + 175 short of the bottom and top edges, 175 being 7 times
        // the scale of 25.
        EXPECT_EQ(p->vertices[0].y, c + 175);
        EXPECT_EQ(p->vertices[1].y, 800 - c - 175);
        xs.push_back(p->vertices[0].x);
    }
    EXPECT_EQ(xs, (std::vector<float>{200 + c + 50, 200 - c - 50}));

    // The ring and the dots of a circle are centred at (D, D/2), the outline
    // at (x0, D/2).
    auto round = CBase_SGT::NewMemDxf();
    round->SetBiLiChi(25);
    CJmCross circle = Section(4, 0, 0);
    circle.fD = 1000;
    circle.Draw_JieMian(round.get(), 0, 0, 2, settings);
    const Drawn d = Collect(*round);
    ASSERT_EQ(d.circles.size(), 1u);
    EXPECT_EQ(d.circles[0]->center.x, 0);
    const float c2 = settings.c2;
    int dots = 0;
    bool ring = false;
    for (const ACAD_POLYLINE* p : d.plines) {
        // Ring and dots are polylines whose first two vertices are the ends of a diameter, so
        // their midpoint is the centre and half their distance the radius.
        const float cx = (p->vertices[0].x + p->vertices[1].x) / 2, r = (p->vertices[1].x - p->vertices[0].x) / 2;
        // A radius below c2 marks a dot, which must lie 500 - 2.75 * c2 from (1000, 500). Anything
        // larger is expected to be centred on that point, at distance 0.
        EXPECT_NEAR(std::hypot(cx - 1000, p->vertices[0].y - 500), r < c2 ? 500 - 2.75f * c2 : 0, 1e-2);
        if (r < c2) ++dots;
        if (std::fabs(r - (500 - 1.5f * c2)) < 1e-3f && p->vertices[0].startWidth == c2) ring = true;
    }
    EXPECT_EQ(dots, 10);
    EXPECT_TRUE(ring);
}

}  // namespace
