// The loads of one design ship at one water level on the new data object
// (a 50000 t ship of 280 × 39.8 × 25 m at 6.5 m draught; front bottom
// −10 m; design wind 24.4 m/s; flood 0°, ebb 180° at 1 m/s).

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include <gravitymodel/bo_lang.h>

#include "vesselloads/cbhz_data.h"
#include "vesselloads/ship_level.h"

namespace ship_level_test {

using namespace vesselloads;

constexpr double kRad = std::numbers::pi / 180.0;

// The full state with the cargo-ship regression areas of 50000 t, half and
// ballast states with their own areas and displacements.
std::unique_ptr<CChuanBoHeZaiData> Example() {
    // The rest of the ship keeps its constructor defaults, such as 50000 t and a full draught of
    // 6.5 m. Tests change this object before calling ComputeShipLevel, which reads the inputs from
    // it and also writes results back into the ship block.
    auto data = std::make_unique<CChuanBoHeZaiData>();
    CPDQWShip& ship = data->Ships[0].ShipA;
    ship.Info.ShipType = 0;
    // A new ship has the same 6.5 m draught for half load as for full load. Separate draughts keep
    // the three states apart, so a mixed-up state index shows in the results.
    ship.Info.DraughtHalf = 5.0;
    ship.Info.DraughtBallast = 4.0;
    // States 1 and 2 both use the ballast regression, so their wind areas are equal; they differ
    // in draught and displacement. The fourth state is left at its defaults.
    for (int s = 0; s < 3; ++s) {
        ship.States[static_cast<std::size_t>(s)].Axw = CPDQWShip::CalAxw(0, s, ship.DW);
        ship.States[static_cast<std::size_t>(s)].Ayw = CPDQWShip::CalAyw(0, s, ship.DW);
    }
    ship.States[0].Displacement = 60000;
    ship.States[1].Displacement = 40000;
    ship.States[2].Displacement = 25000;
    return data;
}

TEST(VlShipLevel, WindOfTheFullCargoShip) {
    auto data = Example();
    ShipLevelValues v;
    // The third argument selects the water level. Results go to two places, the value struct and
    // the block's arrays, and the checks below compare the two.
    ComputeShipLevel(*data, data->Ships[0], 0, v);
    EXPECT_EQ(v.Vx, 24.4);
    // The design speed is also copied into the block's wind record, since the force formula takes
    // its speeds from there.
    EXPECT_EQ(data->Ships[0].Feng.Vy, 24.4);
    const ShipWindState& full = v.Wind[0];
    EXPECT_NEAR(full.Axw, 2822.51, 0.01);
    EXPECT_NEAR(full.Ayw, 647.23, 0.01);
    // Height above water is depth minus draught, 25 − 6.5 = 18.5, and it selects the height factor
    // 1.363. The lateral force is then 73.6e-5 · 2822.51 · 24.4² · 0.6 · 1.363, about 1011.4.
    EXPECT_NEAR(full.HeightAboveWater, 18.5, 1e-12);
    EXPECT_NEAR(full.Fxw, 1011.4, 1e-3 * 1011.4);
    EXPECT_NEAR(full.Fyw, 257.35, 1e-3 * 257.35);
    EXPECT_EQ(data->Ships[0].Fxw[0], full.Fxw);
    EXPECT_EQ(data->Ships[0].Fyw[2], v.Wind[2].Fyw);
    EXPECT_EQ(full.ContainerAxw, 0.0);
}

TEST(VlShipLevel, ContainerAreasOnlyForAContainerShipWithTheSwitch) {
    auto data = Example();
    CPDQWShip& ship = data->Ships[0].ShipA;
    ship.States[0].ContainerAxw = 500;
    ship.States[0].ContainerAyw = 100;
    ship.States[0].StackHeight = 8;
    struct Case {
        int type, on;
        double extraAxw, top;
    };
    // Both conditions are needed: type 2 and the switch on. Then the 500 m² are added and the top
    // rises by the stack height, 25 + 8 = 33; otherwise the entered container values are ignored.
    for (const Case c : {Case{0, 1, 0, 25}, Case{2, 0, 0, 25}, Case{2, 1, 500, 33}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " switch " << c.on);
        ship.Info.ShipType = c.type;
        ship.ContainerWind = c.on;
        ShipLevelValues v;
        ComputeShipLevel(*data, data->Ships[0], 1, v);
        EXPECT_EQ(v.Wind[0].ContainerAxw, c.extraAxw);
        EXPECT_EQ(v.Wind[0].Top, c.top);
        // The stack acts twice on the force, through the larger area and through the height factor
        // taken at the raised top: 33 − 6.5 = 26.5 m instead of 18.5 m.
        const double K2 = CPDQW_CBHZ_Feng::GetKx2(c.top, 6.5);
        EXPECT_NEAR(v.Wind[0].Fxw, 73.6e-5 * (v.Wind[0].Axw + c.extraAxw) * 24.4 * 24.4 * 0.6 * K2, 1e-3);
    }
}

TEST(VlShipLevel, CurrentByTideAndState) {
    auto data = Example();
    // Index 6 holds the ebb angle and index 4 the ebb speed, while the flood keeps 0° at 1 m/s.
    // One run therefore covers both the parallel and the oblique formulas.
    data->ShuiLiu.Values[6] = 120.0;  // an oblique ebb
    data->ShuiLiu.Values[4] = 1.5;
    CPDQW_CBHZ& block = data->Ships[0];
    ShipLevelValues v;
    ComputeShipLevel(*data, block, 2, v);
    EXPECT_NEAR(v.Depth, 0.59 + 10, 1e-12);
    // One current record serves both tides in turn, so after the run it holds the ebb's angle.
    // Code that needs a tide's own values must take them from the per-tide results.
    EXPECT_EQ(block.SLL.Theta, 120.0);  // the last tide's angle stays
    const CPDQWShip& ship = block.ShipA;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const double D = ship.Draught(s);
        const double BB = ship.Get_BB(s, 0);
        // At 1 m/s the squared speed is 1 and drops out of the expected flood forces; the ebb has
        // 1.5² = 2.25 written out.
        const ShipCurrentCase& flood = v.Current[0][static_cast<std::size_t>(s)];
        EXPECT_FALSE(flood.Oblique);
        EXPECT_NEAR(flood.Fxsc, 0.5 * CPDQW_CBHZ_SLL::GetCxsc_Hai(0, v.Depth, D) * 1.025 * BB, 1e-9);
        EXPECT_NEAR(flood.Fxmc, 0.5 * CPDQW_CBHZ_SLL::GetCxmc_Hai(0, v.Depth, D) * 1.025 * BB, 1e-9);
        // For the full state this is 3094 + 9193.8 = 12287.8 m²; at the half draught of 5 m it is
        // 2380 + 9193.8 = 11573.8 m².
        EXPECT_NEAR(flood.S, 1.7 * 280 * D + 0.825 * 280 * 39.8, 1e-9);
        EXPECT_NEAR(flood.Fyc, 0.5 * flood.Cyc * 1.025 * flood.S, 1e-9);
        EXPECT_NEAR(flood.Re, 280 / 1.14e-4, 1e-3);
        const ShipCurrentCase& ebb = v.Current[1][static_cast<std::size_t>(s)];
        EXPECT_TRUE(ebb.Oblique);
        EXPECT_NEAR(ebb.Cxc, CPDQW_CBHZ_SLL::GetCxc_Hai(120, v.Depth, D), 1e-12);
        // cos 120° is −0.5, so the absolute value keeps the projected area positive. An oblique
        // current has a single lateral force: it is stored in Fxsc and Fxmc is set to 0.
        EXPECT_NEAR(ebb.Fxsc, 0.5 * ebb.Cxc * 1.025 * 2.25 * std::fabs(BB * std::cos(120 * kRad)), 1e-9);
        EXPECT_EQ(ebb.Fxmc, 0.0);
        // Here the longitudinal force uses the projection of the lateral area, not the wetted
        // surface S that the parallel flood uses.
        EXPECT_NEAR(ebb.Fyc, 0.5 * ebb.Cyc * 1.025 * 2.25 * BB * std::sin(120 * kRad), 1e-9);
        // The cell index is built from level, tide and state in that order.
        EXPECT_EQ(block.Fxsc[CPDQW_CBHZ::CurrentCell(2, 1, s)], ebb.Fxsc);
        EXPECT_EQ(block.Fyc[CPDQW_CBHZ::CurrentCell(2, 0, s)], flood.Fyc);
    }
}

TEST(VlShipLevel, GoverningMooringCase) {
    auto data = Example();
    CPDQW_CBHZ& block = data->Ships[0];
    ShipLevelValues v;
    ComputeShipLevel(*data, block, 0, v);
    // Starting below zero lets a case with zero force still count as the largest.
    double largest = -1.0;
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < 2; ++t)
            for (int w = 0; w < 2; ++w) {
                // There are 3 · 2 · 2 = 12 cases. The wind acts in one direction at a time: w = 0
                // adds the lateral wind to ΣFx, w = 1 adds the longitudinal wind to ΣFy, and the
                // current acts in both sums.
                const ShipMooringCase& m = v.Mooring[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)]
                                                    [static_cast<std::size_t>(w)];
                const ShipCurrentCase& c = v.Current[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
                EXPECT_NEAR(m.SumFx, c.Fxsc + c.Fxmc + (w == 0 ? v.Wind[static_cast<std::size_t>(s)].Fxw : 0.0),
                            1e-9);
                EXPECT_NEAR(m.SumFy, c.Fyc + (w == 1 ? v.Wind[static_cast<std::size_t>(s)].Fyw : 0.0), 1e-9);
                largest = std::max(largest, m.N);
            }
    EXPECT_EQ(v.ComputedN, largest);
    // The three governing indices must lead back to the very case whose force and sums were
    // reported, or the printed case would not explain the result.
    const ShipMooringCase& governing =
        v.Mooring[static_cast<std::size_t>(v.GoverningTide)][static_cast<std::size_t>(v.GoverningState)]
                 [static_cast<std::size_t>(v.GoverningDirection)];
    EXPECT_EQ(governing.N, largest);
    EXPECT_EQ(v.GoverningSumFx, governing.SumFx);
    // This ship's governing force lies above the standard.
    EXPECT_EQ(v.Nmin, 650.0);
    // The force used is the larger of the computed one and the 650 of a 50000 t sea-port ship, so
    // here it equals the computed force unchanged.
    EXPECT_GT(v.N, 650.0);
    EXPECT_EQ(v.N, v.ComputedN);
    const double sa = std::sin(30 * kRad), ca = std::cos(30 * kRad);
    const double sb = std::sin(15 * kRad), cb = std::cos(15 * kRad);
    EXPECT_NEAR(v.Nx, v.N * sa * cb, 1e-9);
    EXPECT_NEAR(v.Ny, v.N * ca * cb, 1e-9);
    EXPECT_NEAR(v.Nz, v.N * sb, 1e-9);
    EXPECT_EQ(block.N[CPDQW_CBHZ::MooringCell(0, 0, 0)], v.N);
    EXPECT_EQ(block.Ny[CPDQW_CBHZ::MooringCell(0, 0, 0)], v.Ny);
    // Squeeze from the governing lateral sum: K'j·ΣFx/n.
    EXPECT_NEAR(v.Squeeze, 1.3 * v.GoverningSumFx / 16, 1e-9);
    EXPECT_EQ(v.SqueezeFactor, 1.3);
    EXPECT_EQ(block.Squeeze[CPDQW_CBHZ::MooringCell(0, 0, 0)], v.Squeeze);
}

TEST(VlShipLevel, NoWindNoCurrentTakesTheFirstCaseAndTheStandard) {
    auto data = Example();
    // Clearing every wind entry and both current speeds makes all sums zero, so the used force
    // comes from the standard alone.
    for (auto& wind : data->Winds) wind.Speed = 0.0;
    data->ShuiLiu.Values[3] = data->ShuiLiu.Values[4] = 0.0;
    ShipLevelValues v;
    // Stale indices from an earlier use of the struct are planted here. No case exceeds zero, yet
    // the search must still reset them to the first case.
    v.GoverningState = 2;
    v.GoverningTide = 1;
    ComputeShipLevel(*data, data->Ships[0], 3, v);
    EXPECT_EQ(v.GoverningState, 0);
    EXPECT_EQ(v.GoverningTide, 0);
    EXPECT_EQ(v.GoverningDirection, 0);
    EXPECT_EQ(v.GoverningSumFx, 0.0);
    EXPECT_EQ(v.ComputedN, 0.0);
    EXPECT_EQ(v.N, 650.0);
    // Scaling the computed components would mean 650 / 0, so the standard force is split by the
    // line angles instead: 313.93, 543.74 and 168.23.
    EXPECT_NEAR(v.Nx, 650 * std::sin(30 * kRad) * std::cos(15 * kRad), 1e-9);
    EXPECT_NEAR(v.Ny, 650 * std::cos(30 * kRad) * std::cos(15 * kRad), 1e-9);
    EXPECT_NEAR(v.Nz, 650 * std::sin(15 * kRad), 1e-9);
    // The squeeze follows the governing lateral sum, which is 0, and not the standard force of
    // 650.
    EXPECT_EQ(v.Squeeze, 0.0);
}

// No bollard makes every case's N zero while wind and current still push:
// the governing sums are the first case's (full, flood, lateral wind),
// and so is the squeeze they give.
TEST(VlGoverningSums, EveryForceZeroTakesTheFirstCase) {
    auto data = Example();
    CPDQW_CBHZ& block = data->Ships[0];
    // With n = 0 the line force has no divisor, and CalXLL returns zero whatever the load sums
    // are.
    block.XLL.n = 0;
    ShipLevelValues v;
    ComputeShipLevel(*data, block, 0, v);
    for (const auto& tide : v.Mooring)
        for (const auto& state : tide)
            for (const ShipMooringCase& m : state) EXPECT_EQ(m.N, 0.0);
    const ShipMooringCase& first = v.Mooring[0][0][0];
    // The sums must be positive here, or the equalities below would also hold for sums that were
    // left at zero.
    ASSERT_GT(first.SumFx, 0.0);
    ASSERT_GT(first.SumFy, 0.0);
    EXPECT_EQ(v.GoverningState, 0);
    EXPECT_EQ(v.GoverningTide, 0);
    EXPECT_EQ(v.GoverningDirection, 0);
    EXPECT_EQ(v.GoverningSumFx, first.SumFx);
    EXPECT_EQ(v.GoverningSumFy, first.SumFy);
    // The squeeze divides by its own fender count of 16, so the zero in the mooring record does
    // not cancel it.
    EXPECT_NEAR(v.Squeeze, 1.3 * first.SumFx / 16, 1e-9);
}

TEST(VlShipLevel, StandardForceScalesTheComponents) {
    auto data = Example();
    for (auto& wind : data->Winds) wind.Speed = 5.0;  // a weak wind and current: N below the standard
    data->ShuiLiu.Values[3] = data->ShuiLiu.Values[4] = 0.3;
    ShipLevelValues v;
    ComputeShipLevel(*data, data->Ships[0], 0, v);
    // Both bounds are asserted so that the run really takes the scaling branch: a computed force
    // that exists but lies below the standard.
    ASSERT_GT(v.ComputedN, 0.0);
    ASSERT_LT(v.ComputedN, 650.0);
    double N = 0.0, Nx = 0.0, Ny = 0.0, Nz = 0.0;
    data->Ships[0].XLL.CalXLL(v.GoverningSumFx, v.GoverningSumFy, N, Nx, Ny, Nz);
    // The components keep their direction and grow by the same ratio as the force; a computed 325,
    // for example, would double each of them.
    const double scale = 650.0 / N;
    EXPECT_EQ(v.N, 650.0);
    EXPECT_NEAR(v.Nx, Nx * scale, 1e-9);
    EXPECT_NEAR(v.Ny, Ny * scale, 1e-9);
    EXPECT_NEAR(v.Nz, Nz * scale, 1e-9);
}

TEST(VlShipLevel, BerthingAndImpactEnergies) {
    auto data = Example();
    CPDQW_CBHZ& block = data->Ships[0];
    // The marker goes into the half-load state's pier cell. A quay wall computes group energies
    // and leaves the pier cells alone, so 7.5 must survive and also appear in the value struct.
    block.EwPier[CPDQW_CBHZ::ImpactCell(0, 1)] = 7.5;  // what the file held stays on a quay wall
    ShipLevelValues v;
    ComputeShipLevel(*data, block, 0, v);
    EXPECT_NEAR(v.E0[0], 0.8 / 2 * 60000 * 0.1 * 0.1, 1e-9);
    // The energy grows with displacement, so the full state's 60000 t governs: 0.4 · 60000 · 0.01
    // = 240.
    EXPECT_NEAR(v.E0Max, 240.0, 1e-9);
    EXPECT_EQ(block.E0[2], v.E0[2]);
    const double d = 15.82;
    EXPECT_NEAR(v.Depth, d, 1e-12);
    // The wavelength is taken at the actual depth, since it feeds the velocity formula below.
    EXPECT_NEAR(v.WaveLength, gravitymodel::CMTBoLang::JsBoChang(8.0, d), 1e-12);
    const ShipImpactState& full = v.Impact[0];
    EXPECT_EQ(full.k, 0.94);
    EXPECT_NEAR(full.Cm, 1.11340, 1e-5);
    const double H = data->ShuiWei[0].Waves[2].Height;
    EXPECT_NEAR(full.VB, 0.35 * (H / 8.0) * std::pow(v.WaveLength / 39.8, 1.02), 1e-12);  // D0/D = 1
    EXPECT_NEAR(full.Ew0, 0.5 * 0.94 * full.Cm * 60000 * full.VB * full.VB, 1e-9);
    EXPECT_NEAR(full.EwGroup, 0.36 * full.Ew0, 1e-12);
    EXPECT_EQ(v.Impact[1].EwPier, 7.5);
    EXPECT_EQ(block.Ew0[CPDQW_CBHZ::ImpactCell(0, 2)], v.Impact[2].Ew0);
    // The maximum is taken over the energies of the structure in use: the group values here, the
    // pier values after the switch below.
    EXPECT_EQ(v.EwMax, std::max({v.Impact[0].EwGroup, v.Impact[1].EwGroup, v.Impact[2].EwGroup}));

    // The same block and value struct are used again, so the pier run must replace the quay
    // factors. With n = 6 the divisor is capped at 4, giving 0.4 · Ew0.
    block.XB.Pier = 1;
    block.XB.n = 6;
    ComputeShipLevel(*data, block, 0, v);
    EXPECT_NEAR(v.Impact[0].EwPier, 1.6 / 4 * v.Impact[0].Ew0, 1e-12);
    EXPECT_EQ(v.Impact[0].Alpham, 1.04);
    EXPECT_EQ(v.EwMax, std::max({v.Impact[0].EwPier, v.Impact[1].EwPier, v.Impact[2].EwPier}));
}

TEST(VlShipLevel, ALevelAtTheFrontBottomGivesNoInfinity) {
    auto data = Example();
    // The level's elevation is 0.59, so depth = 0.59 − 0.59 = 0. The depth divides in the
    // added-water formula and enters the depth-to-draught ratio of the current tables.
    data->FrontBottom = 0.59;  // the design low level has no depth
    // A zero ballast draught adds a second zero divisor, in the velocity formula and in the same
    // depth ratio, for state 2 alone.
    data->Ships[0].ShipA.Info.DraughtBallast = 0.0;
    ShipLevelValues v;
    ComputeShipLevel(*data, data->Ships[0], 2, v);
    EXPECT_EQ(v.Depth, 0.0);
    for (const auto& state : v.Impact) {
        EXPECT_EQ(state.Cm, 0.0);
        EXPECT_TRUE(std::isfinite(state.Ew0));
    }
    EXPECT_EQ(v.Impact[2].VB, 0.0);
    for (const auto& tide : v.Current)
        for (const auto& c : tide) {
            // std::isfinite rejects NaN as well as infinity, so a 0 / 0 is caught too.
            EXPECT_TRUE(std::isfinite(c.Fxsc));
            EXPECT_TRUE(std::isfinite(c.Fyc));
        }
    // One non-finite current force would pass through the load sums into the mooring force, so the
    // end of the chain is checked as well.
    EXPECT_TRUE(std::isfinite(v.N));
}

}  // namespace ship_level_test
