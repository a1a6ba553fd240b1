// The reinforcement messages of composite members: the tension and
// compression keys of each stage record mapped onto bottom and top keys by
// the stage's sign, the area texts with tendons and with the minimum text,
// the stage torsion of flanged shapes and the totals.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

namespace composite_messages_test {

using namespace beamkeys;

// Checks how ResetPeiJinMsg_DH turns the raw keys of a design result into the keys the report
// texts use. MessageRun fills a result by hand, with no design run, and gives each area, ratio and
// flag a value that shows where a text came from. A test then sets moments, whose signs decide
// which side is in tension, calls the driver once and reads the stores. Stage 0 is the final
// section, 1 the precast one and 2 the middle one. The call also clears source keys, so each case
// starts from a new MessageRun.
struct MessageRun {
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    MessageRun() {
        data.m_nKind = 1;
        data.m_nShape = 0;
        data.m_bCrossBeam = 1;
        data.m_nPJMode = 1;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        beamres::BottomTotal(result) = 800;
        beamres::SideTotal(result, 1) = 310;
        beamres::SideTotal(result, 2) = 420;
        beamres::SideTotal(result, 3) = 530;
        beamres::TendonTotal(result, 0) = 650;
        beamres::TendonTotal(result, 1) = 150;
        beamres::TendonPlacement(result) = -1;
        driver.m_dRhoMinC[0] = 0.0025;
        driver.m_dRhoMinC[1] = 0.002;
        driver.m_dRhoMinC[2] = 0.003;
        for (int stage = 0; stage < 3; ++stage) {
            CVarStore& wan = Wan(stage);
            wan.SetVar(kChaoJinLa, "", "%d", 1);
            wan.SetVar(kChaoJinYa, "", "%d", 0);
            wan.SetVar(kGouZaoLa, "", "%d", 0);
            wan.SetVar(kGouZaoYa, "", "%d", 1);
            wan.SetVar(kAsText, "", "%s", "As=777mm^2~");
        }
    }
    CVarStore& Wan(int stage) { return beamres::Bending(beamres::Stage(result, stage)); }
    CVarStore& Jn(int stage) { return beamres::Shear(beamres::Stage(result, stage)); }
};

// Raw flags are stored by tension and compression, and the reader needs bottom and top. The
// fixture sets the over-reinforcement flag on the tension side and the minimum flag on the
// compression side, so a swapped mapping shows up in both.
TEST(SdCompositeMessages, StageSidesBySignWithTheMinimumTexts) {
    MessageRun run;
    CLiangJMData& d = run.data;
    // Stage 1 bottom in tension, stage 2 (M1G + M1G′ + M1Q′) and the final
    // stage top in tension.
    d.m_dM1G[0] = 100, d.m_dM1Q[0] = 20;
    d.m_dM1G[1] = -130, d.m_dM1Q[1] = -10;
    d.m_dM2G = -80, d.m_dM2Q = -90;
    ASSERT_EQ(run.driver.ResetPeiJinMsg_DH(), 1);

    CVarStore& precast = run.Wan(1);
    EXPECT_EQ(precast[kChaoJinXia], "1");
    EXPECT_EQ(precast[kChaoJinShang], "0");
    EXPECT_EQ(precast[kGouZaoShang], "1");
    EXPECT_EQ(precast[kAsXiaText], "A`s~=800mm^2~");
    // The top is the compression side here and its minimum flag is 1, so the text names the
    // section and adds the ratio. Stage 1 reads m_dRhoMinC[1] = 0.002, printed as 0.20%.
    EXPECT_EQ(precast[kAsShangText], "预制截面按构造配筋A`s~=310mm^2~，配筋率ρ=ρ`min~=0.20%\n");
    // Once mapped, the source keys read as empty, so a second call would find nothing to map.
    EXPECT_EQ(precast[kChaoJinLa], "");
    EXPECT_EQ(precast[kAsText], "");

    CVarStore& middle = run.Wan(2);
    EXPECT_EQ(middle[kChaoJinXia], "0");  // from the compression side
    EXPECT_EQ(middle[kChaoJinShang], "1");
    // The bottom is now the compression side and takes the minimum text, with 0.003 from index 2
    // printed as 0.30%.
    EXPECT_EQ(middle[kAsXiaText], "叠合后截面按构造配筋A`s~=800mm^2~，配筋率ρ=ρ`min~=0.30%\n");
    EXPECT_EQ(middle[kAsShangText], "A`s~=420mm^2~");  // side 2

    CVarStore& final = run.Wan(0);
    EXPECT_EQ(final[kAsXiaText], "叠合后截面按构造配筋A`s~=800mm^2~，配筋率ρ=ρ`min~=0.25%\n");
    EXPECT_EQ(final[kAsShangText], "A`s~=530mm^2~");  // side 3 of a two-layer beam

    // Bottom in tension everywhere, double reinforcement.
    MessageRun down;
    // Mode 0 is double reinforcement. The compression side then shows its plain area although its
    // minimum flag is still 1. Each of the three moments set here makes one stage positive.
    down.data.m_nPJMode = 0;
    down.data.m_dM2Q = 50;
    down.data.m_dM1Q[0] = 5;
    down.data.m_dM1Q[1] = 5;
    down.driver.ResetPeiJinMsg_DH();
    // Stage 2 keeps the text stored under its own key, 777, instead of the bottom total of 800
    // that the other stages print.
    EXPECT_EQ(down.Wan(2)[kAsXiaText], "As=777mm^2~");  // the stage's own tension text
    EXPECT_EQ(down.Wan(2)[kAsShangText], "A`s~=420mm^2~");
    EXPECT_EQ(down.Wan(0)[kAsShangText], "A`s~=530mm^2~");
    EXPECT_EQ(down.Wan(1)[kAsShangText], "A`s~=310mm^2~");
    // Single reinforcement: stage 2's minimum text.
    MessageRun single;
    single.data.m_dM2Q = 50;
    single.data.m_dM1Q[0] = 5;
    single.data.m_dM1Q[1] = 5;
    single.driver.ResetPeiJinMsg_DH();
    // In this case the stage 2 minimum text writes As, where the precast stage's minimum text
    // writes A`s~.
    EXPECT_EQ(single.Wan(2)[kAsShangText], "叠合后截面按构造配筋As=420mm^2~，配筋率ρ=ρ`min~=0.30%\n");
}

// The placement decides which sides print a tendon area in place of the bar area: 0 the top, 1 the
// bottom, 2 both and -1 neither. Tendon total 0 (650) belongs to the bottom and total 1 (150) to
// the top, so placement 0 gives 800 below and 150 above.
TEST(SdCompositeMessages, TendonFormsByPlacement) {
    struct Case {
        int placement;
        const char* bottom;  // stage 1, bottom in tension
        const char* top;     // stage 1 top text (double reinforcement)
    };
    for (const Case& c : {Case{0, "A`s~=800mm^2~", "A`p~=150mm^2~"}, Case{1, "A`p~=650mm^2~", "A`s~=310mm^2~"},
                          Case{2, "A`p~=650mm^2~", "A`p~=150mm^2~"}, Case{-1, "A`s~=800mm^2~", "A`s~=310mm^2~"}}) {
        MessageRun run;
        // Double reinforcement keeps the top text to a bare area. In single mode the minimum flag
        // would add the section name and ratio.
        run.data.m_nPJMode = 0;
        run.data.m_dM1Q[0] = 10;
        run.data.m_dM2Q = 10;
        beamres::TendonPlacement(run.result) = c.placement;
        run.driver.ResetPeiJinMsg_DH();
        EXPECT_EQ(run.Wan(1)[kAsXiaText], c.bottom) << c.placement;
        EXPECT_EQ(run.Wan(1)[kAsShangText], c.top) << c.placement;
        EXPECT_EQ(run.Wan(0)[kAsXiaText], c.bottom) << c.placement;
    }
}

TEST(SdCompositeMessages, StageTorsionOfFlangedShapes) {
    // Numbers the texts by section part, so a result such as Avt3 shows which part it was taken
    // from. It must run before the driver call, which reads these keys.
    auto prepare = [](MessageRun& run, int stage) {
        CVarStore& jn = run.Jn(stage);
        for (int part = 1; part <= 3; ++part) {
            jn.SetVar("JianNiu.RTF.Avt" + std::to_string(part), "", "Avt%d", part);
            jn.SetVar("JianNiu.RTF.Ast" + std::to_string(part), "", "Ast%d", part);
        }
        jn.SetVar("JianNiu.bGouZaoNiuGJLa", "", "%d", 1);
        jn.SetVar("JianNiu.bGouZaoNiuGJYa", "", "%d", 0);
    };
    struct Case {
        int shape;
        double moment;  // sign of both stages
        const char* upperStirrups;
        const char* lowerStirrups;  // stage 1; "" when the row is not written
        const char* finalLower;     // stage 0
    };
    // Part 1 follows the tension side and part 3 the compression side. For shape 1 a moment of 100
    // puts Avt3 above and Avt1 below, and -100 swaps them. Shape 2 has no lower row. Shape 7 has
    // one only in the precast stage under a positive moment.
    for (const Case& c : {Case{1, 100, "Avt3", "Avt1", "Avt1"}, Case{1, -100, "Avt1", "Avt3", "Avt3"},
                          Case{2, 100, "Avt3", "", ""}, Case{7, 100, "Avt3", "Avt1", ""},
                          Case{7, -100, "Avt1", "", ""}}) {
        MessageRun run;
        run.data.m_nShape = c.shape;
        run.data.m_dM1G[0] = c.moment;
        run.data.m_dM2G = c.moment;
        run.data.m_dM2Q = 0;
        // Torsion is given to both load phases, so both the precast and the final stage have
        // torsion texts to map.
        run.data.m_dT1G[0] = 5;
        run.data.m_dT2G = 5;
        prepare(run, 1);
        prepare(run, 0);
        run.driver.ResetPeiJinMsg_DH();
        const std::string label = std::to_string(c.shape) + "/" + std::to_string(c.moment);
        EXPECT_EQ(run.Jn(1)[kJNAvtShang], c.upperStirrups) << label;
        EXPECT_EQ(run.Jn(1)[kJNAvtXia], c.lowerStirrups) << label;
        // Part 2 is the web, so its text stays the same whichever side is in tension.
        EXPECT_EQ(run.Jn(1)[kJNAstText], "Ast2") << label;
        EXPECT_EQ(run.Jn(1)["JianNiu.RTF.Avt1"], "") << label;
        // The minimum stirrup flags follow the moment as well: the top takes the compression flag
        // 0 when the moment is positive and the tension flag 1 when it is negative.
        EXPECT_EQ(run.Jn(1)["JianNiu.bGouZaoNiuGJShang"], c.moment > 0 ? "0" : "1") << label;
        EXPECT_EQ(run.Jn(0)[kJNAvtXia], c.finalLower) << label;
        EXPECT_EQ(run.Jn(0)[kJNAstText], "Ast2") << label;
    }
    // A rectangular composite beam: nothing for the precast stage, only the
    // web text for the final one.
    MessageRun rect;
    rect.data.m_dT1G[0] = 5;
    prepare(rect, 1);
    prepare(rect, 0);
    rect.driver.ResetPeiJinMsg_DH();
    EXPECT_EQ(rect.Jn(1)[kJNAstText], "");
    // The precast stage of a rectangle is skipped altogether, so its source key survives. In the
    // final stage the sources are cleared although only the web text is written.
    EXPECT_EQ(rect.Jn(1)["JianNiu.RTF.Avt1"], "Avt1");
    EXPECT_EQ(rect.Jn(0)[kJNAstText], "Ast2");
    EXPECT_EQ(rect.Jn(0)[kJNAvtShang], "");
    EXPECT_EQ(rect.Jn(0)["JianNiu.RTF.Avt3"], "");
}

// The totals are copied to the text keys under new names. The shear total starts in the shear
// store but ends in the bending totals, which is why it is read from there.
TEST(SdCompositeMessages, TotalsKeys) {
    MessageRun run;
    run.data.m_bYYL = 1;
    CBeamYYLData yyl;
    run.data.m_pYYLData = &yyl;
    // Placement 2 puts tendons on both sides, so both the top and the bottom tendon totals are
    // expected in the output.
    beamres::TendonPlacement(run.result) = 2;
    CVarStore& totals = beamres::BendingTotals(run.result);
    totals.SetVar(kTopAsZong1, "", "%s", "As=310mm^2~");
    totals.SetVar(kTopAsZong2, "", "%s", "As=420mm^2~");
    totals.SetVar(kTopAsZong3, "", "%s", "As=530mm^2~");
    totals.SetVar(kAsXiaZong, "", "%s", "As=800mm^2~");
    totals.SetVar(kTopApZong, "", "%s", "A`p~=150mm^2~");
    totals.SetVar(kBotApZong, "", "%s", "A`p~=650mm^2~");
    totals.SetVar(kChaoJinLa, "", "%d", 1);
    beamres::ShearTotals(run.result).SetVar(kJNAvZong, "", "%s", "Av=480mm^2~/m");
    run.driver.ResetPeiJinMsg_DH();
    EXPECT_EQ(totals["Wan.RTF.TopAs1"], "As=310mm^2~");
    EXPECT_EQ(totals["Wan.RTF.TopAs3"], "As=530mm^2~");
    EXPECT_EQ(totals[kAsXiaText], "As=800mm^2~");
    EXPECT_EQ(totals["Wan.RTF.TopAp"], "A`p~=150mm^2~");
    EXPECT_EQ(totals["Wan.RTF.BotAp"], "A`p~=650mm^2~");
    EXPECT_EQ(totals[kJNAvText], "Av=480mm^2~/m");
    EXPECT_EQ(totals[kChaoJinLa], "");
    // One layer: no third top key.
    MessageRun one;
    one.data.m_bCrossBeam = 0;
    // The third top total is filled in on purpose, to show that the layer flag decides and not
    // whether a value is present.
    beamres::BendingTotals(one.result).SetVar(kTopAsZong3, "", "%s", "x");
    one.driver.ResetPeiJinMsg_DH();
    EXPECT_EQ(beamres::BendingTotals(one.result)["Wan.RTF.TopAs3"], "");
    // With one layer the final top is side 2, so the area is 420 instead of 530. The ratio still
    // comes from stage 0, 0.0025 printed as 0.25%.
    EXPECT_EQ(one.Wan(0)[kAsShangText], "叠合后截面按构造配筋A`s~=420mm^2~，配筋率ρ=ρ`min~=0.25%\n");
}

}  // namespace composite_messages_test
