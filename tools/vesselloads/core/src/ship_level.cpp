// The loads of one design ship at one water level.

#include <algorithm>

#include <gravitymodel/bo_lang.h>

#include "table_inter.h"
#include "vesselloads/cbhz_data.h"
#include "vesselloads/ship_level.h"

namespace vesselloads {

namespace {

// Works out every load of one ship at one level and leaves the results twice: in the
// ShipLevelValues handed in and in the block's own arrays. ComputeShipLevel is the entry; it fixes
// level, water depth, density and viscosity, then runs wind, current, mooring, squeeze, berthing
// and impact. Mooring adds up the wind and current forces already stored in the values, and
// squeeze takes the governing x sum that mooring found, so these steps must keep their order. The
// block's calculators hold inputs between calls, such as wind speeds and the current angle, so a
// block can work on one level at a time.
constexpr double kViscosityUnit = 1e-4;  // the current record's viscosity is in 10⁻⁴ m²/s

// Fields of the current record's values.
constexpr std::size_t kDensity = 0;
// Values[1] of the record is not read here, hence the gap in the numbering.
constexpr std::size_t kViscosity = 2;
constexpr std::size_t kFloodSpeed = 3;
constexpr std::size_t kEbbSpeed = 4;
constexpr std::size_t kFloodAngle = 5;
constexpr std::size_t kEbbAngle = 6;

// The service working wave of a level.
constexpr std::size_t kWorkingWave = 2;

// Seeded with the first wind case, so the result is one of the stored speeds: 5, 12 and 9 give 12.
double LargestWindSpeed(const CChuanBoHeZaiData& data) {
    double speed = data.Winds[0].Speed;
    for (const auto& wind : data.Winds) speed = std::max(speed, wind.Speed);
    return speed;
}

// Container areas and stack height count only for a container ship whose ContainerWind switch is
// on; otherwise they are zero and the top is the hull depth alone.
void ComputeWind(CPDQW_CBHZ& block, ShipLevelValues& values) {
    const CPDQWShip& ship = block.ShipA;
    const bool containers = ship.Info.ShipType == CPDQWShip::kContainerShipType && ship.ContainerWind != 0;
    for (int s = 0; s < kLoadStates; ++s) {
        const CPDQWShip_Param& state = ship.States[static_cast<std::size_t>(s)];
        ShipWindState& wind = values.Wind[static_cast<std::size_t>(s)];
        wind.Axw = state.Axw;
        wind.Ayw = state.Ayw;
        wind.ContainerAxw = containers ? state.ContainerAxw : 0.0;
        wind.ContainerAyw = containers ? state.ContainerAyw : 0.0;
        wind.Top = ship.Info.Depth + (containers ? state.StackHeight : 0.0);
        wind.Draught = ship.Draught(s);
        // Top and draught are measured from the same datum: depth 20, stack 15 and draught 12 put
        // the top 23 above the water.
        wind.HeightAboveWater = wind.Top - wind.Draught;
        block.Feng.CalFHZ(ship.Info.Length, ship.Info.Breadth, wind.Top, wind.Draught, wind.Axw + wind.ContainerAxw,
                          wind.Ayw + wind.ContainerAyw, wind.Fxw, wind.Fyw);
        wind.Kx1 = block.Feng.Kx1;
        wind.Ky1 = block.Feng.Ky1;
        wind.K2 = block.Feng.K2;
        // Indexed by loading state alone, so computing another level on the same block overwrites
        // these forces; the per-level figures live in the values.
        block.Fxw[static_cast<std::size_t>(s)] = wind.Fxw;
        block.Fyw[static_cast<std::size_t>(s)] = wind.Fyw;
    }
}

// The angle is not a parameter: it is read from the block's current record, where ComputeCurrent
// must have set it for this tide.
void ComputeCurrentCase(const CChuanBoHeZaiData& data, CPDQW_CBHZ& block, int tide, int s, ShipLevelValues& values) {
    const CPDQWShip& ship = block.ShipA;
    CPDQW_CBHZ_SLL& sll = block.SLL;
    ShipCurrentCase& c = values.Current[static_cast<std::size_t>(tide)][static_cast<std::size_t>(s)];
    const double L = ship.Info.Length;
    const double B = ship.Info.Breadth;
    const double d = values.Depth;
    const double D = ship.Draught(s);
    // Port type 0 picks the sea coefficients; any other value picks the river ones.
    const bool sea = sll.PortType == 0;
    c.Theta = sll.Theta;
    c.Speed = data.ShuiLiu.Values[tide == 0 ? kFloodSpeed : kEbbSpeed];
    c.Depth = d;
    c.Draught = D;
    c.BB = ship.Get_BB(s, sll.ProjectionKind);
    c.ProjectionDW = ship.ProjectionDeadweight(s);
    c.S = ship.Get_S(s, ship.Cb);
    // The limits themselves count as oblique: 15 and 165 take the oblique branch, 14.9 and 165.1
    // the other.
    c.Oblique = !(c.Theta < 15.0 || c.Theta > 165.0);
    if (!c.Oblique) {
        if (sea) {
            c.Cxsc = CPDQW_CBHZ_SLL::GetCxsc_Hai(c.Theta, d, D);
            c.Cxmc = CPDQW_CBHZ_SLL::GetCxmc_Hai(c.Theta, d, D);
        } else {
            c.Cxsc = CPDQW_CBHZ_SLL::GetCxsc_He(sll.ShipKind, d, D, detail::TableRatio(L, B));
            c.Cxmc = CPDQW_CBHZ_SLL::GetCxmc_He();
        }
        c.Fxsc = sll.CalFxc(c.Cxsc, values.Rho, c.Speed, c.BB);
        c.Fxmc = sll.CalFxc(c.Cxmc, values.Rho, c.Speed, c.BB);
        // A zero or negative viscosity leaves the Reynolds number at 0 instead of dividing by it.
        // Length 200, speed 1 and Nu 1e-6 give 2e8.
        c.Re = values.Nu > 0.0 ? L * c.Speed / values.Nu : 0.0;
        c.b = sea ? CPDQW_CBHZ_SLL::Getb_Hai(c.Theta, D, B, ship.Cb)
                  : CPDQW_CBHZ_SLL::Getb_He(d, D, sll.ShipKind, detail::TableRatio(L, B));
    } else {
        c.Cxc = CPDQW_CBHZ_SLL::GetCxc_Hai(c.Theta, d, D);
        c.a1 = CPDQW_CBHZ_SLL::Geta1(d, D);
        c.b1 = CPDQW_CBHZ_SLL::Getb1(d, D);
        // One coefficient covers the whole x force here. It is kept in Fxsc with Fxmc at zero, so
        // ComputeMooring can add the two without asking which branch ran.
        c.Fxsc = sll.CalFxc(c.Cxc, values.Rho, c.Speed, c.BB);
        c.Fxmc = 0.0;
    }
    c.a2 = CPDQW_CBHZ_SLL::Geta2(d, D);
    c.b2 = CPDQW_CBHZ_SLL::Getb2(d, D);
    c.Cyc = CPDQW_CBHZ_SLL::GetCyc(c.Theta, d, D, sea ? 1 : 0, sll.ShipKind, L, c.Speed, values.Nu, B, ship.Cb);
    c.Fyc = sll.CalFyc(c.Cyc, values.Rho, c.Speed, c.BB, c.S);
    // The current cells depend on level, tide and state, so results of other levels stay in the
    // block.
    const std::size_t cell = CPDQW_CBHZ::CurrentCell(values.Level, tide, s);
    block.Fxsc[cell] = c.Fxsc;
    block.Fxmc[cell] = c.Fxmc;
    block.Fyc[cell] = c.Fyc;
}

void ComputeCurrent(const CChuanBoHeZaiData& data, CPDQW_CBHZ& block, ShipLevelValues& values) {
    for (int tide = 0; tide < kTideCount; ++tide) {
        // Set before the inner loop because each loading state of this tide reads its angle from
        // here.
        block.SLL.Theta = data.ShuiLiu.Values[tide == 0 ? kFloodAngle : kEbbAngle];
        for (int s = 0; s < kLoadStates; ++s) ComputeCurrentCase(data, block, tide, s, values);
    }
}

// The twelve cases, the governing one (the first of the largest N) and the
// level's mooring force after the standard minimum.
void ComputeMooring(CPDQW_CBHZ& block, ShipLevelValues& values) {
    // The first case is accepted whatever its force, so the governing indices and sums come from a
    // computed case even if every N is zero. After that only a strictly larger N wins, and a tie
    // keeps the earlier case in the order state, tide, wind direction.
    bool first = true;
    for (int s = 0; s < kLoadStates; ++s)
        for (int tide = 0; tide < kTideCount; ++tide)
            for (int w = 0; w < kWindDirections; ++w) {
                const ShipCurrentCase& c = values.Current[static_cast<std::size_t>(tide)][static_cast<std::size_t>(s)];
                const ShipWindState& wind = values.Wind[static_cast<std::size_t>(s)];
                ShipMooringCase& m = values.Mooring[static_cast<std::size_t>(tide)][static_cast<std::size_t>(s)]
                                                   [static_cast<std::size_t>(w)];
                // Wind acts along one axis per case: direction 0 adds only the x force, direction
                // 1 only the y force. The current acts in both.
                m.WindFx = w == 0 ? wind.Fxw : 0.0;
                m.WindFy = w == 1 ? wind.Fyw : 0.0;
                m.SumFx = c.Fxsc + c.Fxmc + m.WindFx;
                m.SumFy = c.Fyc + m.WindFy;
                double Nx = 0.0;
                double Ny = 0.0;
                double Nz = 0.0;
                block.XLL.CalXLL(m.SumFx, m.SumFy, m.N, Nx, Ny, Nz);
                if (first || m.N > values.ComputedN) {
                    first = false;
                    values.GoverningState = s;
                    values.GoverningTide = tide;
                    values.GoverningDirection = w;
                    values.GoverningSumFx = m.SumFx;
                    values.GoverningSumFy = m.SumFy;
                    values.ComputedN = m.N;
                }
            }
    // The loop kept only N of each case, so the governing sums are run again to get the
    // components. ComputedN stays as calculated while N may still be raised to the minimum.
    block.XLL.CalXLL(values.GoverningSumFx, values.GoverningSumFy, values.N, values.Nx, values.Ny, values.Nz);
    values.Nmin = CPDQW_CBHZ_XLL::GetXLLBZZ(block.SLL.PortType, block.ShipA.DW);
    if (values.N < values.Nmin) {
        if (values.N > 0.0) {
            // Scaling all three components alike keeps the line's direction: N 200 against a
            // minimum of 300 gives 1.5, and an Nx of 80 becomes 120.
            const double scale = values.Nmin / values.N;
            values.Nx *= scale;
            values.Ny *= scale;
            values.Nz *= scale;
        } else {
            // No computed force has no direction of its own: the line's.
            block.XLL.CalComponents(values.Nmin, values.Nx, values.Ny, values.Nz);
        }
        values.N = values.Nmin;
    }
    const std::size_t cell = CPDQW_CBHZ::MooringCell(0, values.Level, 0);
    block.N[cell] = values.N;
    block.Nx[cell] = values.Nx;
    block.Ny[cell] = values.Ny;
    block.Nz[cell] = values.Nz;
}

void ComputeSqueeze(CPDQW_CBHZ& block, ShipLevelValues& values) {
    // The x sum belongs to the case with the largest line force, which need not be the case with
    // the largest x sum.
    block.JKL.CalJKL(values.GoverningSumFx, values.Squeeze);
    values.SqueezeFactor = block.JKL.Factor();
    block.Squeeze[CPDQW_CBHZ::MooringCell(0, values.Level, 0)] = values.Squeeze;
}

void ComputeBerthing(CPDQW_CBHZ& block, ShipLevelValues& values) {
    for (int s = 0; s < kLoadStates; ++s) {
        const auto k = static_cast<std::size_t>(s);
        block.KA.CalE0(block.ShipA.States[k].Displacement, values.E0[k]);
        block.E0[k] = values.E0[k];
        // The first state seeds the maximum, so it does not depend on the value left there before.
        values.E0Max = s == 0 ? values.E0[k] : std::max(values.E0Max, values.E0[k]);
    }
}

void ComputeImpact(const CChuanBoHeZaiData& data, CPDQW_CBHZ& block, ShipLevelValues& values) {
    const CPDQWShip& ship = block.ShipA;
    CPDQW_CBHZ_ZJL_XB& xb = block.XB;
    const auto& wave = data.ShuiWei[static_cast<std::size_t>(values.Level)].Waves[kWorkingWave];
    values.WaveHeight = wave.Height;
    values.WavePeriod = wave.Period;
    // Needs the water depth, which ComputeShipLevel sets before any step runs.
    values.WaveLength = gravitymodel::CMTBoLang::JsBoChang(wave.Period, values.Depth);
    values.FullDraught = ship.Info.DraughtFull;
    const double B = ship.Info.Breadth;
    for (int s = 0; s < kLoadStates; ++s) {
        ShipImpactState& impact = values.Impact[static_cast<std::size_t>(s)];
        impact.Draught = ship.Draught(s);
        impact.Mass = ship.States[static_cast<std::size_t>(s)].Displacement;
        impact.k = xb.CalKCB(values.Level, s);
        impact.Cm = xb.CalCm(impact.Draught, B, values.Depth);
        impact.VB = xb.CalVB(values.WaveHeight, values.WavePeriod, values.WaveLength, B, values.FullDraught,
                             impact.Draught);
        const std::size_t cell = CPDQW_CBHZ::ImpactCell(values.Level, s);
        // The block's stored pier and group energies go into CalEw and are written back
        // afterwards, so a figure that the call leaves alone keeps its earlier value.
        impact.EwPier = block.EwPier[cell];
        impact.EwGroup = block.EwGroup[cell];
        xb.CalEw(impact.Mass, impact.Ew0, impact.EwPier, impact.EwGroup);
        block.Ew0[cell] = impact.Ew0;
        block.EwPier[cell] = impact.EwPier;
        block.EwGroup[cell] = impact.EwGroup;
        // XB has room for one set of coefficients, so they are copied out before the next state's
        // call can change them.
        impact.Alpham = xb.Alpham;
        impact.Betam = xb.Betam;
        impact.Alpha = xb.Alpha;
        impact.Beta = xb.Beta;
        impact.Gamma = xb.Gamma;
        // Only the energy of the chosen structure counts towards the maximum: the pier's when Pier
        // is 1, otherwise the group's.
        const double used = xb.Pier == 1 ? impact.EwPier : impact.EwGroup;
        values.EwMax = s == 0 ? used : std::max(values.EwMax, used);
    }
}

}  // namespace

void ComputeShipLevel(const CChuanBoHeZaiData& data, CPDQW_CBHZ& block, int level, ShipLevelValues& values) {
    // Clears what an earlier run left, since the branches of the current calculation each fill
    // only their own coefficients.
    values = ShipLevelValues{};
    // An out-of-range level is moved to the nearest end, which keeps the array lookups in bounds;
    // the result is filed under the clamped level.
    values.Level = std::clamp(level, 0, CPDQW_CBHZ::kLevels - 1);
    // Both are elevations: water at 3.5 over a bottom at -12 gives a depth of 15.5.
    values.Depth = data.ShuiWei[static_cast<std::size_t>(values.Level)].Elevation - data.FrontBottom;
    values.Rho = data.ShuiLiu.Values[kDensity];
    values.Nu = data.ShuiLiu.Values[kViscosity] * kViscosityUnit;

    // The largest speed is applied on both axes. CalFHZ takes no speed argument, so this must
    // precede ComputeWind.
    block.Feng.Vx = block.Feng.Vy = LargestWindSpeed(data);
    values.Vx = block.Feng.Vx;
    values.Vy = block.Feng.Vy;
    ComputeWind(block, values);
    ComputeCurrent(data, block, values);
    ComputeMooring(block, values);
    ComputeSqueeze(block, values);
    ComputeBerthing(block, values);
    ComputeImpact(data, block, values);
}

}  // namespace vesselloads
