// The records of the beam calculation's parts: support with its piles,
// pile, section segment, panel and span line; and the berthing member's
// base record.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <piermodel/read_check.h>
#include <winport/encoding.h>

#include "piercalc/beam_parts.h"

namespace beam_parts_records_test {

// Runs a save function against a file in memory and hands back the bytes, so records can be
// compared without touching the disk. A save that does not return 1 fails the calling test.
template <class Save>
std::string Written(Save save) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(save(out.get()), 1);
    return out->Bytes();
}

// Serves as a comparison of whole supports: equal bytes mean equal stored fields. Fields that the
// record leaves out are not seen by it.
std::string Of(const CGzJs_ZM_of_Liang& s) {
    return Written([&](calcframe::TextFile* f) { return s.SaveJsZMData(f); });
}

// A support whose values mostly differ from the defaults, so that a skipped or swapped field shows
// in the bytes. The counts m_nPileNum and m_nJMNum are set by hand to match their lists.
CGzJs_ZM_of_Liang TwoPiles() {
    CGzJs_ZM_of_Liang s;
    s.m_nLinkA = 7;
    s.m_nLinkB = 8;
    s.m_dKy = 1234.56789;
    s.m_fKCWidth = 1.5f;
    s.m_fLeftEar = 0.25f;
    s.XOFF = 0.125;
    s.m_nPileNum = 2;
    s.m_Piles.resize(2);
    s.m_Piles[0].m_nLink = 11;
    s.m_Piles[0].m_dK = 812.5;
    s.m_Piles[0].m_nJMNum = 2;
    s.m_Piles[0].m_JM.resize(2);
    s.m_Piles[0].m_JM[1].m_dLen = 6.5;
    s.m_Piles[1].m_nLink = 12;
    s.m_Piles[1].m_fAngle = -14.0f;
    return s;
}

TEST(PcBeamPartsRecords, SupportRoundTripsWithItsPiles) {
    const CGzJs_ZM_of_Liang s = TwoPiles();
    const std::string bytes = Of(s);
    // The two link values sit at opposite ends of the line: m_nLinkB (8) opens it and m_nLinkA (7)
    // closes it. The seventh field is the pile count.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
              "8,0.000000,2.000000,1234.56789,0.00000,0.00000,2,2.000000,0,1,2.00000,2.50000,1.50000,1,0,7\n");
    // The pile line, the section line, two segments and the unselected
    // pile data's three support lines.
    const std::string pile = std::string("0,15.000000,0.000000,0.000000,812.500000,0.000000,200.000000,1,0.000000,0.000000\n"
                             "2,0,15.000000,11\n"
                             "32450.000000,1.000000,1.000000,0.200000,1.000000,20.000000\n"
                             "32450.000000,1.000000,1.000000,0.200000,1.000000,6.500000\n") +
                             "##JsBase_Zhuang_in_Liang\n" +
                             winport::Utf8ToGbk("##桩是否被选中过，是否被计算过\n").text + "0,0,3\n";
    // The berthing line, holding width, left ear, right ear and offset, comes directly before the
    // first pile. The note inside the pile is compared as GBK, the encoding in the file, while the
    // literal here is UTF-8.
    EXPECT_NE(bytes.find("1.500000,0.250000,0.000000,0.125000\n" + pile), std::string::npos);

    CGzJs_ZM_of_Liang back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadJsZMData(in.get(), 0), 1);
    // Nothing may remain unread, since a record that stops short or runs over would shift whatever
    // follows it in a larger file.
    EXPECT_EQ(in->BytesLeft(), 0u);
    EXPECT_EQ(Of(back), bytes);
    EXPECT_EQ(back.m_Piles[1].m_nLink, 12);
    EXPECT_EQ(back.m_nLinkA, 7);

    // With the read-request flag the link values stay as they were.
    CGzJs_ZM_of_Liang kept;
    kept.m_nLinkA = 70;
    kept.m_Piles[0].m_nLink = 110;
    auto again = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(kept.LoadJsZMData(again.get(), 1), 1);
    EXPECT_EQ(kept.m_nLinkA, 70);
    // m_nLinkB is taken from the record even with the flag set; of the values checked here,
    // m_nLinkA and the piles' m_nLink are the ones held back.
    EXPECT_EQ(kept.m_nLinkB, 8);
    EXPECT_EQ(kept.m_Piles[0].m_nLink, 110);
    EXPECT_EQ(kept.m_Piles[1].m_nLink, -1);  // a new pile keeps its default
    EXPECT_EQ(kept.m_Piles[0].m_JM[1].m_dLen, 6.5);
}

TEST(PcBeamPartsRecords, Version0HasNoBerthingLineAndCountZeroEmptiesTheList) {
    CGzJs_ZM_of_Liang s;
    // Preset values stand in the fields of the berthing line. The third field from the end of the
    // record is 0 here and 1 in the current form, and with 0 the loader must leave these fields
    // alone.
    s.m_fKCWidth = 3.0f;
    s.m_fRightEar = 0.5f;
    s.XOFF = 0.75;
    auto v0 = calcframe::TextFile::FromBytes(
        "1,0,2,10,0,0,0,2,0,1,2,2.5,1.5,0,0,-1\n");
    ASSERT_EQ(s.LoadJsZMData(v0.get(), 0), 1);
    EXPECT_TRUE(s.m_Piles.empty());
    EXPECT_EQ(s.m_nPileNum, 0);
    EXPECT_EQ(s.m_dKy, 10.0);
    EXPECT_EQ(s.m_fKCWidth, 3.0f);
    EXPECT_EQ(s.m_fRightEar, 0.5f);
    EXPECT_EQ(s.XOFF, 0.75);
}

TEST(PcBeamPartsRecords, DamagedSupportsAndPilesAreRefusedUnchanged) {
    const std::string good = Of(TwoPiles());
    const std::string head = good.substr(0, good.find('\n') + 1);
    auto withCount = [&](const std::string& count) {
        std::string b = good;
        // The search pattern includes the field after the count to pin down the place, but only
        // the three characters ",2," are replaced.
        b.replace(b.find(",2,2.000000,"), 3, "," + count + ",");
        return b;
    };
    std::string noteless = good;
    // Despite its name this record keeps its notes; the first number of the 6.5 m segment becomes
    // "inf", which must be refused as a value.
    noteless.replace(noteless.find("32450.000000,1.000000,1.000000,0.200000,1.000000,6.5"), 12, "inf");
    // The counts are negative, absurdly large, and one more than the piles present. The fourth
    // case loses its last six bytes, the length of a closing "0,0,3" line.
    const std::string cases[] = {withCount("-1"), withCount("1000000000"), withCount("3"),
                                 good.substr(0, good.size() - 6), noteless};
    for (const std::string& bytes : cases) {
        // The check must exist before the load in order to notice the refusal, and a new one for
        // each case keeps earlier failures from showing through.
        pier::ReadCheck check;
        CGzJs_ZM_of_Liang s = TwoPiles();
        // The record carries 1234.56789 here, so a loader that wrote the header before finding the
        // damage further on would change the 5 and be caught.
        s.m_dKy = 5.0;
        const std::string before = Of(s);
        auto in = calcframe::TextFile::FromBytes(bytes);
        EXPECT_EQ(s.LoadJsZMData(in.get(), 0), 0) << bytes.substr(0, 80);
        EXPECT_EQ(Of(s), before);
        EXPECT_FALSE(check.Clean()) << bytes.substr(0, 80);
    }

    // A pile record with more sections than a pile holds.
    CGzJs_Pile_of_Liang p;
    pier::ReadCheck check;
    auto many = calcframe::TextFile::FromBytes("0,15,0,0,0,0,200,0,0,0\n101,0,15,-1\n");
    EXPECT_EQ(p.LoadData(many.get(), 0), 0);
    EXPECT_EQ(p.m_JM.size(), 1u);
    EXPECT_FALSE(check.Clean());
}

TEST(PcBeamPartsRecords, PileWithoutDataFlagReadsNoSupportRecord) {
    CGzJs_Pile_of_Liang p;
    // The eighth field of the first line is the data flag. It is 0 here, so the record ends after
    // its segment line and no pile data may be looked for.
    auto in = calcframe::TextFile::FromBytes("1,12.5,0.4,0,300,9.5,180,0,280,4\n1,2,15,3\n1,2,3,4,5,6\nnext\n");
    ASSERT_EQ(p.LoadData(in.get(), 0), 1);
    EXPECT_EQ(p.m_nTopRestraint, 1);
    EXPECT_FLOAT_EQ(p.m_fLen, 12.5f);
    EXPECT_EQ(p.m_dKy, 280.0);
    EXPECT_EQ(p.m_nS, 2);
    EXPECT_EQ(p.m_nLink, 3);
    EXPECT_EQ(p.m_JM[0].m_dLen, 6.0);
    std::string rest;
    // Reading "next" whole proves that the loader stopped exactly at the end of the record.
    ASSERT_TRUE(in->ReadPhysicalLine(rest));
    EXPECT_EQ(rest, "next\n");
}

TEST(PcBeamPartsRecords, PanelAndSpanLines) {
    CGzJs_Grid_of_Liang panel;
    panel.m_nKind = 2;
    panel.m_nOrder2 = 4;
    panel.m_nGridNo = 3;
    panel.m_dHoleRatio = 0.375;
    const std::string bytes = Written([&](calcframe::TextFile* f) { return panel.SaveGridData(f); });
    EXPECT_EQ(bytes.rfind("1\n", 0), 0u);
    // The final line is exactly 24 characters long including its newline, which lets it be checked
    // without spelling out the slab data before it.
    EXPECT_EQ(bytes.substr(bytes.size() - 24), "2,4,0.000000,3,0.375000\n");
    CGzJs_Grid_of_Liang back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadGridData(in.get()), 1);
    EXPECT_EQ(Written([&](calcframe::TextFile* f) { return back.SaveGridData(f); }), bytes);
    CGzJs_Grid_of_Liang none;
    // Without a slab the record shrinks to the flag alone, and a reader must expect no further
    // lines after a 0.
    none.m_bHaveBan = 0;
    EXPECT_EQ(Written([&](calcframe::TextFile* f) { return none.SaveGridData(f); }), "0\n");

    CGzJs_LiangKua span;
    span.ZS = 2.12345;
    span.ZE = -1.5;
    span.m_fHXJ_BDH = 150.0f;
    const std::string line = Written([&](calcframe::TextFile* f) { return span.SaveKuaData(f); });
    // Searching from size - 2 steps over the closing newline, so the one found is the newline
    // before the last line.
    EXPECT_EQ(line.substr(line.rfind('\n', line.size() - 2) + 1), "1,2.1235,-1.5000,150.000000\n");
    CGzJs_LiangKua read;
    auto s = calcframe::TextFile::FromBytes(line);
    ASSERT_EQ(read.LoadKuaData(s.get()), 1);
    // The levels are stored with four decimals, so 2.12345 comes back as 2.1235. Saving and
    // loading a span loses the digits beyond that.
    EXPECT_DOUBLE_EQ(read.ZS, 2.1235);
    EXPECT_FLOAT_EQ(read.m_fHXJ_BDH, 150.0f);
}

// Opens the text-file forms of LoadData and SaveData to the test. The string overloads declared in
// this class would otherwise hide them by name, which the using lines prevent.
class Berthing : public CJsBase_KaoChuan {
public:
    using CJsBase_KaoChuan::LoadData;
    using CJsBase_KaoChuan::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

TEST(PcBeamPartsRecords, BerthingMemberRefusesABadInlineNote) {
    Berthing b;
    b.m_nGrade = 3;
    std::string bytes = Written([&](calcframe::TextFile* f) { return b.SaveData(f); });
    Berthing back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(back.m_nGrade, 3);
    // Changing the closing 2 of the line to 1 makes the loader expect an inline note, and the line
    // appended next is not a valid one.
    bytes.replace(bytes.find(",2\n"), 3, ",1\n");
    bytes += "no note\n";
    Berthing kept;
    kept.m_strNote = "kept";
    auto bad = calcframe::TextFile::FromBytes(bytes);
    EXPECT_EQ(kept.LoadData(bad.get()), 0);
    // The record holds grade 3. Finding the initial 2 shows that the values read before the bad
    // note were not passed on to the member.
    EXPECT_EQ(kept.m_nGrade, 2);
    EXPECT_EQ(kept.m_strNote, "kept");
}

}  // namespace beam_parts_records_test
