// The wall strip span above 1.5L on a continuous beam built as the strip
// builds it: the beam's sign, the diagram points, the governing moments,
// the loads, the drawing and the block.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <gravitychecks/action_types.h>

#include "caissonrebar/wall_span_up.h"
#include "records/record_io.h"
#include "span/fake_driver.h"

namespace wall_span_up_test {

using crtest::Loaded;
using crtest::Saved;

// Spans of length L under q (kN/m): clamped ends, simple interior supports,
// E 3e10 Pa, I 1/12 m⁴, the loads in N/m.
std::unique_ptr<CYqLxl> Strip(int spans, double L, double q) {
    auto beam = std::make_unique<CYqLxl>();
    beam->m_nKuaNum = spans;
    for (int k = 0; k <= spans; ++k) beam->m_cZhiCheng[k].m_nZcType = (k == 0 || k == spans) ? 2 : 1;
    for (int k = 0; k < spans; ++k) {
        CYqLxlKua& span = beam->m_cKua[k];
        span.m_fKuaE = 3e10;
        span.m_fKuaI = 1.0 / 12;
        span.m_fKuaL = L;
        span.m_nKuaLoadNum = 1;
        span.m_cKuaLoad[0].m_nKlType = 2;
        span.m_cKuaLoad[0].m_fKlP[0] = q * 1000;
    }
    return beam;
}

TEST(CrWallUpBeam, ClampedSpansGiveHoggingSupportsAndSaggingMidSpan) {
    // One clamped span under the strips' positive load pins the beam's sign:
    // with the factor -0.001 the supports hog negative.
    auto one = Strip(1, 4, 20);
    ASSERT_EQ(one->JiSuan(), 1);
    CGRQWRCCaissonWallSpanUp single;
    single.m_dL = 4;
    ASSERT_EQ(single.GetSpanM(0, one.get(), 0), 1);
    EXPECT_NEAR(single.m_vM[0].front(), -20 * 16 / 12.0, 0.01);
    EXPECT_NEAR(single.m_vM[0][15], 20 * 16 / 24.0, 0.01);

    // Three equal spans: each behaves as a clamped beam.
    auto beam = Strip(3, 4, 20);
    ASSERT_EQ(beam->JiSuan(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CGRQWRCCaissonWallSpanUp span;
        span.m_dL = 4;
        ASSERT_EQ(span.GetSpanM(0, beam.get(), i), 1);
        ASSERT_EQ(span.GetMV(0, beam.get(), i, span.m_Res), 1);
        EXPECT_NEAR(span.m_Res.m_M[0].m_dValue, -26.667, 0.01);
        EXPECT_NEAR(span.m_Res.m_M[1].m_dValue, 13.333, 0.01);
        EXPECT_NEAR(span.m_Res.m_M[2].m_dValue, -26.667, 0.01);
        // qL/2 at each end, up at the left end and down at the right one.
        EXPECT_NEAR(span.m_Res.m_V[0].m_dValue, 40, 0.01);
        EXPECT_NEAR(span.m_Res.m_V[1].m_dValue, -40, 0.01);
    }
}

TEST(CrWallUpBeam, ThirtyOnePointsAndTheFirstCallsAbscissae) {
    auto beam = Strip(2, 5, 10);
    ASSERT_EQ(beam->JiSuan(), 1);
    CGRQWRCCaissonWallSpanUp span;
    span.m_dL = 5;
    span.m_Comb.m_nKind = mtcomb::kPersistent;
    EXPECT_EQ(span.GetSpanM(0, nullptr, 0), 0);
    EXPECT_TRUE(span.m_vX.empty());
    ASSERT_EQ(span.GetSpanM(0, beam.get(), 1), 1);
    ASSERT_EQ(span.m_vX.size(), 31u);
    EXPECT_EQ(span.m_vX[0], 0);
    double t = 0;
    for (int j = 1; j <= 15; ++j) t += 0.03333333333333333;
    EXPECT_EQ(span.m_vX[15], t * 5);
    EXPECT_NEAR(span.m_vX[30], 5, 1e-12);

    span.m_dL = 7;  // a second call keeps the abscissae
    ASSERT_EQ(span.GetSpanM(1, beam.get(), 1), 1);
    EXPECT_EQ(span.m_vX.size(), 31u);
    EXPECT_NEAR(span.m_vX[30], 5, 1e-12);
    EXPECT_EQ(span.m_vM[3].size(), 31u);
    EXPECT_EQ(span.m_vM[0].size(), 31u);
    EXPECT_TRUE(span.m_vM[1].empty());

    CMTRCSpanRes res;
    res.m_M[1].m_dValue = 99;
    EXPECT_EQ(span.GetMV(1, beam.get(), 1, res), 1);
    EXPECT_EQ(res.m_M[1].m_dValue, 99);
    EXPECT_EQ(res.m_M[0].m_dService[2], span.m_vM[3].front());
    EXPECT_EQ(span.GetMV(0, nullptr, 1, res), 0);
}

TEST(CrWallUpGoverning, GetMaxMRules) {
    struct Case {
        std::vector<double> diagram;
        double mid;
        int index;
    } cases[] = {
        {{0, 5.4, -5.6, 0}, -5.6, 2},        // zero ends, equal whole values: negative
        {{0, 6.1, -5.9, 0}, 6.1, 1},         // zero ends, positive larger
        {{-0.5, 5.0, -9.0, 0}, 5.0, 1},      // left end hogging: positive
        {{0.5, 9.0, -5.0, 0}, -5.0, 2},      // left end sagging: negative
        {{0, 3, 3, -2, -2, 0}, 3, 1},        // first occurrences
        {{0, 2, 1, 0}, 2, 1},                // no negative extreme: 0 ≤ 2
        {{-1, 0, 0, 0}, 0, 0},               // no positive inner point
    };
    for (const Case& c : cases) {
        CGRQWRCCaissonWallSpanUp span;
        span.m_vM[0] = c.diagram;
        double M[3] = {7, 7, 7};
        int index = -1;
        span.GetMaxM(0, M, &index);
        EXPECT_EQ(M[0], c.diagram.front());
        EXPECT_EQ(M[1], c.mid) << c.diagram[1];
        EXPECT_EQ(M[2], c.diagram.back());
        EXPECT_EQ(index, c.index);
    }
    CGRQWRCCaissonWallSpanUp shortDiagram;
    shortDiagram.m_vM[0] = {1, 2, 3};
    double M[3] = {7, 7, 7};
    shortDiagram.GetMaxM(0, M, nullptr);
    EXPECT_EQ(M[0], 7);
    EXPECT_EQ(M[1], 7);
}

TEST(CrWallUpLoads, CalLoadBySlotAndTheSpanForms) {
    CGRQWRCCaissonWallSpanUp span;
    CGRQWGJResultLoad load;
    load.m_nActKind = mtaction::kPermanent;
    load.m_dGamma = 1.35;
    load.m_dLoad[0] = 20;
    span.m_Comb.AddLoad(load);
    span.m_Comb.m_nKind = mtcomb::kTransient;
    span.CalLoad();
    EXPECT_NEAR(span.m_dLoad[0], 27, 1e-12);
    EXPECT_NEAR(span.m_dLoad[1], 20, 1e-12);
    EXPECT_EQ(span.m_dLoad[3], 0);
    span.m_Comb.m_nKind = mtcomb::kPersistent;
    span.m_dLoad[1] = -1;
    span.CalLoad();
    EXPECT_NEAR(span.m_dLoad[3], 20, 1e-12);
    EXPECT_EQ(span.m_dLoad[1], -1);
    EXPECT_EQ(span.m_dLoad[2], 0);

    // The beam form checks cracks keeping the sign.
    cr_test::FakeDriver fake;
    CLiangJMData data;
    const double covers[2][2] = {{30, 31}, {40, 41}};
    span.m_Res.m_M[0].m_dService[2] = 12;
    EXPECT_EQ(span.CalCrack(data, covers, 0.2, &fake), 1);
    EXPECT_FLOAT_EQ(fake.calls[0].serviceMoment, 12);
    EXPECT_EQ(fake.calls[0].edge[0], 40);
    cr_test::FakeDriver design;
    EXPECT_EQ(span.CalAs(data, covers, &design), 1);
    EXPECT_EQ(span.m_Res.m_Rein[2].m_dAsNeed[1], 600);
}

int Count(const CBase_SGT& canvas, int kind) {
    int n = 0;
    for (int i = 0; i < canvas.GetEntityCount(); ++i) n += canvas.GetEntity(i)->GetType() == kind ? 1 : 0;
    return n;
}

TEST(CrWallUpDraw, DiagramLinesLabelsAndTheBaseLineAlone) {
    auto beam = Strip(1, 4, 20);
    ASSERT_EQ(beam->JiSuan(), 1);
    CGRQWRCCaissonWallSpanUp span;
    span.m_dL = 4;
    span.GetSpanM(0, beam.get(), 0);

    auto flat = CBase_SGT::NewMemDxf();
    span.DrawM(flat.get(), 0, 0.0f, 1.5f, 2, 0, 0, 10);
    ASSERT_EQ(flat->GetEntityCount(), 1);
    const auto* base = dynamic_cast<const ACAD_LINE*>(flat->GetEntity(0));
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->p2.x, 40);

    auto canvas = CBase_SGT::NewMemDxf();
    span.DrawM(canvas.get(), 0, 26.667f, 1.5f, 2, 0, 0, 10);
    // Base line, three verticals, thirty joins; both ends and mid-span labelled.
    EXPECT_EQ(Count(*canvas, DXF_LINE), 1 + 3 + 30);
    EXPECT_EQ(Count(*canvas, DXF_TEXT), 3);
    bool sawMid = false;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        if (const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i))) {
            EXPECT_FLOAT_EQ(text->height, 3.0f);
            if (text->text == "13.333") {
                sawMid = true;
                // Drawn below the base line (Y −7.5): the label h lower.
                EXPECT_NEAR(text->pt.y, -7.5 - 3, 1e-4);
            }
        }
    }
    EXPECT_TRUE(sawMid);
    auto oneEnd = CBase_SGT::NewMemDxf();
    span.DrawM(oneEnd.get(), 0, 26.667f, 1.5f, 1, 0, 0, 10);
    EXPECT_EQ(Count(*oneEnd, DXF_TEXT), 2);
}

TEST(CrWallUpBlock, RoundTripAndADiagramTheFileCannotHold) {
    auto beam = Strip(1, 4, 20);
    ASSERT_EQ(beam->JiSuan(), 1);
    CGRQWRCCaissonWallSpanUp span;
    span.m_dL = 4;
    span.m_dSpare = 2.5;
    span.m_dLoad[0] = 27;
    span.GetSpanM(0, beam.get(), 0);
    span.GetSpanM(1, beam.get(), 0);
    const std::string bytes = Saved(span);
    CGRQWRCCaissonWallSpanUp back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_vX.size(), 31u);
    EXPECT_EQ(back.m_vM[3].size(), 31u);
    EXPECT_TRUE(back.m_vM[1].empty());
    EXPECT_EQ(back.m_dSpare, 2.5);

    // A diagram length far beyond the bytes left refuses the block.
    const CMTRCSpan base = span;
    const std::string head = Saved(base);
    std::string huge = "1\n" + head + "27,0,0,0\n2.5\n1\n2000000000\n0,1\n";
    CGRQWRCCaissonWallSpanUp refused;
    refused.m_dSpare = 9;
    EXPECT_EQ(Loaded(refused, huge), 0);
    EXPECT_EQ(refused.m_dSpare, 9);
    EXPECT_TRUE(refused.m_vX.empty());
    std::string longDiagram = bytes;
    const std::size_t at = longDiagram.find("\n31\n", longDiagram.find("\n31\n") + 1);
    ASSERT_NE(at, std::string::npos);
    longDiagram.replace(at, 4, "\n900000\n");
    EXPECT_EQ(Loaded(refused, longDiagram), 0);
    EXPECT_EQ(refused.m_dSpare, 9);
    EXPECT_EQ(Loaded(refused, "0\n"), 1);
}

}  // namespace wall_span_up_test
