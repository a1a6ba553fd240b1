// The crack-width step: the width of JTS 151-2011 against its closed form,
// the failed state of a width that cannot be formed, the composite stress
// sum by hand, the stage table, the second moment set and the raise of the
// tension steel by the crack width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <sectiondesign/beam_doc_lines.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>

#include "beamkinds/kinds_members.h"

namespace crack_test {

using kinds_members::CrackBeam;

struct Driver {
    // First among the members, so the edition is in force while the others are constructed and
    // destroyed.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    // The driver keeps working on this object's own data and result, so tests can alter run.data
    // between calls. The messages are reset last, which also drops any raised while attaching.
    explicit Driver(CLiangJMData d) : data(std::move(d)) {
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
    }
    // Stands in for the bar selection of a full design, so the crack step can run alone. Text and
    // area are stored as given and not checked against each other; one test pairs "4D25" with a
    // round 2000 mm².
    void Select(int side, const char* bars, double area) {
        beamres::SelectedEdge(result, side).m_szOneEdgePJ = bars;
        beamres::SelectedEdge(result, side).m_dArea = area;
    }
    // A composite member keeps one record per stage; for others the stage is ignored. The
    // reference stays on the live record, so it shows the values of later runs too.
    CBeamSectionResult& Record(int stage = 0) {
        return data.IsComposite() ? beamres::Stage(result, stage) : beamres::Section(result);
    }
    const std::string& Text(const char* key, int stage = 0) { return beamres::Bending(Record(stage))[key]; }
};

TEST(SdStageCrackWidth, ClosedFormOfARectangle) {
    Driver run(CrackBeam());
    run.Select(0, "4D25", 1963.50);
    ASSERT_EQ(run.driver.JiSuan_LieFeng(), 1);
    CBeamSectionResult& rec = run.Record();
    const double h0 = 560, As = 1963.50;
    // The moment is 200 kN·m: 200e6/(0.87·560·1963.5) = 209.07 N/mm².
    const double sigma = 200e6 / (0.87 * h0 * As);
    // The effective tension area is a strip twice as deep as the bar distance, 2·40·300 = 24000
    // mm².
    const double rhote = As / (2 * 40 * 300.0);
    // Cover 30 and diameter 25 add up to 55: 1.5·209.07/200000·55/0.41454 = 0.20804 mm.
    const double w = 1.5 * sigma / 200000 * (30 + 25) / (0.30 + 1.4 * rhote);
    EXPECT_NEAR(sigma, 209.07, 0.01);
    EXPECT_NEAR(rhote, 0.081812, 1e-6);
    EXPECT_NEAR(w, 0.20804, 1e-5);
    EXPECT_NEAR(beamres::SigmaS(rec), sigma, 0.01);
    EXPECT_NEAR(beamres::RhoTe(rec), rhote, 1e-5);
    EXPECT_NEAR(beamres::Wmax(rec), w, 1e-5);
    // Width and stress are judged apart: 0.208 exceeds the limit of 0.200, while 209 N/mm² is well
    // below 335.
    EXPECT_EQ(beamres::WidthOk(rec), 0);
    EXPECT_EQ(beamres::StressOk(rec), 1);
    const std::string& text = run.Text(beamkeys::kLieFengText);
    // A search backwards from position 0 can match only at the start, so the failure mark has to
    // open the text.
    EXPECT_EQ(text.rfind(beamdoc::kFail, 0), 0u) << text;
    EXPECT_NE(text.find("W`max~=0.208mm > W`lim~=0.200mm，不满足!"), std::string::npos) << text;
    EXPECT_NE(run.Text(beamkeys::kStressText).find("σ`sk~=Mk/(0.87h`0~A`s~)=209.07N/mm^2~ ≤ f`yk~=335N/mm^2~。"),
              std::string::npos)
        << run.Text(beamkeys::kStressText);
    EXPECT_EQ(run.Text(beamkeys::kChaoStress), "0");

    // A cover of 60 mm enters as 50.
    run.data.m_dCover[0] = 60;
    run.driver.JiSuan_LieFeng();
    EXPECT_NEAR(beamres::Wmax(rec), 1.5 * sigma / 200000 * (50 + 25) / (0.30 + 1.4 * rhote), 1e-5);
    EXPECT_NEAR(beamres::Wmax(rec), 0.28370, 1e-5);

    // A width equal to the limit passes.
    run.data.m_dCover[0] = 30;
    run.driver.JiSuan_LieFeng();
    // The limit is a float while the width is a double, so the limit may come out a trace smaller.
    // Equality must still pass.
    run.data.m_fWlim = static_cast<float>(beamres::Wmax(rec));
    run.driver.JiSuan_LieFeng();
    EXPECT_EQ(beamres::WidthOk(rec), 1);
    EXPECT_EQ(run.Text(beamkeys::kLieFengText).rfind("W`max~=0.208mm ≤", 0), 0u) << run.Text(beamkeys::kLieFengText);
}

// The bottom design of the first test turned over: grade, cover and bars go to index 1 and the
// moments are negative, so the width must again be 0.20804. The bottom gets much weaker bars,
// which would give another width if that side were read.
TEST(SdStageCrackWidth, TopTensionReadsTheTopSide) {
    Driver run(CrackBeam());
    run.data.m_fM = -250;
    run.data.m_fMq = -200;
    run.data.m_nZJGrade[1] = 2;
    run.data.m_dCover[1] = 30;
    run.Select(1, "4D25", 1963.50);
    run.Select(0, "2D18", 508.9);
    run.driver.JiSuan_LieFeng();
    EXPECT_NEAR(beamres::Wmax(run.Record()), 0.20804, 1e-5);
}

TEST(SdStageCrackWidth, AWidthThatCannotBeFormedFails) {
    Driver run(CrackBeam());
    // No bars means no steel area to divide by. The width is then stored as 0, which alone would
    // look like a pass, so the flag and the failed verdict have to go with it.
    run.Select(0, "", 0);
    run.driver.JiSuan_LieFeng();
    CBeamSectionResult& rec = run.Record();
    EXPECT_EQ(beamres::CrackUncomputed(rec), 1);
    EXPECT_EQ(beamres::WidthOk(rec), 0);
    EXPECT_EQ(beamres::Wmax(rec), 0);
    EXPECT_EQ(run.Text(beamkeys::kLieFengText), std::string(beamdoc::kFail) + "W`max~无法计算，不满足!");
    // Nor does the crack design find an area for it: a failed crack design.
    EXPECT_EQ(run.driver.GetCrackAs(0), -1);
    EXPECT_EQ(run.driver.CalAsByWmax(), 0);
    // Without a crack moment nothing fails.
    run.data.m_fMq = 0;
    run.driver.JiSuan_LieFeng();
    EXPECT_EQ(beamres::CrackUncomputed(rec), 0);
    EXPECT_EQ(beamres::WidthOk(rec), 1);
}

TEST(SdStageCrackWidth, SecondMomentSetKeepsTheLargerWidth) {
    // One second moment lies below the first one's 200 and one above, so each set governs once. A
    // step that simply kept the last width would fail at 150.
    for (float second : {150.0f, 260.0f}) {
        Driver run(CrackBeam());
        run.Select(0, "4D25", 1963.50);
        run.data.m_bSingleM = 0;
        run.data.m_fM1 = 300;
        run.data.m_fMq2 = second;
        Driver alone(CrackBeam());
        alone.Select(0, "4D25", 1963.50);
        alone.data.m_fMq = std::max(200.0f, second);
        alone.driver.JiSuan_LieFeng();
        run.driver.JiSuan_LieFeng();
        EXPECT_DOUBLE_EQ(beamres::Wmax(run.Record()), beamres::Wmax(alone.Record())) << second;
        EXPECT_DOUBLE_EQ(beamres::SigmaS(run.Record()), beamres::SigmaS(alone.Record())) << second;
        // The inputs are put back.
        EXPECT_EQ(run.data.m_fMq, 200.0f);
        EXPECT_EQ(run.data.m_fM, 250.0f);
    }
}

TEST(SdStageCrackWidth, PrestressedBottomTensionSkipsTheUseStage) {
    Driver run(CrackBeam());
    run.Select(0, "4D25", 1963.50);
    run.data.m_bYYL = 1;
    // A marker value: if the step wrote anything to the record, even a zero, the 9 would be gone.
    beamres::Wmax(run.Record()) = 9;
    EXPECT_EQ(run.driver.Cal_LieFeng(), 0);
    EXPECT_EQ(beamres::Wmax(run.Record()), 9);
}

TEST(SdStageCrackSection, ShapesAndComposites) {
    Driver run(CrackBeam());
    cross_liefeng rec;
    // Shape 6 (bottom flange only) is the inverted T with its bottom flange.
    run.data.m_nShape = 6;
    run.data.m_fbf = 700;
    run.data.m_fhf = 120;
    // The arguments after the stage stay the same throughout the test; the stage selects face,
    // depth and flange width.
    run.driver.SetCrackParam(0, 1, rec);
    EXPECT_EQ(rec.type, 3);
    EXPECT_EQ(rec.bf, 700);
    EXPECT_EQ(rec.hf, 120);
    EXPECT_EQ(rec.ea, 0);

    // A two-layer composite beam: stage 0 on side 3, stage 2 on side 2.
    CLiangJMData d = CrackBeam();
    d.m_nKind = 1;
    d.m_bCrossBeam = 1;
    // The two layers differ in width, depth, bar distance and cover, so each expected value can
    // come from one layer only.
    d.m_dLayerB[0] = 400;
    d.m_dLayerH[0] = 150;
    d.m_dLayerB[1] = 500;
    d.m_dLayerH[1] = 100;
    d.m_dAs[2] = 45;
    d.m_dAs[3] = 55;
    d.m_dCover[2] = 35;
    d.m_dCover[3] = 65;
    d.m_dM2G = -100;
    d.m_dM2Q = -100;
    d.m_dM1G[0] = -10;
    d.m_dM1Q[0] = 0;
    d.m_dM1G[1] = -10;
    d.m_dM1Q[1] = 0;
    Driver two(d);
    two.driver.SetCrackParam(0, 1, rec);
    EXPECT_EQ(rec.type, 5);
    EXPECT_EQ(rec.as, 55);
    EXPECT_EQ(rec.c, 50);  // 65 capped
    // At stage 0 the section has its full depth of 850 mm with both layers; stage 2 counts only
    // the first layer, 750 mm, and stage 1 the bare 600 mm beam.
    EXPECT_EQ(rec.h, 600 + 150 + 100);
    EXPECT_EQ(rec.bf, 500);
    EXPECT_EQ(rec.alfa3, 1.5f);
    two.driver.SetCrackParam(2, 1, rec);
    EXPECT_EQ(rec.as, 45);
    EXPECT_EQ(rec.h, 600 + 150);
    EXPECT_EQ(rec.bf, 400);
    EXPECT_EQ(rec.alfa3, 1.0f);
    two.driver.SetCrackParam(1, 1, rec);
    EXPECT_EQ(rec.type, 1);
    EXPECT_EQ(rec.as, 40);
    EXPECT_EQ(rec.h, 600);
    // The ledge fields are the member's own afterwards.
    EXPECT_EQ(two.data.m_fbf2, CLiangJMData().m_fbf2);
}

// The stress is built up over two stages. The first-stage moment acts on the 650 mm beam with h01
// 610, the later ones on the full 800 mm with h0 760.
TEST(SdStageCrackComposite, StressSumByHand) {
    CLiangJMData d = CrackBeam();
    d.m_nKind = 1;
    d.m_fh = 650;
    d.m_dLayerB[0] = 300;
    d.m_dLayerH[0] = 150;
    d.m_dM1Gk[0] = 150;
    d.m_dM1Qk[0] = 0;
    d.m_dM2Gk = 100;
    d.m_dM2Qq = 150;
    Driver run(d);
    run.Select(0, "4D25", 2000);
    run.driver.Cal_LieFeng(0);
    const double h01 = 610, h0 = 760, As = 2000;
    const double k = 1 - h01 / h0;
    // Here k = 1 − 610/760 = 0.1974, so the factor is 0.9416 and 141.32 N/mm² falls to 133.07.
    const double s1 = (1 - 1.5 * k * k) * 150e6 / (0.87 * As * h01);
    // The 250 kN·m are M2Gk 100 plus M2Qq 150.
    const double s2 = 250e6 / (0.87 * As * h0);
    EXPECT_NEAR(s1, 133.065, 1e-3);
    EXPECT_NEAR(s2, 189.050, 1e-3);
    // The two parts are kept separately, in slots 0 and 3, and their sum goes into the stage
    // record.
    EXPECT_NEAR(run.result.m_dCrackSigma[0], s1, 1e-3);
    EXPECT_NEAR(run.result.m_dCrackSigma[3], s2, 1e-3);
    EXPECT_NEAR(beamres::SigmaS(run.Record(0)), s1 + s2, 1e-3);
    cross_liefeng rec;
    run.driver.SetCrackParam(0, 1, rec);
    CJsLieFen2011 calc;
    // The width is formed from the summed stress by the code object itself, with the section
    // parameters the driver sets for stage 0.
    EXPECT_NEAR(beamres::Wmax(run.Record(0)), calc.GetWmax(2, s1 + s2, &rec), 1e-9);
    // The stage formula names both parts.
    Rein_Prop bars;
    run.data.Get_ZJProp(0, bars);
    run.driver.SetVar_LieFeng(0, bars);
    EXPECT_NE(run.Text(beamkeys::kStressText, 0)
                  .find("σ`ls~=(1-1.5(1-(h`01~/h`0~)^2~)M`1Gk~)/(0.87h`0~A`s~)+(M`2Gk~+M`2Qq~)/(0.87h`0~A`s~)="),
              std::string::npos)
        << run.Text(beamkeys::kStressText, 0);

    // Top tension of the use stage: the second-stage moment on the top face.
    Driver top(d);
    top.data.m_dM1Gk[0] = -150;
    top.data.m_dM2Gk = -100;
    top.data.m_dM2Qq = -150;
    top.data.m_dM2G = -100;
    top.data.m_dM2Q = -150;
    top.data.m_dAs[2] = 40;
    top.data.m_dCover[2] = 30;
    top.data.m_nZJGrade[2] = 2;
    top.Select(2, "4D25", 2000);
    top.driver.Cal_LieFeng(0);
    EXPECT_NEAR(beamres::SigmaS(top.Record(0)), s2, 1e-2);
}

TEST(SdStageCrackComposite, StagesChecked) {
    CLiangJMData d = CrackBeam();
    d.m_nKind = 1;
    d.m_dLayerB[0] = 300;
    d.m_dLayerH[0] = 150;
    d.m_dM1Gk[0] = d.m_dM1Gk[1] = 100;
    d.m_dM1Qk[0] = d.m_dM1Qk[1] = 20;
    d.m_dM2Gk = 100;
    d.m_dM2Qq = 100;
    // The second layer's sizes are given in both passes, so the flag alone decides whether stage 2
    // is checked.
    for (int two : {0, 1}) {
        Driver run(d);
        run.data.m_bCrossBeam = two;
        run.data.m_dLayerB[1] = 300;
        run.data.m_dLayerH[1] = 100;
        run.Select(0, "4D25", 1963.5);
        EXPECT_EQ(run.driver.Cal_LieFeng(), 1);
        EXPECT_GT(beamres::Wmax(run.Record(1)), 0);
        EXPECT_GT(beamres::Wmax(run.Record(0)), 0);
        EXPECT_EQ(beamres::Wmax(run.Record(2)) > 0, two == 1);
    }
}

TEST(SdStageCrackDesign, SlabBarBound) {
    // Least area about 90 bars of 12 mm: a beam (100 bars) finds it, a slab
    // of 12 mm bars (1000/12 = 83) does not.
    CLiangJMData d = CrackBeam();
    d.m_fb = 1000;
    d.m_nZJD[0] = 12;
    d.m_fMq = 1386;
    Driver beam(d);
    beam.Select(0, "D12@100", 1131);
    const double area = beam.driver.GetCrackAs(0);
    const double bar = std::numbers::pi * 144 / 4;
    // Both bounds are asserted first. Only an area between 83 and 100 bars of 113.1 mm², that is
    // between 9387 and 11310 mm², can tell the slab's limit from the beam's.
    ASSERT_GT(area, 83 * bar);
    ASSERT_LT(area, 100 * bar);
    Driver slab(d);
    slab.data.m_nKind = 2;
    slab.Select(0, "D12@100", 1131);
    // The slab's search stops at 83 bars and reports −1, and the crack design built on it returns
    // 0.
    EXPECT_EQ(slab.driver.GetCrackAs(0), -1);
    EXPECT_EQ(slab.driver.CalAsByWmax(0), 0);
}

TEST(SdStageCrackDesign, RaisedSteelMeetsTheLimit) {
    CLiangJMData d = CrackBeam();
    d.m_bCrackBack = 1;
    Driver run(d);
    ASSERT_EQ(run.driver.JiSuan(), 1);
    // Must follow JiSuan, because the crack step works on the bars that the design has chosen.
    run.driver.JiSuan_AfterModify();
    // The continuous root of w(As) = 0.2 is 2024.95 mm²; the search stops
    // within 5 mm² above it.
    const double raised = beamres::BottomTotal(run.result);
    EXPECT_GE(raised, 2024.95 - 1e-3);
    EXPECT_LE(raised, 2024.95 + 5);
    EXPECT_EQ(beamres::CrackRaised(run.Record()), 1);
    // The bars have to be chosen again for the raised requirement; the earlier choice could fall
    // short of it.
    EXPECT_GE(run.result.m_XuanJin.m_OneEdge[0].m_dArea, raised);
    EXPECT_LE(beamres::Wmax(run.Record()), 0.2);
    EXPECT_EQ(beamres::WidthOk(run.Record()), 1);
    // Without the back-calculation the width of the designed bars fails.
    Driver plain(CrackBeam());
    ASSERT_EQ(plain.driver.JiSuan(), 1);
    plain.driver.JiSuan_AfterModify();
    EXPECT_EQ(beamres::CrackRaised(plain.Record()), 0);
}

}  // namespace crack_test
