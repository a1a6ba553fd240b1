// The column section's calculation document read back from the writer:
// the conditions, the normal-section numbers against the code's closed
// form, the shapes not designed, failed selections, the prestressed
// checks, Mu in one unit and both sketches drawn in memory.

#include <cmath>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <sectiondesign/zhujm_jisuan.h>
#include <sectiondesign/zhujm_result_access.h>

#include "support/doc_dump.h"

namespace zhujm_document_test {

// 400 × 600, as 40, C30, HRB400, ρmin 0.5 %, N 800 kN, M 300 kN·m, l0 1 m.
struct Column {
    // The driver is given the addresses of data and result, and Prestress stores the address of
    // tendons in data, so a Column must stay where it was built and not be copied.
    CZhuJMData data;
    CZhuJMResult result;
    CZhuJMJiSuan driver;
    CColuYYLData tendons;
    // Both Scoped members are initialized before the constructor body runs, so the driver is
    // attached with the edition and the work folder already in place.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    // A work folder that does not exist: the document must read no file.
    calcframe::Scoped<std::string> work{G_strWorkPath, std::string("/nonexistent/zjm_doc/")};

    // Sets up the base case. Tests then edit c.data directly without calling SetData again, so
    // their changes have to be made before JiSuan runs.
    Column() {
        data.m_strCaption = "Z-1";
        data.nJMType = 0;
        data.fB = 400;
        data.fH = 600;
        data.asXia = data.asShang = data.asZuo = data.asYou = 40;
        data.nCGrade = 30;
        data.nZJGrade = 3;
        data.fRouMin = 0.5f;
        data.fN = 800;
        data.fM1 = 300;
        data.fM2 = data.fV1 = data.fV2 = 0;
        data.fL0 = 1;
        data.fEa = 0;
        data.bLieFeng = data.bLieFengPJ = 0;
        tendons.m_nNum = 4;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
    }
    // Turns the base case into a prestressed 400 × 400 section. It overwrites fB and fH, so a test
    // that needs other sides must set them after this call.
    void Prestress() {
        data.bYYL = 1;
        data.pYYLData = &tendons;
        data.fB = data.fH = 400;
    }
    // Pass design = false when the test has already run the driver or edited the result by hand;
    // the document is then written from that state with no new run. The return value is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string Document(bool design = true) {
        if (design) driver.JiSuan();
        CRTF rtf;
        EXPECT_EQ(driver.CreateJss(0, &rtf), 1);
        return sdtest::DocumentDump(rtf);
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// Counts overlapping matches too, since the search resumes one byte after each hit: "aa" occurs
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(SdColumnDocJss, PassingRectangleMatchesTheSymmetricLargeEccentricForm) {
    Column c;
    const std::string doc = c.Document();
    // JTS 151-2011 stress block: x = N/(α1·fc·b), e = M/N + h/2 − as,
    // As = (N·e − α1·fc·b·x·(h0 − x/2)) / (f'y·(h0 − as')).
    const double fc = 14.3, fy = 360, b = 400, h = 600, as = 40, N = 800e3, M = 300e6;
    // h0 = 560 mm, x = 800000/(14.3·400) = 139.9 mm and e = 375 + 300 − 40 = 635 mm. x is above
    // 2·as' = 80 mm, so the compression bars can be taken at full f'y.
    const double h0 = h - as, x = N / (fc * b), e = M / N + h / 2 - as;
    const double As = (N * e - fc * b * x * (h0 - x / 2)) / (fy * (h0 - as));
    ASSERT_NEAR(As, 619.4, 0.5);
    // Formatted to the precision expected in the document, 619 mm² and 0.26 %. The two faces
    // together reach about 0.52 %, just over the 0.5 % minimum, so the strength result shows and
    // not the minimum.
    const std::string face = calcframe::FormatTyped("A`s~=%.0fmm^2~ ρ=%.2f%%", As, As / (b * h) * 100);
    EXPECT_TRUE(Has(doc, "柱截面设计:  Z-1")) << doc;
    for (const char* line : {"1 已知条件及计算要求：", "(1)几何信息：", "(2)荷载信息：", "(3)配筋信息：", "(4)其他信息：",
                             "(5)裂缝信息：", "3 正截面受压承载力计算：", "(1)计算类型：", "4 配置钢筋：", "END====="})
        EXPECT_TRUE(Has(doc, line)) << line << "\n" << doc;
    // Top and bottom must carry the same text, because the closed form assumes symmetric
    // reinforcement.
    EXPECT_TRUE(Has(doc, "(2)上部纵筋：" + face)) << doc;
    EXPECT_TRUE(Has(doc, "(3)下部纵筋：" + face)) << doc;
    EXPECT_TRUE(Has(doc, "上下纵筋总和：A`s~=")) << doc;
    EXPECT_FALSE(Has(doc, "预应力参数")) << doc;
    EXPECT_FALSE(Has(doc, "选筋失败")) << doc;
    EXPECT_FALSE(Has(doc, "裂缝计算")) << doc;
    // Both sketches, drawn now although the work folder holds no figure.
    EXPECT_EQ(Count(doc, "[wmf ") + Count(doc, "[png "), 2) << doc;
}

TEST(SdColumnDocJss, CrackWidthSectionOfTheSelectedBars) {
    Column c;
    c.data.bLieFeng = 1;
    c.data.fNq = 600;
    c.data.fMq = 250;
    c.driver.JiSuan();
    c.driver.JiSuan_AfterModify();
    const std::string doc = c.Document(false);
    EXPECT_TRUE(Has(doc, "5 裂缝计算(上下侧)：")) << doc;
    EXPECT_TRUE(Has(doc, "(1)计算参数：Nk=600.00kN，Mkx=250.00kN.m，最大裂缝宽度限值0.200mm。")) << doc;
    EXPECT_TRUE(Has(doc, "(2)受拉钢筋应力：")) << doc;
    // σsk above fyk: no width is written.
    ASSERT_EQ(c.result.vsWan["Wan.bChaoStress"], "1");
    EXPECT_FALSE(Has(doc, "裂缝宽度：")) << doc;

    // Same axial force with the moment cut from 250 to 150, so the eccentricity falls from 417 to
    // 250 mm and the stress flag stays off. This covers the branch that does print a width.
    Column lighter;
    lighter.data.bLieFeng = 1;
    lighter.data.fNq = 600;
    lighter.data.fMq = 150;
    lighter.driver.JiSuan();
    lighter.driver.JiSuan_AfterModify();
    const std::string width = lighter.Document(false);
    ASSERT_NE(lighter.result.vsWan["Wan.bChaoStress"], "1");
    // The expected width is read from the result, so this checks that document and record agree,
    // not the width itself.
    EXPECT_TRUE(Has(width, calcframe::FormatTyped("=%.3fmm", lighter.result.Wmax()))) << width;
    EXPECT_TRUE(Has(width, "(3)裂缝宽度：")) << width;
}

TEST(SdColumnDocJss, CircleWithFailedSelection) {
    Column c;
    c.data.nJMType = 1;
    c.data.fD = 800;
    c.data.fV1 = 100;
    c.driver.JiSuan();
    // Forces the failed state after a normal run. Document(false) below keeps it, where a new
    // design run could replace it.
    c.result.nXJStatus = 0;
    const std::string doc = c.Document(false);
    EXPECT_TRUE(Has(doc, "(1)计算方法：按均匀配筋计算。")) << doc;
    EXPECT_TRUE(Has(doc, "斜截面承载力计算：")) << doc;
    EXPECT_TRUE(Has(doc, "(2)纵筋：As=")) << doc;
    EXPECT_TRUE(Has(doc, "配置钢筋：")) << doc;
    EXPECT_TRUE(Has(doc, "(1)选筋失败!")) << doc;
    EXPECT_TRUE(Has(doc, "{#")) << doc;  // the failure colour
}

TEST(SdColumnDocJss, RingAndHoledSquareNotDesignedInEccentricTension) {
    struct Case {
        int shape;
        float N, M, V;
        const char* line;
    };
    // Negative N is tension. Each row pairs a load combination with the one sentence expected in
    // place of a design.
    for (const Case k : {Case{2, 3000, 500, 100, "    不进行压剪计算。"}, Case{2, -500, 300, 0, "    不进行偏拉计算。"},
                         Case{2, -500, 0, 100, "    不进行拉剪计算。"}, Case{3, -500, 300, 0, "    不进行偏拉计算。"}}) {
        Column c;
        c.data.nJMType = k.shape;
        c.data.fB = c.data.fH = 1000;
        // fD has two meanings: the outer diameter of the ring (shape 2), but the diameter of the
        // hole in the square (shape 3).
        c.data.fD = k.shape == 3 ? 600 : 1000;
        c.data.fd = 600;
        c.data.fN = k.N;
        c.data.fM1 = k.M;
        c.data.fV1 = k.V;
        c.data.fL0 = 4;
        const std::string doc = c.Document();
        EXPECT_TRUE(Has(doc, k.line)) << k.shape << " " << k.line << "\n" << doc;
        // The shortened heading matches both the compression and the tension variant, so neither
        // may appear.
        EXPECT_FALSE(Has(doc, "正截面受")) << doc;
        EXPECT_FALSE(Has(doc, "配置钢筋")) << doc;
        EXPECT_FALSE(Has(doc, "[wmf ")) << doc;
        EXPECT_TRUE(Has(doc, "END=====")) << doc;
    }
}

// The holed square in axial compression: As = (N/(0.9φ) − fc·A)/f'y with
// A = b·h − π·D²/4, φ as printed.
TEST(SdColumnDocJss, HoledSquareInAxialCompression) {
    Column c;
    c.data.nJMType = 3;
    c.data.fB = c.data.fH = 1000;
    c.data.fD = 600;
    // Large enough to need steel at any φ up to 1: 16000/0.9 = 17778 kN against about 10257 kN
    // from the concrete leaves some 20890 mm² even at φ = 1.
    c.data.fN = 16000;
    c.data.fM1 = 0;
    c.data.fL0 = 8;
    const std::string doc = c.Document();
    const std::string tag = "稳定系数φ=";
    const auto at = doc.find(tag);
    ASSERT_NE(at, std::string::npos) << doc;
    // stod stops at the first character after the number. Near φ = 1 a change of 0.001 moves As by
    // about 49 mm², so the match below also shows that the printed φ is the one used in the
    // design.
    const double phi = std::stod(doc.substr(at + tag.size()));
    ASSERT_GT(phi, 0.5);
    ASSERT_LE(phi, 1.0);
    const double A = 1000.0 * 1000.0 - M_PI * 600.0 * 600.0 / 4;
    const double As = (16000e3 / (0.9 * phi) - 14.3 * A) / 360;
    ASSERT_GT(As, 0);
    EXPECT_TRUE(Has(doc, "(2)全部纵筋：")) << doc;
    EXPECT_TRUE(Has(doc, calcframe::FormatTyped("=%.0fmm^2~，按边长分配纵筋面积。", As))) << As << "\n" << doc;
}

TEST(SdColumnDocJss, SlenderAxialMemberStopsWithTheTableText) {
    Column c;
    c.data.fM1 = 0;
    // 25 m on a 400 mm side gives l0/b = 62.5; with M = 0 the member is purely axial and its φ is
    // looked up by slenderness.
    c.data.fL0 = 25;
    const std::string doc = c.Document();
    ASSERT_EQ(c.result.vsWan["Zhu.Wan.bChaoChangXiBi"], "1");
    EXPECT_TRUE(Has(doc, "按轴心受压构件计算的长细比太大，稳定系数超出规范JTJ267-98表5.1.12-1范围!")) << doc;
    EXPECT_FALSE(Has(doc, "计算失败")) << doc;
    EXPECT_FALSE(Has(doc, "全部纵筋")) << doc;
    EXPECT_FALSE(Has(doc, "配置钢筋")) << doc;
}

TEST(SdColumnDocJss, PrestressedRectangleWithAnticrackGradeOne) {
    Column c;
    c.Prestress();
    c.tendons.m_nCrackGrade = 1;
    c.tendons.m_dNk = 300;
    c.tendons.m_dMk = 40;
    c.data.fN = 500;
    c.data.fM1 = 60;
    c.driver.JiSuan();
    c.driver.JiSuan_AfterModify();
    // Taken after the design, so the comparison covers only the writing of the document, which
    // must leave the tendon data alone.
    const int tendonsBefore = c.tendons.m_nNum;
    const std::string doc = c.Document(false);
    EXPECT_EQ(c.tendons.m_nNum, tendonsBefore);
    for (const char* line : {"(5)预应力参数：", "承载力计算预应力钢筋全截面面积：A`p~=", "抗裂反算预应力钢筋全截面面积：A`p~=",
                             "承载力验算：", "偏压：", "抗裂验算：", "换算截面面积A`0~", "抗裂验算（规范6.1.7）：",
                             "抗裂验算（规范6.3.1）：", "σ`ck~ - σ`pc~ ≤ α`ct~γf`tk~，满足。"})
        EXPECT_TRUE(Has(doc, line)) << line << "\n" << doc;
    EXPECT_FALSE(Has(doc, "裂缝信息")) << doc;
    EXPECT_TRUE(Has(doc, calcframe::FormatTyped("σ`pc~=%.3fN/mm^2~", c.result.SigmaPc()))) << doc;
    // The quasi-permanent forces (1000 kN, 1000 kN·m) fail, in the failure colour.
    ASSERT_GT(c.result.SigmaCq() - c.result.SigmaPc(), 0);
    EXPECT_TRUE(Has(doc, "{#ff0000  ≤ 0，不满足。}")) << doc;
}

// Mu comes from the record in kN·m whatever the shape.
TEST(SdColumnDocJss, MuInKilonewtonMetresForEveryShape) {
    for (int shape : {0, 1, 3}) {
        Column c;
        c.Prestress();
        c.data.nJMType = shape;
        c.data.fN = 0;
        // The record is filled by hand and JiSuan is never called, so only the writer is under
        // test. The expected verdict follows the pass flag, not a comparison of fM1, still 300,
        // with 123.456.
        zhures::Mu(c.result) = 123.456;
        zhures::CapacityComputed(c.result) = 1;
        zhures::CapacityPassed(c.result) = 1;
        CRTF rtf;
        // The counter is passed by reference and raised before it is printed: starting from 3, the
        // heading reads 4 and the caller is left with 4.
        int counter = 3;
        c.driver.Jss_ChengZaiLiYanSuan(&rtf, counter);
        const std::string doc = sdtest::DocumentDump(rtf);
        EXPECT_EQ(counter, 4);
        EXPECT_TRUE(Has(doc, "4 承载力验算：")) << doc;
        EXPECT_TRUE(Has(doc, "纯弯：")) << doc;
        EXPECT_TRUE(Has(doc, "M` u~=123.456, M≤M` u~, ")) << shape << "\n" << doc;
        EXPECT_TRUE(Has(doc, "承载力满足。")) << doc;

        // The pass flag is still 1 here, so a capacity that was not computed must take precedence
        // over it.
        zhures::CapacityComputed(c.result) = 0;
        CRTF failed;
        c.driver.Jss_ChengZaiLiYanSuan(&failed, counter);
        EXPECT_TRUE(Has(sdtest::DocumentDump(failed), "截面强度不够，修改截面参数后再计算"));
    }
}

}  // namespace zhujm_document_test
