#pragma once
// The design ship of the ship-load tool: the wharf model's ship record plus
// the parameters the load formulas need and its four loading states (full,
// half, ballast, light), with the displacement, area and regression
// formulas and the two small dialogs that pick a regression by ship kind.
// Ship kinds: 0 cargo ship "货船", 1 ore carrier "矿石船", 2 tanker "油船".

#include <array>

#include <gravitymodel/design_conditions.h>
#include <shipformulas/ship_formulas.h>

namespace calcframe {
class TextFile;
}

namespace vesselloads {

// One loading state.
class CPDQWShip_Param {
public:
    CPDQWShip_Param() = default;
    CPDQWShip_Param(const CPDQWShip_Param&) = default;
    CPDQWShip_Param& operator=(const CPDQWShip_Param&) = default;
    virtual ~CPDQWShip_Param() = default;

    // One line of eleven reals: reserve 1, displacement, draught, Axw, Ayw,
    // reserve 2, stack height, reserves 3 and 4, A'xw, A'yw. Load: 0 for a
    // null file or one at its end, else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double Reserve1 = 0.0;
    double Displacement = 2000.0;  // t; also the mass of the berthing and impact energies
    double DraughtOld = 12.5;      // the state's draught in ship lines of version 0
    double ContainerAxw = 0.0;     // A'xw, container stack, m²
    double ContainerAyw = 0.0;     // A'yw, m²
    double Axw = 0.0;              // lateral wind area of the hull, m²
    double Ayw = 0.0;              // longitudinal wind area of the hull, m²
    double Reserve2 = 0.5;
    double StackHeight = 10.0;  // container stack above the moulded depth, m
    double Reserve3 = 1.0;
    double Reserve4 = 1.0;
};

class CPDQWShip {
public:
    static constexpr int kStates = 4;
    static constexpr int kContainerShipType = 2;  // "集装箱船" in G_strShipType

    CPDQWShip();
    CPDQWShip(const CPDQWShip&) = default;
    CPDQWShip& operator=(const CPDQWShip&) = default;
    virtual ~CPDQWShip() = default;

    // The draught of a loading state from the ship info (light: Real8).
    double Draught(int state) const;

    // Wetted surface S = 1.7·L·D + Cb·L·B (m²).
    double Get_S(int state, double cb) const;
    // Lateral underwater projected area B' = 10^(0.612·log(DW·f) + c), f by
    // the state (1, 0.5, 1/3, 1), c by the kind (1 tanker 0.508, else
    // 0.484) (m²).
    double Get_BB(int state, int kind) const;
    // The deadweight DW·f that Get_BB takes for the state.
    double ProjectionDeadweight(int state) const;

    // The ship line, the ship info's line and the four state lines. Load
    // reads ship lines of version 0 too (the ship info in the ship line).
    // 0 for a null file or one that ends before the six lines, else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    static double CalV(double a, double b, double x) { return shipformulas::CalV(a, b, x); }
    static void GetAxwXS(int kind, int state, double& a, double& b) { shipformulas::GetAxwXS(kind, state, a, b); }
    static void GetAywXS(int kind, int state, double& a, double& b) { shipformulas::GetAywXS(kind, state, a, b); }
    static double CalAxw(int kind, int state, double DW) { return shipformulas::CalAxw(kind, state, DW); }
    static double CalAyw(int kind, int state, double DW) { return shipformulas::CalAyw(kind, state, DW); }
    static void GetBBXS(int kind, double& a, double& b) { shipformulas::GetBBXS(kind, a, b); }

    // The pair of log Δ = a + b·log DW by kind, full-load (light 0) or
    // light (1); a kind outside 0..2 leaves (a, b) as they are.
    static void GetMXS(int kind, int light, double& a, double& b);
    // The displacement (t) of that regression; a kind outside 0..2 gives 1.
    static double CalM(int kind, int light, double DW);

    // The wind-area dialog "选择计算公式": the three regressions of the
    // state; OK writes the chosen kind's Axw (lateral 1) or Ayw (lateral 0)
    // into the state. Returns the dialog's result (1 = OK).
    static int DoCalAw(CPDQWShip* ship, int state, int lateral);
    // The displacement dialog: which 0 full-load, 3 light, 1 half and 2
    // ballast (from a full-load and a light regression). OK sets out.
    static int DoCalM(int which, double DW, double& out);

    gravitymodel::CMTShipInfo Info;
    double ReserveA = 16000.0;
    double Cb = 0.825;  // "方形系数Cb"
    double ReserveB = 0.0;
    double ReserveC = 100.0;
    double DW = 50000.0;                // "船舶载重量(t)": the deadweight of every formula
    double FullDisplacement = 10000.0;  // the full state's displacement, copied at each run
    double ReserveD = 10.0;
    double ReserveE = 1.0;
    double ReserveF = 1.0;
    int ContainerWind = 0;  // "考虑集装箱船以上受风面积"
    double ReserveG = 0.0;
    double ReserveH = 0.0;
    std::array<CPDQWShip_Param, kStates> States;
};

}  // namespace vesselloads
