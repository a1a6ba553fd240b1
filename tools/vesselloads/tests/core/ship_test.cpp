// The design ship: regressions of the code's appendix F, areas, defaults
// and the two formula dialogs.

#include <cmath>

#include <gtest/gtest.h>

#include <calcframe/tab_input.h>
#include <ui/script_backend.h>

#include "vesselloads/cbhz_ship.h"

namespace ship_test {

using vesselloads::CPDQWShip;

// This recomputes the regression apart from the class, so the tests need to list only the
// coefficient pairs. DW must be above zero for the logarithm. For the pair (−0.036, 0.742) and
// 10000 t it gives 10^(−0.036 + 0.742 · 4) = 10^2.932 = 855.067.
double Regression(double a, double b, double DW) { return std::pow(10.0, a + b * std::log10(DW)); }

TEST(VlShip, WindAreaRegressions) {
    EXPECT_NEAR(CPDQWShip::CalAxw(0, 0, 1e4), std::pow(10.0, 2.932), 1e-9);
    EXPECT_NEAR(CPDQWShip::CalAxw(0, 0, 1e4), 855.067, 1e-3);
    // Every state but the full one takes the ballast pair.
    EXPECT_DOUBLE_EQ(CPDQWShip::CalAxw(0, 1, 1e4), CPDQWShip::CalAxw(0, 2, 1e4));
    // State 3 takes the ballast pair too, because the choice asks just whether the state is 0.
    EXPECT_DOUBLE_EQ(CPDQWShip::CalAxw(0, 3, 1e4), Regression(0.283, 0.727, 1e4));
    // DW 50000 cargo ship, full load.
    EXPECT_NEAR(CPDQWShip::CalAxw(0, 0, 50000), 2822.51, 0.01);
    EXPECT_NEAR(CPDQWShip::CalAyw(0, 0, 50000), 647.23, 0.01);
    struct Case {
        int kind, state;
        double axwA, axwB, aywA, aywB;
    };
    // Kinds 7 and −1 are unknown and fall back to the cargo ship's pairs, for the full state and
    // the ballast state alike.
    const Case cases[] = {{1, 0, 0.648, 0.550, 0.427, 0.480}, {1, 2, 0.733, 0.601, 0.377, 0.533},
                          {2, 0, 0.485, 0.574, 0.116, 0.539}, {2, 1, 0.618, 0.620, 0.164, 0.575},
                          {7, 0, -0.036, 0.742, -0.107, 0.621}, {-1, 2, 0.283, 0.727, 0.019, 0.628}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
        EXPECT_NEAR(CPDQWShip::CalAxw(c.kind, c.state, 30000), Regression(c.axwA, c.axwB, 30000), 1e-9);
        EXPECT_NEAR(CPDQWShip::CalAyw(c.kind, c.state, 30000), Regression(c.aywA, c.aywB, 30000), 1e-9);
    }
    // A deadweight without a logarithm gives no area.
    EXPECT_EQ(CPDQWShip::CalAxw(0, 0, 0.0), 0.0);
    // log10 of a negative number is NaN, so the result must be cut to 0 before the power is taken.
    EXPECT_EQ(CPDQWShip::CalV(1.0, 1.0, -5.0), 0.0);
}

TEST(VlShip, DisplacementRegressions) {
    EXPECT_NEAR(CPDQWShip::CalM(0, 0, 50000), Regression(0.404, 0.932, 50000), 1e-6);
    EXPECT_NEAR(CPDQWShip::CalM(2, 1, 50000), Regression(0.224, 0.814, 50000), 1e-6);
    // The ore carrier's light pair is the cargo ship's.
    EXPECT_DOUBLE_EQ(CPDQWShip::CalM(1, 1, 50000), CPDQWShip::CalM(0, 1, 50000));
    EXPECT_NEAR(CPDQWShip::CalM(1, 0, 50000), Regression(0.294, 0.956, 50000), 1e-6);
    // A kind outside 0..2 keeps the pair (0, 0): 10^0.
    EXPECT_EQ(CPDQWShip::CalM(5, 0, 50000), 1.0);
    // GetMXS leaves its outputs alone for an unknown kind, so a caller has to initialise the pair.
    // CalM starts from (0, 0) and returns 1.0 t, unlike the wind areas, which fall back to the
    // cargo ship.
    double a = 7.0;
    double b = 8.0;
    CPDQWShip::GetMXS(3, 1, a, b);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);
}

TEST(VlShip, AreasBelowTheWaterline) {
    CPDQWShip ship;
    ship.DW = 30000;
    // State 2 enters the regression with a third of the deadweight.
    EXPECT_NEAR(ship.Get_BB(2, 0), 855.067, 1e-3);  // 30000/3 = 10000 t
    ship.DW = 50000;
    EXPECT_NEAR(ship.Get_BB(0, 0), 2289.65, 0.01);
    // State 1 enters with half the deadweight, 25000 t. The second argument picks the coefficient
    // pair, here (0.508, 0.612).
    EXPECT_NEAR(ship.Get_BB(1, 1), Regression(0.508, 0.612, 25000), 1e-9);
    // State 3 uses the whole deadweight like the full state, although the wind areas treat it as
    // ballast.
    EXPECT_NEAR(ship.Get_BB(3, 0), ship.Get_BB(0, 0), 1e-9);
    // S = 1.7·L·D + Cb·L·B at the full draught 6.5.
    EXPECT_NEAR(ship.Get_S(0, 0.825), 1.7 * 280 * 6.5 + 0.825 * 280 * 39.8, 1e-9);
    EXPECT_NEAR(ship.Get_S(0, 0.825), 12287.8, 0.05);
}

TEST(VlShip, NewShipDefaults) {
    const CPDQWShip ship;
    EXPECT_EQ(ship.Cb, 0.825);
    EXPECT_EQ(ship.DW, 50000.0);
    // Half load starts with the full draught until the user enters another one.
    EXPECT_EQ(ship.Info.DraughtHalf, 6.5);
    EXPECT_EQ(ship.Info.DraughtFull, 6.5);
    EXPECT_EQ(ship.States[1].Displacement, 0.0);
    EXPECT_EQ(ship.States[1].Axw, 0.0);
    // The full state starts with a placeholder-sized 2000 t while state 1 starts at 0, so a load
    // test has to set its own displacements.
    EXPECT_EQ(ship.States[0].Displacement, 2000.0);
    EXPECT_EQ(ship.States[0].DraughtOld, 12.5);
    EXPECT_EQ(ship.States[3].StackHeight, 10.0);
    EXPECT_EQ(ship.ContainerWind, 0);
}

class VlShipDialogs : public ::testing::Test {
protected:
    // This member must stay above the next one: members are built in order of declaration and
    // destroyed in reverse, so the script exists for as long as the backend that refers to it.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(VlShipDialogs, WindAreaOfTheChosenKind) {
    CPDQWShip ship;
    ship.DW = 40000;
    // The handler is registered before DoCalAw is called, because the dialog runs inside that call
    // and needs an answer waiting.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "选择计算公式");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "计算公式");
        EXPECT_EQ(table.Text(1, 2), "货船:   logAxw = 0.283 + 0.727logDW");
        // The cell is a choice list, and picking item 1 replaces the formula text at once. The
        // list position is the ship kind used in the calculation.
        EXPECT_TRUE(table.Choose(1, 2, 1));
        EXPECT_EQ(table.Text(1, 2), "矿石船: logAxw = 0.733 + 0.601logDW");
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    // The arguments are the state and the area: 1 means the lateral area Axw, 0 the longitudinal
    // Ayw. OK returns 1 and writes just that one field.
    EXPECT_EQ(CPDQWShip::DoCalAw(&ship, 2, 1), 1);
    EXPECT_DOUBLE_EQ(ship.States[2].Axw, CPDQWShip::CalAxw(1, 2, 40000));
    EXPECT_EQ(ship.States[2].Ayw, 0.0);

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        // The list starts at the cargo ship again; the ore carrier chosen in the first dialog is
        // not carried over.
        EXPECT_EQ(table.Text(1, 2), "货船:   logAyw = -0.107 + 0.621logDW");
        EXPECT_TRUE(table.Choose(1, 2, 2));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    // Cancel returns 0 and drops the choice made in the table, so the area keeps its old value.
    EXPECT_EQ(CPDQWShip::DoCalAw(&ship, 0, 0), 0);
    EXPECT_EQ(ship.States[0].Ayw, 0.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(VlShipDialogs, DisplacementBetweenLightAndFull) {
    double out = -1.0;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "满载计算公式");
        EXPECT_EQ(table.Text(2, 1), "空载计算公式");
        EXPECT_EQ(table.Text(1, 2), "货船:   logΔf = 0.404 + 0.932logDW");
        // The full and light formulas are chosen separately: the full row moves to kind 2 while
        // the light row stays on the cargo ship.
        EXPECT_TRUE(table.Choose(1, 2, 2));
        EXPECT_EQ(table.Text(2, 2), "货船:   logΔl = 0.308 + 0.791logDW");
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(CPDQWShip::DoCalM(2, 50000, out), 1);
    const double full = CPDQWShip::CalM(2, 0, 50000);
    const double light = CPDQWShip::CalM(0, 1, 50000);
    // A state between the two takes a share of the cargo on top of the light ship, here one third.
    // With 10000 t light and 40000 t full it would be 20000 t.
    EXPECT_NEAR(out, light + (full - light) / 3.0, 1e-9);

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        // With the first argument 3 the light formula is what the first row offers, and its result
        // is returned directly without any share of the full displacement.
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 2, 1));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(CPDQWShip::DoCalM(3, 50000, out), 1);
    EXPECT_DOUBLE_EQ(out, CPDQWShip::CalM(1, 1, 50000));

    // The marker is set again so that the cancelled call can be seen to leave the output
    // untouched.
    out = -1.0;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); });
    EXPECT_EQ(CPDQWShip::DoCalM(0, 50000, out), 0);
    EXPECT_EQ(out, -1.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace ship_test
