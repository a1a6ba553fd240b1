// The column member data file: the golden file, round trips, older block
// versions, the kind mark, the extra load records and every failure path.

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_file.h>

#include "columndata/zhujm_test_support.h"

namespace zhujm_data_file_test {

using zhujmtest::LoadFromBytes;
using zhujmtest::SaveToBytes;

// Switches the whole process to a locale with a decimal comma for the life of the object, to show
// that the file format does not depend on it.
class GermanNumbers {
public:
    // The name is copied into a string because a later setlocale call may overwrite the buffer the
    // pointer refers to.
    GermanNumbers() : saved_(std::setlocale(LC_ALL, nullptr)) {
        // If the locale is missing, setlocale returns null and changes nothing, so active_ stays
        // false and the test can skip.
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // Runs on early exits too, so a failed ASSERT or a skip does not leave the comma locale to
    // later tests.
    ~GermanNumbers() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// A filled member with its prestress record. data points at the record beside it, so the object
// should stay in place: the pointer in a copy would still refer to the first object's record.
struct Golden {
    Golden() : record(zhujmtest::GoldenColumnPrestress()) {
        zhujmtest::FillGoldenData(data);
        data.pYYLData = &record;
    }
    CColuYYLData record;
    CZhuJMData data;
};

TEST(SdColumnDataFile, GoldenFileInBothLocales) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    const std::string golden = sdtest::ReadBytes(zhujmtest::FixturePath("golden_data.txt"));
    // Stops here if the fixture gives no bytes, because comparisons with an empty text would say
    // nothing about the format.
    ASSERT_FALSE(golden.empty());
    sdtest::ScratchFolder folder;
    Golden g;
    ASSERT_EQ(g.data.SaveData(folder.File("c.dat")), 1);
    EXPECT_EQ(sdtest::ReadBytes(folder.File("c.dat")), golden);
    // Created only after the first save and comparison, so those have run in the normal locale,
    // and a skip loses just the second half.
    GermanNumbers german;
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    ASSERT_EQ(g.data.SaveData(folder.File("de.dat")), 1);
    // Commas separate the fields, so a decimal comma would split one number into two when read
    // back. The bytes must be identical to the golden file.
    EXPECT_EQ(sdtest::ReadBytes(folder.File("de.dat")), golden);
}

TEST(SdColumnDataFile, RoundTripGivesTheSameBytesAndFactorOne) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    Golden g;
    const std::string body = SaveToBytes(g.data);
    CColuYYLData record;
    CZhuJMData back;
    // The target needs a record of its own, since the stored prestress flag makes loading fail
    // without one.
    back.pYYLData = &record;
    ASSERT_EQ(LoadFromBytes(back, body), 1);
    // Loading always leaves the factor at 1. It is set to 1.25 again before each save that is
    // compared with the first body.
    EXPECT_EQ(back.fAsFactor, 1.0f);
    EXPECT_EQ(back.nXiaoPianYa, 1);
    EXPECT_EQ(back.bYYL, 1);
    EXPECT_EQ(record.m_nNum, 5);
    EXPECT_EQ(back.CustomRC.m_strZJName[0], "HRB400E");
    back.fAsFactor = 1.25f;
    EXPECT_EQ(SaveToBytes(back), body);

    sdtest::ScratchFolder folder;
    ASSERT_EQ(g.data.SaveData(folder.File("a.dat")), 1);
    CColuYYLData record2;
    CZhuJMData viaPath;
    viaPath.pYYLData = &record2;
    ASSERT_EQ(viaPath.LoadData(folder.File("a.dat")), 1);
    viaPath.fAsFactor = 1.25f;
    EXPECT_EQ(SaveToBytes(viaPath), body);
}

TEST(SdColumnDataFile, ExtraLoadRecordsStandInPairs) {
    CZhuJMData d;
    d.nNeiLiNum = 2;
    // Numbering the values 1 to 4 exposes the order: both lists alternate, NeiLi1[0], NeiLi2[0],
    // NeiLi1[1], NeiLi2[1], instead of one list following the other.
    d.NeiLi1[0].fValue[0] = 1;
    d.NeiLi2[0].fValue[0] = 2;
    d.NeiLi1[1].fValue[0] = 3;
    d.NeiLi2[1].fValue[0] = 4;
    const std::string body = SaveToBytes(d);
    const std::string records = "1.000000,0.000000,0.000000,0.000000,0.000000\n"
                                "2.000000,0.000000,0.000000,0.000000,0.000000\n"
                                "3.000000,0.000000,0.000000,0.000000,0.000000\n"
                                "4.000000,0.000000,0.000000,0.000000,0.000000\n"
                                "0,0.200000\n";
    // The search text includes the end of the line before, so the place of the records is tested
    // and not just their presence.
    EXPECT_NE(body.find("0.000000,1.000000,1.000000,2.000000,1.000000\n" + records), std::string::npos) << body;
    CZhuJMData none;
    // With a count of 0 the neighbouring lines touch; no blank line marks the missing records.
    EXPECT_NE(SaveToBytes(none).find("2.000000,1.000000\n0,0.200000\n"), std::string::npos);
}

TEST(SdColumnDataFile, OlderBlockVersions) {
    for (const char* name : {"v0.txt", "v2.txt", "v3.txt"}) {
        CZhuJMData d;
        // The nines and the name are markers: a field that an older layout lacks must keep what
        // the object held, not fall back to a default.
        d.nXiaoPianYa = 9;
        d.bLieFengPJ = 9;
        d.CustomRC.m_strGJName = "unchanged";
        ASSERT_EQ(LoadFromBytes(d, sdtest::ReadBytes(zhujmtest::FixturePath(name))), 1) << name;
        EXPECT_EQ(d.fB, 800.0f) << name;
        EXPECT_EQ(d.asYou, 40.0f) << name;
        const std::string version(name);
        // The custom block and bLieFengPJ come in after v0, and nXiaoPianYa only with v3. So v0
        // leaves all three markers, v2 only the 9 in nXiaoPianYa, and v3 none.
        EXPECT_EQ(d.CustomRC.m_strGJName, version == "v0.txt" ? "unchanged" : "自定义") << name;
        EXPECT_EQ(d.bLieFengPJ, version == "v0.txt" ? 9 : 0) << name;
        EXPECT_EQ(d.nXiaoPianYa, version == "v3.txt" ? 1 : 9) << name;
    }
}

// A block version below 0 is no layout of the format: refused with its
// line and field named, the data as it was.
TEST(SdColumnVersionRefused, NegativeBlockVersion) {
    std::string bytes = sdtest::ReadBytes(zhujmtest::FixturePath("v3.txt"));
    const std::string versionLine = "35.000000,35.000000,35.000000,40.000000,";
    const std::size_t at = bytes.find(versionLine + "3\n");
    ASSERT_NE(at, std::string::npos);
    for (const char* version : {"-1", "-2147483647"}) {
        std::string negative = bytes;
        // The replaced stretch is the line text plus the single digit 3. The newline stays, so
        // nothing but the version number differs from a good file.
        negative.replace(at, versionLine.size() + 1, versionLine + version);
        CZhuJMData d;
        d.asYou = 9;
        EXPECT_EQ(LoadFromBytes(d, negative), 0) << version;
        EXPECT_NE(d.m_strLoadFault.find("项的值" + std::string(version) + "不在0…3之内"), std::string::npos)
            << d.m_strLoadFault;
        // asYou stands on the same line, just before the version. Its old value 9 shows that
        // numbers read before the refusal are not applied.
        EXPECT_EQ(d.asYou, 9.0f) << version;
    }
}

TEST(SdColumnDataFile, KindMarksKeepDataAndResultApart) {
    sdtest::ScratchFolder folder;
    CZhuJMResult result;
    ASSERT_EQ(result.SaveData(folder.File("r.res")), 1);
    CZhuJMData d;
    d.fB = 777;
    const std::string before = SaveToBytes(d);
    // −1 means the file was opened but refused, with the reason in m_strLoadFault; 0 is kept for a
    // file that is not there.
    EXPECT_EQ(d.LoadData(folder.File("r.res")), -1);
    EXPECT_EQ(d.m_strLoadFault, "这是计算结果文件，不是数据文件");
    EXPECT_EQ(SaveToBytes(d), before);

    ASSERT_EQ(d.SaveData(folder.File("d.dat")), 1);
    const std::string bytes = sdtest::ReadBytes(folder.File("d.dat"));
    // The inner find stops at the first newline and the outer one at the second, so exactly the
    // two header lines are compared.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n', bytes.find('\n') + 1) + 1), "ZhuJM20\n##ZhuJM20:data\n");
    result.AsReqShang = 5;
    // The result class refuses the opposite mix-up with 0 rather than −1, and it too keeps its
    // values.
    EXPECT_EQ(result.LoadData(folder.File("d.dat")), 0);
    EXPECT_EQ(result.AsReqShang, 5);

    // An unmarked file reads as before.
    std::string unmarked = bytes;
    // 15 is the length of the mark line including its newline.
    unmarked.erase(unmarked.find("##ZhuJM20:data\n"), 15);
    sdtest::WriteBytes(folder.File("old.dat"), unmarked);
    CZhuJMData old;
    EXPECT_EQ(old.LoadData(folder.File("old.dat")), 1);
    EXPECT_EQ(old.fB, 777.0f);
    EXPECT_EQ(old.LoadData(folder.File("missing.dat")), 0);
    sdtest::WriteBytes(folder.File("other.dat"), "LiangJM20\n" + SaveToBytes(d));
    EXPECT_EQ(old.LoadData(folder.File("other.dat")), -1);
    EXPECT_EQ(old.m_strLoadFault, "第1行的内容无法读取");
}

TEST(SdColumnDataFile, PrestressFlagWithoutItsRecord) {
    sdtest::ScratchFolder folder;
    CZhuJMData d;
    ASSERT_EQ(d.SaveData(folder.File("p.dat")), 1);
    const std::string before = sdtest::ReadBytes(folder.File("p.dat"));
    d.bYYL = 1;
    d.fB = 999;
    // The flag is set while pYYLData is null. The save must fail without harming the file written
    // earlier under the same name.
    EXPECT_EQ(d.SaveData(folder.File("p.dat")), 0);
    EXPECT_EQ(sdtest::ReadBytes(folder.File("p.dat")), before);

    // The open-file form writes flag 0 with both options, so the body
    // reads back, and reports the failure.
    int rc = 1;
    // rc starts at 1, so the 0 checked next was really written by the call.
    const std::string body = SaveToBytes(d, &rc);
    EXPECT_EQ(rc, 0);
    CZhuJMData back;
    // Starting from 1 makes the stored flag 0 visible after loading.
    back.bYYL = 1;
    ASSERT_EQ(LoadFromBytes(back, body), 1);
    EXPECT_EQ(back.bYYL, 0);
    EXPECT_EQ(back.fB, 999.0f);

    // A stored flag with no record to read into fails and changes nothing.
    Golden g;
    const std::string prestressed = SaveToBytes(g.data);
    CZhuJMData bare;
    const std::string bareBefore = SaveToBytes(bare);
    // Here the body is valid and only the receiving side lacks a record; the load still has to
    // leave every saved byte of the object unchanged.
    EXPECT_EQ(LoadFromBytes(bare, prestressed), 0);
    EXPECT_EQ(SaveToBytes(bare), bareBefore);
}

TEST(SdColumnDataFile, TruncationsAndBadCountsChangeNothing) {
    Golden g;
    const std::string body = SaveToBytes(g.data);
    std::size_t cut = 0;
    int tried = 0;
    // Cuts the body after each newline in turn, so every remaining line is whole and only the
    // missing ones can give the damage away.
    while ((cut = body.find('\n', cut)) != std::string::npos) {
        ++cut;
        // A cut at the very end is the complete body, which would load properly.
        if (cut == body.size()) break;
        CColuYYLData record = zhujmtest::GoldenColumnPrestress();
        // The marker −1 shows that the prestress record behind the pointer is also left alone,
        // which comparing the object before and after might not make clear.
        record.m_dNk = -1;
        CZhuJMData d;
        d.pYYLData = &record;
        const std::string before = SaveToBytes(d);
        EXPECT_EQ(LoadFromBytes(d, body.substr(0, cut)), 0) << "cut at " << cut;
        EXPECT_EQ(SaveToBytes(d), before) << "cut at " << cut;
        EXPECT_EQ(record.m_dNk, -1);
        ++tried;
    }
    // Guards against a loop that hardly ran, for instance on a body that came out too short.
    EXPECT_GT(tried, 30);

    for (const char* count : {"11", "-1"}) {
        CZhuJMData source;
        std::string bytes = SaveToBytes(source);
        const std::string line9 = "0,1000.000000,1000.000000\n";
        // The count is the first character of this line, so replacing one character turns 0 into
        // 11, which is too many, or −1, which is negative.
        bytes.replace(bytes.find(line9), 1, count);
        CZhuJMData d;
        d.fB = 321;
        EXPECT_EQ(LoadFromBytes(d, bytes), 0) << count;
        EXPECT_EQ(d.fB, 321.0f);
        EXPECT_EQ(d.nNeiLiNum, 0);
    }
}

// A file whose numbers are not finite, or which a newer program saved, is
// refused with the reason (the file opened: not "cannot be opened").
TEST(SdRefusedColumnFile, NonFiniteNumbersAndNewerVersions) {
    sdtest::ScratchFolder folder;
    CZhuJMData d;
    ASSERT_EQ(d.SaveData(folder.File("d.dat")), 1);
    const std::string bytes = sdtest::ReadBytes(folder.File("d.dat"));
    const std::string tail = "35.000000,35.000000,35.000000,35.000000,3\n";
    const std::size_t at = bytes.find(tail);
    ASSERT_NE(at, std::string::npos);
    // 1e39 is a valid double but exceeds the float range of about 3.4e38, so it counts as not
    // finite. Version 4 is one above the newest known layout, 3.
    const struct {
        const char* line;
        const char* fault;
        bool newer;
    } cases[] = {{"nan,35.000000,35.000000,35.000000,3\n", "数值“nan”不是有限数", false},
                 {"1e39,35.000000,35.000000,35.000000,3\n", "数值“1e39”不是有限数", false},
                 {"35.000000,35.000000,35.000000,35.000000,4\n", "文件版本4", true}};
    for (const auto& c : cases) {
        sdtest::WriteBytes(folder.File("x.dat"), bytes.substr(0, at) + c.line + bytes.substr(at + tail.size()));
        CZhuJMData back;
        back.fB = 777;
        EXPECT_EQ(back.LoadData(folder.File("x.dat")), -1) << c.line;
        EXPECT_NE(back.m_strLoadFault.find(c.fault), std::string::npos) << back.m_strLoadFault;
        // The return value is −1 in all three cases; this flag alone separates a newer file from a
        // damaged one.
        EXPECT_EQ(back.m_bLoadNewer, c.newer);
        EXPECT_EQ(back.fB, 777.0f);
    }
    // An empty file, the first half of a good one and a line that is no header all have to be
    // refused with some reason given.
    for (const std::string damaged : {std::string(), bytes.substr(0, bytes.size() / 2), std::string("\x8f\x12qz\n")}) {
        sdtest::WriteBytes(folder.File("x.dat"), damaged);
        CZhuJMData back;
        EXPECT_EQ(back.LoadData(folder.File("x.dat")), -1);
        EXPECT_FALSE(back.m_strLoadFault.empty());
        EXPECT_EQ(back.m_strLoadFault.find("无法打开"), std::string::npos) << back.m_strLoadFault;
    }
}

}  // namespace zhujm_data_file_test
