// The pile-cap data record and the pile-cap reaction records.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <piermodel/read_check.h>

#include "piercalc/js_base_zhuangmao.h"

namespace pile_cap_records_test {

// Exercises the saving and loading of pile-cap records through in-memory text files, and how
// damaged or short input is handled. Written() runs a save and returns its bytes, which the tests
// compare with expected text or feed through TextFile::FromBytes to another object. PileCap
// overrides three virtuals with stubs returning 0, and its using declarations keep the base's
// other LoadData and SaveData overloads from being hidden by them. Reactions() fills list records
// so that entries can be told apart by index.
class PileCap : public CJsBase_ZhuangMao {
public:
    using CJsBase_ZhuangMao::LoadData;
    using CJsBase_ZhuangMao::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

template <class Save>
std::string Written(Save save) {
    auto out = calcframe::TextFile::ToMemory();
    // EXPECT is needed here because ASSERT macros work only in functions that return void, and
    // this one returns the bytes.
    EXPECT_EQ(save(out.get()), 1);
    return out->Bytes();
}

TEST(PcPileCapData, BaseRecordRoundTripsAndABadInlineNoteChangesNothing) {
    PileCap cap;
    cap.m_nGrade = 3;
    cap.m_bSelected = 1;
    cap.m_PJ.m_nCoverTop = 55;
    const std::string bytes = Written([&](calcframe::TextFile* f) { return cap.SaveData(f); });
    // rfind with start position 0 can match only at the start, so this tests a prefix: the tag
    // line, then grade 3 as the first field.
    EXPECT_EQ(bytes.rfind("##CGzJsBase_GJ\n3,", 0), 0u);
    PileCap back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    // Saving the loaded object again compares the written fields in one go; a field that is not
    // written would go unnoticed.
    EXPECT_EQ(Written([&](calcframe::TextFile* f) { return back.SaveData(f); }), bytes);

    // Flag 1 asks for an inline note, which must begin with "##NOTE".
    std::string damaged = bytes;
    const std::size_t flag = damaged.find(",2\n");
    ASSERT_NE(flag, std::string::npos);
    damaged.replace(flag, 3, ",1\n");
    damaged += "note\n";
    calcframe::ResetMessageState();
    PileCap kept;
    // The kept values differ from those in the file (grade 4 against 3), so a load that stores
    // fields before it fails would show.
    kept.m_nGrade = 4;
    kept.m_strNote = "kept";
    auto bad = calcframe::TextFile::FromBytes(damaged);
    EXPECT_EQ(kept.LoadData(bad.get()), 0);
    EXPECT_EQ(kept.m_nGrade, 4);
    EXPECT_EQ(kept.m_bSelected, 0);
    EXPECT_EQ(kept.m_strNote, "kept");
    EXPECT_EQ(kept.m_PJ.m_nCoverTop, PileCap().m_PJ.m_nCoverTop);
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (calcframe::Message{1, "数据错误!"}));
    EXPECT_EQ(kept.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

// Number i is 100 + i and value i is 0.25 * i - 1.0, so entry 16 holds 116 and 3.0. Quarters are
// exact in a float, so reading them as floats loses nothing. The loop does not check count against
// the arrays.
CGzJs_ZM_of_ZFL Reactions(int count) {
    CGzJs_ZM_of_ZFL r;
    r.m_nIdA = 5;
    r.m_nIdB = 6;
    r.m_nIdC = 7;
    r.m_nCount = count;
    for (int i = 0; i < count; ++i) {
        r.m_nNumbers[i] = 100 + i;
        r.m_dValues[i] = 0.25 * i - 1.0;
    }
    return r;
}

TEST(PcPileCapReactions, ListRecordWritesFifteenToALineAndReadsValuesAsFloats) {
    const CGzJs_ZM_of_ZFL defaults;
    EXPECT_EQ(defaults.m_nCount, 10);
    EXPECT_EQ(defaults.m_nIdA, -1);
    EXPECT_EQ(defaults.m_nOption2, 1);

    const CGzJs_ZM_of_ZFL r = Reactions(17);
    const std::string bytes = Written([&](calcframe::TextFile* f) { return r.SaveDataF_HL(f); });
    std::string numbers, values;
    for (int i = 0; i < 17; ++i) {
        // Lines break after index 14, the fifteenth entry, and after the last index 16, giving
        // lines of 15 and 2 entries. The comma stays before the break.
        numbers += std::to_string(100 + i) + "," + (i == 14 || i == 16 ? "\n" : "");
        values += calcframe::FormatTyped("%.4f,", 0.25 * i - 1.0) + (i == 14 || i == 16 ? "\n" : "");
    }
    EXPECT_EQ(bytes, "7,17,5,6\n" + numbers + values);

    CGzJs_ZM_of_ZFL back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadDataF_HL(in.get()), 1);
    EXPECT_EQ(back.m_nIdC, 7);
    EXPECT_EQ(back.m_nCount, 17);
    EXPECT_EQ(back.m_nIdA, -1);  // the third and fourth head values are dropped
    EXPECT_EQ(back.m_nIdB, -1);
    EXPECT_EQ(back.m_nNumbers[16], 116);
    EXPECT_EQ(in->BytesLeft(), 0u);

    auto fraction = calcframe::TextFile::FromBytes("1,2,0,0\n4,5,\n0.1,0.3,\n");
    ASSERT_EQ(back.LoadDataF_HL(fraction.get()), 1);
    // 0.1 has no exact binary form and rounds differently as float and as double, so the next two
    // checks prove that the text passes through a float.
    EXPECT_EQ(back.m_dValues[0], static_cast<double>(0.1f));
    EXPECT_NE(back.m_dValues[0], 0.1);
    EXPECT_EQ(back.m_dValues[1], static_cast<double>(0.3f));
}

TEST(PcPileCapReactions, ShortLinesEndEarlyAndCountsOutsideTheListsAreHandled) {
    // The first line of numbers holds three of fifteen: the other twelve
    // keep their values and the next line starts the sixteenth.
    CGzJs_ZM_of_ZFL r = Reactions(20);
    auto in = calcframe::TextFile::FromBytes("1,16,0,0\n9,8,7,\n60,\n1,\n2,\n");
    ASSERT_EQ(r.LoadDataF_HL(in.get()), 1);
    EXPECT_EQ(r.m_nNumbers[0], 9);
    EXPECT_EQ(r.m_nNumbers[2], 7);
    EXPECT_EQ(r.m_nNumbers[3], 103);
    EXPECT_EQ(r.m_nNumbers[15], 60);
    // The value lines follow the same rule: "1," fills index 0, indices 1 to 14 stay, and "2,"
    // lands on index 15.
    EXPECT_EQ(r.m_dValues[0], 1.0);
    EXPECT_EQ(r.m_dValues[1], Reactions(20).m_dValues[1]);
    EXPECT_EQ(r.m_dValues[15], 2.0);

    auto negative = calcframe::TextFile::FromBytes("3,-4,0,0\n");
    ASSERT_EQ(r.LoadDataF_HL(negative.get()), 1);
    // A negative count is stored as 0 and the load still succeeds, with the head applied.
    EXPECT_EQ(r.m_nCount, 0);
    EXPECT_EQ(r.m_nIdC, 3);

    const char* refused[] = {"9,21,0,0\n", "9,2,0,0\n1,2,\n"};
    for (const char* bytes : refused) {
        CGzJs_ZM_of_ZFL kept = Reactions(4);
        pier::ReadCheck check;
        auto f = calcframe::TextFile::FromBytes(bytes);
        EXPECT_EQ(kept.LoadDataF_HL(f.get()), 0) << bytes;
        EXPECT_FALSE(check.Clean()) << bytes;
        // The head names id 9, yet 7 remains: the head must not be stored until the lists have
        // been read as well.
        EXPECT_EQ(kept.m_nIdC, 7) << bytes;
        EXPECT_EQ(kept.m_nCount, 4) << bytes;
        EXPECT_EQ(kept.m_nNumbers[0], 100) << bytes;
    }
}

TEST(PcPileCapReactions, TableRecordHoldsRowsOfTheEightColumnsAndVersion0OneRow) {
    CGzJs_ZM_of_ZFL r;
    r.m_nIdC = 2;
    r.m_nOption1 = 3;
    r.m_nOption2 = 0;
    for (int c = 0; c < CGzJs_ZM_of_ZFL::kColumns; ++c)
        for (int row = 0; row < CGzJs_ZM_of_ZFL::kRows; ++row) r.m_dTable[c][row] = 10 * c + row + 0.125;
    const std::string bytes = Written([&](calcframe::TextFile* f) { return r.SaveDataF_ZM(f); });
    // The first newline is at index 7, so searching from 9 finds the second one and the substring
    // covers the head and first row. The text runs across columns, while the array is indexed by
    // column first.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n', 9) + 1),
              "2,3,0,1\n0.1250,10.1250,20.1250,30.1250,40.1250,50.1250,60.1250,70.1250\n");
    // Starting at size - 2 skips the final newline, so this cuts out the last line. It begins with
    // 3.1250, which is column 0 of row 3.
    EXPECT_EQ(bytes.substr(bytes.rfind('\n', bytes.size() - 2) + 1),
              "3.1250,13.1250,23.1250,33.1250,43.1250,53.1250,63.1250,73.1250\n");
    CGzJs_ZM_of_ZFL back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadDataF_ZM(in.get()), 1);
    EXPECT_EQ(Written([&](calcframe::TextFile* f) { return back.SaveDataF_ZM(f); }), bytes);

    CGzJs_ZM_of_ZFL old;
    // The fourth head value 0 marks the old form: one row is read, row 1 stays 0.0 and the line of
    // nines is left unread.
    auto v0 = calcframe::TextFile::FromBytes("4,1,1,0\n1,2,3,4,5,6,7,8.5\n9,9,9,9,9,9,9,9\n");
    ASSERT_EQ(old.LoadDataF_ZM(v0.get()), 1);
    EXPECT_EQ(old.m_nIdC, 4);
    EXPECT_EQ(old.m_dTable[7][0], 8.5);
    EXPECT_EQ(old.m_dTable[0][1], 0.0);
    EXPECT_GT(v0->BytesLeft(), 0u);
}

}  // namespace pile_cap_records_test
