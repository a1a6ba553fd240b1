/*
 * Checks the groundwork of the flexural calculation: coefficients, minimum ratios, stirrup area,
 * copying, placeholder steps and the sketch file. Most cases use a BoundMember, which holds a
 * record and a calculation bound to it; a test changes the record, calls one step and reads the
 * result from the calculation's fields. Two things are shared beyond a single object, the message
 * state and the global work path, so the tests that use them reset or restore them.
 */
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <ui/script_backend.h>

#include "support/member_calc.h"
#include "support/member_files.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace {

namespace tct = tendoncalc::testing;

TEST(TcFrame, CoefficientsByConcreteGrade) {
    const struct {
        int grade;
        double beta1, epsCu;
    } cases[] = {{40, 0.8, 0.0033}, {50, 0.8, 0.0033}, {55, 0.775, 0.003}, {60, 0.75, 0.003},
                 {80, 0.65, 0.003}, {85, 0.8, 0.003}};
    // Between grades 50 and 80, beta1 falls by 0.005 for each unit of grade: 55 gives 0.8 - 5 *
    // 0.005 = 0.775 and 80 gives 0.65. The strain does not ramp but steps from 0.0033 to 0.003
    // above 50.
    for (const auto& c : cases) {
        tct::BoundMember<> m;
        m.data.nConcreteGrade = c.grade;
        m.calc.Get_CanShu();
        m.calc.JiSuan_ecu();
        EXPECT_DOUBLE_EQ(m.calc.dBeta1, c.beta1) << c.grade;
        EXPECT_EQ(m.calc.dEpsCu, c.epsCu) << c.grade;
    }
    // Linear between the two grades and held at the end values outside them: 65 is halfway from 50
    // to 80, so the result is halfway from 1.0 to 0.8.
    EXPECT_DOUBLE_EQ(CWanQuJiSuan::GradeRamp(65, 50, 80, 1.0, 0.8), 0.9);
    EXPECT_EQ(CWanQuJiSuan::GradeRamp(40, 50, 80, 1.0, 0.8), 1.0);
    EXPECT_EQ(CWanQuJiSuan::GradeRamp(90, 50, 80, 1.0, 0.8), 0.8);
}

TEST(TcFrame, MinimumRatiosAndStirrupStrength) {
    // Clears messages left by earlier tests; otherwise the check that none was reported could fail
    // because of them.
    calcframe::ResetMessageState();
    tct::BoundMember<> m;
    m.calc.dRhoMin = 0;
    // The value comes from a float and so differs slightly from the double 0.0015; the exact
    // comparison needs the cast.
    EXPECT_EQ(m.calc.dRhoMinC, static_cast<double>(0.0015f));
    m.data.nStirrupGrade = 1;
    ASSERT_EQ(m.calc.Ini_Data(), 1);
    EXPECT_EQ(m.calc.dRhoSvMin, 0.0012);
    EXPECT_EQ(m.calc.dRhoMin, 0.0015);
    EXPECT_GT(m.calc.dFyv, 1);
    EXPECT_NE(m.calc.dFyv, 310);
    EXPECT_FALSE(tct::Reported("箍筋强度配置错误。"));
    // A grade the tables do not know gets 310 with a message.
    m.data.nStirrupGrade = 0;
    m.calc.Ini_Data();
    EXPECT_EQ(m.calc.dRhoSvMin, 0.0008);
    EXPECT_EQ(m.calc.dFyv, 310);
    EXPECT_TRUE(tct::Reported("箍筋强度配置错误。"));
    // σ'con from the compression coefficient with compression-zone rows,
    // else from the tension zone's; the modular ratios.
    m.data.fSigconCoefC = 0.55f;
    m.data.dSigconCoef = 0.7;
    m.data.nRowCount[1] = 1;
    m.calc.Get_Sigconya();
    // The coefficient is a float, so the expected value reads it from the record; a literal 0.55
    // would differ in the last digits.
    EXPECT_DOUBLE_EQ(m.calc.sigconC, m.data.fSigconCoefC * m.calc.fptk);
    m.data.nRowCount[1] = 0;
    m.calc.Get_Sigconya();
    EXPECT_DOUBLE_EQ(m.calc.sigconC, 0.7 * m.calc.fptk);
    EXPECT_DOUBLE_EQ(m.calc.alphaEp, m.calc.Ep / m.calc.Ec);
    EXPECT_DOUBLE_EQ(m.calc.fcuPre, m.data.nConcreteGrade * m.data.dStrengthRatio);
}

TEST(TcFrame, PlasticCoefficient) {
    const struct {
        int type;
        double b, h, bf, hf, bfc, hfc;
        int grade;
        double expected;
    } cases[] = {
        // Symmetric I, bf = 2.5b, hf = 0.15h: 1.35 × (0.95 − 0.03).
        {2, 200, 800, 500, 120, 500, 120, 40, 1.35 * 0.92},
        {2, 200, 800, 300, 120, 300, 120, 40, 1.45 * 0.92},
        {2, 200, 800, 500, 200, 700, 200, 40, 1.55 * 0.92},  // unsymmetric, hf/h ≥ 0.2
        {0, 300, 800, 0, 0, 0, 0, 40, 1.55 * 0.92},
        {0, 300, 800, 0, 0, 0, 0, 60, 1.55 * 0.92 * 0.9},
        {1, 300, 1600, 0, 0, 800, 150, 40, 1.5 * 0.85},
        {0, 300, 200, 0, 0, 0, 0, 40, 1.55 * 1.1},
    };
    // Each expected value is a shape factor times a height factor, 0.92 at 800, 0.85 at 1600 and
    // 1.1 at 200. The first two rows differ only in flange width, which moves the shape factor
    // from 1.35 to 1.45. Grade 60 brings in a further 0.9.
    for (const auto& c : cases) {
        tct::BoundMember<> m;
        m.data.nSectionType = c.type;
        m.data.dB = c.b;
        m.data.dH = c.h;
        m.data.dTensionFlangeB = c.bf;
        m.data.dTensionFlangeH = c.hf;
        m.data.dCompFlangeB = c.bfc;
        m.data.dCompFlangeH = c.hfc;
        m.data.nConcreteGrade = c.grade;
        m.calc.Get_rm();
        EXPECT_NEAR(m.calc.dGammaM, c.expected, 1e-12) << c.type << " " << c.h << " " << c.grade;
    }
}

TEST(TcFrame, StirrupAreaPerMetre) {
    CWanQuData d;
    d.nStirrupDia = 8;
    d.nStirrupLegs = 2;
    d.nStirrupSpacing = 200;
    // Two legs of 8 mm at 200 mm: pi * 16 * 2 / 200 * 1000 = 502.65 mm2 per metre.
    EXPECT_NEAR(tendoncalc::GuJinArea(d), 502.65, 0.01);
    // A spacing of 0 is taken as 70; the member keeps its own.
    d.nStirrupSpacing = 0;
    CWanQuJiSuan calc;
    EXPECT_NEAR(calc.GuJinArea(d), std::numbers::pi * 16 * 2 / 70 * 1000, 1e-9);
    EXPECT_EQ(d.nStirrupSpacing, 0);
}

TEST(TcFrame, CopiesAndAssignment) {
    tct::BoundMember<> m;
    m.calc.dIn = 5;
    m.calc.vars.SetVar("k", "d", "%d", 1);
    // A copy takes the values and variables but shares the record through the pointer, so the
    // record must outlive both.
    const CWanQuJiSuan copy(m.calc);
    EXPECT_EQ(copy.dIn, 5);
    EXPECT_EQ(copy.m_pData, &m.data);
    EXPECT_EQ(copy.vars["k"], "1");
    // Assignment rebinds the data and the result, nothing else.
    CWanQuJiSuan other;
    other.dIn = 7;
    other = m.calc;
    EXPECT_EQ(other.m_pData, &m.data);
    EXPECT_EQ(other.dIn, 7);
    EXPECT_EQ(other.vars.Count(), 0u);
}

TEST(TcFrame, UnfinishedSlotsShowTheirBoxes) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(script);
    // The answers are queued in the order in which the calls below raise their boxes; CheckDone
    // then confirms that the script was used up.
    script.AnswerBox(ui::IDOK, {}, "设置缺省配筋, 尚未完成 !");
    script.AnswerBox(ui::IDOK, {}, "绘制施工图, 尚未完成 !");
    script.AnswerBox(ui::IDOK, {}, "承载力计算, 尚未完成 !");
    script.AnswerBox(ui::IDOK, {}, "承载力验算, 尚未完成 !");
    CWanQuJiSuan calc;
    EXPECT_EQ(calc.SetDefPeiJin(), 1);
    EXPECT_EQ(calc.DrawSGT(nullptr, 0, 0), 1);
    EXPECT_EQ(calc.ChengZaiLi_JiSuan(), 1);
    EXPECT_EQ(calc.ChengZaiLi_YanSuan(), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(calc.CheckData(), 1);
    EXPECT_EQ(calc.JiSuan_AfterModify(), 1);
    EXPECT_EQ(calc.CreateJt(0, nullptr), -1);
    EXPECT_EQ(calc.CreateJss(0, nullptr), 1);
}

class TcFrameSketch : public tct::MemberFolder {};

TEST_F(TcFrameSketch, SketchFileInsideTheWorkPathOnly) {
    // The work path is global, so it is saved here and put back before the last checks; otherwise
    // later tests would write into this folder.
    const std::string savedWorkPath = G_strWorkPath;
    tct::BoundMember<> m;
    m.data.m_strFileStem = "TBWQ";
    G_strWorkPath = Folder();
    EXPECT_EQ(m.calc.JiSuan(), 1);
    EXPECT_TRUE(std::filesystem::exists(Path(m.data.GetJtFileName(0))));
    EXPECT_GT(m.calc.A0, 0);  // prepared first

    // No work path, or a stem that would leave it: nothing is written.
    std::filesystem::remove(Path(m.data.GetJtFileName(0)));
    G_strWorkPath.clear();
    EXPECT_EQ(m.calc.JiSuan(&m.data), 1);
    m.data.m_strFileStem = "../escaped";
    G_strWorkPath = Folder();
    EXPECT_EQ(m.calc.JiSuan(&m.data), 1);
    G_strWorkPath = savedWorkPath;
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
    // If the folder path ends in a separator, the first parent_path only drops that separator and
    // the second climbs one level, to where "../escaped" would lead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Folder()).parent_path().parent_path() /
                                         "escaped_jt0.dxf"));
}

}  // namespace
