// The example folders: their data files against a fresh write of the
// example slabs, and a run of each through the entry with the real
// calculation and result (stand-in pages): the files it leaves, the figures
// audited, the document read back.

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <dialogshell/shell_runner.h>

#include "irregularslab/yxb_entry.h"
#include "yxb_page_stand_ins.h"
#include "yxb_slab_runs.h"

namespace yxb_run_test {

namespace fs = std::filesystem;

// Each name picks an example folder and an ExampleSlab, and also becomes part of a test name, so
// it must be unique and hold only letters, digits and underscores.
const char* const kExamples[] = {"square", "rect", "clamped", "circle", "features"};

std::string ExampleFile(const std::string& name) { return yxbtest::FixturePath("yxb-" + name + "/ZadeZuz_YXB.dat"); }

// With YXB_WRITE_EXAMPLES=1 the folders are written instead of compared.
TEST(YxbCalcExamples, FoldersHoldTheExampleSlabs) {
    // The variable is tested for null before a string is built from it. Any value but "1" leaves
    // the folders alone and only compares.
    const bool write = std::getenv("YXB_WRITE_EXAMPLES") && std::string(std::getenv("YXB_WRITE_EXAMPLES")) == "1";
    for (const char* name : kExamples) {
        CYxbData slab = yxbtest::ExampleSlab(name);
        const std::string fresh = yxbtest::Saved(slab);
        if (write) {
            fs::create_directories(fs::path(ExampleFile(name)).parent_path());
            // Binary mode keeps the newline bytes as saved. The temporary stream closes at the end
            // of this statement, so the comparison below, which also runs after a write, reads the
            // finished file.
            std::ofstream(ExampleFile(name), std::ios::binary) << fresh;
        }
        EXPECT_EQ(yxbtest::ReadBytes(ExampleFile(name)), fresh) << name;
    }
}

class YxbCalcRun : public ::testing::TestWithParam<const char*> {};

// Gives the checker's exit code, or -1 when it did not exit normally. 77 means the audit could not
// run: it is returned here when no Python is configured, and the caller treats a 77 from the
// script alike. The single quotes keep the shell from reading the parentheses in the titles.
int AuditFigure(const std::string& path, const std::string& title) {
    const std::string python = YXB_PYTHON;
    if (python.empty()) return 77;
    const std::string command =
        python + " " + EZDXF_CHECK + " " + path + " --types LINE,TEXT --texts '" + title + "' > /dev/null";
    // system() returns a wait status, not an exit code, hence the decoding below.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Joins the runs of the document's paragraphs, one line per paragraph, and counts the picture runs
// in `pictures`, which is reset here. Blocks of other kinds are passed over, so their text cannot
// be found in the result. A failed read is recorded as a test failure, but the function still
// returns.
std::string DocumentText(const std::string& path, int& pictures) {
    calcframe::doc::Document document;
    EXPECT_EQ(calcframe::doc::ReadRtf(yxbtest::ReadBytes(path), document), 1);
    std::string text;
    pictures = 0;
    for (const auto& block : document.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& r : p->runs) {
                pictures += r.IsPicture() ? 1 : 0;
                text += r.text;
            }
            text += "\n";
        }
    return text;
}

TEST_P(YxbCalcRun, ExampleRunsEndToEnd) {
    const std::string name = GetParam();
    yxbtest::SlabFolder folder;
    // The run works on a copy, so its output files land in the temporary folder and the example
    // folder keeps only its data.
    fs::copy_file(ExampleFile(name), folder.Path() + "ZadeZuz_YXB.dat");
    dialogshell::RunOptions options;
    options.folder = folder.Path();
    const auto run = dialogshell::RunHeadless(
        [&] {
            return irregularslab::RunYxbEntry<yxbtest::InputStandIn, yxbtest::FigureStandIn, yxbtest::TableStandIn,
                                              CYxbJiSuan, CYxbResult>(folder.Path().c_str(), "");
        },
        std::move(options));
    // Everything below reads files that the calculation leaves, so the test stops here without
    // one.
    ASSERT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path().filename().string());
    // Directory order is unspecified. Once sorted, the list must match exactly, so an extra file
    // fails the test as a missing one does.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"ZadeZuz_YXB.dat", "ZadeZuz_YXB.res", "ZadeZuz_YXB.res.chg",
                                              "ZadeZuz_YXB.res.fem", "ZadeZuz_YXB.res.h2d", "ZadeZuz_YXB_jss0.rtf",
                                              "ZadeZuz_YXB_jt0.dxf", "ZadeZuz_YXB_jt1.dxf", "ZadeZuz_YXB_jt2.dxf",
                                              "ZadeZuz_YXB_jt3.dxf", "ZadeZuz_YXB_jt4.dxf", "ZadeZuz_YXB_jt5.dxf"}));

    // The stored result reads back whole.
    CYxbResult stored;
    EXPECT_EQ(stored.LoadData(folder.Path() + "ZadeZuz_YXB.res"), 1);
    // One stored edge result is expected for each edge of the boundary, which is region 0.
    EXPECT_EQ(stored.m_aEdge.size(), yxbtest::ExampleSlab(name).m_QuYu[0].m_aBian.size());

    // The index is the number in the figure's file name, so the titles must stay in figure order.
    const char* titles[6] = {"板计算简图(单位:mm)", "垂直板边弯矩和跨中弯矩(单位:kN.m/m)", "平行板边弯矩(单位:kN.m/m)",
                             "X方向弯矩(单位:kN.m/m)", "Y方向弯矩(单位:kN.m/m)", "位移简图(单位:mm)"};
    for (int tab = 0; tab < 6; ++tab) {
        const int audit = AuditFigure(folder.Path() + "ZadeZuz_YXB_jt" + std::to_string(tab) + ".dxf", titles[tab]);
        if (audit == 77) {
            // Without the tools the remaining figures are skipped too, and the document checks
            // still run. With QUAY_CI=1 the lack of them fails the test instead.
            const bool ci = std::getenv("QUAY_CI") && std::string(std::getenv("QUAY_CI")) == "1";
            ASSERT_FALSE(ci) << "python3 and ezdxf are needed for the DXF audit";
            break;
        }
        EXPECT_EQ(audit, 0) << "figure " << tab;
    }

    int pictures = 0;
    const std::string text = DocumentText(folder.Path() + "ZadeZuz_YXB_jss0.rtf", pictures);
    EXPECT_NE(text.find("异形板计算书"), std::string::npos);
    EXPECT_NE(text.find("3 计算结果："), std::string::npos);
    EXPECT_GE(pictures, 1);
    if (name == "square") {
        // Timoshenko & Woinowsky-Krieger, Table 8 (ν 0.3): 0.0479·qa² with
        // the design q 11.2 kN/m², 0.00406·qa⁴/D with the characteristic 9.
        const CYxbKuaZhongPeiJin& mid = stored.m_aMidSpan.at(0);
        // The expected moment is 0.0479 × 11.2 × 6² = 19.31 for a 6 m side. The load parts are 7
        // and 2: 1.2 × 7 + 1.4 × 2 = 11.2, and 7 + 2 = 9 without factors.
        CYxbWanJu m;
        mid.Combine(0, 0.0f, 1.2f, 1.4f, m);
        EXPECT_NEAR(m.m1, 19.31, 0.03 * 19.31);
        EXPECT_NEAR(stored.m_fMaxDisplacement, 9.976, 0.03 * 9.976);
        const auto at = text.find("弹性位移最大值:");
        ASSERT_NE(at, std::string::npos) << text;
        // The label's length in bytes is added because find() gives a byte offset, and stod stops
        // at the first character after the number. The tolerance of 0.3 is about the same 3 % as
        // above.
        EXPECT_NEAR(std::stod(text.substr(at + std::string("弹性位移最大值:").size())), 9.976, 0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, YxbCalcRun, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace yxb_run_test
