// The principal stresses of an inclined-section check point and their
// limits.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <sectiondesign/anticrack_res.h>

namespace {

// A point whose σx, σy and τ come out as given: unit section, no moment.
CMTXJMKangLieRes PointWith(double sx, double sy, double tau) {
    CMTXJMKangLieRes r;
    r.m_dSigmapc = sx;
    r.m_dSigmay = sy;
    r.m_dI = 1.0, r.m_db = 1.0, r.m_dS0 = 1.0;
    r.m_dV = tau;
    return r;
}

TEST(SdAnticrackStress, MohrCircleCases) {
    CMTXJMKangLieRes shear = PointWith(0, 0, 1);
    shear.CalSigmatpcp();
    EXPECT_DOUBLE_EQ(shear.m_dSigmatp, 1.0);
    EXPECT_DOUBLE_EQ(shear.m_dSigmacp, 1.0);
    CMTXJMKangLieRes compression = PointWith(4, 0, 0);
    compression.CalSigmatpcp();
    EXPECT_DOUBLE_EQ(compression.m_dSigmatp, 0.0);
    EXPECT_DOUBLE_EQ(compression.m_dSigmacp, 4.0);
}

// Navier for σx, Jourawski for τ, Mohr's circle for the principal
// stresses (Timoshenko & Gere, Mechanics of Materials, plane stress):
// σx = 5 − (400 − 100)·1e8/1e10 = 2.0; τ = 1e5·1e7/(1e10·200) = 0.5;
// σtp = √(1² + 0.5²) − 1 = 0.1180, σcp = 1 + √1.25 = 2.1180.
TEST(SdAnticrackStress, IndependentClosedForm) {
    CMTXJMKangLieRes r;
    r.m_dSigmapc = 5, r.m_dYc = 400, r.m_dY = 100, r.m_dM1 = 1e8, r.m_dI = 1e10;
    r.m_dV = 1e5, r.m_dS0 = 1e7, r.m_db = 200;
    EXPECT_DOUBLE_EQ(r.Get_y0(), 300.0);
    r.CalSigmatpcp();
    EXPECT_NEAR(r.m_dSigmax, 2.0, 1e-12);
    EXPECT_NEAR(r.m_dTao, 0.5, 1e-12);
    EXPECT_NEAR(r.m_dSigmatp, std::sqrt(1.25) - 1.0, 1e-12);
    EXPECT_NEAR(r.m_dSigmatp, 0.1180, 5e-5);
    EXPECT_NEAR(r.m_dSigmacp, 2.1180, 5e-5);
    // Composite: second-stage moments 2e7 + 3e7 on inertia 2e10 at composite
    // height 500: σx = 2.0 − 5e7·400/2e10 = 1.0; τ over the composite inertia.
    r.m_bDieHe = 1, r.m_dM2a = 2e7, r.m_dM2b = 3e7, r.m_dIDH = 2e10, r.m_dYcDH = 500;
    EXPECT_DOUBLE_EQ(r.Get_y0_dh(), 400.0);
    r.CalSigmatpcp();
    EXPECT_NEAR(r.m_dSigmax, 1.0, 1e-12);
    EXPECT_NEAR(r.m_dTao, 0.25, 1e-12);
}

// The invariants of plane stress: σcp − σtp = σx + σy, σtp·σcp = τ² − σx·σy.
TEST(SdAnticrackStress, InvariantsOverRandomPoints) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> stress(-20.0, 20.0);
    for (int i = 0; i < 200; ++i) {
        const double sx = stress(rng), sy = stress(rng), tau = stress(rng);
        CMTXJMKangLieRes r = PointWith(sx, sy, tau);
        r.CalSigmatpcp();
        const double scale = 1.0 + std::abs(r.m_dSigmax) + std::abs(r.m_dSigmay) + std::abs(r.m_dTao);
        EXPECT_NEAR(r.m_dSigmacp - r.m_dSigmatp, r.m_dSigmax + r.m_dSigmay, 1e-12 * scale);
        EXPECT_NEAR(r.m_dSigmatp * r.m_dSigmacp, r.m_dTao * r.m_dTao - r.m_dSigmax * r.m_dSigmay,
                    1e-11 * scale * scale);
    }
}

TEST(SdAnticrackLimits, EqualityPasses) {
    struct Case {
        short grade;
        double sigmatp;
        int passes;
    };
    const Case cases[] = {{1, 1.9, 1}, {1, 1.91, 0}, {0, 1.7, 1}, {0, 1.71, 0}, {2, 1.7, 1}, {2, 1.75, 0}};
    for (const Case& c : cases) {
        CMTXJMKangLieRes r;
        r.m_nCrackGrade = c.grade, r.m_dftk = 2.0, r.m_dSigmatp = c.sigmatp;
        EXPECT_EQ(r.bSigmatpMZ(), c.passes) << c.grade << " " << c.sigmatp;
    }
    CMTXJMKangLieRes r;
    r.m_dfck = 20.1;
    r.m_dSigmacp = 0.6 * 20.1;
    EXPECT_EQ(r.bSigmacpMZ(), 1);
    r.m_dSigmacp = 0.6 * 20.1 + 1e-9;
    EXPECT_EQ(r.bSigmacpMZ(), 0);
    EXPECT_EQ(CMTXJMKangLieRes().m_bPassed, 1);
    EXPECT_EQ(CMTXJMKangLieRes().m_dIDH, 1.0);
}

}  // namespace
