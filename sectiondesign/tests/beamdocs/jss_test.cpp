// The ordinary beam's calculation document and the prompts: golden dumps of
// the three review members (clock fixed at 10:00:00), the shear round trip,
// the prompt's side statuses and the prompts of a deep beam and a pile cap
// from prepared results. QB_REGEN_FIXTURES=1 rewrites the goldens.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>
#include <winport/text_file.h>

#include "support/doc_dump.h"
#include "support/golden.h"

namespace jss_test {

// The macro is supplied by the build. The trailing slash matters, because the tests append a bare
// file name to this prefix.
const std::string kFixtures = std::string(SECTIONDESIGN_FIXTURES) + "/beamdocs/";

// Base input for nearly everything here: the other two makers copy it and change a few fields, and
// Prepared starts from it too, so an edit here moves several goldens at once. The caption
// deliberately holds RTF's own characters (braces, backslash) and the marks the texts use for
// subscripts and superscripts (`, ^, ~), so a title that gets interpreted instead of printed fails
// the tests.
CLiangJMData Rectangle() {
    CLiangJMData d;
    d.m_strCaption = "L-1 {示例}\\梁`^~";
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 600;
    d.m_dAs[0] = d.m_dAs[1] = 40;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nZJD[0] = 25;
    d.m_nZJD[1] = 18;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 8;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_fM = 250;
    d.m_fV = 300;
    d.m_fT = 0;
    return d;
}

// Same 300 × 600 section with the moment raised from 250 to 600; the sketches test uses it as its
// inadequate section.
CLiangJMData OverReinforced() {
    CLiangJMData d = Rectangle();
    d.m_strCaption = "L-2";
    d.m_fM = 600;
    return d;
}

// The one review member with a torque, and the one with a flange (800 × 120 over a 300 web), so
// its goldens cover printing that the two rectangles cannot reach.
CLiangJMData TWithTorsion() {
    CLiangJMData d = Rectangle();
    d.m_strCaption = "L-3";
    d.m_nShape = 2;
    d.m_fb = 300;
    d.m_fh = 700;
    d.m_fbf1 = 800;
    d.m_fhf1 = 120;
    d.m_fdh1 = 0;
    d.m_fM = 420;
    d.m_fV = 260;
    d.m_fT = 25;
    d.m_nZJD[1] = 20;
    d.m_nGJD[1] = 10;
    return d;
}

// The stem names both the golden files and the work folder, so it must be unique and valid in a
// file name. The maker is a function pointer so that each use gets fresh input.
struct Member {
    const char* stem;
    CLiangJMData (*make)();
};
// Tests below pick members by position, 0 for the passing rectangle and 1 for the over-reinforced
// one; append new members at the end.
const Member kMembers[] = {{"rect_pass", Rectangle}, {"over_single", OverReinforced}, {"t_torsion", TWithTorsion}};

using sdtest::CompareOrRegen;

// A designed member in a work folder of its own, sketches written.
struct DesignedMember {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    // Declared ahead of data and driver, and members are initialised in declaration order, so the
    // code edition and the work path are already set when those two are built.
    calcframe::Scoped<std::string> work;
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    explicit DesignedMember(const Member& m)
        // One folder per process: the suites run in parallel processes and
        // each removes its folder at the end.
        : work(G_strWorkPath, (std::filesystem::temp_directory_path() /
                               (std::string("sd_jss_") + m.stem + "_" + std::to_string(::getpid())))
                                      .string() +
                                  "/"),
          data(m.make()) {
        std::filesystem::create_directories(G_strWorkPath);
        data.m_strFileStem = m.stem;
        // The driver and the result are handed the addresses of sibling members. Tests rely on
        // this by editing run.data or run.result and printing again. Copying or moving a
        // DesignedMember would leave those pointers on the old object.
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        // The remaining fields of the tm are zero, so the printed time is the same in every run
        // and the goldens can be compared byte for byte.
        driver.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        // This state is not part of the driver, and ReviewMembers designs three members in one
        // process, so it is reset before each design.
        calcframe::ResetMessageState();
        driver.CheckData();
        driver.JiSuan();
        driver.JiSuan_AfterModify();
        // The sketches are drawn after the design steps because they show its result. Each one, 0
        // and 1, goes to the file name the data gives for it, inside the work folder.
        for (int which = 0; which < 2; ++which) {
            CBase_SGT canvas;
            driver.CreateJt(which, &canvas);
            canvas.Write_MemDxf_To_File(G_strWorkPath + data.GetJtFileName(which));
        }
    }
    // A destructor body runs before the members are destroyed, so G_strWorkPath still names this
    // member's folder here.
    ~DesignedMember() { std::filesystem::remove_all(G_strWorkPath); }
    // Prints from whatever data and result hold at the moment of the call, with no new call of
    // JiSuan. That lets a test alter one value after the design and look at its effect on the text
    // alone.
    std::string Document() {
        CRTF rtf;
        driver.CreateJss(0, &rtf);
        return sdtest::DocumentDump(rtf);
    }
    std::string Prompt() {
        CRTF rtf;
        driver.CreatePrompt_Beam(rtf);
        return sdtest::DocumentDump(rtf);
    }
};

TEST(SdBeamJssGolden, ReviewMembers) {
    for (const Member& m : kMembers) {
        // Built inside the loop, so each member's folder is removed before the next member is
        // designed.
        DesignedMember run(m);
        CompareOrRegen(run.Document(), kFixtures + m.stem + "_jss.txt");
        CompareOrRegen(run.Prompt(), kFixtures + m.stem + "_prompt.txt");
        // The member file the review tool reads.
        const std::string fresh = G_strWorkPath + "member.dat";
        // Saved from a newly made input rather than from run.data, which already carries the file
        // stem and has been through the design. The golden .dat therefore holds the plain input.
        ASSERT_EQ(m.make().SaveData(fresh), 1);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(fresh, bytes));
        CompareOrRegen(bytes, kFixtures + m.stem + ".dat");
    }
}

TEST(SdBeamJssGolden, PromptFileInTheWorkFolder) {
    DesignedMember run(kMembers[0]);
    // Unlike Prompt(), which fills a document in memory, this entry point writes Prompt.txt to the
    // work path itself, so the file is read back from there.
    EXPECT_EQ(run.driver.CreatePrompt(), 1);
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(G_strWorkPath + "Prompt.txt", bytes));
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // check.
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(bytes.find("(10:00:00)"), std::string::npos);
}

TEST(SdBeamJssShear, RoundTripOfTheDesignShear) {
    DesignedMember run(kMembers[0]);
    // Asv/s = 1070.32 mm²/m; (0.7βh·ft·b·h0 + fyv·Asv/s·h0)/1.1 = V.
    EXPECT_NEAR(beamres::TotalStirrups(run.result), 1070.32, 0.05);
    const std::string doc = run.Document();
    // With h0 = 600 − 40 = 560 and βh = 1, the concrete part is 0.7·1.43·300·560 = 168.17 kN and
    // the stirrup part 270·1.07032·560 = 161.83 kN. Their sum of 330.00 kN divided by 1.1 gives
    // back the 300.00 kN put in as m_fV.
    EXPECT_NE(doc.find("]=300.00kN"), std::string::npos) << doc;
    EXPECT_NE(doc.find("普通梁截面设计"), std::string::npos);
    EXPECT_NE(doc.find("正截面受弯承载力计算"), std::string::npos);
    // The title is the user's text as it stands.
    EXPECT_NE(doc.find("L-1 {示例}\\梁`^~"), std::string::npos);
}

TEST(SdBeamJssNumbering, NoShearNoTorqueDropsTheSectionCheck) {
    DesignedMember run(kMembers[0]);
    // Changed after the design, so only the printing reacts. The torque is already 0 in this
    // member; with both gone the section check is left out and the bending chapter moves up to
    // number 2.
    run.data.m_fV = 0;
    const std::string doc = run.Document();
    EXPECT_EQ(doc.find("截面验算："), std::string::npos);
    EXPECT_NE(doc.find("2 正截面受弯承载力计算"), std::string::npos);
}

TEST(SdBeamJssSketches, FailedSelectionOfAnInadequateSection) {
    DesignedMember run(kMembers[1]);
    // The accessor returns a reference into the result. Writing 0 marks the bar selection as
    // failed, so the test does not depend on how the selection really ended.
    beamres::SelectStatus(run.result) = 0;
    const std::string doc = run.Document();
    // The reinforcement sketch fits 80 × 100 mm instead of 50 × 200.
    const size_t last = doc.rfind("[wmf ");
    ASSERT_NE(last, std::string::npos);
    float w = 0, h = 0;
    // Both numbers must be read: w and h start at 0, and zeros would slip under the upper limits
    // that follow.
    ASSERT_EQ(std::sscanf(doc.c_str() + last, "[wmf %fx%fmm]", &w, &h), 2);
    EXPECT_LE(w, 80.05f);
    EXPECT_LE(h, 100.05f);
    // A sketch scaled to fit its box in proportion touches at least one limit. Together with the
    // two upper limits this tells the 80 × 100 box from a smaller one.
    EXPECT_TRUE(std::fabs(w - 80) < 0.05f || std::fabs(h - 100) < 0.05f) << w << "x" << h;
    EXPECT_GT(h, 66.8f);
}

TEST(SdBeamJssCrack, StagePartsAndNilMoments) {
    DesignedMember run(kMembers[0]);
    CBeamSectionResult& rec = beamres::Section(run.result);
    // The member is designed with the crack check off, so the texts and the stress that
    // JSS_LeiFeng prints are placed in the record by hand.
    beamres::Bending(rec).SetVar(beamkeys::kStressText, "", "%s", "σs=210");
    beamres::Bending(rec).SetVar(beamkeys::kLieFengText, "", "%s", "w=0.12mm");
    // A nil crack-check moment zeroes σs and drops the width line.
    beamres::SigmaS(rec) = -5;
    run.data.m_fMq = 0;
    int counter = 0;
    CRTF nil;
    EXPECT_EQ(run.driver.JSS_LeiFeng(counter, nil), 1);
    std::string text = sdtest::DocumentDump(nil);
    // The call changes the record as well as writing text: σs goes in as −5 and comes back as 0.
    // The width line is still printed in this case.
    EXPECT_EQ(beamres::SigmaS(rec), 0);
    EXPECT_NE(text.find("1 裂缝计算："), std::string::npos) << text;
    EXPECT_NE(text.find("(3)裂缝宽度：w=0.12mm"), std::string::npos) << text;
    // A compression stress prints no width line.
    run.data.m_fMq = 150;
    // Just below zero, to show that the sign alone decides and not the size of the stress.
    beamres::SigmaS(rec) = -0.0001;
    CRTF compressed;
    run.driver.JSS_LeiFeng(counter, compressed);
    text = sdtest::DocumentDump(compressed);
    EXPECT_NE(text.find("M`k~=150.00kN.m，最大裂缝宽度限值0.200mm。"), std::string::npos) << text;
    // The search text includes the colon and the "w" because the sentence on the limit value also
    // contains "裂缝宽度".
    EXPECT_EQ(text.find("裂缝宽度：w"), std::string::npos) << text;

    // A two-layer composite beam: three stage parts in order.
    run.data.m_nKind = 1;
    // Kind 1 together with this flag gives two construction stages and the service stage.
    run.data.m_bCrossBeam = 1;
    CRTF staged;
    run.driver.JSS_LeiFeng(counter, staged);
    text = sdtest::DocumentDump(staged);
    const size_t one = text.find("施工阶段1："), two = text.find("施工阶段2："), use = text.find("使用阶段：");
    ASSERT_NE(one, std::string::npos) << text;
    EXPECT_LT(one, two);
    EXPECT_LT(two, use);
    EXPECT_NE(text.find("M`1Gk2~="), std::string::npos);
}

// The design conditions: the bent-up bar, tendon and crack-information
// sections appear only where they apply, numbered on from the three fixed
// ones, and the tendon table takes the mode of the member kind.
TEST(SdBeamJssConditions, OptionalSectionsAndTendonMode) {
    struct Case {
        const char* name;
        int kind, crossBeam, bentUp, prestressed, record;
        std::vector<const char*> headings;  // in order after "(3)计算及配筋参数："
        const char* tendonCaption;          // the tendon table's strength-ratio caption, or null
    };
    const Case cases[] = {
        {"plain beam", 0, 0, 0, 0, 0, {"(4)裂缝信息："}, nullptr},
        {"bent-up bars", 0, 0, 1, 0, 0, {"(4)弯起钢筋参数：", "(5)裂缝信息："}, nullptr},
        {"composite beam with bent-up bars", 1, 0, 1, 0, 0, {"(4)弯起钢筋参数：", "(5)裂缝信息："}, nullptr},
        {"prestressed beam", 0, 0, 1, 1, 1, {"(4)弯起钢筋参数：", "(5)预应力参数："}, "施加预应力时混凝土强度比 |"},
        {"prestressed without record", 0, 0, 0, 1, 0, {}, nullptr},
        {"prestressed composite", 1, 0, 0, 1, 1, {"(4)预应力参数："}, "施加预应力时混凝土强度比(施工期) |"},
        {"prestressed two-layer", 1, 1, 0, 1, 1, {"(4)预应力参数："}, "施加预应力时混凝土强度比(施工期1)"},
        {"prestressed composite slab", 3, 0, 0, 1, 1, {"(4)预应力参数："}, "施加预应力时混凝土强度比(施工期) |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLiangJMData d = Rectangle();
        // Declared before the result and the driver, so it outlives both; the data holds only a
        // pointer to it.
        CBeamYYLData tendons;
        d.m_nKind = c.kind;
        d.m_bCrossBeam = c.crossBeam;
        d.m_bAsb = c.bentUp;
        // Set in every case, even without bent-up bars, so the row "弯起钢筋根数 | 3" can appear only
        // because the m_bAsb flag lets it through.
        d.m_Asb.m_nNum = 3;
        d.m_bYYL = c.prestressed;
        d.m_pYYLData = c.record ? &tendons : nullptr;
        // Also on in every case; the crack section is then missing from the prestressed cases
        // because of the prestress, not because the check is off.
        d.m_bCrack = 1;
        CLiangJMResult r;
        r.AttachData(&d);
        CLiangJMJiSuan driver;
        driver.SetData(&d);
        driver.SetResult(&r);
        CRTF rtf;
        // Called without a check or a design, since the conditions are printed from the input.
        EXPECT_EQ(driver.JSS_TiaoJian(rtf), 1);
        const std::string text = sdtest::DocumentDump(rtf);
        size_t at = text.find("(3)计算及配筋参数：");
        ASSERT_NE(at, std::string::npos) << text;
        // Each search starts at the heading found before, so the order is tested along with the
        // presence.
        for (const char* heading : c.headings) {
            const size_t next = text.find(heading, at);
            ASSERT_NE(next, std::string::npos) << heading << "\n" << text;
            at = next;
        }
        // No further section may follow. With two headings, (4) and (5), the text must not contain
        // "(6)"; with none it must not contain "(4)".
        EXPECT_EQ(text.find("(" + std::to_string(4 + c.headings.size()) + ")"), std::string::npos) << text;
        // Each section shows its table's rows.
        EXPECT_EQ(text.find("弯起钢筋根数 | 3") != std::string::npos, c.bentUp == 1) << text;
        EXPECT_EQ(text.find("裂缝宽度计算") != std::string::npos, c.prestressed == 0) << text;
        // Captions ending in " |" must be followed directly by the cell border, so the plain
        // caption cannot match the longer ones for the construction stage.
        if (c.tendonCaption)
            EXPECT_NE(text.find(c.tendonCaption), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("施加预应力时混凝土强度比"), std::string::npos) << text;
        // The stress factor of the bent-up bars belongs to composite members.
        EXPECT_EQ(text.find("弯起钢筋应力系数") != std::string::npos, c.bentUp && d.IsComposite()) << text;
        EXPECT_NE(text.rfind("-----------------------------------------------------------"), std::string::npos);
    }
}

TEST(SdBeamPromptStatus, BothOverReinforcedSidesShow) {
    DesignedMember run(kMembers[0]);
    CVarStore& wan = beamres::Bending(beamres::Section(run.result));
    wan.SetVar(beamkeys::kChaoJinXia, "", "%d", 1);
    wan.SetVar(beamkeys::kChaoJinShang, "", "%d", 1);
    const std::string prompt = run.Prompt();
    // Both bar lines end in the failure-coloured "超筋".
    size_t count = 0;
    // Restarting one byte after each hit counts every occurrence.
    for (size_t at = prompt.find("超筋"); at != std::string::npos; at = prompt.find("超筋", at + 1)) ++count;
    EXPECT_EQ(count, 2u) << prompt;
}

TEST(SdBeamPromptStatus, EqualAreasAreShortInThePromptAndEnoughInTheDocument) {
    DesignedMember run(kMembers[0]);
    // Demand is set exactly equal to the chosen area. The prompt treats equality as short, while
    // the calculation document accepts it, so the two comparisons must not be merged.
    beamres::BottomTotal(run.result) = run.result.m_XuanJin.m_OneEdge[0].m_dArea;
    EXPECT_NE(run.Prompt().find("配筋不足"), std::string::npos);
    const std::string doc = run.Document();
    const std::string bars = run.result.m_XuanJin.m_ZJVars[beamkeys::kXJXiaZJ];
    EXPECT_NE(doc.find("实配" + bars + "，配筋满足"), std::string::npos) << doc;
}

// Prompts from prepared results: the deep beam and the pile cap.
struct Prepared {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data = Rectangle();
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    // No design is run and no folder is made: the constructor places by hand the texts, demands
    // and chosen bars for the prompt writers.
    Prepared(int kind, int beamType) {
        data.m_nKind = kind;
        data.m_nBeamType = beamType;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        driver.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        CVarStore& wan = beamres::Bending(beamres::Section(result));
        CVarStore& jn = beamres::Shear(beamres::Section(result));
        jn.SetVar(beamkeys::kJNJieMian, "", "%s", "截面满足");
        jn.SetVar(beamkeys::kJNAvSh, "", "%s", "Ash=500mm^2~/m");
        wan.SetVar(beamkeys::kAsXiaText, "", "%s", "As=1500mm^2~");
        beamres::SelectStatus(result) = 1;
        beamres::BottomTotal(result) = 1500;
        beamres::SideBars(result) = 400;
        CLiangXuanJinRes& sel = result.m_XuanJin;
        // Above the demand of 1500, so the bottom bars pass. It matches the text 4E25: 4·π·25²/4 =
        // 1963 mm².
        sel.m_OneEdge[0].m_dArea = 1963;
        sel.m_ZJVars.SetVar(beamkeys::kXJXiaZJ, "", "%s", "4E25");
        sel.m_YaoJin.m_dArea = 300;
        sel.m_GJVars.SetVar(beamkeys::kXJYaoJin, "", "%s", "D12@200");
    }
    // Takes the writer as a member pointer, so one prepared result can serve the prompt of any
    // member kind.
    std::string Prompt(int (CLiangJMJiSuan::*writer)(CRTF&)) {
        CRTF rtf;
        (driver.*writer)(rtf);
        return sdtest::DocumentDump(rtf);
    }
};

TEST(SdBeamPromptKinds, DeepBeamAndPileCap) {
    Prepared deep(0, 1);
    CompareOrRegen(deep.Prompt(&CLiangJMJiSuan::CreatePrompt_ShenBeam), kFixtures + "deep_beam_prompt.txt");
    // The insufficient horizontal bars name Ash.
    deep.result.m_XuanJin.m_YaoJin.m_dArea = 300;
    // Demand equal to the chosen 300 again counts as short.
    beamres::SideBars(deep.result) = 300;
    EXPECT_NE(deep.Prompt(&CLiangJMJiSuan::CreatePrompt_ShenBeam).find("< Ash=300mm"), std::string::npos);
    // No horizontal-bar demand: "0.2%%" prints one "%".
    beamres::SideBars(deep.result) = 0;
    EXPECT_NE(deep.Prompt(&CLiangJMJiSuan::CreatePrompt_ShenBeam).find("ρ`min~=0.2% 满足"), std::string::npos);
    Prepared cap(4, 0);
    CompareOrRegen(cap.Prompt(&CLiangJMJiSuan::CreatePrompt_ZhuangMao), kFixtures + "pile_cap_prompt.txt");
    // Switched only after the golden comparison, which needs the successful selection. On failure
    // the demand is still printed, followed by the failure words.
    beamres::SelectStatus(cap.result) = 0;
    const std::string failed = cap.Prompt(&CLiangJMJiSuan::CreatePrompt_ZhuangMao);
    EXPECT_NE(failed.find("(1)下部纵筋:计算As=1500mm"), std::string::npos) << failed;
    EXPECT_NE(failed.find("选筋失败!"), std::string::npos);
}

TEST(SdBeamPromptKinds, SlabPromptScenario) {
    Prepared slab(2, 0);
    beamres::TopTotal(slab.result) = 200;
    // Above the top demand of 200 and in line with D10@200: five bars of 78.5 mm² per metre make
    // 393.
    slab.result.m_XuanJin.m_OneEdge[1].m_dArea = 393;
    slab.result.m_XuanJin.m_ZJVars.SetVar(beamkeys::kXJShangZJ, "", "%s", "D10@200");
    const std::string prompt = slab.Prompt(&CLiangJMJiSuan::CreatePrompt_Board);
    // Bottom first, per metre.
    EXPECT_LT(prompt.find("下部纵筋"), prompt.find("上部纵筋"));
    // The prepared text ends at "mm^2~", so the "/m" has to come from the slab writer.
    EXPECT_NE(prompt.find("=1500mm^2~/m"), std::string::npos) << prompt;
}

}  // namespace jss_test
