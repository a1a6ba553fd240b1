// The host-mode settlement data file: a fresh write, the version-1
// reader, version 0 and a file cut short.

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "subsidence/cj_host_data.h"

namespace cj_host_data_test {

using subsidence::CChenJiangHostData;

// Checks the host-mode settlement data by comparing the bytes it writes. The three helpers write
// the whole object, its geology or one combination to memory, so expected files are built from the
// same writers the object's parts use. Files of both versions go through ReadFrom, which returns 1
// when it takes the data and 0 when it refuses, and a refused read must leave the target writing
// the bytes of a fresh object.
std::string Bytes(const CChenJiangHostData& d) {
    auto file = calcframe::TextFile::ToMemory();
    d.WriteTo(file.get());
    return file->Bytes();
}

std::string GeologyBytes(const gravitymodel::CMTDiZhi& geology) {
    auto file = calcframe::TextFile::ToMemory();
    geology.Save_Data(file.get());
    return file->Bytes();
}

std::string CombinationBytes(const CGRQWWDJSActionCombination& combination) {
    auto file = calcframe::TextFile::ToMemory();
    combination.SaveData(file.get());
    return file->Bytes();
}

TEST(CjHostData, FreshWrite) {
    CChenJiangHostData d;
    EXPECT_EQ(d.combinations[0].combType, mtcomb::kPersistent);
    EXPECT_EQ(d.combinations[1].waterLevel, 2);
    const std::string head = "2\n0,0.5,1,0.2,0,0,1,1,1,1,0\n";
    EXPECT_EQ(Bytes(d), head + GeologyBytes(d.geology) + CombinationBytes(d.combinations[0]) +
                            CombinationBytes(d.combinations[1]));
}

TEST(CjHostData, RoundTripAndVersionOne) {
    CChenJiangHostData d;
    d.consolidation = 1;
    d.months = 4.5;
    d.sideCrane = 0;
    d.soilState = 1;
    d.combinations[1].AddGRQWWDJSAction("堆货荷载1", mtaction::kVariable, 14, 0, 1, 1, 0, 0.6, 0.7, 3);
    d.combinations[1].name = "工艺2组合";
    // Moved off the default 10 so that the reader's unchanged 10.0 shows the value was not carried
    // over; the byte comparison cannot show this for an unwritten field.
    d.calcLength = 15.0;
    const std::string bytes = Bytes(d);
    CChenJiangHostData back;
    auto file = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.ReadFrom(file.get()), 1);
    EXPECT_EQ(Bytes(back), bytes);
    EXPECT_EQ(back.calcLength, 10.0);  // never in the file

    // Version 1: twelve fields, the seventh dropped; combination 1 only.
    CChenJiangHostData older;
    // The 2 in sixth place becomes months, the 9 is dropped, and 0,1,0,1 land in sideFill,
    // sideYard, sideCrane and sideCustom. The one combination written comes from index 1 but must
    // arrive at index 0.
    const std::string v1 = "1\n1,0.4,1.1,0.15,1,2,9,0,1,0,1,1\n" + GeologyBytes(d.geology) +
                           CombinationBytes(d.combinations[1]);
    ASSERT_EQ(older.ReadFrom(calcframe::TextFile::FromBytes(v1).get()), 1);
    EXPECT_EQ(older.sliceThickness, 0.4);
    EXPECT_EQ(older.months, 2.0);
    EXPECT_EQ(older.sideFill, 0);
    EXPECT_EQ(older.sideYard, 1);
    EXPECT_EQ(older.sideCrane, 0);
    EXPECT_EQ(older.sideCustom, 1);
    EXPECT_EQ(older.soilState, 1);
    EXPECT_EQ(older.combinations[0].name, "工艺2组合");
    EXPECT_EQ(CombinationBytes(older.combinations[1]), CombinationBytes(CChenJiangHostData().combinations[1]));
}

TEST(CjHostData, VersionZeroAndCutFiles) {
    const std::string fresh = Bytes(CChenJiangHostData());
    CChenJiangHostData zero;
    // Nearly every value differs from its default, so taking even part of the line would change
    // the bytes compared next.
    EXPECT_EQ(zero.ReadFrom(calcframe::TextFile::FromBytes("0\n1,1,1,1,1,1,0,0,0,0,2\n").get()), 0);  // refused
    EXPECT_EQ(Bytes(zero), fresh);

    CChenJiangHostData d;
    d.consolidation = 1;
    const std::string whole = Bytes(d);
    // The 28 bytes are the version line (2) and the parameter line (26), so that cut ends exactly
    // before the geology.
    for (std::size_t cut : {whole.size() - 30, whole.size() / 2, std::size_t{28}}) {
        CChenJiangHostData target;
        EXPECT_EQ(target.ReadFrom(calcframe::TextFile::FromBytes(whole.substr(0, cut)).get()), 0) << cut;
        EXPECT_EQ(Bytes(target), fresh);
    }
    EXPECT_EQ(d.ReadFrom(nullptr), 0);
}

}  // namespace cj_host_data_test
