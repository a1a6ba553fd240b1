// The pile record of the hoisting file: every flag and choice takes only
// the values the record defines, the type line keeps its name through a
// save, and a newer tag of the family says that a newer program wrote it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

#include "piercalc/six_point_data.h"

namespace six_point_pile_flags_test {

const std::string kCases = std::string(PIERCALC_FIXTURES) + "/hoist/cases.dat";

std::string FixtureBytes() {
    std::ifstream in(kCases, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Data>
std::string Written(Data& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    return out->Bytes();
}

template <class Data>
int Read(Data& data, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return data.LoadData(in.get());
}

// The fixture with field `field` (from 1) of its pile line (line 6) set to `value`.
std::string WithPileField(int field, const std::string& value) {
    std::string bytes = FixtureBytes();
    std::size_t at = 0;
    for (int line = 1; line < 6; ++line) at = bytes.find('\n', at) + 1;
    for (int f = 1; f < field; ++f) at = bytes.find(',', at) + 1;
    const std::size_t end = bytes.find_first_of(",\n", at);
    return bytes.replace(at, end - at, value);
}

TEST(PileRecordFlags, ValuesOutsideTheRecordsChoicesAreRefusedWithTheLineNamed) {
    const struct {
        int field;
        const char* value;
        const char* named;
    } refused[] = {
        {21, "-1", "第6行第21项（桩型名称行标志）为-1，应为0…1"},
        {21, "2", "第6行第21项（桩型名称行标志）为2，应为0…1"},
        // 0 says no type line follows: the type name is then no wall line.
        {21, "0", "第7行应为壁厚与变截面位置的10个数值：桩型名称行标志为0的记录没有桩型名称行"},
        {6, "-1", "第6行第6项（直桩标志）为-1，应为0…1"},
        {8, "8", "第6行第8项（桩型）为8，应为0…7"},
        {15, "1000000000", "第6行第15项（灌芯标志）为1000000000，应为0…1"},
        {18, "-1", "第6行第18项（变壁厚标志）为-1，应为0…1"},
        {20, "5", "第6行第20项（桩尖封口方式）为5，应为0…4"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.named);
        const std::string bytes = WithPileField(c.field, c.value);
        C6DDDataMGK cases;
        const std::string before = Written(cases);
        EXPECT_EQ(Read(cases, bytes), 0);
        EXPECT_EQ(cases.m_strLoadFault, std::string("桩的数据无法读取：") + c.named);
        EXPECT_EQ(Written(cases), before);
        C6DDData single;
        EXPECT_EQ(Read(single, bytes), 0);
        EXPECT_EQ(single.m_strLoadFault, std::string("桩的数据无法读取：") + c.named);
    }
    // A first line short of its fields is refused as such, not by its
    // defaults.
    std::string bytes = FixtureBytes();
    const std::size_t flagAt = bytes.find(",0,1,0,1\nPHC700A");
    ASSERT_NE(flagAt, std::string::npos);
    C6DDDataMGK cases;
    EXPECT_EQ(Read(cases, std::string(bytes).erase(flagAt + 4, 4)), 0);
    EXPECT_EQ(cases.m_strLoadFault, "桩的数据无法读取：第6行的桩记录应有21项，读到19项");

    // Every value the table offers is taken and written back as it was read.
    for (const auto& [field, value] : std::vector<std::pair<int, const char*>>{
             {6, "0"}, {8, "7"}, {8, "0"}, {15, "1"}, {18, "1"}, {20, "4"}}) {
        const std::string good = WithPileField(field, value);
        C6DDDataMGK taken;
        ASSERT_EQ(Read(taken, good), 1) << field << "=" << value << " " << taken.m_strLoadFault;
        EXPECT_EQ(taken.m_Zhuang.PileType, "PHC700A");
        EXPECT_EQ(taken.m_nGKNum, 3);
        EXPECT_EQ(Written(taken), good) << field << "=" << value;
    }
}

// The type line of only a carriage return (or a name with one before its
// line feed) is a name without it, and a name ends at a NUL byte as the C
// string it is written from, so that it reads back as written.
TEST(PileRecordFlags, TypeLineWithCarriageReturnsReadsBackAsWritten) {
    for (const std::string& line : {std::string("\r"), std::string("\r\r"), std::string("PHC600B\r\r"),
                                    std::string("PHC\0\r\x7f", 6)}) {
        std::string bytes = FixtureBytes();
        bytes.replace(bytes.find("PHC700A"), 7, line);
        C6DDDataMGK first;
        ASSERT_EQ(Read(first, bytes), 1) << first.m_strLoadFault;
        const std::string written = Written(first);
        C6DDDataMGK again;
        ASSERT_EQ(Read(again, written), 1) << again.m_strLoadFault;
        EXPECT_EQ(again.m_Zhuang.PileType, first.m_Zhuang.PileType);
        EXPECT_EQ(Written(again), written);
        EXPECT_EQ(again.m_nGKNum, 3);
    }
}

TEST(PileRecordFlags, NewerTagOfTheFamilyGetsTheNewerVersionMessage) {
    std::string bytes = FixtureBytes();
    for (const char* tag : {"MT6DD_V11", "MT6DD_V20"}) {
        std::string newer = bytes;
        newer.replace(0, 9, tag);
        C6DDDataMGK cases;
        EXPECT_EQ(Read(cases, newer), 0);
        EXPECT_TRUE(cases.m_bLoadNewer) << tag;
        EXPECT_EQ(cases.m_strLoadFault, calcframe::NewerVersionText(std::stoi(tag + 7), 10));
        C6DDData single;
        EXPECT_EQ(Read(single, newer), 0);
        EXPECT_TRUE(single.m_bLoadNewer) << tag;
    }
    // Another tag is no hoisting file; a refusal after a newer file is no newer file.
    C6DDDataMGK cases;
    std::string other = bytes;
    EXPECT_EQ(Read(cases, other.replace(0, 9, "MT6DD_V09")), 0);
    EXPECT_FALSE(cases.m_bLoadNewer);
    EXPECT_EQ(cases.m_strLoadFault, "不是六点吊数据文件（标识应为MT6DD_V10）");
}

}  // namespace six_point_pile_flags_test
