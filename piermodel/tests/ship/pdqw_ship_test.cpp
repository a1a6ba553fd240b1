// The design ship: regressions against the shared formulas, displacement,
// areas, the formula dialogs, draught by displacement and the record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <calcframe/tab_input.h>
#include <shipformulas/ship_formulas.h>
#include <ui/script_backend.h>

#include "piermodel/pdqw_ship.h"
#include "piermodel/read_check.h"
#include "site/site_support.h"

namespace pdqw_ship_test {

using pier::CPDQWShip;
using pm_site_test::Read;
using pm_site_test::Written;

// Checks the design ship's regressions, its displacement, area and draught methods, the two
// formula dialogs and the text record. The static formulas take plain numbers, while DoCalM,
// DoCalAw and DoCalCS take a ship and write the result into one of its states. For the dialogs a
// handler is registered first, and the call under test then opens the dialog and runs it. Record
// tests write a ship, read it back and compare the texts; damaged input must leave a default ship
// unchanged.
TEST(PmShip, SharedRegressionsEqualTheCommonFormulas) {
    for (int kind = -1; kind <= 3; ++kind) {
        for (int state = 0; state < 4; ++state) {
            // Both pairs start at 0, so a kind or state for which a function writes nothing still
            // compares equal. Kind -1 is included to cover such a value.
            double a = 0, b = 0, sa = 0, sb = 0;
            CPDQWShip::GetAxwXS(kind, state, a, b);
            shipformulas::GetAxwXS(kind, state, sa, sb);
            EXPECT_EQ(a, sa);
            EXPECT_EQ(b, sb);
            CPDQWShip::GetAywXS(kind, state, a, b);
            shipformulas::GetAywXS(kind, state, sa, sb);
            EXPECT_EQ(a, sa);
            EXPECT_EQ(b, sb);
            EXPECT_EQ(CPDQWShip::CalAxw(kind, state, 40000), shipformulas::CalAxw(kind, state, 40000));
            EXPECT_EQ(CPDQWShip::CalAyw(kind, state, 40000), shipformulas::CalAyw(kind, state, 40000));
        }
        double a = 0, b = 0, sa = 0, sb = 0;
        CPDQWShip::GetBBXS(kind, a, b);
        shipformulas::GetBBXS(kind, sa, sb);
        EXPECT_EQ(a, sa);
        EXPECT_EQ(b, sb);
    }
    EXPECT_EQ(CPDQWShip::CalV(0.5, 0.6, 1000), shipformulas::CalV(0.5, 0.6, 1000));
    // This fixes one result independently of the shared library: the logarithm of 10000 is 4, so
    // the exponent is 2.932 and the area about 855.
    EXPECT_NEAR(CPDQWShip::CalAxw(0, 0, 10000), std::pow(10, -0.036 + 0.742 * 4), 1e-9);
}

TEST(PmShip, DisplacementRegressionsByState) {
    EXPECT_NEAR(CPDQWShip::CalM(0, 0, 50000), 68183, 1);
    EXPECT_NEAR(CPDQWShip::CalM(0, 1, 50000), 44054, 1);
    const double light = std::pow(10, -0.372 + 0.99 * std::log10(50000.0));
    // The light displacement is about 19054. State 1 adds half the deadweight (44054), state 2
    // adds nothing, and state 3 adds a third (about 35721).
    EXPECT_NEAR(CPDQWShip::CalM(0, 1, 50000), light + 25000, 1e-6);
    EXPECT_NEAR(CPDQWShip::CalM(0, 2, 50000), light, 1e-6);
    EXPECT_NEAR(CPDQWShip::CalM(0, 3, 50000), light + 50000.0 / 3, 1e-6);
    EXPECT_NEAR(CPDQWShip::CalM(7, 0, 50000), CPDQWShip::CalM(0, 0, 50000), 1e-9);  // starts from the cargo pair

    // A pair holds the intercept and the slope of a regression in log DW, first for full load and
    // then for light displacement.
    struct Row {
        int formula;
        double full[2];
        double light[2];
    };
    for (const Row& r : {Row{0, {0.177, 0.991}, {-0.372, 0.99}}, Row{1, {0.294, 0.956}, {0.308, 0.791}},
                         Row{2, {0.263, 0.963}, {0.224, 0.814}}}) {
        double a = 0, b = 0;
        CPDQWShip::GetMXS(r.formula, 0, a, b);
        EXPECT_EQ(a, r.full[0]);
        EXPECT_EQ(b, r.full[1]);
        // The three partial states share the light pair; what sets them apart is the share of
        // deadweight that CalM adds afterwards.
        for (int state : {1, 2, 3}) {
            CPDQWShip::GetMXS(r.formula, state, a, b);
            EXPECT_EQ(a, r.light[0]);
            EXPECT_EQ(b, r.light[1]);
        }
    }
    // The odd start values show that an unknown formula leaves both arguments untouched. CalM
    // relies on this when it falls back to the cargo pair.
    double a = 9, b = 8;
    CPDQWShip::GetMXS(3, 0, a, b);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 8);
}

TEST(PmShip, AreasAndTheDraughtByDisplacement) {
    CPDQWShip ship;
    EXPECT_EQ(ship.States[1].ChiShui, 6.5);
    EXPECT_EQ(ship.States[2].ChiShui, 12.5);
    // Length 280, beam 39.8 and the draught 6.5 of state 1 give 3094 + 6686.4 = 9780.4.
    EXPECT_DOUBLE_EQ(ship.Get_S(1, 0.6), 1.7 * 280 * 6.5 + 280 * 39.8 * 0.6);
    // The first argument selects the state and with it the deadweight share: all of it for 0, a
    // half for 1, a third for 2. The second selects the intercept, 0.508 or 0.484.
    EXPECT_NEAR(ship.Get_BB(1, 1), std::pow(10, 0.612 * std::log10(25000.0) + 0.508), 1e-6);
    EXPECT_NEAR(ship.Get_BB(2, 0), std::pow(10, 0.612 * std::log10(50000.0 / 3) + 0.484), 1e-6);
    EXPECT_DOUBLE_EQ(CPDQWShip::CalBB(0, 50000), ship.Get_BB(0, 0));
    ship.States[2].DuiXiangGao = 5;
    ship.States[2].DuiXiangChangXS = 0.5;
    EXPECT_DOUBLE_EQ(ship.Get_Axw_DX(), 10 * 280);
    EXPECT_DOUBLE_EQ(ship.Get_Ayw_DX(), 10 * 39.8);
    // The length factor applies to the side view alone: 5 * 0.5 * 280 = 700, while the end view
    // stays 5 * 39.8 = 199.
    EXPECT_DOUBLE_EQ(ship.Get_Axw_DX(2), 5 * 0.5 * 280);
    EXPECT_DOUBLE_EQ(ship.Get_Ayw_DX(2), 5 * 39.8);

    // The full-load displacement of a new ship is 0: nothing to scale by.
    EXPECT_EQ(CPDQWShip::DoCalCS(1, &ship), 0);
    EXPECT_EQ(ship.States[1].ChiShui, 6.5);
    ship.States[0].PaiShuiLiang = 68000;
    ship.States[1].PaiShuiLiang = 34000;
    EXPECT_EQ(CPDQWShip::DoCalCS(1, &ship), 1);
    // 34000 is half of 68000, so the draught is half of 12.5. The state's former 6.5 plays no
    // part, so repeating the calculation does not shrink it further.
    EXPECT_DOUBLE_EQ(ship.States[1].ChiShui, 6.25);
    // The states in use are 0 to 3; index 4 is refused.
    EXPECT_EQ(CPDQWShip::DoCalCS(4, &ship), 0);
}

class PmShipDialogs : public ::testing::Test {
protected:
    // The order of these members matters: installed refers to script, and members are destroyed in
    // reverse order, so the backend is released before the script it uses.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(PmShipDialogs, DisplacementFormulaChosenOrCancelled) {
    CPDQWShip ship;
    ship.DW = 40000;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "选择计算公式");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "计算公式");
        EXPECT_EQ(table.Text(1, 2), "货船:   logΔl = -0.372 + 0.990logDW");
        // Choices count from 0 and the first one is shown at the start. The cell text must follow
        // each choice, and the last one made, 2, is the formula number expected in CalM below.
        EXPECT_TRUE(table.Choose(1, 2, 1));
        EXPECT_EQ(table.Text(1, 2), "矿石船: logΔl = 0.308 + 0.791logDW");
        EXPECT_TRUE(table.Choose(1, 2, 2));
        EXPECT_EQ(table.Text(1, 2), "油船:   logΔl = 0.224 + 0.814logDW");
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(CPDQWShip::DoCalM(&ship, 1), 1);
    EXPECT_DOUBLE_EQ(ship.States[1].PaiShuiLiang, CPDQWShip::CalM(2, 1, 40000));

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 2), "货船:   logΔf = 0.177 + 0.991logDW");
        // The choice is changed before cancelling, so the unchanged displacement proves that a
        // selection has no effect until OK.
        EXPECT_TRUE(table.Choose(1, 2, 1));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(CPDQWShip::DoCalM(&ship, 0), 0);
    EXPECT_EQ(ship.States[0].PaiShuiLiang, 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(PmShipDialogs, WindAreaFormulaIntoTheState) {
    CPDQWShip ship;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 2), "货船:   logAyw = 0.019 + 0.628logDW");
        EXPECT_TRUE(table.Choose(1, 2, 1));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    // A third argument of 0 selects the longitudinal area: Ayw is filled and Axw stays 0.
    EXPECT_EQ(CPDQWShip::DoCalAw(&ship, 3, 0), 1);
    EXPECT_DOUBLE_EQ(ship.States[3].Ayw, CPDQWShip::CalAyw(1, 3, 50000));
    EXPECT_EQ(ship.States[3].Axw, 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST(PmShip, RecordRoundTripAndTheCorrectionMark) {
    CPDQWShip ship;
    ship.BianHao = "设计船型";
    ship.LeiXing = 4;
    ship.DW = 30000;
    ship.Kept3 = 77;
    ship.States[2].FengYaXiShu = 1.25;
    ship.States[3].PaiShuiLiang = 12000;
    const std::string text = Written(ship);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "设计船型,4,280.000000,39.800000,25.000000,16000.000000,0.825000,0.000000,30000.000000,77.000000,"
              "10.000000,1.000000,1.000000,10000.000000");
    // The state line ends with the mark 1, which announces that the wind pressure correction
    // follows on a line of its own.
    EXPECT_NE(text.find("\n50000.000000,0.000000,6.500000,0.000000,0.000000,0.500000,10.000000,1.000000,1.000000,1\n"
                        "0.000000\n"),
              std::string::npos);
    CPDQWShip back;
    EXPECT_EQ(Read(back, text), 1);
    EXPECT_EQ(back.BianHao, "设计船型");
    EXPECT_EQ(back.States[2].FengYaXiShu, 1.25);
    EXPECT_EQ(Written(back), text);

    pier::CPDQWShip_Param state;
    // 1.5 is a marker. With mark 0, or with no tenth field, the correction is not read and keeps
    // it, even though a line with 9.5 follows in the first case.
    state.FengYaXiShu = 1.5;
    EXPECT_EQ(Read(state, "1,2,3,4,5,6,7,8,9,0\n9.5\n"), 1);
    EXPECT_EQ(state.FengYaXiShu, 1.5);
    EXPECT_EQ(state.ChiShui, 3);
    EXPECT_EQ(Read(state, "1,2,3,4,5,6,7,8,9\n"), 1);
    EXPECT_EQ(state.FengYaXiShu, 1.5);
    EXPECT_EQ(Read(state, "1,2,3,4,5,6,7,8,9,1\n2.5\n"), 1);
    EXPECT_EQ(state.FengYaXiShu, 2.5);

    // The first text loses its last nine characters, a value line such as 0.000000 with its
    // newline, although the mark still promises it. The second puts ship type 8 in place of 4, and
    // the third has too few fields.
    for (const std::string& bad : {text.substr(0, text.size() - 9), "X,8" + text.substr(text.find(',', text.find(',') + 1)),
                                   std::string("X,1,2\n")}) {
        pier::ReadCheck check;
        CPDQWShip kept;
        EXPECT_EQ(Read(kept, bad), 0);
        EXPECT_EQ(Written(kept), Written(CPDQWShip()));
        EXPECT_FALSE(check.Clean());
    }
}

}  // namespace pdqw_ship_test
