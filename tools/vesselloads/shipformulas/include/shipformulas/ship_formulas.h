#pragma once
// The design ship's formulas of the load code's appendix that more than one
// ship class uses: the wind-area regressions by ship kind and loading state,
// the lateral underwater projected area pair, the standard mooring-line
// force by deadweight and the bollard unevenness factor. Every logarithm is
// decimal. A ship class forwards its statics of the same names here.
//
// Ship kinds: 0 cargo ship, 1 ore carrier, 2 tanker. Loading states: 0 full,
// 1 half, 2 ballast, 3 light.

namespace shipformulas {

// 10^(a + b·log x); 0 for x ≤ 0, which has no logarithm.
double CalV(double a, double b, double x);

// The regression pair (a, b) of the lateral (Axw) or longitudinal (Ayw)
// wind area: state 0 takes the full-load pair, every other state the
// ballast pair; a kind other than 1 and 2 takes the cargo ship's.
void GetAxwXS(int kind, int state, double& a, double& b);
void GetAywXS(int kind, int state, double& a, double& b);
// The wind areas (m²) of a ship of deadweight DW (t).
double CalAxw(int kind, int state, double DW);
double CalAyw(int kind, int state, double DW);

// The pair of the lateral underwater projected area: a = 0.508 for kind 1
// (tanker formula), else 0.484; b = 0.612.
void GetBBXS(int kind, double& a, double& b);

// The standard mooring-line force (kN) by deadweight DW (t) at a sea port
// (river = 0) or a river port.
double GetXLLBZZ(int river, double DW);
// The unevenness factor of the bollard forces: 1.2 for fewer than 3
// bollards, else 1.3.
double GetK(int n);

}  // namespace shipformulas
