// Ledger beams by JTJ 267-98: b 300, h 1000, as 60 (h0 940), a′s 40, top
// part 500 × 150, ledge flange 800 × 200, no tension flange, fc 14.3,
// fy = fy′ 360, Es 2e5.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <sectiondesign/pj_beam_hualan.h>

#include "coderules/cr_beams.h"

namespace {

// Checks the bending design of ledger beams in two code editions against hand-worked results.
// Prepare and Prepare2011 load the same section; a test then runs Bent_DJ or Bent_SJ and reads the
// areas, flags and formatted texts left on the beam object. The order is Ini, Inject, set_value
// and then the design, and a beam is reused by calling set_value and the design again. Expected
// areas come from stacked compression blocks: top part, ledge flange, web.
void Prepare(PJ_BEAM_HuaLan_GangGong98& beam, float moment, float topHeight = 150,
             float rouMinYaPercent = 0.2f) {
    beam.Ini(30, 3, 1, 0, rouMinYaPercent, 0, 0, 60, 40, BEAM_ORDINARY, JM_LEDGER_1);
    crtest::Inject(beam, crtest::C30Hrb400());
    beam.set_value(moment, 0, 0, 300, 1000, 300, 0, 800, 200, 500, topHeight, 1, 1.0f, 0);
}

TEST(CrLedger98, SectionQuantities) {
    PJ_BEAM_HuaLan_GangGong98 beam;
    Prepare(beam, 600e6f);
    // ξb = 0.8/(1 + 360/(0.0033·2e5)) = 0.517647, and αsb = ξb(1 − ξb/2) = 0.383668.
    EXPECT_NEAR(beam.Ksaib, 0.517647, 1e-6);
    EXPECT_NEAR(beam.Alfasb, 0.383668, 1e-6);
    EXPECT_NEAR(beam.xb, 486.588, 1e-3);
    // xb = ξb·940 is measured from the top face; xbRest takes off the 150 top part and so limits
    // the zone below it.
    EXPECT_NEAR(beam.xbRest, 336.588, 1e-3);
    EXPECT_EQ(beam.bLowFlange, 0);
    EXPECT_EQ(beam.JieMian_Shape(), 4);
    float r = 0;
    beam.Get_JMhw(r);
    EXPECT_FLOAT_EQ(r, 940.0f / 300);
}

// Equilibrium of the rectangular stress block about the tension steel:
// the compressed blocks carry fy·As and their moment is M.
struct Block {
    double width, height, top;  // top: depth of its upper edge
};

// The moment sum uses only the blocks and M, so it proves the hand-worked ξ; the force sum then
// ties the same blocks to beam.As.
void ExpectEquilibrium(const PJ_BEAM_HuaLan_GangGong98& beam, std::initializer_list<Block> blocks,
                       double M) {
    double force = 0, moment = 0;
    for (const Block& block : blocks) {
        const double f = 14.3 * block.width * block.height;
        force += f;
        // For the 500 × 150 top part the arm is 940 − 0 − 75 = 865.
        moment += f * (940 - block.top - block.height / 2);
    }
    EXPECT_NEAR(force / (360.0 * beam.As), 1, 1e-5);
    EXPECT_NEAR(moment / M, 1, 1e-5);
}

TEST(CrLedger98, SingleReinforcementCases) {
    {
        PJ_BEAM_HuaLan_GangGong98 beam;
        // M1 = 14.3·500·150·865 is what the full top part carries. At 600 kN·m the zone is only
        // 0.099967·940 = 94 mm deep.
        Prepare(beam, 600e6f);  // below M1 927.7125 kN·m: top part
        beam.Bent_DJ();
        EXPECT_NEAR(beam.As, 1866.34, 0.05);
        EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.100");
        ExpectEquilibrium(beam, {{500, 0.099967 * 940, 0}}, 600e6);
    }
    {
        PJ_BEAM_HuaLan_GangGong98 beam;
        // Mr = 1500 − 927.71 is left for the zone below the top part, and M2 = 14.3·800·200·(790 −
        // 100) is the full ledge flange. The zone goes 66 mm into the 200 mm flange.
        Prepare(beam, 1500e6f);  // Mr 572.29 below M2 1578.72: ledge flange
        beam.Bent_DJ();
        EXPECT_NEAR(beam.As, 5079.27, 0.05);
        ExpectEquilibrium(beam, {{500, 150, 0}, {800, 0.083655 * 790, 150}}, 1500e6);
    }
    {
        PJ_BEAM_HuaLan_GangGong98 beam;
        // Mr = 1672.29 exceeds M2, so the zone reaches the web. Mo = 14.3·(800 − 300)·200·690 =
        // 986.70 kN·m is the share of the ledge overhangs.
        Prepare(beam, 2600e6f);  // web: αs = (Mr − Mo)/(fc·b·(h0 − hH)²) = 0.256066
        beam.Bent_DJ();
        EXPECT_NEAR(beam.As, 9789.99, 0.05);
        EXPECT_EQ(beam.bChaoXian1, 0);
        // The overhangs (800 − 300 = 500 wide) and the web are separate blocks. The web block
        // starts at depth 150 and runs 238 mm, through the ledge and beyond.
        ExpectEquilibrium(beam, {{500, 150, 0}, {500, 200, 150}, {300, 0.301524 * 790, 150}},
                          2600e6);
    }
    {
        PJ_BEAM_HuaLan_GangGong98 beam;
        Prepare(beam, 3000e6f);
        beam.Bent_DJ();
        // The area still follows the full computed depth, not xb: (1072500 + 1430000 +
        // 14.3·300·446.491)/360 = 12272.07. The flag and message are what tell that the section is
        // exceeded.
        EXPECT_NEAR(beam.As, 12272.07, 0.1);
        EXPECT_EQ(beam.bChaoXian1, 1);
        // ξ(h0 − hH) = 790·(1 − √(1 − 2·0.405465)) = 446.491 (exact arithmetic).
        EXPECT_EQ(beam.szMsg[0], "单筋不够: ξ(h0-hf'')=446.491   >   (xb-hf'')=336.588\n");
        EXPECT_EQ(beam.varWan["Wan.bChaoJM"], "1");
    }
    // A top part deeper than xb takes the top-part case for every moment.
    for (float m : {600e6f, 1500e6f, 2600e6f}) {
        PJ_BEAM_HuaLan_GangGong98 beam;
        Prepare(beam, m, 500);
        beam.Bent_DJ();
        float alfas = 0, ksi = 0;
        beam.JS_alfas(m, 500, 940, alfas);
        // The cap matters only at 2600 kN·m, where αs = 0.4115 passes αsb = 0.3837 and As stops at
        // the balanced 9664.18.
        beam.JS_csi(std::min(alfas, beam.Alfasb), ksi);
        EXPECT_NEAR(beam.As, ksi * 14.3f * 500 * 940 / 360, 0.05) << m;
    }
}

TEST(CrLedger98, DoubleReinforcement) {
    PJ_BEAM_HuaLan_GangGong98 beam;
    // With hH 500 above xb = 486.588 the balanced block lies wholly in the top part, so bH alone
    // sets Mu.
    Prepare(beam, 2800e6f, 500);
    beam.Bent_SJ();
    // Balanced top part: Mu = αsb·fc·bH·h0² = 2423.91 kN·m, Asa = 9664.18,
    // As′ = (M − Mu)/((h0 − a′s)·fy′) = 1160.76.
    EXPECT_NEAR(beam.As1, 1160.76, 0.05);
    // fy equals fy′, so the tension steel grows by exactly the compression steel: 9664.18 +
    // 1160.76.
    EXPECT_NEAR(beam.As, 10824.94, 0.1);
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.518");
    EXPECT_EQ(beam.varWan["Wan.RTF.Ksai"], "ξ=x/h`0~=0.518 = ξ`b~=0.518");
    EXPECT_EQ(beam.bGouZao2, 0);
}

TEST(CrLedger98, ZeroCompressionMinimumStillDesignsTheTensionSteel) {
    PJ_BEAM_HuaLan_GangGong98 beam;
    Prepare(beam, 600e6f, 500, 0);
    beam.Bent_SJ();
    // Formerly As 0 and ξ 1.
    EXPECT_NEAR(beam.As, 1866.34, 0.05);
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.100");
    EXPECT_EQ(beam.bGouZao2, 0);
    EXPECT_EQ(beam.As1, 0);
    // The flange and web cases too.
    for (float m : {1500e6f, 2600e6f}) {
        PJ_BEAM_HuaLan_GangGong98 other;
        Prepare(other, m, 150, 0);
        other.Bent_SJ();
        PJ_BEAM_HuaLan_GangGong98 single;
        Prepare(single, m, 150, 0);
        single.Bent_DJ();
        // Both moments are within reach of single reinforcement (web zone 238 mm against 336.588),
        // so Bent_SJ has to agree with Bent_DJ.
        EXPECT_NEAR(other.As, single.As, 0.1) << m;
    }
}

TEST(CrLedger98, HooksReportEveryDetailingFlagWithItsText) {
    PJ_BEAM_HuaLan_GangGong98 fresh;
    EXPECT_EQ(fresh.bHLMsg[0], 1);
    PJ_BEAM_HuaLan_GangGong98 beam;
    Prepare(beam, 600e6f);
    beam.Bent_DJ();
    EXPECT_EQ(beam.if_GZPJ(), 0);  // bHLMsg cleared by the design
    beam.bIMsg[0] = 1;
    beam.szIMsg[0] = "下翼缘抗扭纵筋构造配筋:  配筋率 Us=0.10%   <   Us_min=0.20%\n";
    // Index 1 is left alone, so the byte comparison below also shows that the two flagged texts
    // come out in index order with nothing between them.
    beam.bIMsg[2] = 1;
    beam.szIMsg[2] = "上翼缘抗扭纵筋构造配筋:  配筋率 Us=0.11%   <   Us_min=0.20%\n";
    EXPECT_EQ(beam.if_GZPJ(), 1);
    auto f = calcframe::TextFile::ToMemory();
    beam.Out_GZPJ(f.get());
    auto g = calcframe::TextFile::ToMemory();
    g->Puts(beam.szIMsg[0]);
    g->Puts(beam.szIMsg[2]);
    EXPECT_EQ(f->Bytes(), g->Bytes());
}

}  // namespace

namespace {

// Ini takes one argument more here than in the 1998 class; the set_value list is the same.
void Prepare2011(PJ_BEAM_HuaLan_GangGong2011& beam, float moment, float topHeight = 150,
                 float rouMinYaPercent = 0.2f) {
    beam.Ini(30.0, 3, 3, 1, 0, rouMinYaPercent, 0, 0, 60, 40, BEAM_ORDINARY, JM_LEDGER_1);
    crtest::Inject(beam, crtest::C30Hrb400());
    beam.set_value(moment, 0, 0, 300, 1000, 300, 0, 800, 200, 500, topHeight, 1, 1.0f, 0);
}

TEST(CrLedger2011, PositiveDesignsMatchTheOlderEdition) {
    // α1 = 1 up to C50 and no tendons: the 1998 areas.
    struct Row {
        float M;
        float As;
    };
    for (const Row row : {Row{600e6f, 1866.34f}, Row{1500e6f, 5079.27f}, Row{2600e6f, 9789.99f}}) {
        PJ_BEAM_HuaLan_GangGong2011 beam;
        Prepare2011(beam, row.M);
        beam.Bent_DJ();
        EXPECT_NEAR(beam.As, row.As, 0.05) << row.M;
    }
}

TEST(CrLedger2011, SectionProperties) {
    PJ_BEAM_HuaLan_GangGong2011 beam;
    Prepare2011(beam, 600e6f);
    EXPECT_EQ(beam.bisIShape(), 1);  // hH 150 ≤ max(hf′ 200, 0.2·ξb·h)
    // Gross area: 300·1000 + 200·150 + 500·200 = 430000. GetA(0) is 300·(1000 − 150), the gross
    // area less the top part and the ledge overhangs.
    EXPECT_DOUBLE_EQ(beam.GetA(0), 255000);
    EXPECT_DOUBLE_EQ(beam.GetA(1), 430000);
    beam.Bent_DJ();
    EXPECT_NEAR(beam.As_min, 510, 1e-3);  // GetA(0)·0.2 %
    const double z = beam.Getz();
    // z is measured from the bottom face: (300000·500 + 30000·925 + 100000·750)/430000.
    EXPECT_NEAR(z, 587.791, 1e-3);
    const double upright = beam.GetI(300);
    beam.bZhengWan = 0;
    EXPECT_NEAR(beam.Getz(), 412.209, 1e-3);
    // Clearing bZhengWan moves the origin to the other face: z becomes 1000 − 587.791 and the axis
    // at 300 becomes 700, while the second moment of area must not change.
    EXPECT_NEAR(beam.GetI(1000 - 300) / upright, 1, 1e-12);
    EXPECT_EQ(beam.JieMian_Shape(), 4);
    EXPECT_DOUBLE_EQ(beam.Get_hw(), 940);
}

TEST(CrLedger2011, NegativeMomentIsTheTurnedISection) {
    PJ_BEAM_HuaLan_GangGong2011 ledger;
    Prepare2011(ledger, 900e6f);
    // The moment stays positive; this flag alone carries the sign and has to be cleared before the
    // design call.
    ledger.bZhengWan = 0;
    ledger.Bent_SJ();

    // The same section turned by hand: flanges swapped, the ledge flange at
    // web width, the gross and tension areas as overrides.
    PJ_BEAM_I_GangGong2011 turned;
    turned.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 0, 60, 40, BEAM_ORDINARY, JM_LEDGER_1);
    crtest::Inject(turned, crtest::C30Hrb400());
    // The tension flange is only as wide as the web and the compression flange has no height, so
    // the compressed block is 300 wide.
    turned.set_value(900e6f, 0, 0, 300, 1000, 300, 200, 300, 0, 1, 1.0f, 0);
    // Without these overrides the turned outline would count only 300·1000 = 300000.
    turned.dAreaAll = 430000;
    turned.dAreaLa = 430000;
    turned.Bent_SJ();
    EXPECT_FLOAT_EQ(ledger.As, turned.As);
    EXPECT_FLOAT_EQ(ledger.As1, turned.As1);
    EXPECT_EQ(ledger.Ap, turned.Ap);
    EXPECT_EQ(ledger.Ap1, turned.Ap1);
    EXPECT_EQ(ledger.varWan["Wan.RTF.As"], turned.varWan["Wan.RTF.As"]);
    EXPECT_EQ(ledger.varWan["Wan.Area"], "430000");
    EXPECT_DOUBLE_EQ(ledger.GetA(1), 430000);
    // The next positive design takes the gross areas again.
    ledger.bZhengWan = 1;
    ledger.set_value(900e6f, 0, 0, 300, 1000, 300, 0, 800, 200, 500, 150, 1, 1.0f, 0);
    // The 430000 of the negative design must not carry over into this one.
    EXPECT_DOUBLE_EQ(ledger.GetA(0), 255000);
}

TEST(CrLedger2011, ShapeCodesAndWebHeights) {
    struct Row {
        GouJianJM_TYPE form;
        float hH, hf, hf1;
        int shape;
    };
    // The form decides along with the sizes: the JM_RECT row has flange sizes and still gives 0,
    // and 0/150/200 gives 1 for JM_LEDGER_1 but 3 for JM_LEDGER_2.
    const Row rows[] = {
        {JM_LEDGER_1, 150, 0, 200, 4},  {JM_LEDGER_1, 0, 150, 0, 2},
        {JM_LEDGER_1, 0, 150, 200, 1},  {JM_LEDGER_2, 150, 150, 200, 5},
        {JM_LEDGER_2, 150, 0, 200, 1},  {JM_LEDGER_2, 0, 150, 200, 3},
        {JM_LEDGER_2, 0, 0, 200, 1},    {JM_RECT, 150, 150, 200, 0},
    };
    for (const Row& row : rows) {
        PJ_BEAM_HuaLan_GangGong2011 beam;
        beam.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 0, 60, 40, BEAM_ORDINARY, row.form);
        beam.set_value(1e6f, 0, 0, 300, 1000, 600, row.hf, 800, row.hf1, 500, row.hH, 1, 1.0f, 0);
        EXPECT_EQ(beam.JieMian_Shape(), row.shape) << row.form << " " << row.hH;
        // Indexed by shape code: code 3 loses both flanges, 1000 − 150 − 200 = 650, while codes 0
        // and 4 keep the full h0.
        const double heights[6] = {940, 940 - row.hf1, 1000 - row.hf, 1000 - row.hf - row.hf1,
                                   940, 1000 - row.hf};
        EXPECT_DOUBLE_EQ(beam.Get_hw(), heights[row.shape]) << row.shape;
    }
}

TEST(CrLedger2011, CapacityFollowsTheStackedZone) {
    PJ_BEAM_HuaLan_GangGong2011 beam;
    Prepare2011(beam, 2600e6f);
    beam.Bent_DJ();
    // The web-case design gives back its moment.
    EXPECT_NEAR(beam.GetMu() / 2600e6, 1, 2e-3);
    beam.set_value(600e6f, 0, 0, 300, 1000, 300, 0, 800, 200, 500, 150, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_NEAR(beam.GetMu() / 600e6, 1, 2e-3);
    double ksi = 0, ksib = 0;
    // The last design has ξ near 0.100, far below the balanced value, so the check passes.
    EXPECT_EQ(beam.CheckKsi(ksi, ksib), 1);
}

TEST(CrLedger2011, HooksAndTheZeroCompressionMinimum) {
    PJ_BEAM_HuaLan_GangGong2011 beam;
    beam.iNoMin = 2;  // this edition's ρ′min is 0.002 unless suppressed
    Prepare2011(beam, 600e6f, 500, 0);
    // The rest of the test means nothing with a minimum in force, so it stops here if the
    // suppression failed.
    ASSERT_EQ(beam.rou_min_ya, 0);
    beam.Bent_SJ();
    EXPECT_NEAR(beam.As, 1866.34, 0.05);
    EXPECT_EQ(beam.bGouZao2, 0);
    EXPECT_EQ(beam.if_GZPJ(), 0);
    // The flag alone raises the hook; no text is set with it.
    beam.bIMsg[0] = 1;
    EXPECT_EQ(beam.if_GZPJ(), 1);
}

}  // namespace
