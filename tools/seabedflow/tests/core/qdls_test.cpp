// The bottom-flow tool: its data file and table, the velocity against
// linear wave theory and the code's closed forms, the document, the result
// file and a whole run through the headless shell.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>
#include <vector>
#include <unistd.h>

#include <calcframe/formula.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "seabedflow/qdls_tool.h"

namespace qdls_test {

namespace fs = std::filesystem;
using namespace seabedflow;

std::string ReadQdlsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The near-bed orbital velocity amplitude of linear (Airy) wave theory,
// u = πH / (T·sinh kd), with the period from the dispersion relation
// ω² = g·k·tanh(kd) for the wavelength L.
double AiryBottomVelocity(double H, double L, double d, double g) {
    const double pi = std::acos(-1.0);
    const double k = 2 * pi / L;
    const double omega = std::sqrt(g * k * std::tanh(k * d));
    const double period = 2 * pi / omega;
    return pi * H / (period * std::sinh(k * d));
}

// Paragraph texts of a document, one line each, and its pictures in order.
struct Written {
    std::string text;
    std::vector<calcframe::doc::Picture> pictures;
};

Written WrittenOf(const CRTF& writer) {
    Written w;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : p->runs) {
                w.text += run.text;
                if (run.picture) w.pictures.push_back(*run.picture);
            }
            w.text += "\n";
        }
    return w;
}

struct QdlsTool {
    CQianDiLiuSuData data;
    CQianDiLiuSuResult result;
    CQianDiLiuSuJiSuan calc;
    QdlsTool() {
        DescribeQianDiLiuSu(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
};

std::string MakeQdlsFolder() {
    std::string pattern = (fs::temp_directory_path() / "qdls-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

TEST(QdlsData, FileRoundTripAndVersionZero) {
    CQianDiLiuSuData data;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.WriteTo(out.get()), 1);
    EXPECT_EQ(out->Bytes(), "1\n0,0,7.000000,4.000000,55.000000,9.810000\n");
    data.m_nType = kSloping;
    data.m_nWaveType = kNearBreaking;
    data.m_dD = 12.5;
    data.m_dG = 9.8;
    out = calcframe::TextFile::ToMemory();
    data.WriteTo(out.get());
    CQianDiLiuSuData back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFrom(in.get()), 1);
    EXPECT_EQ(back.m_nType, kSloping);
    EXPECT_EQ(back.m_nWaveType, kNearBreaking);
    EXPECT_EQ(back.m_dD, 12.5);
    EXPECT_EQ(back.m_dG, 9.8);
    EXPECT_EQ(back.ReadFrom(nullptr), 0);
    EXPECT_EQ(back.WriteTo(nullptr), 0);

    // A version-0 file is refused and the defaults stay.
    CQianDiLiuSuData fresh;
    EXPECT_EQ(fresh.LoadData(std::string(SEABEDFLOW_FIXTURES) + "/data/version0.dat"), -1);
    EXPECT_EQ(fresh.m_nType, kVertical);
    EXPECT_EQ(fresh.m_dD, 7.0);
    EXPECT_EQ(fresh.LoadData("/nonexistent/ZadeZuz_QianDiLiuSu.dat"), 0);
    EXPECT_EQ(fresh.LoadData(std::string(SEABEDFLOW_FIXTURES) + "/qdls-default/ZadeZuz_QianDiLiuSu.dat"), 1);
}

// The rows by breakwater and wave type: the wave-type row only at a
// vertical breakwater, the L row wherever the calculation uses L.
TEST(QdlsData, TableRowsFollowTheTypes) {
    struct Case {
        int type, wave;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {kVertical, kStanding, {"防波堤类型", "波浪类型", "堤前水深d(m)", "设计波高H(m)", "计算波长L(m)", "重力加速度g(m/s^2~)"}},
        {kVertical, kFarBreaking, {"防波堤类型", "波浪类型", "堤前水深d(m)", "设计波高H(m)", "重力加速度g(m/s^2~)"}},
        {kVertical, kNearBreaking, {"防波堤类型", "波浪类型", "堤前水深d(m)", "设计波高H(m)", "计算波长L(m)", "重力加速度g(m/s^2~)"}},
        {kSloping, kFarBreaking, {"防波堤类型", "堤前水深d(m)", "设计波高H(m)", "计算波长L(m)", "重力加速度g(m/s^2~)"}},
    };
    for (const Case& c : cases) {
        CQianDiLiuSuData data;
        data.m_nType = c.type;
        data.m_nWaveType = c.wave;
        CTabQianDiLiuSu table;
        table.m_pData = &data;
        table.UpdateTable();
        ASSERT_EQ(table.m_nHangNum, static_cast<int>(c.labels.size())) << c.type << "/" << c.wave;
        for (int row = 1; row <= table.m_nHangNum; ++row)
            EXPECT_EQ(table.GetHangLieString(row, 1), c.labels[static_cast<std::size_t>(row - 1)]);
    }
    CQianDiLiuSuData data;
    CTabQianDiLiuSu table;
    table.m_pData = &data;
    table.UpdateTable();
    EXPECT_EQ(table.GetHangLieString(1, 2), "直立式");
    EXPECT_EQ(table.GetHangLieString(2, 2), "立波");
    EXPECT_EQ(table.GetHangLieString(3, 2), "7.000");
    EXPECT_EQ(table.GetHangLieString(6, 2), "9.81");
    // Limits: nothing below 0.001 m, g not below 0.01.
    EXPECT_FALSE(table.CommitText(3, 2, "0"));
    EXPECT_TRUE(table.CommitText(3, 2, "0.001"));
    EXPECT_FALSE(table.CommitText(6, 2, "0.001"));
    // Choosing the sloping type drops the wave-type row at once.
    EXPECT_TRUE(table.Choose(1, 2, kSloping));
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 5);
    EXPECT_EQ(table.GetHangLieString(2, 1), "堤前水深d(m)");
}

TEST(QdlsData, NearBreakingPromptOnTheHeight) {
    CQianDiLiuSuData data;
    CTabQianDiLiuSu table;
    table.m_pData = &data;
    table.UpdateTable();
    EXPECT_TRUE(table.GetCell(4, 2)->TipText().empty());
    data.m_nWaveType = kNearBreaking;
    table.UpdateTable();
    EXPECT_EQ(table.GetCell(4, 2)->TipText(), "依据《防波堤设计与施工规范》公式5.2.17.3波高应采用H(5%)");
}

// V of every case against linear wave theory (standing wave: twice the
// progressive bottom velocity) and the far-breaking closed form.
TEST(QdlsCalc, VelocityOfEveryCase) {
    const double vs = AiryBottomVelocity(4, 55, 7, 9.81);
    EXPECT_NEAR(vs, 1.94337, 5e-6);
    EXPECT_NEAR(ProgressiveBottomVelocity(7, 4, 55, 9.81), vs, 1e-12);
    struct Case {
        int type, wave;
        double v;
        const char* clause;
    };
    const std::vector<Case> cases = {
        {kVertical, kStanding, 2 * vs, "5.2.17.1"},
        {kVertical, kFarBreaking, 0.33 * std::sqrt(9.81 * 11), "5.2.17.2"},
        {kVertical, kNearBreaking, vs, "5.2.17.3"},
        {kSloping, kStanding, vs, "4.2.19"},
        {kSloping, kFarBreaking, vs, "4.2.19"},
        {kSloping, kNearBreaking, vs, "4.2.19"},
    };
    for (const Case& c : cases) {
        QdlsTool t;
        t.data.m_nType = c.type;
        t.data.m_nWaveType = c.wave;
        ASSERT_EQ(t.calc.CheckData(), 1);
        ASSERT_EQ(t.calc.JiSuan(), 1);
        EXPECT_NEAR(t.result.m_dV, c.v, 1e-12) << c.type << "/" << c.wave;
        EXPECT_STREQ(BottomVelocityClause(t.data), c.clause);
    }
    EXPECT_NEAR(2 * vs, 3.88674, 5e-6);
    EXPECT_NEAR(0.33 * std::sqrt(9.81 * 11), 3.42803, 5e-6);
}

// Values the formulas cannot take are refused before the calculation,
// naming the field; L counts only where the case uses it.
TEST(QdlsCalc, RefusedValues) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const struct {
        double CQianDiLiuSuData::*field;
        double value;
        const char* message;
    } cases[] = {
        {&CQianDiLiuSuData::m_dD, 0.0, "堤前水深d(m)必须大于零，不计算底流速!"},
        {&CQianDiLiuSuData::m_dD, nan, "堤前水深d(m)的值无效，不计算底流速!"},
        {&CQianDiLiuSuData::m_dH, -1.0, "设计波高H(m)必须大于零，不计算底流速!"},
        {&CQianDiLiuSuData::m_dL, 0.0, "计算波长L(m)必须大于零，不计算底流速!"},
        {&CQianDiLiuSuData::m_dL, 1e308, "计算波长L(m)的值无效，不计算底流速!"},
        {&CQianDiLiuSuData::m_dG, -inf, "重力加速度g(m/s²)的值无效，不计算底流速!"},
        {&CQianDiLiuSuData::m_dG, 0.0, "重力加速度g(m/s²)必须大于零，不计算底流速!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        QdlsTool t;
        t.data.*c.field = c.value;
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
    // The far-breaking wave at a vertical breakwater does without L.
    QdlsTool t;
    t.data.m_nWaveType = kFarBreaking;
    t.data.m_dL = nan;
    EXPECT_EQ(t.calc.CheckData(), 1);
}

// The document: head, the two sections, the clause, the formula and the
// substituted values (with "2*" for the standing wave) and V.
TEST(QdlsCalc, DocumentOfTheStandingAndFarBreakingWave) {
    QdlsTool t;
    t.calc.JiSuan();
    CRTF writer;
    ASSERT_EQ(t.calc.CreateJss(0, &writer), 1);
    Written w = WrittenOf(writer);
    EXPECT_NE(w.text.find("码头前沿底流速计算"), std::string::npos) << w.text;
    EXPECT_NE(w.text.find("《防波堤设计与施工规范》JTS 154-1-2011"), std::string::npos);
    EXPECT_NE(w.text.find("1、已知条件"), std::string::npos);
    EXPECT_NE(w.text.find("2、计算结果"), std::string::npos);
    EXPECT_NE(w.text.find("依据规范公式5.2.17.1\n波浪底波速:"), std::string::npos) << w.text;
    EXPECT_NE(w.text.find("   =3.887(m/s)"), std::string::npos) << w.text;
    const int height = 21;
    ASSERT_GE(w.pictures.size(), 2u);
    const auto n = w.pictures.size();
    EXPECT_EQ(w.pictures[n - 2].bytes,
              calcframe::FormulaPicture("V=2*greek(p)*H/sqr((greek(p)*L)/g*sinh(4*greek(p)*d/L))", height).bytes);
    EXPECT_EQ(w.pictures[n - 1].bytes,
              calcframe::FormulaPicture(
                  "=2*greek(p)**4.000/sqr((greek(p)**55.000)/9.81*sinh(4**greek(p)**7.000/55.000))", height)
                  .bytes);

    t.data.m_nWaveType = kFarBreaking;
    t.calc.JiSuan();
    CRTF far;
    t.calc.CreateJss(0, &far);
    w = WrittenOf(far);
    EXPECT_NE(w.text.find("依据规范公式5.2.17.2"), std::string::npos);
    EXPECT_NE(w.text.find("   =3.428(m/s)"), std::string::npos) << w.text;
    ASSERT_GE(w.pictures.size(), 2u);
    EXPECT_EQ(w.pictures[w.pictures.size() - 2].bytes, calcframe::FormulaPicture("V=0.33*sqr(g*(H+d))", height).bytes);
    EXPECT_EQ(w.pictures.back().bytes, calcframe::FormulaPicture("=0.33**sqr(9.81**(4.000+7.000))", height).bytes);
    EXPECT_EQ(t.calc.CreateJss(0, nullptr), 1);
}

TEST(QdlsResult, TagOnlyFileAndForeignTagsRefused) {
    const std::string folder = MakeQdlsFolder();
    ASSERT_FALSE(folder.empty());
    CQianDiLiuSuResult result;
    result.m_dV = 3.5;
    ASSERT_EQ(result.SaveData(folder + "r.res"), 1);
    EXPECT_EQ(ReadQdlsFile(folder + "r.res"), "QDLSToolRes10\n");
    CQianDiLiuSuResult back;
    EXPECT_EQ(back.LoadData(folder + "r.res"), 1);
    EXPECT_EQ(back.m_dV, 0.0);  // V lives in memory only
    std::ofstream(folder + "foreign.res") << "BLLToolRes10\n";
    EXPECT_EQ(back.LoadData(folder + "foreign.res"), 0);
    EXPECT_EQ(back.LoadData(folder + "missing.res"), 0);
    EXPECT_EQ(back.SaveData(folder + "no/such/folder/r.res"), 0);
    fs::remove_all(folder);
}

// A whole run: Calculate then OK writes the data, the tag-only result and
// the document; the empty title keeps the full name, the entry returns 1
// and the work path is put back. Closing with Cancel still returns 1.
TEST(QdlsRun, CalculateWritesEveryFile) {
    const std::string folder = MakeQdlsFolder();
    ASSERT_FALSE(folder.empty());
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    auto run = dialogshell::RunHeadless([&] { return RunQianDiLiuSu(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(run.record.tool, "码头前底流速计算工具") << dialogshell::DescribeRun(run);
    EXPECT_EQ(ReadQdlsFile(folder + "ZadeZuz_QianDiLiuSu.dat"), "1\n0,0,7.000000,4.000000,55.000000,9.810000\n");
    EXPECT_EQ(ReadQdlsFile(folder + "ZadeZuz_QianDiLiuSu.res"), "QDLSToolRes10\n");
    EXPECT_TRUE(fs::exists(folder + "ZadeZuz_QianDiLiuSu_jss0.rtf")) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(fs::directory_iterator(folder) != fs::directory_iterator());
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".dxf");

    dialogshell::RunOptions cancel;
    cancel.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }});
    run = dialogshell::RunHeadless([&] { return RunQianDiLiuSu(folder.c_str(), "底流速"); }, std::move(cancel));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.record.tool, "底流速") << dialogshell::DescribeRun(run);
    fs::remove_all(folder);
}

}  // namespace qdls_test
