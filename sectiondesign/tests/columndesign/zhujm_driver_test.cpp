// The column design driver: a rectangle against the symmetric
// large-eccentric closed form, the statuses and flags by scenario, what a
// run leaves in the data, the direction and size checks, the shape calls,
// and the caisson design's two direct calls.

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <drawpens/tb_env.h>
#include <materials/material_lookup.h>
#include <sectiondesign/bar_records.h>
#include <sectiondesign/js_liefen.h>
#include <sectiondesign/zhujm_jisuan.h>
#include <sectiondesign/zhujm_result_access.h>

namespace zhujm_driver_test {

// Counts messages equal to the whole text, adding each comparison as 0 or 1. A message that merely
// contains the text does not count.
int Count(const std::string& text) {
    int n = 0;
    for (const auto& m : calcframe::Messages()) n += m.text == text;
    return n;
}

// A driver bound to its own data and result: 400 × 600, as 40, C30,
// HRB400 bars, ρmin 0.5 %, N 800 kN, M 300 kN·m, l0 1 m, ea 0.
struct Column {
    CZhuJMData data;
    CZhuJMResult result;
    CZhuJMJiSuan driver;
    // Sets the global code edition to 2011 for the lifetime of the column and puts the earlier
    // value back afterwards, so tests do not affect each other.
    calcframe::Scoped<int> edition{G_guifan, 2011};

    Column() {
        data.nJMType = 0;
        data.fB = 400;
        data.fH = 600;
        data.asXia = data.asShang = data.asZuo = data.asYou = 40;
        data.nCGrade = 30;
        data.nZJGrade = 3;
        data.nGJGrade = 1;
        data.fRouMin = 0.5f;
        data.fN = 800;
        data.fM1 = 300;
        data.fM2 = 0;
        data.fV1 = data.fV2 = 0;
        data.fL0 = 1;
        data.fEa = 0;
        data.bLieFeng = 0;
        data.bLieFengPJ = 0;
        // The result, its selections and the driver hold plain pointers to members of this struct.
        // They must be set before any calculation, and the struct must stay in place while they
        // are used.
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        // The message log is global. Clearing it here makes the counts and positions in a test
        // start from zero for the newest column.
        calcframe::ResetMessageState();
    }
};

TEST(SdColumnDesignFlow, RectangleIsTheSymmetricLargeEccentricForm) {
    Column c;
    ASSERT_EQ(c.driver.JiSuan(), 1);
    const double N = 800e3, fc = 14.3, b = 400, h0 = 560, as = 40, fy = 360;
    // The depth of the compression zone follows from axial balance alone, because the equal bars
    // of both faces cancel: 800000 / (14.3·400) = 139.86 mm.
    const double x = N / (fc * b);
    // The distance from the force to the tension bars: 375 + 300 − 40 = 635 mm, with no added
    // eccentricity since fEa is 0.
    const double e = 300e6 / N + 300 - as;
    EXPECT_NEAR(x, 139.86, 0.01);
    EXPECT_NEAR(e, 635, 1e-9);
    // Moments about the tension bars: 508.0e6 from the force less 392.1e6 from the concrete leaves
    // 115.9e6 N·mm, and dividing by 360·520 gives 619.36 mm².
    const double As = (N * e - fc * b * x * (h0 - x / 2)) / (fy * (h0 - as));
    EXPECT_NEAR(As, 619.36, 0.01);
    EXPECT_NEAR(c.result.AsReqShang, As, 0.5);
    EXPECT_NEAR(c.result.AsReqXia, As, 0.5);
    EXPECT_EQ(c.result.nJSStatus, 1);
    EXPECT_EQ(c.result.nXJStatus, 1);
    // The selected bars are compared with the closed form, not with the design's own requirement,
    // so an error shared by design and selection would still show.
    EXPECT_GE(c.result.XuanJin.ZJShang.m_dArea, As);
    EXPECT_GE(c.result.XuanJin.ZJXia.m_dArea, As);
    EXPECT_FALSE(c.result.XuanJin.GJ1.m_szPJ.empty());
    EXPECT_EQ(c.result.vsWan["Zhu.Wan.LaYaType"], "大偏压");
}

TEST(SdColumnDesignFlow, WhichBodyRuns) {
    Column c;
    // The calls go through the base reference to show which body runs when a caller knows only the
    // base type.
    CJiSuanBase& base = c.driver;
    EXPECT_EQ(base.CheckData(), 1);
    EXPECT_EQ(base.DrawSGT(nullptr, 0, 0), 1);
    EXPECT_EQ(base.ChengZaiLi_JiSuan(), 1);
    EXPECT_EQ(base.JiSuan(), 1);
    EXPECT_GT(c.result.AsReqShang, 600);  // the driver's design, not the base's 1 alone
    EXPECT_EQ(c.driver.JiSuan_MianJi(), 1);
}

// Sizes no section can have are refused before the design, naming them; a
// size the shape does not use may be 0.
TEST(SdColumnRanges, CheckRefusesImpossibleSizes) {
    const struct {
        void (*change)(CZhuJMData&);
        const char* message;
    } cases[] = {
        {[](CZhuJMData& d) { d.fB = -1; }, "截面宽度B必须大于零，不计算!"},
        {[](CZhuJMData& d) { d.fH = 0; }, "截面高度H必须大于零，不计算!"},
        {[](CZhuJMData& d) { d.fCover = -1; }, "保护层厚度不能小于零，不计算!"},
        {[](CZhuJMData& d) { d.fL0 = -1; }, "计算长度L0必须大于零，不计算!"},
        {[](CZhuJMData& d) {
             d.nJMType = 1;
             d.fD = 0;
         },
         "直径D必须大于零，不计算!"},
    };
    for (const auto& k : cases) {
        Column c;
        k.change(c.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(c.driver.CheckData(), 0) << k.message;
        // Asserted and not just expected, because back() on an empty list in the next line would
        // be undefined.
        ASSERT_FALSE(calcframe::Messages().empty());
        EXPECT_EQ(calcframe::Messages().back().text, k.message);
    }
    Column rectangle;
    rectangle.data.fD = 0;
    EXPECT_EQ(rectangle.driver.CheckData(), 1);
}

TEST(SdColumnDesignFlow, RunLeavesTheDataButTheListedFields) {
    for (int shape : {0, 1, 2, 3}) {
        Column c;
        c.data.nJMType = shape;
        // The ring gets no shear, since shear on a ring is one of the combinations the design
        // declines.
        c.data.fV1 = shape == 2 ? 0 : 50;
        c.data.fV2 = 30;
        if (shape == 2) c.data.fV2 = 0;
        c.data.fM2 = 100;
        c.data.nNeiLiNum = 2;
        // A full copy taken before the run; the comparison below works on this copy.
        CZhuJMData before = c.data;
        c.driver.JiSuan();
        // The fields a run may change, taken from the run.
        before.nNeiLiNum = 0;
        before.nPJFangXiang = c.data.nPJFangXiang;
        before.bHavePeiJin = c.data.bHavePeiJin;
        before.bSideGouZao = c.data.bSideGouZao;
        // Only the fields named here are compared, so a field added to the data has to be added
        // here as well to be covered.
        const auto same = [](const CZhuJMData& a, const CZhuJMData& b) {
            return a.fN == b.fN && a.fM1 == b.fM1 && a.fM2 == b.fM2 && a.fV1 == b.fV1 && a.fV2 == b.fV2 &&
                   a.fB == b.fB && a.fH == b.fH && a.fD == b.fD && a.fd == b.fd && a.fL0 == b.fL0 &&
                   a.bDuiChengPJ == b.bDuiChengPJ && a.nGJZhiShu == b.nGJZhiShu && a.nNeiLiNum == b.nNeiLiNum &&
                   a.fAsFactor == b.fAsFactor && a.nGJJianJu == b.nGJJianJu && a.asXia == b.asXia &&
                   a.asShang == b.asShang && a.nPJFangXiang == b.nPJFangXiang && a.bLieFengPJ == b.bLieFengPJ &&
                   a.nJiSuanType == b.nJiSuanType && a.bHavePeiJin == b.bHavePeiJin;
        };
        EXPECT_TRUE(same(before, c.data)) << shape;
    }
}

TEST(SdColumnDesignFlow, ScenarioStatusesAndFlags) {
    // A combination the shape has no calculation for still returns 1. It is told apart by the flag
    // js, which becomes 1, and by the reason in jssm.
    struct Scenario {
        const char* name;
        int shape;
        float N, M, V1, V2;
        int status;
        const char* js;
        const char* jssm;
    };
    const Scenario scenarios[] = {
        {"rectangle", 0, 800, 300, 0, 0, 1, "0", ""},
        {"rectangle in tension", 0, -300, 100, 40, 40, 1, "0", ""},
        {"circle", 1, 2000, 300, 100, 0, 1, "0", ""},
        {"ring in compression", 2, 3000, 500, 0, 0, 1, "0", ""},
        {"ring with shear", 2, 3000, 500, 100, 0, 1, "1", "此截面不进行压剪计算"},
        {"ring in eccentric tension", 2, -500, 300, 0, 0, 1, "1", "此截面不进行偏拉计算"},
        {"ring in tension with shear", 2, -500, 0, 0, 100, 1, "1", "此截面不进行拉剪计算"},
        {"holed square", 3, 3000, 800, 0, 0, 1, "0", ""},
        {"holed square in eccentric tension", 3, -500, 300, 0, 0, 1, "1", "此截面不进行偏拉计算"},
    };
    for (const Scenario& s : scenarios) {
        Column c;
        c.data.nJMType = s.shape;
        c.data.fB = c.data.fH = 1000;
        // For the holed square fD is the opening of 600 in a side of 1000; for circle and ring it
        // is the outer diameter of 1000.
        c.data.fD = s.shape == 3 ? 600 : 1000;
        c.data.fd = 600;
        c.data.fN = s.N;
        c.data.fM1 = s.M;
        c.data.fV1 = s.V1;
        c.data.fV2 = s.V2;
        c.data.fL0 = 4;
        EXPECT_EQ(c.driver.JiSuan(), s.status) << s.name;
        EXPECT_EQ(c.result.vsWan["Zhu.Wan.JS"], s.js) << s.name;
        EXPECT_EQ(c.result.vsWan["Zhu.Wan.JSSM"], s.jssm) << s.name;
        // Picks the declined cases of tension with a moment. They must fall back to construction
        // steel on the four faces, so the flags add up to 4, without being marked as
        // over-reinforced.
        if (std::string(s.js) == "1" && s.N < 0 && s.M != 0) {
            EXPECT_EQ(c.result.bGouZaoShang + c.result.bGouZaoXia + c.result.bGouZaoZuo + c.result.bGouZaoYou, 4)
                << s.name;
            EXPECT_EQ(c.result.ChaoJin(), 0) << s.name;
        }
        if (s.shape == 2) {
            // No ring case yields a stirrup area, including the two that were given shear.
            EXPECT_EQ(c.result.Av, 0) << s.name;
        }
    }
}

TEST(SdColumnDesignFlow, StatusesOfPrestressAndCrackDesign) {
    struct Scenario {
        // The four expected numbers are separate because the calls report differently. With no
        // crack area JiSuan_MianJi gives -1 while JiSuan gives 1 and leaves the status at 1;
        // missing capacity stays in nJSStatus as -2 although JiSuan returns 1; a failed selection
        // comes back as -100 from JiSuan itself.
        const char* name;
        bool prestressed, crackDesign;
        float N, M, Nq, Mq, wlim;
        int areaValue;    // JiSuan_MianJi
        int value;        // JiSuan
        int checkStatus;  // after JiSuan
        int selectStatus;
    };
    const Scenario scenarios[] = {
        {"ordinary", false, false, 800, 300, 0, 0, 0.2f, 1, 1, 1, 1},
        {"crack design", false, true, 800, 300, 600, 250, 0.2f, 1, 1, 1, 1},
        // No steel keeps the width this small: the ordinary design stands.
        {"crack design without a crack area", false, true, 800, 300, 600, 250, 1e-5f, -1, 1, 1, 1},
        {"prestressed without capacity", true, false, 0, 400, 0, 0, 0.2f, -2, 1, -2, 1},
        {"prestressed tendons not covered", true, false, 2000, 100, 0, 0, 0.2f, 1, -100, 1, -100},
    };
    for (const Scenario& s : scenarios) {
        Column c;
        CColuYYLData tendons;
        // A positive number is required, since the size check refuses a prestressed section
        // without tendons.
        tendons.m_nNum = 4;
        if (s.prestressed) {
            c.data.bYYL = 1;
            c.data.pYYLData = &tendons;
            c.data.fB = c.data.fH = 400;
        }
        c.data.bLieFeng = s.crackDesign;
        c.data.bLieFengPJ = s.crackDesign;
        c.data.fN = s.N;
        c.data.fM1 = s.M;
        c.data.fNq = s.Nq;
        c.data.fMq = s.Mq;
        c.data.fMq2 = 0;
        c.data.fWLim = s.wlim;
        EXPECT_EQ(c.driver.JiSuan_MianJi(), s.areaValue) << s.name;
        EXPECT_EQ(c.driver.JiSuan(), s.value) << s.name;
        EXPECT_EQ(c.result.nJSStatus, s.checkStatus) << s.name;
        EXPECT_EQ(c.result.nXJStatus, s.selectStatus) << s.name;
        if (s.selectStatus != 1) {
            // A failed selection must also reach the user as a message. At least one is asked for,
            // not an exact number.
            EXPECT_GE(Count("选筋失败"), 1) << s.name;
        }
    }
}

TEST(SdColumnDesignFlow, DirectionBySizesOrMoments) {
    struct Case {
        int shape;
        float b, h, M1, M2;
        int direction;
    };
    // Without moments the sizes decide, and a square gives 1. With moments their magnitudes
    // decide, whatever the sizes: 100 against 50 gives 1 even at 400 × 600. The pair 100 and -100
    // gives 0, where comparing signed values would give 1. Circle and ring stay at 1 even with M2
    // alone.
    for (const Case k : {Case{0, 400, 600, 0, 0, 0}, Case{0, 600, 400, 0, 0, 1}, Case{0, 500, 500, 0, 0, 1},
                         Case{0, 400, 600, 100, 50, 1}, Case{0, 400, 600, 50, 100, 0}, Case{0, 400, 600, 100, -100, 0},
                         Case{1, 400, 600, 0, 100, 1}, Case{2, 400, 600, 0, 100, 1}}) {
        Column c;
        c.data.nJMType = k.shape;
        c.data.fB = k.b;
        c.data.fH = k.h;
        c.data.fM1 = k.M1;
        c.data.fM2 = k.M2;
        EXPECT_EQ(c.driver.GetPeiJinFangXiang(), k.direction) << k.b << " " << k.M1 << " " << k.M2;
        // The direction is returned and also written to the data, where the later steps read it.
        EXPECT_EQ(c.data.nPJFangXiang, k.direction);
    }
}

TEST(SdColumnDesignFlow, SizeChecks) {
    Column c;
    // The limit itself passes: 2·297 + 6 = 600. One millimetre more needs 602 and is refused, and
    // the same holds for the top distance below.
    c.data.asXia = 297;  // 2·as + 6 = h
    EXPECT_EQ(c.driver.CheckDataBase(), 1);
    c.data.asXia = 298;
    EXPECT_EQ(c.driver.CheckDataBase(), 0);
    EXPECT_EQ(Count("截面尺寸太小错误!"), 1);
    c.data.asXia = 40;
    c.data.asShang = 298;
    EXPECT_EQ(c.driver.CheckDataBase(), 0);
    c.data.asShang = 40;
    // A negative size is refused even on a rectangle, which has no inner diameter.
    c.data.fd = -1;
    EXPECT_EQ(c.driver.CheckDataBase(), 0);
    EXPECT_EQ(Count("截面尺寸<0错误!"), 1);
    c.data.fd = 600;
    // A prestressed section needs tendons: their total is scaled by (n − 1)/n.
    CColuYYLData tendons;
    tendons.m_nNum = 0;
    c.data.bYYL = 1;
    c.data.pYYLData = &tendons;
    EXPECT_EQ(c.driver.CheckDataBase(), 0);
    EXPECT_EQ(Count("预应力钢筋根数错误!"), 1);
    // A failed check leaves the result as it was.
    c.result.AsReqShang = 12345;
    c.data.bYYL = 0;
    c.data.asXia = 298;
    EXPECT_EQ(c.driver.JiSuan_MianJi(), 0);
    EXPECT_EQ(c.result.AsReqShang, 12345);
}

TEST(SdColumnDesignShapes, BiaxialShearNoticeAndTheGoverningStirrups) {
    Column c;
    // Shear in both directions brings the notice, once per run, and two separate stirrup areas.
    c.data.fV1 = 400;
    c.data.fV2 = 100;
    c.driver.JiSuan();
    EXPECT_EQ(Count("双向受剪受拉压构件，规范无双向受剪承载力公式;\n此处按两个方向分别进行抗剪计算。"), 1);
    ASSERT_GT(c.result.Avx, c.result.Avy);
    EXPECT_EQ(c.result.Av, c.result.Avx);
    // The document prints a single stirrup entry, so the text and description of the governing X
    // direction take the place of those for Y.
    EXPECT_EQ(c.result.vsJian["Zhu.Jian.RTF.Avy"], c.result.vsJian["Zhu.Jian.RTF.Avx"]);
    EXPECT_EQ(c.result.vsJian.Description("Zhu.Jian.RTF.Avy"), "X向箍筋面积计算");
}

TEST(SdColumnDesignShapes, CustomStirrupSteelOnlyChangesTheStirrups) {
    Column c;
    c.data.CustomRC.m_bCustomGJ = 1;
    c.data.CustomRC.m_GJProp.n = 2;
    c.data.CustomRC.m_GJProp.fy = 333;
    c.driver.JiSuan();
    // The custom strength replaces fyv only; the longitudinal bars keep the 360 of grade 3.
    EXPECT_EQ(c.driver.column.fyv, 333);
    EXPECT_EQ(c.driver.column.fy, 360);
}

TEST(SdColumnDesignShapes, ISectionCallsBothForms) {
    for (int symmetric : {1, 0}) {
        Column c;
        c.data.fB = 200;
        c.data.fH = 800;
        c.data.fBfT = c.data.fBfB = 600;
        c.data.fHfT = c.data.fHfB = 120;
        c.data.fN = 1500;
        c.data.fM1 = -1200;
        c.data.fL0 = 2;
        c.data.bDuiChengPJ = symmetric;
        // The shape call is made directly, with the type as an argument, while the type in the
        // data is still that of a rectangle.
        EXPECT_EQ(c.driver.CalColumnI(4, &c.result), 1);
        if (symmetric) {
            // The symmetric form gives one area for both faces. The other form gives two, and the
            // sign of the moment decides which face takes the tension area.
            EXPECT_EQ(c.result.AsReqShang, c.result.AsReqXia);
            EXPECT_DOUBLE_EQ(c.result.AsReqShang, c.driver.columnI.Asx);
        } else {
            // A negative moment puts the bottom in tension.
            EXPECT_DOUBLE_EQ(c.result.AsReqXia, c.driver.columnIUnsym.Asx);
            EXPECT_DOUBLE_EQ(c.result.AsReqShang, c.driver.columnIUnsym.As_ya);
            EXPECT_NE(c.result.AsReqShang, c.result.AsReqXia);
        }
        EXPECT_EQ(c.result.AsReqZuo, 0);
        // The flag reads 1 after the call even when it went in as 0, so a caller who wants unequal
        // faces must set it again before each call.
        EXPECT_EQ(c.data.bDuiChengPJ, 1);
    }
}

TEST(SdColumnDesignSelection, StirrupSpacings) {
    Column c;
    c.data.nGJDia = 10;
    c.data.nGJZhiShu = 2;
    // Two legs of 10 mm have 157.08 mm² together; the areas asked for below are worked back from
    // it.
    const double legs = 2 * std::numbers::pi * 100 / 4;  // mm² of both legs
    struct Case {
        double exact;
        int spacing;
    };
    // The exact spacing is turned into an area, and the chosen one is read back. 75 and 80.5 go
    // down to 70 and 80, which is on the strong side; 65 gives 70 and 450 gives 400, the two ends
    // of the range.
    for (const Case k : {Case{65, 70}, Case{75, 70}, Case{80.5, 80}, Case{450, 400}}) {
        std::string text;
        c.driver.XuanGuJin(static_cast<float>(legs * 1000 / k.exact), text);
        CGuJin stirrups;
        stirrups.m_szPJ = text;
        // The spacing and diameter are filled by Reset from the text, so it must run after each
        // new text and before they are read.
        stirrups.Reset();
        EXPECT_EQ(stirrups.m_nS, k.spacing) << k.exact;
        EXPECT_EQ(stirrups.m_nD, 10);
    }
    std::string text;
    c.driver.XuanGuJin(1000, text);  // 157.08 → 150
    CGuJin stirrups;
    stirrups.m_szPJ = text;
    stirrups.Reset();
    EXPECT_EQ(stirrups.m_nS, 150);
    // No requirement: the widest standard spacing, without dividing by 0.
    c.driver.XuanGuJin(0, text);
    stirrups.m_szPJ = text;
    stirrups.Reset();
    EXPECT_EQ(stirrups.m_nS, 400);
}

TEST(SdColumnDesignSelection, BarsRaisedToTheLegsAndTendonTexts) {
    Column c;
    c.data.nZJDia1 = 16;
    c.data.nZJDia2 = 25;
    c.data.nGJZhiShu = 4;
    std::string text;
    c.driver.XuanZongJin(300, text);
    CGangJin bars;
    bars.FromString(text);
    // Two bars of 16 mm already give 402 mm² for the 300 asked, but four stirrup legs each need a
    // bar, so the number is raised to four.
    EXPECT_GE(bars.n1 + bars.n2, 4) << text;
    EXPECT_GE(bars.Area(), 300);

    CColuYYLData tendons;
    tendons.m_nSteelKind = 99;  // no diameter list
    c.data.bYYL = 1;
    c.data.pYYLData = &tendons;
    // Without a list of diameters the call reports 0 but still writes a fallback text, so callers
    // must look at the return value and not at the string.
    EXPECT_EQ(c.driver.XuanZongJinYYL(500, text), 0);
    EXPECT_EQ(text, "1s18");
    // A given diameter bypasses the missing list, so the same steel kind now succeeds.
    tendons.m_bDiameterGiven = 1;
    tendons.m_dDiameter = 10.5;
    EXPECT_EQ(c.driver.XuanZongJinYYL(200, text), 1);
    EXPECT_EQ(text, "3s10.5");  // 3 × 86.6 mm² > 200
}

TEST(SdColumnDesignSelection, NormalisedVariablesAndCornerBars) {
    Column c;
    // Without a moment the column is in pure compression, and the text must name the stability
    // factor.
    c.data.fM1 = 0;
    c.driver.JiSuan();
    EXPECT_EQ(c.result.vsWan["Zhu.Wan.LaYaType"], "轴压");
    EXPECT_EQ(c.result.vsWan["Zhu.Wan.RTF.LaYaType"], "轴心受压，稳定系数φ=" + c.result.vsWan["Zhu.Wan.Fai"] + "。");
    // A variable that no longer applies is kept with an empty value and this description as a
    // mark, rather than being taken out of the store.
    EXPECT_EQ(c.result.vsWan.Description("Zhu.Wan.bGouZaoLa_Y"), "删除");
    EXPECT_EQ(c.result.vsWan["Zhu.Wan.bGouZaoLa_Y"], "");

    // Axial tension of bars above 360 under an older edition.
    CZhuJMResult r;
    c.data.fN = -500;
    c.data.CustomRC.m_bCustomZJ[0] = 1;
    c.data.CustomRC.m_ZJProp[0].fy = 435;
    {
        // The older edition holds only inside these braces. The second call below runs under 2011
        // again and shows that the limit of 360 is gone.
        calcframe::Scoped<int> older{G_guifan, 98};
        c.driver.ResetPeiJinMsg(&r);
    }
    EXPECT_EQ(r.vsWan["Zhu.Wan.RTF.LaYaType"], "轴心受拉，fy=435>360N/mm^2~，按fy=360N/mm^2~计算。");
    c.driver.ResetPeiJinMsg(&r);
    EXPECT_EQ(r.vsWan["Zhu.Wan.RTF.LaYaType"], "轴心受拉。");

    // The start value of -1 shows whether the call wrote anything. For the mixed text it gives the
    // area of a single 25 mm bar, 490.9 mm²; for an empty text it writes nothing.
    float area = -1;
    c.driver.Get_AsJiao(&area, "4D20+2D25");
    EXPECT_NEAR(area, std::numbers::pi * 625 / 4, 1e-3);
    area = -1;
    c.driver.Get_AsJiao(&area, "");
    EXPECT_EQ(area, -1);
}

TEST(SdColumnDesignCrack, ForceStates) {
    struct Case {
        int shape;
        float Nq, Mq, Mq2;
        int state;
    };
    // Compression is positive. Tension at e0 = 150/500 = 300 mm lies outside the bars at 260 and
    // gives 4; 100/500 = 200 mm lies between them and gives 3. A bare moment gives 2 and bare
    // tension 1, while compression gives 0 alone and 5 with a moment.
    const Case cases[] = {
        {0, 0, 0, 0, 0},     {0, 0, 300, 0, 2},    {0, 0, -300, 0, 2},  // a negative moment cracks too
        {0, 500, 100, 0, 5}, {0, 500, 0, 0, 0},    {0, -500, 0, 0, 1},  {0, -500, 150, 0, 4},
        {0, -500, 100, 0, 3}, {1, -1000, 150, 0, 3}, {1, -1000, 200, 0, 4},
    };
    for (const Case& k : cases) {
        Column c;
        c.data.nJMType = k.shape;
        c.data.fNq = k.Nq;
        c.data.fMq = k.Mq;
        c.data.fMq2 = k.Mq2;
        // Rectangle: h/2 − as = 260, e0 300 or 200; circle D 1000: e0/(D/2) 0.3 or 0.4.
        const double h = k.shape == 1 ? 1000 : 600;
        EXPECT_EQ(c.driver.GetNMState(h, 40), k.state) << k.Nq << " " << k.Mq;
    }
}

TEST(SdColumnDesignCrack, EquivalentDiameterAndCover) {
    Column c;
    TB_ENV kept = G_TbEnv;
    // Diameters below this limit count as plain bars with a bond factor of 0.7. The sum of n·d² is
    // 4·400 + 2·144 = 1888 and of n·ν·d is 80 + 0.7·24 = 96.8.
    G_TbEnv.dT = 14;
    CZongJinOneEdge face;
    face.m_szOneEdgePJ = "4D20+2D12";
    EXPECT_NEAR(c.driver.GetDengXiaD(face), 1888 / 96.8, 1e-4);
    EXPECT_NEAR(1888 / 96.8, 19.504, 1e-3);
    // Put back by hand, so the check above must be an EXPECT: an ASSERT would leave the function
    // early and keep 14 for the tests that follow.
    G_TbEnv = kept;
    c.data.fCover = 60;
    cross_liefeng rec;
    EXPECT_EQ(c.driver.SetCrackParam(0, &rec), 1);
    // A cover of 60 enters the crack record as 50.
    EXPECT_EQ(rec.c, 50);
    c.data.nJMType = 2;
    EXPECT_EQ(c.driver.SetCrackParam(0, &rec), 0);
    EXPECT_EQ(Count("无此类型截面裂缝计算"), 1);
}

TEST(SdColumnDesignCrack, CrackAreaKeepsTheWidth) {
    Column c;
    c.data.fNq = 100;
    c.data.fMq = 250;
    c.data.fWLim = 0.2f;
    // The strength design runs first, so that AsReqShang below holds the area that strength alone
    // needs.
    c.driver.ColumnJMJiSuan(&c.result);
    const double A = c.driver.GetCrackAs(0);
    // Makes sure the crack width governs. If strength already gave enough steel, the width check
    // below would say nothing about the search.
    ASSERT_GT(A, c.result.AsReqShang);
    cross_liefeng rec;
    c.driver.SetCrackParam(0, &rec);
    // The record describes the section, and the searched area is then put in by hand, so the width
    // is computed independently of the search.
    rec.As = static_cast<float>(A);
    CJsLieFen2011 calc;
    // The calculator takes newtons and newton millimetres, so 100 kN and 250 kN·m become 1e5 and
    // 2.5e8. The small allowance covers float rounding at the limit.
    EXPECT_LE(calc.Cal(1e5f, 2.5e8f, c.driver.GetNMState(600, 40), &rec), 0.2f + 1e-6f);
}

// The caisson design's area sizing and crack check of three wall strips.
TEST(SdColumnDesignCaisson, StripsThroughTheDirectCalls) {
    Column c;
    c.data.fB = 1000;
    c.data.fH = 400;
    c.data.fL0 = 3;
    const float forces[3][3] = {{150, 80, 60}, {120, 40, 0}, {150, -90, 60}};  // N, M, V of each strip
    double faces[3][2];
    // One column object serves the three strips, as a caller would use it. Every force is set
    // again each time, so nothing carries over from the strip before.
    for (int strip = 0; strip < 3; ++strip) {
        c.data.fN = forces[strip][0];
        c.data.fM1 = forces[strip][1];
        c.data.fM2 = 0;
        c.data.fV1 = forces[strip][2];
        c.data.fV2 = 0;
        c.data.asXia = 50;
        c.data.asShang = 60;
        ASSERT_EQ(c.driver.JiSuan_MianJi(), 1) << strip;
        faces[strip][0] = c.result.AsReqShang;
        faces[strip][1] = c.result.AsReqXia;
        EXPECT_GT(faces[strip][0], 0);
        // The second strip has no shear, so no stirrup area is asked of it.
        if (strip != 1) {
            EXPECT_GT(c.result.Av, 0) << strip;
        }
        EXPECT_EQ(c.result.SectionOk(), 1);
    }

    c.data.bLieFeng = 1;
    for (int strip = 0; strip < 3; ++strip) {
        // No selection has run on this path, so the caller supplies both the notation and the
        // matching area: five bars of 16 mm, 1005 mm². The text alone would leave the area as it
        // was.
        c.result.XuanJin.ZJShang.m_szOneEdgePJ = "5D16";
        c.result.XuanJin.ZJShang.m_dArea = 5 * std::numbers::pi * 64;
        c.result.XuanJin.ZJXia.m_szOneEdgePJ = "5D16";
        c.result.XuanJin.ZJXia.m_dArea = 5 * std::numbers::pi * 64;
        c.data.fNq = forces[strip][0] * 0.8f;
        c.data.fMq = forces[strip][1] * 0.8f;
        c.data.fMq2 = 0;
        // Set by the caller because the crack check is called directly, without the step that
        // chooses the direction.
        c.data.nPJFangXiang = 1;
        ASSERT_EQ(c.driver.JiSuan_LieFeng(), 1) << strip;
        EXPECT_GE(c.result.Wmax(), 0);
        EXPECT_GT(c.result.SigmaSk(), 0);
        EXPECT_GT(c.result.Ate(), 0);
        EXPECT_GT(c.result.RhoTe(), 0);
        EXPECT_FALSE(c.result.vsWan["Wan.RTF.LieFeng"].empty());
    }
}

TEST(SdColumnDesignPrestress, NoAnticrackAreaAndAFailedCapacity) {
    Column c;
    CColuYYLData tendons;
    tendons.m_nNum = 4;
    tendons.m_nCrackGrade = 0;
    c.data.bYYL = 1;
    c.data.pYYLData = &tendons;
    c.data.fB = c.data.fH = 400;
    c.data.bLieFengPJ = 1;
    tendons.m_dNk = 50;
    tendons.m_dMk = 500;  // no tendons of the list can keep this uncracked
    EXPECT_EQ(c.driver.JiSuan_MianJi(), -3);
    // JiSuan goes on after the failed area step and returns 1; the failure is found in nJSStatus,
    // which must not be overwritten by the later steps.
    EXPECT_EQ(c.driver.JiSuan(), 1);
    EXPECT_EQ(c.result.nJSStatus, -3);

    // The run's prestress state, tendon faces and before-selection areas
    // reach the result (the result's assignment keeps its own).
    Column f;
    f.data.bYYL = 1;
    f.data.pYYLData = &tendons;
    f.data.fB = f.data.fH = 400;
    f.data.fN = -300;
    f.data.fM1 = 100;
    // Stale values set on purpose: a run that did not hand over its own state and areas would
    // leave 3 and -1 behind.
    f.result.nYYLState = 3;
    f.result.ApFace[0] = -1;
    EXPECT_EQ(f.driver.JiSuan(), 1);
    const double Apx = f.driver.column.Apx;
    ASSERT_GT(Apx, 0);
    EXPECT_EQ(f.result.nYYLState, f.driver.column.sigmaP0Fpy > 0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(f.result.ApFace[0], Apx);
    EXPECT_DOUBLE_EQ(f.result.ApFace[1], Apx);
    // The allowed area is the sum of the four faces reduced by (n − 1)/n, which is 3/4 for the
    // four tendons set above.
    EXPECT_NEAR(f.result.ApAllow, (2 * Apx + 2 * f.driver.column.Apy) * 3 / 4, 1e-9 * Apx);
    // Tendon faces in the notation the selection record reads back.
    CZhuXuanJinRes reread = f.result.XuanJin;
    // The copy is tied to the data again before the areas are read, because the tendon record is
    // reached through this pointer.
    reread.pData = &f.data;
    reread.Get_A_as_YYL();
    EXPECT_GT(reread.ZJShang.m_dArea, 0);
    EXPECT_DOUBLE_EQ(reread.ZJShang.m_dArea, f.result.XuanJin.ZJShang.m_dArea);
}

TEST(SdColumnDesignPrestress, AnticrackCheckAfterTheBarsWereEdited) {
    for (int grade : {0, 1}) {
        Column c;
        CColuYYLData tendons;
        tendons.m_nNum = 4;
        tendons.m_nCrackGrade = grade;
        tendons.m_dNk = 300;
        tendons.m_dMk = 40;
        c.data.bYYL = 1;
        c.data.pYYLData = &tendons;
        c.data.fB = c.data.fH = 400;
        c.data.fN = 500;
        c.data.fM1 = 60;
        c.data.fNq = 250;
        c.data.fMq = 30;
        // The full design must come first: the recheck works on the selected bars, and the forces
        // it needs are set above.
        ASSERT_EQ(c.driver.JiSuan(), 1);
        ASSERT_EQ(c.result.nXJStatus, 1);
        EXPECT_EQ(c.driver.JiSuan_AfterModify(), 1);
        const double ck = c.result.SigmaCk(), pc = c.result.SigmaPc();
        EXPECT_GT(pc, 0);
        const std::string k = c.result.vsWan["Wan.RTF.Anticrackk"];
        // The printed line must show the same two stresses that the result stores, and their
        // difference, to three decimals.
        EXPECT_NE(k.find(calcframe::FormatTyped("=%.3f-%.3f=%.3f(N/mm^2~)", ck, pc, ck - pc)), std::string::npos) << k;
        // Grade 1 allows some tension, up to a share of the concrete's tensile strength raised by
        // the factor γ; grade 0 allows none. The wording of the text must agree with this
        // comparison worked out here.
        const bool passK = grade == 1 ? ck - pc <= tendons.m_dAlphaCt * zhures::Gamma(c.result) * Getftk(30)
                                      : ck - pc <= 0;
        EXPECT_EQ(k.find("不满足") == std::string::npos, passK) << k;
        // The second condition exists for grade 1 only, so for grade 0 its variable must be
        // absent, not just empty.
        EXPECT_EQ(c.result.vsWan.Contains("Wan.RTF.Anticrackq"), grade == 1);
        EXPECT_NEAR(zhures::TransferGrade(c.result), 30 * tendons.m_dTransferRatio, 1e-9);
        // The calculator's tendon diameter is the top face's.
        double count = 0, diameter = 0;
        ASSERT_TRUE(sectiondesign::ParseCountedTendons(c.result.XuanJin.ZJShang.m_szOneEdgePJ, 's', count, diameter));
        CColuYYLCalc calc;
        c.driver.SetYYLParam(1, &calc);
        // Must follow SetYYLParam, so that the diameter read from the selected tendons is the one
        // GetW0 uses; the section modulus depends on it.
        calc.m_dd = diameter;
        EXPECT_NEAR(zhures::W0(c.result), calc.GetW0(), 1e-9 * calc.GetW0());
    }
}

TEST(SdColumnDesignFlow, DefaultReinforcementRestoresTheData) {
    Column c;
    c.data.nGJJianJuMax = 250;
    c.data.nZJDia1 = 18;
    // The snapshot shows that forces, bar diameter and the spacing limit come back unchanged after
    // the default design. The stirrup spacing is the exception and takes the maximum of 250.
    const CZhuJMData before = c.data;
    c.driver.SetDefPeiJin();
    EXPECT_EQ(c.data.fM1, before.fM1);
    EXPECT_EQ(c.data.fN, before.fN);
    EXPECT_EQ(c.data.nZJDia1, 18);
    EXPECT_EQ(c.data.nGJJianJuMax, 250);
    EXPECT_EQ(c.data.nGJJianJu, 250);  // the maximum spacing given
    EXPECT_FALSE(c.result.XuanJin.ZJShang.m_szOneEdgePJ.empty());
}

// A bar distance or size that is not a number: the check names it, and a
// calculation run past the check still never converts it to an integer.
TEST(SdColumnRefused, NonFiniteSizes) {
    // A pointer to member runs the same check on three different fields, each on a fresh column so
    // that only one value is bad at a time.
    for (float CZhuJMData::*field : {&CZhuJMData::asXia, &CZhuJMData::fB, &CZhuJMData::asYou}) {
        Column c;
        c.data.*field = std::nanf("");
        EXPECT_EQ(c.driver.CheckData(), 0);
        // Exactly one message: the bad number must be named once and not also bring the messages
        // about size. Ordered comparisons with a NaN are false, so a plain range check would let
        // it through.
        ASSERT_EQ(calcframe::Messages().size(), 1u);
        EXPECT_NE(calcframe::Messages()[0].text.find("的值无效"), std::string::npos);
    }
    Column c;
    EXPECT_EQ(c.driver.CheckData(), 1);
    c.data.asXia = std::nanf("");
    c.driver.JiSuan();
    // This value is finite but far outside the range of int, where a conversion is undefined
    // behaviour. Nothing is expected of the result; the runs only have to finish.
    c.data.asXia = 3e38f;
    c.driver.JiSuan();
}

}  // namespace zhujm_driver_test
