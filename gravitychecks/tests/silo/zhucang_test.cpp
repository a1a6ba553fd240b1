#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <gravitychecks/zhucang.h>

namespace zhucang_test {

using Silo = CZhuCangYaLiJiSuan;

// Janssen (1895) for one layer: σ(h) = (γ/A)(1 − e^(−Ah)) + q·e^(−Ah).
double Janssen(double h, double gamma, double A, double q) {
    return gamma / A * (1 - std::exp(-A * h)) + q * std::exp(-A * h);
}

TEST(GcSiloJanssen, RectangularCellCoefficientAndLimit) {
    // 4 × 5 m cell, φ 30°: K = 1 − sin 30° = 0.5, δ = 20°.
    EXPECT_NEAR(Silo::GetK(30), 0.5, 1e-12);
    EXPECT_NEAR(Silo::GetDelta(30), 20.0, 1e-12);
    const double A = Silo::GetA_JuXing(4, 5, 0.5, 20);
    EXPECT_NEAR(A, std::tan(20 * std::numbers::pi / 180) * 0.5 * 18 / 20, 1e-12);
    EXPECT_NEAR(A, 0.163787, 1e-6);
    EXPECT_NEAR(18 / A, 109.899, 1e-3);
    // Far down the pressure reaches the limit γ/A whatever the surcharge.
    EXPECT_NEAR(Silo::Get_SigmaZ_ShenCang(400, 18, A, 30.0f), 18 / A, 1e-9);
    EXPECT_NEAR(Silo::Get_SigmaZ_ShenCang(6, 18, A, 10.0f), Janssen(6, 18, A, 10), 1e-9);
    EXPECT_DOUBLE_EQ(Silo::Get_SigmaZ_ShenCang(0, 18, A, 10.0f), 10.0);
    // Round cell: perimeter over area is 4/d.
    EXPECT_NEAR(Silo::GetA_YuanXing(4, 0.5, 20), std::tan(20 * std::numbers::pi / 180) * 0.5, 1e-12);
    EXPECT_EQ(Silo::GetA_YuanXing(0, 0.5, 20), 0.0);
    EXPECT_EQ(Silo::GetA_JuXing(0, 5, 0.5, 20), 0.0);
    EXPECT_NEAR(Silo::Get_SigmaX(100, 0.5f), 50.0, 1e-12);
}

TEST(GcSiloJanssen, FrictionlessFillGetsTheOverburden) {
    // No wall friction: the walls carry nothing, σ = γh + q (not 0).
    EXPECT_DOUBLE_EQ(Silo::Get_SigmaZ_ShenCang(5, 18, 0, 10.0f), 18 * 5 + 10.0);
    EXPECT_DOUBLE_EQ(Silo::Get_SigmaZ_ShenCang(5, 18, 9.9e-6, 10.0f), 18 * 5 + 10.0);
    EXPECT_DOUBLE_EQ(Silo::Get_SigmaZ_QianCang(5, 18, 10.0f), 100.0);
    // A layered deep cell of frictionless fill gets the overburden too.
    const double h[] = {10};
    const double g[] = {18};
    const double zero[] = {0};
    EXPECT_DOUBLE_EQ(Silo::Get_SimgaZM_JuXing(8, 100, 1, h, g, g, zero, zero, 4, 5, 10), 18 * 8 + 10.0);
}

TEST(GcSiloJanssen, DeepFromOneAndAHalfTimesThePlan) {
    EXPECT_EQ(Silo::IsShenCang_JuXing(4, 5, 7.5), 1);
    EXPECT_EQ(Silo::IsShenCang_JuXing(4, 5, std::nextafter(7.5, 0.0)), 0);
    EXPECT_EQ(Silo::IsShenCang_JuXing(5, 4, 7.5), 1);
    EXPECT_EQ(Silo::IsShenCang_YuanXing(4, 6), 1);
    EXPECT_EQ(Silo::IsShenCang_YuanXing(4, 5.99), 0);
}

TEST(GcSiloLayered, DeepAndShallowStacks) {
    // Two layers in a deep 4 × 5 cell (H = 8 ≥ 7.5), water below them.
    const double h[] = {3, 5};
    const double ga[] = {18, 19};
    const double gb[] = {10, 11};
    const double fa[] = {30, 36};
    const double fb[] = {28, 34};
    const double A1 = Silo::GetA_JuXing(4, 5, Silo::GetK(30), 20);
    const double A2 = Silo::GetA_JuXing(4, 5, Silo::GetK(36), 24);
    const double top2 = Janssen(3, 18, A1, 10);
    EXPECT_NEAR(Silo::Get_SimgaZM_JuXing(2, 100, 2, h, ga, gb, fa, fb, 4, 5, 10), Janssen(2, 18, A1, 10), 1e-9);
    // The pressure carried into the second layer is single precision.
    EXPECT_NEAR(Silo::Get_SimgaZM_JuXing(6, 100, 2, h, ga, gb, fa, fb, 4, 5, 10), Janssen(3, 19, A2, top2),
                1e-5);
    // Below the fill: the pressure at its bottom.
    EXPECT_DOUBLE_EQ(Silo::Get_SimgaZM_JuXing(20, 100, 2, h, ga, gb, fa, fb, 4, 5, 10),
                     Silo::Get_SimgaZM_JuXing(8, 100, 2, h, ga, gb, fa, fb, 4, 5, 10));
    // Shallow: the same fill 6 m high in total is the plain overburden.
    const double hs[] = {3, 3};
    EXPECT_NEAR(Silo::Get_SimgaZM_JuXing(5, 100, 2, hs, ga, gb, fa, fb, 4, 5, 10), 10 + 54 + 38, 1e-5);
    // Nothing for z at the top, no layers or no thickness.
    EXPECT_EQ(Silo::Get_SimgaZM_JuXing(0, 100, 2, h, ga, gb, fa, fb, 4, 5, 10), 0.0);
    EXPECT_EQ(Silo::Get_SimgaZM_JuXing(3, 100, 0, h, ga, gb, fa, fb, 4, 5, 10), 0.0);
}

TEST(GcSiloLayered, LayerCutByTheWaterEqualsTwoLayers) {
    // One 10 m layer, water at 4 m, against the same soil given as 4 m + 6 m
    // with the water on their boundary.
    const double h1[] = {10};
    const double ga1[] = {18};
    const double gb1[] = {9};
    const double fa1[] = {30};
    const double fb1[] = {26};
    const double h2[] = {4, 6};
    const double ga2[] = {18, 18};
    const double gb2[] = {9, 9};
    const double fa2[] = {30, 30};
    const double fb2[] = {26, 26};
    for (const double z : {2.0, 4.0, 7.0, 10.0}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(Silo::Get_SimgaZM_JuXing(z, 4, 1, h1, ga1, gb1, fa1, fb1, 4, 5, 5),
                    Silo::Get_SimgaZM_JuXing(z, 4, 2, h2, ga2, gb2, fa2, fb2, 4, 5, 5), 1e-5);
    }
    // Below the water the wall friction stays the above-water one, K the
    // below-water one.
    const double A1 = Silo::GetA_JuXing(4, 5, Silo::GetK(30), 20);
    const double A2 = Silo::GetA_JuXing(4, 5, Silo::GetK(26), 20);
    EXPECT_NEAR(Silo::Get_SimgaZM_JuXing(7, 4, 1, h1, ga1, gb1, fa1, fb1, 4, 5, 5),
                Janssen(3, 9, A2, Janssen(4, 18, A1, 5)), 1e-5);
}

TEST(GcSiloCoefficient, LayerBoundaryAndWaterDepth) {
    const double h[] = {2, 3, 4};
    const double f1[] = {10, 20, 30};  // below the water depth
    const double f2[] = {12, 22, 32};  // above it
    // On the boundary at 2 m: the upper layer with the flag, the lower without.
    EXPECT_DOUBLE_EQ(Silo::Get_KM(2, 0, 3, h, f1, f2, 1), Silo::GetK(10));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(2, 0, 3, h, f1, f2, 0), Silo::GetK(20));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(5.00005, 0, 3, h, f1, f2, 1), Silo::GetK(20));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(4.99995, 0, 3, h, f1, f2, 0), Silo::GetK(30));
    // Inside a layer and below all of them.
    EXPECT_DOUBLE_EQ(Silo::Get_KM(3, 0, 3, h, f1, f2, 0), Silo::GetK(20));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(20, 0, 3, h, f1, f2, 0), Silo::GetK(30));
    // Above the water depth the second array; on it the flag decides.
    EXPECT_DOUBLE_EQ(Silo::Get_KM(3, 10, 3, h, f1, f2, 0), Silo::GetK(22));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(3, 3, 3, h, f1, f2, 1), Silo::GetK(20));
    EXPECT_DOUBLE_EQ(Silo::Get_KM(3, 3, 3, h, f1, f2, 0), Silo::GetK(22));
}

}  // namespace zhucang_test
