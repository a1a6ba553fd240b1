// The member data file: the golden file, round trips, the kind mark, the
// failure paths, bounded counts and damaged files.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liangjm_file.h>

#include "sd_compare.h"
#include "sd_test_support.h"

namespace {

using sdtest::LoadFromBytes;
using sdtest::SaveToBytes;

class GermanNumbers {
public:
    GermanNumbers() : saved_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanNumbers() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// A golden object with its own prestress record.
struct Golden {
    Golden() : record(sdtest::GoldenPrestress()), data(sdtest::GoldenData()) { data.m_pYYLData = &record; }
    CBeamYYLData record;
    CLiangJMData data;
};

TEST(SdMemberFile, GoldenFileByteForByte) {
    GermanNumbers german;
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    sdtest::ScratchFolder folder;
    Golden golden;
    const std::string path = folder.File("golden.dat");
    ASSERT_EQ(golden.data.SaveData(path), 1);
    const std::string bytes = sdtest::ReadBytes(path);
    EXPECT_EQ(bytes, sdtest::ReadBytes(sdtest::FixturePath("golden.dat")));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.find("\n1,\xD7\xD4\xB6\xA8\xD2\xE5\n"), std::string::npos);  // GBK 自定义
    EXPECT_NE(bytes.find("\n42.860001,"), std::string::npos);
}

TEST(SdMemberFile, RoundTripsAreByteIdentical) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    Golden golden;
    CLiangJMData defaults;
    for (CLiangJMData* original : {&defaults, &golden.data}) {
        const std::string first = SaveToBytes(*original);
        CBeamYYLData record;
        CLiangJMData loaded;
        loaded.m_pYYLData = &record;
        ASSERT_EQ(LoadFromBytes(loaded, first), 1);
        EXPECT_EQ(SaveToBytes(loaded), first);
        sdtest::ExpectSameStored(loaded, *original);
        if (original->m_bYYL) sdtest::ExpectSamePrestress(record, golden.record);
    }
}

TEST(SdMemberFile, LoadSetsTheForcedValues) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CLiangJMData original;
    original.m_fAsFactor = 1.7f;
    original.m_nConGrade = 10;
    original.m_dT1G[0] = 1, original.m_dT1Q[1] = 2, original.m_dT2G = 3, original.m_dT2Q = 4;
    original.m_CustomRC.m_strConName[1] = "a,b";
    // 52 GBK bytes: the stored text is cut at 51 without splitting a character.
    original.m_strAsv = std::string(40, 'D') + "中文字符中文";
    CLiangJMData loaded;
    ASSERT_EQ(LoadFromBytes(loaded, SaveToBytes(original)), 1);
    CLiangJMData expected = original;
    expected.m_fAsFactor = 1.0f;
    expected.m_dT1G[0] = expected.m_dT1Q[1] = expected.m_dT2G = expected.m_dT2Q = 0;
    expected.m_CustomRC.m_strConName[1] = "a";
    expected.m_strAsv = std::string(40, 'D') + "中文字符中";
    sdtest::ExpectSameStored(loaded, expected);

    // The member file carries the prestress record's steel kind and ratio.
    CBeamYYLData record;
    record.m_nSteelKind = 2;
    record.m_dOverTensionFactor = 0.6;
    original.m_bYYL = 1;
    original.m_pYYLData = &record;
    CBeamYYLData readBack;
    loaded.m_pYYLData = &readBack;
    ASSERT_EQ(LoadFromBytes(loaded, SaveToBytes(original)), 1);
    EXPECT_EQ(readBack.m_nSteelKind, 2);
    EXPECT_EQ(readBack.m_dOverTensionFactor, 0.6);
}

TEST(SdMemberFile, DataFileIsMarkedAndResultFilesAreRefused) {
    sdtest::ScratchFolder folder;
    const std::string path = folder.File("beam.dat");
    CLiangJMData data;
    ASSERT_EQ(data.SaveData(path), 1);
    const std::string bytes = sdtest::ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 27), "LiangJM20\n##LiangJM20:data\n");
    EXPECT_EQ(sectiondesign::LiangJMKindOf(bytes), sectiondesign::LiangJMFileKind::Data);

    // An unmarked file (older writers) reads as before.
    const std::string unmarked = "LiangJM20\n" + bytes.substr(27);
    EXPECT_EQ(sectiondesign::LiangJMKindOf(unmarked), sectiondesign::LiangJMFileKind::Unmarked);
    sdtest::WriteBytes(path, unmarked);
    CLiangJMData loaded;
    loaded.m_fb = 1;
    EXPECT_EQ(loaded.LoadData(path), 1);
    EXPECT_EQ(loaded.m_fb, 1000);

    const std::string result = "LiangJM20\r\n##LiangJM20:result\r\n" + bytes.substr(27);
    EXPECT_EQ(sectiondesign::LiangJMKindOf(result), sectiondesign::LiangJMFileKind::Result);
}

TEST(SdMemberFile, FailuresLeaveTheObjectAsItWas) {
    sdtest::ScratchFolder folder;
    CLiangJMData source;
    source.m_fb = 700;
    ASSERT_EQ(source.SaveData(folder.File("good.dat")), 1);
    const std::string good = sdtest::ReadBytes(folder.File("good.dat"));
    const std::string body = good.substr(good.find('\n') + 1);
    struct Case {
        const char* name;
        std::string bytes;  // none: no file
    };
    const Case cases[] = {
        {"missing file", ""},
        {"wrong tag", "ZhuJM20\n" + body},
        {"result mark", "LiangJM20\n##LiangJM20:result\n" + body.substr(body.find('\n') + 1)},
        {"truncated fixed part", good.substr(0, good.size() / 4)},
        {"truncated blocks", good.substr(0, good.size() - 120)},
        {"empty file", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File("case.dat");
        std::remove(path.c_str());
        if (!c.bytes.empty()) sdtest::WriteBytes(path, c.bytes);
        CLiangJMData data;
        data.m_fb = 123;
        data.m_nZJNum[0] = 9;
        // Only a file that is not there cannot be opened; the others are
        // refused with the reason.
        EXPECT_EQ(data.LoadData(path), c.bytes.empty() ? 0 : -1);
        EXPECT_EQ(data.m_strLoadFault.empty(), c.bytes.empty()) << data.m_strLoadFault;
        EXPECT_EQ(data.m_fb, 123);
        EXPECT_EQ(data.m_nZJNum[0], 9);
    }
    EXPECT_EQ(source.SaveData(folder.File("no/such/folder/x.dat")), 0);
}

TEST(SdMemberFile, PrestressSwitchWithoutRecord) {
    calcframe::ResetMessageState();
    sdtest::ScratchFolder folder;
    const std::string path = folder.File("beam.dat");
    CLiangJMData good;
    ASSERT_EQ(good.SaveData(path), 1);
    const std::string before = sdtest::ReadBytes(path);

    CLiangJMData broken;
    broken.m_bYYL = 1;
    broken.m_fb = 555;
    EXPECT_EQ(broken.SaveData(path), 0);
    EXPECT_EQ(sdtest::ReadBytes(path), before);  // the old file untouched
    const calcframe::Message expected{100, "预应力参数有误!!!"};
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back(), expected);

    // The open-file form keeps the layout (blocks 4 to 10 left out, block 11
    // written) and reports the failure; reading it back fails the same way.
    int saved = -1;
    const std::string bytes = SaveToBytes(broken, &saved);
    EXPECT_EQ(saved, 0);
    CLiangJMData plain;
    const std::string lastLine = "0,2,2,10,60.000000,0.800000\n";
    EXPECT_TRUE(bytes.ends_with("\n1\n" + lastLine));
    calcframe::ResetMessageState();
    EXPECT_EQ(LoadFromBytes(plain, bytes), 0);
    EXPECT_EQ(calcframe::Messages().size(), 1u);

    // Path form: refused, the object unchanged.
    sdtest::WriteBytes(path, "LiangJM20\n" + bytes);
    CLiangJMData target;
    EXPECT_EQ(target.LoadData(path), -1);
    EXPECT_EQ(target.m_fb, 1000);
    EXPECT_EQ(target.m_bYYL, 0);
}

// Replaces line `index` (0-based, counted in the data part) of a saved part.
std::string ReplaceLine(const std::string& bytes, int index, const std::string& line) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find('\n', start);
    return bytes.substr(0, start) + line + bytes.substr(end);
}

int LineOf(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find("\n" + text + "\n");
    return at == std::string::npos ? -1 : static_cast<int>(std::count(bytes.begin(), bytes.begin() + at + 1, '\n'));
}

TEST(SdMemberFile, OverLongThirdPlaceOfBlockEightIsSkipped) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    Golden golden;
    const std::string bytes = SaveToBytes(golden.data);
    const int third = LineOf(bytes, "30.000000,40.000000");
    ASSERT_GT(third, 0);
    const std::string longLine = std::string(600, '9') + ".000000,7.000000";
    CBeamYYLData record;
    CLiangJMData loaded;
    loaded.m_pYYLData = &record;
    ASSERT_EQ(LoadFromBytes(loaded, ReplaceLine(bytes, third, longLine)), 1);
    EXPECT_EQ(loaded.m_dCover[3], 50);  // kept: not read
    EXPECT_EQ(loaded.m_dAs[3], 60);
    EXPECT_EQ(loaded.m_dM1G[0], 100.5);  // the lines after it in place
    EXPECT_EQ(loaded.m_dM2Qq, 300.75);
    EXPECT_EQ(loaded.m_Asb.m_nD, 22);

    // Elsewhere an over-long line gives the part that fits and is consumed
    // whole.
    const int line10 = 9;
    const std::string wide = "400.000000,1200.000000,1200.000000,300.000000,1000.000000," + std::string(600, '5');
    ASSERT_EQ(LoadFromBytes(loaded, ReplaceLine(bytes, line10, wide)), 1);
    EXPECT_EQ(loaded.m_fbf1, 1000);
    EXPECT_EQ(loaded.m_fhf1, 150);
}

// Each block count is the one the writer writes: any other would read the
// lines after it as other fields, so the file is refused with the count's
// line named and the data kept as it was.
TEST(SdBeamBlockCountsRefused, OtherThanWritten) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    Golden golden;
    const std::string bytes = SaveToBytes(golden.data);
    struct Case {
        const char* countLine;  // the count line and the line after it
        const char* value;
    };
    const Case cases[] = {
        {"3\n30", "5"}, {"3\n30", "-3"},
        {"4\n3,12,20,28,4", "6"}, {"4\n3,12,20,28,4", "0"},
        {"2\n500.000000,120.000000", "0"}, {"2\n500.000000,120.000000", "-1"},
        {"3\n40.000000,50.000000", "5"},
        {"2\n100.500000,80.000000,0.000000,90.000000,60.000000,40.000000,0.000000,50.000000", "0"},
    };
    for (const Case& c : cases) {
        const int line = LineOf(bytes, c.countLine);
        ASSERT_GT(line, 0) << c.countLine;
        SCOPED_TRACE(std::string(c.countLine) + " = " + c.value);
        CBeamYYLData record;
        CLiangJMData loaded;
        loaded.m_pYYLData = &record;
        EXPECT_EQ(LoadFromBytes(loaded, ReplaceLine(bytes, line, c.value)), 0);
        EXPECT_NE(loaded.m_strLoadFault.find("行的数目" + std::string(c.value) + "不在"), std::string::npos)
            << loaded.m_strLoadFault;
    }
}

// The prestress block's list counts are those its version writes (the
// current one all the slots), and its versions those a writer wrote: any
// other count would read the lines after it as other fields. Refused with
// the line named, the data kept as it was.
TEST(SdBeamPrestressBlockRefused, CountsAndVersionsOtherThanWritten) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    Golden golden;
    const std::string bytes = SaveToBytes(golden.data);
    struct Case {
        const char* lines;  // the line replaced and the line after it
        const char* value;
        const char* fault;
    };
    const Case cases[] = {
        {"4\n100.000000", "3", "行的数目3不在4…4之内"},
        {"4\n100.000000", "5", "行的数目5不在4…4之内"},
        {"2\n70.000000,980.000000", "0", "行的数目0不在2…2之内"},
        {"2\n0.750000,220.000000,110.000000,9,15,6", "-1", "行的数目-1不在2…2之内"},
        {"3\n1.000000,0.900000,1.000000", "4", "行的数目4不在3…3之内"},
        {"1\n3\n2", "1\n4", "此文件由更高版本的程序保存"},
        {"1\n3\n2", "1\n0", "第1项的值0不在1…3之内"},
        {"3\n2\n1,4,0", "3\n3", "此文件由更高版本的程序保存"},
    };
    for (const Case& c : cases) {
        const std::string lines = c.lines;
        const std::size_t at = bytes.find("\n" + lines + "\n");
        ASSERT_NE(at, std::string::npos) << lines;
        const std::string first = lines.substr(0, lines.rfind('\n'));
        const std::string damaged = bytes.substr(0, at + 1) + c.value + bytes.substr(at + 1 + first.size());
        SCOPED_TRACE(lines + " -> " + c.value);
        CBeamYYLData record = golden.record;
        CLiangJMData loaded;
        loaded.m_pYYLData = &record;
        EXPECT_EQ(LoadFromBytes(loaded, damaged), 0);
        EXPECT_NE(loaded.m_strLoadFault.find(c.fault), std::string::npos) << loaded.m_strLoadFault;
        EXPECT_NE(loaded.m_strLoadFault.find("第"), std::string::npos) << loaded.m_strLoadFault;
    }
    // An older block may hold fewer rows than the slots: version 2 with one
    // tendon row reads it and gives the row the older defaults.
    std::string older = bytes;
    const std::string tendons = "\n2\n0.750000,220.000000,110.000000,9,15,6\n0.700000,200.000000,100.000000,8,12,4\n";
    const std::size_t tendonAt = older.find(tendons);
    ASSERT_NE(tendonAt, std::string::npos);
    older.replace(tendonAt, tendons.size(), "\n1\n0.750000,220.000000,110.000000,9,15,6\n");
    const std::size_t version = older.find("\n1\n3\n2\n");
    ASSERT_NE(version, std::string::npos);
    older[version + 3] = '2';
    CBeamYYLData record;
    CLiangJMData loaded;
    loaded.m_pYYLData = &record;
    EXPECT_EQ(LoadFromBytes(loaded, older), 1) << loaded.m_strLoadFault;
    EXPECT_EQ(record.m_dTotalLoss[0], 220);
    EXPECT_EQ(record.m_nD[0], 12);
}

TEST(SdMemberFile, DamagedFilesEndCleanly) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    const std::string v6 = sdtest::ReadBytes(sdtest::FixturePath("v6_prestress.dat"));
    ASSERT_FALSE(v6.empty());
    CBeamYYLData record;
    int full = 0;
    for (std::size_t n = 0; n <= v6.size(); n += 7) {
        CLiangJMData data;
        data.m_pYYLData = &record;
        full += LoadFromBytes(data, v6.substr(0, n)) == 1;
    }
    EXPECT_GT(full, 0);  // a prefix ending inside the last line reads whole
    for (std::size_t i = 0; i < v6.size(); i += 3) {
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string bytes = v6;
            bytes[i] = static_cast<char>(bytes[i] ^ flip);
            CLiangJMData data;
            data.m_pYYLData = &record;
            const int rc = LoadFromBytes(data, bytes);
            EXPECT_TRUE(rc == 0 || rc == 1);
        }
    }
}

// A member file with a number that is not finite, or saved by a newer
// program, is refused with the reason, the object as it was.
TEST(SdRefusedBeamFile, NonFiniteNumbersAndNewerVersions) {
    sdtest::ScratchFolder folder;
    const std::string path = folder.File("beam.dat");
    ASSERT_EQ(CLiangJMData().SaveData(path), 1);
    const std::string bytes = sdtest::ReadBytes(path);
    // Lines of the file from 1: the sizes b, h, … are line 12, the version
    // the fourth field of line 21.
    auto withLine = [&](int line, const std::string& text) {
        std::size_t start = 0;
        for (int n = 1; n < line; ++n) start = bytes.find('\n', start) + 1;
        return bytes.substr(0, start) + text + bytes.substr(bytes.find('\n', start));
    };
    auto lineOf = [&](int line) {
        std::size_t start = 0;
        for (int n = 1; n < line; ++n) start = bytes.find('\n', start) + 1;
        return bytes.substr(start, bytes.find('\n', start) - start);
    };
    ASSERT_EQ(lineOf(12).substr(0, 12), "1000.000000,");
    std::string version = lineOf(21);
    const std::size_t third = version.find(',', version.find(',', version.find(',') + 1) + 1) + 1;
    ASSERT_EQ(version.substr(third, 2), "6,");
    version.replace(third, 1, "7");
    const struct {
        std::string file;
        const char* fault;
        bool newer;
    } cases[] = {{withLine(12, "nan" + lineOf(12).substr(11)), "第12行的数值“nan”不是有限数", false},
                 {withLine(12, "-1e39" + lineOf(12).substr(11)), "第12行的数值“-1e39”不是有限数", false},
                 {withLine(21, version), "文件版本7", true}};
    for (const auto& c : cases) {
        sdtest::WriteBytes(path, c.file);
        CLiangJMData back;
        back.m_fb = 123;
        EXPECT_EQ(back.LoadData(path), -1) << c.fault;
        EXPECT_NE(back.m_strLoadFault.find(c.fault), std::string::npos) << back.m_strLoadFault;
        EXPECT_EQ(back.m_bLoadNewer, c.newer);
        EXPECT_EQ(back.m_fb, 123);
    }
}

}  // namespace
