// The hoisting tool: its data file and table, the ring-bar area against
// the closed form, the checks a data file must pass, the document, the
// sketch beside the plug-in and a whole run through the headless shell.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <variant>
#include <unistd.h>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <calcframe/yq_metafile.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "memberhoist/diaoyun_pages.h"
#include "memberhoist/diaoyun_tool.h"

namespace dy_test {

namespace fs = std::filesystem;
using namespace memberhoist;

std::string ReadDyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string MakeDyFolder() {
    std::string pattern = (fs::temp_directory_path() / "dy-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

// The paragraphs of a document, one line each.
std::string DocumentText(const CRTF& writer) {
    std::string text;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : p->runs) text += run.text;
            text += "\n";
        }
    return text;
}

struct DyTool {
    CDiaoYunData data;
    CDiaoYunResult result;
    CDiaoYunJiSuan calc;
    DyTool() {
        DescribeDiaoYun(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
};

TEST(DyData, TwoLinesWithoutTagAndDamagedFilesRefused) {
    CDiaoYunData data;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.WriteTo(out.get()), 1);
    EXPECT_EQ(out->Bytes(), "4,800.000000,1.100000,1.000000\n1.000000,360.000000\n");
    EXPECT_EQ(ReadDyFile(std::string(MEMBERHOIST_FIXTURES) + "/dy-default/ZadeZuz_DY.dat"), out->Bytes());
    CDiaoYunData back;
    back.m_nRings = 9;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFrom(in.get()), 1);
    EXPECT_EQ(back.m_nRings, 4);
    EXPECT_EQ(back.m_fF, 800.0f);
    EXPECT_EQ(back.m_fReserved1, 1.1f);
    EXPECT_EQ(back.m_fFy, 360.0f);
    EXPECT_EQ(back.ReadFrom(nullptr), 0);
    EXPECT_EQ(back.WriteTo(nullptr), 0);

    CDiaoYunData two;
    EXPECT_EQ(two.LoadData(std::string(MEMBERHOIST_FIXTURES) + "/dy-two/ZadeZuz_DY.dat"), 1);
    EXPECT_EQ(two.m_nRings, 2);
    EXPECT_EQ(two.m_fF, 100.0f);
    EXPECT_EQ(two.m_fFy, 300.0f);
    EXPECT_EQ(two.LoadData("/nonexistent/ZadeZuz_DY.dat"), 0);

    // A line missing or short, or text where a number stands: the file is
    // refused and the values stay as they were.
    const std::string folder = MakeDyFolder();
    ASSERT_FALSE(folder.empty());
    for (const char* damaged : {"", "4,800.000000,1.100000,1.000000\n", "4,800.000000\n1.000000,360.000000\n",
                                "4,800.000000,1.100000,1.000000\nabc\n",
                                "4,800.000000,1.100000,1.000000\n1.000000,360.000000\n5,6\n"}) {
        std::ofstream(folder + "ZadeZuz_DY.dat", std::ios::binary) << damaged;
        CDiaoYunData kept;
        kept.m_nRings = 7;
        EXPECT_EQ(kept.LoadData(folder + "ZadeZuz_DY.dat"), -1) << damaged;
        EXPECT_EQ(kept.m_nRings, 7) << damaged;
        EXPECT_FALSE(kept.m_strLoadFault.empty()) << damaged;
    }
    fs::remove_all(folder);
}

TEST(DyData, DescriptorAndTable) {
    CDiaoYunData data;
    DescribeDiaoYun(data);
    EXPECT_EQ(data.m_strCode, "DY");
    EXPECT_EQ(data.m_strCaption, "吊运计算");
    EXPECT_EQ(data.m_strFileStem, "ZadeZuz_DY");
    EXPECT_EQ(data.m_strFullName, "吊运");
    const int flags[] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(data.m_nFlag[i], flags[i]) << i;
    ASSERT_EQ(data.m_nNumJt, 1);
    EXPECT_EQ(data.m_strJtTitle[0], "吊运计算示意图");
    ASSERT_EQ(data.m_nNumJss, 1);
    EXPECT_EQ(data.m_strJssTitle[0], "计算结果");

    CTabDiaoYun table;
    table.m_pData = &data;
    table.UpdateTable();
    ASSERT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.GetHangLieString(1, 1), "受力吊环数n");
    EXPECT_EQ(table.GetHangLieString(2, 1), "构件的总重力设计值F(kN)");
    EXPECT_EQ(table.GetHangLieString(3, 1), "钢筋的抗拉强度设计值f`y~(N/mm^2~)");
    EXPECT_EQ(table.GetHangLieString(1, 2), "4");
    EXPECT_EQ(table.GetHangLieString(2, 2), "800.000");
    EXPECT_EQ(table.GetHangLieString(3, 2), "360.000");
    // The limits: n 1…100, f_y 0.001…1000000, F free.
    EXPECT_FALSE(table.CommitText(1, 2, "0"));
    EXPECT_FALSE(table.CommitText(1, 2, "101"));
    EXPECT_TRUE(table.CommitText(1, 2, "100"));
    EXPECT_FALSE(table.CommitText(3, 2, "0"));
    EXPECT_FALSE(table.CommitText(3, 2, "1000001"));
    EXPECT_TRUE(table.CommitText(3, 2, "0.001"));
    EXPECT_TRUE(table.CommitText(2, 2, "-5"));
    EXPECT_EQ(data.m_nRings, 100);
    EXPECT_EQ(data.m_fFy, 0.001f);
}

// A = 3F·1000 / (2·n·f_y): the defaults and the two-ring example against
// the closed form, and the document's formula line with its four numbers.
TEST(DyCalc, AreaAndDocument) {
    const struct {
        int n;
        float F, fy;
        const char* line;
    } cases[] = {
        {4, 800, 360, "A = 3F/(2nfy) = 3×800.000×1000/(2×4×360.000) = 833.333 (mm2)"},
        {2, 100, 300, "A = 3F/(2nfy) = 3×100.000×1000/(2×2×300.000) = 250.000 (mm2)"},
    };
    for (const auto& c : cases) {
        DyTool t;
        t.data.m_nRings = c.n;
        t.data.m_fF = c.F;
        t.data.m_fFy = c.fy;
        ASSERT_EQ(t.calc.CheckData(), 1);
        ASSERT_EQ(t.calc.JiSuan(), 1);
        EXPECT_NEAR(t.calc.m_fArea, 3.0 * c.F * 1000.0 / (2.0 * c.n * c.fy), 1e-3);
        CRTF writer;
        ASSERT_EQ(t.calc.CreateJss(0, &writer), 1);
        const std::string text = DocumentText(writer);
        EXPECT_NE(text.find("      吊运计算书\n"), std::string::npos) << text;
        EXPECT_NE(text.find("吊运计算参数"), std::string::npos) << text;
        EXPECT_NE(text.find("每个吊环钢筋截面面积:"), std::string::npos) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
    EXPECT_NEAR(3.0 * 800 * 1000 / (2 * 4 * 360), 833.3333, 1e-4);
}

// What the table holds while editing, a data file must hold too: the area
// divides by n and f_y. The box names the row; no inf is ever printed.
TEST(DyCalc, CheckRefusesValuesTheTableRefuses) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int n;
        float F, fy;
        const char* message;
    } cases[] = {
        {0, 800, 360, "受力吊环数n必须在1～100之间，不计算钢筋面积!"},
        {-3, 800, 360, "受力吊环数n必须在1～100之间，不计算钢筋面积!"},
        {101, 800, 360, "受力吊环数n必须在1～100之间，不计算钢筋面积!"},
        {4, nan, 360, "构件的总重力设计值F(kN)的值无效，不计算钢筋面积!"},
        {4, std::numeric_limits<float>::infinity(), 360, "构件的总重力设计值F(kN)的值无效，不计算钢筋面积!"},
        {4, 800, 0, "钢筋的抗拉强度设计值fy(N/mm²)必须在0.001～1000000之间，不计算钢筋面积!"},
        {4, 800, nan, "钢筋的抗拉强度设计值fy(N/mm²)必须在0.001～1000000之间，不计算钢筋面积!"},
        {4, 800, 2e6f, "钢筋的抗拉强度设计值fy(N/mm²)必须在0.001～1000000之间，不计算钢筋面积!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        DyTool t;
        t.data.m_nRings = c.n;
        t.data.m_fF = c.F;
        t.data.m_fFy = c.fy;
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
    DyTool edge;
    edge.data.m_nRings = 100;
    edge.data.m_fFy = 0.001f;
    EXPECT_EQ(edge.calc.CheckData(), 1);
}

// A weight of zero or less is no member's.
TEST(MemberHoistRanges, WeightMustBePositive) {
    for (const float weight : {-1.0f, 0.0f}) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        DyTool t;
        t.data.m_fF = weight;
        EXPECT_EQ(t.calc.CheckData(), 0) << weight;
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "构件的总重力设计值F(kN)必须大于零，不计算钢筋面积!");
    }
}

TEST(DyCalc, SketchFromThePluginFolderOrNone) {
    DyTool t;
    {
        calcframe::Scoped<std::string> exe(G_strExePath, std::string(MEMBERHOIST_ASSETS));
        CBase_SGT canvas;
        canvas.New_MemDxf();
        ASSERT_EQ(t.calc.CreateJt(0, &canvas), 1);
        EXPECT_GT(canvas.GetEntityCount(), 20);
    }
    const std::string folder = MakeDyFolder();
    ASSERT_FALSE(folder.empty());
    calcframe::Scoped<std::string> exe(G_strExePath, folder);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    EXPECT_EQ(t.calc.CreateJt(0, &canvas), 1);
    EXPECT_EQ(canvas.GetEntityCount(), 0);
    fs::remove_all(folder);
}

// UX-3: the input page's picture keeps its labels as texts, which the
// preview draws in the shape fonts as every sketch's labels, not as glyph
// outlines that run into blobs at its few pixels; each where the sketch
// drawing has it.
TEST(HoistPicture, LabelsAreTextsWhereTheSketchHasThem) {
    CYqMetaFile picture;
    ASSERT_EQ(picture.LoadData(std::string(MEMBERHOIST_ASSETS) + kPictureFile), 1);
    DXF sketch;
    ASSERT_EQ(sketch.Read_FileDxf_To_Mem(std::string(MEMBERHOIST_ASSETS) + kSketchFile), 1);
    auto textsOf = [](const DXF& drawing) {
        std::vector<const ACAD_TEXT*> texts;
        for (int i = 0; i < drawing.GetEntityCount(); ++i)
            if (drawing.GetEntity(i)->GetType() == DXF_TEXT)
                texts.push_back(&static_cast<const ACAD_TEXT&>(*drawing.GetEntity(i)));
        return texts;
    };
    const std::vector<const ACAD_TEXT*> shown = textsOf(picture), drawn = textsOf(sketch);
    ASSERT_EQ(shown.size(), 5u);
    ASSERT_EQ(drawn.size(), shown.size());
    // The picture is the sketch at one scale: every label at its height and
    // place relative to the first one's.
    const double scale = shown[0]->height / drawn[0]->height;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k]->text, drawn[k]->text);
        EXPECT_NEAR(shown[k]->height, scale * drawn[k]->height, 0.05) << drawn[k]->text;
        EXPECT_NEAR(shown[k]->pt.x - shown[0]->pt.x, scale * (drawn[k]->pt.x - drawn[0]->pt.x), 0.5) << drawn[k]->text;
        EXPECT_NEAR(shown[k]->pt.y - shown[0]->pt.y, scale * (drawn[k]->pt.y - drawn[0]->pt.y), 0.5) << drawn[k]->text;
    }
    for (int i = 0; i < picture.GetEntityCount(); ++i)
        EXPECT_NE(picture.GetEntity(i)->GetType(), DXF_HATCH) << "a label drawn as filled outlines";
}

TEST(DyResult, TagOnlyFileAndForeignTagsRefused) {
    const std::string folder = MakeDyFolder();
    ASSERT_FALSE(folder.empty());
    CDiaoYunResult result;
    ASSERT_EQ(result.SaveData(folder + "r.res"), 1);
    EXPECT_EQ(ReadDyFile(folder + "r.res"), "DiaoKong_Result10\n");
    EXPECT_EQ(result.LoadData(folder + "r.res"), 1);
    std::ofstream(folder + "foreign.res") << "QDLSToolRes10\n";
    EXPECT_EQ(result.LoadData(folder + "foreign.res"), 0);
    EXPECT_EQ(result.LoadData(folder + "missing.res"), 0);
    EXPECT_EQ(result.SaveData(folder + "no/such/folder/r.res"), 0);
    fs::remove_all(folder);
}

// A whole run: Calculate then OK writes the data, the tag-only result, the
// figure (empty here: the test's own folder has no sketch) and the
// document; the title rule; the entry returns 1 and restores the work path.
TEST(DyRun, CalculateWritesEveryFileAndTheTitleRule) {
    const std::string folder = MakeDyFolder();
    ASSERT_FALSE(folder.empty());
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    // Enter and Escape in the parameter tab close nothing.
                                    std::optional<ui::ScriptDialog> param = d.Page(kParamTemplate);
                                    ASSERT_TRUE(param.has_value());
                                    EXPECT_TRUE(param->PressEnter());
                                    EXPECT_TRUE(param->PressEscape());
                                    EXPECT_TRUE(d.GetDialog().IsVisible());
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    auto run = dialogshell::RunHeadless([&] { return RunDiaoYun(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(run.record.tool, "吊运") << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.listing, (std::vector<std::string>{"ZadeZuz_DY.dat", "ZadeZuz_DY.res", "ZadeZuz_DY_jss0.rtf",
                                                     "ZadeZuz_DY_jt0.dxf"}))
        << dialogshell::DescribeRun(run);
    EXPECT_EQ(ReadDyFile(folder + "ZadeZuz_DY.res"), "DiaoKong_Result10\n");
    EXPECT_NE(ReadDyFile(folder + "ZadeZuz_DY_jss0.rtf").find("833.333"), std::string::npos);

    dialogshell::RunOptions cancel;
    cancel.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }});
    run = dialogshell::RunHeadless([&] { return RunDiaoYun(folder.c_str(), "构件吊运"); }, std::move(cancel));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.record.tool, "构件吊运") << dialogshell::DescribeRun(run);
    fs::remove_all(folder);
}

// FIX-4: F changed from 800 to 900 and OK without Calculate: the document
// and figure of 800 (A = 833.333) go with the result file, one line says
// so, and the data file holds 900; OK on the data as calculated keeps them.
TEST(HoistStaleDocument, GoesWhenOkSavesOtherData) {
    const std::string folder = MakeDyFolder();
    ASSERT_FALSE(folder.empty());
    fs::copy_file(std::string(MEMBERHOIST_FIXTURES) + "/dy-default/ZadeZuz_DY.dat", folder + "ZadeZuz_DY.dat");
    const auto ok = [&](const char* weight) {
        dialogshell::RunOptions options;
        options.folder = folder;
        options.handlers.push_back({kDlgJiSuanId, [weight](ui::ScriptDialog& d) {
                                        if (!weight) d.Click(kShellCalculateId);
                                        std::optional<ui::ScriptDialog> param = d.Page(kParamTemplate);
                                        ASSERT_TRUE(param.has_value());
                                        if (weight) EXPECT_TRUE(param->Table(kTablePlaceholderId).Commit(2, 2, weight));
                                        EXPECT_TRUE(d.Click(ui::IDOK));
                                    }});
        return dialogshell::RunHeadless([&] { return RunDiaoYun(folder.c_str(), ""); }, std::move(options));
    };
    const std::vector<std::string> outputs{"ZadeZuz_DY.dat", "ZadeZuz_DY.res", "ZadeZuz_DY_jss0.rtf",
                                           "ZadeZuz_DY_jt0.dxf"};
    auto run = ok(nullptr);
    ASSERT_EQ(run.listing, outputs) << dialogshell::DescribeRun(run);
    ASSERT_NE(ReadDyFile(folder + "ZadeZuz_DY_jss0.rtf").find("833.333"), std::string::npos);
    run = ok("800");
    EXPECT_EQ(run.listing, outputs) << "the same weight typed again";
    run = ok("900");
    EXPECT_EQ(run.listing, std::vector<std::string>{"ZadeZuz_DY.dat"}) << dialogshell::DescribeRun(run);
    EXPECT_NE(ReadDyFile(folder + "ZadeZuz_DY.dat").find("900.000000"), std::string::npos);
    EXPECT_EQ(calcframe::Messages(),
              (std::vector<calcframe::Message>{{300, "数据已修改，按原数据计算的结果文件已删除，请重新计算。"}}));
    fs::remove_all(folder);
}

}  // namespace dy_test
