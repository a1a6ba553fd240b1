// The beam calculation data: its record in every version, the bounds of
// its counts, the precast length of each span and the section refresh.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <piermodel/read_check.h>

#include "piercalc/js_base_liang.h"

namespace js_base_liang_test {

// The save result is checked without stopping the test. Comparing the bytes of two calls is how
// the tests below show that an object came back equal or was left untouched.
std::string Saved(CJsBase_Liang& d) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(d.SaveData(out.get()), 1);
    return out->Bytes();
}

// Passes LoadData's result on unchecked, because some tests need 1 and others need the refusal, 0.
int Load(CJsBase_Liang& d, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return d.LoadData(in.get());
}

// A record written as a writer of `version` wrote it: no span lines before
// version 1, no pile-cap material before version 2.
std::string OlderRecord(CJsBase_Liang& d, int version) {
    auto f = calcframe::TextFile::ToMemory();
    // The qualified call writes only the base class's part of the record; the lines that follow
    // are spelled out here so that they can differ by version.
    d.CGzJsBase_GJ::SaveData(f.get());
    f->Printf("%f,%f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%f\n", d.m_fF3, d.m_fF4, d.m_bLowerCrossBeam,
              d.m_nConstruction, d.m_nLeftEnd, d.m_nRightEnd, 0, 0, d.m_nH, 0, 0, 0, 0, d.m_fG1, d.m_fG2);
    // Prints exactly the text that OlderVersionsReadWhatTheyHold searches for as its spring line.
    // Change a value here and that search string must change too.
    f->Printf("%d,%d,%d,%d,%d,%d,%f,%d,%f,%d,%d,%d,%d,%f,%d\n", 0, 0, 1, 0, 0, 0, 0.4, 0, 0.0, 0, 1, 1, 0, 0.4, 0);
    // The version is the last number of this line. The panel count is a fixed 10, whereas the loop
    // further down writes two panels per span, so 6 for three spans.
    f->Printf("%d,%d,%d,%d,%d,%f,%f,%d\n", static_cast<int>(d.m_Spans.size()), 10, d.m_nZMNum, 0, 0, 50.0, 24.0,
              version);
    f->Printf("%d,%d,%d,%d,%d,%d,%f,%f,%d,%d\n", 1, 1, 1, 1, 1, 1, 4.5, 4.5, 0, 0);
    // Below version 1 only the base part of a span is written. m_bHaveLiang is then absent from
    // the record, which is why the reading test expects 1 there although Spans sets 0.
    for (CGzJs_LiangKua& span : d.m_Spans) {
        if (version >= 1)
            span.SaveKuaData(f.get());
        else
            span.CPDQWLiang::SaveData(f.get());
    }
    for (std::size_t i = 0; i < 2 * d.m_Spans.size(); ++i) CGzJs_Grid_of_Liang().SaveGridData(f.get());
    if (version >= 2) d.m_MatCap.Save_Data(f.get());
    for (int i = 0; i < d.m_nZMNum; ++i) d.m_ZMs[static_cast<std::size_t>(i)].SaveJsZMData(f.get());
    // These options are written for every version, even those whose reader is expected to replace
    // them. That lets the test tell a replaced value from one that was read.
    f->Printf("%d,%d,%f,%f,%f,%d,%f,%d,%d\n", 0, 0, 0.5, 0.5, 5.0, d.m_nM4, d.m_fM5, d.m_nM6, d.m_nM7);
    return f->Bytes();
}

// Builds n spans of 6 m end to end on n + 1 supports; span 2 runs from 12 to 18. m_bHaveLiang is
// set to 0, unlike the 1 seen when the record lacks it, so a lost flag shows up after loading.
CJsBase_Liang Spans(int n) {
    CJsBase_Liang d;
    d.m_nSpanNum = n;
    d.m_nZMNum = n + 1;
    // Both counts must be set before this call, because the loop below indexes the span list that
    // it sizes.
    d.ResetData_All();
    for (int i = 0; i < n; ++i) {
        CGzJs_LiangKua& span = d.m_Spans[static_cast<std::size_t>(i)];
        span.XS = 6.0 * i;
        span.XE = 6.0 * (i + 1);
        span.m_bHaveLiang = 0;
    }
    d.ResetData_JieGou();  // the spans added last take their shapes
    return d;
}

// Sets values at several depths of the record, then checks them one by one. Saving the loaded
// object again and comparing bytes covers the written fields that have no expectation of their
// own.
TEST(PcBeamDataRecord, SevenSpansRoundTripWithTheirPanelsAndSupports) {
    CJsBase_Liang d = Spans(7);
    d.m_fSpringSpacing = 0.75f;
    d.m_nM4 = 0;
    d.m_fM5 = 0.5f;
    d.m_ZMs[3].XOFF = 0.125;
    const std::string bytes = Saved(d);
    CJsBase_Liang back;
    // Raised beforehand so that the check for 0 near the end proves that loading clears it.
    back.m_bReadRequest = 1;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(back.m_nSpanNum, 7);
    EXPECT_EQ(back.m_Spans.size(), 7u);
    EXPECT_EQ(back.m_Grids.size(), 14u);
    EXPECT_EQ(back.m_ZMs.size(), 8u);
    EXPECT_EQ(back.m_nZMNum, 8);
    EXPECT_FLOAT_EQ(back.m_fSpringSpacing, 0.75f);
    EXPECT_EQ(back.m_nM4, 0);
    EXPECT_FLOAT_EQ(back.m_Spans[2].m_fZXJJ, 6.0f);  // from the beam's end points
    EXPECT_EQ(back.m_Spans[2].m_bHaveLiang, 0);
    EXPECT_DOUBLE_EQ(back.m_ZMs[3].XOFF, 0.125);
    EXPECT_EQ(back.m_bReadRequest, 0);
    EXPECT_EQ(Saved(back), bytes);
}

// Writes the same beam as versions 0 to 3 and checks which fields come from the record and which
// fall back to defaults. The options are given values other than the old ones, for example m_fM5 =
// 0.5 against 0.05, so the two outcomes cannot be confused.
TEST(PcBeamDataRecord, OlderVersionsReadWhatTheyHold) {
    CJsBase_Liang d = Spans(3);
    d.m_nM4 = 0;
    d.m_fM5 = 0.5f;
    d.m_nM6 = 1;
    d.m_nM7 = 1;
    d.m_MatCap.GAMA = 30.0;
    // Line 2 holds the spring spacing twice: the second copy is the one kept.
    const std::string spring = "0,0,1,0,0,0,0.400000,0,0.000000,0,1,1,0,0.400000,0\n";
    std::string twice = OlderRecord(d, 3);
    // Must hold before the replacement, since replace needs a valid position.
    ASSERT_NE(twice.find(spring), std::string::npos);
    twice.replace(twice.find(spring), spring.size(), "0,0,1,0,0,0,0.400000,0,0.000000,0,1,1,0,2.500000,0\n");
    CJsBase_Liang spaced;
    ASSERT_EQ(Load(spaced, twice), 1);
    EXPECT_FLOAT_EQ(spaced.m_fSpringSpacing, 2.5f);

    for (int version : {0, 1, 2, 3}) {
        SCOPED_TRACE(version);
        CJsBase_Liang back;
        ASSERT_EQ(Load(back, OlderRecord(d, version)), 1);
        ASSERT_EQ(back.m_Spans.size(), 3u);
        // Up to version 2 the last line's options take their old values.
        if (version <= 2) {
            EXPECT_EQ(back.m_nM4, 1);
            EXPECT_FLOAT_EQ(back.m_fM5, 0.05f);
            EXPECT_EQ(back.m_nM6, 0);
            EXPECT_EQ(back.m_nM7, 0);
        } else {
            EXPECT_EQ(back.m_nM7, 1);
        }
        // The cap material enters the record with version 2. Older records leave 25, not the 30
        // set above.
        EXPECT_DOUBLE_EQ(back.m_MatCap.GAMA, version >= 2 ? 30.0 : 25.0);
        EXPECT_EQ(back.m_Spans[1].m_bHaveLiang, version >= 1 ? 0 : 1);
        EXPECT_EQ(back.m_ZMs.size(), 4u);
    }
}

// Five spans need six supports, but ten are stored. Loading keeps all ten entries and their
// offsets, while m_nZMNum comes back as 5 + 1 = 6.
TEST(PcBeamDataRecord, SupportsBeyondTheSpansAreKeptAndCountsAreBounded) {
    CJsBase_Liang d = Spans(5);
    d.m_nZMNum = 10;
    d.m_ZMs.resize(10);
    d.m_ZMs[9].XOFF = 0.5;
    const std::string bytes = Saved(d);
    CJsBase_Liang back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(back.m_ZMs.size(), 10u);
    EXPECT_EQ(back.m_nZMNum, 6);
    EXPECT_DOUBLE_EQ(back.m_ZMs[9].XOFF, 0.5);

    // Line 3 holds the counts: spans, panels, supports.
    const std::string line3 = "5,10,10,0,0,50.000000,24.000000,3\n";
    const std::size_t at = bytes.find(line3);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* counts;
        const char* fault;
    };
    // The first count breaks the limit on supports itself. The second, 1000, passes that limit but
    // is more than the lines left in the record can hold. Span counts 0 and 31 lie just outside 1
    // to 30.
    const Case cases[] = {
        {"5,10,1000000000", "支座数"},
        {"5,10,1000", "超出余下的行"},
        {"0,10,10", "梁跨数"},
        {"31,10,10", "梁跨数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        std::string damaged = bytes;
        damaged.replace(at, std::string("5,10,10").size(), c.counts);
        CJsBase_Liang target = Spans(2);
        // The target is a usable beam before the load. Equal bytes afterwards show that a refused
        // record changes nothing, not even the parts ahead of the bad line.
        const std::string before = Saved(target);
        // Not handed to Load, so it has to exist before the call in order to pick up the first
        // fault reported while reading.
        pier::ReadCheck check;
        EXPECT_EQ(Load(target, damaged), 0);
        EXPECT_NE(check.First().find(c.fault), std::string::npos) << check.First();
        EXPECT_EQ(Saved(target), before);
    }
    // A record cut short is refused whole.
    CJsBase_Liang target = Spans(2);
    EXPECT_EQ(Load(target, bytes.substr(0, bytes.size() / 2)), 0);
    EXPECT_EQ(target.m_Spans.size(), 2u);
    EXPECT_EQ(target.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

// A span loses half a cap width at each end, shifted by the cap's offset, and gains its bearing
// lengths. The offset of 0.1 makes the two sides differ, 0.7 at a span's left and 0.5 at its
// right, so swapped sides would be noticed.
TEST(PcBeamDataPrecast, LengthsFollowTheEndFormsAndTheCaps) {
    // Three 6 m spans on caps 1.2 m wide set 0.1 m off, bearings 0.15 m.
    auto beam = [](int leftEnd, int rightEnd) {
        CJsBase_Liang d;
        d.m_nKind = 0;
        d.m_nSpanNum = 3;
        d.ResetData_All();
        d.m_nLeftEnd = leftEnd;
        d.m_nRightEnd = rightEnd;
        for (CGzJs_LiangKua& span : d.m_Spans) {
            span.m_fZXJJ = 6.0f;
            span.LS = span.LE = 0.15;
        }
        for (CGzJs_ZM_of_Liang& cap : d.m_ZMs) {
            cap.B = 1.2;
            cap.XOFF = 0.1;
        }
        return d;
    };
    struct Case {
        int leftEnd, rightEnd;
        float lengths[3];
    };
    // End form 0 leaves no precast length in the outer span, while forms 2 and 3 treat it like an
    // inner one. Form 1 gives the outer span its full 6 m. Its neighbour is cut at the far side
    // only: 6 - 0.5 + 0.15 = 5.65 on the left, 6 - 0.7 + 0.15 = 5.45 on the right.
    const Case cases[] = {
        // 6 − (0.6 + 0.1) − (0.6 − 0.1) + 0.15 + 0.15 = 5.1 between two caps.
        {0, 0, {0.0f, 5.1f, 0.0f}},
        {2, 3, {5.1f, 5.1f, 5.1f}},
        // An overhang: no deduction at the simple support's side.
        {1, 2, {6.0f, 6.0f - 0.5f + 0.15f, 5.1f}},
        {0, 1, {0.0f, 6.0f - 0.7f + 0.15f, 6.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftEnd << "/" << c.rightEnd);
        CJsBase_Liang d = beam(c.leftEnd, c.rightEnd);
        ASSERT_EQ(d.Get_KuaLen_YZ(), 1);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(d.m_Spans[static_cast<std::size_t>(j)].m_fLenYZ, c.lengths[j], 1e-5) << j;
    }
    // A cap without cut-back deducts nothing on a transverse beam, but does
    // on a longitudinal one (by its length along the beam).
    CJsBase_Liang d = beam(2, 2);
    // Cap 1 is the left support of span 1. Both its deduction of 0.7 and the bearing of 0.15 at
    // that end drop out, leaving 5.65.
    d.m_ZMs[1].BV = 1;
    d.Get_KuaLen_YZ();
    EXPECT_NEAR(d.m_Spans[1].m_fLenYZ, 6.0 - 0.5 + 0.15, 1e-5);
    d.m_nKind = 1;
    d.m_bFromModel = 0;
    for (CGzJs_ZM_of_Liang& cap : d.m_ZMs) cap.L = 1.2;
    d.Get_KuaLen_YZ();
    EXPECT_NEAR(d.m_Spans[1].m_fLenYZ, 5.1, 1e-5);
    // Over lower cross beams from the model: their width.
    d.m_bFromModel = 1;
    d.m_bLowerCrossBeam = 1;
    // Half of 0.8 is 0.4, shifted by the offset to 0.5 and 0.3, so the length is 6 - 0.5 - 0.3 +
    // 0.3 = 5.5.
    for (CGzJs_ZM_of_Liang& cap : d.m_ZMs) cap.m_fHLWidth = 0.8f;
    d.Get_KuaLen_YZ();
    EXPECT_NEAR(d.m_Spans[1].m_fLenYZ, 6.0 - 0.5 - 0.3 + 0.15 + 0.15, 1e-5);
    // Caps wider than the span: nothing is left to precast.
    for (CGzJs_ZM_of_Liang& cap : d.m_ZMs) cap.m_fHLWidth = 20.0f;
    d.Get_KuaLen_YZ();
    EXPECT_EQ(d.m_Spans[1].m_fLenYZ, 0.0f);
}

// Stage 0 is the section without the composite part, stage 1 the half-composite and stage 2 the
// full one. The section gives millimetre units and the span stores metres: area times 1e-6,
// inertia times 1e-12, distance times 0.001.
TEST(PcBeamDataSections, StagesAreTheSectionsScaledAndCodesFollowTheKind) {
    CJsBase_Liang d;
    d.m_nKind = 0;
    d.m_nConstruction = 1;
    d.m_bLowerCrossBeam = 1;
    d.m_nSpanNum = 2;
    d.ResetData_All();
    d.m_Spans[0].m_fHXJ_BDH = 120.0f;
    EXPECT_EQ(d.GetType_BanDieHe(), 1);
    d.ResetData_JieGou();
    // A reference into the span list, taken after ResetData_All has sized it. The checks after the
    // second ResetData_JieGou read the new values through it.
    CGzJs_LiangKua& span = d.m_Spans[0];
    double a = 0, i = 0, y = 0;
    span.sect.GetJieMianCS_NoDieHe(a, i, y);
    EXPECT_DOUBLE_EQ(span.m_dA[0], a * 1e-6);
    EXPECT_DOUBLE_EQ(span.m_dI[0], i * 1e-12);
    EXPECT_DOUBLE_EQ(span.m_dY[0], y * 0.001);
    // Each call overwrites a, i and y, so a stage must be compared before the next call. The
    // thickness is the 120 set in m_fHXJ_BDH above.
    span.sect.GetJieMianCS_BanDieHe(a, i, y, 120.0);
    EXPECT_DOUBLE_EQ(span.m_dA[1], a * 1e-6);
    EXPECT_DOUBLE_EQ(span.m_dI[1], i * 1e-12);
    span.sect.GetJieMianCS_QuanDiHe(a, i, y);
    EXPECT_DOUBLE_EQ(span.m_dA[2], a * 1e-6);
    // y comes from the full section here: stage 1 shares its distance with stage 2 and not with
    // the half-composite section computed before.
    EXPECT_DOUBLE_EQ(span.m_dY[1], y * 0.001);
    EXPECT_DOUBLE_EQ(span.m_dY[2], y * 0.001);
    EXPECT_EQ(d.m_nStructCode1, 1);
    EXPECT_EQ(d.m_nStructCode3, 1);

    // Without the half-composite stage the layer goes and stage 1 is stage 0.
    d.m_nOrder = 1;
    EXPECT_EQ(d.GetType_BanDieHe(), 2);
    d.ResetData_JieGou();
    EXPECT_EQ(span.m_fHXJ_BDH, 0.0f);
    EXPECT_DOUBLE_EQ(span.m_dA[1], span.m_dA[0]);
    EXPECT_DOUBLE_EQ(span.m_dI[1], span.m_dI[0]);
    d.m_nKind = 1;
    EXPECT_EQ(d.GetType_BanDieHe(), 0);

    struct Codes {
        int kind, construction, model, c1, c2, c3;
    };
    // The second and third codes agree in every row: 2 for kind 3, otherwise the model's value.
    // The first code takes the same value when m_nConstruction is 1 and is 0 without it.
    for (const Codes& c : {Codes{3, 1, 1, 2, 2, 2}, Codes{3, 0, 0, 0, 2, 2}, Codes{0, 0, 0, 0, 0, 0},
                           Codes{1, 0, 1, 0, 1, 1}}) {
        d.m_nKind = c.kind;
        d.m_nConstruction = c.construction;
        d.m_nModel = c.model;
        d.ResetData_JieGou();
        EXPECT_EQ((std::vector<int>{d.m_nStructCode1, d.m_nStructCode2, d.m_nStructCode3}),
                  (std::vector<int>{c.c1, c.c2, c.c3})) << c.kind << c.construction << c.model;
    }
}

TEST(PcBeamDataKinds, PredicatesAndBerthingSides) {
    CJsBase_Liang d;
    EXPECT_TRUE(d.IsPaiJia() && d.IsHengXiangLiang());
    d.m_nKind = 1;
    d.m_bRearEdge = 1;
    EXPECT_TRUE(d.IsHouBianLiang());
    // The rear edge flag alone is not enough; the beam counts as a front one only once
    // m_bFrontEdge is set as well.
    EXPECT_FALSE(d.IsHouBL_As_QianBL());
    d.m_bFrontEdge = 1;
    EXPECT_TRUE(d.IsQianBianLiang() && d.IsHouBL_As_QianBL());
    d.m_nL2 = 1;
    d.m_nR1 = 0;
    d.SetKaoChuanState();
    EXPECT_EQ(d.m_bLeftBerthing, 1);
    EXPECT_EQ(d.m_bRightBerthing, 0);
    d.m_nR2 = 3;
    // Expected to follow m_nR2 directly, with no second SetKaoChuanState after the change.
    EXPECT_EQ(d.HaveKaoChuan(1), 1);
}

}  // namespace js_base_liang_test
