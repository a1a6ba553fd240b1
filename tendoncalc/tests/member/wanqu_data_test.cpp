/*
 * Checks a member object and its text form: the constructor's defaults, the lines of the body,
 * round trips through a file, refusal of damaged input, and the check that names the first
 * unusable field. ChangedMember supplies an object unlike the defaults, ExpectSameMember compares
 * two objects field by field, and BodyBytes gives the text without the tag line that a saved file
 * starts with. Saving and loading answer 1 on success, 0 when nothing was written or the file is
 * absent, and -1 when the content is refused.
 */
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>

#include "support/golden.h"
#include "support/member_files.h"
#include "tendoncalc/wanqu_data.h"

namespace {

namespace tct = tendoncalc::testing;

// Every member field away from its default, with row counts 2, 1, 2, 1.
CWanQuData ChangedMember() {
    CWanQuData d;
    d.nTensionMethod = 0;
    // The values have at most six decimals, the precision the file prints, so the text gives back
    // the same number and ExpectSameMember can compare without a tolerance.
    d.dSigconCoef = 0.7;
    d.fShrinkageStrain = 2.5f;
    d.fCreepCoef = 1.75f;
    d.fTimeShrinkCreep = 0.5f;
    d.fTimeRelaxation = 0.25f;
    d.nSectionType = 2;
    d.dB = 312.5;
    d.dH = 1350.25;
    d.dTensionFlangeB = 612;
    d.dTensionFlangeH = 175.5;
    d.dCompFlangeB = 900.75;
    d.dCompFlangeH = 160;
    d.fMg = 410.5f;
    d.fVg = 120.25f;
    d.fMq = 220.125f;
    d.fVq = 80.5f;
    d.fPsiQ = 0.45f;
    d.fPsiF = 0.65f;
    d.fGammaG = 1.25f;
    d.fGammaQ = 1.5f;
    d.fSigconCoefC = 0.55f;
    d.nPTPerBundle = 5;
    d.nPCPerBundle = 3;
    d.nSTDia = 28;
    d.nSCDia = 16;
    d.fPTDuctDia = 65.5f;
    d.fPCDuctDia = 55.5f;
    d.fPTDia = 12.7f;
    d.fPCDia = 9.5f;
    d.nStirrupGrade = 2;
    d.nStirrupSpacing = 150;
    d.nStirrupLegs = 4;
    d.nStirrupSpare = 7;
    d.nStirrupDia = 10;
    d.fSpan = 14.5f;
    d.fDeflCoef = 0.125f;
    d.fLiftFactor = 1.75f;
    d.fUnitWeight = 26.5f;
    d.nRowCount[0] = 2;
    d.nRowCount[1] = 1;
    d.nRowCount[2] = 2;
    d.nRowCount[3] = 1;
    for (int i = 0; i < 6; ++i) {
        CGJRow& r = d.rows[static_cast<std::size_t>(i)];
        const float k = static_cast<float>(i + 1);
        // The values follow the order of CGJRow's members and move with the index, so a record
        // read into the wrong place shows. For i = 0 the row starts 62, 63, 3, 4, 52, 53; for i =
        // 5 it starts 67, 68, 8, 9, 57, 58.
        r = {61 + k, 62 + k, 3 + i, 4 + i, 51 + k, 52 + k, 5 + i, 6 + i, 6.5f + k, 7.25f + k, 20 + k, 5 + k};
    }
    // Rows past the counted ones are not in the file.
    d.rows[7].fPTDist = 999;
    d.bCheckShear = 0;
    d.bCheckConstruction = 0;
    return d;
}

// Every member field, compared one by one (rows up to `rowsInFile`).
void ExpectSameMember(const CWanQuData& a, const CWanQuData& b, int rowsInFile) {
    // Comparing singly makes a failure name the field that differs, which comparing bytes cannot
    // do. A field added to the file needs its own line here: one that is neither written nor read
    // leaves the bytes equal.
    EXPECT_EQ(a.nTensionMethod, b.nTensionMethod);
    EXPECT_EQ(a.dSigconCoef, b.dSigconCoef);
    EXPECT_EQ(a.fShrinkageStrain, b.fShrinkageStrain);
    EXPECT_EQ(a.fCreepCoef, b.fCreepCoef);
    EXPECT_EQ(a.fTimeShrinkCreep, b.fTimeShrinkCreep);
    EXPECT_EQ(a.fTimeRelaxation, b.fTimeRelaxation);
    EXPECT_EQ(a.nSectionType, b.nSectionType);
    EXPECT_EQ(a.dB, b.dB);
    EXPECT_EQ(a.dH, b.dH);
    EXPECT_EQ(a.dTensionFlangeB, b.dTensionFlangeB);
    EXPECT_EQ(a.dTensionFlangeH, b.dTensionFlangeH);
    EXPECT_EQ(a.dCompFlangeB, b.dCompFlangeB);
    EXPECT_EQ(a.dCompFlangeH, b.dCompFlangeH);
    EXPECT_EQ(a.fMg, b.fMg);
    EXPECT_EQ(a.fVg, b.fVg);
    EXPECT_EQ(a.fMq, b.fMq);
    EXPECT_EQ(a.fVq, b.fVq);
    EXPECT_EQ(a.fPsiQ, b.fPsiQ);
    EXPECT_EQ(a.fPsiF, b.fPsiF);
    EXPECT_EQ(a.fGammaG, b.fGammaG);
    EXPECT_EQ(a.fGammaQ, b.fGammaQ);
    EXPECT_EQ(a.fSigconCoefC, b.fSigconCoefC);
    EXPECT_EQ(a.nPTPerBundle, b.nPTPerBundle);
    EXPECT_EQ(a.nPCPerBundle, b.nPCPerBundle);
    EXPECT_EQ(a.nSTDia, b.nSTDia);
    EXPECT_EQ(a.nSCDia, b.nSCDia);
    EXPECT_EQ(a.fPTDuctDia, b.fPTDuctDia);
    EXPECT_EQ(a.fPCDuctDia, b.fPCDuctDia);
    EXPECT_EQ(a.fPTDia, b.fPTDia);
    EXPECT_EQ(a.fPCDia, b.fPCDia);
    EXPECT_EQ(a.nStirrupGrade, b.nStirrupGrade);
    EXPECT_EQ(a.nStirrupSpacing, b.nStirrupSpacing);
    EXPECT_EQ(a.nStirrupLegs, b.nStirrupLegs);
    EXPECT_EQ(a.nStirrupSpare, b.nStirrupSpare);
    EXPECT_EQ(a.nStirrupDia, b.nStirrupDia);
    EXPECT_EQ(a.fSpan, b.fSpan);
    EXPECT_EQ(a.fDeflCoef, b.fDeflCoef);
    EXPECT_EQ(a.fLiftFactor, b.fLiftFactor);
    EXPECT_EQ(a.fUnitWeight, b.fUnitWeight);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.nRowCount[k], b.nRowCount[k]);
    for (int i = 0; i < rowsInFile; ++i) EXPECT_EQ(a.rows[static_cast<std::size_t>(i)], b.rows[static_cast<std::size_t>(i)]) << i;
}

// Reads a body held in memory, which begins with the prestress block and has no tag line.
int LoadBody(CWanQuData& d, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return d.LoadData(f.get());
}

// The body's lines after the prestress block (15 lines).
std::vector<std::string> MemberLines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts at each newline and leaves it out of the line. The last line needs its newline too,
    // because stepping past it brings start to body.size() and ends the loop.
    while (start < body.size()) {
        const std::size_t end = body.find('\n', start);
        lines.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    // The body must have at least 15 lines for this range to be valid. Index 0 of the result is
    // then the line with the section type, width and height.
    return {lines.begin() + 15, lines.end()};
}

// The global is set to 98 first so that the 2011 seen afterwards must come from the constructor.
// Creating a member therefore changes G_guifan for whatever runs next.
TEST(TcMemberData, DefaultsAndCodeEdition) {
    G_guifan = 98;
    const CWanQuData d;
    EXPECT_EQ(G_guifan, 2011);
    EXPECT_EQ(d.dB, 300);
    EXPECT_EQ(d.dH, 1200);
    EXPECT_EQ(d.dTensionFlangeB, 500);
    EXPECT_EQ(d.dCompFlangeB, 800);
    EXPECT_EQ(d.bCheckShear, 1);
    EXPECT_EQ(d.bCheckConstruction, 1);
    // The cast is needed because bHaveCanShu is not declared const.
    EXPECT_EQ(const_cast<CWanQuData&>(d).bHaveCanShu(), 0);
    const CGJRow expected{60, 60, 2, 2, 50, 50, 2, 2, 5.975f, 5.975f, 0, 0};
    for (const CGJRow& row : d.rows) EXPECT_EQ(row, expected);
}

TEST(TcMemberFile, BodyLinesInTheirFormats) {
    CWanQuData d = ChangedMember();
    const std::vector<std::string> lines = MemberLines(tct::BodyBytes(d));
    // 14 lines stand before the rows and each of the 6 records takes three, 32 in all. The
    // assertion ends the test on any other count, before the indexes below could run past the end.
    ASSERT_EQ(lines.size(), 14u + 6 * 3);
    EXPECT_EQ(lines[0], "2,312.500000,1350.250000,1");
    EXPECT_EQ(lines[1], "2.500000,1.750000,0.500000,0.250000");
    EXPECT_EQ(lines[4], "0.450000,0.650000,1.250000,1.500000");  // ψq, ψf, γG, γQ
    EXPECT_EQ(lines[5], "0.550000");
    EXPECT_EQ(lines[8], "2,150,4,7,10");
    EXPECT_EQ(lines[10], "2");
    EXPECT_EQ(lines[13], "1");
    // The first record (k = 1) is not written in CGJRow's order: first come four floats, 61 + 1,
    // 62 + 1, 51 + 1 and 52 + 1, then the four whole numbers, then the last four floats.
    EXPECT_EQ(lines[14], "62.000000,63.000000,52.000000,53.000000");
    EXPECT_EQ(lines[15], "3,4,5,6");
    EXPECT_EQ(lines[16], "7.500000,8.250000,21.000000,6.000000");
}

class TcMemberFiles : public tendoncalc::testing::MemberFolder {};

TEST_F(TcMemberFiles, RoundTripsDefaultsAndEveryField) {
    // The changed member comes second, so m.dat holds its rows when the loop ends; the check after
    // the loop depends on that.
    for (const CWanQuData& written : {CWanQuData(), ChangedMember()}) {
        CWanQuData source = written;
        ASSERT_EQ(source.SaveData(Path("m.dat")), 1);
        EXPECT_EQ(tct::ReadFile(Path("m.dat")).rfind("TBOX_YYLWQ_V10\n", 0), 0u);
        CWanQuData back;
        // Planted so that loading has to replace a count the object already holds; a leftover 9
        // would fail the comparison.
        back.nRowCount[0] = 9;
        ASSERT_EQ(back.LoadData(Path("m.dat")), 1) << back.m_strLoadFault;
        ExpectSameMember(written, back, written.RowRecordCount());
        EXPECT_EQ(tct::BodyBytes(back), tct::BodyBytes(source));
    }
    // Rows past the counted ones keep what the reading object held.
    CWanQuData back;
    // ChangedMember put 999 into rows[7], beyond its 6 records. The new object still shows its own
    // default of 60, so the 999 did not travel through the file.
    ASSERT_EQ(back.LoadData(Path("m.dat")), 1);
    EXPECT_EQ(back.rows[7].fPTDist, 60);
}

// Holds the writer to fixed bytes, which a round trip cannot do: a format change made in writer
// and reader alike would still pass there, yet make older files unreadable.
TEST_F(TcMemberFiles, FixturesAreWhatTheWriterWrites) {
    // The committed example files are the writer's bytes for these members.
    CWanQuData defaults;
    CWanQuData changed = ChangedMember();
    ASSERT_EQ(defaults.SaveData(Path("d.dat")), 1);
    ASSERT_EQ(changed.SaveData(Path("c.dat")), 1);
    sdtest::CompareOrRegen(tct::ReadFile(Path("d.dat")), tct::MemberFixture("default.dat"));
    sdtest::CompareOrRegen(tct::ReadFile(Path("c.dat")), tct::MemberFixture("rows_2121.dat"));
}

// The four coefficients must keep the constructor's values when their line is absent, and the
// later lines must still land in their own fields. 612 differs from the default width of 500, so
// it can only come from the file.
TEST_F(TcMemberFiles, VersionZeroHasNoLossCoefficientLine) {
    CWanQuData back;
    ASSERT_EQ(back.LoadData(tct::MemberFixture("version0.dat")), 1) << back.m_strLoadFault;
    const CWanQuData defaults;
    EXPECT_EQ(back.fShrinkageStrain, defaults.fShrinkageStrain);
    EXPECT_EQ(back.fTimeRelaxation, defaults.fTimeRelaxation);
    // The line after the first is the flanges', not the coefficients'.
    EXPECT_EQ(back.dTensionFlangeB, 612);
    EXPECT_EQ(back.dCompFlangeH, 160);
    EXPECT_EQ(back.nRowCount[0], 2);
    EXPECT_EQ(back.rows[1].fPTAngle, 7);
}

// Loading a file is all or nothing: a refusal gives a reason in m_strLoadFault and leaves the
// member as it was, so a caller can go on using it.
TEST_F(TcMemberFiles, DamagedFilesAreRefusedAndLeaveTheObject) {
    // Each regression file: a newer version, a cut record, counts 30 + 31,
    // a count of -1, a "nan" field, another tag.
    const char* files[] = {"newer_version.dat", "cut_row.dat", "counts_30_31.dat",
                           "count_negative.dat", "nan_field.dat", "other_tag.dat"};
    for (const char* name : files) {
        CWanQuData d = ChangedMember();
        // Taken from a member unlike the defaults, so that both a half-read file and a reset to
        // defaults would show as a difference.
        const std::string before = tct::BodyBytes(d);
        EXPECT_EQ(d.LoadData(tct::MemberFixture(std::string("regression/") + name)), -1) << name;
        EXPECT_FALSE(d.m_strLoadFault.empty()) << name;
        EXPECT_EQ(tct::BodyBytes(d), before) << name;
    }
    // A newer file also answers -1; m_bLoadNewer is what lets a caller tell it from a damaged one.
    CWanQuData newer;
    ASSERT_EQ(newer.LoadData(tct::MemberFixture("regression/newer_version.dat")), -1);
    EXPECT_TRUE(newer.m_bLoadNewer);

    CWanQuData missing;
    EXPECT_EQ(missing.LoadData(Path("absent.dat")), 0);
}

// The counts are checked before any output starts, so the memory file stays empty and no file
// appears at the path. The first and third cases add up to 61 rows through different pairs of
// counts; the second has a negative one.
TEST_F(TcMemberFiles, BrokenCountsAreNeverWritten) {
    const int cases[][4] = {{30, 31, 0, 0}, {-1, 0, 0, 0}, {0, 0, 60, 1}};
    for (const auto& counts : cases) {
        CWanQuData d;
        for (int k = 0; k < 4; ++k) d.nRowCount[k] = counts[k];
        EXPECT_FALSE(d.RowCountsValid());
        auto f = calcframe::TextFile::ToMemory();
        EXPECT_EQ(d.SaveData(f.get()), 0);
        EXPECT_TRUE(f->Bytes().empty());
        EXPECT_EQ(d.SaveData(Path("broken.dat")), 0);
        EXPECT_FALSE(std::filesystem::exists(Path("broken.dat")));
    }
    CWanQuData full;
    // 30 + 30 rows beside the default nRowCount[1] are still accepted, and the body with these
    // counts can be read back.
    full.nRowCount[0] = 30;
    full.nRowCount[2] = 0;
    full.nRowCount[3] = 30;
    EXPECT_TRUE(full.RowCountsValid());
    CWanQuData back;
    ASSERT_EQ(LoadBody(back, tct::BodyBytes(full)), 1);
    EXPECT_EQ(back.nRowCount[3], 30);
}

// FirstInvalidMemberField returns the name of the first field it refuses, or an empty string. The
// first case shows that an unchanged member passes, so in the others the name is due to the change
// alone.
TEST(TcMemberCheck, FirstFieldACalculationCannotTake) {
    const struct {
        void (*change)(CWanQuData&);
        const char* field;
    } cases[] = {
        {[](CWanQuData&) {}, ""},
        {[](CWanQuData& d) { d.nTensionMethod = 2; }, "nTensionMethod"},
        {[](CWanQuData& d) { d.nSectionType = 3; }, "nSectionType"},
        {[](CWanQuData& d) { d.dB = 0; }, "dB"},
        {[](CWanQuData& d) { d.dH = -1; }, "dH"},
        {[](CWanQuData& d) { d.dCompFlangeB = -5; }, "dCompFlangeB"},
        {[](CWanQuData& d) {
             // 600 + 600 uses up the default height of 1200 and leaves no web; the tension flange
             // is the one named.
             d.nSectionType = 2;
             d.dTensionFlangeH = 600;
             d.dCompFlangeH = 600;
         },
         "dTensionFlangeH"},
        {[](CWanQuData& d) {
             // A compression flange of 1200 equals the whole default height, and equality is
             // already refused.
             d.nSectionType = 1;
             d.dCompFlangeH = 1200;
         },
         "dCompFlangeH"},
        {[](CWanQuData& d) { d.fMq = std::numeric_limits<float>::infinity(); }, "fMq"},
        {[](CWanQuData& d) { d.nRowCount[2] = -1; }, "nRowCount"},
        {[](CWanQuData& d) { d.nRowCount[0] = 31, d.nRowCount[1] = 30; }, "nRowCount"},
        {[](CWanQuData& d) { d.rows[0].nPTBundles = -2; }, "nPTBundles"},
        {[](CWanQuData& d) { d.fPTDia = 0; }, "fPTDia"},
        {[](CWanQuData& d) { d.nSCDia = 0; }, ""},  // no SC rows
        {[](CWanQuData& d) { d.nSCDia = 0, d.nRowCount[3] = 1; }, "nSCDia"},
        {[](CWanQuData& d) { d.fSpan = 0; }, "fSpan"},
    };
    // A diameter matters only where rows use it: nSCDia = 0 passes in the default member and is
    // refused once nRowCount[3] is 1, while fPTDia = 0 is refused at once.
    for (const auto& c : cases) {
        CWanQuData d;
        c.change(d);
        EXPECT_STREQ(tendoncalc::FirstInvalidMemberField(d), c.field);
    }
}

}  // namespace
