// The documents and prompts of composite members: golden dumps (clock fixed
// at 10:00:00) of a one-layer beam on an I precast section, a two-layer
// beam, a composite slab and a failed selection; numbering and orders; the
// prompt's side statuses. QB_REGEN_FIXTURES=1 rewrites the goldens.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <winport/text_file.h>

#include "support/doc_dump.h"
#include "support/golden.h"

namespace composite_document_test {

// Runs composite members through the complete design and checks the text that comes out. A builder
// function fills the input, DesignedMember designs it in a temporary work directory, and its
// Document and Prompt methods then dump the report and the prompt from the finished result. The
// golden tests compare whole dumps with fixture files. The other tests search the dumps for
// headings, units and marks, so they state which parts of the layout matter. Some tests change the
// result store after the design and before the dump, which works because the text is built when it
// is asked for.
const std::string kFixtures = std::string(SECTIONDESIGN_FIXTURES) + "/composite/";

// One layer on an I precast section.
CLiangJMData OneLayerI() {
    CLiangJMData d;
    d.m_strCaption = "DHL-1";
    d.m_nKind = 1;
    d.m_nShape = 1;
    d.m_fb = 250;
    d.m_fh = 800;
    d.m_fbf = 500, d.m_fhf = 150, d.m_fdh = 50;
    d.m_fbf1 = 600, d.m_fhf1 = 120, d.m_fdh1 = 40;
    d.m_dLayerB[0] = 1200;
    d.m_dLayerH[0] = 150;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = 50;
        d.m_nZJGrade[side] = 3;
    }
    // Diameters are given for sides 0 to 2. Side 3 is the top of a second layer, which this beam
    // does not have, so its diameter keeps the default.
    d.m_nZJD[0] = 25;
    d.m_nZJD[1] = 16;
    d.m_nZJD[2] = 20;
    d.m_nConGrades[0] = 40;
    d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_dM1G[0] = 260;
    d.m_dM1Q[0] = 60;
    d.m_dM2G = 120;
    d.m_dM2Q = 380;
    d.m_dV1G[0] = 150;
    d.m_dV1Q[0] = 40;
    d.m_dV2G = 60;
    d.m_dV2Q = 220;
    return d;
}

// A rectangle with two layers; the final moment puts the top in tension.
CLiangJMData TwoLayers() {
    CLiangJMData d;
    d.m_strCaption = "DHL-2";
    d.m_nKind = 1;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 600;
    // This flag makes the second layer count. Without it the member is treated as one-layer and
    // side 3 drops out of the top reinforcement.
    d.m_bCrossBeam = 1;
    d.m_dLayerB[0] = d.m_dLayerB[1] = 400;
    d.m_dLayerH[0] = 150;
    d.m_dLayerH[1] = 100;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = 45;
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = 20;
    }
    d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    // The signs change between stages on purpose. The precast stage has 90 + 30 = 120 and the
    // middle stage 90 + 30 + 15 = 135, both with the bottom in tension, while the negative M2
    // values turn the final stage over.
    d.m_dM1G[0] = 90;
    d.m_dM1Q[0] = 30;
    d.m_dM1G[1] = 30;
    d.m_dM1Q[1] = 15;
    d.m_dM2G = -60;
    d.m_dM2Q = -150;
    d.m_dV1G[0] = 70;
    d.m_dV1Q[0] = 20;
    d.m_dV1G[1] = 25;
    d.m_dV1Q[1] = 10;
    d.m_dV2G = 40;
    d.m_dV2Q = 110;
    return d;
}

// A slab strip 1000 mm wide, so its steel areas read directly as areas per metre. The stirrup leg
// count and diameter are left at their defaults.
CLiangJMData Slab() {
    CLiangJMData d;
    d.m_strCaption = "DHB-1";
    d.m_nKind = 3;
    d.m_nShape = 0;
    d.m_fb = 1000;
    d.m_fh = 150;
    d.m_dLayerB[0] = 1000;
    d.m_dLayerH[0] = 130;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = 30;
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = 10;
    }
    d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_dM1G[0] = 12;
    d.m_dM1Q[0] = 8;
    d.m_dM2G = 10;
    d.m_dM2Q = 40;
    d.m_dV1G[0] = 20;
    d.m_dV1Q[0] = 10;
    d.m_dV2G = 15;
    d.m_dV2Q = 40;
    return d;
}

// Pairs a builder with the stem that names its golden files, its temporary directory and the file
// stem stored in the data.
struct Member {
    const char* stem;
    CLiangJMData (*make)();
};
const Member kMembers[] = {{"dhl_i", OneLayerI}, {"dhl_two", TwoLayers}, {"dhb", Slab}};

using sdtest::CompareOrRegen;

// A member designed on construction, ready to be dumped. Declaration order matters: the edition
// and the work path are set before the data is built, and data comes before the result and driver
// that receive its address, so it is also destroyed after them.
struct DesignedMember {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::Scoped<std::string> work;
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    // The work path holds the stem and the process id, for example sd_dh_dhb_4321/, so test
    // processes running at once do not share files. The trailing slash is required because file
    // names are appended by plain concatenation. Two live objects with the same stem in one
    // process would share the directory.
    explicit DesignedMember(const Member& m)
        : work(G_strWorkPath, (std::filesystem::temp_directory_path() /
                               (std::string("sd_dh_") + m.stem + "_" + std::to_string(::getpid())))
                                      .string() +
                                  "/"),
          data(m.make()) {
        std::filesystem::create_directories(G_strWorkPath);
        data.m_strFileStem = m.stem;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        // The prompt carries the time of day, so a real clock would change the golden text on each
        // run. The zeroed tm gives minutes and seconds of 0.
        driver.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        calcframe::ResetMessageState();
        // The steps run in this order: input check, design, then the pass after modification. The
        // two drawings come last and are written under the names the data gives, before a document
        // is requested.
        driver.CheckData();
        driver.JiSuan();
        driver.JiSuan_AfterModify();
        for (int which = 0; which < 2; ++which) {
            CBase_SGT canvas;
            driver.CreateJt(which, &canvas);
            canvas.Write_MemDxf_To_File(G_strWorkPath + data.GetJtFileName(which));
        }
    }
    // The body runs before the members are destroyed, so G_strWorkPath still names this object's
    // directory when it is removed.
    ~DesignedMember() { std::filesystem::remove_all(G_strWorkPath); }
    std::string Document() {
        CRTF rtf;
        driver.CreateJss(0, &rtf);
        return sdtest::DocumentDump(rtf);
    }
    // Passes false, the beam form, for slabs as well. The slab's prompt golden therefore holds the
    // beam form.
    std::string Prompt() {
        CRTF rtf;
        driver.WriteCompositePrompt(rtf, false);
        return sdtest::DocumentDump(rtf);
    }
};

// A failed ASSERT leaves the test at once, so later members are not compared, but the destructor
// of run still removes the directory.
TEST(SdCompositeDocGolden, ReviewMembers) {
    for (const Member& m : kMembers) {
        DesignedMember run(m);
        ASSERT_EQ(beamres::SelectStatus(run.result), 1) << m.stem;
        CompareOrRegen(run.Document(), kFixtures + m.stem + "_jss.txt");
        CompareOrRegen(run.Prompt(), kFixtures + m.stem + "_prompt.txt");
        const std::string fresh = G_strWorkPath + "member.dat";
        // Saves a newly built input instead of run.data, which has been given a file stem and has
        // passed through the design. The .dat golden thus records just what the builder sets.
        ASSERT_EQ(m.make().SaveData(fresh), 1);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(fresh, bytes));
        CompareOrRegen(bytes, kFixtures + m.stem + ".dat");
    }
}

// The design itself succeeds. Overwriting the status afterwards gives a failed result with real
// numbers in it, so the goldens show how the text depends on the status alone.
TEST(SdCompositeDocGolden, FailedSelection) {
    DesignedMember run(kMembers[1]);
    beamres::SelectStatus(run.result) = 0;
    CompareOrRegen(run.Document(), kFixtures + "dhl_two_failed_jss.txt");
    CompareOrRegen(run.Prompt(), kFixtures + "dhl_two_failed_prompt.txt");
}

// The position of a text in a dump, npos when absent.
size_t At(const std::string& text, const std::string& part) { return text.find(part); }

TEST(SdCompositeDocOrder, StagesSidesAndNumbering) {
    DesignedMember two(kMembers[1]);
    const std::string doc = two.Document();
    // Flexure stages 1, 2, 0; the final one on the second layer's bars.
    const size_t precast = At(doc, "(1)预制截面："), middle = At(doc, "(2)叠合后截面："),
                 final = At(doc, "(3)叠合后截面：");
    ASSERT_NE(precast, std::string::npos) << doc;
    EXPECT_LT(precast, middle);
    EXPECT_LT(middle, final);
    // The search starts at the final stage's heading, so a match in an earlier stage cannot
    // satisfy it. If that heading is missing, the start is npos and the check fails too.
    EXPECT_NE(doc.find("as`上~=45mm。", final), std::string::npos);
    // Provided tops from side 3 down to side 1.
    const size_t provided = At(doc, "配置钢筋：");
    ASSERT_NE(provided, std::string::npos);
    char side3[64], side1[64];
    // The expected texts are built from the computed totals, rounded to whole mm^2, so this test
    // fixes the order of the sides and not the areas. A missing side 3 text gives npos, which
    // fails the comparison.
    std::snprintf(side3, sizeof side3, "计算A`s~=%.0fmm^2~，", beamres::SideTotal(two.result, 3));
    std::snprintf(side1, sizeof side1, "计算A`s~=%.0fmm^2~，", beamres::SideTotal(two.result, 1));
    EXPECT_LT(doc.find(side3, provided), doc.find(side1, provided)) << doc.substr(provided);
    // The composite-beam title and the face shear section.
    EXPECT_NE(doc.find("叠合梁截面设计"), std::string::npos);
    EXPECT_NE(doc.find("叠合构件叠合面受剪承载力计算"), std::string::npos);
    // Sections numbered 1 (conditions) to 8 (provided reinforcement).
    EXPECT_NE(doc.find("8 配置钢筋："), std::string::npos);

    // A slab: shear headings always, per-metre units.
    DesignedMember slab(kMembers[2]);
    const std::string slabDoc = slab.Document();
    EXPECT_NE(slabDoc.find("预制构件斜截面受剪承载力计算"), std::string::npos);
    EXPECT_NE(slabDoc.find("叠合后构件斜截面受剪承载力计算"), std::string::npos);
    EXPECT_NE(slabDoc.find("mm^2~/m，实配"), std::string::npos) << slabDoc;
    EXPECT_NE(slabDoc.find("叠合板截面设计"), std::string::npos);
}

// Sets the flags in the final stage's bending store by hand, since the designed beam need not be
// over-reinforced. They must be set before Prompt is called.
TEST(SdCompositePrompt, EachFlagMarksItsOwnSide) {
    DesignedMember run(kMembers[0]);
    CVarStore& wan = beamres::Bending(beamres::Stage(run.result, 0));
    // Over-reinforced tension side (bottom) and an over-reinforced top: both
    // sides marked, none reset.
    wan.SetVar(beamkeys::kChaoJM, "", "%d", 1);
    wan.SetVar(beamkeys::kChaoJinShang, "", "%d", 1);
    const std::string prompt = run.Prompt();
    const size_t final = At(prompt, "、最终配筋结果:");
    ASSERT_NE(final, std::string::npos);
    // Cuts the prompt at the final list, so marks in earlier sections are not counted.
    const std::string list = prompt.substr(final);
    EXPECT_NE(list.find("预制截面上部纵筋:"), std::string::npos);
    size_t marks = 0;
    for (size_t p = list.find("#ff0000 超筋}"); p != std::string::npos; p = list.find("#ff0000 超筋}", p + 1)) ++marks;
    EXPECT_GE(marks, 3u) << list;  // layer top, precast top and bottom
    // The over-reinforced composite section is told in section 2.
    EXPECT_NE(prompt.find("(1)叠合后截面下部纵筋:"), std::string::npos) << prompt;
}

// Calls the driver directly with true to get the slab form, which the Prompt helper does not
// produce.
TEST(SdCompositePrompt, SlabFormHasNoSideBarsAndItsOwnHeading) {
    DesignedMember run(kMembers[2]);
    CRTF rtf;
    run.driver.WriteCompositePrompt(rtf, true);
    const std::string prompt = sdtest::DocumentDump(rtf);
    EXPECT_NE(prompt.find("、叠合后截面验算:"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("腰筋"), std::string::npos);
    EXPECT_NE(prompt.find("mm^2~/m"), std::string::npos);
    // The driver's prompt step uses the composite beam form for slabs too.
    EXPECT_EQ(run.driver.CreatePrompt(), 1);
    // CreatePrompt writes its text to Prompt.txt in the work directory, so run must still be alive
    // when the file is read.
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(G_strWorkPath + "Prompt.txt", bytes));
    EXPECT_NE(bytes.find("(10:00:00)"), std::string::npos);
}

}  // namespace composite_document_test
