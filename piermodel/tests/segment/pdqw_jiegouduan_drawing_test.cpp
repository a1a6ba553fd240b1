// The segment's plan and section drawings (their entity lists) and its 3D
// model (closed-form volumes, the switches, the exported faces).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <calcframe/dxf_entities.h>
#include <glport/recorder.h>
#include <piermodel/pdqw_3doption.h>
#include <piermodel/pdqw_jiegouduan.h>

#include "segment/segment_support.h"

namespace {

std::unique_ptr<CBase_SGT> Canvas() { return CBase_SGT::NewMemDxf(); }

// Two drawings hold the same entities: kind, colour and extents in order.
::testing::AssertionResult SameEntities(const DXF& a, const DXF& b) {
    // The counts are compared first because the entities are then paired by index. Extents are
    // compared without tolerance, so both drawings must be made at the same offset. Two shapes
    // that fill the same box count as equal.
    if (a.GetEntityCount() != b.GetEntityCount())
        return ::testing::AssertionFailure() << a.GetEntityCount() << " entities, not " << b.GetEntityCount();
    for (int i = 0; i < a.GetEntityCount(); ++i) {
        const ACAD_ENTITY& p = *a.GetEntity(i);
        const ACAD_ENTITY& q = *b.GetEntity(i);
        if (p.GetType() != q.GetType() || p.GetColor() != q.GetColor() || p.m_min.x != q.m_min.x ||
            p.m_min.y != q.m_min.y || p.m_max.x != q.m_max.x || p.m_max.y != q.m_max.y)
            return ::testing::AssertionFailure() << "entity " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

int CountColour(const DXF& d, int colour) {
    int n = 0;
    // Each comparison adds 1 or 0.
    for (int i = 0; i < d.GetEntityCount(); ++i) n += d.GetEntity(i)->GetColor() == colour;
    return n;
}

// Sums the solids of one member. They exist only after FormMe_3D(); before that the sum is 0.
double Volume(const CPDQWGouJian& m) {
    double v = 0;
    for (const auto& s : m.objects3D) v += pm_test::Volume(*s);
    return v;
}

TEST(PmSegmentDrawing, BerthingMembersOnTheirEdges) {
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 0, 1);
    // The last argument chooses the edge: 1 is the edge at y = 0 and 0 the opposite one, 29.6 m
    // away.
    seg.AddKCGJ(3, &member, 0, 0);
    auto canvas = Canvas();
    // A colour other than the member's own 32, so the next check can see that DrawKCGJ() puts the
    // caller's colour back.
    canvas->SetCurColor(5);
    seg.DrawKCGJ(canvas.get(), 100, 200);
    EXPECT_EQ(canvas->GetCurColor(), 5);
    ASSERT_EQ(canvas->GetEntityCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(canvas->GetEntity(i)->GetColor(), 32);
    EXPECT_FLOAT_EQ(canvas->GetEntity(0)->m_min.y, 200);
    // Lengths are metres in the segment and millimetres in the drawing. Axis 2 at 9.0 m becomes
    // 9000, and half the member's 1.5 m width is taken off.
    EXPECT_FLOAT_EQ(canvas->GetEntity(0)->m_min.x, 100 + 9000 - 750);
    EXPECT_FLOAT_EQ(canvas->GetEntity(1)->m_max.y, 200 + 29600);
}

TEST(PmSegmentDrawing, FenderOfASlabTypeMemberInTheMiddleOfItsBay) {
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    seg.AddKCGJ(3, &member, 1, 1);
    CPDQWHuXian fender;
    seg.AddHuXian(0, &fender);
    auto canvas = Canvas();
    seg.DrawHuXian(canvas.get(), 0, 0);
    auto expected = Canvas();
    // The expected drawing comes from the fender itself. Axis 3 is at 16000 and the bay is 7000
    // long, so its middle lies 3500 further on.
    seg.HUXIAN[0]->DrawPM(expected.get(), 16000 + 3500, 0);
    EXPECT_GT(expected->GetEntityCount(), 0);
    EXPECT_TRUE(SameEntities(*canvas, *expected));
    seg.HUXIAN[0]->KCGJ = 4;  // names no member: not drawn
    auto none = Canvas();
    seg.DrawHuXian(none.get(), 0, 0);
    EXPECT_EQ(none->GetEntityCount(), 0);
}

// A transverse beam on axis 2 from longitudinal axis 1 to 2 on two caps.
void BeamOnTwoCaps(CPDQWJieGouDuan& seg) {
    CPDQWZhuangMao cap;
    // The order of adding counts: ZM[0] is the cap on the first longitudinal axis and ZM[1] the
    // one on the second, and the tests rely on these indices.
    seg.AddZhuangMao(1, 2, &cap);
    seg.AddZhuangMao(2, 2, &cap);
    CPDQWLiang beam;
    seg.AddLiang(2, 0, 1, 0, 2, 1, &beam);
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
}

TEST(PmSegmentDrawing, DroppedCapAtTheFirstInnerAxis) {
    CPDQWJieGouDuan seg;
    BeamOnTwoCaps(seg);
    // With HLDBD set the beam is drawn as if it had no cap at its first axis, hence the nullptr in
    // the expected drawing.
    seg.HLDBD = 1;
    auto plan = Canvas();
    seg.DrawLiang(plan.get(), 0, 0);
    auto expected = Canvas();
    seg.HL[0]->DrawPM(expected.get(), 0, 0, nullptr, seg.ZM[1].get());
    EXPECT_TRUE(SameEntities(*plan, *expected));
    auto withCap = Canvas();
    seg.HL[0]->DrawPM(withCap.get(), 0, 0, seg.ZM[0].get(), seg.ZM[1].get());
    // The counter-check: if a cap made no difference to the plan, the comparison above would prove
    // nothing.
    EXPECT_FALSE(SameEntities(*plan, *withCap));

    auto section = Canvas();
    seg.DrawHDM(2, section.get(), 0, 0, 4500);
    auto expectedSection = Canvas();
    // The section places the caps at their axes, 1.8 m and 1.8 + 5.2 = 7.0 m, before it draws the
    // beam. It also keeps the first cap in spite of HLDBD, which affects only the plan here.
    seg.ZM[0]->DrawHDM(expectedSection.get(), 1800, 0);
    seg.ZM[1]->DrawHDM(expectedSection.get(), 7000, 0);
    expectedSection->SetCurColor(6);
    seg.HL[0]->DrawDM(expectedSection.get(), 0, 0, seg.ZM[0].get(), seg.ZM[1].get(), 1, 0);
    EXPECT_TRUE(SameEntities(*section, *expectedSection));
}

TEST(PmSegmentDrawing, DroppedSupportsOfLongitudinalBeams) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(2, 1, &cap);
    seg.AddZhuangMao(2, 2, &cap);
    CPDQWLiang beam;
    seg.AddLiang(2, 0, 1, 0, 2, 0, &beam);
    seg.AddLiang(3, 0, 1, 0, 2, 1, &beam);  // carries the other when XHL is set
    seg.ReGenGouJinInfo(0, 0);
    // Drops the support on the first inner transverse axis, where ZM[0] stands.
    seg.ZLDBL = 1;
    auto plan = Canvas();
    seg.DrawLiang(plan.get(), 0, 0);
    auto expected = Canvas();
    // SameEntities() compares in order, so the expected drawing must put the transverse beam
    // before the longitudinal one, as DrawLiang() does.
    seg.HL[0]->DrawPM(expected.get(), 0, 0, nullptr, nullptr);
    seg.ZL[0]->DrawPM(expected.get(), 0, 0, nullptr, seg.ZM[1].get());
    EXPECT_TRUE(SameEntities(*plan, *expected));
    seg.ZLDBL = 0;
    seg.ZLDBR = 1;  // transverse axis 6 = xzxNum − 2: not this beam
    auto right = Canvas();
    seg.DrawLiang(right.get(), 0, 0);
    auto both = Canvas();
    seg.HL[0]->DrawPM(both.get(), 0, 0, nullptr, nullptr);
    // The beam ends at axis 2, far from axis 6, so both of its caps stay.
    seg.ZL[0]->DrawPM(both.get(), 0, 0, seg.ZM[0].get(), seg.ZM[1].get());
    EXPECT_TRUE(SameEntities(*right, *both));
}

TEST(PmSegmentDrawing, LongitudinalSectionsOnlyAtInnerAxes) {
    CPDQWJieGouDuan seg;
    CPDQWLiang beam;
    // The beam runs from axis 0 to axis 1 and touches both sections, so the difference below comes
    // from the axis alone.
    seg.AddLiang(3, 0, 0, 0, 1, 0, &beam);
    seg.ReGenGouJinInfo(0, 0);
    auto first = Canvas();
    seg.DrawHDM(0, first.get(), 0, 0, 4500);
    // Colour 3 stands for the longitudinal beams in the section.
    EXPECT_EQ(CountColour(*first, 3), 0);
    auto inner = Canvas();
    seg.DrawHDM(1, inner.get(), 0, 0, 4500);
    EXPECT_GT(CountColour(*inner, 3), 0);
}

TEST(PmSegmentDrawing, SectionShowsTheFirstBollardOfAnEdge) {
    CPDQWJieGouDuan one, two;
    one.deckLevel = two.deckLevel = 4.5;
    CPDQWXiChuanZhu bollard;
    one.AddXCZ(2, &bollard, 1);
    two.AddXCZ(2, &bollard, 1);
    // The second bollard gets another position, so it would change the drawing if it were drawn
    // too.
    bollard.Y = 0.8;
    two.AddXCZ(3, &bollard, 1);
    auto a = Canvas();
    auto b = Canvas();
    one.DrawHDM(2, a.get(), 0, 0, 4500);
    two.DrawHDM(2, b.get(), 0, 0, 4500);
    EXPECT_GT(a->GetEntityCount(), 0);
    EXPECT_TRUE(SameEntities(*a, *b));
}

TEST(PmSegmentDrawing, SectionLiftsBerthingMembersWithTheBeams) {
    // z0 moves the berthing members, their fenders and the bollards as it
    // moves the beams.
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(1, 2, &cap);
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 0, 1);
    CPDQWHuXian fender;
    seg.AddHuXian(0, &fender);
    CPDQWXiChuanZhu bollard;
    seg.AddXCZ(2, &bollard, 1);
    seg.deckLevel = 4.5;
    seg.ZM.clear();  // nothing drawn but what z0 moves
    seg.AddZhuangMao(1, 2, &cap)->SECT = 1;
    auto low = Canvas();
    auto high = Canvas();
    seg.DrawHDM(2, low.get(), 0, 0, 4500);
    // Only z0 differs between the two drawings, so each entity must rise by exactly 5000 and keep
    // its x.
    seg.DrawHDM(2, high.get(), 0, 5000, 4500);
    ASSERT_GT(low->GetEntityCount(), 0);
    // Checked before the loop, which pairs the entities by index.
    ASSERT_EQ(low->GetEntityCount(), high->GetEntityCount());
    for (int i = 0; i < low->GetEntityCount(); ++i) {
        EXPECT_FLOAT_EQ(high->GetEntity(i)->m_min.y, low->GetEntity(i)->m_min.y + 5000) << i;
        EXPECT_FLOAT_EQ(high->GetEntity(i)->m_min.x, low->GetEntity(i)->m_min.x) << i;
    }
}

TEST(PmSegmentDrawing, WholePanelSectionStoresItsWidth) {
    // Kept: the section of a hollow-core slab over a whole panel stores the
    // width it draws into the first piece.
    CPDQWJieGouDuan seg;
    CPDQWBan tpl;
    tpl.SLABTYPE = 1;
    tpl.NUM = 1;
    CPDQWBan* slab = seg.AddBan(2, 3, 2, 3, &tpl);
    slab->WZ = CPDQWBan::kWholePanel;
    // Creates the piece that the lines below write to and read from.
    slab->InitAirSlab(1);
    seg.ReGenGouJinInfo(0, 0);
    // A width the slab cannot have, so the check sees that drawing the section replaced it.
    slab->pAirSlab[0].L = 99;
    auto canvas = Canvas();
    seg.DrawHDM(2, canvas.get(), 0, 0, 4500);
    double x1, y1, x2, y2;
    slab->GetBanZuoBiao(x1, y1, x2, y2);
    // The slab's corners are in millimetres and the stored width is in metres.
    EXPECT_DOUBLE_EQ(slab->pAirSlab[0].L, 0.001 * std::fabs(y2 - y1));
    EXPECT_GT(canvas->GetEntityCount(), 0);
}

TEST(PmSegmentDrawing, EdgeBeamPlanEqualsItsGeometry) {
    // The proxies at the berthing members are BT + T long in the plan too.
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    member.EAR = 1;
    member.LEAR.BT = member.REAR.BT = 0.4;
    seg.AddKCGJ(2, &member, 0, 1);
    seg.AddKCGJ(3, &member, 0, 1);
    CPDQWLiang beam;
    seg.AddLiang(0, 0, 2, 0, 3, 0, &beam);
    seg.ReGenGouJinInfo(0, 0);
    double x1, y1, x2, y2;
    // Gives the beam's plan rectangle in metres, which is then held against the extents of what
    // was drawn.
    seg.GetLiangJiaoDian(seg.ZL[0].get(), x1, y1, x2, y2);
    auto plan = Canvas();
    seg.DrawLiang(plan.get(), 0, 0);
    ASSERT_GT(plan->GetEntityCount(), 0);
    const CFRect r = plan->GetFRect();
    // The drawing keeps single-precision coordinates, so the tolerance is wider than for x1
    // itself.
    EXPECT_NEAR(r.x1, 1000 * x1, 1e-2);
    EXPECT_NEAR(r.x2, 1000 * x2, 1e-2);
    // The proxy is 0.4 + 1.5 = 1.9 m long and centred on axis 2 at 9.0 m. It ends at 9.95 m, and
    // the beam reaches LS back over that edge.
    EXPECT_NEAR(x1, 9.0 + 0.5 * (0.4 + 1.5) - beam.LS, 1e-9);
}

TEST(PmSegmentDrawing, SideTexts) {
    CPDQWJieGouDuan seg;
    auto canvas = Canvas();
    seg.DrawZhouXian(canvas.get(), 0, 0, 1, 1);
    // Taken before the texts are drawn, because they are placed relative to these extents and
    // would then enlarge them.
    const CFRect r = canvas->GetFRect();
    seg.DrawHLText(canvas.get());
    const auto texts = pm_test::EntitiesOf<ACAD_TEXT>(*canvas);
    ASSERT_GE(texts.size(), 2u);
    // The axes bring texts of their own. Only the last two belong to DrawHLText(), the sea side
    // first and the land side after it.
    const ACAD_TEXT& sea = *texts[texts.size() - 2];
    const ACAD_TEXT& land = *texts.back();
    EXPECT_FLOAT_EQ(sea.m_min.y, r.y1 - 6000);
    EXPECT_FLOAT_EQ(land.m_min.y, r.y2 + 3000);
    EXPECT_FLOAT_EQ(sea.m_min.x, land.m_min.x);
}

TEST(PmSegmentDrawing, SolidsHoldTheirClosedFormVolumes) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    CPDQWBan slab;
    slab.SGFF = 1;
    slab.NUM = 1;
    seg.AddBan(2, 3, 2, 3, &slab);
    seg.AddBan(3, 4, 4, 5, &slab);
    // The derived values have to be brought up to date after the last member is added and before
    // FormMe_3D() builds the solids from them.
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
    ASSERT_EQ(seg.FormMe_3D(10, 20, 0, 4.5), 1);
    double caps = 0, capsExpected = 0;
    for (const auto& c : seg.ZM) {
        caps += Volume(*c);
        capsExpected += c->L * c->B * c->H;
    }
    EXPECT_NEAR(caps, capsExpected, 1e-6 * capsExpected);
    double beams = 0, beamsExpected = 0;
    for (auto* list : {&seg.HL, &seg.ZL})
        for (const auto& b : *list) {
            beams += Volume(*b);
            double A = 0, Ix = 0, Iy = 0;
            // The section area is in mm2, so it is scaled by 1e-6 to m2 before it is multiplied by
            // a length in metres.
            b->sect.GetJieMianCS(A, Ix, Iy);
            double x1, y1, x2, y2;
            seg.GetLiangJiaoDian(b.get(), x1, y1, x2, y2);
            // The plan rectangle's length along the beam.
            beamsExpected += A * 1e-6 * (b->WZ == 0 ? std::fabs(y2 - y1) : std::fabs(x2 - x1));
        }
    EXPECT_NEAR(beams, beamsExpected, 1e-6 * beamsExpected);
    double slabs = 0, slabsExpected = 0;
    for (const auto& s : seg.BAN) {
        slabs += Volume(*s);
        double x1, y1, x2, y2;
        s->GetBanZuoBiao(x1, y1, x2, y2);
        // The corners are in millimetres here, unlike those of the beams, so the plan area takes
        // 1e-6 and the thickness 1e-3.
        slabsExpected += (x2 - x1) * (y2 - y1) * 1e-6 * s->H * 1e-3;  // cast in place: H thick
    }
    EXPECT_NEAR(slabs, slabsExpected, 1e-6 * slabsExpected);

    // Every triangle drawn is exported as one face.
    CPDQW3DOption opt;
    CDXF_3D dxf;
    ASSERT_EQ(seg.Export_3D_DXF(&dxf, &opt, 0), 1);
    int triangles = 0;
    // A generic lambda, since the lists hold different member types that have only objects3D in
    // common.
    const auto count = [&](const auto& list) {
        for (const auto& m : list)
            for (const auto& s : m->objects3D) triangles += s->TriangleCount();
    };
    count(seg.Z);
    count(seg.ZM);
    count(seg.HL);
    count(seg.ZL);
    count(seg.BAN);
    EXPECT_EQ(dxf.GetEntityCount(), triangles);
    // Hiding the slabs must remove exactly their triangles and leave the other kinds as they were.
    opt.bShowBan = 0;
    CDXF_3D fewer;
    seg.Export_3D_DXF(&fewer, &opt, 0);
    int slabTriangles = 0;
    for (const auto& s : seg.BAN)
        for (const auto& solid : s->objects3D) slabTriangles += solid->TriangleCount();
    EXPECT_EQ(fewer.GetEntityCount(), triangles - slabTriangles);
}

TEST(PmSegmentDrawing, SwitchedOffKindsKeepTheirFlags) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(1, 1, &cap);
    CPDQWZhuang pile;
    seg.AddZhuang(0, &pile);
    seg.CalDerivedValues();
    // Builds the solids first; without them the cap would have nothing to draw and no calls would
    // be recorded.
    seg.FormMe_3D(0, 0, 0, 4.5);
    CPDQW3DOption opt;
    // The pile is switched off as a kind, so the new show1 and show3 must not reach it. The cap is
    // still shown and takes both.
    opt.bShowZhuang = 0;
    opt.show1 = 0;
    opt.show3 = 1;
    glport::ScopedRecorder recorder;
    ASSERT_EQ(seg.DrawMe_3D_OpenGL(&opt, 0), 1);
    EXPECT_EQ(seg.Z[0]->show1, 1);
    EXPECT_EQ(seg.Z[0]->show3, 0);
    EXPECT_EQ(seg.ZM[0]->show1, 0);
    EXPECT_EQ(seg.ZM[0]->show3, 1);
    // A copy of the calls, so it survives the Clear() that makes room for the second recording.
    const auto calls = recorder.Calls();
    recorder.Clear();
    seg.ZM[0]->DrawMe_3D_OpenGL(0);
    EXPECT_FALSE(calls.empty());
    // The segment made the same calls as its cap drawn alone, so the hidden pile added none.
    EXPECT_EQ(calls, recorder.Calls());
}

}  // namespace
