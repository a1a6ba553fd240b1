// The caisson member root: defaults, its own section data on copies, the
// section data it prepares, the root block with both section bodies, and
// the shared operations.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/plate_tables.h"

namespace cx_root_test {

// A member that leaves the member-specific steps to the tests.
class Member final : public CGRQWRCChenXiangGJ {
public:
    // Fixed answers stand in for bar choice and crack checks, so the tests exercise what the root
    // itself does.
    void SelectRein() override { ++selects; }
    int CalCrack(double, const double*) override { return 1; }
    int IsCombEmpty() const override { return 1; }
    int selects = 0;
};

// The text stays in memory, so a test can compare it byte for byte, or edit it before loading it
// again.
std::string Saved(Member& m) {
    auto out = calcframe::TextFile::ToMemory();
    m.SaveData(out.get());
    return out->Bytes();
}

// Passes on LoadData's own result, 1 for a block accepted and 0 for one refused, so the tests can
// assert either.
int Loaded(Member& m, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return m.LoadData(in.get());
}

// The data lines of a text, comments skipped.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    auto in = calcframe::TextFile::FromBytes(bytes);
    std::string line;
    // Line ends are stripped whether they are LF or CRLF. Comment lines take no index, so lines[k]
    // is data line k + 1 of the block.
    while (fgets_skip_comment(line, 290, in.get()) != 0) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section data hold raw pointers. A member-wise copy would leave two members sharing one
// record, so the test compares addresses as well as values.
TEST(CrRootMember, DefaultsAndCopiesWithSectionDataOfTheirOwn) {
    Member a;
    EXPECT_EQ(a.m_nJieGou, gravitymodel::CX_QianBi);
    EXPECT_EQ(a.m_nSpare, 1);
    EXPECT_EQ(a.m_dCover1[1][1], 35);
    EXPECT_EQ(a.m_dCover2[0][0], 35);
    EXPECT_EQ(a.m_nBarNum[3][1], 4);
    EXPECT_EQ(a.m_dFaceSetting[0], 20);
    EXPECT_EQ(a.m_dSecFactor[1], 1.0);
    EXPECT_EQ(a.m_nCombGroups, 1);
    EXPECT_EQ(a.SectionDriver(), nullptr);
    // These are assertions that stop the test, because the pointer is dereferenced just below.
    ASSERT_NE(a.BeamData().m_pYYLData, nullptr);
    ASSERT_NE(a.ColumnData().pYYLData, nullptr);

    // Values unlike the defaults show that a copy carries the source's state and is not merely a
    // newly constructed member.
    a.BeamData().m_fh = 550;
    a.BeamData().m_pYYLData->m_nNum[0] = 7;
    a.m_dCover1[0][1] = 45;
    Member b(a);
    EXPECT_EQ(b.BeamData().m_fh, 550);
    EXPECT_EQ(b.m_dCover1[0][1], 45);
    EXPECT_NE(&b.BeamData(), &a.BeamData());
    EXPECT_NE(b.BeamData().m_pYYLData, a.BeamData().m_pYYLData);
    EXPECT_NE(b.ColumnData().pYYLData, a.ColumnData().pYYLData);
    EXPECT_EQ(b.BeamData().m_pYYLData->m_nNum[0], 7);
    // Writing through the copy and reading the source again proves that the storage is separate,
    // which equal values alone would not.
    b.BeamData().m_pYYLData->m_nNum[0] = 3;
    EXPECT_EQ(a.BeamData().m_pYYLData->m_nNum[0], 7);

    // Assignment is tested apart from copy construction because c already has section data of its
    // own, which must take a's values without taking over a's pointer.
    Member c;
    c = a;
    EXPECT_NE(c.BeamData().m_pYYLData, a.BeamData().m_pYYLData);
    EXPECT_EQ(c.BeamData().m_fh, 550);
}

TEST(CrRootSection, InitSecDataFieldsReachTheirLinesAndReadBack) {
    Member m;
    m.m_nSteelGrade = 3;
    m.m_nStirrupGrade = 2;
    m.m_dFaceSetting[0] = 25;
    m.m_dFaceSetting[1] = 30;
    m.m_dSecFactor[0] = 0.85;
    m.m_dSecFactor[1] = 0.7;
    // The record is filled with leftovers on purpose. InitSecData has to clear the slab type,
    // flange, layer height and flags, so that a record used before gives the same section as a new
    // one.
    CLiangJMData data;
    data.m_nSlabType = 3;
    data.m_fbf1 = 900;
    data.m_fdh = 40;
    data.m_dLayerH[1] = 80;
    data.m_bAsb = 1;
    data.m_bCrackBack = 1;
    m.InitSecData(30, data);

    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.SaveData(out.get()), 1);
    const std::string body = out->Bytes();
    const std::vector<std::string> lines = Lines(body);
    // The checks below index up to lines[18], so a shorter text has to stop the test here.
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0].substr(0, 7), "1,0,0,1");  // shear, mode, torsion, flexure
    EXPECT_EQ(lines[1].substr(0, 2), "2,");
    EXPECT_NE(lines[1].find(",0,0"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].substr(0, 6), "0,0,1,") << lines[2];  // line 3 item 3
    // The section library numbers the bottom side first: face 1's setting.
    EXPECT_EQ(lines[4].substr(0, 20), "30.000000,25.000000,") << lines[4];
    // The 2 is the member's stirrup grade and the 30 is the concrete grade passed to InitSecData.
    EXPECT_EQ(lines[5], "0,2,30");
    EXPECT_EQ(lines[6].substr(0, 2), "1,") << lines[6];
    EXPECT_EQ(lines[18].substr(0, 18), "0.850000,0.700000,") << lines[18];  // the α line
    EXPECT_EQ(lines[9].substr(0, 12), "1000.000000,") << lines[9];
    EXPECT_EQ(lines[10], "0.000000,0.000000,0.000000,0.000000,0.000000");

    // Reading into a fresh record checks that writer and reader agree on the place of a value,
    // which the text comparisons above cannot show.
    CLiangJMData back;
    auto in = calcframe::TextFile::FromBytes(body);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(back.m_bShear, 1);
    EXPECT_EQ(back.m_bTorsion, 0);
    EXPECT_EQ(back.m_bFlexure, 1);
    EXPECT_EQ(back.m_nKind, 2);
    EXPECT_EQ(back.m_nSlabType, 0);
    EXPECT_EQ(back.m_nShape, 0);
    EXPECT_EQ(back.m_nPJMode, 1);
    EXPECT_EQ(back.m_dCover[0], 30);
    EXPECT_EQ(back.m_dCover[1], 25);
    EXPECT_EQ(back.m_nGJGrade, 2);
    EXPECT_EQ(back.m_nConGrade, 30);
    // The member has one steel grade, 3, which goes to both sides of the section.
    EXPECT_EQ(back.m_nZJGrade[0], 3);
    EXPECT_EQ(back.m_nZJGrade[1], 3);
    EXPECT_EQ(back.m_bSingleM, 1);
    EXPECT_EQ(back.m_fb, 1000);
    EXPECT_EQ(back.m_fbf1, 0);
    EXPECT_EQ(back.m_fdh, 0);
    EXPECT_FLOAT_EQ(back.m_fAlpha1, 0.85f);
    EXPECT_FLOAT_EQ(back.m_fAlpha2, 0.7f);
    EXPECT_EQ(back.m_nConGrades[0], 30);
    EXPECT_EQ(back.m_bYYL, 0);
    EXPECT_EQ(back.m_bCrossBeam, 0);
    EXPECT_EQ(back.m_bCrackBack, 0);
    EXPECT_EQ(back.m_dLayerH[1], 0);
    EXPECT_EQ(back.m_bAsb, 0);
}

TEST(CrRootBlock, RoundTripWithBothSectionBodiesAndTheVersionOneKind) {
    Member m;
    m.SetName("前墙");
    // This kind differs from the constructed one, so the check after loading can tell whether the
    // kind was restored.
    m.m_nJieGou = gravitymodel::CX_HengGe;
    m.m_nSpare = 0;
    m.m_dCover1[0][1] = 45;
    m.m_dCover2[1][0] = 50;
    m.m_nBarNum[2][1] = 6;
    m.m_dFaceSetting[1] = 25;
    m.m_dSecFactor[0] = 0.9;
    m.BeamData().m_fh = 450;
    m.ColumnData().fH = 420;
    const std::string bytes = Saved(m);

    Member back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    // Saving the loaded member again compares all stored values at once, including those not
    // asserted one by one below.
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_szName, "前墙");
    // Version 2 leaves the member kind as constructed.
    EXPECT_EQ(back.m_nJieGou, gravitymodel::CX_QianBi);
    EXPECT_EQ(back.m_nSpare, 0);
    EXPECT_EQ(back.m_dCover1[0][1], 45);
    EXPECT_EQ(back.m_dCover2[1][0], 50);
    EXPECT_EQ(back.m_nBarNum[2][1], 6);
    EXPECT_EQ(back.BeamData().m_fh, 450);
    EXPECT_EQ(back.ColumnData().fH, 420);

    // Version 1 reads the member kind from line 4.
    std::string v1 = bytes;
    // The version is the first character of the block, so swapping that digit is enough to have
    // the rest read by the older rules.
    v1.replace(0, 1, "1");
    const std::size_t line4 = v1.find("\n0\n", v1.find('\n', v1.find('\n') + 1));
    ASSERT_NE(line4, std::string::npos);
    // Kind 5 goes in front of the spare value on the same line, the layout that version 1 expects.
    v1.replace(line4, 3, "\n5,0\n");
    Member old;
    ASSERT_EQ(Loaded(old, v1), 1);
    EXPECT_EQ(old.m_nJieGou, gravitymodel::CX_ZongGe);
    EXPECT_EQ(old.m_nSpare, 0);

    // A block cut inside the section bodies leaves the member as it was.
    Member cut;
    // A loader that stored values while reading would leave 45 and the saved name here. The
    // defaults show that nothing is taken over until the whole block has been read.
    EXPECT_EQ(Loaded(cut, bytes.substr(0, bytes.size() / 2)), 0);
    EXPECT_EQ(cut.m_dCover1[0][1], 35);
    EXPECT_EQ(cut.m_szName, "");
    Member none;
    // Version 0 is accepted with nothing read, so the name after it is ignored. The slab's own
    // block, by contrast, refuses version 0.
    EXPECT_EQ(Loaded(none, "0\nname\n"), 1);
    EXPECT_EQ(none.m_szName, "");
}

TEST(CrRootBlock, NamesAreEscapedAndCut) {
    Member m;
    // The leading ## has to survive a reader that skips comment lines, and the 302 bytes test the
    // length limit.
    m.m_szName = "##" + std::string(300, 'a');
    const std::string bytes = Saved(m);
    Member back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    // The expected text is cut from the unescaped name, so escaping must not use up any of the
    // limit.
    EXPECT_EQ(back.m_szName, ("##" + std::string(300, 'a')).substr(0, CMTRCGouJian::kNameBytes));
}

// The ratio is As / (2 · cover · 1000), held between 0.01 and 0.1. With cover 50 the area is
// 100000: As 500 gives 0.005, raised to 0.01, and 20000 gives 0.2, lowered to 0.1. As 1000 and
// 10000 fall exactly on the limits.
TEST(CrRootRatio, EffectiveRatioWithinItsLimits) {
    struct Case {
        double cover, As, ratio;
    } cases[] = {{50, 500, 0.01}, {50, 20000, 0.1}, {50, 1000, 0.01}, {50, 10000, 0.1}, {35, 1000, 1000 / 70000.0}};
    for (const Case& c : cases) {
        double ate = 0;
        EXPECT_NEAR(CGRQWRCChenXiangGJ::GetRoulte(c.cover, c.As, nullptr, &ate), c.ratio, 1e-12) << c.As;
        EXPECT_EQ(ate, 2 * c.cover * 1000);
    }
    // The area output is optional, so a null pointer is passed for it here.
    EXPECT_NEAR(CGRQWRCChenXiangGJ::GetRoulte(35, 1000, nullptr, nullptr), 0.01429, 1e-5);
    // A given height replaces twice the cover: 40 · 1000 = 40000, and 2000 / 40000 = 0.05. The
    // cover of 35 would have given 70000.
    double given = 40, ate = 0;
    EXPECT_NEAR(CGRQWRCChenXiangGJ::GetRoulte(35, 2000, &given, &ate), 0.05, 1e-12);
    EXPECT_EQ(ate, 40000);
    // A cover of 0 without a given area: the lower limit, not NaN.
    const double zero = CGRQWRCChenXiangGJ::GetRoulte(0, 1000, nullptr, &ate);
    // Dividing 1000 by a zero area gives infinity, which a plain clamp would turn into the upper
    // limit 0.1. The zero area therefore needs a case of its own.
    EXPECT_EQ(zero, 0.01);
    EXPECT_EQ(ate, 0);
}

// The two faces are searched separately, so the returned record can combine areas from different
// spans, and span and pos report the source for each face.
TEST(CrRootGoverning, GetReinMaxByMode) {
    std::vector<CMTRCSpanFinal> spans(3);
    spans[0].m_Rein[1].m_dAsNeed[0] = 400;
    spans[2].m_Rein[1].m_dAsNeed[0] = 500;
    spans[1].m_Rein[1].m_dAsNeed[1] = 300;
    spans[0].m_Rein[0].m_dAsNeed[0] = 700;  // left support
    spans[2].m_Rein[2].m_dAsNeed[0] = 700;  // right support, a tie
    spans[1].m_Rein[0].m_dAsNeed[1] = 800;
    spans[1].m_Rein[2].m_dAsNeed[1] = 600;
    int span[2] = {-1, -1}, pos[2] = {-1, -1};

    CMTReinResBase mid = CGRQWRCChenXiangGJ::GetReinMax(1, spans, span, pos);
    EXPECT_EQ(mid.m_dAsNeed[0], 500);
    EXPECT_EQ(mid.m_dAsNeed[1], 300);
    EXPECT_EQ(span[0], 2);
    EXPECT_EQ(span[1], 1);
    EXPECT_EQ(pos[0], 1);

    // Mode 2 compares the supports of the spans, inner ones included. On face 1 the middle span's
    // left support, 800, therefore beats its right support, 600.
    CMTReinResBase support = CGRQWRCChenXiangGJ::GetReinMax(2, spans, span, pos);
    EXPECT_EQ(span[0], 2);  // the tie takes the right support
    EXPECT_EQ(pos[0], 2);
    EXPECT_EQ(support.m_dAsNeed[0], 700);
    EXPECT_EQ(span[1], 1);
    EXPECT_EQ(pos[1], 0);
    EXPECT_EQ(support.m_dAsNeed[1], 800);

    spans[0].m_Rein[2].m_dAsNeed[1] = 900;
    // Mode 3 leaves out the two outer supports, so both 700s on face 0 drop out. No area was set
    // at the inner supports there, and that tie is reported as span 1, position 0. On face 1 the
    // new 900 beats 800.
    CMTReinResBase between = CGRQWRCChenXiangGJ::GetReinMax(3, spans, span, pos);
    EXPECT_EQ(span[0], 1);
    EXPECT_EQ(pos[0], 0);
    EXPECT_EQ(span[1], 0);
    EXPECT_EQ(pos[1], 2);
    EXPECT_EQ(between.m_dAsNeed[1], 900);

    // Mode 3 on a single span, an unknown mode and no spans: the empty
    // record, the pointers untouched.
    const std::vector<CMTRCSpanFinal> one(1, spans[0]);
    const std::pair<int, const std::vector<CMTRCSpanFinal>*> empties[] = {{3, &one}, {4, &spans}};
    for (const auto& [mode, run] : empties) {
        // No search yields -7, so any write to the outputs would show.
        int s[2] = {-7, -7}, p[2] = {-7, -7};
        const CMTReinResBase empty = CGRQWRCChenXiangGJ::GetReinMax(mode, *run, s, p);
        EXPECT_EQ(empty.m_dAsNeed[0], 0);
        EXPECT_EQ(empty.m_dAsNeed[1], 0);
        EXPECT_EQ(s[0], -7);
        EXPECT_EQ(p[1], -7);
    }
    // With no spans, null output pointers are accepted as well.
    EXPECT_EQ(CGRQWRCChenXiangGJ::GetReinMax(1, {}, nullptr, nullptr).m_dAsNeed[0], 0);
}

TEST(CrRootCrack, SpanWidthsKeptOnTheTensionFaceTheOtherFaceGetsItsBars) {
    CMTRCSpanRes res;
    res.m_M[0].m_dService[2] = -20;  // signFlag 0: face 1 in tension
    res.m_M[1].m_dService[2] = 15;   // face 0
    res.m_M[2].m_dService[2] = 0;    // face 0
    for (int k = 0; k < 3; ++k) {
        // There are three records to a row, so row 2 starts at 6. The widths are 0.10, 0.11 and
        // 0.12 for positions 0 to 2.
        res.m_Crack[6 + k].m_dWmax = 0.1 + k * 0.01;
        res.m_Crack[6 + k].m_strRein = "checked";
    }
    CMTRCSpanFinal final;
    for (int k = 0; k < 3; ++k) {
        final.m_Rein[k].m_dAsReal[0] = 800;
        final.m_Rein[k].m_dAsReal[1] = 1000;
        final.m_Rein[k].m_strRein[0] = "4D16";
        final.m_Rein[k].m_strRein[1] = "5D16";
    }
    // The first index is 0 for mid-span and 1 for supports, the second is the face. Support face 0
    // uses 50, giving 2 · 50 · 1000 = 100000, and mid-span face 1 uses 40, giving 80000.
    const double covers[2][2] = {{30, 40}, {50, 60}};
    CGRQWRCChenXiangGJ::GetSpanWmax(1, 4, 2, covers, nullptr, res, final, 0);
    const auto idx = [](int k, int s) { return CMTRCSpanFinal::CrackIndex(2, k, s); };
    EXPECT_EQ(final.m_Crack[idx(0, 1)].m_dWmax, 0.1);
    EXPECT_EQ(final.m_nCrackCraft[idx(0, 1)], 1);
    EXPECT_EQ(final.m_nCrackComb[idx(0, 1)], 4);
    EXPECT_EQ(final.m_Crack[idx(1, 0)].m_strRein, "checked");
    EXPECT_DOUBLE_EQ(final.m_Crack[idx(2, 0)].m_dWmax, 0.1 + 2 * 0.01);
    // Compression faces: the final's bars, ρte on the position's cover row.
    const CMTCrackRes& other = final.m_Crack[idx(0, 0)];
    EXPECT_EQ(other.m_dAs, 800);
    EXPECT_EQ(other.m_strRein, "4D16");
    EXPECT_EQ(other.m_dAte, 100000);
    // 800 / 100000 is 0.008, raised to the lower limit 0.01.
    EXPECT_EQ(other.m_dRouTe, 0.01);
    EXPECT_EQ(final.m_Crack[idx(1, 1)].m_dAte, 80000);
    EXPECT_NEAR(final.m_Crack[idx(1, 1)].m_dRouTe, 1000 / 80000.0, 1e-12);
    // No combination produced a width on a compression face, so its group stays at -1.
    EXPECT_EQ(final.m_nCrackCraft[idx(0, 0)], -1);

    // A narrower width does not replace a kept one; signFlag 1 turns the faces.
    res.m_Crack[6].m_dWmax = 0.05;
    CGRQWRCChenXiangGJ::GetSpanWmax(2, 5, 2, covers, nullptr, res, final, 0);
    // 0.05 is less than the 0.1 already kept, so the record still names combination 4 and not 5.
    EXPECT_EQ(final.m_nCrackComb[idx(0, 1)], 4);
    // A fresh final has no earlier width to beat, so 0.05 is kept this time. The moment of -20 now
    // falls on face 0 and the 15 on face 1.
    CMTRCSpanFinal flipped;
    CGRQWRCChenXiangGJ::GetSpanWmax(0, 0, 2, covers, nullptr, res, flipped, 1);
    EXPECT_EQ(flipped.m_Crack[idx(0, 0)].m_dWmax, 0.05);
    EXPECT_DOUBLE_EQ(flipped.m_Crack[idx(1, 1)].m_dWmax, 0.1 + 0.01);
}

TEST(CrRootPanel, CalSlabMVUniformTriangularAndHingedTop) {
    double M[2][3], V[2][2];
    // Equal loads: the uniform table alone.
    const double uniform[2] = {10, 10};
    ASSERT_EQ(CGRQWRCChenXiangGJ::CalSlabMV(0, 4, 3, 0.2, uniform, M, V), 1);
    float mx, my, mx0, my0;
    // The table works in float, hence the float comparisons below although M holds doubles.
    BEM_PLT().G4(4, 3, 10, 0.2f, mx, my, mx0, my0);
    EXPECT_FLOAT_EQ(M[0][1], mx);
    EXPECT_FLOAT_EQ(M[1][1], my);
    EXPECT_FLOAT_EQ(M[0][0], mx0);
    EXPECT_FLOAT_EQ(M[0][2], mx0);
    EXPECT_FLOAT_EQ(M[1][0], my0);
    EXPECT_FLOAT_EQ(M[1][2], my0);
    double v[4];
    CMTJGJSFunction::Cal_V_4G_Ban(4, 3, 10, 10, v);
    // The shear routine lists the two ends of a direction in the opposite order to V, so the
    // indices cross within each pair.
    EXPECT_EQ(V[0][0], v[1]);
    EXPECT_EQ(V[0][1], v[0]);
    EXPECT_EQ(V[1][0], v[3]);
    EXPECT_EQ(V[1][1], v[2]);

    // Hinged top: no top moment.
    const double trapezoid[2] = {5, 20};
    ASSERT_EQ(CGRQWRCChenXiangGJ::CalSlabMV(1, 4, 3, 0.2, trapezoid, M, V), 1);
    // In the y direction index 0 is the top edge and index 2 the bottom. The hinge removes the top
    // moment, while the fixed bottom keeps a negative one.
    EXPECT_EQ(M[1][0], 0);
    EXPECT_LT(M[1][2], 0);

    // Fixed edges, a triangle 0 at the top and q at the bottom, ly/lx 0.5:
    // the clamped beam under a triangle, −q·ly²/20 at the loaded bottom and
    // −q·ly²/30 at the top.
    const double q = 30, ly = 2;
    const double triangle[2] = {0, q};
    ASSERT_EQ(CGRQWRCChenXiangGJ::CalSlabMV(0, 4, ly, 0, triangle, M, V), 1);
    // With q = 30 and ly = 2 the beam values are -6 at the bottom and -4 at the top. The 3 %
    // allowance, 0.18 and 0.12, leaves room for the difference between a plate and a beam.
    EXPECT_NEAR(M[1][2], -q * ly * ly / 20, 0.03 * q * ly * ly / 20);
    EXPECT_NEAR(M[1][0], -q * ly * ly / 30, 0.03 * q * ly * ly / 30);
}

}  // namespace cx_root_test
