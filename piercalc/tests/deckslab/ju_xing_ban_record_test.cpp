// The deck slab's text record: the written form, round trips, the blocks
// that are replaced, the marker before the point supports, and records
// that are refused whole.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace ju_xing_ban_record_test {

// A failed save is recorded by EXPECT_EQ but does not stop the test, so the bytes gathered so far
// are still returned and compared.
std::string Written(CJuXingBanJSFem& s) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(s.SaveData(out.get()), 1);
    return out->Bytes();
}

// Returns the reader's own status, 1 for a record taken and 0 for one refused, and leaves the
// judgement to the caller.
int Read(CJuXingBanJSFem& s, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return s.LoadData(in.get());
}

// Puts one entry in each list, so every block of the record has a line. Sides 2 and 3 of m_nYS are
// not set here and appear in kExpected with their default 2. Changing a value here means changing
// kExpected too.
void FillAll(CJuXingBanJSFem& s) {
    s.m_fLx = 6;
    s.m_fLy = 4.5;
    s.m_fE = 3.25e7;
    s.m_fMju = 0.2;
    s.m_fGama = 25;
    s.m_nYS[0] = 0, s.m_nYS[1] = 1;
    s.AddMBHZ(5, 0);
    s.AddJZHZ(1.5, 2, 40, 1);
    s.AddXHZ(0.5, 1, 5.5, 1, 12, 0);
    s.AddJBHZ(3, 3, 0.8, 0.6, 20, 1);
    s.AddNodeYS(3, 2, 1);
}

// The fourth block opens with two numbers: the count of patch loads, then the marker that says a
// support block follows.
const char kExpected[] =
    "6.000000,4.500000,0.100000,32500000.000000,0.200000,25.000000,0,1,2,2,0.500000\n"
    "1\n5.000000,0\n"
    "1\n1.500000,2.000000,40.000000,1\n"
    "1\n0.500000,1.000000,5.500000,1.000000,12.000000,0\n"
    "1,1\n3.000000,3.000000,0.800000,0.600000,20.000000,1\n"
    "1\n3.000000,2.000000,1\n";

TEST(PcDeckSlabRecord, WrittenFormAndRoundTrip) {
    CJuXingBanJSFem s;
    FillAll(s);
    EXPECT_EQ(Written(s), kExpected);
    CJuXingBanJSFem back;
    back.AddJZHZ(9, 9, 9, 0);  // replaced by the record's block
    back.m_nGKNum = 3;         // not part of the record
    ASSERT_EQ(Read(back, kExpected), 1);
    EXPECT_EQ(Written(back), kExpected);
    EXPECT_EQ(back.m_cJZHZ.size(), 1u);
    EXPECT_EQ(back.m_nGKNum, 3);
    EXPECT_EQ(back.m_cMBHZ[0].m_fa, 0.1) << "a full-area line fills q and the case only";
    EXPECT_EQ(s.SaveData(nullptr), 0);
    EXPECT_EQ(s.LoadData(nullptr), 0);
}

TEST(PcDeckSlabRecord, MarkerOtherThanOneStopsBeforeTheSupports) {
    CJuXingBanJSFem s;
    s.AddNodeYS(1, 1, 0);
    // The pair 1,0 announces one patch load and marker 0, so reading ends after the patch line and
    // still succeeds.
    const std::string old = "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n0\n0\n0\n1,0\n2,2,1,1,5,0\n";
    ASSERT_EQ(Read(s, old), 1);
    EXPECT_EQ(s.m_cJBHZ.size(), 1u);
    ASSERT_EQ(s.m_cNodeYS.size(), 1u) << "the supports held stay";
    EXPECT_EQ(s.m_cNodeYS[0].m_fx, 1.0);
}

TEST(PcDeckSlabRecord, UnsoundRecordsLeaveTheSlabUnchanged) {
    // Starting from a slab with every list filled makes a partly applied record show up in the
    // written text.
    CJuXingBanJSFem s;
    FillAll(s);
    const std::string before = Written(s);
    const std::string cases[] = {
        "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n1000000000\n5,0\n",                 // count beyond the lines left
        "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n-1\n",                              // negative count
        "4,nan,0.1,3e7,0.3,0,2,2,2,2,0.5\n0\n0\n0\n0,1\n0\n",               // not a number
        "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n0\n1\n1,inf,5,0\n0\n0,1\n0\n",      // not finite
        "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n0\n0\n",                            // cut short
        "4,4,0.1,3e7,0.3,0,2,2,2,2,0.5\n0\n0\n0\n0,1\n2\n1,1,0\n",          // supports cut short
    };
    // One slab serves all cases. The last one fails only at its second support line, after all the
    // load blocks have been read, so nothing may be stored before the whole record is accepted.
    for (const std::string& bytes : cases) {
        EXPECT_EQ(Read(s, bytes), 0) << bytes;
        EXPECT_EQ(Written(s), before) << bytes;
    }
}

}  // namespace ju_xing_ban_record_test
