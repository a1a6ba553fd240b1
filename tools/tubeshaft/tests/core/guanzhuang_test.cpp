// The pile tool: its data file, descriptor and tables, the check of the
// forces, the verdict on a test database (clock fixed) and a run through
// the headless shell that keeps no result file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <variant>
#include <unistd.h>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/run_record.h>
#include <dialogshell/shell_runner.h>
#include <piermodel/pile_database.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace pile_test {

namespace fs = std::filesystem;
using namespace tubeshaft;

// Checks the pile tool from its record up to a whole run. PileTool joins a data object to a
// calculator on the test database with a fixed clock, and its Run goes through JiSuan and
// WriteVerdict into a document in memory, returned as a Verdict with text and colours. The record
// and table tests work on the objects directly; the last two tests run the tool in the headless
// shell, where a handler plays the engineer. Files go into folders from MakePileFolder, which the
// tests remove at their end, and ReadPileFile reads results back raw.
std::string ReadPileFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// mkdtemp puts the unique name into the string itself. The result ends in a slash, so callers
// append a file name directly; an empty result means the folder could not be made.
std::string MakePileFolder() {
    std::string pattern = (fs::temp_directory_path() / "pile-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

// The verdict's lines, and the colour of the run that holds a text.
struct Verdict {
    std::string text;
    std::vector<calcframe::doc::Run> runs;
    // Looks inside single runs: a text spread over two runs is not found and gives -1. Matching is
    // by substring, so 满足抗裂验算 would also hit 不满足抗裂验算; the colour tells the two apart.
    int ColourOf(const std::string& part) const {
        for (const auto& run : runs)
            if (run.text.find(part) != std::string::npos) return run.rgb;
        return -1;
    }
    bool Has(const std::string& part) const { return text.find(part) != std::string::npos; }
};

// The calculator points at the data member beside it, so a copied PileTool would still read the
// first one's data. Tests construct it in place and then change its data before Run.
struct PileTool {
    CGuanZhuangData data;
    CGuanZhuangJiSuan calc;
    explicit PileTool(int kind = kPhcPile, const std::string& type = "PHC-T") : data(kind) {
        DescribeGuanZhuang(data);
        data.m_strType = type;
        calc.m_pData = &data;
        calc.m_strDatabase = TUBESHAFT_TEST_DB;
        // Makes the heading's time 08:09:10, so that the first line can be compared as text.
        calc.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 8;
            t.tm_min = 9;
            t.tm_sec = 10;
            return t;
        };
    }
    Verdict Run() {
        // JiSuan has to come first: it loads the rows WriteVerdict reads, and without them the
        // verdict says the pile does not exist.
        EXPECT_EQ(calc.JiSuan(), 1);
        CRTF writer;
        calc.WriteVerdict(writer);
        Verdict v;
        for (const auto& block : writer.GetDocument().blocks)
            if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
                for (const auto& run : p->runs) {
                    v.text += run.text;
                    v.runs.push_back(run);
                }
                // A line break after the paragraph lets an expected text reach across lines, such
                // as a check's heading together with the line below it.
                v.text += "\n";
            }
        return v;
    }
};

// 2 and 6 are the numbers in the marks that WriteVerdict puts before passed and failed texts.
const int kPass = calcframe::doc::StandardColour(2);
const int kFail = calcframe::doc::StandardColour(6);

TEST(PileCheckData, FileLines) {
    CGuanZhuangData data;
    data.m_strType = "PHC-T";
    data.m_bTensile = 1;
    data.m_dNd = 1000;
    data.m_dMd = 200;
    data.m_dNk = 800;
    data.m_dMk = 150;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.WriteTo(out.get()), 1);
    EXPECT_EQ(out->Bytes(), "CylinderPile20\n1\nPHC-T\n1,1000.000000,200.000000,800.000000,150.000000\n");
    CGuanZhuangData back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFrom(in.get()), 1);
    EXPECT_EQ(back.m_strType, "PHC-T");
    EXPECT_EQ(back.m_bTensile, 1);
    EXPECT_EQ(back.m_dNd, 1000);
    EXPECT_EQ(back.m_dMk, 150);
    EXPECT_EQ(back.ReadFrom(nullptr), 0);
    EXPECT_EQ(back.WriteTo(nullptr), 0);

    // A name that reads like a comment line comes back as itself.
    data.m_strType = "##管桩";
    out = calcframe::TextFile::ToMemory();
    // If the name line were skipped as a comment, the force line would move up and be read as the
    // name.
    data.WriteTo(out.get());
    in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFrom(in.get()), 1);
    EXPECT_EQ(back.m_strType, "##管桩");

    const std::string folder = MakePileFolder();
    ASSERT_FALSE(folder.empty());
    // Damaged files are refused and the values stay.
    for (const char* damaged :
         {"", "WharfKXB_V10\n1\nPHC-T\n0,1,2,3,4\n", "CylinderPile20\n", "CylinderPile20\nx\n",
          "CylinderPile20\n2\nPHC-T\n0,1,2,3,4\n", "CylinderPile20\n1\nPHC-T\n", "CylinderPile20\n1\nPHC-T\n0,1,2,3\n",
          "CylinderPile20\n1\nPHC-T\n0,1,nan,3,4\n"}) {
        // The list fails at successive steps of ReadFrom: tag, count line, count value, missing
        // forces, four values instead of five, then a force that is not a number.
        std::ofstream(folder + "PHCPile.dat", std::ios::binary) << damaged;
        CGuanZhuangData kept;
        // A value none of the files holds; together with the empty name it shows that a refused
        // record changes neither.
        kept.m_dNd = 42;
        EXPECT_EQ(kept.LoadData(folder + "PHCPile.dat"), -1) << damaged;
        EXPECT_EQ(kept.m_dNd, 42) << damaged;
        EXPECT_TRUE(kept.m_strType.empty()) << damaged;
    }
    fs::remove_all(folder);
}

TEST(PileCheckData, DescriptorTablesAndChecks) {
    const struct {
        int kind;
        const char *code, *caption, *stem;
    } kinds[] = {{kLargePile, "LPILE", "后张法预应力大管桩计算", "LargePile"},
                 {kPhcPile, "PHC", "先张法预应力PHC桩计算", "PHCPile"}};
    for (const auto& k : kinds) {
        CGuanZhuangData data(k.kind);
        DescribeGuanZhuang(data);
        EXPECT_EQ(data.m_strCode, k.code);
        EXPECT_EQ(data.m_strCaption, k.caption);
        EXPECT_EQ(data.m_strFullName, k.caption);
        EXPECT_EQ(data.m_strFileStem, k.stem);
        EXPECT_EQ(data.m_nFlag[1], 1);
        EXPECT_EQ(data.m_nFlag[3] + data.m_nFlag[6] + data.m_nFlag[9], 0);
        EXPECT_EQ(data.m_nNumJt, 0);
        EXPECT_EQ(data.m_nNumJss, 0);
    }

    CGuanZhuangData data;
    CTabGuanZhuangLoad load;
    load.m_pData = &data;
    load.UpdateTable();
    ASSERT_EQ(load.m_nHangNum, 5);
    const char* labels[] = {"轴力设计值(kN)", "弯矩设计值(kN.m)", "考虑混凝土抗拉强度", "轴力标准值(kN)",
                            "弯矩标准值(kN.m)"};
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(load.GetHangLieString(row, 1), labels[row - 1]);
    // An axial cell has no limit, so tension goes in as a negative force. The moment cells run
    // from 0 to FLT_MAX with 0 allowed, which the next three commits show.
    EXPECT_TRUE(load.CommitText(1, 2, "-2500"));
    EXPECT_FALSE(load.CommitText(2, 2, "-1"));
    EXPECT_FALSE(load.CommitText(5, 2, "-0.5"));
    EXPECT_TRUE(load.CommitText(5, 2, "0"));
    EXPECT_EQ(data.m_dNd, -2500);

    CTabGuanZhuangType type;
    type.m_pData = &data;
    // Set before UpdateTable, since the name cell's choice list is made from m_types while the
    // table is built.
    type.m_types = {"PHC-T", "PHC-NOZERO"};
    type.UpdateTable();
    ASSERT_EQ(type.m_nHangNum, 1);
    EXPECT_EQ(type.GetHangLieString(1, 1), "名称");

    // Forces a data file may carry that no table takes are refused, naming the row.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e300 is finite but still refused as a tool value. -HUGE_VAL is both infinite and negative,
    // and gets the message on invalid values because CheckData tests validity before the sign.
    const struct {
        double CGuanZhuangData::*field;
        double value;
        const char* message;
    } cases[] = {
        {&CGuanZhuangData::m_dNd, nan, "轴力设计值(kN)的值无效，不验算!"},
        {&CGuanZhuangData::m_dMd, -1, "弯矩设计值(kN.m)不能小于零，不验算!"},
        {&CGuanZhuangData::m_dNk, 1e300, "轴力标准值(kN)的值无效，不验算!"},
        {&CGuanZhuangData::m_dMk, -HUGE_VAL, "弯矩标准值(kN.m)的值无效，不验算!"},
        {&CGuanZhuangData::m_dMk, -0.01, "弯矩标准值(kN.m)不能小于零，不验算!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        PileTool t;
        t.data.*c.field = c.value;
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
    PileTool fine;
    fine.data.m_dNk = -8000;
    EXPECT_EQ(fine.calc.CheckData(), 1);
}

// The row search on the 22 rows of a new pile (-8000 … 13000 kN): a force
// between two rows takes the row farther from zero (compression: the next
// larger, tension: the next larger tension), an exact force its own row.
// The capacities of the test database: Mu = 600 + N/20, Mcr = 100 + N/25,
// Mcrftk = 150 + N/25.
TEST(PileCheckVerdict, RowsSignsAndVerdict) {
    PileTool t;
    // 2500 lies between the rows 2000 and 3000 and takes 3000, where Mu = 600 + 3000/20 = 750, so
    // a moment of 100 passes. -2500 takes -3000, where the cracking capacity is below zero and
    // even a moment of 0 fails.
    t.data.m_dNd = 2500;
    t.data.m_dMd = 100;
    t.data.m_dNk = -2500;
    t.data.m_dMk = 0;
    Verdict v = t.Run();
    EXPECT_EQ(v.text.rfind("计算结果(08:09:10):\n", 0), 0u) << v.text;
    EXPECT_TRUE(v.Has("1.承载力验算:\n")) << v.text;
    EXPECT_TRUE(v.Has("  轴力值设计值2500.00kN ≤ 桩型PHC-T轴向压力值3000.00kN\n")) << v.text;
    EXPECT_TRUE(v.Has("  弯矩设计值100.00kN.m ≤ 抗弯强度设计值750.00kN.m\n")) << v.text;
    // The two leading spaces keep this from matching 不满足承载力验算.
    EXPECT_TRUE(v.Has("  满足承载力验算\n")) << v.text;
    EXPECT_EQ(v.ColourOf("满足承载力验算"), kPass);
    EXPECT_TRUE(v.Has("2.抗裂验算:\n  不考虑混凝土抗拉强度\n")) << v.text;
    // The input keeps its sign, while the row's force is printed without one and the word for
    // tension stands for it.
    EXPECT_TRUE(v.Has("  轴力值标准值-2500.00kN ≤ 桩型PHC-T轴向拉力值3000.00kN\n")) << v.text;
    // Mcr(-3000) = -20 < M = 0.
    EXPECT_TRUE(v.Has("  弯矩标准值0.00kN.m > 抗裂弯矩设计值-20.00kN.m\n")) << v.text;
    EXPECT_TRUE(v.Has("  不满足抗裂验算\n")) << v.text;
    EXPECT_EQ(v.ColourOf("不满足抗裂验算"), kFail);
    EXPECT_TRUE(v.Has("  此桩型不满足要求\n")) << v.text;
    EXPECT_EQ(v.ColourOf("此桩型不满足要求"), kFail);

    // Exact rows; M = P passes with "≤"; the tensile flag picks Mcrftk.
    t.data.m_dNd = 3000;
    // At the row 3000 Mu is 600 + 3000/20 = 750, equal to this moment; at 1000 Mcr is 100 +
    // 1000/25 = 140, equal again. A moment equal to the capacity passes.
    t.data.m_dMd = 750;
    t.data.m_dNk = 1000;
    t.data.m_dMk = 140;
    v = t.Run();
    EXPECT_TRUE(v.Has("轴向压力值3000.00kN\n  弯矩设计值750.00kN.m ≤ 抗弯强度设计值750.00kN.m\n")) << v.text;
    EXPECT_TRUE(v.Has("  弯矩标准值140.00kN.m ≤ 抗裂弯矩设计值140.00kN.m\n")) << v.text;
    EXPECT_TRUE(v.Has("  此桩型满足要求\n")) << v.text;
    EXPECT_EQ(v.ColourOf("此桩型满足要求"), kPass);
    t.data.m_bTensile = 1;
    // Mcrftk at 1000 is 150 + 1000/25 = 190, so 190.5 fails by half a unit; with Mcr the limit
    // would be 140.
    t.data.m_dMk = 190.5;
    v = t.Run();
    EXPECT_TRUE(v.Has("  考虑混凝土抗拉强度\n")) << v.text;
    EXPECT_TRUE(v.Has("  弯矩标准值190.50kN.m > 抗裂弯矩设计值190.00kN.m\n")) << v.text;
    // The doubtful rule, pinned: 2000.5 kN takes the 3000 kN row, not 2000.
    t.data.m_dNd = 2000.5;
    t.data.m_dMd = 0;
    v = t.Run();
    EXPECT_TRUE(v.Has("  轴力值设计值2000.50kN ≤ 桩型PHC-T轴向压力值3000.00kN\n")) << v.text;
}

TEST(PileCheckVerdict, ForcesOutsideTheTableAndEmptyCapacities) {
    // 13001 and -8001 lie just past the outermost rows, and PHC-NOZERO has no row for a force of
    // 0. 12000 finds its row, but that row holds no bending capacity, which is reported as an
    // exceeded moment instead of a force out of range.
    const struct {
        const char* type;
        double nd;
        const char* expected;
    } cases[] = {
        {"PHC-T", 13001, "  输入的轴力太大,超出范围！\n"},
        {"PHC-T", -8001, "  输入的轴力太大,超出范围！\n"},
        {"PHC-NOZERO", 0, "  输入的轴力太大,超出范围！\n"},
        {"PHC-T", 12000, "轴向压力值12000.00kN\n  弯矩设计值超限!\n"},
    };
    for (const auto& c : cases) {
        PileTool t(kPhcPile, c.type);
        t.data.m_dNd = c.nd;
        const Verdict v = t.Run();
        EXPECT_TRUE(v.Has("1.承载力验算:\n")) << v.text;
        EXPECT_TRUE(v.Has(c.expected)) << c.type << " " << c.nd << "\n" << v.text;
        EXPECT_TRUE(v.Has("  此桩型不满足要求\n")) << v.text;
        EXPECT_EQ(v.ColourOf(c.nd == 12000 ? "弯矩设计值超限!" : "输入的轴力太大"), kFail);
    }
    // A row at 0 takes a force of 0; the large piles have their own tables.
    PileTool large(kLargePile, "D-T");
    const Verdict v = large.Run();
    EXPECT_TRUE(v.Has("  轴力值设计值0.00kN ≤ 桩型D-T轴向压力值0.00kN\n")) << v.text;
    EXPECT_TRUE(v.Has("  此桩型满足要求\n")) << v.text;
}

// An unknown type or a kind with no such type: only the missing-pile line;
// the name stays text.
TEST(PileCheckVerdict, UnknownTypeWritesOnlyTheMissingPile) {
    for (int kind : {kPhcPile, kLargePile}) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        // The quote, caret and tilde could be taken as syntax by a query or the document writer;
        // they must come out unchanged. For the large kind, PHC-T is a name from the other kind's
        // tables.
        PileTool t(kind, kind == kPhcPile ? "NO'^PILE~" : "PHC-T");
        const Verdict v = t.Run();
        const std::string name = kind == kPhcPile ? "NO'^PILE~" : "PHC-T";
        // Equality, not a search: WriteVerdict returns after this line, so no check and no closing
        // line may follow.
        EXPECT_EQ(v.text, "计算结果(08:09:10):\n名称为" + name + "的桩不存在!\n");
        EXPECT_EQ(v.ColourOf("的桩不存在"), kFail);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// A whole run on the test database: the page lists the kind's types,
// Calculate writes the data file and
// "Prompt.txt" and no result file, and the verdict shows in the page.
TEST(PileCheckRun, CalculateWritesTheDataAndTheVerdictOnly) {
    const std::string folder = MakePileFolder();
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder + "PHCPile.dat") << "CylinderPile20\n1\nPHC-T\n0,2500,100,-2500,0\n";
    // RunGuanZhuang sets its own work path through a guard; the value put here must be back after
    // the run.
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    std::string prompt, section;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto& page = dynamic_cast<CDlgGuanZhuang&>(d.Page(kPageTemplate)->GetDialog());
                                    EXPECT_EQ(page.m_typeTable.m_types,
                                              (std::vector<std::string>{"PHC-T", "PHC-NOZERO"}));
                                    EXPECT_EQ(page.m_pData->m_strType, "PHC-T");
                                    EXPECT_EQ(page.m_section.outerD, 600);
                                    section = page.m_sectionTable.GetHangLieString(1, 2);
                                    // Another type re-reads its section (0x1601 from the type
                                    // row); a name the database lacks shows none.
                                    std::optional<ui::ScriptDialog> p = d.Page(kPageTemplate);
                                    EXPECT_TRUE(p->Table(kTypeTableId).Commit(1, 2, "PHC-NOZERO"));
                                    EXPECT_EQ(page.m_section.outerD, 500);
                                    EXPECT_EQ(page.m_sectionTable.GetHangLieString(1, 2), "500.00");
                                    EXPECT_TRUE(p->Table(kTypeTableId).Commit(1, 2, "PHC-NONE"));
                                    // OnRefresh resets m_section before the lookup, so the 500 of
                                    // the type before does not stay.
                                    EXPECT_EQ(page.m_section.outerD, 0);
                                    // The listed type has to be back before Calculate, or the
                                    // saved record and the verdict would be about PHC-NONE.
                                    EXPECT_TRUE(p->Table(kTypeTableId).Commit(1, 2, "PHC-T"));
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    auto* view = dynamic_cast<ui::RichText*>(page.GetDlgItem(kPromptId));
                                    if (view) prompt = view->GetPlainText();
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    auto run = dialogshell::RunHeadless(
        [&] { return RunGuanZhuang(kPhcPile, folder.c_str(), TUBESHAFT_TEST_DB, ""); }, std::move(options));
    EXPECT_EQ(run.result, ui::IDOK) << dialogshell::DescribeRun(run);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(run.record.tool, "先张法预应力PHC桩计算");
    EXPECT_EQ(run.listing, (std::vector<std::string>{"PHCPile.dat", "Prompt.txt"})) << dialogshell::DescribeRun(run);
    EXPECT_EQ(ReadPileFile(folder + "PHCPile.dat"),
              "CylinderPile20\n1\nPHC-T\n0,2500.000000,100.000000,-2500.000000,0.000000\n");
    EXPECT_EQ(section, "600.00") << section;
    EXPECT_NE(prompt.find("桩型PHC-T轴向拉力值3000.00kN"), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("此桩型不满足要求"), std::string::npos) << prompt;
    fs::remove_all(folder);
}

// FIX-4: a verdict, then a type the database lacks in a batch run: the run
// stops, and neither the verdict file nor the page's prompt view keeps the
// verdict on the earlier type beside the new data.
TEST(PileStaleVerdict, GoesWhenTheNextRunStops) {
    const std::string folder = MakePileFolder();
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder + "PHCPile.dat") << "CylinderPile20\n1\nPHC-T\n0,2500,100,-2500,0\n";
    dialogshell::RunOptions options;
    options.folder = folder;
    std::string first, second;
    // Both start at the opposite of what is expected, so a handler that did not run fails the
    // test.
    bool verdictFileAfterFirst = false, verdictFileAfterSecond = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto& page = dynamic_cast<CDlgGuanZhuang&>(d.Page(kPageTemplate)->GetDialog());
                                    auto* view = dynamic_cast<ui::RichText*>(page.GetDlgItem(kPromptId));
                                    // ASSERT_TRUE returns from the handler, not from the test, and
                                    // keeps a null view from being used below.
                                    ASSERT_TRUE(view);
                                    d.Click(kShellCalculateId);
                                    first = view->GetPlainText();
                                    verdictFileAfterFirst = fs::exists(folder + kPromptFile);
                                    EXPECT_TRUE(d.Page(kPageTemplate)->Table(kTypeTableId).Commit(1, 2, "PHC9999Z"));
                                    // Batch mode makes JiSuan stop on a type without rows; with it
                                    // off JiSuan would go on and the verdict would say the pile
                                    // does not exist.
                                    dialogshell::SetBatchMode(true);
                                    d.Click(kShellCalculateId);
                                    // Off again at once, so that the rest of the dialog and later
                                    // tests do not run in batch mode.
                                    dialogshell::SetBatchMode(false);
                                    second = view->GetPlainText();
                                    verdictFileAfterSecond = fs::exists(folder + kPromptFile);
                                    d.Click(ui::IDCANCEL);
                                }});
    auto run = dialogshell::RunHeadless(
        [&] { return RunGuanZhuang(kPhcPile, folder.c_str(), TUBESHAFT_TEST_DB, ""); }, std::move(options));
    EXPECT_TRUE(run.record.stopped) << dialogshell::DescribeRun(run);
    EXPECT_NE(first.find("桩型PHC-T"), std::string::npos) << first;
    EXPECT_TRUE(verdictFileAfterFirst);
    EXPECT_EQ(second, "");
    EXPECT_FALSE(verdictFileAfterSecond);
    EXPECT_EQ(run.listing, std::vector<std::string>{"PHCPile.dat"});
    fs::remove_all(folder);
}

}  // namespace pile_test
