// The slab span: cantilever and clamped-plate forces against their closed
// forms, the section design's view of the slab's moments, the report rows
// by combination kind and span kind, and the block.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>

#include "caissonrebar/slab_span.h"
#include "span/fake_driver.h"
#include "support/report_dump.h"

namespace slab_span_test {

// The combination and quasi-permanent factors differ (0.7 and 0.6), so the load table's columns
// can be told apart. q1 and q2 are the pressures at the two ends.
CGRQWGJResultLoad Load(const char* name, double gamma, double q1, double q2) {
    CGRQWGJResultLoad load;
    load.SetName(name);
    load.m_dGamma = gamma;
    load.m_dPsiC = 0.7;
    load.m_dPsiQ = 0.6;
    load.m_dPsiF = 0.7;
    load.m_dLoad[0] = q1;
    load.m_dLoad[1] = q2;
    return load;
}

// A span whose design pair is (q1, q2): one permanent action of factor 1.
CGRQWRCCaissonSlabSpan Span(int spanKind, int combKind, double Lx, double Ly, double q1, double q2) {
    CGRQWRCCaissonSlabSpan s;
    s.nSpanKind = spanKind;
    s.m_dL = Lx;
    s.dLy = Ly;
    s.m_ZH.m_nKind = combKind;
    s.m_ZH.AddLoad(Load("土压力", 1.0, q1, q2));
    s.m_Comb.m_nKind = combKind;
    // CalLoad comes last because the pairs it fills depend on the action and the combination kind.
    // dQ[0] and dQ[1] are the design pair, dQ[2] and dQ[3] the standard pair of a transient
    // combination, and dQ[6] starts the quasi-permanent pair of a persistent one. Forces are left
    // to the caller's CalMV.
    s.CalLoad();
    return s;
}

TEST(CrSlabSpan, ToeCantileverStatics) {
    // The 20 kPa end is the root. The uniform part gives 10 × 2² / 2 = 20 and the triangle 10 ×
    // 2/3 = 6.667, together 26.667 kN·m; with the ends exchanged the moment would be 33.333.
    CGRQWRCCaissonSlabSpan toe = Span(0, 0, 1.0, 2.0, 10, 20);
    EXPECT_DOUBLE_EQ(toe.dQ[0], 10);
    EXPECT_DOUBLE_EQ(toe.dQ[1], 20);
    ASSERT_EQ(toe.CalMV(0.2), 1);
    // R = 30 kN; the root moment of the trapezoid about the root.
    EXPECT_NEAR(toe.m_Res.m_M[2].m_dValue, -30.0 * 2 * (2 * 10 + 20) / (3 * 30), 1e-9);
    EXPECT_NEAR(toe.m_Res.m_M[2].m_dValue, -26.667, 5e-4);
    EXPECT_DOUBLE_EQ(toe.m_Res.m_V[1].m_dValue, -30);
    EXPECT_EQ(toe.m_Res.m_M[0].m_dValue, 0);
    EXPECT_EQ(toe.m_Res.m_M[1].m_dValue, 0);
    EXPECT_EQ(toe.m_Res.m_V[0].m_dValue, 0);
    // Service pair of a persistent combination: the quasi-permanent moment
    // (a permanent action's value itself).
    EXPECT_DOUBLE_EQ(toe.dQ[6], 10);
    EXPECT_NEAR(toe.m_Res.m_M[2].m_dService[2], -26.667, 5e-4);
    // The toe spans one way, so the longitudinal set stays at zero.
    EXPECT_EQ(toe.m_ResLong.m_M[2].m_dValue, 0);

    // Without load the closed form above would divide by a zero resultant. CalMV must still
    // succeed and write 0 over the stale 5.
    CGRQWRCCaissonSlabSpan unloaded = Span(0, 1, 1.0, 2.0, 0, 0);
    unloaded.m_Res.m_M[2].m_dValue = 5;
    EXPECT_EQ(unloaded.CalMV(0.2), 1);
    EXPECT_EQ(unloaded.m_Res.m_M[2].m_dValue, 0);
    EXPECT_EQ(unloaded.m_Res.m_V[1].m_dValue, 0);

    // Any other span kind computes nothing.
    CGRQWRCCaissonSlabSpan other = Span(2, 0, 1.0, 2.0, 10, 20);
    // The planted 7 would be lost if CalMV cleared or computed anything for kind 2, which
    // nevertheless counts as success.
    other.m_Res.m_M[2].m_dValue = 7;
    EXPECT_EQ(other.CalMV(0.2), 1);
    EXPECT_EQ(other.m_Res.m_M[2].m_dValue, 7);
}

TEST(CrSlabSpan, ClampedSquareCellAgainstTheClassicalPlate) {
    // A square 4 × 4 m cell under 20 kPa, all edges fixed: support moments
    // −0.0513·q·a² (Timoshenko's clamped square), mid-span
    // (1 + ν)·0.0176·q·a²; the transient service pair gives the standard
    // moments.
    const double q = 20, a = 4, nu = 0.2;
    // Here q·a² = 320, so the supports expect −16.4 kN·m and mid-span 1.2 × 0.0176 × 320 = 6.76,
    // within one percent.
    CGRQWRCCaissonSlabSpan cell = Span(1, 1, a, a, q, q);
    EXPECT_DOUBLE_EQ(cell.dQ[2], q);
    EXPECT_EQ(cell.dQ[6], 0);
    ASSERT_EQ(cell.CalMV(nu), 1);
    const double support = -0.0513 * q * a * a;
    // A square cell under uniform load is symmetric, so both directions and both supports share
    // the same expected values.
    for (const CMTRCSpanRes* r : {&cell.m_Res, &cell.m_ResLong}) {
        EXPECT_NEAR(r->m_M[0].m_dValue, support, 0.01 * std::fabs(support));
        EXPECT_NEAR(r->m_M[2].m_dValue, support, 0.01 * std::fabs(support));
        EXPECT_NEAR(r->m_M[1].m_dValue, (1 + nu) * 0.0176 * q * a * a, 0.01 * 0.0176 * q * a * a * (1 + nu));
        // The action's factor is 1, so the standard moment equals the design moment.
        EXPECT_NEAR(r->m_M[1].m_dServiceShort, r->m_M[1].m_dValue, 1e-4);
        // A transient combination fills no quasi-permanent value.
        EXPECT_EQ(r->m_M[1].m_dService[2], 0);
        EXPECT_GT(std::fabs(r->m_V[0].m_dValue), 0);
    }
}

TEST(CrSlabSpan, SectionDesignSeesNegatedMomentsAndExchangedCovers) {
    CGRQWRCCaissonSlabSpan cell = Span(1, 0, 4, 4, 20, 20);
    cell.CalMV(0.2);
    // Copies are taken first because the test must show that the sign change for the design does
    // not leak into the stored moments.
    const CMTRCSpanRes before = cell.m_Res;
    const CMTRCSpanRes beforeLong = cell.m_ResLong;
    cr_test::FakeDriver driver;
    CLiangJMData data;
    // Row 0 belongs to mid-span and row 1 to the supports; the column is the face. All eight
    // values differ, so a cover seen by the driver identifies its direction, row and face.
    const double coversT[2][2] = {{30, 40}, {50, 60}};
    const double coversL[2][2] = {{31, 41}, {51, 61}};
    ASSERT_EQ(cell.CalAs(data, coversT, coversL, &driver), 1);
    ASSERT_EQ(driver.calls.size(), 6u);
    for (int p = 0; p < 3; ++p) {
        // The transverse direction is designed first (calls 0 to 2), then the longitudinal one
        // (calls 3 to 5). The beam data holds moments as float, hence the cast.
        EXPECT_FLOAT_EQ(driver.calls[p].moment, static_cast<float>(-before.m_M[p].m_dValue)) << p;
        EXPECT_FLOAT_EQ(driver.calls[3 + p].moment, static_cast<float>(-beforeLong.m_M[p].m_dValue)) << p;
        // Moments keep their signs; the areas come back.
        EXPECT_EQ(cell.m_Res.m_M[p].m_dValue, before.m_M[p].m_dValue);
        EXPECT_EQ(cell.m_ResLong.m_M[p].m_dValue, beforeLong.m_M[p].m_dValue);
        // The areas are stored face by face as the driver returned them, without an exchange. Call
        // 3 + p answers with areas[p] again because the fake cycles through three rows.
        EXPECT_EQ(cell.m_Res.m_Rein[p].m_dAsNeed[0], driver.areas[p][0]);
        EXPECT_EQ(cell.m_ResLong.m_Rein[p].m_dAsNeed[1], driver.areas[p][1]);
    }
    EXPECT_EQ(driver.calls[1].edge[0], 40);  // mid-span row, faces exchanged
    EXPECT_EQ(driver.calls[1].edge[1], 30);
    // The support row, exchanged: face 1's cover of 60 arrives first.
    EXPECT_EQ(driver.calls[0].edge[0], 60);
    EXPECT_EQ(driver.calls[3].edge[0], 61);

    // The toe designs its transverse direction only; a failed design shows.
    CGRQWRCCaissonSlabSpan toe = Span(0, 0, 1, 2, 10, 20);
    toe.CalMV(0.2);
    cr_test::FakeDriver failing;
    // The mid-span design fails, yet the third position is still run and the failure appears in
    // the result.
    failing.codes[1] = 0;
    EXPECT_EQ(toe.CalAs(data, coversT, coversL, &failing), 0);
    EXPECT_EQ(failing.calls.size(), 3u);
}

TEST(CrSlabSpan, HoggingSlabMomentPutsFace1InTension) {
    // The real section design: the cell's support steel (−246 kN·m) lands
    // on face 1, the slab's tension face under a negative moment.
    CGRQWRCCaissonSlabSpan cell = Span(1, 0, 4, 4, 300, 300);
    cell.CalMV(0.2);
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    data.m_nKind = 2;
    data.m_nShape = 0;
    data.m_fb = 1000;
    data.m_fh = 500;
    data.m_nConGrade = data.m_nConGrades[0] = 30;
    data.m_nZJGrade[0] = data.m_nZJGrade[1] = 3;
    data.m_nGJGrade = 1;
    data.m_nPJMode = 1;
    data.m_bSingleM = 1;
    data.m_bTorsion = 0;
    data.m_bShear = 1;
    data.m_bCrackBack = 0;
    data.m_bYYL = 0;
    data.m_dCover[0] = data.m_dCover[1] = 30;
    data.m_fAlpha1 = data.m_fAlpha2 = 1.0f;
    // Equal covers keep the exchange of faces out of this test, so the result depends on the
    // moment's sign alone.
    const double covers[2][2] = {{40, 40}, {40, 40}};
    // With no driver passed, CalAs uses the real section design.
    ASSERT_EQ(cell.CalAs(data, covers, covers), 1);
    for (const CMTRCSpanRes* r : {&cell.m_Res, &cell.m_ResLong}) {
        // By the stress block with h0 = 460 mm, 246 kN·m needs about 1553 mm². The other face gets
        // just the minimum of 1000 mm², so steel placed on the wrong face fails both limits.
        EXPECT_GT(r->m_Rein[0].m_dAsNeed[1], 1500);
        EXPECT_GT(r->m_Rein[2].m_dAsNeed[1], 1500);
        EXPECT_NEAR(r->m_Rein[0].m_dAsNeed[0], 0.002 * 500 * 1000, 0.5);
    }
}

std::string Rows(const CGRQWRCCaissonSlabSpan& s, int table) {
    CRTF rtf;
    CRTFTable t(&rtf);
    // The widths reappear in the dump and show which column a value stands in. Tables with fewer
    // columns use the leading entries.
    const int w[9] = {900, 1000, 1100, 1050, 1050, 1050, 1050, 1050, 1050};
    switch (table) {
        case 0: s.Out_JSS_SizeTable(&t, 0, w); break;
        case 1: s.Out_JSS_LoadTable(&t, 0, w); break;
        case 2: s.Out_JSS_LoadTableSJ(&t, 0, w); break;
        case 3: s.Out_JSS_MTable(&t, 0, w); break;
        case 4: s.Out_JSS_VTable(&t, 0, w); break;
        default: s.Out_JSS_PJTable(&t, 0, w, 1); break;
    }
    // The table is closed before the document is dumped.
    t.EndTable();
    return crtest::ReportDump(rtf);
}

TEST(CrSlabSpan, ReportRowsByCombinationAndSpanKind) {
    CGRQWRCCaissonSlabSpan seismic = Span(1, 2, 4, 4, 20, 20);
    seismic.nCellNo = 2;
    // The whole dump is compared, so a seismic combination must give the ultimate row and nothing
    // else. Cell number 2 prints as 3.
    EXPECT_EQ(Rows(seismic, 2), "T\n  300: 900m1 3| 1000 承载能力| 1100 设计值| 1050 20.000| 1050 20.000|\n");
    EXPECT_EQ(Rows(seismic, 3).find("正常使用"), std::string::npos);

    CGRQWRCCaissonSlabSpan transient = Span(1, 1, 4, 4, 20, 30);
    // CalLoad had left 20 and 30 here. The new values prove that the row prints these two entries
    // and not the design pair.
    transient.dQ[2] = 11;
    transient.dQ[3] = 12;
    // The moment table lists the longitudinal moments before the transverse ones, so this is its
    // first value column.
    transient.m_ResLong.m_M[0].m_dServiceShort = 1.5;
    EXPECT_NE(Rows(transient, 2).find("900m2 | 1000 正常使用| 1100 标准值| 1050 11.000| 1050 12.000|"),
              std::string::npos);
    EXPECT_NE(Rows(transient, 3).find("1100 标准值| 1050 1.500|"), std::string::npos);
    CGRQWRCCaissonSlabSpan persistent = Span(1, 0, 4, 4, 20, 30);
    persistent.dQ[6] = 7;
    // The m1 on the service cell starts a vertical merge, as the persistent kind has more service
    // rows below; the transient kind has a single one without the mark.
    EXPECT_NE(Rows(persistent, 2).find("900m2 | 1000m1 正常使用| 1100 准永久值| 1050 7.000|"), std::string::npos);
    EXPECT_NE(Rows(persistent, 1).find("1050 1.000| 1050 0.700| 1050 0.600|"), std::string::npos);
    // The load still carries the factor 0.7, but a transient combination prints the partial factor
    // alone.
    EXPECT_EQ(Rows(transient, 1).find("0.700"), std::string::npos);

    CGRQWRCCaissonSlabSpan toe = Span(0, 0, 1, 2, 10, 20);
    toe.CalMV(0.2);
    // Forces the verdict that the report must mark as not satisfied.
    toe.m_Res.m_Rein[0].m_bShearOK = 0;
    const std::string pj = Rows(toe, 5);
    // Seven rows with the stirrups; every row ends in three "---" cells.
    int rows = 0;
    for (std::size_t at = pj.find("  300:"); at != std::string::npos; at = pj.find("  300:", at + 1)) {
        ++rows;
        const std::size_t end = pj.find('\n', at);
        // Each cell " 1050 ---|" takes 10 bytes, so the last 30 are the three longitudinal
        // columns, which a toe does not have. This table puts them last, whereas the moment table
        // checked below puts them first.
        EXPECT_EQ(pj.substr(end - 30, 30), " 1050 ---| 1050 ---| 1050 ---|") << pj.substr(at, end - at);
    }
    EXPECT_EQ(rows, 7);
    EXPECT_NE(pj.find("900m1 前趾|"), std::string::npos);
    EXPECT_NE(pj.find("A`s上~(mm^2~)"), std::string::npos);
    EXPECT_TRUE(pj.find("{#") != std::string::npos && pj.find("不满足}") != std::string::npos) << pj;
    EXPECT_NE(Rows(toe, 3).find("1050 ---| 1050 ---| 1050 ---| 1050 0.000| 1050 0.000| 1050 -26.667|"),
              std::string::npos);
}

TEST(CrSlabSpan, BlockRoundTripAndVersionZero) {
    CGRQWRCCaissonSlabSpan cell = Span(1, 0, 4, 3.5, 20, 25);
    cell.nCellNo = 1;
    cell.dThick = 0.45;
    cell.CalMV(0.2);
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(cell.SaveData(out.get()), 1);
    const std::string bytes = out->Bytes();
    CGRQWRCCaissonSlabSpan back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    back.SaveData(again.get());
    // Saving again and comparing bytes covers the whole block, including values that were rounded
    // when first written as text.
    EXPECT_EQ(again->Bytes(), bytes);
    EXPECT_EQ(back.nCellNo, 1);
    // The text keeps limited decimals, so a computed moment returns within a tolerance.
    EXPECT_NEAR(back.m_ResLong.m_M[0].m_dValue, cell.m_ResLong.m_M[0].m_dValue, 1e-5);

    CGRQWRCCaissonSlabSpan kept = back;
    // A version of 0 is accepted and leaves the span as it was. A block cut in half or a null file
    // gives 0 instead.
    auto zero = calcframe::TextFile::FromBytes("0\n1\n");
    EXPECT_EQ(kept.LoadData(zero.get()), 1);
    EXPECT_EQ(kept.dLy, 3.5);
    auto cut = calcframe::TextFile::FromBytes(bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(kept.LoadData(cut.get()), 0);
    EXPECT_EQ(kept.dLy, 3.5);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
    EXPECT_EQ(cell.SaveData(nullptr), 0);
}

}  // namespace slab_span_test
