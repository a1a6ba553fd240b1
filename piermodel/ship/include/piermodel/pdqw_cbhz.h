#pragma once
// The ship loads of a scheme by the harbour load code: wind on the moored
// ship, current on the ship, mooring-line forces, the squeeze on the
// fenders and the berthing energy by two methods, with the two ships and
// the result tables the caller fills. The coefficient tables are read by
// linear interpolation clamped to their ends. A formula whose divisor is 0
// writes nothing and gives 0. The record is the text of the ship-load side
// file; its reader takes it only whole and sound (line material inside
// G_strLSType, numbers finite). Fields named Kept… are the caller's.

#include <array>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_ship.h"
#include "piermodel_export.h"

namespace pier {

enum PDQW_LS_TYPE { PDQW_LS_GANG = 0, PDQW_LS_GANG_XWX, PDQW_LS_GFZ, PDQW_LS_NILONG, PDQW_LS_YILUN, PDQW_LS_BINGLUN };
enum PDQW_SHIP_ZK { PDQW_SHIP_MANZAI = 0, PDQW_SHIP_BANZAI, PDQW_SHIP_YAZAI, PDQW_SHIP_KONGZAI };

// Wind.
class PIERMODEL_EXPORT CPDQW_CBHZ_Feng : public CPDQWBase {
public:
    ~CPDQW_CBHZ_Feng() override = default;
    // 1.0 up to 50, 0.6 from 250, linear in (50, 1.0) (100, 0.9)
    // (200, 0.7) (250, 0.6).
    static double GetKx1(double dimension);
    // By the height difference Δ: 1.0 up to 5, then linear in (5, 1.0)
    // (10, 1.18) (15, 1.3) (20, 1.39) (30, 1.54).
    static double GetKx2(double h1, double h2);
    // ζx, ζy (and ξ when computed) into the record, then Fx =
    // 73.6e-5·Axw·Vx²·ζx·ξ and Fy = 49e-5·Ayw·Vy²·ζy·ξ (kN).
    void CalFHZ(double across, double along, double h1, double h2, double Axw, double Ayw, double& Fx, double& Fy);

    double Vx = 22.7;    // wind speed across the ship (m/s)
    double Vy = 22.7;    // along the ship (m/s)
    double Zetax = 0.6;  // ζx
    double Zetay = 1.0;  // ζy
    double Xi = 1.0;     // ξ, wind-pressure height factor
    int XiComputed = 0;  // ξ computed from the heights
};

// Current.
class PIERMODEL_EXPORT CPDQW_CBHZ_SLL : public CPDQWBase {
public:
    CPDQW_CBHZ_SLL();
    ~CPDQW_CBHZ_SLL() override = default;

    static double GetCxsc_Hai(double theta, double depth, double draught);
    static double GetCxmc_Hai(double theta, double depth, double draught);
    static double GetCxsc_He(int kind, double depth, double draught, double ratio);
    static double GetCxmc_He(int kind, double depth, double draught, double ratio);
    static double Getb_Hai(double theta, double draught, double depth, double Cb);
    static double Getb_He(double depth, double draught, int kind, double ratio);
    static double Geta1(double l1, double l2);
    static double Getb1(double l1, double l2);
    static double Geta2(double l1, double l2);
    static double Getb2(double l1, double l2);
    static double GetCxc_Hai(double theta, double l1, double l2);
    // Head and stern (θ < 15 or θ > 165): 0.046·(L·V/ν)^−0.134 plus
    // Getb_Hai(θ, draught, B, Cb) at sea or Getb_He(depth, draught, kind,
    // L/B) on a river; otherwise b2 + a2·θ'·π/180 of (depth, draught).
    static double GetCyc(double theta, double depth, double draught, int sea, int kind, double L, double V,
                         double nu, double B, double Cb);
    // With the record's θ.
    double CalFxc(double C, double rho, double V, double S) const;
    double CalFyc(double C, double rho, double V, double BB, double S) const;

    int HaiHe = 0;                 // selects the sea (0) or river tables
    int Kept1 = 0;
    int Kept2 = 0;
    double Theta = 0;              // current angle θ (degrees)
    std::array<double, 4> Cxsc{};  // per loading state
    std::array<double, 4> Cxmc{};
    std::array<double, 4> Values3{};
    std::array<double, 4> Values4{};
    std::array<double, 4> Values5{};
};

// Mooring.
class PIERMODEL_EXPORT CPDQW_CBHZ_XLL : public CPDQWBase {
public:
    ~CPDQW_CBHZ_XLL() override = default;

    // N = K/n·(ΣFx/(sin α·cos β) + ΣFy/(cos α·cos β)) and its components:
    // 1; 0 (nothing written) for n ≤ 0 or a zero divisor.
    int CalXLL(double sumFx, double sumFy, double& N, double& Nx, double& Ny, double& Nz) const;
    void CalXLLFL(double N, double& Nx, double& Ny, double& Nz) const;
    // The breaking force (kN) by material and diameter (mm), cut toward
    // zero; 0 for a material outside the table.
    static double GetLSPDL(int material, double diameter);
    double GetPDL() const;
    static double GetXLLBZZ(int flag, double tonnage);
    static double GetK(int n);

    int Kept1 = 1;
    int LSType = 0;         // line material, index into G_strLSType
    double LSD = 48.0;      // line diameter (mm)
    int n = 7;              // number of lines
    double Alfa = 30.0;     // horizontal angle α (degrees)
    double Beta = 15.0;     // vertical angle β (degrees)
    double Kept2 = 1000.0;
    double Kept3 = 200.0;
    int Kept4 = 1;
};

// Squeeze.
class PIERMODEL_EXPORT CPDQW_CBHZ_JKL : public CPDQWBase {
public:
    ~CPDQW_CBHZ_JKL() override = default;
    // Separate fenders ΣFx·factor/n, a continuous one ΣFx·factor/Ln: 1;
    // 0 (nothing written) for a zero divisor.
    int CalJKL(double sumFx, double& result) const;

    int BuZhi = 1;              // 1 separate fenders, 0 a continuous fender
    double Ln = 1.0;            // contact length (m)
    int n = 16;                 // number of fenders
    double ContinuousK = 1.1;   // factor for a continuous fender
    double SeparateK = 1.3;     // factor for separate fenders
    int Kept1 = 0;
};

// Berthing energy, simple method.
class PIERMODEL_EXPORT CPDQW_CBHZ_ZJL_KA : public CPDQWBase {
public:
    ~CPDQW_CBHZ_ZJL_KA() override = default;
    // E0 = ρ·M·V²/2.
    void CalE0(double M, double& E0) const;

    double Rho = 0.8;  // ρ
    double V = 0.1;    // berthing speed (m/s)
};

// Berthing energy, detailed method.
class PIERMODEL_EXPORT CPDQW_CBHZ_ZJL_XB : public CPDQWBase {
public:
    CPDQW_CBHZ_ZJL_XB();
    ~CPDQW_CBHZ_ZJL_XB() override = default;

    // c1 … c5 from the berthing kind (0 or 1; another kind keeps them).
    void DealTypeXS();
    // 1/(1 + (l/√(a/b))²); 0 for a/b not above 0.
    double CalK(double a, double b);
    static double CalKCB(int kind, PDQW_SHIP_ZK state);
    // c1 + c2·a²/(b·c); 0 for b·c = 0.
    double CalCm(double a, double b, double c);
    // (c/d)^c4·a·c3/b·(e/f)^c5; 0 for a zero divisor or no finite value.
    double CalVB(double a, double b, double c, double d, double e, double f);
    // E = ρ·Cm·M·V²/2; kind ≠ 0: E2 = E·several-factor/n (n taken as 4
    // from 5 on), kind 0: E3 = E·one-factor. 1; 0 (nothing written) for
    // kind ≠ 0 and n ≤ 0.
    int CalEw(double M, double& E, double& E2, double& E3);

    std::array<double, 5> c{};  // c1 … c5
    int Kind = 0;               // berthing kind
    double Rho = 0.9;           // ρ
    double l = 5.0;             // eccentric distance (m)
    double Cm = 0;              // added-mass coefficient
    double V = 0;               // speed (m/s)
    double SeveralK = 1.6;      // factor for several fenders
    int n = 1;                  // fenders in contact
    double OneK = 0.36;         // factor for one fender
};

class PIERMODEL_EXPORT CPDQW_CBHZ : public CPDQWBase {
public:
    static constexpr int kStateLists = 3;
    static constexpr int kSixLists = 6;
    static constexpr int kTables = 12;

    ~CPDQW_CBHZ() override = default;

    // The side file's content in its order. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
    // One line with the values as a number list.
    static int SaveArray(calcframe::TextFile* f, int count, const double* values);
    // The line, taken when it holds `count` finite numbers.
    static int LoadArray(calcframe::TextFile* f, int count, double* values);

    CPDQWShip Ship1;  // design ship
    CPDQWShip Ship2;  // second ship
    CPDQW_CBHZ_Feng Feng;
    CPDQW_CBHZ_SLL SLL;
    CPDQW_CBHZ_XLL XLL;
    CPDQW_CBHZ_JKL JKL;
    CPDQW_CBHZ_ZJL_KA ZJL_KA;
    CPDQW_CBHZ_ZJL_XB ZJL_XB;
    std::array<std::array<double, 4>, kStateLists> StateResults{};  // per loading state
    std::array<std::array<double, 6>, kSixLists> SixResults{};
    std::array<std::array<std::array<double, 4>, 6>, kTables> TableResults{};  // 6 rows × 4
};

}  // namespace pier
