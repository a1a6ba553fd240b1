// The pile calculation data built from a scheme, and for the pile
// calculation proper from the bent calculation's exchange files.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangmao.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <sectiondesign/custom_jm_data.h>

#include "pile_samples.h"
#include "scratch_folder.h"

namespace pdqw_to_js_data_test {

// One cap on the first segment of the first platform with one pile under
// it; natural ground and excavation at -10 over strata of 5 and 40 m, a
// backfill level of -4 from the front line on, reference -20.
struct Scheme {
    CPDQWGongCheng project;
    CPDQWFangAn scheme;
    // Both pointers are borrowed from objects inside scheme, so they are valid just as long as
    // this Scheme, and a copied Scheme would still point at the first one's segment and pile.
    CPDQWJieGouDuan* segment = nullptr;
    CPDQWZhuang* pile = nullptr;

    Scheme() {
        CPDQWFAData& data = *scheme.Data;
        segment = data.ZT[0]->JGD[0].get();
        // The cap level 2.0 becomes the pile top. With the toe at DBG = -28.0 the length is 2.0 +
        // 28.0 = 30.0, the m_fL the tests expect.
        segment->AddZhuangMao(1, 1, nullptr)->LEVEL = 2.0;
        pile = segment->AddZhuang(0, nullptr);
        pile->SetType(PDQW_ZHUANG_PHC);
        pile->sect.B = 600;
        pile->sect.H = 400;
        pile->DBG = -28.0;
        // The natural ground and the excavation get the same flat line. The cast is there because
        // a braced list in a range-for needs one element type, and TRPM has its own type that also
        // carries the strata.
        for (CPDQWDMX* ground : {static_cast<CPDQWDMX*>(&data.TRPM), &data.KWPM}) {
            ground->X0 = -50;
            ground->Y0 = -10;
            ground->NUM = 1;
            ground->DX = {300};
            ground->DY = {0};
        }
        data.TRPM.SetDiCengNum(2);
        // One ground segment (NUM = 1) has two end points, so both control points get the same
        // strata. From -10 the thicknesses 5.0 and 40.0 put the layer bottoms at -15 and -55.
        for (int p = 0; p < 2; ++p) {
            data.TRPM.KZD[static_cast<std::size_t>(p)].DiCeng[0].HouDu = 5.0;
            data.TRPM.KZD[static_cast<std::size_t>(p)].DiCeng[1].HouDu = 40.0;
        }
        // The m values equal the thicknesses here, 5 and 40, while the fill has 2.5, so a check on
        // m tells the fill from the strata.
        data.TRPM.BZDC[0].m = 5.0;
        data.TRPM.BZDC[1].m = 40.0;
        data.TRPM.HTTDC.m = 2.5;
        data.HTPM.X0 = -50;
        data.HTPM.Y0 = -4;
        data.HTPM.NUM = 2;
        data.HTPM.DX = {50, 200};
        data.HTPM.DY = {0, 0};
        // JXM places the virtual mudline between this reference level and the backfill at -4: -20
        // + 0.5 * 16 = -12, and with ratio 1.0 it is -20 + 16 = -4.
        data.BottomLevel = -20;
        data.JXM = 0.5;
        project.ShuiWei[2].GaoCheng = 3.25;
        project.ZhongYaoXingXiShu = 1.1;
    }
};

// Names go into a set because directory iteration has no fixed order; two listings then compare
// equal exactly when the same entries exist. File contents are not compared.
std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(PcPileData, SegmentWithoutPilesChangesOnlyPointersAndFlagP) {
    Scheme s;
    s.segment->Z.clear();
    CJsBase_Zhuang z;
    // The copy is taken before the call, so it holds the state the refused conversion has to leave
    // behind, apart from the fields set below.
    CJsBase_Zhuang expected(z);
    // G_bCustomRC is shared by the whole test program, so the old value is put back as soon as the
    // call returns.
    const int saved = G_bCustomRC;
    G_bCustomRC = 1;
    EXPECT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 0);
    G_bCustomRC = saved;
    expected.m_PJ.m_nFlagP = 1;
    EXPECT_EQ(z.m_pGongCheng, &s.project);
    EXPECT_EQ(z.m_pFangAn, &s.scheme);
    // The saved text stands for all stored fields at once. The two model pointers are compared by
    // address above.
    EXPECT_EQ(pile_samples::Bytes(z, &CJsBase_Zhuang::SaveData),
              pile_samples::Bytes(expected, &CJsBase_Zhuang::SaveData));
}

TEST(PcPileData, BuiltFromTheModelWithTheVirtualMudline) {
    Scheme s;
    CJsBase_Zhuang z;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 1);
    EXPECT_FLOAT_EQ(z.m_fImportance, 1.1f);
    EXPECT_EQ(z.m_ShuiWei[2].GaoCheng, 3.25);
    EXPECT_EQ(z.m_fCd, 0.73f);
    EXPECT_EQ(z.m_fDingBG, 2.0f);
    EXPECT_EQ(z.m_fModelDingBG, 2.0f);
    EXPECT_FLOAT_EQ(z.m_fL, 30.0f);
    EXPECT_FLOAT_EQ(z.m_fModelL, 30.0f);
    EXPECT_EQ(z.m_Zhuang.GetType(), PDQW_ZHUANG_PHC);
    // Below the backfill: the fill, then the two strata with their
    // parameters from the standard layers.
    ASSERT_EQ(z.GetNumTuCeng_HuiTian(), 3);
    EXPECT_FLOAT_EQ(z.GetNiMianBG_HuiTian(), -4.0f);
    // The fill reaches from -4 down to the natural ground at -10; the strata below it end at -15
    // and -55, so index 2 is the last layer.
    EXPECT_FLOAT_EQ(z.m_fDiBG_HuiTian[0], -10.0f);
    EXPECT_FLOAT_EQ(z.m_fDiBG_HuiTian[2], -55.0f);
    EXPECT_EQ(z.GetMTuCeng_HuiTian(0), 2.5f);
    EXPECT_EQ(z.GetMTuCeng_HuiTian(2), 40.0f);
    // The virtual mudline halfway from -4 down to the reference -20 cuts
    // the first stratum.
    EXPECT_FLOAT_EQ(z.GetNiMianBG(), -12.0f);
    // The fill lies wholly above -12 and drops out, so index 0 is now the first stratum. Its
    // remaining part runs from -12 to -15, which is 3.0 thick, and it keeps its m of 5.
    ASSERT_EQ(z.GetNumTuCeng(), 2);
    EXPECT_FLOAT_EQ(z.GetThickTuCeng(0), 3.0f);
    EXPECT_EQ(z.GetMTuCeng(0), 5.0f);
    EXPECT_FLOAT_EQ(z.m_fDiBG[1], -55.0f);
    EXPECT_EQ(CJsBase_Zhuang::GetDiCengID(z.GetNiMianBG(), z.m_ZK), 0);
    // The last layer ends at -55, so a level of -56 lies in no layer and gives -1.
    EXPECT_EQ(CJsBase_Zhuang::GetDiCengID(-56.0f, z.m_ZK), -1);

    // Ratio 1: the virtual mudline is the backfill profile.
    s.scheme.Data->JXM = 1.0;
    // The same object is converted again, so the two layers of the first run must be replaced by
    // three and not added to.
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 1);
    EXPECT_FLOAT_EQ(z.GetNiMianBG(), -4.0f);
    EXPECT_EQ(z.GetNumTuCeng(), 3);
    CPDQWDMX same;
    CJsBase_Zhuang::Form_NiMianXian_JiaXiang(same, s.scheme.Data->HTPM, -20.0f, 1.0f);
    EXPECT_EQ(same.DY, s.scheme.Data->HTPM.DY);
    EXPECT_EQ(same.Y0, -4.0);
}

TEST(PcPileData, SteelPipeWallsAndSquarePiles) {
    Scheme s;
    s.pile->SetType(PDQW_ZHUANG_GANGGUAN);
    // Outer 800 and inner 760 give the nominal wall (800 - 760) / 2 = 20, which stays m_fBiHouSGQ
    // even when the wall varies along the pile.
    s.pile->sect.B = 800;
    s.pile->sect.H = 760;
    s.pile->BJM = 1;
    s.pile->BJMNUM = 2;
    s.pile->s[0] = 8.0;
    s.pile->s[1] = 16.0;
    s.pile->t[0] = 16.0;
    s.pile->t[1] = 12.0;
    CJsBase_Zhuang z;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 1);
    EXPECT_EQ(z.m_fBiHouSGQ, 20.0f);
    // With BJM on, the calculation wall comes from t and not from the section. 12.0 is both the
    // last and the thinnest of the two entries.
    EXPECT_EQ(z.m_fBiHouJS, 12.0f);
    EXPECT_EQ(z.m_fEs, 20.6f);
    // Without the varying wall the calculation wall must return from 12 to the nominal 20,
    // although z still holds the earlier result.
    s.pile->BJM = 0;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 1);
    EXPECT_EQ(z.m_fBiHouJS, 20.0f);

    s.pile->SetType(PDQW_ZHUANG_FANG);
    // The flag is set on purpose on a square pile: the converted pile must have BJM at 0, because
    // the varying wall belongs to steel pipes.
    s.pile->BJM = 1;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 0), 1);
    EXPECT_EQ(z.m_fCd, 1.5f);
    EXPECT_EQ(z.m_Zhuang.BJM, 0);
}

TEST(PcPileData, PileCalculationTakesTheStoredSupportAndForcesThroughMemory) {
    Scheme s;
    CPDQWZhuang second(*s.pile);
    second.XOFF = 0.5;
    // The segment needs a second pile so that pile index 1 exists; the loop below converts both.
    ASSERT_NE(s.segment->AddZhuang(0, &second), nullptr);
    winport_test::ScratchFolder work;
    const std::string savedWork = G_strWorkPath;
    // With the work path on the scratch folder, a file that the conversion leaves there shows up
    // in the listing compared below.
    G_strWorkPath = work.path();

    CGzJs_Liang_To_Pile bent;
    bent.m_strFileStem = work.File("bent");
    for (int k = 0; k < 2; ++k) {
        auto pile = std::make_unique<CJsBase_Zhuang>();
        ASSERT_EQ(pile->Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, k), 1);
        pile->m_bSelected = 1;
        pile->m_bCalculated = 1;
        pile->m_nZHNum = 2;
        pile->m_nZHCur = 1;
        // Support and force values differ by pile, 150 and 151 here and 40 and 41 below, so
        // reading the wrong pile's record is noticed.
        pile->m_fC = 150.0f + k;
        pile->m_ZK.CengShu = 1;  // the bent calculation's own layers
        pile->m_ZK.DiCeng[0].HouDu = 33.0;
        pile->m_NL1[1].m_fGroup1[4] = 40.0f + k;
        bent.m_aZhuang.push_back(std::move(pile));
    }
    ASSERT_EQ(bent.SaveData_ZCS(), 1);
    // Saving the support file cleared the calculated flags, and the force file stores forces for
    // calculated piles. The flag is set again for pile 1, the one read back below.
    bent.m_aZhuang[1]->m_bCalculated = 1;
    ASSERT_EQ(bent.SaveData_ZNL(), 1);
    const auto before = Listing(work.path());

    CJsBase_Zhuang z;
    // With this flag at 0 the conversion takes the stored support data and forces found under
    // m_strFileStem_GJ, instead of building everything from the scheme.
    z.m_bPaiJiaZhuang = 0;
    z.m_strFileStem_GJ = bent.m_strFileStem;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 1), 1);
    EXPECT_EQ(Listing(work.path()), before);
    EXPECT_EQ(z.m_fC, 151.0f);
    ASSERT_EQ(z.GetNumTuCeng(), 1);  // not rebuilt
    EXPECT_EQ(z.GetThickTuCeng(0), 33.0f);
    EXPECT_EQ(z.m_nZHNum, 2);
    EXPECT_EQ(z.m_NL1[1].m_fGroup1[4], 41.0f);

    // Without files: default forces of the sizes held, layers rebuilt.
    z.m_strFileStem_GJ = work.File("none");
    z.m_NL1.resize(3);
    // A stale force that has to be gone after the conversion, while the resized count of 3 has to
    // stay.
    z.m_NL1[1].m_fGroup1[4] = 5.0f;
    ASSERT_EQ(z.Pdqw_to_JsData(&s.project, &s.scheme, 0, 0, 1), 1);
    EXPECT_EQ(z.m_NL1.size(), 3u);
    EXPECT_EQ(z.m_NL1[1].m_fGroup1[4], 0.0f);
    // Two layers again, the strata cut at -12, in place of the single 33.0 layer that came from
    // the file.
    EXPECT_EQ(z.GetNumTuCeng(), 2);
    G_strWorkPath = savedWork;
}

TEST(PcPileData, DistanceToTheFrontLineSumsThePlatformsBefore) {
    Scheme s;
    CPDQWFAData& data = *s.scheme.Data;
    CPDQWJieGouDuan& rear = *data.ZT[1]->JGD[0];
    rear.AddZhuangMao(1, 1, nullptr)->LEVEL = 2.0;
    CPDQWZhuang* pile = rear.AddZhuang(0, nullptr);
    pile->YOFF = 0.2;
    // Computes the pile head coordinates from the offsets; pile->Y is read below and has to be up
    // to date by then.
    rear.CalZhuangDingZB();
    // The platform in front contributes its own width and the gap SSF[0] behind it.
    const double before = data.ZT[0]->GetDY() + data.SSF[0];
    EXPECT_NEAR(CJsBase_Zhuang::GetDisToMTQYX(&s.scheme, 1, 0, 0), before + pile->Y, 1e-4);
    // A raking pile adds YOFF again on a Y that already holds it, and the
    // axis offset at half its height.
    pile->ZZ = 0;
    // At 90 degrees the whole rake runs along Y. PB = 4 means 1 across for 4 down, so half of the
    // 30 m height adds 15 / 4 = 3.75.
    pile->ALFA = 90;
    pile->PB = 4;
    EXPECT_NEAR(CJsBase_Zhuang::GetDisToMTQYX(&s.scheme, 1, 0, 0), before + pile->Y + 0.2 + (2.0 + 28.0) * 0.5 / 4,
                1e-4);
    // Indices that lead to no pile return 0: first a platform without one, then a second pile in a
    // segment that has one.
    EXPECT_EQ(CJsBase_Zhuang::GetDisToMTQYX(&s.scheme, 2, 0, 0), 0.0f);
    EXPECT_EQ(CJsBase_Zhuang::GetDisToMTQYX(&s.scheme, 1, 0, 1), 0.0f);
}

TEST(PcPileData, LayerAtALevelAndTheLayersCutThere) {
    CPDQWBZZK borehole;
    borehole.DingGaoCheng = -5.0;
    borehole.CengShu = 3;
    borehole.DiCeng[0].HouDu = 2.0;
    borehole.DiCeng[1].HouDu = 3.0;
    borehole.DiCeng[2].HouDu = 10.0;
    struct Case {
        float level;
        int id;
    } cases[] = {{-5.0f, 0}, {-6.0f, 0}, {-7.0f, 1}, {-8.0f, 1}, {-10.0f, 2}, {-19.0f, 2}, {-20.0f, -1}, {-25.0f, -1}};
    // The layer bottoms are -7, -10 and -20. A level exactly on a boundary belongs to the layer
    // below it, so -7 gives 1, and the bottom of the last layer already gives -1.
    for (const Case& c : cases) EXPECT_EQ(CJsBase_Zhuang::GetDiCengID(c.level, borehole), c.id) << c.level;

    CPDQWBZDC_CS params[15], out[15];
    for (int i = 0; i < 3; ++i) params[i].m = 10.0 * (i + 1);
    CPDQWBZZK cut;
    // The level -8 lies in the second layer, between -7 and -10, leaving 2.0 of it and the whole
    // third. The parameters move up with their layers, so out[0] takes params[1].
    ASSERT_EQ(CJsBase_Zhuang::GetDiCengPara(-8.0f, borehole, params, cut, out), 2);
    EXPECT_EQ(cut.DingGaoCheng, -8.0);
    EXPECT_NEAR(cut.DiCeng[0].HouDu, 2.0, 1e-6);
    EXPECT_EQ(cut.DiCeng[1].HouDu, 10.0);
    EXPECT_EQ(out[0].m, 20.0);
    EXPECT_EQ(out[1].m, 30.0);
    calcframe::ResetMessageState();
    // Below the last bottom nothing is left: the count goes from the earlier 2 to 0, but the top
    // level is still set to the requested one.
    EXPECT_EQ(CJsBase_Zhuang::GetDiCengPara(-30.0f, borehole, params, cut, out), 0);
    EXPECT_EQ(cut.CengShu, 0);
    EXPECT_EQ(cut.DingGaoCheng, -30.0);
}

}  // namespace pdqw_to_js_data_test
