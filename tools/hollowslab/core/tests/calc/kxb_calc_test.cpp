// The slab's calculation: the section properties without the bars' own
// inertia, the data check, the document's order and the slab's own shear
// check.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/doc_model.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <tendoncalc/wanqu_tables.h>

#include "hollowslab/kxb_calc.h"
#include "hollowslab/kxb_entry.h"
#include "hollowslab/kxb_tables.h"

namespace kxb_calc_test {

constexpr double kPi = 3.141592653589793;

struct Slab {
    CKXBData data;
    CKXBJiSuan calc;
    CPrestressToolResult result;
    Slab() {
        DescribeKxb(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    // The document as plain lines after the run.
    std::string Document() {
        EXPECT_EQ(calc.JiSuan(), 1);
        CRTF rtf;
        EXPECT_EQ(calc.CreateJss(0, &rtf), 1);
        std::string text;
        for (const std::string& line : calcframe::doc::PlainTextLines(rtf.GetDocument())) text += line + "\n";
        return text;
    }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Area × squared distance only: the steel of one row at y contributes
// A·(a − y)² about a and nothing of its own.
TEST(KxbCalc, SectionSumsLeaveOutTheBarsOwnInertia) {
    Slab s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    double sa = 0, sb = 0;
    s.calc.Offset_Is(0, 450, sa, sb);
    const double bars = 5 * kPi * 12 * 12 / 4 * (s.calc.alphaEs - 1);
    EXPECT_NEAR(sa, bars * 450 * 450, 1e-6 * sa);
    EXPECT_NEAR(sb, 0, 1e-9);
    s.calc.Offset_Ip(60, 0, sa, sb);
    EXPECT_NEAR(sa, 0, 1e-9);
    EXPECT_NEAR(sb, 20 * 140 * s.calc.alphaEp * 60 * 60, 1e-6 * sb);
    s.calc.Offset_Ik(0, 60, sa, sb);
    EXPECT_NEAR(sa, 20 * kPi * s.data.fPTDuctDia * s.data.fPTDuctDia / 4 * 3600, 1e-6 * sa);
    EXPECT_NEAR(sb, 0, 1e-9);
    // Beyond a level only: nothing above the top, all of it below the rows.
    EXPECT_DOUBLE_EQ(s.calc.Get_Axy(500), 0);
    const double tendons = (140 * s.calc.alphaEp - kPi * s.data.fPTDuctDia * s.data.fPTDuctDia / 4) * 20 * 60;
    EXPECT_NEAR(s.calc.Get_Axy(0), tendons + bars * 450, 1e-6 * (tendons + bars * 450));
}

TEST(KxbCalc, CheckRefusesValuesNoCalculationTakes) {
    struct Case {
        const char* field;
        void (*spoil)(CKXBData&);
    };
    const Case cases[] = {
        {"截面宽度b", [](CKXBData& d) { d.b = 90000; }},
        {"截面高度h", [](CKXBData& d) { d.h = 50; }},
        {"孔洞个数", [](CKXBData& d) { d.n = 101; }},
        {"孔洞个数与直径", [](CKXBData& d) { d.n = 7; }},
        {"孔洞直径D", [](CKXBData& d) { d.h1 = 200; }},
        {"剪跨a", [](CKXBData& d) { d.a = 1e30f * 1e10f; }},
        {"恒载弯矩标准值", [](CKXBData& d) { d.fMg = std::nanf(""); }},
        {"结构重要性系数", [](CKXBData& d) { d.dGamma0 = 1e300; }},
    };
    for (const Case& c : cases) {
        Slab s;
        c.spoil(s.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(s.calc.CheckData(), 0) << c.field;
        bool told = false;
        for (const calcframe::Message& m : calcframe::Messages()) told = told || Contains(m.text, c.field);
        EXPECT_TRUE(told) << c.field;
    }
    Slab whole;
    EXPECT_EQ(whole.calc.CheckData(), 1);
}

// The default slab against closed forms of the JTS 151-2011 values (C40
// fc 19.1, Ec 3.25e4; f'y 300, Es 2e5; strand fpy 1180, Ep 1.95e5).
TEST(KxbCalc, DocumentOfTheDefaultSlab) {
    Slab s;
    const std::string text = s.Document();
    const double ag = 2000.0 * 500 - 4 * kPi * 300 * 300 / 4, ap = 20 * 140.0, asc = 5 * kPi * 12 * 12 / 4;
    const double aep = 1.95e5 / 3.25e4, aes = 2e5 / 3.25e4;
    const double a0 = ag + (aep - 1) * ap + (aes - 1) * asc;
    const double y0 = (ag * 250 + (aep - 1) * ap * 60 + (aes - 1) * asc * 450) / a0;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("A0 = %10.1f(mm2)", a0)) ||
                Contains(text, calcframe::FormatTyped("A0 =  %.1f(mm2)", a0)))
        << a0 << "\n" << text;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("y0 =  %.2f(mm)", y0))) << y0;
    const double x = (1180 * ap - 300 * asc) / (1.0 * 19.1 * 2000);
    EXPECT_LT(x, 100);
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("=%.3f(mm)。", x))) << x;
    const double mu = 1180 * ap * (500 - 60 - 50) / 1e6;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("抗弯承载力 M=%.2f(kN·m) < 弯矩荷载作用效应 M=1380.00(kN·m)", mu)))
        << mu;
    // σl1 = a·Ep/l with a 1 mm and l 11.95 m.
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("σl1 = %.2f(N/mm2)", 1.0 * 1.95e5 / 11950)));
    EXPECT_TRUE(Contains(text, "计算项目: 先张法预应力空心板计算"));
    EXPECT_FALSE(Contains(text, "斜截面抗剪承载力计算"));
}

TEST(KxbShear, WidthGammaAndShearSpanRatio) {
    EXPECT_DOUBLE_EQ(kxbshear::EffectiveWidth(1, 1000, 100, 450, 3000), 2320);
    EXPECT_DOUBLE_EQ(kxbshear::EffectiveWidth(1, 1000, 100, 450, 2000), 2000);
    EXPECT_DOUBLE_EQ(kxbshear::EffectiveWidth(2, 1000, 100, 450, 2000), 0.3 * 1000 + 100 + 1.8 * 450);
    EXPECT_DOUBLE_EQ(kxbshear::EffectiveWidth(0, 1000, 100, 450, 2000), 2000);
    // b in mm over L in m: 1.2 on any real slab.
    EXPECT_DOUBLE_EQ(kxbshear::Gamma(1, 2000, 11.95), 1.2);
    EXPECT_DOUBLE_EQ(kxbshear::Gamma(2, 2000, 11.95), 1.0);
    EXPECT_DOUBLE_EQ(kxbshear::ShearSpanRatio(225, 450), 1.0);
    EXPECT_DOUBLE_EQ(kxbshear::ShearSpanRatio(2700, 450), 4.0);
    EXPECT_DOUBLE_EQ(kxbshear::ShearSpanRatio(900, 450), 2.0);
}

// The slab's check in the document: its section limit on b, and the base
// check when no load case is set.
TEST(KxbShear, DocumentTakesTheSlabsCheckForALoadCase) {
    Slab s;
    s.data.bCheckShear = 1;
    s.data.loadCase = 1;
    s.data.a = 1000;
    s.data.c = 100;
    std::string text = s.Document();
    EXPECT_TRUE(Contains(text, "斜截面抗剪承载力计算")) << text;
    EXPECT_TRUE(Contains(text, "γξ(0.2/(λ+0.8))")) << text;
    const double h0 = s.calc.dH0, vu = 1 / s.data.dGammaDShear * 0.25 * 1.0 * 19.1 * 2000 * h0;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("bh0 = %.2f(kN)", vu / 1000))) << vu << "\n" << text;
    EXPECT_TRUE(Contains(text, "挠度变形验算"));

    Slab base;
    base.data.bCheckShear = 1;
    text = base.Document();
    EXPECT_TRUE(Contains(text, "斜截面抗剪承载力计算"));
    EXPECT_FALSE(Contains(text, "γξ(0.2/(λ+0.8))"));
}

// A hollow ratio of 0.385 ends the item with its text; the document goes on.
TEST(KxbShear, HollowRatioOutOfRangeEndsOnlyTheItem) {
    Slab s;
    s.data.bCheckShear = 1;
    s.data.loadCase = 2;
    s.data.D = 350;
    EXPECT_NEAR(s.data.HollowRatio(), 0.385, 5e-4);
    const std::string text = s.Document();
    EXPECT_TRUE(Contains(text, "板的空心率=0.385，不满足规范要求的0.2～0.35的范围，程序退出斜截面抗剪计算。")) << text;
    EXPECT_FALSE(Contains(text, "实配箍筋截面面积"));
    EXPECT_TRUE(Contains(text, "斜截面抗裂度验算"));
    const double fc = s.calc.fc;
    int item = 0;
    CRTF rtf;
    EXPECT_EQ(s.calc.ShearHollowSlab(item, &rtf), 0);
    EXPECT_EQ(item, 1);
    EXPECT_DOUBLE_EQ(s.calc.fc, fc);
}

// Values no slab has, each refused with the label of its cell; the tables'
// own limits are taken.
TEST(KxbLimits, CheckNamesTheCellOfAValueNoSlabHas) {
    struct Case {
        const char* field;
        void (*spoil)(CKXBData&);
    };
    const Case cases[] = {
        {"结构重要性系数", [](CKXBData& d) { d.dGamma0 = -1; }},
        {"钢筋混凝土重度", [](CKXBData& d) { d.fUnitWeight = -1; }},
        {"受拉区张拉控制应力系数", [](CKXBData& d) { d.dSigconCoef = -1; }},
        {"恒载分项系数", [](CKXBData& d) { d.fGammaG = 0; }},
        {"计算跨度", [](CKXBData& d) { d.fSpan = -1; }},
        {"挠度系数α", [](CKXBData& d) { d.fDeflCoef = 0; }},
        {"截面宽度b", [](CKXBData& d) { d.b = -1; }},
        {"受拉区预应力钢筋每束根数", [](CKXBData& d) { d.nPTPerBundle = 1000000000; }},
        {"受拉区预应力钢筋束数", [](CKXBData& d) { d.rows[0].nPTBundles = 61; }},
        {"受压区非预应力钢筋根数", [](CKXBData& d) { d.rows[0].nSCBars = 100000; }},
        {"受拉区非预应力钢筋直径", [](CKXBData& d) { d.nSTDia = -1; }},
        {"钢筋排数", [](CKXBData& d) { d.nRowCount[2] = 1; }},
        {"斜截面抗剪验算的荷载情况", [](CKXBData& d) { d.loadCase = 3; }},
        {"剪跨a", [](CKXBData& d) { d.loadCase = 1, d.a = -1; }},
        {"抗弯计算时抗震调整系数", [](CKXBData& d) { d.bSeismic = 0, d.dSeismicBending = 1e308; }},
        {"抗剪计算时抗震调整系数", [](CKXBData& d) { d.dSeismicShear = -1; }},
        {"间接钢筋形式", [](CKXBData& d) { d.nIndirectForm = -1; }},
        {"张拉方式", [](CKXBData& d) { d.nTensionMethod = 1; }},
    };
    for (const Case& c : cases) {
        Slab s;
        c.spoil(s.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(s.calc.CheckData(), 0) << c.field;
        bool told = false;
        for (const calcframe::Message& m : calcframe::Messages()) told = told || Contains(m.text, std::string(c.field) + "的值无效");
        EXPECT_TRUE(told) << c.field;
    }
    Slab most;
    most.data.rows[0].nPTBundles = CKXBData::kMaxSlabBars;
    most.data.rows[0].nSCBars = CKXBData::kMaxSlabBars;
    most.data.nPTPerBundle = tendoncalc::kMaxUnitsPerBundle;
    most.data.nSTDia = 0;  // as the slab's table used to leave it
    most.data.fPCDia = 0;
    EXPECT_EQ(most.calc.CheckData(), 1);
}

// The sketch is drawn only for data the check takes: a damaged slab's
// million holes or hundred thousand tendons draw nothing.
TEST(KxbLimits, SketchOnlyOfDataTheCheckTakes) {
    const struct {
        const char* name;
        void (*spoil)(CKXBData&);
    } cases[] = {
        {"holes", [](CKXBData& d) { d.n = 1000000; }},
        {"tendons", [](CKXBData& d) { d.rows[0].nPTBundles = 100000; }},
        {"bars", [](CKXBData& d) { d.rows[0].nSCBars = 100000; }},
    };
    for (const auto& c : cases) {
        CKXBData d;
        c.spoil(d);
        auto canvas = CBase_SGT::NewMemDxf();
        d.DrawSection(canvas.get());
        EXPECT_EQ(canvas->GetEntityCount(), 0) << c.name;
    }
    CKXBData whole;
    auto canvas = CBase_SGT::NewMemDxf();
    whole.DrawSection(canvas.get());
    EXPECT_GT(canvas->GetEntityCount(), 0);
}

// The section sums of counts no check would pass stay in double precision:
// 20 bundles of 10⁹ units overflow no int.
TEST(KxbLimits, SteelSumsOfHugeCountsDoNotOverflow) {
    Slab s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.data.nPTPerBundle = 1000000000;
    double area = 0, moment = 0;
    s.calc.Basic_YYL_Steel(area, moment);
    EXPECT_NEAR(area, 20 * 1e9 * 140 * s.calc.alphaEp, 1e-6 * area);
    s.calc.Basic_Hole(area, moment);
    EXPECT_NEAR(area, 20 * 1e9 * 140, 1e-6 * area);
}

// The member body as written, for comparing what a fill leaves.
std::string Body(CKXBData& d) {
    auto f = calcframe::TextFile::ToMemory();
    EXPECT_EQ(d.SaveData(f.get()), 1);
    return f->Bytes();
}

// Filling the slab's four tables writes none of its data: not the seismic
// factors while the seismic check is off, nor the diameters the slab has
// not. Without the check the calculation takes the factors as 1.0.
TEST(KxbLimits, TablesRewriteNothingAndSeismicFactorsNeedTheirCheck) {
    Slab s;
    s.data.bSeismic = 0;
    s.data.dSeismicBending = 2;
    s.data.dSeismicShear = 0.8;
    s.data.nSTDia = 14;
    s.data.fPCDia = 21.6f;
    // Without compression tendons the compression coefficient follows the
    // tension one (a derived value): equal here.
    s.data.fSigconCoefC = static_cast<float>(s.data.dSigconCoef);
    const std::string before = Body(s.data);
    CTabKXBJBCS basic;
    basic.m_pData = &s.data;
    CTabWQYYLCS_2011 prestress;
    prestress.m_pData = &s.data;
    CTabKXBPJCS steel;
    steel.m_pData = &s.data;
    CTabWQQiTa_2011 other;
    other.m_pData = &s.data;
    basic.UpdateTable();
    prestress.UpdateTable();
    steel.UpdateTable();
    other.UpdateTable();
    EXPECT_EQ(Body(s.data), before);

    ASSERT_EQ(s.calc.CheckData(), 1);
    EXPECT_TRUE(Contains(s.Document(), "弯矩荷载作用效应 M=1380.00(kN·m)"));
    Slab seismic;
    seismic.data.bSeismic = 1;
    seismic.data.dSeismicBending = 2;
    EXPECT_TRUE(Contains(seismic.Document(), "弯矩荷载作用效应 M=2760.00(kN·m)"));
}

}  // namespace kxb_calc_test
