// The column prestress record: round trip, the stored versions, refused
// records and damaged bytes.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <sectiondesign/yyl_data.h>

#include "../sectiondata/sd_test_support.h"

namespace colu_yyl_data_test {

using calcframe::TextFile;

// Checks that the column record survives saving and loading, reads its three stored versions and
// refuses bad input without changing the object. The tests pass records through memory files with
// Save and Load and mostly compare objects by their saved bytes, which covers the stored fields at
// once. The stress check selector is not among them and is compared by itself. Fixtures hold
// records of the older layouts and broken ones.
std::string Fixture(const std::string& name) {
    return sdtest::ReadBytes(std::string(SECTIONDESIGN_FIXTURES) + "/tendons/" + name);
}

// Takes a non-const reference, so a test that holds a const record saves a copy of it. A failed
// save is reported, but the bytes are still returned.
std::string Save(CColuYYLData& d) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(d.SaveData(f.get()), 1);
    return f->Bytes();
}

// Hands back the verdict of LoadData unchecked, because refusals are expected results here too.
int Load(CColuYYLData& d, std::string bytes) {
    auto f = TextFile::FromBytes(std::move(bytes));
    return d.LoadData(f.get());
}

// The values lie within what the loader accepts, such as n = 6 and a transfer ratio of 0.8, so
// that a saved record can be read again.
CColuYYLData Changed() {
    CColuYYLData d;
    d.m_nMethod = 1;
    d.m_dAnchorDeform = 6;
    d.m_dAnchorDist = 9;
    d.m_nCrackGrade = 1;
    d.m_dap = 45.5;
    d.m_dAsApRatio = 0.3;
    d.m_dConCoef = 0.72;
    d.m_dTotalLoss = 160;
    d.m_dMinLoss = 120;
    d.m_dStored[0] = 1.25, d.m_dStored[1] = -2;
    d.m_dTransferRatio = 0.8;
    d.m_dRelaxFactor = 0.9, d.m_dShrinkFactor = 0.85;
    d.m_dNk = 320, d.m_dMk = -45.25, d.m_dLoad3 = 7;
    d.m_nD = 14, d.m_nDMin = 10, d.m_nNum = 6;
    d.m_dStored3 = 3.5;
    return d;
}

TEST(SdColuYylData, RoundTripIsByteIdentical) {
    CColuYYLData d = Changed();
    const std::string bytes = Save(d);
    EXPECT_EQ(bytes.substr(0, 2), "3\n");
    // The last line in its stored order: minimum loss, transfer ratio, minimum diameter, tendons
    // per side, m_dStored3 and the specified diameter. Reals are written with six decimals.
    EXPECT_NE(bytes.find("\n120.000000,0.800000,10,6,3.500000,14\n"), std::string::npos);
    CColuYYLData back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(Save(back), bytes);
    EXPECT_EQ(back.m_nD, 14);
    EXPECT_DOUBLE_EQ(back.m_dMk, -45.25);
    // The selector is not stored.
    CColuYYLData selector = Changed();
    selector.m_nStressCheck = 3;
    EXPECT_EQ(Save(selector), bytes);
    // Loading over a record with the selector at 3 must not reset it either.
    ASSERT_EQ(Load(selector, bytes), 1);
    EXPECT_EQ(selector.m_nStressCheck, 3);
    // Copy by assignment.
    CColuYYLData copy;
    copy = d;
    EXPECT_EQ(Save(copy), bytes);
}

TEST(SdColuYylData, StoredVersions) {
    CColuYYLData v3;
    ASSERT_EQ(Load(v3, Fixture("colu_v3.txt")), 1);
    EXPECT_EQ(v3.m_nMethod, 1);
    EXPECT_DOUBLE_EQ(v3.m_dAnchorDist, 12);
    EXPECT_EQ(v3.m_nEnvKind, 2);
    EXPECT_DOUBLE_EQ(v3.m_dap, 40);
    EXPECT_DOUBLE_EQ(v3.m_dAsApRatio, 0.5);
    EXPECT_DOUBLE_EQ(v3.m_dConCoef, 0.75);
    EXPECT_DOUBLE_EQ(v3.m_dTotalLoss, 150);
    EXPECT_DOUBLE_EQ(v3.m_dStored[1], 2.5);
    EXPECT_DOUBLE_EQ(v3.m_dRelaxFactor, 0.8);
    EXPECT_DOUBLE_EQ(v3.m_dShrinkFactor, 0.9);
    EXPECT_DOUBLE_EQ(v3.m_dNk, 300);
    EXPECT_DOUBLE_EQ(v3.m_dLoad3, 7);
    EXPECT_DOUBLE_EQ(v3.m_dMinLoss, 120);
    EXPECT_DOUBLE_EQ(v3.m_dTransferRatio, 0.8);
    EXPECT_EQ(v3.m_nDMin, 10);
    EXPECT_EQ(v3.m_nNum, 5);
    EXPECT_DOUBLE_EQ(v3.m_dStored3, 3);
    EXPECT_EQ(v3.m_nD, 12);

    // Version 2: five values on the last line; the specified diameter keeps
    // its value.
    CColuYYLData v2;
    // A value the version 2 record does not supply, so finding 22 afterwards shows that the load
    // did not touch the field.
    v2.m_nD = 22;
    ASSERT_EQ(Load(v2, Fixture("colu_v2.txt")), 1);
    EXPECT_DOUBLE_EQ(v2.m_dap, 45);
    EXPECT_DOUBLE_EQ(v2.m_dMk, 40);
    EXPECT_DOUBLE_EQ(v2.m_dMinLoss, 110);
    EXPECT_DOUBLE_EQ(v2.m_dTransferRatio, 0.7);
    EXPECT_EQ(v2.m_nDMin, 12);
    EXPECT_EQ(v2.m_nNum, 6);
    EXPECT_DOUBLE_EQ(v2.m_dStored3, 4);
    EXPECT_EQ(v2.m_nD, 22);

    // Version 1: five lines after the base block (a comment line between
    // them is skipped); the last line's values keep theirs.
    CColuYYLData v1;
    ASSERT_EQ(Load(v1, Fixture("colu_v1.txt")), 1);
    EXPECT_DOUBLE_EQ(v1.m_dap, 45);
    EXPECT_DOUBLE_EQ(v1.m_dAsApRatio, 0.25);
    EXPECT_DOUBLE_EQ(v1.m_dConCoef, 0.7);
    EXPECT_DOUBLE_EQ(v1.m_dTotalLoss, 180);
    EXPECT_DOUBLE_EQ(v1.m_dShrinkFactor, 0.85);
    EXPECT_DOUBLE_EQ(v1.m_dNk, 250);
    // From here on the values are those a fresh record starts with.
    EXPECT_DOUBLE_EQ(v1.m_dMinLoss, 100);
    EXPECT_DOUBLE_EQ(v1.m_dTransferRatio, 0.75);
    EXPECT_EQ(v1.m_nNum, 4);
    EXPECT_EQ(v1.m_nD, 8);
}

TEST(SdColuYylData, RefusedRecordsLeaveTheObject) {
    const CColuYYLData before = Changed();
    const std::string v3 = Fixture("colu_v3.txt");
    // Most rows are cut from the good version 3 record; substr(2) drops its "3\n" so that another
    // version can be put in front. The transfer strength 0.0000001 is positive but would be saved
    // with six decimals as 0.000000, which the loader refuses.
    const std::string cases[][2] = {
        {"version 0", "0\n" + v3.substr(2)},
        {"negative version", "-3\n" + v3.substr(2)},
        {"version not a number", Fixture("colu_version_text.txt")},
        {"one tendon per side", Fixture("colu_n1.txt")},
        {"no transfer strength", Fixture("colu_r0_zero.txt")},
        {"a transfer strength the record cannot hold",
         v3.substr(0, v3.rfind("120.000000,")) + "120.000000,0.0000001,10,5,3.000000,12\n"},
        {"truncated in the column lines", v3.substr(0, v3.rfind("300.000000"))},
        {"truncated in the base block", v3.substr(0, 20)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        CColuYYLData d = before;
        EXPECT_EQ(Load(d, c[1]), 0);
        CColuYYLData expected = before;
        // Equal bytes mean that nothing read before the refusal reached the object. The truncated
        // rows test this, since they fail only after good values have been read.
        EXPECT_EQ(Save(d), Save(expected));
    }
    CColuYYLData d;
    EXPECT_EQ(d.LoadData(nullptr), 0);
    EXPECT_EQ(d.SaveData(nullptr), 0);
}

TEST(SdColuYylData, DamagedBytesEndCleanly) {
    CColuYYLData d = Changed();
    const std::string bytes = Save(d);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The flips turn a digit into its neighbour ('2' to '3'), a digit into a sign ('3' to
        // '#'), or a character into a byte outside ASCII.
        for (unsigned char flip : {0x01, 0x10, 0x80}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            CColuYYLData x = Changed();
            // Damage may still leave a readable record. It must then have a stable form: what is
            // saved from it loads again and saves to the same bytes.
            if (Load(x, damaged) == 1) {
                const std::string again = Save(x);
                CColuYYLData y;
                ASSERT_EQ(Load(y, again), 1) << i;
                EXPECT_EQ(Save(y), again) << i;
                // The tendon spacing divides by n − 1, so no accepted record may have fewer than
                // two per side.
                EXPECT_GE(y.m_nNum, 2);
            } else {
                CColuYYLData expected = Changed();
                EXPECT_EQ(Save(x), Save(expected)) << i;
            }
        }
        CColuYYLData x = Changed();
        // Cuts the record at every length, from empty to one byte short. No verdict is asked for,
        // because a record that lacks only its last byte may still be complete; the load just has
        // to return.
        Load(x, bytes.substr(0, i));
    }
}

TEST(SdColuYylData, ControlStress) {
    CColuYYLData d;
    // A fresh record has the coefficient 0.9, which gives 1674 for fptk 1860.
    EXPECT_DOUBLE_EQ(d.GetSigmacon(1860), 0.9 * 1860);
    d.m_dConCoef = 0.7;
    EXPECT_DOUBLE_EQ(d.GetSigmacon(1000), 700);
}

}  // namespace colu_yyl_data_test
