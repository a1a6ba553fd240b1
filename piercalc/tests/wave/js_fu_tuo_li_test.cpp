// The deck uplift: the formulas by hand, the reach of the wave, table
// 10.5.5 and where the report goes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/show_dxf.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "piercalc/bo_lang_js.h"
#include "piercalc/js_fu_tuo_li.h"
#include "scratch_folder.h"

namespace js_fu_tuo_li_test {

constexpr double kPi = std::numbers::pi;

// Mud at −12, water at 2, bottom at the given elevation; Ls 80, H 2.5,
// B 7, T 8.
struct Uplift {
    // Keeps the calculation together with the memory report it writes to, so the text can still be
    // read after JiSuan. Type 1 is a regular wave and 0 an irregular one; Run returns the mean
    // pressure P'.
    CJsFuTuoLi u;
    std::unique_ptr<calcframe::TextFile> report = calcframe::TextFile::ToMemory();
    double Run(double bottom, int type, double f = 1.0, double h = 2.5) {
        EXPECT_EQ(u.Ini(-12, bottom, 2, 80, h, 10.25, 7, type, f, 8, report.get(), 0), 1);
        return u.JiSuan();
    }
    std::string Text() const { return winport::GbkToUtf8(report->Bytes()).text; }
};

// Crest height of a second-order Stokes wave, worked out apart from the class: half the wave
// height plus the term in H²/L. For H = 2.5, L = 80 and d = 14 it is 1.25 + 0.141 = 1.391.
double Crest(double h, double l, double d) {
    const double k = 2 * kPi / l;
    return h / 2 + kPi * h * h / (8 * l) * std::cosh(k * d) * (std::cosh(2 * k * d) + 2) / std::pow(std::sinh(k * d), 3);
}

TEST(PcUpliftRegular, FormulasByHand) {
    Uplift run;
    const double pj = run.Run(2.6, 1);
    const double eta = Crest(2.5, 80, 14);
    EXPECT_NEAR(run.u.m_fEta, eta, 1e-12);
    // The bottom lies 2.6 − 2 = 0.6 above the water, so a = 0.6 / 1.530 = 0.392. The arccos width
    // is then about 29.7 m and the member width of 7 m governs.
    const double a = 0.6 / (1.1 * eta);
    const double x = std::min(80 / kPi * std::acos(a), 7.0);
    const double k1 = 0.75 + 0.25 * std::tanh(80 / 14.0 - 2);
    const double p = k1 * std::pow(1 - a, 0.3) * std::exp(-0.8 * (a - 0.8) * (a - 0.8)) * 10.25 * x * 2.5;
    EXPECT_NEAR(run.u.m_fX, x, 1e-12);
    EXPECT_NEAR(run.u.m_fK1, k1, 1e-12);
    EXPECT_NEAR(run.u.m_fP, p, 1e-9);
    EXPECT_NEAR(pj, p / x, 1e-9);
    EXPECT_EQ(run.u.m_fPJun, pj);
    EXPECT_EQ(run.Text().find("K(F1)"), std::string::npos) << "no K(F1) line for a regular wave";
    EXPECT_NE(run.Text().find("\n    P' = "), std::string::npos);
}

// A bottom below the water level counts as Δh = 0, so a = 0 and arccos gives π/2, a wetted width
// of Ls/2. With Ls 80 that is 40 and B = 7 governs; with Ls 10 it is 5 and governs itself.
TEST(PcUpliftRegular, MemberAtTheWaterLevel) {
    Uplift run;
    run.Run(1.5, 1);
    EXPECT_EQ(run.u.m_fDh, 0.0);
    EXPECT_NEAR(run.u.m_fX, 7.0, 0) << "min(Ls/2, B)";
    EXPECT_NE(run.Text().find("△h = 1.500 - 2.000 = -0.500m, 取为0m"), std::string::npos) << run.Text();
    CJsFuTuoLi wide;
    wide.Ini(-12, 1.5, 2, 10, 2.5, 10.25, 7, 1, 1, 8, run.report.get(), 0);
    wide.JiSuan();
    EXPECT_NEAR(wide.m_fX, 5.0, 1e-12);
}

TEST(PcUpliftRegular, BeyondTheReachOfTheWave) {
    const double eta = Crest(2.5, 80, 14);
    Uplift above;
    // Here a = 1.2 / 1.1 = 1.09, outside the domain of arccos, so the run ends with 0 before the
    // report reaches K1.
    EXPECT_EQ(above.Run(2 + 1.2 * eta, 1), 0.0);
    EXPECT_NE(above.Text().find("超出arccos定义域, 无解!"), std::string::npos);
    EXPECT_EQ(above.Text().find("构件宽度影响系数K1"), std::string::npos);
    // Exactly at the reach (a = 1): no width, no pressure, no 0/0.
    CJsFuTuoLi probe;
    auto scratch = calcframe::TextFile::ToMemory();
    // This run only supplies the class's own m_fEta. Feeding that value back, with the water at 0
    // so that Δh needs no rounding subtraction, makes a exactly 1.
    probe.Ini(-14, 0.5, 0, 80, 2.5, 10.25, 7, 1, 1, 8, scratch.get(), 0);
    probe.JiSuan();
    Uplift edge;
    ASSERT_EQ(edge.u.Ini(-14, 1.1 * probe.m_fEta, 0, 80, 2.5, 10.25, 7, 1, 1, 8, edge.report.get(), 0), 1);
    EXPECT_EQ(edge.u.JiSuan(), 0.0);
    EXPECT_EQ(edge.u.m_fX, 0.0);
    EXPECT_EQ(edge.u.m_fP, 0.0);
    EXPECT_NE(edge.Text().find("P' = 0.000 / 0.000 = 0.000kPa"), std::string::npos) << edge.Text();
    // No wave: the domain failure, not a division by zero.
    Uplift calm;
    EXPECT_EQ(calm.Run(2.5, 1, 1.0, 0.0), 0.0);
    EXPECT_NE(calm.Text().find("超出arccos定义域"), std::string::npos);
}

// JiSuan gives 0 without a wave length but leaves the crest height preset here, so m_fEta says
// nothing about a run that failed.
TEST(PcUpliftRegular, NoWaveLengthKeepsTheCrest) {
    Uplift run;
    run.u.m_fEta = 3.0;
    ASSERT_EQ(run.u.Ini(-12, 2.6, 2, 0, 2.5, 10.25, 7, 1, 1, 8, run.report.get(), 0), 1);
    EXPECT_EQ(run.u.JiSuan(), 0.0);
    EXPECT_EQ(run.u.m_fEta, 3.0) << "kept";
    EXPECT_EQ(run.u.m_fX, 0.0);
}

TEST(PcUpliftIrregular, WaveLengthAndTableFactor) {
    struct Case {
        double f, kf1;
    };
    // The table factor falls as f grows: 0.5 and 80 give the largest and smallest value here, 7.5
    // and 13.3 values between them. It scales the force m_fP to m_fPF, from which the returned
    // pressure is formed.
    for (const Case c : {Case{0.5, 1.0}, Case{80, 0.33}, Case{7.5, 0.715}, Case{13.3, 0.63}}) {
        Uplift run;
        const double pj = run.Run(2.6, 0, c.f);
        EXPECT_NEAR(run.u.m_fKF1, c.kf1, 1e-6) << c.f;
        EXPECT_NEAR(run.u.m_fPF, run.u.m_fKF1 * run.u.m_fP, 1e-9);
        EXPECT_NEAR(pj, run.u.m_fPF / run.u.m_fX, 1e-9);
    }
    Uplift run;
    run.Run(2.6, 0);
    CBoLangJs pile;
    pile.m_fT = 8;
    pile.m_fShuiWei = 2;
    pile.m_fNiMianBG = -12;
    double l = 0;
    ASSERT_EQ(pile.JsSheJiL(l), 1);
    // For an irregular wave the 80 passed as Ls is replaced by the length found from T = 8 and d =
    // 14. Exact equality holds only while both classes use the same iteration.
    EXPECT_EQ(run.u.m_fLs, l) << "one dispersion routine";
    const double eta = Crest(2.5, l, 14);
    const double a = 0.6 / (1.1 * eta);
    const double x = std::min(l / kPi * std::acos(a), 7.0);
    const double k1 = 0.85 + 0.35 * std::tanh(l / 14 - 2);
    EXPECT_NEAR(run.u.m_fP, k1 * std::pow(1 - a, 0.3) * std::exp(-0.9 * (a - 0.75) * (a - 0.75)) * 10.25 * x * 2.5, 1e-9);
    // A dry bed has no wave length.
    Uplift dry;
    // The mud at 3 lies above the water at 2. Ini accepts this and returns 1; the failure appears
    // only in JiSuan.
    EXPECT_EQ(dry.u.Ini(3, 2.6, 2, 80, 2.5, 10.25, 7, 0, 1, 8, dry.report.get(), 0), 1);
    EXPECT_EQ(dry.u.JiSuan(), 0.0);
    EXPECT_NE(dry.Text().find("迭代计算无解, 计算失败!"), std::string::npos);
}

TEST(PcUpliftReport, StreamsAndTheirOwners) {
    winport_test::ScratchFolder work;
    // The work path is a global shared with the other tests of the process, so it is put back at
    // the end.
    const std::string saved = G_strWorkPath;
    G_strWorkPath = work.path();
    {
        // The caller's stream stays set and open.
        Uplift run;
        run.Run(2.6, 1);
        EXPECT_EQ(run.u.m_pFile, run.report.get());
        EXPECT_EQ(run.u.m_bOwnFile, 0);
        // Printing proves the caller's stream is still open, and it also adds "more" to the
        // report.
        EXPECT_GT(run.report->Printf("%s", "more"), 0);

        // Without one: JSFTL.txt in the run's private folder, closed after.
        CJsFuTuoLi own;
        ASSERT_EQ(own.Ini(-12, 2.6, 2, 80, 2.5, 10.25, 7, 1, 1, 8, nullptr, 0), 1);
        EXPECT_EQ(own.m_bOwnFile, 1);
        EXPECT_EQ(own.m_strReportPath, calcframe::RunTempFolder() + "JSFTL.txt");
        EXPECT_EQ(own.m_strReportPath.rfind(work.path(), 0), 0u) << "inside the work path";
        own.JiSuan();
        EXPECT_EQ(own.m_pFile, nullptr);
        EXPECT_EQ(own.m_bOwnFile, 0);
        auto back = calcframe::TextFile::Open(own.m_strReportPath, "rt");
        ASSERT_TRUE(back);
        // Only the leading part is compared, because the memory report has the extra text at its
        // end. An empty file would match too, hence the size check that follows.
        EXPECT_EQ(back->Bytes(), run.report->Bytes().substr(0, back->Bytes().size()));
        EXPECT_GT(back->Bytes().size(), 500u);
        // Nothing anywhere else in the work path.
        int files = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(work.path()))
            if (e.is_regular_file()) {
                ++files;
                EXPECT_EQ(e.path().string(), own.m_strReportPath);
            }
        EXPECT_EQ(files, 1);
    }
    G_strWorkPath = "";
    CJsFuTuoLi none;
    EXPECT_EQ(none.Ini(-12, 2.6, 2, 80, 2.5, 10.25, 7, 1, 1, 8, nullptr, 0), 0);
    G_strWorkPath = saved;
}

}  // namespace js_fu_tuo_li_test
