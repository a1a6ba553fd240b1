// The beam data file: a full round trip, the variants older and damaged
// files bring, sections in SI, tabs after a load and the model files that
// go with the result file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "movingloadbeam/ldjx_data.h"
#include "support/ldjx_test_files.h"

namespace data_file_test {

using ldjxtest::JoinLines;
using ldjxtest::ReadBytes;
using ldjxtest::SplitLines;
using ldjxtest::TempFolder;
using ldjxtest::WriteBytes;

// Every stored field away from its default.
void MakeFull(CLdjxData& d) {
    // 30 spans, and 50 loads in the first of them, are the largest counts LoadData accepts, so the
    // round trip also covers full arrays.
    d.m_nKua = 30;
    d.m_nLeftEnd = 2;
    d.m_nRightEnd = 0;
    for (int i = 0; i < 30; ++i) {
        CLdjxKua& k = d.m_kua[static_cast<std::size_t>(i)];
        k.m_fL = 4.5f + 0.25f * static_cast<float>(i);
        k.m_nSection = i % 2;
        k.m_fB = 250.0f + static_cast<float>(i);
        k.m_fH = 700.0f;
        k.m_fA = 90.5f;
        k.m_fI = 2.5e5f;
        k.m_nRightSupport = i % 3;
        k.m_fK = 5000.0f + static_cast<float>(i);
        // The remainder gives some spans, such as the fifth, no loads at all; a reader that
        // expects at least one load line would lose its place there.
        k.m_nLoads = i == 0 ? 50 : i % 4;
        for (int j = 0; j < k.m_nLoads; ++j) {
            CLdjxKuaLoad& q = k.m_loads[static_cast<std::size_t>(j)];
            q.m_nKind = j % 2;
            // The remainder runs through load types 0 to 5, so each type is stored at least once.
            q.m_nType = j % 6;
            q.m_fP[0] = 1.5f * static_cast<float>(j);
            q.m_fP[1] = -2.0f;
            q.m_fP[2] = 0.125f * static_cast<float>(j % 8);
            q.m_fP[3] = 0.75f;
        }
    }
    d.m_fDeadAll = 12.5f;
    d.m_fLiveAll = 7.25f;
    d.m_fGammaG = 1.35f;
    d.m_fGammaQ = 1.5f;
    d.m_bSelfWeight = 0;
    d.m_fUnitWeight = 26.0f;
    d.m_bLiveArrange = 0;
    d.m_nBeamType = 2;
    d.m_nKangZhen = 3;
    d.m_bSeismic = 1;
    d.m_nConcrete = 40;
    d.m_nBarGrade = 4;
    d.m_nStirrupGrade = 2;
    d.m_nCoverTop = 30;
    d.m_nCoverBottom = 45;
    d.m_fPsiQ = 0.6f;
    d.m_fRedistribution = 85.0f;
    d.m_fAdjust = 1.1f;
    d.m_fMergeRate = 25.0f;
    d.m_nReinforceMode = 1;
    d.m_nBarDia[0] = 14;
    d.m_nStirrupSpacing[2] = 250;
    d.m_nReserved[0] = 8;
    d.m_nReserved[1] = 36;
    d.m_nReserved[2] = 121;
    d.m_fE = 32500.0f;
    CLdjxJiXie& jx = d.m_jiXie;
    jx.m_nCount = 2;
    jx.m_strForce[0] = "100,2*150 200";
    // An empty text still has to take up a line of its own, or the texts after it would move up by
    // one.
    jx.m_strForce[1] = "";
    jx.m_strSpacing[0] = "2*1.5 1";
    // This is no number list, yet it has to survive the round trip: saving and loading keep the
    // texts as they are, and only the input check judges them.
    jx.m_strSpacing[1] = "机械二间距";
    // The space inside shows that a text is read as a whole line and not word by word.
    jx.m_strForceSpare[0] = "备用 力";
    jx.m_strSpacingSpare[1] = "";
    jx.m_bLeft = 1;
    jx.m_fLeft = 1.5f;
    jx.m_fRight = 2.25f;
    jx.m_fMinGap = 3.0f;
    jx.m_fReserved = 999.0f;
    jx.m_fFactor = 1.3f;
    jx.m_fMinStep = 0.1f;
    jx.m_fDivLen = 0.25f;
}

// Saving and reading use two different files in the folder, so a read sees only the text handed to
// it and not what an earlier Write left behind. Each test gets its own fixture object and with it
// its own folder.
class LxlDataFile : public ::testing::Test {
protected:
    std::string Write(CLdjxData& d) {
        EXPECT_EQ(d.SaveData(folder.File("a.dat")), 1);
        return ReadBytes(folder.File("a.dat"));
    }
    // Gives back LoadData's own result: 1 when the file was read, -1 when it was refused.
    int Read(CLdjxData& d, const std::string& text) {
        WriteBytes(folder.File("b.dat"), text);
        return d.LoadData(folder.File("b.dat"));
    }
    TempFolder folder;
};

using LxlRefusedFile = LxlDataFile;

TEST_F(LxlDataFile, FullObjectRoundTripsByteIdentical) {
    CLdjxData full;
    MakeFull(full);
    const std::string first = Write(full);
    CLdjxData back;
    // A value set before the read shows whether LoadData touches a field that the file does not
    // carry.
    back.m_nCurKua = 7;
    ASSERT_EQ(Read(back, first), 1);
    // Comparing the bytes of a second save covers all stored fields at once, including those not
    // looked at below. It holds only while the values survive the six decimals of the file.
    EXPECT_EQ(Write(back), first);

    EXPECT_EQ(back.m_nKua, 30);
    EXPECT_EQ(back.m_kua[0].m_nLoads, 50);
    // The last load has index 49, and 1.5 * 49 = 73.5.
    EXPECT_FLOAT_EQ(back.m_kua[0].m_loads[49].m_fP[0], 73.5f);
    EXPECT_EQ(back.m_jiXie.m_strSpacing[1], "机械二间距");
    EXPECT_EQ(back.m_jiXie.m_strForce[1], "");
    EXPECT_EQ(back.m_jiXie.m_strForceSpare[0], "备用 力");
    EXPECT_EQ(back.m_nReserved[2], 121);
    EXPECT_FLOAT_EQ(back.m_fE, 32500.0f);
    EXPECT_EQ(back.m_nCurKua, 7);  // not stored: kept
    // The machines were rebuilt from the texts read: 100, 150, 150, 200.
    ASSERT_EQ(back.m_jiXie.m_zu.m_nMachines, 2);
    // The second machine's texts do not parse, but the count of 2 stands. The first one gets 4
    // wheels, the last at 2 * 1.5 + 1 = 4 m.
    EXPECT_EQ(back.m_jiXie.m_zu.m_machines[0].m_nLun, 4);
    EXPECT_FLOAT_EQ(back.m_jiXie.m_zu.m_machines[0].m_fLast, 4.0f);

    // The stored lines carry the constants and the reserved words as held.
    const auto lines = SplitLines(first);
    EXPECT_EQ(lines[0], "DockBench_YXXData_V1.0");
    // The first three values are the span count and the two end types. The closing 1 says that the
    // modulus and the machinery block follow; a 0 there means they are left out.
    EXPECT_EQ(lines[1], "30,2,0,1,1.350000,1.500000,0,12.500000,7.250000,1");
    EXPECT_EQ(lines[3], "##QBVR_YXX_YDJX");
    EXPECT_EQ(lines[6], "");
    // The reserved words sit between the design values: 36 comes after the concrete grade 40, and
    // 121 after the two steel grades 4 and 2. Moving a field here would shift all values behind it
    // for files already saved.
    EXPECT_EQ(lines[15], "3,1,40,36,4,2,121,0.600000,85.000000,0.000000,26.000000");
}

TEST_F(LxlDataFile, VariantsOfOlderAndDamagedFiles) {
    CLdjxData base;
    base.m_nKua = 2;
    base.m_kua[0].m_nLoads = 50;
    base.m_kua[1].m_fL = 8.0f;
    base.m_jiXie.m_strForce[0] = "50 60 70";
    base.m_jiXie.m_strSpacing[0] = "1 2";
    base.m_fE = 31000.0f;
    const auto lines = SplitLines(Write(base));
    const std::size_t spanLine = 17;  // first span line
    // Stops the test if the header ever changes length, because the edits below would then hit the
    // wrong lines.
    ASSERT_EQ(lines[spanLine].substr(0, 9), "6.000000,");

    struct Variant {
        const char* name;
        std::vector<std::string> lines;
        int result;
        std::function<void(const CLdjxData&)> check;
    };
    // Works on a copy, so each variant differs from the good file by its own edit alone.
    auto edited = [&](auto edit) {
        auto copy = lines;
        edit(copy);
        return copy;
    };
    std::vector<Variant> variants;
    variants.push_back({"tenth value 0: no modulus, no machinery",
                        edited([](auto& l) {
                            l[1] = "2,1,1,1,1.200000,1.400000,1,0.000000,0.000000,0";
                            l.erase(l.begin() + 2, l.begin() + 15);
                        }),
                        1, [](const CLdjxData& d) {
                            EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
                            EXPECT_EQ(d.m_jiXie.m_strForce[0], "1 1");
                            EXPECT_EQ(d.m_kua[0].m_nLoads, 50);
                        }});
    variants.push_back({"nine values: read as 1",
                        edited([](auto& l) { l[1] = "2,1,1,1,1.200000,1.400000,1,0.000000,0.000000"; }), 1,
                        [](const CLdjxData& d) {
                            EXPECT_FLOAT_EQ(d.m_fE, 31000.0f);
                            EXPECT_EQ(d.m_jiXie.m_strForce[0], "50 60 70");
                        }});
    variants.push_back({"35 spans: refused",
                        edited([&](auto& l) {
                            // The 35 span lines are really supplied, each with 0 loads, and the
                            // last line of the file is kept. The file is thus consistent in
                            // itself, and only the limit of 30 can refuse it.
                            l[1].replace(0, 1, "35");
                            l.erase(l.begin() + static_cast<std::ptrdiff_t>(spanLine), l.end() - 1);
                            for (int i = 0; i < 35; ++i)
                                l.insert(l.end() - 1, "5.000000,0,300.000000,600.000000,67.160000,11100.000000,0,"
                                                      "10000.000000,0");
                        }),
                        -1, [](const CLdjxData& d) {
                            EXPECT_EQ(d.m_strLoadFault, "第2行的数目35不在0…30之内");
                            EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
                        }});
    variants.push_back({"51 loads: refused",
                        edited([&](auto& l) {
                            l[spanLine].replace(l[spanLine].size() - 2, 2, "51");
                            // The 50 loads take indexes 18 to 67, so the extra one goes in at 17 +
                            // 51 = 68, right behind them. The count of 51 is then true and fails
                            // only by its range.
                            l.insert(l.begin() + static_cast<std::ptrdiff_t>(spanLine) + 51,
                                     "1,5,7.000000,8.000000,9.000000,10.000000");
                        }),
                        -1, [](const CLdjxData& d) {
                            EXPECT_EQ(d.m_strLoadFault, "第18行的数目51不在0…50之内");
                            EXPECT_EQ(d.m_kua[0].m_nLoads, 0);
                        }});
    variants.push_back({"wrong tag: nothing read",
                        edited([](auto& l) { l[0] = "DockBench_YXXData_V2.0"; }), -1, [](const CLdjxData& d) {
                            EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
                            EXPECT_EQ(d.m_kua[0].m_nLoads, 0);
                        }});
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        CLdjxData d;
        // The modulus and the force text get values the file does not contain, so a refused or
        // shorter file shows whether they were left alone.
        d.m_fE = 12345.0f;
        d.m_jiXie.m_strForce[0] = "1 1";
        EXPECT_EQ(Read(d, JoinLines(v.lines)), v.result);
        v.check(d);
    }

    // CRLF line ends, and a trailing CR on the machinery texts alone.
    CLdjxData lf;
    ASSERT_EQ(Read(lf, JoinLines(lines)), 1);
    CLdjxData crlf;
    ASSERT_EQ(Read(crlf, JoinLines(lines, "\r\n")), 1);
    auto textCr = lines;
    // These are the eight machinery texts, indexes 5 to 12. They are read as whole lines, so a CR
    // at the end would become part of the text unless it is stripped.
    for (std::size_t k = 5; k < 13; ++k) textCr[k] += "\r";
    CLdjxData cr;
    ASSERT_EQ(Read(cr, JoinLines(textCr)), 1);
    // The comparison is made on what is saved again, so any difference left in a stored field by
    // the line ends would show.
    const std::string expected = Write(lf);
    EXPECT_EQ(Write(crlf), expected);
    EXPECT_EQ(Write(cr), expected);
    EXPECT_EQ(cr.m_jiXie.m_strSpacing[0], "1 2");
}

// The tag line alone, counts outside their range, and a file cut after any
// line: refused with the reason, the object as it was.
TEST_F(LxlRefusedFile, EveryLineAndEveryCountIsChecked) {
    CLdjxData base;
    base.m_nKua = 2;
    base.m_kua[0].m_nLoads = 2;
    const auto lines = SplitLines(Write(base));
    // Index 4 must be the machine count, as the edits below replace that whole line.
    ASSERT_EQ(lines[4], "1");  // the machine count
    const struct {
        std::size_t line;
        const char* text;
        const char* fault;
    } counts[] = {{4, "-1", "第5行的数目-1不在0…2之内"},
                  {4, "1000000000", "第5行的数目1000000000不在0…2之内"},
                  {4, "3", "第5行的数目3不在0…2之内"},
                  {1, "-1,0,0,1,1.2,1.4,1,0,0,1", "第2行的数目-1不在0…30之内"}};
    for (const auto& c : counts) {
        auto edited = lines;
        edited[c.line] = c.text;
        CLdjxData d;
        d.m_fE = 12345.0f;
        EXPECT_EQ(Read(d, JoinLines(edited)), -1) << c.text;
        EXPECT_EQ(d.m_strLoadFault, c.fault);
        EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
        EXPECT_EQ(d.m_nKua, CLdjxData().m_nKua);
    }
    // The framework block's version, on the last line: only the one its
    // writer writes is read.
    std::size_t last = lines.size() - 1;
    while (lines[last].empty()) --last;
    const std::string lastLine = std::to_string(last + 1);
    // Starts at the first comma, so only the version is exchanged and the other values of the line
    // stay valid.
    const std::string rest = lines[last].substr(lines[last].find(','));
    // A version below 1 is reported as a wrong value, a higher one as a file from a newer program,
    // so the user learns what to do about it.
    const struct {
        const char* version;
        std::string fault;
    } versions[] = {{"0", "第" + lastLine + "行第1项（版本）为0，应为1"},
                    {"-1", "第" + lastLine + "行第1项（版本）为-1，应为1"},
                    {"2", "第" + lastLine + "行：此文件由更高版本的程序保存（文件版本2，本程序只能读取到版本1），请用更高版本的程序打开"}};
    for (const auto& v : versions) {
        auto edited = lines;
        edited[last] = v.version + rest;
        CLdjxData d;
        d.m_fE = 12345.0f;
        EXPECT_EQ(Read(d, JoinLines(edited)), -1) << v.version;
        EXPECT_EQ(d.m_strLoadFault, v.fault);
        EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
    }
    // Cut after the tag line, and after every later line but the last.
    const std::string whole = JoinLines(lines);
    // Each cut keeps its newline, so the lines that remain are whole and only the following ones
    // are absent. The bound leaves out the newline that ends the text, as that cut would give the
    // complete file.
    for (std::size_t end = whole.find('\n'); end + 1 < whole.size(); end = whole.find('\n', end + 1)) {
        CLdjxData d;
        d.m_fE = 12345.0f;
        EXPECT_EQ(Read(d, whole.substr(0, end + 1)), -1) << end;
        EXPECT_NE(d.m_strLoadFault.find("文件可能不完整"), std::string::npos) << d.m_strLoadFault;
        EXPECT_FLOAT_EQ(d.m_fE, 12345.0f);
    }
}

// Width and height are in mm: 300 by 600 gives 0.3 * 0.6 = 0.18 m². A given area is in cm² and a
// given inertia in cm⁴, so 100 becomes 0.01 m² and 1e6 becomes 0.01 m⁴. The width and height still
// set at that point must not count.
TEST(LxlDataSection, SectionsInSiUnits) {
    CLdjxKua k;
    k.m_fB = 300.0f;
    k.m_fH = 600.0f;
    double a = 0.0;
    double i = 0.0;
    k.GetSection(&a, &i);
    EXPECT_NEAR(a, 0.18, 1e-12);
    EXPECT_NEAR(i, 0.3 * 0.6 * 0.6 * 0.6 / 12.0, 1e-9);
    k.m_nSection = 1;
    k.m_fA = 100.0f;
    k.m_fI = 1e6f;
    k.GetSection(&a, &i);
    EXPECT_NEAR(a, 0.01, 1e-12);
    EXPECT_NEAR(i, 0.01, 1e-12);
    EXPECT_NEAR(k.GetArea(), 0.01, 1e-12);
}

TEST_F(LxlDataFile, TabsAreTheToolsOwnAfterALoad) {
    CLdjxData d;
    FillLdjxDescriptor(d);
    const std::string text = Write(d);
    // The extra tabs are added after saving, and the text is read back into the same object.
    // LoadData has to rebuild the tab lists and not append to them.
    d.AddFigureTab(9, "多余");
    d.AddReportTab(9, "多余");
    ASSERT_EQ(Read(d, text), 1);
    ASSERT_EQ(d.m_nNumJt, 3);
    EXPECT_EQ(d.m_strJtTitle[0], "计算简图");
    EXPECT_EQ(d.m_strJtTitle[1], "内力简图");
    EXPECT_EQ(d.m_strJtTitle[2], "内力与荷载位置查询");
    EXPECT_EQ(d.m_nJtId, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
    EXPECT_EQ(d.m_nJssId, (std::vector<int>{1}));
}

TEST_F(LxlDataFile, ModelFilesGoAndComeWithTheResultFile) {
    CLdjxData d;
    FillLdjxDescriptor(d);
    TempFolder other;
    // Each file contains its own name, so a copy that mixed up two files would be noticed.
    for (const char* name : {"ZadeZuz_LDJX.dat", "ZadeZuz_LDJX.res", "ZadeZuz_LDJX.res.h2d", "ZadeZuz_LDJX.res.fem"})
        WriteBytes(folder.File(name), name);
    EXPECT_EQ(d.CopyModelFiles(folder.Path(), other.Path()), 1);
    for (const char* name : {"ZadeZuz_LDJX.dat", "ZadeZuz_LDJX.res", "ZadeZuz_LDJX.res.h2d", "ZadeZuz_LDJX.res.fem"})
        EXPECT_EQ(ReadBytes(other.File(name)), name);
    // Removing results takes the .res file and those named after it, but leaves the .dat file,
    // which is the model's input.
    EXPECT_EQ(d.Remove_Result_Files(other.Path()), 1);
    EXPECT_TRUE(std::filesystem::exists(other.File("ZadeZuz_LDJX.dat")));
    for (const char* name : {"ZadeZuz_LDJX.res", "ZadeZuz_LDJX.res.h2d", "ZadeZuz_LDJX.res.fem"})
        EXPECT_FALSE(std::filesystem::exists(other.File(name))) << name;
}

// The mean span is (5 + 7) / 2 = 6 m, and the sizes are fractions of it: 6 / 40 = 0.15 for text, 6
// / 20 = 0.3 for loads and 6 / 16 = 0.375 for titles.
TEST(LxlDataDrawSet, ResetFollowsTheMeanSpan) {
    CLdjxData d;
    d.m_nKua = 2;
    d.m_kua[0].m_fL = 5.0f;
    d.m_kua[1].m_fL = 7.0f;
    CLdjxDrawSet set;
    d.ResetDrawSet(set);
    EXPECT_FLOAT_EQ(set.m_fTextHeight, 0.15f);
    EXPECT_FLOAT_EQ(set.m_fLoadHeight, 0.3f);
    EXPECT_FLOAT_EQ(set.m_fTitleSize, 0.375f);
    EXPECT_EQ(set.m_bBeam + set.m_bSupport + set.m_bSketch + set.m_bLabel + set.m_bDead + set.m_bLive + set.m_bDim, 7);
    // A tab's entries reach the active block and the drawing style.
    set.m_fTabTitleHeight[2] = 1.5f;
    set.m_fTabTitleFactor[2] = 2.0f;
    set.m_bTabDim[2] = 0;
    EXPECT_EQ(set.Select(2), 1);
    // An index without a tab is refused and leaves the selection of tab 2 in force, as the next
    // two checks show. The title factor there is height times factor, 1.5 * 2 = 3.
    EXPECT_EQ(set.Select(9), 0);
    EXPECT_FLOAT_EQ(set.m_fTitleFactor, 3.0f);
    EXPECT_EQ(set.m_bDim, 0);
    CLdjxDrawStyle style;
    set.ToStyle(style);
    EXPECT_FLOAT_EQ(style.m_fBaseSize, 0.15f);
    EXPECT_FLOAT_EQ(style.m_fFactor[0], 3.0f);
    EXPECT_EQ(style.m_bDrawItem[0], 1);
    EXPECT_EQ(style.m_bDrawItem[1], 1);
}

}  // namespace data_file_test

namespace data_file_test {

TEST_F(LxlDataFile, ExamplesReadAndWriteBackUnchanged) {
    for (const char* name : {"ldjx-default.dat", "ldjx-machinery.dat"}) {
        SCOPED_TRACE(name);
        const std::string example = ReadBytes(std::string(LDJX_FIXTURES) + "/" + name);
        ASSERT_FALSE(example.empty());
        CLdjxData d;
        FillLdjxDescriptor(d);
        ASSERT_EQ(Read(d, example), 1);
        EXPECT_EQ(Write(d), example);
    }
    CLdjxData d;
    Read(d, ReadBytes(std::string(LDJX_FIXTURES) + "/ldjx-machinery.dat"));
    EXPECT_EQ(d.m_jiXie.m_strForceSpare[0], "");
    // Nothing here calls Prepare, so LoadData must have derived the codes, limits and case numbers
    // itself. Code 3 at the second support is the elastic one that carries the 50000.
    EXPECT_EQ(d.m_nZhiZuoCode, (std::vector<int>{2, 3, 4, 4}));
    EXPECT_FLOAT_EQ(d.m_fZhiZuoK[1], 50000.0f);
    EXPECT_FLOAT_EQ(d.m_jiXie.m_zu.m_fRight, 24.0f);
    EXPECT_EQ(d.m_nCases, 9 + 3 + 1 + 1);  // live arrangement off: the all-live case
}

}  // namespace data_file_test
