// Documents and prompts of prestressed members: golden dumps (clock fixed
// at 10:00:00) of a pretensioned rectangle and a prestressed composite slab
// checked as given, the mended texts, the variants of the crack-control
// grade and of the inclined sections. QB_REGEN_FIXTURES=1 rewrites the
// goldens.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <calcframe/doc_model.h>
#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/stage_check.h>
#include <sectiondesign/yyl_data.h>
#include <winport/text_file.h>

#include "support/doc_dump.h"
#include "support/golden.h"

namespace stage_document_test {

// The fixture directory is a macro supplied by the build. The closing slash lets file names be
// appended directly.
const std::string kFixtures = std::string(SECTIONDESIGN_FIXTURES) + "/prestressed/";

// Tendon input common to both members. The count of 8 is only a start value: each user replaces it
// with the member's own tendonCount.
CBeamYYLData Tendons() {
    CBeamYYLData y;
    y.m_nMethod = 0;
    y.m_nSteelKind = CYYLDataBase::kStrand;
    y.m_nClass = 6;
    y.m_dConCoef[0] = y.m_dConCoef[1] = 0.75;
    y.m_bTotalLossGiven = 1;
    // The total loss is given, so the goldens depend on 200 N/mm² and not on a loss calculation.
    y.m_dTotalLoss[0] = y.m_dTotalLoss[1] = 200;
    y.m_dMinLoss[0] = y.m_dMinLoss[1] = 100;
    y.m_bCrackAllowed = 1;
    y.m_dap[0] = y.m_dap[1] = 60;
    y.m_nCrackGrade = 0;
    y.m_dMk = 300;
    y.m_dVk = 150;
    y.m_nD[0] = 12;
    y.m_nNum[0] = 8;
    return y;
}

// The rectangle has no ordinary bottom bars, only two of 14 mm at the top, so the tendons alone
// carry the bottom tension.
CLiangJMData Rectangle() {
    CLiangJMData d;
    d.m_strCaption = "YL-1";
    d.m_nKind = 0;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 600;
    d.m_nConGrade = 40;
    d.m_dAs[0] = d.m_dAs[1] = 60;
    d.m_nZJNum[0] = 0;
    d.m_nZJNum[1] = 2;
    d.m_nZJD[1] = 14;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 8;
    d.m_bCrack = 0;
    d.m_fM = 350;
    d.m_fV = 200;
    return d;
}

// Slab bars are given as spacings: 200 and 150 mm for sides 1 and 2, while 0 for side 0 means no
// bars.
CLiangJMData CompositeSlab() {
    CLiangJMData d;
    d.m_strCaption = "YDHB-1";
    d.m_nKind = 3;
    d.m_nShape = 0;
    d.m_fb = 1000;
    d.m_fh = 200;
    d.m_dLayerB[0] = 1000;
    d.m_dLayerH[0] = 100;
    d.m_nConGrades[0] = 40;
    d.m_nConGrades[1] = 30;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = 40;
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = 10;
    }
    d.m_nZJNum[0] = 0;
    d.m_nZJNum[1] = 200;
    d.m_nZJNum[2] = 150;
    d.m_nGJGrade = 1;
    d.m_bCrack = 0;
    // Design values for the two stages; the fields ending in k and q below hold the characteristic
    // and quasi-permanent ones, which are entered separately and not derived from these.
    d.m_dM1G[0] = 20, d.m_dM1Q[0] = 10;
    d.m_dM2G = 15, d.m_dM2Q = 40;
    d.m_dV1G[0] = 20, d.m_dV1Q[0] = 10, d.m_dV2G = 15, d.m_dV2Q = 40;
    d.m_dM1Gk[0] = 16, d.m_dM1Qk[0] = 8, d.m_dM2Gk = 12, d.m_dM2Qq = 20;
    return d;
}

// The data is made through a function, so every test starts from a fresh copy that no earlier
// calculation has touched.
struct Member {
    const char* stem;
    CLiangJMData (*make)();
    int tendonCount;  // slabs: a spacing
};
// 20 tendons for the rectangle, but a spacing of 150 mm for the slab.
const Member kMembers[] = {{"yyl_rect", Rectangle, 20}, {"yyl_dhb", CompositeSlab, 150}};

// A member already calculated and checked, with its own work directory. Data, result and driver
// hold addresses of one another, so the object must not be copied or moved.
struct CheckedMember {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::Scoped<std::string> work;
    CBeamYYLData yyl = Tendons();
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    CBeamYYLCalc calc;
    // The stem and the process id make the directory unique per member and run. It is created
    // before the calculation, which needs a place for its files.
    explicit CheckedMember(const Member& m)
        : work(G_strWorkPath, (std::filesystem::temp_directory_path() /
                               (std::string("sd_yyl_") + m.stem + "_" + std::to_string(::getpid())))
                                      .string() +
                                  "/"),
          data(m.make()) {
        std::filesystem::create_directories(G_strWorkPath);
        yyl.m_nNum[0] = m.tendonCount;
        data.m_strFileStem = m.stem;
        data.m_bYYL = 1;
        data.m_pYYLData = &yyl;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        driver.SetYYLCalc(&calc);
        // The prompt opens with the time of day, which would change on every run; the fixed clock
        // keeps its text at 10:00:00.
        driver.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        calcframe::ResetMessageState();
        // The calculation comes first and the check after it, the same order as in the dialog;
        // documents and prompts are written from what these two leave behind.
        driver.JiSuan();
        driver.JiSuan_AfterModify();
    }
    // The body runs before the members are destroyed, so G_strWorkPath still names this member's
    // directory here.
    ~CheckedMember() { std::filesystem::remove_all(G_strWorkPath); }
    // Writes the calculation document into memory and returns it as plain text, so that it can be
    // searched and compared with a golden.
    std::string Document() {
        CRTF rtf;
        driver.CreateJss(0, &rtf);
        return sdtest::DocumentDump(rtf);
    }
    // Goes straight to the stage record, into memory. The prompt with its time line is made by
    // CreatePrompt, which writes Prompt.txt in the work directory.
    std::string Prompt() {
        CRTF rtf;
        driver.m_StageCheck.CreatePrompt_Stage(rtf);
        return sdtest::DocumentDump(rtf);
    }
};

TEST(SdStageJssGolden, CheckedMembers) {
    for (const Member& m : kMembers) {
        CheckedMember run(m);
        const std::string doc = run.Document();
        // The searches that follow repeat key headings on purpose: regenerating the goldens would
        // accept a lost section, while these expectations would still fail.
        sdtest::CompareOrRegen(doc, kFixtures + m.stem + "_jss.txt");
        EXPECT_NE(doc.find("纯弯构件配筋验算"), std::string::npos);
        EXPECT_NE(doc.find("预应力损失"), std::string::npos);
        EXPECT_NE(doc.find("抗裂验算"), std::string::npos);
        EXPECT_NE(doc.find("斜截面受剪承载力计算"), std::string::npos);
        // This and the next line name garbled wordings that must not appear in the document.
        EXPECT_EQ(doc.find("受剪受剪"), std::string::npos);
        EXPECT_EQ(doc.find("地抗拒"), std::string::npos);
        sdtest::CompareOrRegen(run.Prompt(), kFixtures + m.stem + "_prompt.txt");
        // The member file the review tool reads.
        CLiangJMData fresh = m.make();
        CBeamYYLData tendons = Tendons();
        tendons.m_nNum[0] = m.tendonCount;
        fresh.m_bYYL = 1;
        fresh.m_pYYLData = &tendons;
        const std::string file = G_strWorkPath + "member.dat";
        ASSERT_EQ(fresh.SaveData(file), 1);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(file, bytes));
        // The file is compared byte for byte, so a change in the order or format of the saved
        // fields shows up.
        sdtest::CompareOrRegen(bytes, kFixtures + m.stem + ".dat");
    }
}

// A prestressed member is checked with its given steel, not designed: its
// document's title and its prompt say so; an ordinary member's title still
// reads as a design.
TEST(SdCheckOnlyPrestress, DocumentAndPromptSayCheckOnly) {
    const std::string checkOnly = "预应力构件仅验算已知配筋，不进行配筋设计。";
    for (const Member& m : kMembers) {
        CheckedMember run(m);
        const std::string doc = run.Document();
        EXPECT_NE(doc.find("截面验算:  纯弯构件配筋验算"), std::string::npos) << m.stem;
        EXPECT_EQ(doc.find("截面设计"), std::string::npos) << m.stem;
        EXPECT_NE(doc.find(checkOnly), std::string::npos) << m.stem;
        // Writes Prompt.txt into the work directory; it is then read back through the RTF reader,
        // so the test sees the lines a user would.
        ASSERT_EQ(run.driver.CreatePrompt(), 1);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(G_strWorkPath + "Prompt.txt", bytes));
        calcframe::doc::Document prompt;
        ASSERT_EQ(calcframe::doc::ReadRtf(bytes, prompt), 1);
        const std::vector<std::string> lines = calcframe::doc::PlainTextLines(prompt);
        // Stops the test before lines[2] is read from a shorter list.
        ASSERT_GE(lines.size(), 3u) << m.stem;
        EXPECT_EQ(lines[0], "计算结果(10:00:00):") << m.stem;
        EXPECT_EQ(lines[1], checkOnly) << m.stem;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(lines[2].rfind("1、斜截面抗剪验算：", 0), 0u) << m.stem;
    }
    // The same rectangle with the prestress flag cleared, calculated again because the constructor
    // had run it as prestressed. The tendon data stays attached, so the flag alone must switch the
    // title.
    CheckedMember ordinary(kMembers[0]);
    ordinary.data.m_bYYL = 0;
    ordinary.driver.JiSuan();
    const std::string doc = ordinary.Document();
    EXPECT_NE(doc.find("普通梁截面设计:"), std::string::npos);
    EXPECT_EQ(doc.find(checkOnly), std::string::npos);
}

// The document sections written from a prepared record.
std::string Sections(CBeamYYLStageCheck& check) {
    CRTF rtf;
    check.CreatJSS_Stage(rtf);
    return sdtest::DocumentDump(rtf);
}

// The counterpart of Sections for the prompt; neither fills the record again, so edits made by the
// test stay in force.
std::string PromptOf(CBeamYYLStageCheck& check) {
    CRTF rtf;
    check.CreatePrompt_Stage(rtf);
    return sdtest::DocumentDump(rtf);
}

// Edits one record step by step and writes it out after each change. The edits add up: the crack
// entry from the middle of the test is still there when the inclined entries are removed and the
// bent-up bars switched on.
TEST(SdStageJssVariants, GradesCracksAndInclinedSections) {
    CheckedMember run(kMembers[1]);
    CBeamYYLStageCheck& check = run.driver.m_StageCheck;
    // The document is made once before the record is edited, so that nothing it does to the record
    // can overwrite the changes below.
    run.Document();
    // 二级: the αct·γ·f′tk rows and, at the service entry, the σcq rows.
    check.m_nCrackGrade = 1;
    std::string doc = Sections(check);
    EXPECT_NE(doc.find("α`ct~γf`tk~"), std::string::npos);
    EXPECT_NE(doc.find("σ`cq~-σ`pc~≤0"), std::string::npos);
    EXPECT_NE(doc.find("使用期准永久值M`2Qq~(kN·m)"), std::string::npos);
    // Another grade value: "二级抗裂", the 0.95 limit, no quasi-permanent
    // moment row.
    check.m_nCrackGrade = 2;
    doc = Sections(check);
    EXPECT_NE(doc.find("二级抗裂"), std::string::npos);
    EXPECT_NE(doc.find("0.95f^'~`tk~"), std::string::npos);
    EXPECT_EQ(doc.find("使用期准永久值M`2Qq~"), std::string::npos);
    // Cracks allowed with only the service top in tension: section 6 under
    // "6.2"; the top limit 1.4γf′tk.
    check.m_nCrackGrade = 0;
    check.m_bCrackAllowed = 1;
    CYYLLieFengItem width;
    width.m_nStage = 0;
    // Width and limit are equal, the edge case that has to count as satisfied.
    width.m_dW = check.m_dWlim = 0.2;
    width.m_bWidthOk = width.m_bStressOk = 1;
    // Replaces the list with a single service entry, so section 6 must leave out its construction
    // part yet keep the number 6.2.
    check.m_LieFeng = {width};
    doc = Sections(check);
    EXPECT_NE(doc.find("6 裂缝验算"), std::string::npos);
    EXPECT_NE(doc.find("6.2使用期"), std::string::npos);
    EXPECT_EQ(doc.find("6.1施工期"), std::string::npos);
    EXPECT_NE(doc.find("1.4γf^’~`tk~(N/mm^2~)"), std::string::npos);
    EXPECT_NE(doc.find("7 斜截面拉应力计算"), std::string::npos);
    // w = wlim holds in the table and in the prompt.
    const size_t widthTable = doc.find("裂缝(mm):");
    ASSERT_NE(widthTable, std::string::npos);
    EXPECT_NE(doc.find("满足", widthTable), std::string::npos);
    // The word for "satisfied" is also part of "not satisfied", so the line above proves little
    // alone. Here the first "not satisfied" after the width table must be the first one after
    // section 7, which means there is none in between; two misses also compare equal.
    EXPECT_EQ(doc.find("不满足", widthTable), doc.find("不满足", doc.find("7 斜截面拉应力计算")));
    std::string prompt = PromptOf(check);
    EXPECT_NE(prompt.find("5、裂缝验算："), std::string::npos);
    EXPECT_NE(prompt.find("6、斜截面拉应力计算:"), std::string::npos);
    // No inclined entries: no last section, no last prompt item.
    check.m_XJM.clear();
    doc = Sections(check);
    EXPECT_EQ(doc.find("斜截面拉应力计算"), std::string::npos);
    prompt = PromptOf(check);
    EXPECT_EQ(prompt.find("斜截面拉应力计算"), std::string::npos);
    // Bent-up bars: the composite stirrup block ends after their line.
    check.m_bAsb = 1;
    doc = Sections(check);
    const size_t bentUp = doc.find("α`s~=");
    ASSERT_NE(bentUp, std::string::npos);
    const size_t composite = doc.find("8.4.5 叠合截面受剪箍筋计算");
    ASSERT_NE(composite, std::string::npos);
    // The search starts at the composite heading, so the same row in an earlier stirrup block does
    // not count.
    EXPECT_EQ(doc.find("A`sv构造2~", composite), std::string::npos);
    EXPECT_NE(doc.find("弯起钢筋面积:"), std::string::npos);
}

}  // namespace stage_document_test
