#pragma once
// The flexural member by JTS 151-2011: the 1998 calculation with the code's
// coefficients (α1, β1, α, βc, βh, εcu), its preparation, minimum ratios,
// γm, ξb and shrinkage-creep loss, and its own checks. The loss procedure,
// the section properties and the construction-stage check are the 1998
// calculation's.

#include "tendoncalc/wanqu_jisuan.h"

#include "tendoncalc_export.h"

class TENDONCALC_EXPORT CWanQuJiSuan_2011 : public CWanQuJiSuan {
public:
    // ---- coefficients by the concrete grade, linear from C50 to C80 ----
    double Get_Alfa1() const;  // 1.0 … 0.94
    double Get_Beta1() const;  // 0.8 … 0.74
    double Get_Alfa() const;   // 1.0 … 0.85, local compression
    double Get_Betac() const;  // 1.0 … 0.8
    // (800/h0)^¼ with h0 held to 800..2000, in single precision.
    static double Get_Betah(double h0);
    // 0.0033 − (fcu,k − 50)·1e-5, at most 0.0033.
    double Get_ecu() const;

    // ---- preparation ----
    // As the 1998 preparation, with a custom stirrup record (its grade
    // written back into the member) and without the 1998 β1. 1
    int Ini_Data() override;
    void default_min_PJ() override;
    int Get_rm() override;
    double Get_ksib() override;
    void PreLoss5(double& sigl5, double& sigl5C) override;

    // ---- checks ----
    int Load_Capability(int& section, CRTF* rtf) override;
    int Zjm_KangLie(int& section, CRTF* rtf) override;
    // Crack control grades one and two; 1 when the check holds.
    int Crack_LieFeng_1(double sigck, double sigpc, CRTF* rtf);
    int Crack_LieFeng_2(double sigck, double sigcq, double sigpc, CRTF* rtf);
    int Sheer_Capability(int& section, CRTF* rtf) override;
    int Xjm_KangLie(int& section, CRTF* rtf) override;
    int BianXingNaoDu(int& section, CRTF* rtf) override;
    int Localcompress(CRTF* rtf) override;
    double PreReinforce(CWanQuData& data) override;
};
