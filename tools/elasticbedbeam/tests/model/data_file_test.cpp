// The data file: the default file line by line, round trips, the kept
// reading rules and the files the reader refuses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <qbtest/scratch_folder.h>
#include <winport/text_file.h>

#include "elasticbedbeam/djl_data.h"

namespace data_file_test {

// Drives the beam data object through its text file and judges it mostly by the bytes it writes.
// Written saves an object to memory, and two objects count as equal when these bytes are equal;
// ReadBytes reads such bytes without the disk, while the fixture tests use LoadData with a path.
// The refusal tests load a bad file into a changed object and require its text to stay the same.
// WithField makes bad files by replacing one field of the stored default file, so the line numbers
// in its cases depend on that file's layout.
const std::string kFixtures = DJL_FIXTURES;

// Equal results cover what WriteData puts out and nothing else; state outside the file needs a
// check of its own.
std::string Written(const CDJLData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.WriteData(*out);
    return out->Bytes();
}

// Empty lines are kept, and so is a last line without a line break, so index i is line i + 1 of
// the file.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Looks for a whole line at any place, so a match says nothing about its order or how often it
// occurs.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

int ReadBytes(CDJLData& data, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return data.ReadData(*in);
}

TEST(DjlDataFile, DefaultFileLineByLine) {
    const CDJLData data;
    ASSERT_EQ(data.NumKua(), 2);
    EXPECT_EQ(data.m_aKua[0]->m_fLen, 10.0f);
    EXPECT_EQ(data.m_aKua[0]->m_cJieMian.m_nType, 2);
    ASSERT_EQ(data.m_aMenJi.size(), 2u);
    for (const CDJLMenJi& crane : data.m_aMenJi) {
        ASSERT_EQ(crane.m_aLun.size(), 4u);
        // Only the first wheel has 0 here, so one shared default for all four wheels would fail.
        const float gaps[4] = {0, 1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(crane.m_aLun[i].m_fP1, 100.0f);
            EXPECT_EQ(crane.m_aLun[i].m_fX1, gaps[i]);
        }
    }
    const auto lines = Lines(Written(data));
    ASSERT_GT(lines.size(), 10u);
    // Only the presence of the tag is asked for; other text on the line may vary.
    EXPECT_NE(lines[0].find("HEXAM_RUANJIAN_TXLiang_V10"), std::string::npos);
    EXPECT_EQ(lines[1], "0,0,10.000000,2.000000,2,2,1");
    // The last two lines differ in the fifth value alone, which is m_fX1 in a wheel line: 0 for a
    // crane's first wheel and 1 for those after it.
    for (const char* expected : {"0,0,25.000000,1.000000,1.200000,1,2.172000,0.167000",
                                 "0,1.000000,1.350000,0.000000,1.000000",
                                 "1,0,1,30,2,1,100.000000,1.000000,70.000000", "1,0,10.000000",
                                 "10.000000,1500.000000,25.000000,1.000000", "2",
                                 "0,1000,1200,1000,200,100,0,0,0,0,", "0,0,0.000000,0.000000,4",
                                 "0,1,   100.000,     0.000,     0.000,     2.000",
                                 "0,1,   100.000,     0.000,     1.000,     2.000"})
        EXPECT_TRUE(Has(lines, expected)) << expected;
}

TEST(DjlDataFile, FixtureIsTheDataObjectsOwnFile) {
    const std::string path = kFixtures + "/djl-default/ZadeZuz_DJL.dat";
    const CDJLData data;
    // Only the presence of the variable counts, not its value. The stored file is then written
    // anew before it is compared, so such a run accepts changed defaults; without the variable the
    // stored file is the reference.
    if (std::getenv("QB_REGEN_FIXTURES")) {
        CDJLData writer;
        ASSERT_EQ(writer.SaveData(path), 1);
    }
    std::string stored;
    ASSERT_TRUE(winport::ReadFileBytes(path, stored));
    EXPECT_EQ(stored, Written(data));
    CDJLData read;
    EXPECT_EQ(read.LoadData(path), 1);
    EXPECT_EQ(Written(read), stored);
}

TEST(DjlDataFile, RoundTripOfChangedInput) {
    CDJLData data;
    data.m_nLeftSupport = 3;
    // The changed reals, such as 12.5, 7.25 and 15.5, are exact in binary, so printing and reading
    // them gives the same float and the byte comparison can be exact.
    data.m_fLeftSpring = 12.5f;
    // The crane count is a field beside the vector, as the wheel count is beside its wheels; each
    // pair is set together so that the written count fits the lines that follow.
    data.m_nNumMenJi = 1;
    data.m_aMenJi.resize(1);
    data.m_aMenJi[0].m_bLeft = 1;
    data.m_aMenJi[0].m_fLeft = -2.5f;
    data.m_aMenJi[0].m_nLunShu = 6;
    data.m_aMenJi[0].ResizeWheels(6);
    data.m_aKua.push_back(std::make_unique<CDJLKua>());
    CDJLKua& third = *data.m_aKua[2];
    third.m_fLen = 7.25f;
    third.m_nSupport = 3;
    third.m_cJieMian.m_nType = 1;
    // Area and second moment are stored values that a change of kind leaves as they were, so they
    // are computed again before saving.
    third.m_cJieMian.CalAI();
    auto load = std::make_unique<CDJLHeZai>();
    load->m_nType = CDJLHeZai::kPartialForm;
    load->m_fP2 = 40.0f;
    third.m_aHeZai.push_back(std::move(load));
    data.m_cCanShu.m_fHengZai = 15.5f;
    data.m_cPeiJin.m_nMode = 0;

    const std::string bytes = Written(data);
    CDJLData read;
    ASSERT_EQ(ReadBytes(read, bytes), 1);
    EXPECT_EQ(Written(read), bytes);
    // A field that both writing and reading skipped would still pass the text comparison, so some
    // values are also checked directly.
    EXPECT_EQ(read.NumKua(), 3);
    ASSERT_EQ(read.m_aKua[2]->m_aHeZai.size(), 1u);
    EXPECT_EQ(read.m_aKua[2]->m_aHeZai[0]->m_fP2, 40.0f);
    EXPECT_EQ(read.m_aMenJi[0].m_aLun.size(), 6u);
}

TEST(DjlDataFile, KeptReadingRules) {
    CDJLData data;
    // The option is written as 1, the first value of the control line below, yet the object read
    // from it must show 0: the reader does not take it over.
    data.m_nBianZai = 1;
    data.m_cCanShu.m_fE = 0.0f;
    std::string bytes = Written(data);
    // Text after the seventh control value is ignored.
    const std::string control = "1,0,10.000000,2.000000,2,2,1";
    const auto at = bytes.find(control);
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at + control.size(), ",99,junk");

    CDJLData read;
    // A value other than -1, so that the -1 expected below must come from reading.
    read.m_nCurPos = 7;
    ASSERT_EQ(ReadBytes(read, bytes), 1);
    EXPECT_EQ(read.m_nBianZai, 0);
    // A modulus of 0 is read as it stands (the check refuses it), not
    // replaced by another value the next save would write.
    EXPECT_EQ(read.m_cCanShu.m_fE, 0.0f);
    EXPECT_EQ(read.m_nCurPos, -1);
    EXPECT_EQ(read.m_bApplyNext, 1);
    EXPECT_EQ(read.m_nNumMenJi, 2);
}

// The files the reader refuses, each leaving the object as it was.
TEST(DjlDataFile, RefusedFilesLeaveTheObject) {
    CDJLData changed;
    // 3.5 differs from the default length 10, so a reader that fell back to the defaults before
    // refusing would be noticed.
    changed.m_aKua[0]->m_fLen = 3.5f;
    const std::string before = Written(changed);
    for (const char* name : {"wrong-tag.dat", "zero-spans.dat", "negative-cranes.dat", "three-cranes.dat",
                             "negative-wheels.dat", "negative-loads.dat", "huge-load-count.dat", "cut-short.dat"}) {
        const std::string path = kFixtures + "/djl-bad/" + name;
        // Reading the bytes first makes a missing fixture fail by name instead of looking like a
        // wrong return code.
        std::string stored;
        ASSERT_TRUE(winport::ReadFileBytes(path, stored)) << name;
        CDJLData data;
        data.m_aKua[0]->m_fLen = 3.5f;
        EXPECT_EQ(data.LoadData(path), -1) << name;
        EXPECT_FALSE(data.m_strLoadFault.empty()) << name;
        EXPECT_EQ(Written(data), before) << name;
    }
    CDJLData data;
    // A file that cannot be opened gives 0, while refused content gives -1.
    EXPECT_EQ(data.LoadData(kFixtures + "/djl-bad/no-such-file.dat"), 0);
}

// The default file with one field of one line (both from 1) replaced.
std::string WithField(int line, int field, const std::string& value) {
    std::string stored;
    EXPECT_TRUE(winport::ReadFileBytes(kFixtures + "/djl-default/ZadeZuz_DJL.dat", stored));
    std::size_t begin = 0;
    // The line must exist: when find meets no further line break it returns npos, and npos + 1
    // wraps round to 0, the start of the file.
    for (int i = 1; i < line; ++i) begin = stored.find('\n', begin) + 1;
    for (int j = 1; j < field; ++j) begin = stored.find(',', begin) + 1;
    // The field ends before a comma or line break, so replacing the last field of a line keeps the
    // number of lines.
    const std::size_t end = stored.find_first_of(",\n", begin);
    return stored.replace(begin, end - begin, value);
}

// A count outside what the file can hold is refused on its line, and lines
// after the last crane are refused from where they start: no line is read
// as another record's. The object stays as it was.
TEST(DjlCountsKept, OutOfRangeAndLinesLeftRefusedWithTheLine) {
    const struct {
        int line, field;
        const char* value;
        // The whole message is compared, so a wrong line or range fails too. Apart from the crane
        // limit 2, the upper limits equal the lines left in the 37-line file: 37 - 2 = 35, 37 - 17
        // = 20, 37 - 28 = 9 and 37 - 33 = 4.
        const char* fault;
    } cases[] = {
        // Crane 1 without wheels: crane 2 would be read from its first wheel.
        {28, 5, "0", "第30行起的内容不属于本工具的数据，文件与格式不符"},
        {33, 5, "0", "第34行起的内容不属于本工具的数据，文件与格式不符"},
        {2, 5, "0", "第27行起的内容不属于本工具的数据，文件与格式不符"},
        {2, 5, "1", "第33行起的内容不属于本工具的数据，文件与格式不符"},
        {2, 5, "3", "第2行的数目3不在0…2之内"},
        {2, 6, "0", "第2行的数目0不在1…35之内"},
        {17, 1, "-1", "第17行的数目-1不在0…20之内"},
        {28, 5, "10", "第28行的数目10不在0…9之内"},
        {33, 5, "-1", "第33行的数目-1不在0…4之内"},
    };
    CDJLData changed;
    changed.m_aKua[0]->m_fLen = 3.5f;
    const std::string before = Written(changed);
    qbtest::ScratchFolder folder("djl-data");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.field) + " = " + c.value);
        const std::string path = folder.File("ZadeZuz_DJL.dat");
        // WithField starts from the stored default each time, so overwriting the same file carries
        // no change from one case to the next.
        ASSERT_TRUE(winport::WriteFileAtomic(path, WithField(c.line, c.field, c.value)));
        CDJLData data;
        data.m_aKua[0]->m_fLen = 3.5f;
        EXPECT_EQ(data.LoadData(path), -1);
        EXPECT_EQ(data.m_strLoadFault, c.fault);
        EXPECT_EQ(Written(data), before);
    }
}

// A section kind other than rectangle or inverted T is read as it stands
// and named by the section check.
TEST(DjlDataFile, UnknownSectionKindIsKeptAndReported) {
    CDJLData data;
    ASSERT_EQ(data.LoadData(kFixtures + "/djl-bad/section-kind.dat"), 1);
    EXPECT_EQ(data.m_aKua[1]->m_cJieMian.m_nType, 3);
    // No area is computed for a kind that is neither rectangle nor inverted T, so it stays 0.
    EXPECT_EQ(data.m_aKua[1]->m_cJieMian.m_fA, 0.0f);
    std::string message;
    EXPECT_EQ(data.CheckJieMian(message), 0);
    // The message counts spans from 1, so index 1 is named as the second.
    EXPECT_NE(message.find("第2跨"), std::string::npos) << message;
    const CDJLData fresh;
    EXPECT_EQ(fresh.CheckJieMian(message), 1);
}

}  // namespace data_file_test
