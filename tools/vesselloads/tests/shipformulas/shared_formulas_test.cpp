// A ship class of another model that takes the shared formulas by the same
// names gives the same values as the formulas themselves.

#include <cmath>

#include <gtest/gtest.h>

#include <shipformulas/ship_formulas.h>

namespace othermodel {

// Wraps the shared ship formulas in classes of another namespace that reuse the class names of the
// ship-load model, and checks that the values come through unchanged. The wrappers hold no state:
// each call goes straight to the shared function, with coefficients returned through reference
// parameters. The test compares both routes and a few fixed values.
class CPDQWShip {
public:
    static double CalV(double a, double b, double x) { return shipformulas::CalV(a, b, x); }
    static void GetAxwXS(int kind, int state, double& a, double& b) { shipformulas::GetAxwXS(kind, state, a, b); }
    static void GetAywXS(int kind, int state, double& a, double& b) { shipformulas::GetAywXS(kind, state, a, b); }
    static double CalAxw(int kind, int state, double DW) { return shipformulas::CalAxw(kind, state, DW); }
    static double CalAyw(int kind, int state, double DW) { return shipformulas::CalAyw(kind, state, DW); }
    static void GetBBXS(int kind, double& a, double& b) { shipformulas::GetBBXS(kind, a, b); }
};

class CPDQW_CBHZ_XLL {
public:
    static double GetK(int n) { return shipformulas::GetK(n); }
    static double GetXLLBZZ(int river, double DW) { return shipformulas::GetXLLBZZ(river, DW); }
};

}  // namespace othermodel

namespace shared_formulas_test {

TEST(VlSharedFormulas, AnotherShipClassGivesTheSameValues) {
    using othermodel::CPDQWShip;
    // The tonnage is a power of ten, so the result is too: 10^2.932, about 855.
    EXPECT_NEAR(CPDQWShip::CalAxw(0, 0, 1e4), std::pow(10.0, 2.932), 1e-9);
    EXPECT_NEAR(CPDQWShip::CalAyw(0, 0, 50000), 647.23, 0.01);
    // Kind starts at -1 to cover an index below the first ship kind.
    for (int kind = -1; kind <= 3; ++kind)
        for (int state = 0; state < 4; ++state) {
            // Reset on each pass, so coefficients from the previous kind or state cannot make a
            // comparison pass.
            double a = 0.0, b = 0.0, a2 = 0.0, b2 = 0.0;
            CPDQWShip::GetAxwXS(kind, state, a, b);
            shipformulas::GetAxwXS(kind, state, a2, b2);
            EXPECT_EQ(a, a2);
            EXPECT_EQ(b, b2);
            // The area function must agree with its own coefficients put through CalV, compared
            // exactly.
            EXPECT_EQ(CPDQWShip::CalAxw(kind, state, 35000), CPDQWShip::CalV(a, b, 35000));
            CPDQWShip::GetAywXS(kind, state, a, b);
            EXPECT_EQ(CPDQWShip::CalAyw(kind, state, 35000), CPDQWShip::CalV(a, b, 35000));
        }
    double a = 0.0, b = 0.0;
    CPDQWShip::GetBBXS(1, a, b);
    EXPECT_EQ(a, 0.508);
    EXPECT_EQ(b, 0.612);
    CPDQWShip::GetBBXS(0, a, b);
    EXPECT_EQ(a, 0.484);
    // The same 650 that governs the example ship in the run tests.
    EXPECT_EQ(othermodel::CPDQW_CBHZ_XLL::GetXLLBZZ(0, 50000), 650.0);
    EXPECT_EQ(othermodel::CPDQW_CBHZ_XLL::GetXLLBZZ(1, 3000), 200.0);
    EXPECT_EQ(othermodel::CPDQW_CBHZ_XLL::GetK(2), 1.2);
}

}  // namespace shared_formulas_test
