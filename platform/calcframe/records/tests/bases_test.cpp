/*
 * Checks what calculation tools inherit from the three base classes: tag lines, common fields,
 * file names, and the removal or copying of a tool's files. Text passes through in-memory TextFile
 * objects, so the bytes from a writer can be compared exactly and then handed to a reader. The
 * disk tests work in a TempFolder, and the names they expect are built from m_strFileStem, which
 * has to be set before the file functions are called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <winport/text_file.h>

#include "calcframe/ji_suan_base.h"
#include "calcframe/js_data_base.h"
#include "calcframe/js_result_base.h"
#include "test_support.h"

using calcframe::TextFile;

TEST(CfRecBases, TagLineWriteAndCheck) {
    CJsResultBase result;
    CJsDataBase data;
    auto out = TextFile::ToMemory();
    // SetBiaoShi ends the tag with a newline itself, so two tags and the data after them stack up
    // as separate lines.
    EXPECT_EQ(result.SetBiaoShi(out.get(), "TYLRes10"), 1);
    EXPECT_EQ(data.SetBiaoShi(out.get(), "DockBench_YXXData_V1.0", 0), 1);
    out->Puts("1,2\n");
    EXPECT_EQ(out->Bytes(), "TYLRes10\nDockBench_YXXData_V1.0\n1,2\n");

    // The first tag ends in CR LF and still matches, so the line end takes no part in the
    // comparison. The second differs only in its last digit, V1.1 against V1.0, and is refused,
    // yet its line is used up like a matching one.
    auto in = TextFile::FromBytes("TYLRes10\r\nDockBench_YXXData_V1.1\n1,2\n");
    EXPECT_EQ(result.CheckBiaoShi(in.get(), "TYLRes10"), 1);
    EXPECT_EQ(data.CheckBiaoShi(in.get(), "DockBench_YXXData_V1.0", 0), 0);
    EXPECT_EQ(in->ReadBytes(4), "1,2\n");  // the position is after the checked line
    EXPECT_EQ(result.CheckBiaoShi(in.get(), "TYLRes10"), 0);  // at the end
    EXPECT_EQ(result.SetBiaoShi(nullptr, "x"), 0);
    EXPECT_EQ(data.CheckBiaoShi(nullptr, "x"), 0);

    // The whole line must equal the tag; one that merely begins with it is refused.
    auto prefix = TextFile::FromBytes("TYLRes10x\n");
    EXPECT_EQ(result.CheckBiaoShi(prefix.get(), "TYLRes10"), 0);
}

TEST(CfRecBases, DataBaseDefaultsAndFileNames) {
    CJsDataBase data;
    EXPECT_EQ(data.bHaveCanShu(), 1);
    data.m_nCanShu = 2;
    EXPECT_EQ(data.bHaveCanShu(), 0);
    for (int flag : data.m_nFlag) EXPECT_EQ(flag, 0);
    EXPECT_EQ(data.m_dReal[0], 40.0);
    EXPECT_EQ(data.m_dReal[1], 20.0);
    EXPECT_EQ(data.m_strSectLabel, "剖面起始号");
    EXPECT_EQ(data.m_strSectValue, "1");
    EXPECT_EQ(data.m_nShowDims, 1);
    EXPECT_EQ(data.m_nFirstBarMark, 1);
    // Both base versions answer 0, so a tool that does not override them cannot pass as having
    // loaded or saved something.
    EXPECT_EQ(data.LoadData("x"), 0);
    EXPECT_EQ(data.SaveData("x"), 0);

    // The names follow the stem at the time of the call. Numbered ones add a mark and the index,
    // so index 2 gives stem + "_jt2" + ".dxf", while data index 0 adds no number.
    data.m_strFileStem = "ZadeZuz_LDJX";
    EXPECT_EQ(data.GetDataFileName(0), "ZadeZuz_LDJX.dat");
    EXPECT_EQ(data.GetResFileName(), "ZadeZuz_LDJX.res");
    EXPECT_EQ(data.GetJtFileName(2), "ZadeZuz_LDJX_jt2.dxf");
    EXPECT_EQ(data.GetYunTuFileName(0), "ZadeZuz_LDJX_yt0.dxf");
    EXPECT_EQ(data.GetJssFileName(1), "ZadeZuz_LDJX_jss1.rtf");
}

TEST(CfRecBases, TabTitlesStopAtTheLimit) {
    CJsDataBase data;
    // ASSERT ends the test at the first early refusal, because the check of the limit means
    // nothing unless the list is full.
    for (int i = 0; i < CJsDataBase::kMaxTabs; ++i) ASSERT_EQ(data.AddJtTitle("t"), 1);
    EXPECT_EQ(data.AddJtTitle("one too many"), 0);
    EXPECT_EQ(data.m_nNumJt, CJsDataBase::kMaxTabs);
    // The two title lists fill separately: a full Jt list still leaves index 0 free for the first
    // Jss title.
    EXPECT_EQ(data.AddJssTitle("计算书"), 1);
    EXPECT_EQ(data.m_strJssTitle[0], "计算书");
}

TEST(CfRecBases, BaseDataRoundTripAndCopy) {
    CJsDataBase data;
    // Ten different values make a swapped or skipped flag visible in the saved bytes.
    for (int i = 0; i < 10; ++i) data.m_nFlag[i] = i + 1;
    data.m_nInputLocked = 1;
    data.m_nShowDims = 0;
    data.m_nFirstBarMark = 5;
    auto out = TextFile::ToMemory();
    EXPECT_EQ(data.SaveBaseData(out.get()), 1);
    // After the leading 1 come the ten flags, then m_nInputLocked 1, m_nShowDims 0 and
    // m_nFirstBarMark 5. Fields are known by position alone, so a new one belongs at the end,
    // where shorter lines simply lack it.
    EXPECT_EQ(out->Bytes(), "1,1,2,3,4,5,6,7,8,9,10,1,0,5\n");

    CJsDataBase loaded;
    auto in = TextFile::FromBytes(out->Bytes());
    EXPECT_EQ(loaded.LoadBaseData(in.get()), 1);
    EXPECT_EQ(loaded.m_nFlag[9], 10);
    EXPECT_EQ(loaded.m_nFirstBarMark, 5);
    EXPECT_EQ(loaded.LoadBaseData(in.get()), 0);  // nothing left

    CJsDataBase short_;  // an older, shorter line keeps the rest
    // Three values reach the leading number and the first two flags. m_nShowDims lies beyond them
    // and keeps its default 1.
    auto shortIn = TextFile::FromBytes("1,1,1\n");
    EXPECT_EQ(short_.LoadBaseData(shortIn.get()), 1);
    EXPECT_EQ(short_.m_nFlag[1], 1);
    EXPECT_EQ(short_.m_nShowDims, 1);

    CJsDataBase copy;
    copy = data;
    EXPECT_EQ(copy.m_nFlag[4], 5);
    EXPECT_EQ(copy.m_nInputLocked, 1);
}

namespace {

// One byte is enough, since the tests using this helper look only at whether a file exists.
void Touch(const std::string& path) { winport::WriteFileAtomic(path, "x"); }

}  // namespace

TEST(CfRecBases, RemoveResultFilesTouchesOnlyTheToolsFiles) {
    cfrec_test::TempFolder dir;
    CJsDataBase data;
    data.m_strFileStem = "TYL";
    // Drawings 0 and 7 with nothing between show that removal does not stop at a gap in the
    // numbers. Three names must stay: the data file, another stem's result, and a backup that only
    // begins like a drawing.
    for (const char* name : {"TYL.dat", "TYL.res", "TYL_jt0.dxf", "TYL_jt7.dxf", "TYL_yt1.dxf", "TYL_jss0.rtf",
                             "Other.res", "TYL_jt0.dxf.bak"})
        Touch(dir / name);
    std::filesystem::create_directory(dir / "TYL_jss1.rtf");  // a folder with a result name stays
    EXPECT_EQ(data.Remove_Result_Files(dir.path()), 1);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Other.res", "TYL.dat", "TYL_jss1.rtf", "TYL_jt0.dxf.bak"}));
}

TEST(CfRecBases, UnsafeStemsAreRefused) {
    cfrec_test::TempFolder dir;
    std::filesystem::create_directory(dir / "sub");
    Touch(dir / "x.res");
    // Refused are the empty stem, climbs to the parent with either kind of slash, and a plain
    // subfolder. With "../x" and the folder sub/, the result name would lead to x.res one level
    // up, the file the last check expects to find untouched.
    for (const char* stem : {"", "../x", "sub/../x", "..\\x", "a/b"}) {
        CJsDataBase data;
        data.m_strFileStem = stem;
        EXPECT_EQ(data.Remove_Result_Files(dir / "sub/"), 0) << stem;
        EXPECT_EQ(data.CopyModelFiles(dir / "sub/", dir.path()), 0) << stem;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "x.res"));
}

TEST(CfRecBases, CopyModelFilesCopiesDataAndResult) {
    cfrec_test::TempFolder dir;
    std::filesystem::create_directory(dir / "from");
    std::filesystem::create_directory(dir / "to");
    winport::WriteFileAtomic(dir / "from/S.dat", "data\n");
    winport::WriteFileAtomic(dir / "from/S.res", "res\n");
    winport::WriteFileAtomic(dir / "from/S_jt0.dxf", "dxf\n");
    CJsDataBase data;
    data.m_strFileStem = "S";
    // The source folder comes without a trailing slash and the target with one; both forms have to
    // work.
    EXPECT_EQ(data.CopyModelFiles(dir / "from", dir / "to/"), 1);
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(dir / "to/S.dat", bytes));
    EXPECT_EQ(bytes, "data\n");
    EXPECT_TRUE(winport::ReadFileBytes(dir / "to/S.res", bytes));
    EXPECT_FALSE(std::filesystem::exists(dir / "to/S_jt0.dxf"));
    // A target folder that does not exist makes the copy answer 0.
    EXPECT_EQ(data.CopyModelFiles(dir / "from", dir / "missing/"), 0);
}

TEST(CfRecBases, CalculationAndResultBaseAnswers) {
    CJiSuanBase calc;
    EXPECT_EQ(calc.GetData(), nullptr);
    // Steps a tool leaves alone answer 1 and the extras further down answer 0. A caller therefore
    // cannot tell from a 1 whether a step was overridden.
    const int ones[] = {calc.CheckData(), calc.JiSuan(), calc.JiSuan_AfterModify(), calc.CreateJt(0, nullptr),
                        calc.CreateJss(0, nullptr), calc.SetDefPeiJin(), calc.DrawSGT(nullptr, 0, 0),
                        calc.ChengZaiLi_JiSuan(), calc.ChengZaiLi_YanSuan(), calc.CreatePrompt()};
    for (int r : ones) EXPECT_EQ(r, 1);
    const int zeros[] = {calc.ExtFunc(), calc.ExtMenuItem(), calc.IsReFormJss(), calc.ReFormJss_ForRes(),
                         calc.EndACADConect(0, 0)};
    for (int r : zeros) EXPECT_EQ(r, 0);

    CJsResultBase result;
    EXPECT_EQ(result.bModified(), 0);
    EXPECT_EQ(result.LoadData("x.res"), 0);
    EXPECT_EQ(result.SaveData_Ex("x.res"), 1);
}
