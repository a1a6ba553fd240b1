// The beam's shape codes, heights, crane rails, sideways moves, plan
// rectangles and drawings; the 3D switches and span records beside it.

#include <gtest/gtest.h>

#include <cmath>

#include <calcframe/base_sgt.h>

#include "members_support.h"
#include "piermodel/pdqw_3doption.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_lxlxx.h"
#include "piermodel/pdqw_mjstate.h"
#include "piermodel/pdqw_zhuangmao.h"

namespace pdqw_liang_test {

// Pins the beam's own calculations with hand-worked numbers, from section codes and heights to
// plan rectangles and what is drawn from them. SetType comes first in most cases, because the
// section code it stores decides the top width and on which side of the axis the flange lies.
// GetLRectPM and GetLRectPM_XHL then give the rectangle in millimetres from axes in metres, and
// the drawing tests look for the same rectangles on a memory canvas. The last test covers the 3D
// switches and the span records, which point at beams without owning them.
TEST(PmBeam, DefaultsAndSetTypeCodes) {
    CPDQWLiang beam;
    EXPECT_EQ(beam.tag, -1);
    EXPECT_EQ(beam.sect.TYPE, 1);
    const int codes[] = {8, 9, 10, 12, 14, 7};
    for (int sgff : {0, 1})
        for (int shape = 0; shape <= 8; ++shape) {
            CPDQWLiang b;
            b.SGFF = sgff;
            b.sect.TYPE = 3;
            b.SetType(static_cast<PDQW_LJM_TYPE>(shape));
            EXPECT_EQ(b.TYPE, shape);
            // Codes are indexed by shape 0 to 5. The 3 set beforehand is a marker: shapes 6 to 8
            // must leave it alone.
            EXPECT_EQ(b.sect.TYPE, shape <= 5 ? codes[shape] : 3) << sgff << " " << shape;
        }
    CPDQWLiang other;
    // With an SGFF other than 0 or 1 the shape is still stored but the section code stays as it
    // was.
    other.SGFF = 2;
    other.sect.TYPE = 3;
    other.SetType(PDQW_LJM_DAOL);
    EXPECT_EQ(other.sect.TYPE, 3);
    EXPECT_EQ(other.TYPE, 3);
}

TEST(PmBeam, HeightsWidthsAndCraneRails) {
    CPDQWLiang beam;
    beam.SetType(PDQW_LJM_T);
    beam.sect.H = 1200;
    beam.sect.HXJ = 150;
    beam.sect.BXJ = 300;
    beam.ZS = 3.0;
    beam.ZE = 3.5;
    beam.DKS = 0.02;
    beam.DKE = 0.03;
    // Support height, pad and beam height: 3.0 + 0.02 + 1.2 for the start (argument 1), and 3.5 +
    // 0.03 + 1.2 = 4.73 for the end (argument 0).
    EXPECT_DOUBLE_EQ(beam.GetYZDingBG(1), 4.22);
    EXPECT_DOUBLE_EQ(beam.GetYZDingBG(0), 4.73);
    // The beam's top at 4.22 plus the 0.15 layer.
    EXPECT_DOUBLE_EQ(beam.GetXJDingBG(1), 4.37);
    EXPECT_DOUBLE_EQ(beam.GetBanDJCD(), 1600 / 2 - 150);
    EXPECT_EQ(beam.IsHaveXJCeng(), 1);
    beam.sect.BXJ = 0;
    // A zero width alone means no layer, though HXJ is still 150.
    EXPECT_EQ(beam.IsHaveXJCeng(), 0);

    CPDQWMJState states[2];
    states[1].GDHQ = 6;
    beam.ZXID = 6;
    EXPECT_EQ(beam.GetMenJiIndex(2, states), 1);
    // The first argument limits how many states are searched, so with 0 even a matching rail is
    // not found and the result is -1.
    EXPECT_EQ(beam.GetMenJiIndex(0, states), -1);
    beam.ZXID = 3;  // the first state's rear rail
    EXPECT_EQ(beam.GetMenJiIndex(2, states), 0);
    beam.ZXID = 4;
    EXPECT_EQ(beam.GetMenJiIndex(2, states), -1);
}

TEST(PmBeam, SetInfoLeavesPlacement) {
    CPDQWLiang source;
    source.SGFF = 1;
    source.SetType(PDQW_LJM_GONGZI);
    source.sect.Bd = 900;
    source.LS = 0.3;
    source.DKE = 0.05;
    source.OFF = 0.75;
    source.DJS = 4;
    source.WZ = 3;
    // Differs from the target's 0, so the check on XS below would notice if the position were
    // copied.
    source.XS = 7;
    CPDQWLiang target;
    target.ZXID = 2;
    target.WZ = 1;
    target.SetInfo(&source);
    EXPECT_EQ(target.TYPE, 2);
    EXPECT_EQ(target.sect.TYPE, 10);
    EXPECT_EQ(target.sect.Bd, 900);
    EXPECT_EQ(target.SGFF, 1);
    EXPECT_EQ(target.LS, 0.3);
    EXPECT_EQ(target.DKE, 0.05);
    EXPECT_EQ(target.OFF, 0.75);
    EXPECT_EQ(target.DJS, 4);
    EXPECT_EQ(target.ZXID, 2);
    EXPECT_EQ(target.WZ, 1);
    EXPECT_EQ(target.XS, 0);
}

TEST(PmBeam, DealBLWZByCodeAndPosition) {
    // Top width 1600, web 400.
    const struct {
        int code, wz;
        double dx, dy;
    } cases[] = {
        {9, 2, 0, 800},   {9, 3, 0, -800},   {9, 4, 800, 0},   {9, 5, -800, 0},  {9, 1, 0, 0},    {9, 0, 0, 0},
        {12, 2, 0, 200},  {12, 3, 0, -1400}, {12, 4, 200, 0},  {12, 5, -1400, 0}, {11, 2, 0, 200},
        {14, 2, 0, 1400}, {14, 3, 0, -200},  {14, 4, 1400, 0}, {13, 5, -200, 0},
    };
    for (const auto& c : cases) {
        CPDQWLiang beam;
        beam.sect.TYPE = c.code;
        beam.sect.B = 400;
        beam.sect.Bt = 1600;
        beam.WZ = c.wz;
        double x1 = 10, y1 = 20, x2 = 30, y2 = 40;
        // Positions 2 and 3 move y up or down and 4 and 5 move x, so that the beam's near side
        // comes to lie on the old axis; 0 and 1 stay. A T moves half its top width, 800. Code 12
        // reaches 200 below the axis (half the web) and 1400 above it, so it moves +200 or -1400.
        // Code 14 is the mirror image, +1400 or -200.
        beam.DealBLWZ(x1, y1, x2, y2);
        EXPECT_EQ(x1, 10 + c.dx) << c.code << " " << c.wz;
        EXPECT_EQ(x2, 30 + c.dx) << c.code << " " << c.wz;
        EXPECT_EQ(y1, 20 + c.dy) << c.code << " " << c.wz;
        EXPECT_EQ(y2, 40 + c.dy) << c.code << " " << c.wz;
    }
}

TEST(PmBeam, PlanRectangleBetweenCaps) {
    CPDQWZhuangMao cap;  // XOFF 0, L 2.0, B 2.5
    CPDQWLiang beam;
    beam.WZ = 1;
    beam.XE = 10;
    beam.YS = beam.YE = 4;
    beam.SetType(PDQW_LJM_JUXING);  // top width = web 1000
    double x1, y1, x2, y2;
    beam.GetLRectPM(&cap, &cap, x1, y1, x2, y2);
    // Half the cap length, 1000, less the default bearing of 250; the other end mirrors it to
    // 9250.
    EXPECT_DOUBLE_EQ(x1, 750);
    EXPECT_DOUBLE_EQ(x2, 9250);
    EXPECT_DOUBLE_EQ(y1, 3500);
    EXPECT_DOUBLE_EQ(y2, 4500);
    beam.SGFF = 1;
    beam.GetLRectPM(&cap, &cap, x1, y1, x2, y2);
    // With SGFF 1 the beam runs from axis to axis and the caps no longer shorten it.
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 10000);
    beam.SGFF = 0;
    CPDQWZhuangMao through;
    through.BV = 1;  // not cut back at a pass-through cap, nor at a missing one
    beam.GetLRectPM(&through, nullptr, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 10000);

    CPDQWLiang transverse;  // WZ 0 along y, caps cut by their B and YOFF
    transverse.XS = transverse.XE = 2;
    transverse.YE = 12;
    transverse.SetType(PDQW_LJM_DAOL);  // code 12: the web at the axis, flange to +x
    transverse.sect.B = 400;
    transverse.sect.Bt = 1000;
    cap.YOFF = 0.5;
    transverse.GetLRectPM(&cap, &cap, x1, y1, x2, y2);
    // Half the web lies on the low side, 2000 - 200, and the full top width of 1000 is counted
    // from there.
    EXPECT_DOUBLE_EQ(x1, 1800);
    EXPECT_DOUBLE_EQ(x2, 2800);
    // Here the cap's B counts, half of 2.5 m being 1250, and YOFF shifts both ends the same way:
    // 1500 and 11500.
    EXPECT_DOUBLE_EQ(y1, 500 + 1250 - 250);
    EXPECT_DOUBLE_EQ(y2, 12000 + 500 - 1250 + 250);

    CPDQWLiang main;  // a cross beam between two beams of top width 1600
    main.SetType(PDQW_LJM_T);
    CPDQWLiang cross;
    cross.WZ = 1;
    cross.XE = 6;
    cross.SetType(PDQW_LJM_JUXING);
    cross.GetLRectPM_XHL(&main, &main, x1, y1, x2, y2);
    // Half the main beam's top width less the bearing gives 550, and 5450 at the far end.
    EXPECT_DOUBLE_EQ(x1, 800 - 250);
    EXPECT_DOUBLE_EQ(x2, 6000 - 800 + 250);
    cross.GetLRectPM_XHL(nullptr, &main, x1, y1, x2, y2);
    // Without a main beam at the start, that end stays on the axis.
    EXPECT_DOUBLE_EQ(x1, 0);
}

TEST(PmBeam, PlanDrawings) {
    CPDQWZhuangMao cap;
    CPDQWLiang along;
    along.WZ = 1;
    along.XE = 10;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(5);
    along.DrawPM(canvas.get(), 100, 200, &cap, &cap);
    CPDQWLiang across;
    across.YE = 8;
    across.DrawPM(canvas.get(), 0, 0, nullptr, nullptr);
    CPDQWLiang cross;
    cross.WZ = 2;
    cross.XE = 5;
    cross.DrawPMXHL(canvas.get(), 1e6, 1e6, nullptr, nullptr);  // the offset is not used
    EXPECT_EQ(canvas->GetCurColor(), 5);
    const auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0]->GetColor(), 3);
    // The rectangle 750 to 9250 by -500 to 500, moved by the offset 100, 200.
    EXPECT_TRUE(pm_test::At(rects[0]->m_min, 850, -300));
    EXPECT_TRUE(pm_test::At(rects[0]->m_max, 9350, 700));
    // Colour 6 marks a beam along y, 3 one along x.
    EXPECT_EQ(rects[1]->GetColor(), 6);
    EXPECT_TRUE(pm_test::At(rects[1]->m_min, -500, 0));
    EXPECT_TRUE(pm_test::At(rects[1]->m_max, 500, 8000));
    EXPECT_EQ(rects[2]->GetColor(), 3);
    EXPECT_TRUE(pm_test::At(rects[2]->m_min, 0, 0));  // moved up by half its width
    EXPECT_TRUE(pm_test::At(rects[2]->m_max, 5000, 1000));
}

TEST(PmBeam, TransverseSectionTurnsByThePinnedFactor) {
    // The value is a little below 180/π. Over this beam the difference moves a corner by roughly
    // 1e-5 mm, far inside the tolerance below, so only this assertion would notice a change of the
    // constant.
    static_assert(CPDQWLiang::kSlopeDegreesPerRadian == 57.29577791868204);
    CPDQWZhuangMao low, high;
    high.LEVEL = 2.6;
    CPDQWLiang beam;
    beam.YE = 10;
    beam.SGFF = 1;
    beam.sect.H = 1000;
    beam.sect.HXJ = 0;
    auto canvas = CBase_SGT::NewMemDxf();
    beam.DrawDM(canvas.get(), 0, 0, &low, &high, 0, 0);
    auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
    ASSERT_EQ(rects.size(), 1u);
    // From (0, 3600) to (10000, 4600) at mid-height, centred at (5000, 4100): the first corner turns
    // by atan(0.1) × 57.29577791868204 degrees.
    const double a = std::atan2(1000.0, 10000.0) * CPDQWLiang::kSlopeDegreesPerRadian * 0.017453292519943295;
    const double cx = 5000, cy = 4100, hx = -5000, hy = -500;
    // The rectangle keeps its level length of 10000 and is only turned about its centre; it is not
    // stretched to the length of the slope.
    const double expectX = cx + hx * std::cos(a) - hy * std::sin(a), expectY = cy + hx * std::sin(a) + hy * std::cos(a);
    EXPECT_NEAR(rects[0]->vertices[0].x, expectX, 1e-3);
    EXPECT_NEAR(rects[0]->vertices[0].y, expectY, 1e-3);

    beam.sect.HXJ = 200;  // the layer on top, turned the same way
    beam.SGFF = 0;        // composite: cut back on both caps
    auto layered = CBase_SGT::NewMemDxf();
    beam.DrawDM(layered.get(), 0, 0, &low, &high, 0, 1);
    rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*layered);
    ASSERT_EQ(rects.size(), 2u);
    const double dx = rects[0]->vertices[1].x - rects[0]->vertices[0].x;
    // The turned edge is 9000 long, 10000 less 1000 cut back, and rises 1000, so its x extent is
    // about 8945.
    EXPECT_NEAR(dx, (10000 - 1000) * std::cos(std::atan2(1000.0, 9000.0)), 1e-2);

    CPDQWLiang longitudinal;
    longitudinal.WZ = 1;
    auto none = CBase_SGT::NewMemDxf();
    longitudinal.DrawDM(none.get(), 0, 0, &low, &high, 0, 0);
    // A beam along x adds nothing to the transverse section.
    EXPECT_EQ(none->GetEntityCount(), 0);
}

TEST(PmBeamSpan, OptionsAndSpanRecordsShareBeams) {
    CPDQW3DOption option;
    // With switches of 0 or 1, the sum is 7 only if all seven are on.
    EXPECT_EQ(option.bShowZhuang + option.bShowZhuangMao + option.bShowHengLiang + option.bShowZongLiang +
                  option.bShowBan + option.bShowKCGJ + option.bShowXCZ,
              7);
    EXPECT_EQ(option.show3, 0);
    CPDQW3DOption copy = option;
    copy.bShowBan = 0;
    EXPECT_EQ(option.bShowBan, 1);
    EXPECT_EQ(copy.bShowZongLiang, 1);

    CPDQWLiang a, b;
    CPDQWLXLXX span;
    EXPECT_EQ(span.pLiang, nullptr);
    span.tag = 4;
    span.pLiang = &a;
    span.pLiangE[1] = &b;
    span.X2 = 7.5;
    {
        // The beams live on the stack, so a record that deleted them on leaving this block would
        // break the test. Whoever fills a span must keep its beams alive.
        auto copied = std::make_unique<CPDQWLXLXX>(span);
        EXPECT_EQ(copied->pLiang, &a);
        EXPECT_EQ(copied->pLiangE[1], &b);
        EXPECT_EQ(copied->pLiangS[0], nullptr);
        EXPECT_EQ(copied->tag, 4);
        EXPECT_EQ(copied->X2, 7.5);
    }  // the copy goes, the beams stay
    a.XS = 1;
    EXPECT_EQ(span.pLiang->XS, 1);
}

}  // namespace pdqw_liang_test
