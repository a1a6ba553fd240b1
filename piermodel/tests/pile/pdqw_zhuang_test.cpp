// The pile: types, geometry, sections along its length, self-weight
// against independent sums, the description, drawings and the 3D solid.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <glport/column3d.h>
#include <glport/polygon_pole.h>

#include "members_support.h"
#include "piermodel/pdqw_zhuang.h"

namespace pdqw_zhuang_test {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// Diameters are in millimetres and 1e-6 turns mm² into m². For 1000 and 960 the ring is about
// 0.0616 m².
double RingArea(double D, double d) { return kPi / 4 * (D * D - d * d) * 1e-6; }  // m²

// A vertical pile 30 m long: top at 0, tip at −30.
CPDQWZhuang VerticalPile(int type, double D, double d) {
    CPDQWZhuang p;
    p.SetType(static_cast<PDQW_ZHUANG_TYPE>(type));
    p.sect.B = D;
    p.sect.H = d;
    // CalXYZ puts the top at level 0 with no offset. ZZ stays at its default, which is vertical;
    // tests that need a raking pile set ZZ to 0 and PB afterwards.
    p.CalXYZ(0, 0, 0);
    p.DBG = -30;
    return p;
}

TEST(PmPileGeometry, RakingPileRunLengthAndTip) {
    CPDQWZhuang p;
    p.XOFF = 1.0;
    p.YOFF = -0.5;
    // The top is the given point plus the offsets, 10 + 1 and 20 - 0.5, so XOFF and YOFF must be
    // set before this call.
    p.CalXYZ(10, 20, 2.0);
    EXPECT_EQ(p.X, 11.0);
    EXPECT_EQ(p.Y, 19.5);
    p.DBG = -26.0;
    p.ZZ = 0;
    p.PB = 4;
    p.ALFA = 30;
    double x = 0, y = 0, z = 0;
    p.GetZDXYZ(x, y, z);
    // The batter is height over run: 28 / 4 gives a run of 7, turned into the plan direction ALFA.
    EXPECT_NEAR(x, 11.0 + 7 * std::cos(30 * kDeg), 1e-12);
    EXPECT_NEAR(y, 19.5 + 7 * std::sin(30 * kDeg), 1e-12);
    EXPECT_EQ(z, -26.0);
    // The length is measured along the raking axis, not as the difference in level.
    EXPECT_NEAR(p.GetLength(), std::sqrt(28.0 * 28.0 + 7.0 * 7.0), 1e-12);
    EXPECT_NEAR(p.GetLength(), 28.862, 5e-4);

    // PB still holds 4 here, so it is ZZ that switches the run off.
    p.ZZ = 1;  // vertical: the tip under the top
    p.GetZDXYZ(x, y, z);
    EXPECT_EQ(x, 11.0);
    EXPECT_EQ(y, 19.5);
    EXPECT_DOUBLE_EQ(p.GetLength(), 28.0);
}

// A raking pile whose batter came from a file as 0 or less has no run:
// no division by zero, the tip under the top, drawings finite.
TEST(PmPileGeometry, RakingPileWithoutPositiveBatterHasNoRun) {
    for (double pb : {0.0, -2.0}) {
        CPDQWZhuang p;
        p.CalXYZ(3, 4, 2.0);
        p.DBG = -26.0;
        p.ZZ = 0;
        p.PB = pb;
        p.ALFA = 45;
        double x = 0, y = 0, z = 0;
        p.GetZDXYZ(x, y, z);
        EXPECT_EQ(x, 3.0) << pb;
        EXPECT_EQ(y, 4.0) << pb;
        EXPECT_DOUBLE_EQ(p.GetLength(), 28.0) << pb;
        auto canvas = CBase_SGT::NewMemDxf();
        EXPECT_EQ(p.DrawHDM(canvas.get(), 0, 0, 0, 2000), 1);
        // Two sides and the tip. The count is fatal because the loop below indexes the entities.
        ASSERT_EQ(canvas->GetEntityCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto* line = dynamic_cast<const ACAD_LINE*>(canvas->GetEntity(i));
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(std::isfinite(line->p1.x) && std::isfinite(line->p2.x)) << pb;
        }
        auto plan = CBase_SGT::NewMemDxf();
        p.DrawPM(plan.get(), 0, 0, 2.0);
        // The run is what the plan draws as an ACAD_LINE, the outline being another kind of
        // entity, so finding no line means that no run was drawn.
        for (int i = 0; i < plan->GetEntityCount(); ++i)
            EXPECT_EQ(dynamic_cast<const ACAD_LINE*>(plan->GetEntity(i)), nullptr) << "no run line";
    }
}

TEST(PmPileGeometry, OffsetAsAngleAndRadius) {
    // One angle lies in each quadrant. A plain arctangent of the ratio would turn 135 into -45,
    // and 359 must come back as 359, not -1.
    const struct {
        double angle, radius;
    } cases[] = {{30, 2.5}, {135, 2.0}, {200, 1.2}, {359, 0.75}};
    for (const auto& c : cases) {
        CPDQWZhuang p;
        p.SetJZBOff(c.angle, c.radius);
        // Starting at -1 makes an output that was left unset fail the checks.
        double angle = -1, radius = -1;
        p.GetJZBOff(angle, radius);
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.angle;
        EXPECT_NEAR(radius, c.radius, 1e-12) << c.angle;
    }
    CPDQWZhuang p;
    p.SetJZBOff(135, 2.0);
    EXPECT_NEAR(p.XOFF, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(p.YOFF, std::sqrt(2.0), 1e-12);
    // Without the tolerance this tiny offset would read as an angle of 315 degrees; it has to
    // count as a pile on the centre.
    p.XOFF = 0.00001;  // within the tolerance on both axes
    p.YOFF = -0.00001;
    double angle = -1, radius = -1;
    p.GetJZBOff(angle, radius);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(radius, 0.0);
}

TEST(PmPileGeometry, TypeGivesShapeCodeAndCoreChoice) {
    // Shape 3 goes with the hollow squares, 4 with the ring sections and 2 with the solid round
    // pile. The last row shows that an unlisted type falls back to shape 0 but is still allowed a
    // core.
    const struct {
        int type, shape, hollow;
    } cases[] = {{0, 0, 0}, {1, 3, 1}, {2, 0, 0}, {3, 3, 1}, {4, 4, 1}, {5, 4, 1}, {6, 2, 0}, {7, 4, 1}, {9, 0, 1}};
    for (const auto& c : cases) {
        CPDQWZhuang p;
        // A stale code that matches no expected shape, so the types that map to 0 must really
        // write it.
        p.sect.TYPE = 11;
        p.SetType(static_cast<PDQW_ZHUANG_TYPE>(c.type));
        EXPECT_EQ(p.GetType(), c.type);
        EXPECT_EQ(p.sect.TYPE, c.shape) << c.type;
        EXPECT_EQ(p.IsGuanXinEnable(), c.hollow) << c.type;
        p.SetType2(static_cast<PDQW_ZHUANG_TYPE>(c.type));
        EXPECT_EQ(p.sect2.TYPE, c.shape) << c.type;
    }
}

TEST(PmPileGeometry, SetInfoCopiesAllButIdentityAndCoreConcrete) {
    CPDQWZhuang from = VerticalPile(7, 1000, 960);
    from.XOFF = 0.4;
    from.YOFF = -0.3;
    from.CalXYZ(50, 60, 3.5);
    from.ZZ = 0;
    from.PB = 5;
    from.ALFA = 90;
    from.LenIn = 1.5;
    from.GX = 1;
    from.GXLEN = 9;
    from.BJM = 1;
    from.BJMNUM = 3;
    // Index 2 is the third of the three active change points, so copying just the first entries
    // would be caught.
    from.t[2] = 11;
    from.s[2] = 13;
    from.CCLTX = 4;
    from.ZJFK = 2;
    from.SetType2(PDQW_ZHUANG_GUANZHU);
    from.sect2.B = 1500;
    from.Off = 1;
    from.PileType = "DGZ1200";
    from.ZMID = 8;
    from.SetBH("Z-1");
    from.GXHNT = 50;

    CPDQWZhuang to;
    to.ZMID = 2;
    to.SetBH("mine");
    to.X = -1;
    to.Y = -2;
    // The offsets are copied but the plan point of the top is not recomputed from them: X stays -1
    // although XOFF becomes 0.4. CalXYZ has to be called for the top to move. The level Z is
    // copied, unlike X and Y.
    to.SetInfo(&from);
    EXPECT_EQ(to.XOFF, 0.4);
    EXPECT_EQ(to.YOFF, -0.3);
    EXPECT_EQ(to.Z, 3.5);
    EXPECT_EQ(to.DBG, -30.0);
    EXPECT_EQ(to.ZZ, 0);
    EXPECT_EQ(to.PB, 5.0);
    EXPECT_EQ(to.ALFA, 90.0);
    EXPECT_EQ(to.LenIn, 1.5);
    EXPECT_EQ(to.GX, 1);
    EXPECT_EQ(to.GXLEN, 9.0);
    EXPECT_EQ(to.BJM, 1);
    EXPECT_EQ(to.BJMNUM, 3);
    EXPECT_EQ(to.t[2], 11.0);
    EXPECT_EQ(to.s[2], 13.0);
    EXPECT_EQ(to.CCLTX, 4);
    EXPECT_EQ(to.ZJFK, 2);
    EXPECT_EQ(to.GetType(), PDQW_ZHUANG_GANGGUAN);
    EXPECT_EQ(to.sect.B, 1000.0);
    EXPECT_EQ(to.sect.H, 960.0);
    EXPECT_EQ(to.GetType2(), PDQW_ZHUANG_GUANZHU);
    EXPECT_EQ(to.sect2.B, 1500.0);
    EXPECT_EQ(to.Off, 1);
    EXPECT_EQ(to.PileType, "DGZ1200");
    // Kept: the cap, the number, the top's plan point and the core concrete.
    EXPECT_EQ(to.ZMID, 2);
    EXPECT_EQ(to.GetBH(), "mine");
    EXPECT_EQ(to.X, -1.0);
    EXPECT_EQ(to.Y, -2.0);
    EXPECT_EQ(to.GXHNT, 45);
}

TEST(PmPileSections, ChangingWallsAlongASteelPipe) {
    CPDQWZhuang p = VerticalPile(7, 1000, 960);
    // s holds the depths at which the wall changes and t the wall below each of them. Above s[0]
    // the section's own wall applies, here 20.
    p.BJM = 1;
    p.BJMNUM = 2;
    p.s[0] = 5;
    p.s[1] = 12;
    p.t[0] = 16;
    p.t[1] = 12;
    // A depth exactly on a change point still belongs to the piece above: 5.0 gives 960, while
    // 5.001 gives 1000 - 2 · 16 = 968.
    const struct {
        double d, inner;
    } cases[] = {{3, 960}, {5.0, 960}, {5.001, 1000 - 2 * 16}, {12.0, 1000 - 2 * 16}, {20, 1000 - 2 * 12}};
    for (const auto& c : cases) {
        CPDQWSection_Z at;
        p.GetSect(c.d, at);
        EXPECT_EQ(at.H, c.inner) << c.d;
        EXPECT_EQ(at.B, 1000.0) << c.d;
        EXPECT_EQ(at.TYPE, 4) << c.d;
        // GetA works in mm², so the helper's m² are scaled back. The tolerance on the second
        // moment below comes to 1 mm⁴, against a value of several 10⁹.
        EXPECT_NEAR(p.GetA(c.d), RingArea(1000, c.inner) * 1e6, 1e-6) << c.d;
        EXPECT_NEAR(p.GetI(c.d), kPi / 64 * (std::pow(1000, 4) - std::pow(c.inner, 4)), 1e-3 * std::pow(1000, 4) * 1e-9)
            << c.d;
    }
    p.BJM = 0;  // uniform: the section's own wall everywhere
    CPDQWSection_Z at;
    p.GetSect(20, at);
    EXPECT_EQ(at.H, 960.0);
    p.BJM = 1;
    p.SetType(PDQW_ZHUANG_PHC);  // only a steel pipe changes its wall
    // A PHC pile has the same shape code 4 as the steel pipe and BJM is still 1, so it is the
    // pile's type and not its shape that enables the change. H is set again so that the expected
    // value does not depend on what SetType does to it.
    p.sect.H = 960;
    p.GetSect(20, at);
    EXPECT_EQ(at.H, 960.0);
}

TEST(PmPileSections, CoreFillEndsAtItsLengthWithinTolerance) {
    CPDQWZhuang p = VerticalPile(4, 1000, 960);
    p.GX = 1;
    p.GXLEN = 6;
    // The core is a full circle of the pile's inner diameter.
    const double core = kPi / 4 * 960 * 960;
    EXPECT_NEAR(p.GetA_GX(3), core, 1e-6);
    // The two depths bracket a tolerance of about 1e-5 beyond the end at 6: 0.000009 past it still
    // counts as filled, 0.00002 does not.
    EXPECT_NEAR(p.GetA_GX(6.000009), core, 1e-6);
    EXPECT_EQ(p.GetA_GX(6.00002), 0.0);
    EXPECT_NEAR(p.GetI_GX(3), kPi / 64 * std::pow(960.0, 4), 1e-6 * std::pow(960.0, 4));
    EXPECT_NEAR(p.Geti_GX(3), 960.0 / 4, 1e-9);
    CPDQWSection_Z gx;
    p.GetSect_GX(2, gx);
    // The core is reported as a section of its own, with the solid round shape code and the pile's
    // inner diameter as B.
    EXPECT_EQ(gx.TYPE, 2);
    EXPECT_EQ(gx.B, 960.0);
    p.GX = 0;
    EXPECT_EQ(p.GetA_GX(3), 0.0);
    p.GX = 1;
    // GX is still 1, so the zero comes from the type.
    p.SetType(PDQW_ZHUANG_GUANZHU);  // a solid type takes no core
    EXPECT_EQ(p.GetA_GX(3), 0.0);
}

// The centre is a height above the tip, measured along the pile, not a depth below the top.
struct Weight {
    double w = 0, centre = 0;
};

// The three unit weights are those of the pile, the core and the water. The submerged length
// counts from the tip upwards.
Weight SelfWeight(const CPDQWZhuang& p, double gp, double gc, double gw, double submerged) {
    Weight r;
    p.CalZiZhong(gp, gc, gw, submerged, r.w, r.centre);
    return r;
}

TEST(PmPileSelfWeight, UniformPilesAgainstClosedForms) {
    CPDQWZhuang square = VerticalPile(0, 500, 0);
    Weight dry = SelfWeight(square, 25, 24, 10, 0);
    // 25 · 0.5² · 30.
    EXPECT_NEAR(dry.w, 187.5, 1e-9);
    EXPECT_NEAR(dry.centre, 15.0, 1e-12);
    Weight wet = SelfWeight(square, 25, 24, 10, 10);
    EXPECT_NEAR(wet.w, 162.5, 1e-9);
    // The dry upper 20 m weigh 125 and are centred 20 above the tip; the lower 10 m weigh 37.5
    // less the water's share of nothing further, since 3.75 per metre is already net of it, and
    // are centred at 5. The moments 2500 and 187.5 over 162.5 give 16.538.
    EXPECT_NEAR(wet.centre, (125.0 * 40 + 10 * 37.5) / 2 / 162.5, 1e-12);
    EXPECT_NEAR(wet.centre, 16.538, 5e-4);

    // Steel pipes under 10 m of water: a closed tip displaces the whole
    // outer area, an open one the steel only.
    const double As = RingArea(1000, 960);
    // The whole outer circle, with the diameter of 1000 mm written as 1 m.
    const double Ad = kPi / 4 * 1.0;
    for (int closure : {0, 1}) {
        CPDQWZhuang pipe = VerticalPile(7, 1000, 960);
        pipe.ZJFK = closure;
        // Water weight times submerged length times the displaced area. ZJFK 0 is the closed tip.
        const double lost = 10 * 10 * (closure == 0 ? Ad : As);
        const double W = 78.5 * As * 30 - lost;
        // The uplift acts on the lowest 10 m, so its arm from the tip is 5.
        const double M = 78.5 * As * 30 * 15 - lost * 5;
        Weight r = SelfWeight(pipe, 78.5, 24, 10, 10);
        EXPECT_NEAR(r.w, W, 1e-9) << closure;
        EXPECT_NEAR(r.centre, M / W, 1e-9) << closure;
    }

    // A PHC pile filled 8 m from the top.
    CPDQWZhuang phc = VerticalPile(4, 600, 380);
    phc.GX = 1;
    phc.GXLEN = 8;
    const double shell = 26 * RingArea(600, 380) * 30;
    const double C = 24 * kPi * 380 * 380 / 4 * 1e-6 * 8;
    Weight r = SelfWeight(phc, 26, 24, 10, 0);
    EXPECT_NEAR(r.w, shell + C, 1e-9);
    // The fill hangs from the top: its centre is 4 below the top, which is 26 above the tip.
    EXPECT_NEAR(r.centre, (shell * 15 + C * (30 - 4)) / (shell + C), 1e-9);
}

TEST(PmPileSelfWeight, SteppedPipeEqualsTheSumOfItsPieces) {
    CPDQWZhuang p = VerticalPile(7, 1000, 960);  // top wall 20
    p.BJM = 1;
    p.BJMNUM = 2;
    p.s[0] = 5;
    p.s[1] = 12;
    p.t[0] = 16;
    p.t[1] = 12;
    p.GX = 1;
    // The core ends at 8, inside the second piece, so its diameter changes along its length: 5 m
    // at 960 and 3 m at 968.
    p.GXLEN = 8;
    // Pieces from the top: [0, 5] wall 20, [5, 12] wall 16, [12, 30] wall 12.
    struct Piece {
        double top, bottom, inner;
    };
    // Each inner diameter is 1000 less two walls; the first comes from the section and the others
    // from t.
    const Piece pieces[] = {{0, 5, 960}, {5, 12, 968}, {12, 30, 976}};
    const double L = 30, gp = 78.5, gc = 24, gw = 10;
    for (int closure : {0, 1}) {
        // 10 puts the water line at depth 20, inside the last piece, and 28 puts it at depth 2,
        // inside the first. Both split a piece into a dry and a wet part.
        for (double submerged : {0.0, 10.0, 28.0}) {
            p.ZJFK = closure;
            double W = 0, M = 0;
            for (const Piece& q : pieces) {
                const double len = q.bottom - q.top;
                const double steel = RingArea(1000, q.inner);
                const double P = gp * steel * len;
                W += P;
                M += P * (L - (q.top + q.bottom) / 2);
                // The part of the piece below the water line (L − submerged from the top).
                const double wetTop = std::max(q.top, L - submerged);
                if (q.bottom > wetTop) {
                    const double h = q.bottom - wetTop;
                    // A closed tip displaces the full outer circle of 1 m diameter, whatever the
                    // wall of the piece.
                    const double F = gw * h * (closure == 0 ? kPi / 4 : steel);
                    W -= F;
                    M -= F * (L - (wetTop + q.bottom) / 2);
                }
                const double coreBottom = std::min(q.bottom, p.GXLEN);
                if (coreBottom > q.top) {
                    // The fill takes the inner diameter of its own piece, so a thinner wall lower
                    // down holds more concrete per metre.
                    const double C = gc * kPi / 4 * q.inner * q.inner * 1e-6 * (coreBottom - q.top);
                    W += C;
                    M += C * (L - (q.top + coreBottom) / 2);
                }
            }
            Weight r = SelfWeight(p, gp, gc, gw, submerged);
            // Each piece takes the section a millimetre inside it, which is
            // the section of the whole piece.
            EXPECT_NEAR(r.w, W, 1e-9 * W) << closure << " " << submerged;
            EXPECT_NEAR(r.centre, M / W, 1e-9) << closure << " " << submerged;
        }
    }
}

// A submerged length beyond the pile or below zero is the whole pile or
// none of it, for the uniform and the stepped forms alike.
TEST(PmSubmergedPile, LengthClampedToThePile) {
    CPDQWZhuang square = VerticalPile(0, 500, 0);
    Weight all = SelfWeight(square, 25, 24, 10, 45);
    // The full 45 would take off too much water; clamped to 30 the weight is 15 · 0.25 · 30 =
    // 112.5, and the centre returns to mid-length because the pile is uniform again.
    EXPECT_NEAR(all.w, (25 - 10) * 0.25 * 30, 1e-9);
    EXPECT_NEAR(all.centre, 15.0, 1e-9);

    CPDQWZhuang stepped = VerticalPile(7, 1000, 960);
    stepped.BJM = 1;
    stepped.BJMNUM = 2;
    stepped.s[0] = 5;
    stepped.s[1] = 12;
    stepped.t[0] = 16;
    stepped.t[1] = 12;
    stepped.GX = 1;
    stepped.GXLEN = 8;
    CPDQWZhuang closedPipe = VerticalPile(7, 1000, 960);
    const struct {
        const char* name;
        CPDQWZhuang pile;
    } piles[] = {{"square", square}, {"stepped", stepped}, {"closed pipe", closedPipe}};
    for (const auto& c : piles) {
        const Weight dry = SelfWeight(c.pile, 78.5, 24, 10, 0);
        const Weight wet = SelfWeight(c.pile, 78.5, 24, 10, 30);
        const struct {
            double submerged;
            // These references point at dry and wet of the same pass of the loop, which outlive
            // the table.
            const Weight& expected;
        } lengths[] = {{-5, dry}, {-1e-3, dry}, {30.001, wet}, {60, wet}};
        for (const auto& l : lengths) {
            const Weight r = SelfWeight(c.pile, 78.5, 24, 10, l.submerged);
            // The closed pipe is lighter than the water it displaces: about 145 of steel against
            // 236 of uplift. Its net weight is therefore negative, and without abs the tolerance
            // would be negative too and the check would fail.
            EXPECT_NEAR(r.w, l.expected.w, 1e-9 * std::abs(l.expected.w)) << c.name << " " << l.submerged;
            EXPECT_NEAR(r.centre, l.expected.centre, 1e-9) << c.name << " " << l.submerged;
        }
    }
}

// Zero unit weights give no weight: weight 0, centre at half the length,
// never a division by zero.
TEST(PmPileSelfWeight, NoWeightPutsTheCentreAtHalfLength) {
    for (int type : {0, 7}) {
        CPDQWZhuang p = VerticalPile(type, 1000, 960);
        // BJM sends the steel pipe through the stepped sum while the square pile stays on the
        // uniform form, so both divisions by the weight are covered.
        p.BJM = 1;
        Weight r = SelfWeight(p, 0, 0, 0, 10);
        EXPECT_EQ(r.w, 0.0) << type;
        EXPECT_EQ(r.centre, 15.0) << type;
    }
}

TEST(PmPileDescription, TextsByType) {
    EXPECT_EQ(CPDQWZhuang().GetZXMiaoShu(), "混凝土方桩, 直桩, 桩宽: 820(mm)");

    CPDQWZhuang hollow;
    hollow.SetType(PDQW_ZHUANG_KONGXIN_FANG);
    hollow.ZZ = 0;
    hollow.PB = 5;
    hollow.GX = 1;
    // 7.25 is exact in binary and lies halfway between two one-digit values; the expected text
    // rounds it to the even digit, 7.2.
    hollow.GXLEN = 7.25;
    EXPECT_EQ(hollow.GetZXMiaoShu(), "混凝土空心方桩, 坡比:5.000, 桩宽: 820(mm), 内径: 760(mm), 灌芯长度: 7.2(m)");

    CPDQWZhuang phc = VerticalPile(4, 600, 380);
    // The text gives the wall, not the stored inner diameter: (600 - 380) / 2 = 110.
    EXPECT_EQ(phc.GetZXMiaoShu(), "PHC桩, 直桩, 外径: 600(mm), 壁厚: 110(mm)");
    phc.GX = 1;
    EXPECT_EQ(phc.GetZXMiaoShu(), "PHC桩, 直桩, 外径: 600(mm), 壁厚: 110(mm), 灌芯长度: 6.0(m)");

    CPDQWZhuang steel = VerticalPile(7, 1000, 960);
    steel.ZJFK = 1;
    EXPECT_EQ(steel.GetZXMiaoShu(), "钢管桩, 直桩, 外径: 1000(mm), 不封口");
    steel.ZJFK = 0;
    steel.BJM = 1;
    steel.BJMNUM = 1;
    // Equal walls above and below the change are still written as two entries; they are not
    // merged.
    steel.t[0] = 20;
    steel.s[0] = 2.0;
    // The top wall is written "(0,…)", with no stray format letter.
    EXPECT_EQ(steel.GetZXMiaoShu(), "钢管桩, 直桩, 外径: 1000(mm), 壁厚: (0,20),(2.0,20), 全封口");
    steel.BJMNUM = 2;
    steel.s[1] = 7.5;
    steel.t[1] = 16;
    steel.GX = 1;
    // Each pair is a depth and the wall from there down. The core length comes after the walls and
    // the tip closure last.
    EXPECT_EQ(steel.GetZXMiaoShu(),
              "钢管桩, 直桩, 外径: 1000(mm), 壁厚: (0,20),(2.0,20),(7.5,16), 灌芯长度: 6.0(m), 全封口");

    CPDQWZhuang bored = VerticalPile(6, 1200, 0);
    bored.GX = 1;  // no core for a solid pile
    EXPECT_EQ(bored.GetZXMiaoShu(), "灌注桩, 直桩, 外径: 1200(mm)");
}

TEST(PmPileDrawing, PlanAndTransverseViews) {
    CPDQWZhuang p = VerticalPile(4, 800, 600);
    // The offsets are set after CalXYZ ran with none, so X and Y are still 0. The views must place
    // the pile from XOFF and YOFF for the coordinates below to hold.
    p.XOFF = 1.5;
    p.YOFF = -0.5;
    p.ZZ = 0;
    p.PB = 4;
    p.ALFA = 90;
    p.DBG = -26;
    auto plan = CBase_SGT::NewMemDxf();
    // A colour other than the 2 used for the run, so that a missing restore would show.
    plan->SetCurColor(7);
    EXPECT_EQ(p.DrawPM(plan.get(), 100, 200, 2.0), 1);
    EXPECT_EQ(plan->GetCurColor(), 7);  // state restored
    const ACAD_LINE* run = nullptr;
    for (int i = 0; i < plan->GetEntityCount(); ++i)
        if (auto* line = dynamic_cast<const ACAD_LINE*>(plan->GetEntity(i))) run = line;
    ASSERT_NE(run, nullptr);
    // Metres become millimetres around the given origin: 100 + 1500 and 200 - 500.
    EXPECT_FLOAT_EQ(run->p1.x, 1600.0f);
    EXPECT_FLOAT_EQ(run->p1.y, -300.0f);
    // The cosine of 90 degrees leaves a tiny residue, so x is compared with a tolerance.
    EXPECT_NEAR(run->p2.x, 1600.0f, 1e-3);
    // Top level 2 to tip -26 is 28, and 28 / 4 gives a run of 7 m, drawn straight along y.
    EXPECT_FLOAT_EQ(run->p2.y, -300.0f + 7000.0f);
    EXPECT_EQ(run->GetColor(), 2);

    auto side = CBase_SGT::NewMemDxf();
    EXPECT_EQ(p.DrawHDM(side.get(), 0, 0, 0, 2000), 1);
    ASSERT_EQ(side->GetEntityCount(), 3);
    // The radius of 400 is square to the raking axis. The view cuts the pile horizontally, so half
    // the width is 400 over the sine of the axis angle, about 412.3.
    const double e = 400 / std::sin(std::atan2(4.0, 1.0));
    // The transverse view uses the Y offset, -0.5 m.
    const double c = -500;
    // The tip centre after the run: -500 + 7000 = 6500.
    const double f = c + 28000.0 / 4;
    const auto* left = dynamic_cast<const ACAD_LINE*>(side->GetEntity(0));
    const auto* tip = dynamic_cast<const ACAD_LINE*>(side->GetEntity(2));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(left->p1.x, c - e, 1e-2);
    EXPECT_FLOAT_EQ(left->p1.y, 2000.0f);
    EXPECT_NEAR(left->p2.x, f - e, 1e-2);
    EXPECT_FLOAT_EQ(left->p2.y, -26000.0f);
    EXPECT_NEAR(tip->p2.x - tip->p1.x, 2 * e, 1e-2);
    EXPECT_EQ(tip->GetColor(), 2);
}

using pm_test::Volume;

TEST(PmPile3D, BuildersMakeClosedSolidsOfTheRightVolume) {
    const double p1[3] = {1, 2, 3};
    const double p2[3] = {2.5, -1, -20};  // a raking axis
    const double L = std::sqrt(1.5 * 1.5 + 3 * 3 + 23 * 23);
    for (int n : {3, 8, 30}) {
        CColumn3D column;
        ASSERT_TRUE(column.FormColumn(0.4, p1, p2, 360, n));
        // Two triangles for each side face and one per side in each of the two end caps.
        EXPECT_EQ(column.TriangleCount(), 4 * n);
        // A column with n sides is an inscribed prism, smaller than the cylinder by the factor n /
        // 2π · sin(2π / n). For 3 sides that is only about 0.41, so the check must use the prism.
        const double exact = n / (2 * kPi) * std::sin(2 * kPi / n) * kPi * 0.4 * 0.4 * L;
        EXPECT_NEAR(Volume(column), exact, 1e-5 * exact) << n;
    }
    CColumn3D half;  // a half column: its sector is half the 30-gon
    ASSERT_TRUE(half.FormColumn(0.4, p1, p2, 180, 15));
    // Fifteen sectors of 12 degrees each, the same step as in a full turn of 30.
    const double halfExact = 15 / (2 * kPi) * std::sin(2 * kPi / 30) * kPi * 0.4 * 0.4 * L;
    EXPECT_NEAR(Volume(half), halfExact, 1e-5 * halfExact);
    CPolygonPole cube;
    ASSERT_TRUE(cube.FormCube(0.5, p1, p2));
    EXPECT_NEAR(Volume(cube), 0.25 * L, 1e-5 * L);
    // A vertical axis has no horizontal part from which to orient the square, so it is checked
    // apart from the raking one.
    const double vertical[3] = {1, 2, -20};
    ASSERT_TRUE(cube.FormCube(0.5, p1, vertical));
    EXPECT_NEAR(Volume(cube), 0.25 * 23, 1e-5 * 23);
    // An axis of no length is refused, and the triangles of the previous solid must be gone rather
    // than left for drawing.
    EXPECT_FALSE(cube.FormCube(0.5, p1, p1));
    EXPECT_EQ(cube.TriangleCount(), 0);
    EXPECT_FALSE(CColumn3D().FormColumn(0, p1, p2, 360, 30));
}

TEST(PmPile3D, OneYellowSolidFromTopToTip) {
    CPDQWZhuang pipe = VerticalPile(7, 1000, 960);
    pipe.ZZ = 0;
    pipe.PB = 4;
    ASSERT_EQ(pipe.FormMe_3D(100, 200, 3), 1);
    // The second call must replace the solid of the first, otherwise a redraw would pile up
    // copies.
    ASSERT_EQ(pipe.FormMe_3D(100, 200, 3), 1);  // rebuilt, not added
    ASSERT_EQ(pipe.objects3D.size(), 1u);
    const CPole3D& s = *pipe.objects3D[0];
    EXPECT_NE(dynamic_cast<const CColumn3D*>(&s), nullptr);
    EXPECT_EQ(s.m_bSolid, 1);
    EXPECT_EQ(s.m_fColor[0], 1.0f);
    EXPECT_EQ(s.m_fColor[1], 1.0f);
    EXPECT_EQ(s.m_fColor[2], 0.0f);
    // The length is that of the raking axis: 30 with a run of 7.5, about 30.92.
    const double L = pipe.GetLength();
    // 0.25 is the square of the outer radius, 0.5 m. The solid fills the outer diameter and
    // ignores the hollow of the pipe.
    const double exact = 30 / (2 * kPi) * std::sin(2 * kPi / 30) * kPi * 0.25 * L;
    EXPECT_NEAR(Volume(s), exact, 1e-5 * exact);

    CPDQWZhuang square = VerticalPile(0, 600, 0);
    square.FormMe_3D(0, 0, 0);
    ASSERT_EQ(square.objects3D.size(), 1u);
    EXPECT_NE(dynamic_cast<const CPolygonPole*>(square.objects3D[0].get()), nullptr);
    // A side of 0.6 m squared times 30 m is 10.8.
    EXPECT_NEAR(Volume(*square.objects3D[0]), 0.36 * 30, 1e-4);
}

}  // namespace pdqw_zhuang_test
