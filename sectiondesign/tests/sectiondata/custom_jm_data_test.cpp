// User-defined grades: defaults, the grades block in its versions, names,
// the process-wide switch and the counts, versions and switches refused.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <materials/material_lookup.h>
#include <winport/encoding.h>
#include <sectiondesign/custom_jm_data.h>

#include "sd_compare.h"
#include "sd_test_support.h"

namespace {

using calcframe::TextFile;

// Gives the bytes as they would stand in a file, in GBK, so a comparison with text in this source
// needs a conversion first. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
std::string SaveBlock(const CCustomJMData& c) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(c.Save(f.get()), 1);
    return f->Bytes();
}

// Loads from memory and gives back Load's own result. The optional rest receives the bytes that
// Load left unread, which shows exactly where it stopped.
int LoadBlock(CCustomJMData& c, std::string bytes, std::string* rest = nullptr) {
    auto f = TextFile::FromBytes(std::move(bytes));
    const int rc = c.Load(f.get());
    if (rest) *rest = f->ReadBytes(f->BytesLeft());
    return rc;
}

// The slots start with the tabled properties of concrete 25, bar grade 2 and stirrup grade 1 and
// with their switches off. The reference values come from the lookup functions, so the test
// follows the material tables.
TEST(SdCustomGrades, Defaults) {
    const CCustomJMData c;
    Con_Prop c25;
    Rein_Prop steel2, steel1;
    get_rc_property(25, &c25);
    get_rein_property(2, &steel2);
    get_rein_property(1, &steel1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.m_bCustomCon[i], 0);
        EXPECT_EQ(c.m_strConName[i], "自定义");
        sdtest::SameCon("concrete", c.m_ConProp[i], c25);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.m_bCustomZJ[i], 0);
        EXPECT_EQ(c.m_strZJName[i], "自定义");
        sdtest::SameRein("bar", c.m_ZJProp[i], steel2);
    }
    EXPECT_EQ(c.m_bCustomGJ, 0);
    EXPECT_EQ(c.m_strGJName, "自定义");
    sdtest::SameRein("stirrup", c.m_GJProp, steel1);
    // The counts start at the full number of slots, three concretes and four bars.
    EXPECT_EQ(c.m_nConNum, 3);
    EXPECT_EQ(c.m_nZJNum, 4);
    EXPECT_EQ(c.m_ConProp[0].fcuk, 25);
}

TEST(SdCustomGrades, NullFile) {
    CCustomJMData c;
    EXPECT_EQ(c.Save(nullptr), 0);
    EXPECT_EQ(c.Load(nullptr), 0);
}

TEST(SdCustomGrades, SavedLinesInTheirOrder) {
    CCustomJMData c;
    // One slot of each sort keeps the expected text short; slots beyond the counts are not
    // written.
    c.m_nConNum = 1;
    c.m_nZJNum = 1;
    c.m_bCustomCon[0] = 1;
    c.m_strConName[0] = "C30";
    // Distinct values make the order visible. The line written below runs 1, 3, 4, 6, 2, 5, 7 and
    // on, so ft, fck and ftk move ahead of the members holding 2 and 5. The order of the struct is
    // not the order of the file.
    c.m_ConProp[0] = Con_Prop{30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // fcuk, fc, u, ft, fck, u, ftk, Ec, u, vc, u
    c.m_strZJName[0] = "";
    c.m_ZJProp[0] = sdtest::MakeRein(3, 360, 350, 400, 200000);
    c.m_strGJName = "HPB300";
    c.m_GJProp = sdtest::MakeRein(1, 270, 260, 300, 210000);
    // The first line holds the concrete count and the version, 1 and 2. A concrete takes two
    // lines, with switch and name sharing one; a bar takes three. The bar count has its own line,
    // and the stirrup follows without a count.
    EXPECT_EQ(winport::GbkToUtf8(SaveBlock(c)).text,
              "1,2\n"
              "1,C30\n"
              "30,1.000000,3.000000,4.000000,6.000000,2.000000,5.000000,7.000000,8.000000,9.000000,10.000000\n"
              "1\n"
              "0\n"
              "自定义\n"
              "3,360.000000,350.000000,400.000000,200000.000000\n"
              "0\n"
              "HPB300\n"
              "1,270.000000,260.000000,300.000000,210000.000000\n");
}

TEST(SdCustomGrades, NamesSurviveOrAreMendedAsDocumented) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData c;
    c.m_strConName[0] = "a,b";          // the scanner stops at the comma
    c.m_strZJName[0] = "a,b";           // whole line: kept
    c.m_strZJName[1] = "";              // written as 自定义
    c.m_strZJName[2] = "two\nlines\r";  // one line of blanks instead
    c.m_strZJName[3] = "##x";           // escaped, not a comment line
    c.m_strGJName = "箍筋 HPB300 ";
    // Loaded into a second object, so a name that Load failed to set would show its default and
    // not the value saved.
    CCustomJMData loaded;
    std::string rest;
    // The extra line stands for what follows the block in a larger file. It must still be unread
    // afterwards, even with the mended names.
    ASSERT_EQ(LoadBlock(loaded, SaveBlock(c) + "next\n", &rest), 1);
    EXPECT_EQ(loaded.m_strConName[0], "a");
    EXPECT_EQ(loaded.m_strZJName[0], "a,b");
    EXPECT_EQ(loaded.m_strZJName[1], "自定义");
    EXPECT_EQ(loaded.m_strZJName[2], "two lines ");
    EXPECT_EQ(loaded.m_strZJName[3], "##x");
    EXPECT_EQ(loaded.m_strGJName, "箍筋 HPB300 ");
    EXPECT_EQ(rest, "next\n");  // the block ends where it began to be read
}

TEST(SdCustomGrades, LastNameLineWithoutLineEndKeepsItsLastCharacter) {
    CCustomJMData c;
    // Truncated after the stirrup name: a short block, but the name whole.
    EXPECT_EQ(LoadBlock(c, "0,2\n0\n0\nHPB300"), 0);
    EXPECT_EQ(c.m_strGJName, "HPB300");
}

TEST(SdCustomGrades, SwitchOffClearsUseSwitchesAndKeepsProperties) {
    // Saved once and loaded under both settings, so the differences below come from the global
    // switch and not from the bytes.
    const std::string block = SaveBlock(sdtest::GoldenCustom());
    {
        calcframe::Scoped<int> custom(G_bCustomRC, 0);
        CCustomJMData c;
        ASSERT_EQ(LoadBlock(c, block), 1);
        // The use switches are cleared on loading, but the names and properties below are still
        // read, so the block is consumed in full either way.
        EXPECT_EQ(c.m_bCustomCon[0], 0);
        EXPECT_EQ(c.m_bCustomZJ[0], 0);
        EXPECT_EQ(c.m_bCustomGJ, 0);
        EXPECT_EQ(c.m_ConProp[0].fcuk, 30);
        EXPECT_EQ(c.m_strZJName[0], "HRB400E");
        EXPECT_FLOAT_EQ(c.m_GJProp.Es, 210000);
    }
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData c;
    ASSERT_EQ(LoadBlock(c, block), 1);
    sdtest::ExpectSameCustom(c, sdtest::GoldenCustom());
}

// The concrete part shared by the tests of versions 0, 1 and 2. The name of slot 1 is left to the
// caller because the fixtures differ in it, and slot 2 keeps its default until the caller sets it.
CCustomJMData ExpectedOldConcrete(int count) {
    CCustomJMData e;
    e.m_nConNum = count;
    e.m_bCustomCon[0] = 1;
    e.m_strConName[0] = "C30";
    e.m_ConProp[0] = sdtest::MakeCon(30, 14.3f, 15.5f, 1.43f, 20.1f, 21.5f, 2.01f, 30000, 12000);
    e.m_ConProp[1] = sdtest::MakeCon(35, 16.7f, 16.5f, 1.57f, 23.4f, 23.5f, 2.2f, 31500, 12600);
    return e;
}

TEST(SdCustomGrades, VersionZeroBlock) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData e = ExpectedOldConcrete(2);
    // This name and the one in slot 2 differ from the C35 of the later versions.
    e.m_strConName[1] = "现浇C35";
    // Slot 2 copies slot 1, bar slots 2 and 3 copy bar slot 0.
    e.m_ConProp[2] = e.m_ConProp[1];
    e.m_strConName[2] = e.m_strConName[1];
    // Slot 1 is passed over and keeps its default, so the expected bars are not simply four copies
    // of one grade.
    for (int i : {0, 2, 3}) {
        e.m_bCustomZJ[i] = 1;
        e.m_strZJName[i] = "HRB335";
        e.m_ZJProp[i] = sdtest::MakeRein(2, 300, 300, 335, 200000);
    }
    // The stirrup gets a name and properties but its use switch stays at 0, unlike in the later
    // versions.
    e.m_strGJName = "HPB235";
    e.m_GJProp = sdtest::MakeRein(1, 210, 210, 235, 210000);
    CCustomJMData c;
    ASSERT_EQ(LoadBlock(c, sdtest::ReadBytes(sdtest::FixturePath("grades_v0.txt"))), 1);
    sdtest::ExpectSameCustom(c, e);
}

// Here the bars and the stirrup come from one list, with the stirrup second. Reading the list as
// plain bars would put HPB300 into bar slot 1.
TEST(SdCustomGrades, VersionOneBlock) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData e = ExpectedOldConcrete(3);
    e.m_strConName[1] = "C35";
    e.m_bCustomCon[2] = 1;
    e.m_strConName[2] = "C40";
    e.m_ConProp[2] = sdtest::MakeCon(40, 19.1f, 19.1f, 1.71f, 26.8f, 26.8f, 2.39f, 32500, 13000);
    // Pairs: bar 0, stirrup, bar 1; bars 2 and 3 keep their defaults.
    e.m_bCustomZJ[0] = 1;
    e.m_strZJName[0] = "HRB400";
    e.m_ZJProp[0] = sdtest::MakeRein(3, 360, 360, 400, 200000);
    e.m_bCustomGJ = 1;
    e.m_strGJName = "HPB300";
    e.m_GJProp = sdtest::MakeRein(1, 270, 270, 300, 210000);
    e.m_strZJName[1] = "RRB400";
    e.m_ZJProp[1] = sdtest::MakeRein(4, 360, 360, 400, 200000);
    CCustomJMData c;
    ASSERT_EQ(LoadBlock(c, sdtest::ReadBytes(sdtest::FixturePath("grades_v1.txt"))), 1);
    sdtest::ExpectSameCustom(c, e);
}

TEST(SdCustomGrades, VersionTwoBlockWithCommentAndCrLf) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData e = ExpectedOldConcrete(3);
    e.m_strConName[1] = "C35";
    e.m_ConProp[2] = sdtest::MakeCon(25, 11.9f, 11.9f, 1.27f, 16.7f, 16.7f, 1.78f, 28000, 11200);
    e.m_bCustomZJ[0] = 1;
    // A bar name fills a whole line, so the comma stays part of it. A concrete name would be cut
    // there.
    e.m_strZJName[0] = "HRB400, 抗震";
    e.m_ZJProp[0] = sdtest::MakeRein(3, 360, 360, 400, 200000);
    // Slots 1 and 2 change their properties alone; their names and switches stay at the defaults.
    e.m_ZJProp[1] = e.m_ZJProp[2] = sdtest::MakeRein(2, 300, 300, 335, 200000);
    e.m_bCustomZJ[3] = 1;
    e.m_strZJName[3] = "HRB500";
    e.m_ZJProp[3] = sdtest::MakeRein(5, 435, 410, 500, 200000);
    e.m_bCustomGJ = 1;
    e.m_strGJName = "HPB300";
    e.m_GJProp = sdtest::MakeRein(1, 270, 270, 300, 210000);
    CCustomJMData c;
    ASSERT_EQ(LoadBlock(c, sdtest::ReadBytes(sdtest::FixturePath("grades_v2.txt"))), 1);
    sdtest::ExpectSameCustom(c, e);
}

// A count, version or switch outside the format's values would read the
// lines after it as other fields: the block is refused with its line named.
TEST(SdRefusedGradeBlock, OutOfRangeValuesNameTheirLine) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    // Well-formed pieces from which the cases are put together. The stirrup has the same three
    // lines as a bar, so bar also closes each block.
    const std::string con = "1,C\n30,1,2,3,4,5,6,7,8,9,10\n";
    const std::string bar = "1\nB\n3,1,2,3,4\n";
    struct Case {
        const char* name;
        std::string block;
        const char* fault;
        // Set for a version above 2 alone, which lets a caller tell a file from a newer program
        // from one with bad values.
        bool newer;
    };
    // Holds as many concretes as its count of 4 states, so the refusal must come from the count
    // and not from missing lines. The five bars and six pairs below are built the same way.
    std::string fourCon = "4,2\n";
    for (int i = 0; i < 4; ++i) fourCon += con;
    std::string fiveBars = "5\n";
    for (int i = 0; i < 5; ++i) fiveBars += bar;
    // A version 1 list holds the stirrup among the bars in two-line pairs, so its limit is 5, four
    // bars and one stirrup, where the bar count of version 2 ends at 4.
    std::string sixPairs = "6\n";
    for (int i = 0; i < 6; ++i) sixPairs += "1,P\n3,1,2,3,4\n";
    const Case cases[] = {
        {"negative concrete count", "-1,2\n" + con + "0\n" + bar, "第1行的数目-1不在0…3之内", false},
        {"four concrete slots", fourCon + "0\n" + bar, "第1行的数目4不在0…3之内", false},
        {"negative bar count", "0,2\n-1\n" + bar, "第2行的数目-1不在0…4之内", false},
        {"five bar slots", "0,2\n" + fiveBars + bar, "第2行的数目5不在0…4之内", false},
        {"six old pairs", "0,1\n" + sixPairs, "第2行的数目6不在0…5之内", false},
        {"negative version", "0,-1\n0\n" + bar, "第1行第2项的值-1不在0…2之内", false},
        {"newer version", "0,3\n0\n" + bar, "第1行：此文件由更高版本的程序保存", true},
        {"concrete switch 2", "1,2\n2,C\n30,1,2,3,4,5,6,7,8,9,10\n0\n" + bar, "第2行第1项的值2不在0…1之内", false},
        {"stirrup switch -1", "0,2\n0\n-1\nB\n3,1,2,3,4\n", "第3行第1项的值-1不在0…1之内", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCustomJMData data;
        CCustomJMData::Refusal refusal;
        auto f = TextFile::FromBytes(c.block);
        // The result 0 is the same as for a short block; the refusal text is what names the line
        // and the value.
        EXPECT_EQ(data.Load(f.get(), &refusal), 0);
        EXPECT_NE(refusal.text.find(c.fault), std::string::npos) << refusal.text;
        EXPECT_EQ(refusal.newer, c.newer);
    }
}

TEST(SdCustomGrades, CountsWithinTheSlotsAreKept) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CCustomJMData data;
    std::string rest;
    // One concrete, version 2, no bars, then a stirrup in use. With a bar count of 0 the stirrup
    // follows at once, and "next" has to remain unread.
    ASSERT_EQ(LoadBlock(data, "1,2\n1,C\n30,1,2,3,4,5,6,7,8,9,10\n0\n1\nB\n3,1,2,3,4\nnext\n", &rest), 1);
    EXPECT_EQ(rest, "next\n");
    EXPECT_EQ(data.m_nConNum, 1);
    // The count stays as read and is not raised to the four slots, so saving again writes no bars
    // and the second load gives the same object.
    EXPECT_EQ(data.m_nZJNum, 0);
    EXPECT_EQ(data.m_bCustomGJ, 1);
    CCustomJMData again;
    ASSERT_EQ(LoadBlock(again, SaveBlock(data)), 1);
    sdtest::ExpectSameCustom(again, data);
}

TEST(SdCustomGrades, ShortBlockGivesZero) {
    const std::string block = SaveBlock(sdtest::GoldenCustom());
    // The cuts leave nothing, the first line alone, half the block, and all but the last 60 bytes.
    // The first line is four bytes long because the count and the version are one digit each.
    for (std::size_t cut : {std::size_t{0}, std::size_t{4}, block.size() / 2, block.size() - 60}) {
        CCustomJMData c;
        EXPECT_EQ(LoadBlock(c, block.substr(0, cut)), 0) << cut;
    }
}

}  // namespace
