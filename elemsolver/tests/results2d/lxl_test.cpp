// The continuous beam against the closed forms of beam theory (shear
// deformation off, as the wall-strip callers pass G = Φ = 0).

#include <gtest/gtest.h>

#include <winport/message_box.h>

#include <cmath>

#include "elemsolver/yq_lxl.h"

namespace lxl_test {

namespace {

constexpr double kE = 3e7, kI = 0.02;

void Spans(CYqLxl& beam, int n, double L, double q) {
    beam.m_nKuaNum = n;
    for (int k = 0; k < n; ++k) {
        CYqLxlKua& span = beam.m_cKua[k];
        span.m_fKuaE = kE, span.m_fKuaI = kI, span.m_fKuaL = L;
        span.m_nKuaLoadNum = q != 0 ? 1 : 0;
        span.m_cKuaLoad[0].m_nKlType = 2;
        span.m_cKuaLoad[0].m_fKlP[0] = q;
    }
}

TEST(Results2DLxl, TwoEqualSpansUnderUniformLoad) {
    // M_B = -qL²/8, R_end = 0.375 qL, R_mid = 1.25 qL (q downward).
    const double L = 5, q = -10;
    CYqLxl beam;
    Spans(beam, 2, L, q);
    for (int k = 0; k < 3; ++k) beam.m_cZhiCheng[k].m_nZcType = 1;
    for (int run = 0; run < 2; ++run) {  // a second calculation gives the same
        ASSERT_EQ(beam.JiSuan(), 1);
        const double left = beam.GetResult(1, 2, 1.0), right = beam.GetResult(2, 2, 0.0);
        EXPECT_NEAR(std::fabs(left), -q * L * L / 8, 1e-6 * q * q);
        EXPECT_NEAR(left, right, 1e-6 * std::fabs(left));
        EXPECT_NEAR(beam.GetResult(1, 4, 0), -0.375 * q * L, 1e-6);
        EXPECT_NEAR(beam.GetResult(2, 4, 0), -1.25 * q * L, 1e-6);
        EXPECT_NEAR(beam.GetResult(3, 4, 0), -0.375 * q * L, 1e-6);
        EXPECT_EQ(beam.m_cFemData.m_cLineGJ.size(), 2u);
        EXPECT_EQ(beam.m_cFemData.m_cLineGJ[0]->m_cFemEle.size(), 20u);
    }
    // Just inside the span's ends (the moment's slope there is the shear).
    EXPECT_NEAR(beam.GetResult(1, 2, 0.99999), beam.GetResult(1, 2, 1.0), 0.625 * 5e-5 * 1.01 * -q * L);
    EXPECT_NEAR(beam.GetResult(1, 2, 0.00001), 0.0, 0.375 * 5e-5 * 1.01 * -q * L);
}

TEST(Results2DLxl, SimpleSpanCantileverAndSpring) {
    const double L = 6, q = -4;
    {
        CYqLxl beam;  // simple span: 5 q L^4 / 384 E I at mid-span
        Spans(beam, 1, L, q);
        beam.m_cZhiCheng[0].m_nZcType = beam.m_cZhiCheng[1].m_nZcType = 1;
        ASSERT_EQ(beam.JiSuan(), 1);
        EXPECT_NEAR(beam.GetResult(1, 1, 0.5), 5 * q * std::pow(L, 4) / (384 * kE * kI), 1e-9);
        EXPECT_NEAR(beam.GetResult(1, 3, 0.00001), -q * L / 2, 1e-3);
    }
    {
        CYqLxl beam;  // clamped and free: q L^4 / 8 E I at the tip
        Spans(beam, 1, L, q);
        beam.m_cZhiCheng[0].m_nZcType = 2;
        ASSERT_EQ(beam.JiSuan(), 1);
        EXPECT_NEAR(beam.GetResult(1, 1, 1.0), q * std::pow(L, 4) / (8 * kE * kI), 1e-9);
        EXPECT_NEAR(std::fabs(beam.GetResult(1, 2, 0.0)), -q * L * L / 2, 1e-6);
    }
    {
        CYqLxl beam;  // a spring of k under R = qL/2 settles by R / k
        const double k = 5e3;
        Spans(beam, 1, L, q);
        beam.m_cZhiCheng[0].m_nZcType = 1;
        beam.m_cZhiCheng[1].m_nZcType = 3, beam.m_cZhiCheng[1].m_fZcValue = k;
        ASSERT_EQ(beam.JiSuan(), 1);
        EXPECT_NEAR(beam.GetResult(1, 1, 1.0), q * L / 2 / k, 1e-9);
    }
}

TEST(Results2DLxl, MiddleSupportSettlement) {
    // Two unloaded spans, the middle support settling by Δ:
    // |M_B| = 3 E I Δ / L² (three-moment equation).
    const double L = 4, delta = -0.01;
    CYqLxl beam;
    Spans(beam, 2, L, 0);
    beam.m_cZhiCheng[0].m_nZcType = beam.m_cZhiCheng[2].m_nZcType = 1;
    beam.m_cZhiCheng[1].m_nZcType = 4, beam.m_cZhiCheng[1].m_fZcValue = delta;
    ASSERT_EQ(beam.JiSuan(), 1);
    EXPECT_NEAR(beam.GetResult(1, 1, 1.0), delta, 1e-12);
    EXPECT_NEAR(std::fabs(beam.GetResult(1, 2, 1.0)), 3 * kE * kI * std::fabs(delta) / (L * L), 1e-6 * kE * kI);
    EXPECT_NEAR(std::fabs(beam.GetResult(2, 2, 0.0)), 3 * kE * kI * std::fabs(delta) / (L * L), 1e-6 * kE * kI);
}

TEST(Results2DLxl, NumbersOutOfRangeShowTheirBoxes) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    CYqLxl beam;
    Spans(beam, 2, 3, -1);
    for (int k = 0; k < 3; ++k) beam.m_cZhiCheng[k].m_nZcType = 1;
    ASSERT_EQ(beam.JiSuan(), 1);
    EXPECT_EQ(beam.GetResult(0, 2, 0.5), 0.0);
    EXPECT_EQ(beam.GetResult(3, 1, 0.5), 0.0);
    EXPECT_EQ(beam.GetResult(0, 4, 0.0), 0.0);
    EXPECT_EQ(beam.GetResult(4, 4, 0.0), 0.0);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "跨编号错误");
    EXPECT_EQ(shown[1].text, "跨编号错误");
    EXPECT_EQ(shown[2].text, "支座编号错误");
    EXPECT_EQ(shown[3].text, "支座编号错误");
    EXPECT_EQ(shown[0].flags, winport::MB_OK);
    beam.m_nKuaNum = 51;
    EXPECT_EQ(beam.JiSuan(), 0);
}

}  // namespace

}  // namespace lxl_test
