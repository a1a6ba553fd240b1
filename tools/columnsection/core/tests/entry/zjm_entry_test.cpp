// The entry through the headless shell: code edition and work path for the
// call, the title, the files a calculation leaves in a fresh folder and an
// empty temporary folder; and the fixtures as the data object writes them.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <calcframe/typed_format.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "columnsection/zjm_entry.h"
#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_run.h"
#include "columnsection/zjm_templates.h"
#include "qbtest/data_fields.h"
#include "qbtest/scratch_folder.h"

namespace zjm_entry_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Scratch {
    explicit Scratch(const std::string& name) : folder("zjm-entry-" + name), path(folder.dir()) {}
    std::string Folder() const { return path.string() + "/"; }
    qbtest::ScratchFolder folder;
    fs::path path;
};

// 400 × 600, as 40, C30, HRB400, ρmin 0.5 %, N 800 kN, M 300 kN·m, l0 1 m.
void FillRectangle(CZhuJMData& d) {
    d.nJMType = 0;
    d.fB = 400;
    d.fH = 600;
    d.asXia = d.asShang = d.asZuo = d.asYou = 40;
    d.nCGrade = 30;
    d.nZJGrade = 3;
    d.fRouMin = 0.5f;
    d.fN = 800;
    d.fM1 = 300;
    d.fM2 = d.fV1 = d.fV2 = 0;
    d.fL0 = 1;
}

// A ring D 1000, d 600 in eccentric compression.
void FillRing(CZhuJMData& d) {
    d.nJMType = 2;
    d.fD = 1000;
    d.fd = 600;
    d.nCGrade = 30;
    d.nZJGrade = 3;
    d.fN = 3000;
    d.fM1 = 1500;
    d.fM2 = d.fV1 = d.fV2 = 0;
    d.fL0 = 4;
}

// A 1000 × 1000 square with a 600 hole in axial compression.
void FillHole(CZhuJMData& d) {
    d.nJMType = 3;
    d.fB = d.fH = 1000;
    d.fD = 600;
    d.nCGrade = 30;
    d.nZJGrade = 3;
    d.fN = 16000;
    d.fM1 = d.fM2 = d.fV1 = d.fV2 = 0;
    d.fL0 = 8;
}

TEST(ZjmEntryFixtures, AreWhatTheDataWrites) {
    Scratch scratch("fixtures");
    struct Case {
        const char* name;
        void (*fill)(CZhuJMData&);
    };
    for (const Case& c : {Case{"zjm-default", [](CZhuJMData&) {}}, Case{"zjm-rect", FillRectangle},
                          Case{"zjm-ring", FillRing}, Case{"zjm-hole", FillHole}}) {
        CZjmToolData data;
        DescribeZjm(data);
        c.fill(data);
        const fs::path written = scratch.path / (std::string(c.name) + ".dat");
        ASSERT_EQ(data.SaveData(written.string()), 1);
        const fs::path fixture = fs::path(ZJM_FIXTURES) / c.name / "ZadeZuz_ZJM.dat";
        if (std::getenv("QB_UPDATE_FIXTURES")) {
            fs::create_directories(fixture.parent_path());
            fs::copy_file(written, fixture, fs::copy_options::overwrite_existing);
        }
        EXPECT_EQ(ReadAll(written), ReadAll(fixture)) << c.name;
    }
}

class ZjmEntry : public ::testing::Test {
protected:
    calcframe::Scoped<std::string> earlierPath{G_strWorkPath, std::string("/earlier/")};
    calcframe::Scoped<int> earlierEdition{G_guifan, 98};
};

TEST_F(ZjmEntry, EditionAndWorkPathForTheCallTitleKeepsTheFullName) {
    Scratch scratch("call");
    int editionSeen = 0;
    std::string pathSeen;
    bool inputPage = false;
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    editionSeen = G_guifan;
                                    pathSeen = G_strWorkPath;
                                    inputPage = d.Page(zjmpage::kInputPageId).has_value();
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(editionSeen, 2011);
    EXPECT_EQ(pathSeen, folder);
    EXPECT_TRUE(inputPage);
    EXPECT_EQ(run.record.tool, "压弯构件配筋");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(G_guifan, 98);

    dialogshell::RunOptions titled;
    titled.folder = folder;
    titled.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    auto named = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), "柱A"); }, std::move(titled));
    EXPECT_EQ(named.record.tool, "柱A");
}

TEST_F(ZjmEntry, CalculationLeavesItsFilesAndNoTemporaryOne) {
    Scratch scratch("calc");
    Scratch tmp("tmpdir");
    const char* earlierTmp = std::getenv("TMPDIR");
    const std::string savedTmp = earlierTmp ? earlierTmp : "";
    ::setenv("TMPDIR", tmp.path.c_str(), 1);
    fs::copy_file(fs::path(ZJM_FIXTURES) / "zjm-rect" / "ZadeZuz_ZJM.dat", scratch.path / "ZadeZuz_ZJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
    if (earlierTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.record.calculated);
    for (const char* name : {"ZadeZuz_ZJM.dat", "ZadeZuz_ZJM.res", "ZadeZuz_ZJM_jt0.dxf", "ZadeZuz_ZJM_jt1.dxf",
                             "ZadeZuz_ZJM_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(scratch.path / name)) << name;
    EXPECT_TRUE(fs::is_empty(tmp.path));
    // The document holds the rectangle's faces: 619 mm² by the closed form.
    const std::string rtf = ReadAll(scratch.path / "ZadeZuz_ZJM_jss0.rtf");
    EXPECT_NE(rtf.find("619mm"), std::string::npos);
}

// The document of a fixture calculated through the shell, as plain lines.
std::string CalculatedDocument(const char* fixture) {
    Scratch scratch(std::string("doc-") + fixture);
    fs::copy_file(fs::path(ZJM_FIXTURES) / fixture / "ZadeZuz_ZJM.dat", scratch.path / "ZadeZuz_ZJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
    calcframe::doc::Document doc;
    EXPECT_EQ(calcframe::doc::ReadRtf(ReadAll(scratch.path / "ZadeZuz_ZJM_jss0.rtf"), doc), 1) << fixture;
    std::string text;
    for (const std::string& line : calcframe::doc::PlainTextLines(doc)) text += line + "\n";
    return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The rectangle: the symmetric large-eccentric form of JTS 151-2011,
// x = N/(α1·fc·b) = 139.86, e = M/N + h/2 − as = 635, As = 619.
TEST_F(ZjmEntry, RectangleDocumentMatchesTheClosedForm) {
    const std::string text = CalculatedDocument("zjm-rect");
    const double x = 800e3 / (14.3 * 400), e = 300e6 / 800e3 + 300 - 40;
    const double As = (800e3 * e - 14.3 * 400 * x * (560 - x / 2)) / (360 * 520);
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("上部纵筋：As=%.0fmm2", As))) << text;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("下部纵筋：As=%.0fmm2", As))) << text;
}

// The ring (D 1000, d 600, as 35, C30, HRB400, N 3000 kN, M 1500 kN·m, η 1):
// the least As for which the stress block of the ring holds both
// N = α·α1·fc·A − αt·fy·As + α·f'y·As (αt = 1 − 1.5α) and
// N·e ≤ α1·fc·A·(r1 + r2)/2·sin(πα)/π + fy·As·rs·(sin(πα) + sin(παt))/π,
// solved here by bisection.
TEST_F(ZjmEntry, RingDocumentMatchesTheStressBlockEquilibrium) {
    const double N = 3000e3, e = 1500e6 / 3000e3, fc = 14.3, fy = 360, r1 = 300, r2 = 500, rs = r2 - 35;
    const double A = M_PI * (r2 * r2 - r1 * r1);
    const auto capacity = [&](double As) {
        double alpha = (N + fy * As) / (fc * A + 2.5 * fy * As);
        double alphaT = 1 - 1.5 * alpha;
        if (alpha > 2.0 / 3) {
            alpha = N / (fc * A + fy * As);
            alphaT = 0;
        }
        return fc * A * (r1 + r2) / 2 * std::sin(M_PI * alpha) / M_PI +
               fy * As * rs * (std::sin(M_PI * alpha) + std::sin(M_PI * alphaT)) / M_PI;
    };
    double low = 0, high = 1e6;
    for (int i = 0; i < 200; ++i) ((capacity((low + high) / 2) >= N * e) ? high : low) = (low + high) / 2;
    const std::string text = CalculatedDocument("zjm-ring");
    const std::string tag = "纵筋：As=";
    const auto at = text.find(tag);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NEAR(std::stod(text.substr(at + tag.size())), high, 1.0) << text;
}

// The holed square in axial compression: As = (N/(0.9φ) − fc·A)/f'y with
// A = b·h − π·D²/4, φ as printed.
TEST_F(ZjmEntry, HoledSquareDocumentMatchesTheAxialForm) {
    const std::string text = CalculatedDocument("zjm-hole");
    const std::string tag = "稳定系数φ=";
    const auto at = text.find(tag);
    ASSERT_NE(at, std::string::npos) << text;
    const double phi = std::stod(text.substr(at + tag.size()));
    const double A = 1000.0 * 1000.0 - M_PI * 600.0 * 600.0 / 4;
    const double As = (16000e3 / (0.9 * phi) - 14.3 * A) / 360;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("=%.0fmm2，按边长分配纵筋面积。", As))) << As << "\n" << text;
}

// The default example holds a shear along b (V1 500) that the rectangle's
// pages neither show nor take: a calculation leaves it out and saves the
// example byte for byte, with its design switch as given.
TEST(ZjmSavedAsGiven, DefaultExampleWithItsUnusedShearLeftOut) {
    Scratch scratch("default");
    const fs::path example = fs::path(ZJM_FIXTURES) / "zjm-default" / "ZadeZuz_ZJM.dat";
    fs::copy_file(example, scratch.path / "ZadeZuz_ZJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_ZJM.dat"), ReadAll(example));
    const std::string rtf = ReadAll(scratch.path / "ZadeZuz_ZJM_jss0.rtf");
    EXPECT_EQ(rtf.find("500.00"), std::string::npos);
}

TEST(ZjmRunRules, TheRunTakesOnlyWhatTheSectionUses) {
    CZjmToolData d;
    d.bJianJS = d.bZhengJMJS = 0;
    d.fM2 = 7;
    d.fV1 = 500;
    d.fV2 = 60;
    d.bYYL = 0;
    d.bLieFeng = 0;
    d.bLieFengPJ = 1;
    d.bKangZhen = 0;
    d.fKangZhenXS = 0.75f;
    d.fSGGYXS = 0.8f;
    d.bFullMinPJ = 1;
    CZhuJMData rect = d;
    ApplyZjmRunRules(rect);
    EXPECT_EQ(rect.bJianJS + rect.bZhengJMJS, 2);
    EXPECT_EQ(rect.fM2, 0.0f);
    EXPECT_EQ(rect.fV1, 0.0f);
    EXPECT_EQ(rect.fV2, 60.0f);
    EXPECT_EQ(rect.bLieFengPJ, 0);
    EXPECT_EQ(rect.fKangZhenXS, 1.0f);
    EXPECT_EQ(rect.fSGGYXS, 1.0f);
    EXPECT_EQ(rect.bFullMinPJ, 0);
    CZhuJMData circle = d;
    circle.nJMType = 1;
    ApplyZjmRunRules(circle);
    EXPECT_EQ(circle.fV1, 500.0f);
    EXPECT_EQ(circle.fV2, 0.0f);
    CZhuJMData ring = d;
    ring.nJMType = 2;
    ring.bYYL = 1;
    ApplyZjmRunRules(ring);
    EXPECT_EQ(ring.fV1 + ring.fV2, 0.0f);
    EXPECT_EQ(ring.bYYL, 0);  // a ring takes no prestress
}

}  // namespace zjm_entry_test

namespace zjm_entry_test {

// Showing the pages, refreshing both tabs and calculating writes nothing
// into the data: the run takes the tool's rules on its own copy, and the
// file is saved as it was given. Each case gives fields the pages' fills
// used to write.
TEST(ZjmSavedAsGiven, ShowingRefreshingAndCalculatingWriteNoField) {
    const fs::path example = fs::path(ZJM_FIXTURES) / "zjm-default" / "ZadeZuz_ZJM.dat";
    const std::string base = ReadAll(example);
    const struct {
        const char* name;
        std::vector<qbtest::FieldEdit> edits;
    } cases[] = {
        // A cast-in-place pile with a rectangle's shape code, four stirrup
        // legs and a diameter of a fraction.
        {"cast-pile", {{5, 1, "1"}, {8, 1, "4"}, {13, 1, "1000.400024"}}},
        // A ring of a 50 mm wall with the crack width on, which it has not.
        {"ring", {{5, 2, "2"}, {13, 2, "950.000000"}, {20, 1, "1"}}},
        // A holed square whose sides leave 50 mm beside the hole.
        {"holed-square", {{5, 2, "3"}, {12, 1, "1050.000000"}, {12, 2, "1050.000000"}}},
        // The crack width on with a cover of a fraction and the
        // quasi-permanent forces of the signs opposite to the design forces.
        {"crack", {{20, 1, "1"}, {7, 2, "25.500000"}, {11, 2, "-1000.000000"}, {22, 1, "-500.000000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string given = qbtest::WithFields(base, c.edits);
        ASSERT_NE(given, base);
        Scratch scratch(std::string("shown-") + c.name);
        {
            std::ofstream out(scratch.path / "ZadeZuz_ZJM.dat", std::ios::binary);
            out << given;
        }
        dialogshell::RunOptions options;
        options.folder = scratch.Folder();
        options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                        auto design = d.Page(zjmpage::kDesignPageId);
                                        auto selection = d.Page(zjmpage::kSelectionPageId);
                                        ASSERT_TRUE(design.has_value() && selection.has_value());
                                        dynamic_cast<CDlgZhuJMSheJi&>(design->GetDialog()).RefreshGrids();
                                        dynamic_cast<CDlgZhuJMXuanJin&>(selection->GetDialog()).RefreshGrids();
                                        EXPECT_TRUE(d.Click(kShellCalculateId));
                                        EXPECT_TRUE(d.Click(ui::IDOK));
                                    }});
        const std::string folder = scratch.Folder();
        auto run = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
        EXPECT_TRUE(run.record.calculated);
        EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_ZJM.dat"), given);
    }
}

// A prestressed column's calculation works on its own copy of the
// prestress record: the tendon place and the characteristic moment the
// engineer gave are saved as given.
TEST(ZjmSavedAsGiven, PrestressedColumnKeepsItsRecord) {
    Scratch scratch("prestressed");
    const fs::path example = fs::path(ZJM_FIXTURES) / "regression" / "zjm-prestressed.dat";
    fs::copy_file(example, scratch.path / "ZadeZuz_ZJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunZjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_ZJM.dat"), ReadAll(example));
}

// The sections, the crack width and the anticrack forces as the run takes
// them; a prestressed column's record in the run's copy.
TEST(ZjmRunRules, SectionsCrackWidthAndAnticrackForces) {
    CZhuJMData pile;
    pile.nGouJianType = 1;
    pile.nJMType = 0;
    pile.fD = 1000.4f;
    pile.nGJZhiShu = 4;
    ApplyZjmRunRules(pile);
    EXPECT_EQ(pile.nJMType, 1);
    EXPECT_EQ(pile.fD, 1000.0f);
    EXPECT_EQ(pile.nGJZhiShu, 2);

    CZhuJMData ring;
    ring.nJMType = 2;
    ring.fD = 1000;
    ring.fd = 950;
    ring.bLieFeng = 1;
    ApplyZjmRunRules(ring);
    EXPECT_EQ(ring.fd, 900.0f);
    EXPECT_EQ(ring.bLieFeng, 0);

    CZhuJMData square;
    square.nJMType = 3;
    square.fD = 1000;
    square.fB = square.fH = 1050;
    ApplyZjmRunRules(square);
    EXPECT_EQ(square.fB, 1100.0f);
    EXPECT_EQ(square.fH, 1100.0f);

    CZhuJMData crack;
    crack.nJMType = 0;
    crack.bLieFeng = 1;
    crack.fCover = 25.5f;
    crack.fN = 2000;
    crack.fNq = -1000;
    crack.fM1 = 1000;
    crack.fMq = -500;
    crack.fMq2 = 1000;
    ApplyZjmRunRules(crack);
    EXPECT_EQ(crack.fCover, 25.0f);
    EXPECT_EQ(crack.fNq, 1000.0f);
    EXPECT_EQ(crack.fMq, 500.0f);
    EXPECT_EQ(crack.fMq2, 0.0f);

    CColuYYLData record;
    record.m_dTransferRatio = 0.8;
    record.m_dBaseStrengthRatio = 1.0;
    record.m_nCrackGrade = 0;
    record.m_dNk = -300;
    record.m_dLoad3 = 5;
    CZhuJMData prestressed;
    prestressed.nJMType = 0;
    prestressed.bYYL = 1;
    prestressed.bKangZhen = 0;
    prestressed.fN = 2000;
    prestressed.pYYLData = &record;
    ApplyZjmRunRules(prestressed);
    EXPECT_DOUBLE_EQ(record.m_dBaseStrengthRatio, 0.8);
    EXPECT_EQ(record.m_dNk, 300.0);
    EXPECT_EQ(record.m_dLoad3, 0.0);
}

}  // namespace zjm_entry_test
