// The stand-alone wave-force tool: its data file, table, result file, the
// calculation of the default example against independent numbers, the
// check, the clause outside the three, and a whole run through the
// headless shell.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>
#include <unistd.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <winport/encoding.h>
#include <winport/format.h>
#include <winport/message_box.h>
#include <calcframe/tab_input.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "wavethrust/bll_tool.h"
#include "wt_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace wavethrust;
using wt_test::CanvasTexts;
using wt_test::DispersionRoot;
using wt_test::DocumentText;

// Trapezoid integral of the points (z top first, p) from the top down to
// zb, with the moment about zb: an independent form of the sheet's values.
void Trapezoid(const std::vector<double>& z, const std::vector<double>& p, double zb, double& f, double& m) {
    f = m = 0;
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
        const double top = z[k], bottom = std::max(z[k + 1], zb);
        if (top <= zb) break;
        const double pb = p[k] + (p[k + 1] - p[k]) * (top - bottom) / (top - z[k + 1]);
        const double h = top - bottom;
        const double piece = (p[k] + pb) / 2 * h;
        // Centroid of the trapezoid above its bottom.
        const double c = h * (p[k] * 2 + pb) / (3 * (p[k] + pb));
        f += piece;
        m += piece * (bottom + c - zb);
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Tool {
    CBoLangLiToolData data;
    CBoLangLiToolRes result;
    CBoLangLiToolJiSuan calc;
    Tool() {
        BoLangLiDescriptor(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
};

}  // namespace

TEST(WtStandData, FileRoundTripAndOlderVersion) {
    CBoLangLiToolData data;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.WriteFile(out.get()), 1);
    EXPECT_EQ(out->Bytes(), "1\n2.000000,5.000000,36.000000,10.000000,8.000000\n"
                            "0,7.000000,0.000000,8.000000,10.250000\n");
    data.m_dH = 3.25;
    data.m_nShoulderBlock = 1;
    data.m_dD2 = 6.5;
    data.m_dReserved = 1.5;
    out = calcframe::TextFile::ToMemory();
    data.WriteFile(out.get());
    CBoLangLiToolData back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFile(in.get()), 1);
    EXPECT_EQ(back.m_dH, 3.25);
    EXPECT_EQ(back.m_nShoulderBlock, 1);
    EXPECT_EQ(back.m_dD2, 6.5);
    EXPECT_EQ(back.m_dReserved, 1.5);
    EXPECT_EQ(back.BedDepth(), 6.5);

    in = calcframe::TextFile::FromBytes("0\n9,9,9,9,9\n1,9,9,9,9\n");
    EXPECT_EQ(back.ReadFile(in.get()), 0);
    EXPECT_EQ(back.m_dH, 3.25);
    EXPECT_EQ(back.ReadFile(nullptr), 0);
    EXPECT_EQ(back.WriteFile(nullptr), 0);
    EXPECT_EQ(back.LoadData("/nonexistent/ZadeZuz_BoLangLi.dat"), 0);
}

TEST(WtStandData, TableRows) {
    CBoLangLiToolData data;
    CBLLToolTable table;
    table.m_pData = &data;
    table.UpdateTable();
    // The listed rows: H, T, d, d1, the check, i, γ; d2 after the check.
    EXPECT_EQ(table.m_nHangNum, 7);
    EXPECT_EQ(table.GetHangLieString(1, 1), "波高H(m)");
    EXPECT_EQ(table.GetHangLieString(1, 2), "2.000");
    EXPECT_EQ(table.GetHangLieString(6, 1), "建筑物前水底坡度i");
    EXPECT_EQ(table.GetHangLieString(7, 2), "10.250");
    data.m_nShoulderBlock = 1;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 8);
    EXPECT_EQ(table.GetHangLieString(6, 1), "护肩上水深d`2~(m)");
    EXPECT_EQ(table.GetHangLieString(6, 2), "7.000");
    EXPECT_EQ(table.GetHangLieString(8, 1), "水的重度(kN/m^3~)");
}

// Default example: L from the dispersion relation, a standing wave by
// 8.1.4 (d/L = 0.2735), the profiles, and the sheet's resultants.
TEST(WtStandCalc, DefaultExample) {
    Tool t;
    ASSERT_EQ(t.calc.CheckData(), 1);
    ASSERT_EQ(t.calc.JiSuan(), 1);
    EXPECT_NEAR(t.data.m_dL, DispersionRoot(5, 10), 1e-5);
    EXPECT_NEAR(t.data.m_dL, 36.5628, 1e-4);
    EXPECT_NEAR(DispersionRoot(8, 10), 70.8537, 1e-4);
    const auto& crest = t.result.m_load.Crest;
    const auto& trough = t.result.m_load.Trough;
    EXPECT_EQ(crest.WaveState, 0);
    EXPECT_EQ(crest.Clause, 2);
    EXPECT_EQ(trough.Clause, 2);
    EXPECT_EQ(t.result.m_load.Flag1, 0);
    EXPECT_EQ(t.result.m_load.Flag2, 0);

    const std::vector<double> cz = {2, 0, -2.6667, -5.3333, -8}, cp = {0, 20.5, 13.5701, 9.5401, 7.5488};
    ASSERT_EQ(crest.PointCount(), 5);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(crest.Elevations[k], cz[k], 1e-4) << k;
        EXPECT_NEAR(crest.Pressures[k], cp[k], 1e-4) << k;
    }
    EXPECT_NEAR(crest.Pressures[1], t.data.m_dGamma * t.data.m_dH, 1e-12);  // γH at still water
    const std::vector<double> tz = {0, -1.63346, -8}, tp = {0, 16.7430, 9.4233};
    ASSERT_EQ(trough.PointCount(), 3);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(trough.Elevations[k], tz[k], 1e-4) << k;
        EXPECT_NEAR(std::fabs(trough.Pressures[k]), tp[k], 1e-4) << k;
    }

    double f = 0, m = 0, ff = 0, mm = 0;
    ASSERT_TRUE(SheetResultant(crest, -8, f, m));
    Trapezoid(crest.Elevations, crest.Pressures, -8, ff, mm);
    EXPECT_NEAR(f, ff, 1e-9);
    EXPECT_NEAR(m, mm, 1e-9);
    EXPECT_NEAR(f, 119.526, 1e-3);
    EXPECT_NEAR(m, 641.822, 2e-3);  // the quoted figure is of the rounded points
    ASSERT_TRUE(SheetResultant(trough, -8, f, m));
    Trapezoid(trough.Elevations, trough.Pressures, -8, ff, mm);
    EXPECT_NEAR(std::fabs(f), 96.969, 1e-3);
    EXPECT_NEAR(std::fabs(m), 384.377, 2e-3);
    EXPECT_NEAR(f, ff, 1e-9);
    EXPECT_FALSE(SheetResultant(gravitymodel::CBLOneResData(), -8, f, m));

    // The figure holds both profiles, the titles and the sheet's values.
    auto canvas = CBase_SGT::NewMemDxf();
    EXPECT_EQ(t.calc.CreateJt(0, canvas.get()), 1);
    const std::string texts = CanvasTexts(*canvas);
    EXPECT_NE(texts.find("波峰作用下波浪力(kPa)"), std::string::npos);
    ASSERT_TRUE(SheetResultant(crest, -8, f, m));
    EXPECT_NE(texts.find("|" + winport::Format("%.3f", f) + "|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("|" + winport::Format("%.3f", m) + "|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("合力矩(kN.m/m)"), std::string::npos);
}

// The check refuses a zero depth or height with its box.
TEST(WtStandCalc, CheckRefusesZeroDepthOrHeight) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    Tool t;
    t.data.m_dD = 0.0;
    EXPECT_EQ(t.calc.CheckData(), 0);
    t.data.m_dD = 10.0;
    t.data.m_dH = 0.0;
    EXPECT_EQ(t.calc.CheckData(), 0);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "水深为零或者波高为零，不计算波浪力!");
}

// Numbers the calculation cannot take are refused before it, naming the
// field: not finite, beyond the table's largest value, or a period ≤ 0.
TEST(WtRefusedValues, NonFiniteOrImpossibleNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double CBoLangLiToolData::*field;
        double value;
        const char* message;
    } cases[] = {
        {&CBoLangLiToolData::m_dT, 0.0, "平均周期T(s)必须大于零，不计算波浪力!"},
        {&CBoLangLiToolData::m_dT, -5.0, "平均周期T(s)必须大于零，不计算波浪力!"},
        {&CBoLangLiToolData::m_dT, nan, "平均周期T(s)的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dT, inf, "平均周期T(s)的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dH, nan, "波高H(m)的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dD, 1e308, "建筑物前沿水深d(m)的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dD1, -inf, "基床上水深d1(m)的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dI, nan, "建筑物前水底坡度i的值无效，不计算波浪力!"},
        {&CBoLangLiToolData::m_dGamma, -1e308, "水的重度(kN/m³)的值无效，不计算波浪力!"},
        // Values no water or bed can have.
        {&CBoLangLiToolData::m_dGamma, -1.0, "水的重度(kN/m³)必须大于零，不计算波浪力!"},
        {&CBoLangLiToolData::m_dD1, -1.0, "基床上水深d1(m)不能小于零，不计算波浪力!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        Tool t;
        t.data.*c.field = c.value;
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
    // d2 counts only over a shoulder block.
    Tool t;
    t.data.m_dD2 = nan;
    EXPECT_EQ(t.calc.CheckData(), 1);
    t.data.m_nShoulderBlock = 1;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    EXPECT_EQ(t.calc.CheckData(), 0);
}

// A period or a bed depth of 10⁹ passed the check and put inf into the
// document and the result (the tables' e^(0.169·T*), the pressure's
// ch(2π(d1 − d)/L) below the sea bed): refused, the cell named; a buried
// bed a little below the sea bed and a long swell still compute, finite.
TEST(WtUncomputable, PeriodAndBedDepthBounded) {
    const struct {
        void (*change)(CBoLangLiToolData&);
        const char* message;
    } refused[] = {
        {[](CBoLangLiToolData& d) { d.m_dT = 1e9; }, "平均周期T(s)的值1e+09使T* = T√(g/d) = 9.89949e+08大于100，不计算波浪力!"},
        // Five seconds in a millimetre of water: T* of 495.
        {[](CBoLangLiToolData& d) { d.m_dD = 0.001; d.m_dD1 = 0.001; }, "平均周期T(s)的值5使T* = T√(g/d) = 494.975大于100，不计算波浪力!"},
        {[](CBoLangLiToolData& d) { d.m_dD1 = 1e9; },
         "基床上水深d1(m)的值1e+09大于d + L/2 = 28.281(墙底在海底以下超过半个波长)，不计算波浪力!"},
        {[](CBoLangLiToolData& d) {
             d.m_nShoulderBlock = 1;
             d.m_dD2 = 1e9;
         },
         "护肩上水深d2(m)的值1e+09大于d + L/2 = 28.281(墙底在海底以下超过半个波长)，不计算波浪力!"},
    };
    for (const auto& c : refused) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        Tool t;
        c.change(t.data);
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
    const struct {
        void (*change)(CBoLangLiToolData&);
        const char* what;
    } computed[] = {
        {[](CBoLangLiToolData& d) { d.m_dD1 = 12.0; }, "a buried bed"},
        {[](CBoLangLiToolData& d) { d.m_dT = 25.0; }, "a 25 s swell"},
    };
    for (const auto& c : computed) {
        SCOPED_TRACE(c.what);
        ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
        ui::ScopedBackend installed{script};
        Tool t;
        c.change(t.data);
        ASSERT_EQ(t.calc.CheckData(), 1);
        ASSERT_EQ(t.calc.JiSuan(), 1);
        CRTF writer;
        ASSERT_EQ(t.calc.CreateJss(0, &writer), 1);
        const std::string text = DocumentText(writer);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        for (const gravitymodel::CBLOneResData* profile : {&t.result.m_load.Crest, &t.result.m_load.Trough}) {
            EXPECT_FALSE(profile->Pressures.empty());
            for (double p : profile->Pressures) EXPECT_TRUE(std::isfinite(p));
        }
    }
}

// H = 1e-5 passes the check, but the clause rule gives −2: the
// calculation computes by 8.1.4 and the document names 规范8.1.4.
TEST(WtStandCalc, ClauseOutsideTheThreeComputesBy814) {
    Tool t;
    t.data.m_dH = 1e-5;
    ASSERT_EQ(t.calc.CheckData(), 1);
    ASSERT_EQ(t.calc.JiSuan(), 1);
    EXPECT_EQ(t.result.m_load.Crest.Clause, -2);
    EXPECT_GT(t.result.m_load.Crest.PointCount(), 0);
    CRTF writer;
    EXPECT_EQ(t.calc.CreateJss(0, &writer), 1);
    const std::string text = DocumentText(writer);
    EXPECT_NE(text.find("3、依据规范8.1.4计算立波作用力"), std::string::npos) << text;
    // No figure file in the work folder: the picture is left out.
    EXPECT_NE(text.find("4、计算简图"), std::string::npos);
}

TEST(WtStandResult, FileRoundTripAndForeignTag) {
    const fs::path folder = fs::temp_directory_path() / ("wtstand-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    Tool t;
    t.calc.JiSuan();
    const std::string path = (folder / "r.res").string();
    ASSERT_EQ(t.result.SaveData(path), 1);
    EXPECT_EQ(ReadAll(path).rfind("BLLToolRes10\n", 0), 0u);
    CBoLangLiToolRes back;
    ASSERT_EQ(back.LoadData(path), 1);
    ASSERT_EQ(back.m_load.Crest.PointCount(), t.result.m_load.Crest.PointCount());
    for (int k = 0; k < back.m_load.Crest.PointCount(); ++k)
        EXPECT_NEAR(back.m_load.Crest.Elevations[k], t.result.m_load.Crest.Elevations[k], 1e-4);
    EXPECT_EQ(back.m_load.Trough.Pressures.size(), t.result.m_load.Trough.Pressures.size());
    EXPECT_EQ(back.bModified(), 0);

    std::ofstream(folder / "host.res") << "BLLRes10\n";
    CBoLangLiToolRes refused;
    EXPECT_EQ(refused.LoadData((folder / "host.res").string()), 0);
    EXPECT_EQ(refused.m_load.Crest.PointCount(), 0);
    fs::remove_all(folder);
}

// A whole run through the headless shell on a copy of the default example:
// the data file with the computed L, the result, the figure and the
// document.
TEST(WtStandRun, CalculateWritesEveryFile) {
    std::string pattern = (fs::temp_directory_path() / "bll-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::string folder = pattern + "/";
    fs::copy(fs::path(WAVETHRUST_FIXTURES) / "bll-default", folder, fs::copy_options::recursive);

    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    const auto run = dialogshell::RunHeadless([&] { return RunBoLangLiTool(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(run.record.tool, "波浪力计算工具") << dialogshell::DescribeRun(run);

    const std::string dat = ReadAll(folder + "ZadeZuz_BoLangLi.dat");
    EXPECT_EQ(dat.rfind("1\n2.000000,5.000000,36.562828,", 0), 0u) << dat;
    EXPECT_EQ(ReadAll(folder + "ZadeZuz_BoLangLi.res").rfind("BLLToolRes10\n", 0), 0u);
    EXPECT_TRUE(fs::exists(folder + "ZadeZuz_BoLangLi_jt0.dxf")) << dialogshell::DescribeRun(run);
    const std::string rtf = ReadAll(folder + "ZadeZuz_BoLangLi_jss0.rtf");
    EXPECT_FALSE(rtf.empty());
    fs::remove_all(pattern);
}

// Where the rules give no answer, the engineer chooses in the table dialog.
class WtStandChoice : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

// A low bed with d < 1.8H, T* ≥ 8 and i = 0.2: the wave-state table with
// one row; the chosen state is stored and the document repeats it.
TEST_F(WtStandChoice, WaveStateChosenByTheEngineer) {
    Tool t;
    t.data.m_dH = 2.0;
    t.data.m_dT = 10.0;  // T* = 10·√(9.8/3) = 18.07
    t.data.m_dD = 3.0;   // < 1.8H
    t.data.m_dD1 = 2.5;
    t.data.m_dI = 0.2;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "确定波态");
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 6, 1));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    ASSERT_EQ(t.calc.JiSuan(), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(t.result.m_load.Crest.WaveState, 1);
    EXPECT_EQ(t.result.m_load.Trough.WaveState, 1);
    EXPECT_EQ(t.result.m_load.Flag1, 1);
    CRTF writer;
    t.calc.CreateJss(0, &writer);
    const std::string text = DocumentText(writer);
    EXPECT_NE(text.find("条件超出规范范围，无法判断!"), std::string::npos) << text;
    EXPECT_NE(text.find("用户确定波态为：远破波"), std::string::npos) << text;
    EXPECT_NE(text.find("3、依据规范8.1.6计算远破波作用力"), std::string::npos) << text;
}

// d/L = 0.13 lies between the clauses' ranges: the clause table; the second
// option computes by 8.1.3. Cancel keeps the first option, still chosen.
TEST_F(WtStandChoice, ClauseChosenByTheEngineer) {
    Tool t;
    t.data.m_dH = 1.0;
    t.data.m_dD1 = 9.0;
    t.data.m_dL = t.data.m_dD / 0.13;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "立波作用下规范条文选择");
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 4, 1));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    t.calc.DecideWave(t.data.m_dH, t.data.m_dT, t.data.m_dL, t.data.m_dD, t.data.m_dD1, t.data.m_dI);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(t.result.m_load.Crest.WaveState, 0);
    EXPECT_EQ(t.result.m_load.Crest.Clause, 1);
    EXPECT_EQ(t.result.m_load.Trough.Clause, 1);
    EXPECT_EQ(t.result.m_load.Flag2, 1);
    CRTF writer;
    t.calc.CreateJss(0, &writer);
    const std::string text = DocumentText(writer);
    EXPECT_NE(text.find("用户选用规范为：规范8.1.3"), std::string::npos) << text;
    EXPECT_NE(text.find("3、依据规范8.1.3计算立波作用力"), std::string::npos) << text;

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 4, 2));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    t.calc.DecideWave(t.data.m_dH, t.data.m_dT, t.data.m_dL, t.data.m_dD, t.data.m_dD1, t.data.m_dI);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(t.result.m_load.Crest.Clause, 0);
    EXPECT_EQ(t.result.m_load.Flag2, 1);
}

// UX-3: the figure fitted to the shell's preview (as it opens), the sheet's
// Chinese heads and values at least 7 pixels high, where they read.
TEST(WtSheetText, ReadableInTheFittedPreview) {
    struct NoInk : calcframe::RenderSink {
        void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
        void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
    } sink;
    Tool t;
    ASSERT_EQ(t.calc.JiSuan(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    t.calc.CreateJt(0, canvas.get());
    calcframe::RenderOptions preview;
    preview.width = 760;
    preview.height = 400;
    const double scale = calcframe::RenderDxf(*canvas, preview, sink).scale;
    int sheetTexts = 0;
    for (const auto& e : canvas->m_aEntity) {
        if (e->GetType() != DXF_TEXT) continue;
        const auto& text = static_cast<const ACAD_TEXT&>(*e);
        for (const char* cell : {"波浪状态", "波峰", "波谷", "合力(kN/m)", "合力矩(kN.m/m)"})
            if (text.text == cell) {
                ++sheetTexts;
                EXPECT_GE(text.height * scale, 7.0) << cell;
            }
    }
    EXPECT_EQ(sheetTexts, 5);
}

// A shoulder block: d2 takes the place of d1 in the rules and the
// document says so; the sheet still measures from −d1.
TEST(WtStandCalc, ShoulderBlock) {
    Tool t;
    t.data.m_nShoulderBlock = 1;
    ASSERT_EQ(t.calc.JiSuan(), 1);
    CRTF writer;
    t.calc.CreateJss(0, &writer);
    const std::string text = DocumentText(writer);
    EXPECT_NE(text.find("有护肩方块，d2替换d1，d1 = d2 = 7.000"), std::string::npos) << text;
    EXPECT_NE(text.find("d1 = 7.000m"), std::string::npos) << text;
    auto canvas = CBase_SGT::NewMemDxf();
    t.calc.CreateJt(0, canvas.get());
    double f = 0, m = 0;
    ASSERT_TRUE(SheetResultant(t.result.m_load.Crest, -8.0, f, m));
    const std::string texts = CanvasTexts(*canvas);
    EXPECT_NE(texts.find("|" + winport::Format("%.3f", m) + "|"), std::string::npos) << texts;
}
