// The entry through the headless shell: code edition and work path for the
// call, the title, the files a calculation leaves in a fresh folder and an
// empty temporary folder; and the fixtures as the data object writes them.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "girdersection/ljm_entry.h"
#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_run.h"
#include "girdersection/ljm_templates.h"
#include "qbtest/data_fields.h"
#include "qbtest/scratch_folder.h"

namespace ljm_entry_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder under the test's own temporary root, gone at the end.
struct Scratch {
    explicit Scratch(const std::string& name) : folder("ljm-entry-" + name), path(folder.dir()) {}
    std::string Folder() const { return path.string() + "/"; }
    qbtest::ScratchFolder folder;
    fs::path path;
};

// The data of the rectangle fixture: b 250, h 500, as 35, C25, HRB335,
// M 150 kN·m.
void FillRectangle(CLiangJMData& d) {
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_nShape = 0;
    d.m_fb = 250;
    d.m_fh = 500;
    d.m_dAs[0] = d.m_dAs[1] = 35;
    d.m_nConGrade = 25;
    for (int& grade : d.m_nZJGrade) grade = 2;
    d.m_nPJMode = 1;
    d.m_fM = 150;
    d.m_fV = 100;
    d.m_fMq = 100;
}

TEST(LjmEntryFixtures, AreWhatTheDataWrites) {
    Scratch scratch("fixtures");
    struct Case {
        const char* name;
        void (*fill)(CLiangJMData&);
    };
    for (const Case& c : {Case{"ljm-default", [](CLiangJMData&) {}}, Case{"ljm-rect", FillRectangle}}) {
        CLjmToolData data;
        DescribeLjm(data);
        c.fill(data);
        const fs::path written = scratch.path / (std::string(c.name) + ".dat");
        ASSERT_EQ(data.SaveData(written.string()), 1);
        const fs::path fixture = fs::path(LJM_FIXTURES) / c.name / "ZadeZuz_LJM.dat";
        if (std::getenv("QB_UPDATE_FIXTURES")) fs::copy_file(written, fixture, fs::copy_options::overwrite_existing);
        EXPECT_EQ(ReadAll(written), ReadAll(fixture)) << c.name;
    }
}

class LjmEntry : public ::testing::Test {
protected:
    calcframe::Scoped<std::string> earlierPath{G_strWorkPath, std::string("/earlier/")};
    calcframe::Scoped<int> earlierEdition{G_guifan, 98};
};

TEST_F(LjmEntry, EditionAndWorkPathForTheCallTitleKeepsTheFullName) {
    Scratch scratch("call");
    int editionSeen = 0;
    std::string pathSeen;
    bool inputPage = false;
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    editionSeen = G_guifan;
                                    pathSeen = G_strWorkPath;
                                    inputPage = d.Page(ljmpage::kInputPageId).has_value();
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(editionSeen, 2011);
    EXPECT_EQ(pathSeen, folder);
    EXPECT_TRUE(inputPage);
    EXPECT_EQ(run.record.tool, "纯弯构件配筋");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(G_guifan, 98);

    dialogshell::RunOptions titled;
    titled.folder = folder;
    titled.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    auto named = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), "梁A"); }, std::move(titled));
    EXPECT_EQ(named.record.tool, "梁A");
}

TEST_F(LjmEntry, CalculationLeavesItsFilesAndNoTemporaryOne) {
    Scratch scratch("calc");
    Scratch tmp("tmpdir");
    const char* earlierTmp = std::getenv("TMPDIR");
    const std::string savedTmp = earlierTmp ? earlierTmp : "";
    ::setenv("TMPDIR", tmp.path.c_str(), 1);
    fs::copy_file(fs::path(LJM_FIXTURES) / "ljm-rect" / "ZadeZuz_LJM.dat", scratch.path / "ZadeZuz_LJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    if (earlierTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.record.calculated);
    for (const char* name : {"ZadeZuz_LJM.dat", "ZadeZuz_LJM.res", "ZadeZuz_LJM_jt0.dxf", "ZadeZuz_LJM_jt1.dxf",
                             "ZadeZuz_LJM_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(scratch.path / name)) << name;
    EXPECT_TRUE(fs::is_empty(tmp.path));

    // The singly reinforced rectangle by the code's stress block: C25 fc
    // 11.9, HRB335 fy 300, h0 = 500 − 35.
    const double fc = 11.9, fy = 300, b = 250, h0 = 465, m = 150e6;
    const double alphaS = m / (fc * b * h0 * h0);
    const double xi = 1 - std::sqrt(1 - 2 * alphaS);
    const double as = xi * fc * b * h0 / fy;
    char area[32], depth[32];
    std::snprintf(area, sizeof area, "=%.0fmm", as);
    std::snprintf(depth, sizeof depth, "ξ=x/h0=%.3f", xi);
    calcframe::doc::Document document;
    ASSERT_EQ(calcframe::doc::ReadRtf(ReadAll(scratch.path / "ZadeZuz_LJM_jss0.rtf"), document), 1);
    bool areaPrinted = false, depthPrinted = false;
    for (const std::string& line : calcframe::doc::PlainTextLines(document)) {
        if (line.find("下部纵筋") != std::string::npos && line.find(area) != std::string::npos) areaPrinted = true;
        if (line.find(depth) != std::string::npos) depthPrinted = true;
    }
    EXPECT_TRUE(areaPrinted) << area;
    EXPECT_TRUE(depthPrinted) << depth;
}

// The default example's design switch is on with neither prestress nor the
// crack width: the run takes it off on its copy, the file keeps it.
TEST(LjmSavedAsGiven, DefaultExample) {
    Scratch scratch("default");
    const fs::path example = fs::path(LJM_FIXTURES) / "ljm-default" / "ZadeZuz_LJM.dat";
    fs::copy_file(example, scratch.path / "ZadeZuz_LJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_LJM.dat"), ReadAll(example));
}

}  // namespace ljm_entry_test

namespace ljm_entry_test {

// Showing the pages, refreshing both tabs and calculating writes nothing
// into the data: the run takes the tool's rules on its own copy, and the
// file is saved as it was given. Each case gives fields the pages' fills
// used to write.
TEST(LjmSavedAsGiven, ShowingRefreshingAndCalculatingWriteNoField) {
    const fs::path example = fs::path(LJM_FIXTURES) / "ljm-default" / "ZadeZuz_LJM.dat";
    const std::string base = ReadAll(example);
    const struct {
        const char* name;
        std::vector<qbtest::FieldEdit> edits;
    } cases[] = {
        // The torsion switch off under a torque; options A, B and C; two
        // design moments; a load form of a beam that is not deep.
        {"torque-options", {{3, 3, "0"}, {10, 4, "50.000000"}, {5, 1, "1"}, {5, 2, "1"}, {9, 1, "0"}, {9, 2, "1"},
                            {18, 1, "1"}}},
        // A rectangle with flange widths of 0 and a height of a fraction.
        {"flanges", {{12, 5, "0.000000"}, {13, 3, "0.000000"}, {12, 2, "1500.500000"}}},
        // A slab 800 wide of shape code 2.
        {"slab", {{4, 1, "2"}, {4, 4, "2"}, {12, 1, "800.000000"}}},
        // The crack width on, its cover other than the upper places', Mq
        // of the sign opposite to M.
        {"crack", {{3, 2, "1"}, {7, 1, "40.000000"}, {11, 1, "-42.860001"}}},
        // A deep beam with the crack width and torsion on under a torque.
        {"deep", {{4, 2, "1"}, {3, 2, "1"}, {3, 3, "1"}, {10, 4, "50.000000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string given = qbtest::WithFields(base, c.edits);
        ASSERT_NE(given, base);
        Scratch scratch(std::string("shown-") + c.name);
        {
            std::ofstream out(scratch.path / "ZadeZuz_LJM.dat", std::ios::binary);
            out << given;
        }
        dialogshell::RunOptions options;
        options.folder = scratch.Folder();
        options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                        auto design = d.Page(ljmpage::kDesignPageId);
                                        auto selection = d.Page(ljmpage::kSelectionPageId);
                                        ASSERT_TRUE(design.has_value() && selection.has_value());
                                        dynamic_cast<CDlgLiangJMSheJi&>(design->GetDialog()).RefreshGrids();
                                        dynamic_cast<CDlgLiangJMXuanJin&>(selection->GetDialog()).RefreshGrids();
                                        EXPECT_TRUE(d.Click(kShellCalculateId));
                                        EXPECT_TRUE(d.Click(ui::IDOK));
                                    }});
        const std::string folder = scratch.Folder();
        auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
        EXPECT_TRUE(run.record.calculated);
        EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_LJM.dat"), given);
    }
}

// A prestressed member's calculation works on its own copy of the
// prestress record: the ordinary steel areas the engineer gave (0 here) are
// saved as given, not the areas the design found.
TEST(LjmSavedAsGiven, PrestressedMemberKeepsItsRecord) {
    Scratch scratch("prestressed");
    const fs::path example = fs::path(LJM_FIXTURES) / "regression" / "ljm-prestressed.dat";
    fs::copy_file(example, scratch.path / "ZadeZuz_LJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_LJM.dat"), ReadAll(example));
}

// What the run takes of the fields the pages show as given.
TEST(LjmRunRules, TheRunTakesTheToolsRulesOnItsCopy) {
    CLiangJMData beam;
    beam.m_bTorsion = 0;
    beam.m_fT = 50;
    beam.m_nOptionA = beam.m_nOptionB = beam.m_nOptionC = 1;
    beam.m_bSingleM = 0;
    beam.m_nLoadForm = 1;
    beam.m_nShape = 0;
    beam.m_fh = 1500.5f;
    beam.m_fhf1 = 0;
    beam.m_fbf1 = 0;
    beam.m_fhf = 0;
    beam.m_fbf = 0;
    beam.m_bCrack = 1;
    beam.m_dCover[0] = 40;
    beam.m_fM = 1500;
    beam.m_fMq = -42.86f;
    ApplyLjmRunRules(beam);
    EXPECT_EQ(beam.m_bTorsion, 1);
    EXPECT_EQ(beam.m_nOptionA + beam.m_nOptionB + beam.m_nOptionC, 0);
    EXPECT_EQ(beam.m_bSingleM, 1);
    EXPECT_EQ(beam.m_nLoadForm, 0);
    EXPECT_EQ(beam.m_fh, 1500.0f);
    EXPECT_EQ(beam.m_fbf1, beam.m_fb);
    EXPECT_EQ(beam.m_fbf, beam.m_fb);
    EXPECT_EQ(beam.m_dCover[1], 40.0);
    EXPECT_EQ(beam.m_dCover[2], 40.0);
    EXPECT_EQ(beam.m_fMq, 42.86f);

    CLiangJMData slab;
    slab.m_nKind = 2;
    slab.m_nShape = 2;
    slab.m_fb = 800;
    slab.m_bTorsion = 1;
    slab.m_fT = 50;
    ApplyLjmRunRules(slab);
    EXPECT_EQ(slab.m_nShape, 0);
    EXPECT_EQ(slab.m_fb, 1000.0f);
    EXPECT_EQ(slab.m_bTorsion, 0);
    EXPECT_EQ(slab.m_fT, 0.0f);

    CLiangJMData deep;
    deep.m_nBeamType = 1;
    deep.m_bCrack = 1;
    deep.m_bTorsion = 1;
    deep.m_fT = 50;
    deep.m_nShape = 2;
    ApplyLjmRunRules(deep);
    EXPECT_EQ(deep.m_bCrack + deep.m_bTorsion + deep.m_nShape, 0);

    // A prestressed beam's characteristic moment takes the sign of M, in
    // the run's copy of the record.
    CBeamYYLData record;
    record.m_nContent = 2;
    record.m_nCrackGrade = 0;
    record.m_dMk = -100;
    CLiangJMData prestressed;
    prestressed.m_bYYL = 1;
    prestressed.m_fM = 1500;
    prestressed.m_pYYLData = &record;
    ApplyLjmRunRules(prestressed);
    EXPECT_EQ(record.m_dMk, 100.0);
    EXPECT_EQ(record.m_bDiameterGiven, 1);
}

}  // namespace ljm_entry_test

namespace ljm_entry_test {

CLiangJMData Beam(int shape) {
    CLiangJMData d;
    d.m_nShape = shape;
    return d;
}

// The run fits the flanges to the web and the heights within h, and takes
// whole millimetres (a top flange width as given).
TEST(LjmRunRules, FlangesFittedAndSizesRounded) {
    CLiangJMData t = Beam(2);
    t.m_fb = 1000;
    t.m_fbf1 = 800;
    ApplyLjmRunRules(t);
    EXPECT_FLOAT_EQ(t.m_fb, 800);
    EXPECT_FLOAT_EQ(t.m_fbf1, 800);

    CLiangJMData i = Beam(1);
    i.m_fb = 1000;
    i.m_fbf = 800;
    i.m_fbf1 = 600;
    ApplyLjmRunRules(i);
    EXPECT_FLOAT_EQ(i.m_fb, 800);
    EXPECT_FLOAT_EQ(i.m_fbf1, 800);  // raised to b

    CLiangJMData flat = Beam(1);
    flat.m_fhf1 = 0;
    flat.m_fhf = 0;
    flat.m_fb = 300;
    ApplyLjmRunRules(flat);
    EXPECT_FLOAT_EQ(flat.m_fbf1, 300);
    EXPECT_FLOAT_EQ(flat.m_fbf, 300);

    CLiangJMData tall = Beam(1);
    tall.m_fh = 500;
    tall.m_fhf = tall.m_fhf1 = 200;
    tall.m_fdh = tall.m_fdh1 = 100;
    ApplyLjmRunRules(tall);
    EXPECT_FLOAT_EQ(tall.m_fh, 600);
    EXPECT_FLOAT_EQ(tall.m_fhf1, 200);
    EXPECT_FLOAT_EQ(tall.m_fdh, 100);

    CLiangJMData tee = Beam(2);
    tee.m_fh = 400;
    tee.m_fhf1 = 300;
    tee.m_fdh1 = 150;
    ApplyLjmRunRules(tee);
    EXPECT_FLOAT_EQ(tee.m_fh, 450);

    CLiangJMData cut = Beam(2);
    cut.m_fb = 350.7f;
    cut.m_fbf1 = 2000.5f;
    ApplyLjmRunRules(cut);
    EXPECT_FLOAT_EQ(cut.m_fb, 350);
    EXPECT_FLOAT_EQ(cut.m_fbf1, 2000.5f);

    CLiangJMData layer = Beam(0);
    layer.m_nKind = 3;
    layer.m_dLayerB[0] = 600;
    layer.m_dLayerH[0] = 150.9;
    ApplyLjmRunRules(layer);
    EXPECT_DOUBLE_EQ(layer.m_dLayerB[0], 1000);
    EXPECT_DOUBLE_EQ(layer.m_dLayerH[0], 150);
}

// An I-section's area after the run's fitting is the sum of its parts.
TEST(LjmRunRules, FittedISectionArea) {
    CLiangJMData d = Beam(1);
    d.m_fb = 300;
    d.m_fh = 800;
    d.m_fbf = 500;
    d.m_fhf = 150;
    d.m_fdh = 50;
    d.m_fbf1 = 600;
    d.m_fhf1 = 120;
    d.m_fdh1 = 60;
    ApplyLjmRunRules(d);
    // 300·(800 − 150 − 50 − 120 − 60) + 500·150 + 800·50/2 + 600·120 + 900·60/2
    EXPECT_NEAR(d.GetArea(), 320000, 1e-6);

    std::mt19937 rng(17);
    std::uniform_real_distribution<float> size(1, 1500);
    for (int k = 0; k < 200; ++k) {
        CLiangJMData r = Beam(1 + k % 3);
        r.m_fb = size(rng);
        r.m_fh = size(rng);
        r.m_fbf = size(rng);
        r.m_fhf = size(rng) / 3;
        r.m_fdh = size(rng) / 3;
        r.m_fbf1 = size(rng);
        r.m_fhf1 = size(rng) / 3;
        r.m_fdh1 = size(rng) / 3;
        ApplyLjmRunRules(r);
        const double b = r.m_fb, h = r.m_fh, hf = r.m_fhf, dh = r.m_fdh, hf1 = r.m_fhf1, dh1 = r.m_fdh1;
        if (r.m_nShape == 1) {
            EXPECT_GE(h - hf - dh - hf1 - dh1, -1e-3) << k;
            const double area = b * (h - hf - dh - hf1 - dh1) + r.m_fbf * hf + (r.m_fbf + b) * dh / 2 +
                                r.m_fbf1 * hf1 + (r.m_fbf1 + b) * dh1 / 2;
            EXPECT_NEAR(r.GetArea(), area, 1e-6 * area) << k;
        } else if (r.m_nShape == 2) {
            EXPECT_GE(h - hf1 - dh1, -1e-3) << k;
        } else {
            EXPECT_GE(h - hf - dh, -1e-3) << k;
        }
        for (const float part : {r.m_fhf, r.m_fdh, r.m_fhf1, r.m_fdh1}) EXPECT_GE(part, 0.0f) << k;
    }
}

}  // namespace ljm_entry_test

namespace ljm_entry_test {

// The run signs the crack width and anticrack moments as their design
// values (with none, non-negative).
TEST(LjmRunRules, MomentsSignedAsTheirDesignValues) {
    const struct {
        float m;
        double k, expected;
    } cases[] = {{1500, -800, 800}, {0, -800, 800}, {-1500, 800, -800}, {0, 800, 800}};
    for (const auto& c : cases) {
        CBeamYYLData record;
        record.m_nContent = 2;
        record.m_dMk = c.k;
        CLiangJMData prestressed;
        prestressed.m_bYYL = 1;
        prestressed.m_fM = c.m;
        prestressed.m_pYYLData = &record;
        ApplyLjmRunRules(prestressed);
        EXPECT_EQ(record.m_dMk, c.expected) << c.m << "/" << c.k;

        CLiangJMData crack;
        crack.m_bCrack = 1;
        crack.m_fM = c.m;
        crack.m_fMq = static_cast<float>(c.k);
        ApplyLjmRunRules(crack);
        EXPECT_EQ(crack.m_fMq, static_cast<float>(c.expected)) << c.m << "/" << c.k;
    }
    CLiangJMData composite;
    composite.m_nKind = 1;
    composite.m_bCrack = 1;
    composite.m_dM1G[0] = -100;
    composite.m_dM1Gk[0] = 80;
    composite.m_dM2Q = 50;
    composite.m_dM2Qq = -30;
    ApplyLjmRunRules(composite);
    EXPECT_EQ(composite.m_dM1Gk[0], -80);
    EXPECT_EQ(composite.m_dM2Qq, 30);
}

}  // namespace ljm_entry_test
