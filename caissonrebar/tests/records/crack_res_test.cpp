// The crack record: defaults, its block with the bar text line.

#include <string>

#include <gtest/gtest.h>

#include "caissonrebar/rc_records.h"
#include "records/record_io.h"

namespace crack_res_test {

using crtest::Loaded;
using crtest::Saved;

// Checks the crack record's defaults and its text block of a version line, a bar text line and one
// line of nine numbers, then the defaults and name handling of the member record. Blocks are saved
// and loaded in memory; a refused block must change neither text nor numbers.
TEST(CrRecordCrack, DefaultMeansNotChecked) {
    const CMTCrackRes c;
    EXPECT_EQ(c.m_dWmax, -1.0);
    EXPECT_EQ(c.m_bOK, 1);
    EXPECT_EQ(c.m_dAlpha3, 1.0);
    EXPECT_EQ(Saved(c), "1\n\n0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,-1.000000,1,1.000000\n");
}

TEST(CrRecordCrack, TextsRoundTripWhole) {
    // A leading ## otherwise marks a comment line, and a text that already starts with a backslash
    // must not lose it. The empty text has to replace "old" as well.
    for (const std::string text : {"", "##x", "\\##y", "7D16+3D14", "5D12, 加筋"}) {
        CMTCrackRes c;
        c.m_strRein = text;
        c.m_dN = 1.5, c.m_dM = -20.25, c.m_dAs = 785.4, c.m_dAte = 150000, c.m_dRouTe = 0.01;
        c.m_dSigmaS = 1.5e5, c.m_dWmax = 0.125, c.m_bOK = 0, c.m_dAlpha3 = 0.85;
        CMTCrackRes back;
        back.m_strRein = "old";
        ASSERT_EQ(Loaded(back, Saved(c)), 1) << text;
        EXPECT_EQ(back.m_strRein, text);
        EXPECT_EQ(back.m_dM, -20.25);
        EXPECT_EQ(back.m_dWmax, 0.125);
        EXPECT_EQ(back.m_bOK, 0);
        EXPECT_EQ(back.m_dAlpha3, 0.85);
        EXPECT_EQ(Saved(back), Saved(c));
    }
}

TEST(CrRecordCrack, CrlfVersionsAndRefusals) {
    CMTCrackRes c;
    EXPECT_EQ(Loaded(c, "1\r\n4D20\r\n1,2,3,4,5,6,0.2,0,0.9\r\n"), 1);
    EXPECT_EQ(c.m_strRein, "4D20");
    EXPECT_EQ(c.m_dSigmaS, 6);
    EXPECT_EQ(c.m_dAlpha3, 0.9);
    const std::string before = Saved(c);
    // Version 0 returns 0 here, whereas the force records return 1 for it; both keep their values.
    EXPECT_EQ(Loaded(c, "0\nX\n9,9,9,9,9,9,9,9,9\n"), 0);
    // The text line X is readable, but the infinite width after it refuses the block, so X must
    // not be stored either.
    EXPECT_EQ(Loaded(c, "1\nX\n9,9,9,9,9,9,inf,9,9\n"), 0);
    EXPECT_EQ(c.LoadData(nullptr), 0);
    EXPECT_EQ(Saved(c), before);
    // An over-long bar text is cut on a character boundary.
    CMTCrackRes longText;
    EXPECT_EQ(Loaded(longText, "1\n" + std::string(400, 'D') + "\n1,2,3,4,5,6,7,1,1\n"), 1);
    EXPECT_EQ(longText.m_strRein.size(), CMTCrackRes::kReinBytes);
}

TEST(CrRecordMember, DefaultsCopyAndNameCut) {
    CMTRCGouJian a;
    EXPECT_EQ(a.m_nSteelGrade, 2);
    EXPECT_EQ(a.m_nStirrupGrade, 1);
    EXPECT_EQ(a.m_nGrade3, 35);
    EXPECT_EQ(a.m_dE, 3.0e7);
    EXPECT_EQ(a.m_dMu, 0.2);
    EXPECT_EQ(a.m_dG, 1.2e7);
    EXPECT_EQ(a.m_dAlpha, 1e-5);
    EXPECT_EQ(a.JiSuanNeiLi(), 1);
    EXPECT_EQ(a.JiSuanPeiJin(), 1);
    // 127 two-byte characters fill 254 bytes; one more does not fit.
    std::string name;
    for (int i = 0; i < 128; ++i) name += "墙";
    a.SetName("x" + name);
    // The leading x shifts the count: 1 + 126·2 = 253 bytes fit, while a further character would
    // make 255.
    EXPECT_EQ(a.m_szName, "x" + name.substr(0, 126 * 3));
    a.m_nGrade3 = 40;
    CMTRCGouJian b;
    b = a;
    EXPECT_EQ(b.m_szName, a.m_szName);
    EXPECT_EQ(b.m_nGrade3, 40);
}

}  // namespace crack_res_test
