// The T-beam's document against closed forms, its order, and the check of
// its geometry.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/doc_model.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include <calcframe/base_sgt.h>

#include "teegirder/txl_calc.h"
#include "teegirder/txl_entry.h"

namespace txl_calc_test {

constexpr double kPi = 3.141592653589793;

// A default beam wired up for calculation. The calculator points at the data and result beside it,
// so a copied Beam would still refer to the members of the original.
struct Beam {
    CTXLData data;
    CTXLJiSuan calc;
    CPrestressToolResult result;
    Beam() {
        DescribeTxl(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    std::string Document() {
        // The calculation has to run before the document, which reports its results.
        EXPECT_EQ(calc.JiSuan(), 1);
        CRTF rtf;
        EXPECT_EQ(calc.CreateJss(0, &rtf), 1);
        std::string text;
        // Joining the lines with a newline keeps a searched phrase from matching across two lines.
        for (const std::string& line : calcframe::doc::PlainTextLines(rtf.GetDocument())) text += line + "\n";
        return text;
    }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// C40 fc 19.1, strand fpy 1180, fptk 1670; σcon 0.75·fptk; four ducts of 48.
TEST(TxlCalc, DocumentOfTheDefaultBeam) {
    Beam b;
    const std::string text = b.Document();
    // Web 370 × 2500 = 925000, flange overhang 1780 × 275 = 489500, where 275 is the flange's 200
    // plus half the haunch's 150. Less 7238.2 for the ducts this leaves 1407261.8.
    const double an = 370.0 * 2500 + (2150 - 370) * 275 - 4 * kPi * 48 * 48 / 4;
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("An = %.1f(mm2)", an))) << an << "\n" << text;
    EXPECT_TRUE(Contains(text, "第1排：σl1 = 16.32(N/mm2)"));
    EXPECT_TRUE(Contains(text, "第2排：σl2 = 10.48(N/mm2)"));
    const double sigcon = 0.75 * 1670;
    // The ratio is 0.75, so this is 0.36 × 0.25 × 1252.5 = 112.725, within the tolerance of the
    // figure below.
    const double sigl4 = 0.36 * (sigcon / 1670 - 0.5) * sigcon;
    EXPECT_NEAR(sigl4, 112.72, 0.01);
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("σl4 = %.2f (N/mm2)", sigl4)));
    // The neutral axis in the flange: the flanged stress block.
    const double ap = 5700, x = 1180 * ap / (19.1 * 2150), h0 = 2500 - (60 + 160) / 2.0;
    // The closed form uses the full flange width 2150, which holds only while x stays within the
    // flange's depth of 275.
    EXPECT_LT(x, 275);
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("=%.3f(mm)。", x))) << x;
    const double mu = 1180 * ap * (h0 - x / 2) / 1e6;
    EXPECT_NEAR(mu, 15524.3, 0.05);
    EXPECT_TRUE(Contains(text, calcframe::FormatTyped("抗弯承载力 M=%.2f(kN·m)", mu))) << mu;
    // The shear check is on in the default data, so its section must appear without setting
    // anything.
    EXPECT_TRUE(Contains(text, "斜截面抗剪承载力计算"));
    EXPECT_FALSE(Contains(text, "γξ(0.2/(λ+0.8))"));
}

// Local compression comes last, and prints only with its switch on.
TEST(TxlCalc, LocalCompressionLastWhenSwitchedOn) {
    Beam off;
    const std::string plain = off.Document();
    Beam on;
    on.data.bLocalCompression = 1;
    on.data.bCheckConstruction = 1;
    const std::string text = on.Document();
    // Two switches were turned on, so the longer text alone does not show which part was added;
    // the search below does that.
    EXPECT_GT(text.size(), plain.size());
    const auto deflection = text.find("挠度变形验算");
    ASSERT_NE(deflection, std::string::npos);
    // Searching from the deflection heading counts only a mention that comes after it, which
    // checks the order as well as the presence.
    EXPECT_NE(text.find("局部受压", deflection), std::string::npos) << text.substr(deflection);
}

TEST(TxlCalc, CheckRefusesAnImpossibleT) {
    struct Case {
        const char* field;
        void (*spoil)(CTXLData&);
    };
    // Each case breaks one rule of the default beam: b below 1, bf' 300 narrower than the web's
    // 370, hf' + dh' = 2400 + 150 = 2550 not below h 2500, and a negative haunch. The third
    // changes hf' but is reported under h, the field the check names for that sum.
    const Case cases[] = {{"截面宽度b", [](CTXLData& d) { d.b = 0; }},
                          {"上翼缘宽度bf'", [](CTXLData& d) { d.bf = 300; }},
                          {"截面高度h", [](CTXLData& d) { d.hf = 2400; }},
                          {"上翼缘高度dh'", [](CTXLData& d) { d.dh = -5; }}};
    for (const Case& c : cases) {
        // A new beam for each case, so that no earlier spoiled value can cause the refusal.
        Beam b;
        c.spoil(b.data);
        // Messages are kept outside the beam, so an earlier case's text could otherwise satisfy
        // the search below.
        calcframe::ResetMessageState();
        EXPECT_EQ(b.calc.CheckData(), 0) << c.field;
        bool told = false;
        for (const calcframe::Message& m : calcframe::Messages()) told = told || Contains(m.text, c.field);
        EXPECT_TRUE(told) << c.field;
    }
    // The untouched beam passes, which shows that the refusals come from the spoiled values.
    Beam whole;
    EXPECT_EQ(whole.calc.CheckData(), 1);
}

// Values no T-beam has, each refused with the label of its cell, and no
// sketch of them.
TEST(TxlLimits, CheckNamesTheCellAndNoSketchIsDrawn) {
    struct Case {
        const char* field;
        void (*spoil)(CTXLData&);
    };
    // Sizes here lie just past their limits, such as bf' at 100001 against 100000, and the other
    // cases reach the fields that the T-beam shares with its base data.
    const Case cases[] = {
        {"截面高度h", [](CTXLData& d) { d.h = -1; }},
        {"上翼缘宽度bf'", [](CTXLData& d) { d.bf = 100001; }},
        {"受拉区预应力钢筋束数", [](CTXLData& d) { d.rows[0].nPTBundles = 100000; }},
        {"受拉区预应力钢筋每束根数", [](CTXLData& d) { d.nPTPerBundle = -1; }},
        {"箍筋间距", [](CTXLData& d) { d.nStirrupSpacing = 0; }},
        {"抗剪计算结构系数", [](CTXLData& d) { d.dGammaDShear = -1; }},
        {"起吊动力系数", [](CTXLData& d) { d.fLiftFactor = -1; }},
        {"受拉区预应力钢筋孔道直径", [](CTXLData& d) { d.fPTDuctDia = -1; }},
        {"箍筋级别", [](CTXLData& d) { d.nStirrupGrade = -1; }},
        {"张拉方式", [](CTXLData& d) { d.nTensionMethod = 0; }},
    };
    for (const Case& c : cases) {
        Beam b;
        c.spoil(b.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(b.calc.CheckData(), 0) << c.field;
        bool told = false;
        for (const calcframe::Message& m : calcframe::Messages())
            told = told || Contains(m.text, std::string(c.field) + "的值无效");
        EXPECT_TRUE(told) << c.field;
        auto canvas = CBase_SGT::NewMemDxf();
        b.data.DrawSection(canvas.get());
        // DrawSection runs the same check before its first stroke, so refused data must leave the
        // canvas empty.
        EXPECT_EQ(canvas->GetEntityCount(), 0) << c.field;
    }
    Beam most;
    // The largest bundle count is itself allowed: it must pass the check and be drawn. That also
    // shows the empty canvases above come from the refusal and not from a sketch that draws
    // nothing.
    most.data.rows[0].nPTBundles = tendoncalc::kMaxBarsInRow;
    EXPECT_EQ(most.calc.CheckData(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    most.data.DrawSection(canvas.get());
    EXPECT_GT(canvas->GetEntityCount(), 0);
}

}  // namespace txl_calc_test
