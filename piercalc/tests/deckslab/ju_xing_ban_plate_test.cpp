// The deck slab against the plate series and the classical coefficients:
// simply supported and clamped squares under uniform, patch and point
// loads, thin and thick triangles, both field builders with their signs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "deckslab/deck_slab_support.h"
#include "deckslab/plate_series.h"
#include "piercalc/ju_xing_ban_fem.h"

namespace ju_xing_ban_plate_test {

using namespace deck_slab_support;

struct Variant {
    int thin, builder;  // element kind, G_bYouHua_GenChang
    std::string Name() const {
        return std::string(thin ? "Thin" : "Thick") + (builder ? "Averaged" : "Element");
    }
};

class PcDeckSlabPlate : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        saved_ = G_bYouHua_GenChang;
        G_bYouHua_GenChang = GetParam().builder;
    }
    void TearDown() override { G_bYouHua_GenChang = saved_; }
    // Pinned signs: a downward load gives a positive deflection and sagging
    // moments read negative, except that the element builder keeps the
    // thin triangle's own sign (sagging positive).
    double MomentSign() const { return GetParam().thin && !GetParam().builder ? 1.0 : -1.0; }

private:
    int saved_ = 1;
};

TEST_P(PcDeckSlabPlate, SimplySupportedUniform) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 1, GetParam().thin);
    s.AddMBHZ(10, 0);
    ASSERT_EQ(s.JiSuan(), 1);
    const double qa4 = 10 * std::pow(kSide, 4) / kRigidity, qa2 = 10 * kSide * kSide;
    EXPECT_NEAR(s.m_fMidW / 1000, 0.00406 * qa4, 0.03 * 0.00406 * qa4) << "w in mm";
    EXPECT_NEAR(MomentSign() * s.m_fMid[0], 0.0479 * qa2, 0.03 * 0.0479 * qa2);
    EXPECT_NEAR(MomentSign() * s.m_fMid[1], 0.0479 * qa2, 0.03 * 0.0479 * qa2);
    EXPECT_NEAR(ReactionSum(s, 0), -10 * kSide * kSide, 1e-6 * 160);
}

TEST_P(PcDeckSlabPlate, ClampedUniform) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 2, GetParam().thin);
    s.AddMBHZ(10, 0);
    ASSERT_EQ(s.JiSuan(), 1);
    const double qa4 = 10 * std::pow(kSide, 4) / kRigidity, qa2 = 10 * kSide * kSide;
    EXPECT_NEAR(s.m_fMidW / 1000, 0.00126 * qa4, 0.03 * 0.00126 * qa4);
    EXPECT_NEAR(MomentSign() * s.m_fMid[0], 0.0231 * qa2, 0.03 * 0.0231 * qa2);
    // Edges in the order y = Ly, y = 0, x = 0, x = Lx: the moment across each.
    const double across[4] = {s.m_fEdgeMy[0], s.m_fEdgeMy[1], s.m_fEdgeMx[2], s.m_fEdgeMx[3]};
    for (double m : across) EXPECT_NEAR(MomentSign() * m, -0.0513 * qa2, 0.06 * 0.0513 * qa2);
    EXPECT_NEAR(s.m_fEdgeW[0], 0.0, 1e-4) << "no deflection (mm) at a fixed edge";
    EXPECT_NEAR(ReactionSum(s, 0), -160, 1e-6 * 160);
}

TEST_P(PcDeckSlabPlate, CentrePatchAndPointAgainstTheSeries) {
    const plate_series::Plate plate{kSide, kSide, kRigidity, kNu};
    CJuXingBanJSFem s;
    SetTestSlab(s, 1, GetParam().thin);
    s.m_nGKNum = 2;
    s.AddJBHZ(2, 2, 0.6, 0.6, 100, 0);
    s.AddJZHZ(2, 2, 50, 1);
    ASSERT_EQ(s.JiSuan(), 1);
    const plate_series::Response patch = plate_series::Patch(plate, 100, 2, 2, 0.6, 0.6, 2, 2);
    EXPECT_NEAR(s.m_fMidW / 1000, patch.w, 0.03 * patch.w);
    // The thick triangles' moments under a patch two divisions wide
    // converge more slowly (within 6 % here, the thin ones within 4 %).
    EXPECT_NEAR(MomentSign() * s.m_fMid[0], patch.mx, (GetParam().thin ? 0.04 : 0.06) * patch.mx);
    EXPECT_NEAR(ReactionSum(s, 0), -36, 1e-6 * 36);
    s.SetCurWZ(1);
    const double point = 0.0116 * 50 * kSide * kSide / kRigidity;
    EXPECT_NEAR(plate_series::Point(plate, 50, 2, 2, 2, 2).w, point, 0.01 * point) << "the series itself";
    EXPECT_NEAR(s.m_fMidW / 1000, point, 0.03 * point);
    EXPECT_NEAR(ReactionSum(s, 1), -50, 1e-6 * 50);
}

INSTANTIATE_TEST_SUITE_P(Variants, PcDeckSlabPlate,
                         ::testing::Values(Variant{1, 1}, Variant{0, 1}, Variant{1, 0}, Variant{0, 0}),
                         [](const auto& info) { return info.param.Name(); });

TEST(PcDeckSlabPlate, SeriesMatchesTheClassicalCoefficients) {
    const plate_series::Plate plate{kSide, kSide, kRigidity, kNu};
    const plate_series::Response r = plate_series::Uniform(plate, 10, 2, 2);
    EXPECT_NEAR(r.w, 0.00406 * 10 * 256 / kRigidity, 0.002 * r.w);
    EXPECT_NEAR(r.mx, 0.0479 * 160, 0.002 * r.mx);
}

}  // namespace ju_xing_ban_plate_test
