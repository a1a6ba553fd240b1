#pragma once
// The loads of one design ship at one water level: wind, current, the
// mooring cases with the governing one, squeeze, berthing and wave-impact
// energies. ComputeShipLevel writes them into the ship block's records and
// result arrays and returns every value the documents print.
//
// Indices: tide 0 flood "涨潮", 1 ebb "落潮"; state 0 full, 1 half,
// 2 ballast; wind direction 0 lateral, 1 longitudinal.

#include <array>

namespace vesselloads {

class CChuanBoHeZaiData;
class CPDQW_CBHZ;

inline constexpr int kLoadStates = 3;  // full, half, ballast
inline constexpr int kTideCount = 2;
inline constexpr int kWindDirections = 2;

struct ShipWindState {
    double Axw = 0.0;           // hull areas of the state, m²
    double Ayw = 0.0;
    double ContainerAxw = 0.0;  // container stack areas, 0 unless they apply
    double ContainerAyw = 0.0;
    double Top = 0.0;           // moulded depth (plus stack height), m
    double Draught = 0.0;
    double HeightAboveWater = 0.0;  // Top − Draught
    double Kx1 = 0.0;           // ζ1x
    double Ky1 = 0.0;           // ζ1y
    double K2 = 0.0;            // ζ2
    double Fxw = 0.0;           // kN
    double Fyw = 0.0;
};

struct ShipCurrentCase {
    bool Oblique = false;    // 15 ≤ θ ≤ 165
    double Theta = 0.0;      // °
    double Speed = 0.0;      // m/s
    double Depth = 0.0;      // d, m
    double Draught = 0.0;    // D, m
    double ProjectionDW = 0.0;  // the deadweight of B' (DW times the state's factor)
    double BB = 0.0;         // B', m²
    double S = 0.0;          // wetted surface, m²
    double Cxsc = 0.0;       // bow coefficient (along the ship)
    double Cxmc = 0.0;       // stern coefficient
    double Cxc = 0.0;        // oblique lateral coefficient
    double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;  // oblique coefficients
    double Re = 0.0;         // Reynolds number (along the ship)
    double b = 0.0;          // term b of Cyc (along the ship)
    double Cyc = 0.0;
    double Fxsc = 0.0;       // bow lateral force, or Fxc of an oblique current, kN
    double Fxmc = 0.0;       // stern lateral force, kN
    double Fyc = 0.0;        // longitudinal force, kN
};

struct ShipMooringCase {
    double WindFx = 0.0;  // lateral wind part (0 for the longitudinal wind)
    double WindFy = 0.0;  // longitudinal wind part (0 for the lateral wind)
    double SumFx = 0.0;
    double SumFy = 0.0;
    double N = 0.0;       // kN
};

struct ShipImpactState {
    double Draught = 0.0;   // D
    double Mass = 0.0;      // m, t
    double k = 0.0;
    double Cm = 0.0;
    double VB = 0.0;
    double Ew0 = 0.0;       // kJ
    double EwPier = 0.0;    // per pier (pier switch on)
    double EwGroup = 0.0;   // per fender group (switch off)
    double Alpham = 0.0, Betam = 0.0, Alpha = 0.0, Beta = 0.0, Gamma = 0.0;
};

struct ShipLevelValues {
    int Level = 0;
    double Vx = 0.0;          // design wind speed used, m/s
    double Vy = 0.0;
    double Depth = 0.0;       // d = level elevation − front bottom, m
    double Rho = 0.0;         // t/m³
    double Nu = 0.0;          // m²/s
    std::array<ShipWindState, kLoadStates> Wind{};
    std::array<std::array<ShipCurrentCase, kLoadStates>, kTideCount> Current{};  // [tide][state]
    std::array<std::array<std::array<ShipMooringCase, kWindDirections>, kLoadStates>, kTideCount> Mooring{};
    int GoverningState = 0;
    int GoverningTide = 0;
    int GoverningDirection = 0;
    double GoverningSumFx = 0.0;
    double GoverningSumFy = 0.0;
    double ComputedN = 0.0;   // N of the governing case before the standard minimum
    double Nmin = 0.0;        // standard mooring force
    double N = 0.0;           // after the standard minimum, with its components
    double Nx = 0.0;
    double Ny = 0.0;
    double Nz = 0.0;
    double SqueezeFactor = 0.0;  // K'j (mode 1) or Kj (mode 0)
    double Squeeze = 0.0;        // kN per fender (mode 1) or kN/m (mode 0)
    std::array<double, kLoadStates> E0{};  // kJ
    double E0Max = 0.0;
    double WaveHeight = 0.0;   // H of the level's service working wave
    double WavePeriod = 0.0;   // T
    double WaveLength = 0.0;   // L
    double FullDraught = 0.0;  // D0
    std::array<ShipImpactState, kLoadStates> Impact{};
    double EwMax = 0.0;        // largest per pier (pier switch on) or per fender group
};

// Runs the loads of the block's first ship at the level (0..4) and writes
// the block's wind speeds, factors, current angle, impact factors and result
// arrays. The block must be one of the data's or a copy of one.
void ComputeShipLevel(const CChuanBoHeZaiData& data, CPDQW_CBHZ& block, int level, ShipLevelValues& values);

}  // namespace vesselloads
