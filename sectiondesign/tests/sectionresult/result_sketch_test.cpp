// Figures of a beam result: the design forces, the pair with the section,
// and the reinforcement sketch with the computed areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/dxf_render.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/liang_jm_result.h>

namespace {

std::vector<std::string> Texts(const DXF& drawing) {
    std::vector<std::string> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_TEXT::kType)
            out.push_back(static_cast<const ACAD_TEXT*>(drawing.GetEntity(i))->text);
    return out;
}

const ACAD_TEXT* TextEntity(const DXF& drawing, const std::string& text) {
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_TEXT::kType &&
            static_cast<const ACAD_TEXT*>(drawing.GetEntity(i))->text == text)
            return static_cast<const ACAD_TEXT*>(drawing.GetEntity(i));
    return nullptr;
}

bool HasText(const DXF& drawing, const std::string& text) { return TextEntity(drawing, text) != nullptr; }

std::vector<const ACAD_POLYLINE*> Polylines(const DXF& drawing) {
    std::vector<const ACAD_POLYLINE*> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_POLYLINE::kType)
            out.push_back(static_cast<const ACAD_POLYLINE*>(drawing.GetEntity(i)));
    return out;
}

int ClosedCount(const DXF& drawing) {
    int n = 0;
    for (const ACAD_POLYLINE* p : Polylines(drawing)) n += p->IsClosed();
    return n;
}

// The open polyline whose first vertex is nearest to (x, y).
const ACAD_POLYLINE* ArcStartingNear(const DXF& drawing, float x, float y) {
    const ACAD_POLYLINE* best = nullptr;
    float bestD = 1e30f;
    for (const ACAD_POLYLINE* p : Polylines(drawing)) {
        // A nonzero bulge on the first vertex marks a curved segment in DXF, so straight polylines
        // and closed outlines drop out.
        if (p->IsClosed() || p->vertices.size() < 2 || p->vertices.front().bulge == 0) continue;
        const float d = std::hypot(p->vertices.front().x - x, p->vertices.front().y - y);
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

// Line or polyline segments starting at (x, y).
int SegmentsFrom(const DXF& drawing, float x, float y, float tolerance) {
    // Arrowheads show up as strokes that share a start point. Only the start is compared, so a
    // line that merely ends at (x, y) does not count. A stroke may be a line or an open polyline
    // with two vertices.
    int n = 0;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (e->GetType() == ACAD_LINE::kType) {
            const auto* l = static_cast<const ACAD_LINE*>(e);
            n += std::hypot(l->p1.x - x, l->p1.y - y) < tolerance;
        } else if (e->GetType() == ACAD_POLYLINE::kType) {
            const auto* p = static_cast<const ACAD_POLYLINE*>(e);
            n += !p->IsClosed() && p->vertices.size() == 2 &&
                 std::hypot(p->vertices[0].x - x, p->vertices[0].y - y) < tolerance;
        }
    }
    return n;
}

// A rectangular 300 by 600 beam with two stirrup legs, the base that the tests alter. Its area of
// 180000 mm² stands behind the bar percentages in the labels.
CLiangJMData Beam(float M, float V, float T) {
    CLiangJMData d;
    d.m_nKind = 0, d.m_nShape = 0, d.m_fb = 300, d.m_fh = 600;
    for (int i = 0; i < 4; ++i) d.m_nZJGrade[i] = 2, d.m_dCover[i] = 35;
    d.m_nGJLegs = 2;
    d.m_fM = M, d.m_fV = V, d.m_fT = T;
    return d;
}

TEST(SdSketchForces, MomentShearAndTorque) {
    CLiangJMData d = Beam(1500, 800, 0);
    CLiangJMResult r;
    r.AttachData(&d);
    CPenSGT pen;
    const float c = 2.0f, x = 100, y = 50;
    ASSERT_EQ(r.Draw_JianTu_JB(x, y, &pen, c), 1);
    // T = 0: the base rises by 500.
    const float cx = x - 200 * c, cy = y + 500 + 600 * c, r45 = 500 * c * std::sqrt(0.5f);
    // With c = 2, x = 100 and y = 50 the arc centre is (-300, 1750) and r45 is 707.1. The rise of
    // 500 is not scaled by c. The arc has radius 500c and runs from the upper left of its centre
    // to the lower left.
    const ACAD_POLYLINE* arc = ArcStartingNear(pen, cx - r45, cy + r45);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->vertices.front().x, cx - r45, 0.5f * c);
    EXPECT_NEAR(arc->vertices.front().y, cy + r45, 0.5f * c);
    EXPECT_NEAR(arc->vertices.back().x, cx - r45, 0.5f * c);
    EXPECT_NEAR(arc->vertices.back().y, cy - r45, 0.5f * c);
    // The arrowhead starts at the upper end (354c from the centre).
    EXPECT_EQ(SegmentsFrom(pen, cx - 354 * c, cy + 354 * c, 0.5f * c), 2);
    // A positive M leaves the lower end of the arc bare. The two strokes counted above make the
    // arrowhead; the circle's own point, at 353.55c, lies about 0.63c from the place searched and
    // so outside the 0.5c tolerance.
    EXPECT_EQ(SegmentsFrom(pen, cx - 354 * c, cy - 354 * c, 0.5f * c), 0);
    EXPECT_TRUE(HasText(pen, "1500.00kN.m"));
    // V ≥ 0: the arrowhead at the bottom end of the shear line.
    const float xv = x - 180 * c, yb = y + 500;
    EXPECT_EQ(SegmentsFrom(pen, xv, yb, 0.5f), 2);
    EXPECT_TRUE(HasText(pen, "800.00kN"));

    // The result keeps a pointer to d, so the new forces reach the next drawing without attaching
    // again. With T not 0 the base stays at y, which puts the arc centre at 50 + 1200 = 1250.
    d.m_fM = -1500, d.m_fV = -800, d.m_fT = 12.5f;
    CPenSGT negative;
    r.Draw_JianTu_JB(x, y, &negative, c);
    const float cy2 = y + 600 * c;
    EXPECT_EQ(SegmentsFrom(negative, cx - 354 * c, cy2 - 354 * c, 0.5f * c), 2);
    // V < 0: the arrowhead at the top, where the shear line starts too.
    EXPECT_EQ(SegmentsFrom(negative, xv, y + 1000 * c, 0.5f), 3);
    // The count of 3 above is two arrow strokes and the shear line itself, which starts at the
    // same point. With V negative, no stroke starts at the bottom.
    EXPECT_EQ(SegmentsFrom(negative, xv, y, 0.5f), 0);
    EXPECT_TRUE(HasText(negative, "12.50kN.m"));
    // The flag takes away the shear and torque labels, while the moment keeps its own.
    d.m_bHideForces = true;
    CPenSGT hidden;
    r.Draw_JianTu_JB(x, y, &hidden, c);
    EXPECT_FALSE(HasText(hidden, "800.00kN"));
    EXPECT_FALSE(HasText(hidden, "12.50kN.m"));
    EXPECT_TRUE(HasText(hidden, "1500.00kN.m"));
}

TEST(SdSketchForces, SlabBoxAndNoTorque) {
    CLiangJMData d = Beam(100, 0, 30);
    d.m_nKind = 2, d.m_fh = 250;
    CLiangJMResult r;
    r.AttachData(&d);
    CPenSGT pen;
    r.Draw_JianTu_JB(0, 0, &pen, 1.0f);
    const ACAD_POLYLINE* box = nullptr;
    for (const ACAD_POLYLINE* p : Polylines(pen))
        if (p->IsClosed()) box = p;
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->vertices[2].x, 2500);
    EXPECT_FLOAT_EQ(box->vertices[2].y, 1000);
    // T is 30 here, but the drawing for m_nKind 2 leaves the torque label out.
    EXPECT_FALSE(HasText(pen, "30.00kN.m"));
    int dims = 0;
    for (int i = 0; i < pen.GetEntityCount(); ++i) dims += pen.GetEntity(i)->GetType() == ACAD_DIMENSION::kType;
    EXPECT_EQ(dims, 1);
    // No forces: box and axis only.
    CLiangJMData quiet = Beam(0, 0, 0);
    r.AttachData(&quiet);
    CPenSGT plain;
    r.Draw_JianTu_JB(0, 0, &plain, 1.0f);
    // Text entities may exist as long as they are empty, so a zero force must not appear as
    // 0.00kN.
    for (const std::string& t : Texts(plain)) EXPECT_TRUE(t.empty()) << t;
    EXPECT_EQ(ClosedCount(plain), 1);
}

// Takes d by reference because the result keeps its address: d must outlive the use of the
// returned object, and later changes to d show in the drawings. m_nSelectStatus stays at its
// initial value, with which the selection is drawn.
CLiangJMResult Selected(CLiangJMData& d) {
    CLiangJMResult r;
    r.AttachData(&d);
    r.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    r.m_XuanJin.m_OneEdge[1].m_szOneEdgePJ = "2D20";
    r.m_XuanJin.m_GuJin.m_szPJ = "d8@200";
    r.m_dAsNeed[0] = 1800, r.m_dAsNeed[1] = 500, r.m_fAs[0] = 450;
    return r;
}

TEST(SdSketchReinforcement, LabelsOfTheSelection) {
    CLiangJMData d = Beam(1500, 800, 0);
    CLiangJMResult r = Selected(d);
    CPenSGT pen;
    ASSERT_EQ(r.Draw_JianTu_PJ(&pen, -1), 1);
    // 4 · π · 25² / 4 = 1963 mm², and 1963 / (300 · 600) = 1.09 %. The top bars give 628 mm² in
    // the same way.
    EXPECT_TRUE(HasText(pen, "4D25(1963, 1.09%)"));
    EXPECT_TRUE(HasText(pen, "2D20(628, 0.35%)"));
    // Stirrups are given per metre: two legs of 50.27 mm² at 200 mm spacing are 2 · 50.27 · 1000 /
    // 200 = 503 mm²/m, and over 300 · 1000 that is 0.17 %.
    EXPECT_TRUE(HasText(pen, "d8@200(503, 0.17%)"));
    EXPECT_TRUE(HasText(pen, "配筋简图"));
    EXPECT_TRUE(HasText(pen, "计算钢筋面积简图"));
    // Computed areas: 1800 / 180000 = 1.00 %; stirrups 450 / 300 / 1000.
    EXPECT_TRUE(HasText(pen, "1800, 1.00%"));
    EXPECT_TRUE(HasText(pen, "450, 0.15%"));
    EXPECT_EQ(ClosedCount(pen), 4);  // outline and stirrups, twice
    const std::string dir = ::testing::TempDir();
    EXPECT_EQ(calcframe::WriteSvg(pen, dir + "sd_sketch_reinforcement.svg", 200, 300), 1);
    EXPECT_EQ(calcframe::WritePng(pen, dir + "sd_sketch_reinforcement.png", 800, 1200), 1);

    // Not selected: only the computed areas.
    r.m_nSelectStatus = 0;
    CPenSGT computed;
    r.Draw_JianTu_PJ(&computed, -1);
    EXPECT_FALSE(HasText(computed, "配筋简图"));
    EXPECT_FALSE(HasText(computed, "4D25(1963, 1.09%)"));
    EXPECT_TRUE(HasText(computed, "计算钢筋面积简图"));
}

TEST(SdSketchReinforcement, DeepBeamAndStirrupLabelHeights) {
    CLiangJMData deep = Beam(-1500, 800, 0);
    deep.m_nBeamType = 1;
    CLiangJMResult r = Selected(deep);
    r.m_XuanJin.m_YaoJin.m_szPJ = "d10@200";
    CPenSGT pen;
    r.Draw_JianTu_PJ(&pen, -1);
    // The selection still holds d8@200, but a deep beam shows neither the stirrup outline nor its
    // label, which leaves one section outline in each of the two sketches.
    EXPECT_EQ(ClosedCount(pen), 2);  // outlines only
    EXPECT_FALSE(HasText(pen, "d8@200(503, 0.17%)"));
    EXPECT_FALSE(HasText(pen, "4D25(1963, 1.09%)"));  // only the top line by the sign of M
    EXPECT_TRUE(HasText(pen, "2D20(628, 0.35%)"));
    // Horizontal bars as they are, not doubled: 2 · 78.54 · 1000 / 200 =
    // 785 mm²/m over 300 · 1000.
    EXPECT_TRUE(HasText(pen, "d10@200(785, 0.26%)"));

    // T section: the stirrup label at 1/5 of the web's free height with
    // side bars, at 1/2 without.
    CLiangJMData t = Beam(1500, 800, 0);
    t.m_nShape = 2, t.m_fh = 900, t.m_fbf1 = 900, t.m_fhf1 = 150, t.m_fdh1 = 50;
    for (bool sideBars : {false, true}) {
        CLiangJMResult tr = Selected(t);
        if (sideBars) tr.m_XuanJin.m_YaoJin.m_szPJ = "2D14";
        CPenSGT tp;
        tr.Draw_JianTu_PJ(&tp, -1);
        const ACAD_TEXT* label = TextEntity(tp, "d8@200(503, 0.17%)");
        ASSERT_NE(label, nullptr) << sideBars;
        // The free height is 900 - 150 - 50 = 700 and 10u is 16.7, so the label is expected at y =
        // 366.7 without side bars and at 156.7 with them.
        const float u = 900.0f / 18 / 30, free = 900 - 150 - 50;
        EXPECT_NEAR(label->pt.y, (sideBars ? 0.2f : 0.5f) * free + 10 * u, 1.0f) << sideBars;
    }

    // Ledger form 1 without stirrups: no stirrup outline.
    CLiangJMData ledger = Beam(1500, 800, 0);
    ledger.m_nShape = 4;
    CLiangJMResult lr = Selected(ledger);
    lr.m_XuanJin.m_GuJin.m_szPJ.clear();
    CPenSGT lp;
    lr.Draw_JianTu_PJ(&lp, -1);
    EXPECT_EQ(ClosedCount(lp), 1 + 1);  // both outlines, the computed sketch's stirrups none either
}

// The section outline of each drawing is the section, centred on the web:
// its shoelace area is the gross area and its extent is symmetric for the
// symmetric shapes.
TEST(SdSketchReinforcement, OutlinesAreTheSection) {
    struct Case {
        int kind, shape;
        bool symmetric;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, true}, {0, 2, true}, {0, 3, true}, {0, 4, true},
                          {0, 5, true}, {0, 6, false}, {0, 7, false}, {1, 0, true}};
    for (const Case& c : cases) {
        CLiangJMData d = Beam(1500, 800, 0);
        d.m_nKind = c.kind, d.m_nShape = c.shape;
        d.m_fh = 1200, d.m_fbf1 = 1000, d.m_fhf1 = 200, d.m_fdh1 = 80, d.m_fbf = 900, d.m_fhf = 220, d.m_fdh = 60;
        d.m_fbf2 = 500, d.m_fhf2 = 250, d.m_dLayerB[0] = 700, d.m_dLayerH[0] = 150;
        CLiangJMResult r = Selected(d);
        CPenSGT pen;
        r.Draw_JianTu_PJ(&pen, -1);
        const ACAD_POLYLINE* outline = nullptr;
        // The section outline is taken as the first closed polyline in drawing order, so it has to
        // be drawn before the stirrups and before the second sketch.
        for (const ACAD_POLYLINE* p : Polylines(pen))
            if (p->IsClosed()) {
                outline = p;
                break;
            }
        ASSERT_NE(outline, nullptr) << c.shape;
        double twice = 0, minX = 1e30, maxX = -1e30;
        const auto& v = outline->vertices;
        // Each edge adds the cross product of its end points, and the modulo joins the last vertex
        // to the first. The sum is twice the signed area, so halving its absolute value works for
        // either direction. Coordinates become double before multiplying, which limits rounding in
        // the large products.
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            const auto& b = v[(i + 1) % v.size()];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            minX = std::min<double>(minX, a.x), maxX = std::max<double>(maxX, a.x);
        }
        // The tolerance is relative: for the 300 by 1200 rectangle, 360000 mm², it is 3.6 mm².
        EXPECT_NEAR(std::fabs(twice) / 2, d.GetArea(), d.GetArea() * 1e-5) << c.kind << "/" << c.shape;
        if (c.symmetric) {
            EXPECT_NEAR(minX, -maxX, 1e-3) << c.kind << "/" << c.shape;
        }
        EXPECT_LE(minX, -150 + 1e-3);  // the web's left face at −b/2 or a flange beyond it
    }
}

TEST(SdSketchReinforcement, PairAndGuards) {
    CLiangJMData d = Beam(1500, 800, 10);
    CLiangJMResult r;
    r.AttachData(&d);
    CPenSGT pen;
    ASSERT_EQ(r.Draw_JianTu_SY(&pen), 1);
    EXPECT_TRUE(HasText(pen, "内力设计值简图"));
    EXPECT_TRUE(HasText(pen, "尺寸简图"));
    EXPECT_TRUE(HasText(pen, "1500.00kN.m"));
    const ACAD_TEXT* forces = TextEntity(pen, "内力设计值简图");
    const ACAD_TEXT* section = TextEntity(pen, "尺寸简图");
    EXPECT_GT(forces->pt.y, section->pt.y);
    // Changes the data behind r: for a section with no height nothing is drawn, and the return
    // value is still 1. Both calls share one pen, so the entity count covers both.
    d.m_fh = 0, d.m_fhf2 = 0;
    CPenSGT empty;
    EXPECT_EQ(r.Draw_JianTu_SY(&empty), 1);
    EXPECT_EQ(r.Draw_JianTu_PJ(&empty, -1), 1);
    EXPECT_EQ(empty.GetEntityCount(), 0);
    CLiangJMResult unbound;
    // The same holds for a result with no data attached: the call returns 1 and adds nothing.
    EXPECT_EQ(unbound.Draw_JianTu_PJ(&empty, -1), 1);
    EXPECT_EQ(empty.GetEntityCount(), 0);
}

}  // namespace
