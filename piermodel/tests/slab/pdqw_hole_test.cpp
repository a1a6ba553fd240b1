// Hole shapes: closed forms by hand, every outline against the polygon
// integrals of its traced boundary, the equivalent rectangle and drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <calcframe/base_sgt.h>

#include "members_support.h"
#include "piermodel/model_functions.h"
#include "piermodel/pdqw_hole.h"

namespace pdqw_hole_test {

// Checks CPDQWHole against values worked out independently of it. Hole builds a hole from a shape
// code and sizes, Outline traces it as a ring of points, and ByPolygon turns that ring into area,
// centroid height and centroidal moments to compare with the class's own results. Other tests use
// closed forms, the equivalent rectangle, holes without area, and the entities that Draw puts into
// an in-memory drawing. The tests share no state, so their order does not matter.
constexpr double kPi = std::numbers::pi;
// Chords cut a full circle's area by a share of about (2π/n)²/6, which is 1.6e-8 for n = 20000 and
// well inside the 1e-6 tolerance of the polygon test.
constexpr int kArcSegments = 20000;

// Outline reads cx and cy for shape 2 alone, so the other outlines can keep the default 50.
CPDQWHole Hole(int shape, double d, double h, double cx = 50, double cy = 50) {
    CPDQWHole hole;
    hole.shape = shape;
    hole.d = d;
    hole.h = h;
    hole.cx = cx;
    hole.cy = cy;
    return hole;
}

// Counter-clockwise arc points from a0 to a1 (radians), the end excluded.
void Arc(std::vector<CFPoint>& pts, double x, double y, double r, double a0, double a1) {
    for (int i = 0; i < kArcSegments; ++i) {
        // Leaving out the end keeps a full circle from repeating its first point. In shape 3 the
        // corner (-r, h - r) is skipped as well; the last arc point lies one step of π/20000
        // before it, only about 1.2e-8·r off the side.
        const double a = a0 + (a1 - a0) * i / kArcSegments;
        pts.push_back({static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a)), 0});
    }
}

// The traced outline with its lowest point at y = 0 and its axis at x = 0,
// counter-clockwise.
std::vector<CFPoint> Outline(const CPDQWHole& hole) {
    std::vector<CFPoint> pts;
    const double d = hole.d, h = hole.h, r = d / 2;
    const auto P = [&](double x, double y) { pts.push_back({static_cast<float>(x), static_cast<float>(y), 0}); };
    // The comma operator runs left to right, so the calls in a case append their points in ring
    // order.
    switch (hole.shape) {
        case 0: Arc(pts, 0, r, r, 0, 2 * kPi); break;
        case 1: P(-r, 0), P(r, 0), P(r, h), P(-r, h); break;
        case 2:
            // cx is the leg along the width and cy the leg along the height. For d = 300, h = 420,
            // cx = 30, cy = 70 the ring starts (-120, 0), (120, 0), (150, 70), (150, 350).
            P(-r + hole.cx, 0), P(r - hole.cx, 0), P(r, hole.cy), P(r, h - hole.cy), P(r - hole.cx, h),
                P(-r + hole.cx, h), P(-r, h - hole.cy), P(-r, hole.cy);
            break;
        case 3: P(-r, 0), P(r, 0), Arc(pts, 0, h - r, r, 0, kPi); break;
        // For d = 260, h = 500 the arc runs from (-130, 130) down through (0, 0) towards (130,
        // 130), and the two points at y = 500 close the ring.
        case 4: Arc(pts, 0, r, r, kPi, 2 * kPi), P(r, h), P(-r, h); break;
        case 5: Arc(pts, 0, r, r, kPi, 2 * kPi), Arc(pts, 0, h - r, r, 0, kPi); break;
        // Any other shape gives an empty ring. ByPolygon divides by the area, so it must be given
        // shapes 0 to 5 with a real extent.
        default: break;
    }
    return pts;
}

// Polygon integrals of float points lose digits; centre them first.
struct PolygonValues {
    double area, centroid, Ix, Iy;
};

PolygonValues ByPolygon(const CPDQWHole& hole) {
    std::vector<CFPoint> pts = Outline(hole);
    std::vector<double> x, y;
    for (const CFPoint& p : pts) x.push_back(p.x), y.push_back(p.y);
    // p and q are the powers of x and y in the integrand: (0, 0) gives the area, (0, 1) the first
    // moment in y, (0, 2) the second.
    const auto integral = [&](int p, int q) {
        double v = 0;
        EXPECT_EQ(GetArea_xn_yn(static_cast<int>(x.size()), x.data(), y.data(), &v, p, q), 1);
        return v;
    };
    const double a = integral(0, 0), sy = integral(0, 1), sx = integral(1, 0);
    const double yc = sy / a, xc = sx / a;
    // The parallel axis theorem moves the moments from the coordinate axes to the centroid. A 300
    // × 420 rectangle has ∫y² = 7.4088e9; less 126000 · 210² = 5.5566e9 this leaves 1.8522e9,
    // which is 300 · 420³ / 12.
    return {a, yc, integral(0, 2) - a * yc * yc, integral(2, 0) - a * xc * xc};
}

TEST(PmHole, ClosedFormsOfTheDefaultCircle) {
    const CPDQWHole hole;
    const double area = kPi * 250 * 250 / 4, moment = kPi * std::pow(250.0, 4) / 64;
    EXPECT_NEAR(hole.GetArea(), 49087.385212340519, 1e-9);
    double Ix = 0, Iy = 0;
    hole.GetI(&Ix, &Iy);
    EXPECT_NEAR(Ix, moment, 1e-6);
    EXPECT_NEAR(Iy, moment, 1e-6);
    EXPECT_NEAR(moment, 1.9175e8, 1e4);
    EXPECT_DOUBLE_EQ(hole.GetCentroidToBotDistance(), 125);
    double w = 0, hgt = 0, rx = 0;
    EXPECT_DOUBLE_EQ(hole.ToRect(w, hgt, &rx, nullptr), hole.GetArea());
    // From w·hgt = A and w·hgt³/12 = Ix follows hgt = √(12·Ix/A). A circle has Ix/A = d²/16, so
    // hgt = d·√0.75 = 216.506 and w = 49087.385 / 216.506 = 226.725.
    EXPECT_NEAR(hgt, 250 * std::sqrt(0.75), 1e-9);
    EXPECT_NEAR(w, area / (250 * std::sqrt(0.75)), 1e-9);
    EXPECT_NEAR(w, 226.725, 1e-3);
    EXPECT_DOUBLE_EQ(rx, Ix);
    // The equivalent rectangle has the hole's area and Ix.
    EXPECT_NEAR(w * hgt * hgt * hgt / 12, Ix, 1e-3);
    hole.GetI(nullptr, nullptr);  // null pointers are skipped
}

TEST(PmHole, ClosedFormsByShape) {
    struct Case {
        CPDQWHole hole;
        double area, centroid, Ix, Iy;
    };
    const double d = 200, h = 360, r = 100;
    // disc is the area of the half disc. halfI is its moment about its own centroid: πr⁴/8 about
    // the diameter, less area · halfY². With r = 100, halfY is 42.44.
    const double disc = kPi * d * d / 8, halfY = 4 * r / (3 * kPi), halfI = (kPi / 8 - 8 / (9 * kPi)) * std::pow(r, 4);
    const double e = h - r;
    // Shape 3: rectangle 0…e, half disc above it; shape 4 mirrored.
    const double yTop = (d * e * e / 2 + disc * (e + halfY)) / (d * e + disc);
    const double IxTop = halfI + d * e * e * e / 12 + disc * std::pow(e + halfY - yTop, 2) +
                         d * e * std::pow(e / 2 - yTop, 2);
    // Both parts are centred on the vertical axis, so no shift term is needed; the half disc
    // contributes half of a full circle's πd⁴/64.
    const double IyHalf = e * d * d * d / 12 + kPi * std::pow(d, 4) / 128;
    const double straight = h - d;
    // The straight part is 160 high here, so each half disc's centroid lies 80 + 42.44 = 122.44
    // from mid-height.
    const double IxBoth = d * std::pow(straight, 3) / 12 + 2 * (halfI + disc * std::pow(straight / 2 + halfY, 2));
    const Case cases[] = {
        {Hole(1, d, h), d * h, h / 2, d * h * h * h / 12, h * d * d * d / 12},
        {Hole(3, d, h), d * e + disc, yTop, IxTop, IyHalf},
        {Hole(4, d, h), d * e + disc, h - yTop, IxTop, IyHalf},
        {Hole(5, d, h), d * straight + 2 * disc, h / 2, IxBoth, straight * d * d * d / 12 + kPi * std::pow(d, 4) / 64},
        {Hole(7, 300, 120), kPi * 300 * 120, 60, kPi * 300 * std::pow(120.0, 3) / 4, kPi * std::pow(300.0, 3) * 120 / 4},
        {Hole(6, d, h), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes the zero case of shape 6 fail if GetI leaves its outputs untouched.
        double Ix = -1, Iy = -1;
        c.hole.GetI(&Ix, &Iy);
        // Adding 1 keeps the tolerance relative for large values yet above zero when the expected
        // value is 0.
        EXPECT_NEAR(c.hole.GetArea(), c.area, 1e-9 * (1 + c.area)) << c.hole.shape;
        EXPECT_NEAR(c.hole.GetCentroidToBotDistance(), c.centroid, 1e-9) << c.hole.shape;
        EXPECT_NEAR(Ix, c.Ix, 1e-9 * (1 + c.Ix)) << c.hole.shape;
        EXPECT_NEAR(Iy, c.Iy, 1e-9 * (1 + c.Iy)) << c.hole.shape;
    }
    // A half disc alone: its centroid lies 4r/3π above its diameter.
    EXPECT_NEAR(Hole(3, d, r).GetCentroidToBotDistance(), halfY, 1e-12);
    // With h = r the straight part has no height. Mirroring puts the centroid at 100 - 42.44 =
    // 57.56 above the lowest point.
    EXPECT_NEAR(Hole(4, d, r).GetCentroidToBotDistance(), r - halfY, 1e-12);
}

TEST(PmHole, ChamferTermsFollowTheLegs) {
    double Ix1 = 0, Iy1 = 0, Ix2 = 0, Iy2 = 0;
    const double d = 300, h = 400;
    Hole(2, d, h, 40, 40).GetI(&Ix1, &Iy1);
    // Each corner loses a triangle of area 40 · 40 / 2 = 800, whose centroid lies a third of a leg
    // inside the edge and whose own moment is b·h³/36.
    EXPECT_NEAR(d * h * h * h / 12 - Ix1, 4 * (800 * std::pow(h / 2 - 40.0 / 3, 2) + std::pow(40.0, 4) / 36), 1e-3);
    EXPECT_NEAR(h * d * d * d / 12 - Iy1, 4 * (800 * std::pow(d / 2 - 40.0 / 3, 2) + std::pow(40.0, 4) / 36), 1e-3);
    // Equal legs cannot reveal cx and cy being swapped; 30 and 60 can. The centroid then lies 20
    // from the horizontal edge for Ix but 10 from the vertical edge for Iy.
    Hole(2, d, h, 30, 60).GetI(&Ix2, &Iy2);
    const double cut = 30 * 60 / 2.0;
    EXPECT_NEAR(d * h * h * h / 12 - Ix2, 4 * (cut * std::pow(h / 2 - 20, 2) + 30 * std::pow(60.0, 3) / 36), 1e-3);
    EXPECT_NEAR(h * d * d * d / 12 - Iy2, 4 * (cut * std::pow(d / 2 - 10, 2) + 60 * std::pow(30.0, 3) / 36), 1e-3);
    // Four triangles of cx·cy/2 take away 2·cx·cy: 120000 - 3600 = 116400.
    EXPECT_DOUBLE_EQ(Hole(2, d, h, 30, 60).GetArea(), d * h - 2 * 30 * 60);
}

TEST(PmHole, EveryOutlineAgreesWithItsPolygon) {
    // The circle's h is 0 because its outline depends on d alone; the chamfer legs differ so that
    // a mix-up would show.
    const CPDQWHole holes[] = {Hole(0, 250, 0), Hole(1, 300, 420), Hole(2, 300, 420, 30, 70), Hole(3, 260, 500),
                               Hole(4, 260, 500), Hole(5, 260, 500)};
    for (const CPDQWHole& hole : holes) {
        const PolygonValues poly = ByPolygon(hole);
        double Ix = 0, Iy = 0;
        hole.GetI(&Ix, &Iy);
        EXPECT_NEAR(hole.GetArea(), poly.area, 1e-6 * poly.area) << hole.shape;
        EXPECT_NEAR(hole.GetCentroidToBotDistance(), poly.centroid, 1e-6 * poly.centroid) << hole.shape;
        EXPECT_NEAR(Ix, poly.Ix, 1e-6 * poly.Ix) << hole.shape;
        EXPECT_NEAR(Iy, poly.Iy, 1e-6 * poly.Iy) << hole.shape;
    }
}

TEST(PmHole, EmptyHoleGivesZerosNotNaN) {
    // The area vanishes through an unsupported shape, a zero width and a zero diameter. Dividing
    // by it for the rectangle's sides would give 0/0.
    for (const CPDQWHole& hole : {Hole(6, 250, 250), Hole(1, 0, 300), Hole(0, 0, 0)}) {
        double w = -1, hgt = -1;
        EXPECT_EQ(hole.ToRect(w, hgt, nullptr, nullptr), 0);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(hgt, 0);
    }
}

TEST(PmHole, DrawingsAndDimensionsOutsideTheShape) {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(4);
    Hole(0, 250, 250).Draw(canvas.get(), 1000, 500, 1);
    const auto circles = pm_test::EntitiesOf<ACAD_CIRCLE>(*canvas);
    ASSERT_EQ(circles.size(), 1u);
    auto dims = pm_test::EntitiesOf<ACAD_DIMENSION>(*canvas);
    // The assertion ends the test here if the count differs, so the indexing below cannot run past
    // the end.
    ASSERT_EQ(dims.size(), 2u);
    // The circle is centred on (1000, 500) with radius 125, so its lowest point is y = 375 and its
    // right edge x = 1125; the dimension lines stand t further out.
    const float t = canvas->DimSize[5] * canvas->GetBiLiChi();
    EXPECT_FLOAT_EQ(dims[0]->defPoint.y, 375 - t);  // below the lowest point
    EXPECT_FLOAT_EQ(dims[1]->defPoint.x, 1125 + t); // right of the shape
    // Draw must leave the caller's colour and DimSize[0] as they were before the call.
    EXPECT_EQ(canvas->GetCurColor(), 4);
    EXPECT_FLOAT_EQ(canvas->DimSize[0], CBase_SGT().DimSize[0]);

    struct Case {
        int shape, lines, arcs, dimensions;
    };
    for (const Case c : {Case{2, 8, 0, 4}, Case{3, 3, 1, 2}, Case{4, 3, 1, 2}, Case{5, 2, 2, 2}, Case{6, 0, 0, 0},
                         Case{7, 0, 0, 0}}) {
        auto one = CBase_SGT::NewMemDxf();
        Hole(c.shape, 300, 500).Draw(one.get(), 0, 0, 1);
        EXPECT_EQ(pm_test::EntitiesOf<ACAD_LINE>(*one).size(), static_cast<size_t>(c.lines)) << c.shape;
        EXPECT_EQ(pm_test::EntitiesOf<ACAD_ARC>(*one).size(), static_cast<size_t>(c.arcs)) << c.shape;
        EXPECT_EQ(pm_test::EntitiesOf<ACAD_DIMENSION>(*one).size(), static_cast<size_t>(c.dimensions)) << c.shape;
        // The total catches entities of a kind that is not counted above.
        EXPECT_EQ(one->GetEntityCount(), c.lines + c.arcs + c.dimensions) << c.shape;
    }
    // The top arc of shape 3 is centred on the straight part's top.
    auto top = CBase_SGT::NewMemDxf();
    Hole(3, 300, 500).Draw(top.get(), 0, 0, 0);
    const auto arcs = pm_test::EntitiesOf<ACAD_ARC>(*top);
    ASSERT_EQ(arcs.size(), 1u);
    // The insertion point is the middle of the height: 500 spans -250 to 250, and taking off the
    // radius 150 puts the arc's centre at y = 100.
    EXPECT_TRUE(pm_test::At(arcs[0]->center, 0, 100));
    EXPECT_FLOAT_EQ(arcs[0]->radius, 150);
}

}  // namespace pdqw_hole_test
