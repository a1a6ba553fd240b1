// The beam section result: its result file, copies and the modified test.

#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <string>

#include <calcframe/text_file.h>
#include <sectiondesign/liang_jm_result.h>

#include "sectiondata/sd_test_support.h"

namespace {

CLiangXuanJinRes Selection(const char* bottom, const char* top) {
    CLiangXuanJinRes s;
    s.m_OneEdge[0].m_szPJ[0] = bottom;
    s.m_OneEdge[0].Reset(0);
    s.m_OneEdge[1].m_szPJ[0] = top;
    s.m_OneEdge[1].Reset(0);
    s.m_GuJin.m_szPJ = "d8@200";
    s.m_ZJVars.SetVar("XuanJin.RTF.XiaZJ", "下部纵筋选筋结果", "%s", bottom);
    return s;
}

// Every stored member set to a value of its own.
CLiangJMResult Golden() {
    CLiangJMResult r;
    r.m_dAsNeed[0] = 1200.5, r.m_dAsNeed[1] = 300.25, r.m_dAsNeed[2] = 150, r.m_dAsNeed[3] = 75;
    for (int i = 0; i < 6; ++i) r.m_fAs[i] = 10.5f * (i + 1);
    r.m_das[0] = 45, r.m_das[1] = 50, r.m_das[2] = 55, r.m_das[3] = 60;
    r.m_nCalcStatus = 1, r.m_nSelectStatus = -100, r.m_nValue = 7, r.m_fSetReal = 80, r.m_nSetInt = 4;
    for (int i = 0; i < 8; ++i) r.m_fCompAs[i] = 100.0f + i;
    r.m_nSelectNum = 2, r.m_nCounter[0] = 3, r.m_nCounter[1] = 4;
    r.m_fCapacity[0] = 1500.25f, r.m_fCapacity[1] = 800, r.m_fCapacity[2] = 12.5f;
    r.m_SectionRes.m_dFirst[2] = 209.12, r.m_SectionRes.m_dFirst[3] = 0.208;
    r.m_SectionRes.m_dMaterial[3] = 1.25, r.m_SectionRes.m_dMaterial[4] = 0.75;
    r.m_SectionRes.m_dSigmapc[0][1] = -2.5;
    r.m_SavedXuanJin = {Selection("4D25", "2D20"), Selection("5D22", "2D18")};
    r.m_XuanJin = Selection("3D25+2D20", "2D20");
    r.m_Vars[0].SetVar("Wan.Xia.PJManZu", "配筋是否满足：0:满足,1:不满足", "%d", 0);
    r.m_SectionRes.m_Vars[1].SetVar("Wan.RTF.Mu", "受弯承载力", "%s", "正截面受弯承载力Mu=1500.25kN.m");
    r.m_Vars[2].SetVar("JianNiu.V", "剪力", "%.1f", 800.0);
    // The comma inside the value checks that reading does not split it, although the number lines
    // of the file are comma-separated.
    r.m_Vars[3].SetVar("Wan.Total", "总计", "%s", "合计,含逗号");
    r.m_nValue14[0] = 16, r.m_nValue14[1] = 18, r.m_nValueOne = 2;
    r.m_dApNeed[0] = 840, r.m_dApNeed[1] = 280, r.m_dAp[0] = 900, r.m_dAp[1] = 300;
    for (int s = 0; s < 3; ++s) {
        CBeamSectionResult& stage = r.m_StageRes[s];
        stage.m_Vars[0].SetVar("Wan.Stage", "阶段", "%d", s);
        stage.m_Vars[1].SetVar("JianNiu.Stage", "阶段剪力", "%d", 10 * s);
        stage.m_nCase = s + 1, stage.m_dFirst[2] = 100 + s, stage.m_dFirst[3] = 0.1 * s;
        stage.m_dMaterial[3] = 2 + s, stage.m_dMaterial[4] = 3 + s;
    }
    for (int i = 0; i < 5; ++i) r.m_dCrackSigma[i] = 150 + i;
    return r;
}

// The saved bytes stand in for an equality test: results with the same bytes agree in what is
// stored. Differences in members that are not stored go unnoticed.
std::string SaveBytes(const CLiangJMResult& r) {
    auto f = calcframe::TextFile::ToMemory();
    r.SaveData(f.get());
    return f->Bytes();
}

int LoadBytes(CLiangJMResult& r, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return r.LoadData(f.get());
}

std::string Line(const std::string& bytes, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = bytes.find('\n', start) + 1;
    return bytes.substr(start, bytes.find('\n', start) - start);
}

TEST(SdResultFileRecords, LayoutAndRoundTrip) {
    sdtest::ScratchFolder folder;
    const std::string path = folder.File("beam.res");
    CLiangJMResult golden = Golden();
    ASSERT_EQ(golden.SaveData(path), 1);
    const std::string bytes = sdtest::ReadBytes(path);
    EXPECT_EQ(Line(bytes, 0), "LiangJM20");
    EXPECT_EQ(Line(bytes, 1), "##LiangJM20:result");
    // The last field is a flag: with 1 the parts after the line of three integers must follow,
    // with 0 the file may end there.
    EXPECT_EQ(Line(bytes, 2),
              "1200.500000,300.250000,0.000000,10.500000,21.000000,31.500000,42.000000,52.500000,63.000000,1");
    // File order is not array order: m_das[2], here 55, stands at the end of this line, and
    // m_fCompAs[7], here 107, comes third in the next.
    EXPECT_EQ(Line(bytes, 3), "45.000000,50.000000,1,-100,7,80.000000,4,55.000000");
    EXPECT_EQ(Line(bytes, 4),
              "100.000000,101.000000,107.000000,102.000000,103.000000,104.000000,105.000000,106.000000");
    EXPECT_EQ(Line(bytes, 5),
              "2,3,4,1500.250000,800.000000,12.500000,209.120000,0.208000,1.250000,0.750000,-2.500000");
    // The three pairs are m_das and m_dAsNeed for index 1, 2 and 3; then come m_dApNeed and m_dAp,
    // each with index 1 before index 0. Some values, such as m_dAsNeed[1] = 300.25, are thus
    // written twice.
    EXPECT_NE(bytes.find("\n16,18,2\n50.000000,300.250000\n55.000000,150.000000\n60.000000,75.000000\n"
                         "280.000000,840.000000,300.000000,900.000000\n"),
              std::string::npos);
    EXPECT_TRUE(bytes.ends_with("150.000000,151.000000,152.000000,153.000000,154.000000\n"));

    CLiangJMResult loaded;
    ASSERT_EQ(loaded.LoadData(path), 1);
    ASSERT_EQ(loaded.m_SavedXuanJin.size(), 2u);
    EXPECT_EQ(loaded.m_SavedXuanJin[1].m_OneEdge[0].m_szPJ[0], "5D22");
    EXPECT_EQ(loaded.m_XuanJin.m_OneEdge[0].m_szPJ[0], "3D25+2D20");
    EXPECT_EQ(loaded.m_Vars[3]["Wan.Total"], "合计,含逗号");
    EXPECT_EQ(loaded.m_StageRes[2].m_Vars[1]["JianNiu.Stage"], "20");
    EXPECT_EQ(loaded.m_StageRes[1].m_nCase, 2);
    EXPECT_EQ(loaded.m_SectionRes.m_dSigmapc[0][1], -2.5);
    EXPECT_EQ(loaded.m_dApNeed[1], 280);
    EXPECT_EQ(loaded.m_nSelectStatus, -100);
    const std::string again = folder.File("again.res");
    ASSERT_EQ(loaded.SaveData(again), 1);
    EXPECT_EQ(sdtest::ReadBytes(again), bytes);
}

TEST(SdResultFileRecords, NumbersIgnoreTheProcessLocale) {
    const std::string c = SaveBytes(Golden());
    // German number style has a decimal comma, which would split 1200.5 into two fields of the
    // file. setlocale returns null for a locale that is not installed, hence the second name; with
    // neither, both saves run under the same locale.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) german = std::setlocale(LC_ALL, "de_DE");
    const std::string other = SaveBytes(Golden());
    CLiangJMResult loaded;
    const int rc = LoadBytes(loaded, c);
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(other, c);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(loaded.m_dAsNeed[0], 1200.5);
}

TEST(SdResultFileRecords, OlderFilesEndAfterTheIntegers) {
    const std::string bytes = SaveBytes(Golden());
    // Flag 0 and nothing after the line of three integers.
    std::string older = bytes;
    // The first match is the flag at the end of the first number line. The cut below then keeps
    // everything through 16,18,2 and its line break, 8 characters.
    older.replace(older.find(",1\n"), 3, ",0\n");
    older = older.substr(0, older.find("16,18,2\n") + 8);
    CLiangJMResult r;
    // These members are stored only in the part an older file lacks. The negative marks show that
    // loading leaves them alone instead of zeroing them.
    r.m_dAsNeed[2] = -1, r.m_dCrackSigma[4] = -2, r.m_StageRes[0].m_nCase = -3;
    ASSERT_EQ(LoadBytes(r, older), 1);
    EXPECT_EQ(r.m_dAsNeed[0], 1200.5);
    EXPECT_EQ(r.m_nValue14[1], 18);
    EXPECT_EQ(r.m_dAsNeed[2], -1);
    EXPECT_EQ(r.m_dCrackSigma[4], -2);
    EXPECT_EQ(r.m_StageRes[0].m_nCase, -3);
    // A missing flag counts as 0.
    std::string noFlag = older;
    noFlag.replace(noFlag.find(",0\n"), 3, "\n");
    CLiangJMResult s;
    ASSERT_EQ(LoadBytes(s, noFlag), 1);
    EXPECT_EQ(s.m_dCrackSigma[0], 0);
}

TEST(SdResultFileFaults, DataFilesAndShortFilesAreRefused) {
    sdtest::ScratchFolder folder;
    CLiangJMData data;
    const std::string dataPath = folder.File("beam.dat");
    ASSERT_EQ(data.SaveData(dataPath), 1);
    CLiangJMResult r = Golden();
    const std::string before = SaveBytes(r);
    EXPECT_EQ(r.LoadData(dataPath), 0);
    EXPECT_EQ(SaveBytes(r), before);
    EXPECT_EQ(r.LoadData(folder.File("missing.res")), 0);
    // The data loader refuses a result file.
    const std::string resultPath = folder.File("beam.res");
    ASSERT_EQ(r.SaveData(resultPath), 1);
    EXPECT_EQ(data.LoadData(resultPath), -1);
    // Every cut at a line end, path and open-file forms.
    const std::string whole = sdtest::ReadBytes(resultPath);
    const std::string cutPath = folder.File("cut.res");
    // The file ends in a line break, so the loop stops at the last one and never tries the uncut
    // file; each cut drops at least the final line.
    for (std::size_t pos = whole.find('\n'); pos + 1 < whole.size(); pos = whole.find('\n', pos + 1)) {
        sdtest::WriteBytes(cutPath, whole.substr(0, pos + 1));
        CLiangJMResult target = Golden();
        // Differs from the 1200.5 in the file, so a load that fails late but has already written
        // this member is caught.
        target.m_dAsNeed[0] = 7;
        const std::string expected = SaveBytes(target);
        EXPECT_EQ(target.LoadData(cutPath), 0) << pos;
        EXPECT_EQ(SaveBytes(target), expected) << pos;
    }
    EXPECT_EQ(r.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    // A file that cannot be written.
    EXPECT_EQ(r.SaveData(folder.File("no/such/folder.res")), 0);
}

TEST(SdResultFileFaults, CountAboveTheSavedSelections) {
    CLiangJMResult r = Golden();
    // The count claims 5 but the vector holds 2. Saving writes 2, so the reader does not take
    // later data for further selections.
    r.m_nSelectNum = 5;
    const std::string bytes = SaveBytes(r);
    // SaveBytes starts directly with the number lines, without the two head lines of the path
    // form, so the line with the count has index 3 here and 5 in the file on disk.
    EXPECT_EQ(Line(bytes, 3).substr(0, 2), "2,");
    CLiangJMResult loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_nSelectNum, 2);
    EXPECT_EQ(loaded.m_XuanJin.m_OneEdge[0].m_szPJ[0], "3D25+2D20");
    EXPECT_EQ(loaded.m_dCrackSigma[4], 154);
    // A count the file cannot hold fails the load.
    std::string trusted = bytes;
    // The search string begins with the preceding line break, so + 1 steps onto the count itself.
    // With 9 announced and only two saved selections present, the load must fail and change
    // nothing.
    trusted.replace(trusted.find("\n2,3,4,") + 1, 2, "9,");
    CLiangJMResult untouched = Golden();
    EXPECT_EQ(LoadBytes(untouched, trusted), 0);
    EXPECT_EQ(SaveBytes(untouched), SaveBytes(Golden()));
}

TEST(SdResultFileFaults, MutatedFilesAreReadSafely) {
    const std::string bytes = SaveBytes(Golden());
    std::mt19937 rng(56);
    const std::string fresh = SaveBytes(CLiangJMResult());
    for (int i = 0; i < 200; ++i) {
        std::string m = bytes;
        // Odd rounds cut the file to a random shorter length, possibly 0; even rounds overwrite up
        // to four bytes.
        if (i % 2)
            m.resize(rng() % m.size());
        else
            for (int k = 0; k < 4; ++k) m[rng() % m.size()] = static_cast<char>(rng() % 256);
        CLiangJMResult r;
        // A changed digit can still give a readable file, so success is allowed. After a failure
        // the result must save the same bytes as a new one.
        if (LoadBytes(r, m) == 0) {
            EXPECT_EQ(SaveBytes(r), fresh);
        }
        EXPECT_GE(r.m_nSelectNum, 0);
        EXPECT_LE(r.m_SavedXuanJin.size(), static_cast<std::size_t>(r.m_nSelectNum));
    }
}

TEST(SdResultFileCopy, AssignmentAndModified) {
    CLiangJMData data;
    CLiangJMResult fresh;
    fresh.AttachData(&data);
    EXPECT_EQ(fresh.bModified(), 0);
    float area = 0;
    EXPECT_EQ(fresh.JS_As(area), 1);
    EXPECT_FLOAT_EQ(area, static_cast<float>(data.GetArea()));

    CLiangJMResult source = Golden();
    // The first saved selection is made equal to the current one, which gives the unmodified
    // state. One changed bar string in m_XuanJin is then enough to report a change.
    source.m_SavedXuanJin.front() = source.m_XuanJin;
    source.AttachData(&data);
    EXPECT_EQ(source.bModified(), 0);
    source.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ = "9D9";
    EXPECT_EQ(source.bModified(), 1);

    CLiangJMResult target;
    // Marks in members that assignment is expected to leave alone. m_nValueOne is among them
    // although it is stored in the file: the source has 2 and the target keeps 8.
    target.m_nKangLieNum = 3, target.m_KangLie[1].m_dV = 5;
    target.m_nYYLEdges = 2, target.m_strText[0] = "kept";
    target.m_dWork[4] = 9, target.m_nValueOne = 8, target.m_fSelect[0] = 1;
    target.m_SavedXuanJin.resize(5);
    EXPECT_EQ(target = source, 1);
    EXPECT_EQ(target.m_SavedXuanJin.size(), 2u);
    // The pointer is taken over, so both results refer to the same data object, which must outlive
    // their use of it.
    EXPECT_EQ(target.m_pData, &data);
    EXPECT_EQ(target.m_dAsNeed[0], 1200.5);
    EXPECT_EQ(target.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ, "9D9");
    EXPECT_EQ(target.m_StageRes[2].m_nCase, 3);
    EXPECT_EQ(target.m_Vars[3]["Wan.Total"], "合计,含逗号");
    EXPECT_EQ(target.m_nKangLieNum, 3);
    EXPECT_EQ(target.m_KangLie[1].m_dV, 5);
    EXPECT_EQ(target.m_nYYLEdges, 2);
    EXPECT_EQ(target.m_strText[0], "kept");
    EXPECT_EQ(target.m_dWork[4], 9);
    EXPECT_EQ(target.m_nValueOne, 8);
    EXPECT_EQ(target.m_fSelect[0], 1);
    // m_nValue is not copied either: the source holds 7 and the target keeps its initial 0.
    EXPECT_EQ(target.m_nValue, 0);
}

}  // namespace
