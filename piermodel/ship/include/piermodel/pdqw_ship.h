#pragma once
// The design ship of the high-pile wharf's ship loads: type, main
// dimensions, deadweight and four loading states (0 满载, 1 半载, 2 压载,
// 3 空载) with displacement, draught and wind areas; the code regressions
// for displacement and wind areas from the deadweight and the small
// formulas of the load calculations. The ship-load tool has classes of the
// same names with other fields; these live in namespace pier, and only the
// shared regressions (shipformulas) are common to both. Fields named Kept…
// are stored and read back for the caller, not used here.

#include <array>
#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

namespace pier {

// One loading state.
class PIERMODEL_EXPORT CPDQWShip_Param : public CPDQWBase {
public:
    ~CPDQWShip_Param() override = default;
    // The six values, the stack values and the mark 1; then the height
    // correction. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // The correction line is read only when the mark is above 0.
    int LoadData(calcframe::TextFile* f);

    double Kept1 = 50000.0;
    double PaiShuiLiang = 0;    // displacement Δ (t)
    double ChiShui = 12.5;      // draught (m)
    double Axw = 0;             // lateral wind area above water (m²)
    double Ayw = 0;             // longitudinal wind area above water (m²)
    double Kept2 = 0.5;
    double FengYaXiShu = 0;     // wind-pressure height correction
    double DuiXiangGao = 10.0;  // container stack height (m)
    double DuiXiangChangXS = 1.0;  // stack length factor, 0 … 1
    double DuiXiangKuanXS = 1.0;   // stack width factor
};

class PIERMODEL_EXPORT CPDQWShip : public CPDQWBase {
public:
    static constexpr int kStates = 4;

    CPDQWShip();
    ~CPDQWShip() override = default;

    // The ship line, then each state's two lines. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // Taken only when whole and sound (type inside G_strShipType, numbers
    // finite); else 0 with the ship unchanged.
    int LoadData(calcframe::TextFile* f);

    // Wetted surface 1.7·L·draught(state) + L·B·x (m²).
    double Get_S(int state, double x) const;
    // Underwater lateral area 10^(0.612·log(DW·k) + c): k 0.5 for kind 1,
    // 1/3 for kind 2, else 1; c 0.508 for set 1, else 0.484. 0 for DW·k ≤ 0.
    double Get_BB(int kind, int set) const;
    // Container-stack wind areas of the ship, or of a state.
    double Get_Axw_DX() const;
    double Get_Ayw_DX() const;
    double Get_Axw_DX(int state) const;
    double Get_Ayw_DX(int state) const;

    // Displacement regression pair by formula (0 cargo ship, 1 ore
    // carrier, 2 tanker): full load for state 0, light ship otherwise;
    // another formula leaves a and b.
    static void GetMXS(int formula, int state, double& a, double& b);
    // Displacement (t): V = 10^(a + b·log DW), state 1 V + DW/2, state 3
    // V + DW/3, otherwise V.
    static double CalM(int formula, int state, double DW);
    static double CalBB(int set, double DW);

    // The shared regressions of the ship-load formulas (shipformulas,
    // linked into this library only): 10^(a + b·log x), the wind-area
    // pairs and areas by formula and state, the underwater-area pair.
    static double CalV(double a, double b, double x);
    static void GetAxwXS(int formula, int state, double& a, double& b);
    static void GetAywXS(int formula, int state, double& a, double& b);
    static double CalAxw(int formula, int state, double DW);
    static double CalAyw(int formula, int state, double DW);
    static void GetBBXS(int set, double& a, double& b);

    // "选择计算公式" with the three displacement formulas of the state;
    // on OK the state's displacement from the chosen one. The dialog's
    // result (0 for no ship or a state outside 0 … 3).
    static int DoCalM(CPDQWShip* ship, int state);
    // The same with the wind-area formulas: Axw (lateral ≠ 0) or Ayw.
    static int DoCalAw(CPDQWShip* ship, int state, int lateral);
    // The state's draught = its displacement × full-load draught /
    // full-load displacement: 1; 0 (unchanged) for a full-load
    // displacement not above 0.
    static int DoCalCS(int state, CPDQWShip* ship);

    std::string BianHao;        // 编号
    int LeiXing = 2;            // index into G_strShipType; 2 container ship
    double L = 280.0;           // length (m)
    double B = 39.8;            // breadth (m)
    double XingShen = 25.0;     // moulded depth (m)
    double Kept1 = 16000.0;
    double Cb = 0.825;          // block coefficient
    double Kept2 = 0;
    double Kept3 = 100.0;
    double DW = 50000.0;        // deadweight (t)
    double Kept4 = 10000.0;
    double DuiXiangGao = 10.0;     // container stack height (m)
    double DuiXiangChangXS = 1.0;  // stack length factor
    double DuiXiangKuanXS = 1.0;   // stack width factor
    std::array<CPDQWShip_Param, kStates> States;
};

}  // namespace pier
