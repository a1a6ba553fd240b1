#pragma once
// The load records of a design-ship block: wind, current, mooring line,
// squeeze, berthing and wave impact, each with its inputs, its formulas and
// its line of the data file. Angles are degrees; forces kN; energies kJ.
// Every record's LoadData gives 0 for a null file or one at its end, else 1.
// Interpolations run in single precision over the code's tables, extending
// the end segments outside them.

#include <array>

#include <shipformulas/ship_formulas.h>

namespace calcframe {
class TextFile;
}

namespace vesselloads {

// Wind pressure on the ship above water.
class CPDQW_CBHZ_Feng {
public:
    CPDQW_CBHZ_Feng() = default;
    CPDQW_CBHZ_Feng(const CPDQW_CBHZ_Feng&) = default;
    CPDQW_CBHZ_Feng& operator=(const CPDQW_CBHZ_Feng&) = default;
    virtual ~CPDQW_CBHZ_Feng() = default;

    // Sets the three factors for the ship (length L, breadth B, top of the
    // wind height above the keel, draught D), then the lateral and
    // longitudinal wind forces of the areas.
    void CalFHZ(double L, double B, double top, double D, double Axw, double Ayw, double& Fxw, double& Fyw);
    // Unevenness reduction factor by the ship's length or breadth.
    static double GetKx1(double size);
    // Height factor by the height top − D of the ship above the water.
    static double GetKx2(double top, double D);

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double Vx = 22.7;  // lateral design wind speed, m/s
    double Vy = 22.7;  // longitudinal design wind speed, m/s
    double Kx1 = 0.6;  // ζ1x
    double Ky1 = 1.0;  // ζ1y
    double K2 = 1.0;   // ζ2
};

// Current on the ship's underwater body. θ is the angle between the
// current and the ship's axis; 0..15 and 165..180 is a current along the
// ship, 15..165 an oblique one.
class CPDQW_CBHZ_SLL {
public:
    static constexpr int kRows = 4;

    CPDQW_CBHZ_SLL();
    CPDQW_CBHZ_SLL(const CPDQW_CBHZ_SLL&) = default;
    CPDQW_CBHZ_SLL& operator=(const CPDQW_CBHZ_SLL&) = default;
    virtual ~CPDQW_CBHZ_SLL() = default;

    // Sea-port bow and stern lateral coefficients of a current along the
    // ship, by the front depth d over the draught D.
    static double GetCxsc_Hai(double theta, double d, double D);
    static double GetCxmc_Hai(double theta, double d, double D);
    // River-port bow coefficient: kind 0 passenger ship, 1 barge; river
    // ports have no stern force.
    static double GetCxsc_He(int kind, double d, double D, double LB);
    static double GetCxmc_He() { return 0.0; }
    // Coefficients of an oblique current by d/D.
    static double Geta1(double d, double D);
    static double Getb1(double d, double D);
    static double Geta2(double d, double D);
    static double Getb2(double d, double D);
    // Lateral coefficient of an oblique current.
    static double GetCxc_Hai(double theta, double d, double D);
    // Term b of the longitudinal coefficient at sea and river ports.
    static double Getb_Hai(double theta, double D, double B, double Cb);
    static double Getb_He(double d, double D, int kind, double LB);
    // Longitudinal coefficient: skin friction by the Reynolds number L·V/ν
    // plus b along the ship, a2·θ' + b2 across it.
    static double GetCyc(double theta, double d, double D, int sea, int kind, double L, double V, double nu,
                         double B, double Cb);
    // Lateral and longitudinal forces at the record's θ (ρ in t/m³).
    double CalFxc(double C, double rho, double V, double A) const;
    double CalFyc(double C, double rho, double V, double A, double S) const;

    // "%d,%lf,%d,%d" (port category, θ, current-force ship kind,
    // lateral-projection kind), then the four stored rows.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int PortType = 0;        // copy of the data's port category: 0 sea, 1 river
    int ShipKind = 0;        // "水流力计算船型": 0 "客船", 1 "驳船" (river ports)
    int ProjectionKind = 0;  // "计算横向投影面积船型": 0 "散货船", 1 "油船"
    double Theta = 0.0;
    std::array<std::array<double, 5>, kRows> Rows;  // stored, not used
};

// Mooring-line force from the summed lateral and longitudinal forces.
class CPDQW_CBHZ_XLL {
public:
    CPDQW_CBHZ_XLL() = default;
    CPDQW_CBHZ_XLL(const CPDQW_CBHZ_XLL&) = default;
    CPDQW_CBHZ_XLL& operator=(const CPDQW_CBHZ_XLL&) = default;
    virtual ~CPDQW_CBHZ_XLL() = default;

    static double GetK(int n) { return shipformulas::GetK(n); }
    static double GetXLLBZZ(int river, double DW) { return shipformulas::GetXLLBZZ(river, DW); }
    // N = (K/n)·(ΣFx/(sin α cos β) + ΣFy/(cos α cos β)) and its lateral,
    // longitudinal and vertical components. Angles that zero a divisor
    // (α = 0°, β = 90°) or no bollards give 0 for all four.
    void CalXLL(double sumFx, double sumFy, double& N, double& Nx, double& Ny, double& Nz) const;
    // The components of a force N along the line: N·sin α·cos β,
    // N·cos α·cos β, N·sin β.
    void CalComponents(double N, double& Nx, double& Ny, double& Nz) const;

    // "%d,%d,%lf,%lf,%lf,%lf,%d,%lf,%d": reserve I1, n, α, β, R2, R3, I2,
    // R1, I3.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int ReserveI1 = 1;
    int ReserveI2 = 0;
    double ReserveR1 = 48.0;
    int n = 7;             // "受力系船柱数目n"
    double Alpha = 30.0;   // "系缆水平投影与前沿线夹角α"
    double Beta = 15.0;    // "系缆与水平面夹角β"
    double ReserveR2 = 1000.0;
    double ReserveR3 = 200.0;
    int ReserveI3 = 1;
};

// Squeeze force of a moored ship against the fenders.
class CPDQW_CBHZ_JKL {
public:
    CPDQW_CBHZ_JKL() = default;
    CPDQW_CBHZ_JKL(const CPDQW_CBHZ_JKL&) = default;
    CPDQW_CBHZ_JKL& operator=(const CPDQW_CBHZ_JKL&) = default;
    virtual ~CPDQW_CBHZ_JKL() = default;

    // Mode 1: K'j·ΣFx/n per fender; mode 0: Kj·ΣFx per metre of contact.
    // A zero fender count or contact length gives 0.
    void CalJKL(double sumFx, double& F) const;
    // The factor CalJKL uses in the current mode.
    double Factor() const { return Mode == 1 ? Kj2 : Kj; }

    // "%d,%lf,%d,%lf,%lf,%d": mode, contact length, n, Kj, K'j, reserve.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int Mode = 1;                // 1 separate fenders, 0 continuous contact
    double ContactLength = 1.0;  // m, mode 0
    int n = 16;                  // "接触的橡胶护舷组数或个数n", mode 1
    double Kj = 1.1;             // mode 0
    double Kj2 = 1.3;            // K'j, "挤靠力不均匀系数K'`j~", mode 1
    int Reserve = 0;
};

// Effective impact energy of a berthing ship.
class CPDQW_CBHZ_ZJL_KA {
public:
    CPDQW_CBHZ_ZJL_KA() = default;
    CPDQW_CBHZ_ZJL_KA(const CPDQW_CBHZ_ZJL_KA&) = default;
    CPDQW_CBHZ_ZJL_KA& operator=(const CPDQW_CBHZ_ZJL_KA&) = default;
    virtual ~CPDQW_CBHZ_ZJL_KA() = default;

    // E0 = (ρ/2)·m·Vn² (m in t).
    void CalE0(double m, double& E0) const;

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double Rho = 0.8;  // "有效动能系数ρ"
    double Vn = 0.1;   // "船舶靠岸法向速度Vn(m/s)"
};

// Effective impact energy of a moored ship rolling in beam waves.
class CPDQW_CBHZ_ZJL_XB {
public:
    CPDQW_CBHZ_ZJL_XB() { DealTypeXS(Pier); }
    CPDQW_CBHZ_ZJL_XB(const CPDQW_CBHZ_ZJL_XB&) = default;
    CPDQW_CBHZ_ZJL_XB& operator=(const CPDQW_CBHZ_ZJL_XB&) = default;
    virtual ~CPDQW_CBHZ_ZJL_XB() = default;

    // The five structure factors of a quay wall (0) or a pier (1).
    void DealTypeXS(int pier);
    // The energy factor k by water level (0..4) and loading state; stored
    // into k.
    double CalKCB(int level, int state);
    // Added-water factor αm + βm·D²/(B·d); stored into Cm. 0 when B or d
    // is 0.
    double CalCm(double D, double B, double d);
    // Normal impact velocity α·(H/T)·(L/B)^β·(D0/D)^γ; stored into VB. 0
    // when T, B or D is 0 or a ratio has no real power.
    double CalVB(double H, double T, double L, double B, double D0, double D);
    // Ew0 = 0.5·k·Cm·m·VB²; per pier K1·Ew0/min(n, 4) (pier switch on, no
    // pier gives 0) or per fender group K2·Ew0 (off); the other stays.
    void CalEw(double m, double& Ew0, double& Ew1, double& Ew2) const;

    // "%d,%lf,%lf,%lf,%lf,%lf,%d,%lf": pier switch, k, Cm, VB, reserve, K1,
    // n, K2. The structure factors are not stored.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double Alpham = 1.0;
    double Betam = 1.69;
    double Alpha = 0.35;
    double Beta = 1.02;
    double Gamma = 0.8;
    int Pier = 0;  // 1 pier (dolphin) wharf, 0 quay wall
    double k = 0.9;
    double Reserve = 5.0;
    double Cm = 0.0;
    double VB = 0.0;
    double K1 = 1.6;  // "墩式码头撞击力不均匀系数K`1~"
    int n = 1;        // "靠船墩数目n"
    double K2 = 0.36; // "岸壁式码头撞击力不均匀系数K`2~"
};

}  // namespace vesselloads
