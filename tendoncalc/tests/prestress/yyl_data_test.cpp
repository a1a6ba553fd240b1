/*
 * Checks the 15-line prestress block as text and as fields: defaults, round trip, copying, an
 * older form with one line less, and faulty or cut input. Load feeds text to a BlockHolder and
 * Bytes() returns the block it would write, so most tests edit kDefaultBlock and look at what
 * arrives. Reading answers 1 for a complete block and 0 for a cut one; it does not judge the
 * values, which is left to FirstInvalidPrestressField.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>

#include "support/block_holder.h"
#include "tendoncalc/yyl_data.h"

namespace {

using tendoncalc::testing::BlockHolder;

// The last 1 of the first line is the marker that announces the seismic line, the ninth,
// "1.000000,1.000000". Tests find their place by searching for pieces of this text, so a changed
// default also means changing those searches.
constexpr const char* kDefaultBlock =
    "1,0,2,1,1\n"
    "1,3,1,2\n"
    "1.000000,1.000000,24.000000,1.050000\n"
    "0.000000,24.000000,0.000000,0.000000\n"
    "1,0\n"
    "3925.000000,1.000000,35000.000000\n"
    "65000.000000,0.750000,0,0\n"
    "40,2,0\n"
    "1.000000,1.000000\n"
    "1,1,20,0\n"
    "1860,0\n"
    "0.500000,1.000000,1.100000\n"
    "4,8,300.000000,50.000000\n"
    "4,8,300.000000,50.000000\n"
    "6,6.000000,5.000000\n";

int Load(BlockHolder& block, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return block.LoadData(f.get());
}

// Every field of the block set away from its default.
void ChangeEveryField(CYYLData& d) {
    // Neighbouring fields of one kind get different values, such as 0.85 and 0.75 for the seismic
    // pair. Both are 1 by default, where an exchange of the two would not show.
    d.nTensionMethod = 0;
    d.nSteelKind = 3;
    d.nSteelGrade = 1;
    d.nOverTension = 0;
    d.nRelaxation = 0;
    d.dOverTensionFactor = 1.1;
    d.nAnchorType = 5;
    d.nShimPlates = 3;
    d.dAnchorSlip = 6.5;
    d.dAl = 12345.5;
    d.dAb = 54321.25;
    d.dTendonLength = 18.5;
    d.nDuctType = 3;
    d.dCurveRadius = 40;
    d.dDistX = 9.25;
    d.dAngle = 12.5;
    d.dTempDiff = 20;
    d.nEnvironment = 2;
    d.nDaysToLoad = 28;
    d.dDuctArea = 1000;
    d.nFptk = 1570;
    d.nConcreteGrade = 50;
    d.nRebarGrade = 3;
    d.bSeismic = 1;
    d.dSigconCoef = 0.7;
    d.dStrengthRatio = 0.8;
    d.nCrackGrade = 1;
    d.dSeismicShear = 0.85;
    d.dSeismicBending = 0.75;
    d.dGammaDBending = 1.2;
    d.dGammaDShear = 1.3;
    d.dAlphaCt = 0.7;
    d.aGrid[0] = {5, 10, 250.5f, 40.25f};
    d.aGrid[1] = {6, 12, 350.5f, 60.75f};
    d.spiral = {8, 150.5f, 45.5f};
    d.bLocalCompression = 1;
    d.nCover = 35;
    d.nReserved = 7;
    d.bSpiralRing = 1;
    d.nIndirectForm = 2;
    d.dGamma0 = 1.1;
    d.nShimGap = 2;
}

TEST(TcPrestressBlock, DefaultsAndEveryFieldRoundTrip) {
    BlockHolder defaults;
    EXPECT_EQ(defaults.Bytes(), kDefaultBlock);

    BlockHolder changed;
    ChangeEveryField(changed);
    const std::string bytes = changed.Bytes();
    BlockHolder read;
    ASSERT_EQ(Load(read, bytes), 1);
    // Equal text alone would also hold for a field that is never written, so single fields are
    // checked after it.
    EXPECT_EQ(read.Bytes(), bytes);
    // Every field came back, not merely the text.
    EXPECT_EQ(read.nTensionMethod, 0);
    EXPECT_EQ(read.nSteelKind, 3);
    EXPECT_EQ(read.nAnchorType, 5);
    EXPECT_DOUBLE_EQ(read.dAl, 12345.5);
    EXPECT_DOUBLE_EQ(read.dSeismicBending, 0.75);
    EXPECT_DOUBLE_EQ(read.dSeismicShear, 0.85);
    EXPECT_EQ(read.nReserved, 7);
    EXPECT_FLOAT_EQ(read.aGrid[1].fSpacing, 60.75f);
    EXPECT_FLOAT_EQ(read.spiral.fCoreDiameter, 150.5f);
    EXPECT_EQ(read.nShimGap, 2);
}

TEST(TcPrestressBlock, DefaultsOfBothEditions) {
    // Constructors write G_guifan; this puts the earlier value back when the test ends.
    calcframe::Scoped<int> edition(G_guifan, 0);
    BlockHolder d2011;
    EXPECT_EQ(G_guifan, 2011);
    EXPECT_DOUBLE_EQ(d2011.dAnchorSlip, 1.0);
    // The defaults are single-precision constants widened to double, so comparing with plain 1.05
    // would fail.
    EXPECT_EQ(d2011.dOverTensionFactor, static_cast<double>(1.05f));
    EXPECT_EQ(d2011.dGammaDShear, static_cast<double>(1.1f));
    EXPECT_EQ(d2011.fTimeRelaxation, 1.0f);
    EXPECT_EQ(d2011.customMaterials.m_bCustomCon[0], 0);

    // A bare CYYLData with stubs for the two path functions. It sets the edition to 2002 and the
    // slip to 3.0, where BlockHolder ends with 2011 and 1.0. It is created only after the first
    // checks because it overwrites the global.
    struct Plain : CYYLData {
        int LoadData(const std::string&) override { return 0; }
        int SaveData(const std::string&) override { return 0; }
    } plain;
    EXPECT_EQ(G_guifan, 2002);
    EXPECT_DOUBLE_EQ(plain.dAnchorSlip, 3.0);
}

TEST(TcPrestressBlock, CopiesEveryField) {
    BlockHolder a;
    ChangeEveryField(a);
    // The materials and the creep coefficient are not part of the block's text, so equal bytes say
    // nothing about them and they are compared by themselves.
    a.customMaterials.m_bCustomCon[0] = 1;
    a.customMaterials.m_ConProp[0].fcuk = 90;
    a.fCreepCoef = 2.5f;
    BlockHolder b(a);
    EXPECT_EQ(b.Bytes(), a.Bytes());
    EXPECT_EQ(b.customMaterials.m_ConProp[0].fcuk, 90);
    EXPECT_EQ(b.fCreepCoef, 2.5f);
    BlockHolder c;
    c = a;
    EXPECT_EQ(c.Bytes(), a.Bytes());
    EXPECT_EQ(c.customMaterials.m_bCustomCon[0], 1);
}

TEST(TcPrestressBlock, MarkerZeroHasNoSeismicLine) {
    std::string bytes = kDefaultBlock;
    // Turns the marker to 0; the ten characters are the whole first line with its newline.
    bytes.replace(0, 10, "1,0,2,1,0\n");
    // Removes the 18 characters of the seismic line. If the reader still expected it, it would
    // take "1,1,20,0" for that line and read everything after it one line too early.
    bytes.erase(bytes.find("1.000000,1.000000\n1,1,20,0"), 18);
    BlockHolder read;
    // Values unlike the default of 1 show that the two fields are left alone, not set again.
    read.dSeismicBending = 0.6;
    read.dSeismicShear = 0.7;
    ASSERT_EQ(Load(read, bytes), 1);
    EXPECT_DOUBLE_EQ(read.dSeismicBending, 0.6);
    EXPECT_DOUBLE_EQ(read.dSeismicShear, 0.7);
    EXPECT_EQ(read.nShimGap, 1);
    EXPECT_EQ(read.nCover, 20);
    EXPECT_EQ(read.spiral.nDiameter, 6);
}

// The form is read as it stands (no silent 0 or 2): the check refuses one
// outside 0..2 by its name.
TEST(TcPrestressBlock, IndirectFormReadAsItStands) {
    for (auto [stored, read, field] : {std::tuple{"5", 5, "nIndirectForm"}, std::tuple{"-1", -1, "nIndirectForm"},
                                       std::tuple{"2", 2, ""}, std::tuple{"0", 0, ""}}) {
        std::string bytes = kDefaultBlock;
        // The second number of this line is the form; the others stay as they were.
        bytes.replace(bytes.find("1,1,20,0"), 8, std::string("1,") + stored + ",20,0");
        BlockHolder block;
        ASSERT_EQ(Load(block, bytes), 1) << stored;
        EXPECT_EQ(block.nIndirectForm, read) << stored;
        EXPECT_STREQ(tendoncalc::FirstInvalidPrestressField(block), field) << stored;
    }
}

TEST(TcPrestressBlock, CrlfCommentsAndBadFields) {
    std::string crlf;
    for (char ch : std::string(kDefaultBlock)) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    BlockHolder read;
    // Starting from changed fields means the defaults seen afterwards must have been read from the
    // text.
    ChangeEveryField(read);
    ASSERT_EQ(Load(read, "## a comment line\n" + crlf), 1);
    EXPECT_EQ(read.Bytes(), kDefaultBlock);

    // A field that does not parse keeps its value, the others are read.
    std::string bytes = kDefaultBlock;
    // "C40" does not parse, so the grade stays at its default of 40, while the 3 and the 1 behind
    // it still reach their fields.
    bytes.replace(bytes.find("40,2,0"), 6, "C40,3,1");
    // Values out of range are taken as they stand: the checks come later.
    bytes.replace(bytes.find("1,3,1,2"), 7, "1,3,1,9");
    BlockHolder partly;
    ASSERT_EQ(Load(partly, bytes), 1);
    EXPECT_EQ(partly.nDuctType, 9);
    EXPECT_EQ(partly.nConcreteGrade, 40);
    EXPECT_EQ(partly.nRebarGrade, 3);
    EXPECT_EQ(partly.bSeismic, 1);
}

TEST(TcPrestressBlock, CutBlockIsNotRead) {
    std::string bytes = kDefaultBlock;
    std::size_t end = 0;
    // Each round moves end just past the next newline, so after seven rounds it marks the end of
    // seven whole lines.
    for (int line = 0; line < 7; ++line) end = bytes.find('\n', end) + 1;
    BlockHolder cut;
    EXPECT_EQ(Load(cut, bytes.substr(0, end)), 0);
    // What was there was read.
    EXPECT_DOUBLE_EQ(cut.dAb, 65000);
    // The last line missing is a cut block too.
    BlockHolder lastMissing;
    EXPECT_EQ(Load(lastMissing, bytes.substr(0, bytes.rfind("6,6.0"))), 0);
    BlockHolder empty;
    EXPECT_EQ(Load(empty, ""), 0);
    // The cast picks the TextFile overload over the path one; a null file counts as a block that
    // cannot be read.
    EXPECT_EQ(empty.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

}  // namespace
