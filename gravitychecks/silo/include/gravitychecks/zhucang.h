#pragma once
// Silo pressure of granular fill in caisson cells (Janssen): in a deep cell
// wall friction carries part of the fill's weight and the vertical pressure
// tends to a limit; in a shallow cell it is the plain overburden.
//
// Depths in m downward from the top of the fill, unit weights in kN/m³,
// pressures in kPa, angles in degrees. A surcharge carried from one layer
// to the next is single precision (the float parameters below).

#include "gravitychecks_export.h"

class GRAVITYCHECKS_EXPORT CZhuCangYaLiJiSuan {
public:
    CZhuCangYaLiJiSuan() = default;
    CZhuCangYaLiJiSuan(const CZhuCangYaLiJiSuan&) = default;
    CZhuCangYaLiJiSuan& operator=(const CZhuCangYaLiJiSuan&) = default;
    virtual ~CZhuCangYaLiJiSuan() = default;

    // Janssen's pressure at depth h below the top of a layer carrying q:
    // (γ/A)(1 − e^(−Ah)) + q·e^(−Ah); its limit γh + q for A → 0.
    static double Get_SigmaZ_ShenCang(double h, double gamma, double A, float q);
    // γh + q.
    static double Get_SigmaZ_QianCang(double h, double gamma, float q);
    // 1 when the fill height reaches 1.5 times the larger side (diameter).
    static int IsShenCang_JuXing(double a, double b, double H);
    static int IsShenCang_YuanXing(double d, double H);
    static double Get_SigmaX(double sigmaZ, float k);
    // 1 − sin φ.
    static double GetK(double fai);
    // Wall friction 2φ/3.
    static double GetDelta(double fai);
    // tan δ · K · perimeter / area; 0 for a cell of no area.
    static double GetA_JuXing(double a, double b, double K, double delta);
    // tan δ · K · 4/d; 0 for d ≤ 0.
    static double GetA_YuanXing(double d, double K, double delta);
    // Vertical pressure at depth z in a rectangular cell a × b holding n
    // layers (thickness h, unit weight and friction angle above and below
    // the water depth zw), surcharge q0 on the top.
    static double Get_SimgaZM_JuXing(double z, double zw, int n, const double* h, const double* gammaA,
                                     const double* gammaB, const double* faiA, const double* faiB, double a,
                                     double b, double q0);
    // The pressure coefficient at depth z: on a layer boundary the upper
    // layer's with flag ≠ 0, the lower one's without; φ1 below the water
    // depth (and on it with the flag), φ2 above.
    static double Get_KM(double z, double zw, int n, const double* h, const double* fai1, const double* fai2,
                         int flag);
};
