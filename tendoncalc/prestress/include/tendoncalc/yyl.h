#pragma once
// The material parameters of one prestressed member (concrete at service
// and at prestressing, prestressing steel, ordinary bars), its control
// stress and the losses σl1…σl6 of one tendon position, computed from the
// member's prestress block. Every calculation class of the prestressed
// members derives from CYYL_2011 first; stresses in N/mm², member lengths
// in m, the anchorage deformation in mm, areas in mm².
//
// The loss arrays hold σl(k+1) in row k, column 0 for the tension-zone
// tendons and column 1 for the compression zone; every loss routine here
// writes the tension-zone value into both columns, and none touches row 4
// (σl5, which the member computes).

#include "tendoncalc/yyl_data.h"

#include "tendoncalc_export.h"

namespace tendoncalc {
using PrestressLosses = double[6][2];
}  // namespace tendoncalc

class TENDONCALC_EXPORT CYYL {
public:
    CYYL() = default;
    CYYL(const CYYL&) = default;
    CYYL& operator=(const CYYL&) = default;

    // The concrete at prestressing: the grade f = nGrade × dStrengthRatio
    // (at least 15) looked up in the standard table, interpolated between
    // the tabulated grades, also for custom concrete. Above C80 the table's
    // last grade, C80, is taken with a message. 1.
    virtual int Get_Con_ShiGong_CanShu(CYYLData_2011& data);
    // The section quantities of the member, from the member data the
    // calculation holds.
    virtual int Get_YYLGJ_Ap() = 0;
    // The area of one prestressing unit of nominal diameter d, mm².
    virtual double Get_YYLGJ_A(CYYLData_2011& data, double d) = 0;
    virtual int Get_FYYLGJ_As() = 0;
    virtual int Get_HuanSuan_A0() = 0;
    virtual int Get_JingJM_An() = 0;
    virtual int Get_JM_CanShu(double& first, double& second) = 0;
    virtual int Get_sigcon(CYYLData_2011& data) = 0;
    virtual int Get_Con_CanShu(CYYLData_2011& data) = 0;
    virtual int Get_GJ_CanShu(CYYLData_2011& data) = 0;
    virtual int Get_Loss1_a(CYYLData_2011& data) = 0;
    virtual int Get_MoCaXS(CYYLData_2011& data, double& kappa, double& mu) = 0;
    virtual void PreLoss4(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) = 0;

    // fcuPre = nGrade × dStrengthRatio. 1.
    int Get_fcu(CYYLData_2011& data);
    // πd²/4 of a bar of diameter d mm.
    double GJ_area(int d);
    // σl1, σl2, σl3, σl4 and σl6 into `loss`, then the first-batch losses
    // sigmaLI and sigmaLIC (each at most its control stress).
    void PreLoss(CYYLData_2011& data, tendoncalc::PrestressLosses& loss);
    // σl1 by anchorage deformation; a zero tendon length becomes 10 m in
    // the data, with a message.
    void PreLoss1(CYYLData_2011& data, tendoncalc::PrestressLosses& loss);
    // The reverse-friction length lf of a curved tendon, m; 0 when σcon or
    // μ/rc + κ is not positive.
    double JS_lf(CYYLData_2011& data, double kappa, double mu);
    // σl2 by duct friction (post-tensioning).
    void PreLoss2(CYYLData_2011& data, tendoncalc::PrestressLosses& loss);
    // σl3 by the temperature difference of heat curing (pretensioning).
    void PreLoss3(CYYLData_2011& data, tendoncalc::PrestressLosses& loss);
    // σl6 of ring members with spiral tendons.
    void PreLoss6(CYYLData_2011& data, tendoncalc::PrestressLosses& loss);
    // The reduction factor β of high-grade concrete. 1.
    int Get_ZheJianXS(CYYLData_2011& data, double& beta);
    // The factor η of high-grade concrete. 1.
    int Get_eta(CYYLData_2011& data, double& eta);

    double fy = 0, fyc = 0, Es = 0;                 // ordinary bars
    double fpy = 0, fpyc = 0, fptk = 0, Ep = 0;     // prestressing steel
    double ftk = 0, ft = 0, fck = 0;                // concrete
    int nGrade = 0;                                 // concrete grade (fcu,k)
    double fc = 0, Ec = 0;
    double ftkPre = 0, fckPre = 0, fcPre = 0;       // concrete at prestressing
    double fcuPre = 0;                              // cube strength at prestressing
    double sigcon = 0;                              // σcon, tension zone
    double sigconC = 0;                             // σ'con, compression zone (set by the member)
    double alphaEs = 0, alphaEp = 0, An = 0, A0 = 0, Ap = 0, As = 0;  // set by the member
    double sigmaLI = 0;                             // first-batch loss, tension zone
    double sigmaLIC = 0;                            // first-batch loss, compression zone
    double sigmaL = 0;                              // total loss, tension zone (set by the member)

protected:
    // Not deleted through this base: the calculation classes are owned as
    // themselves or through their framework base.
    ~CYYL() = default;
};

class TENDONCALC_EXPORT CYYL_2011 : public CYYL {
public:
    // The base's concrete at prestressing. 1.
    int Get_Con_ShiGong_CanShu(CYYLData_2011& data) override;
    // Strand (kind 0): the nominal area of the tabulated diameter; every
    // other kind πd²/4.
    double Get_YYLGJ_A(CYYLData_2011& data, double d) override;
    // σcon = dSigconCoef × fptk. 1.
    int Get_sigcon(CYYLData_2011& data) override;
    // The custom concrete of the first slot when it is in use, else the
    // standard grade; then the concrete at prestressing. 1.
    int Get_Con_CanShu(CYYLData_2011& data) override;
    // The prestressing steel of the kind and grade index, and the ordinary
    // bars (custom ones write their code back into nRebarGrade). 0, with
    // nothing changed, for a grade index outside the kind's list.
    int Get_GJ_CanShu(CYYLData_2011& data) override;
    // The anchorage deformation as entered, truncated; nothing changes.
    int Get_Loss1_a(CYYLData_2011& data) override;
    // κ and μ of the duct; another duct code leaves them as given. 1.
    int Get_MoCaXS(CYYLData_2011& data, double& kappa, double& mu) override;
    // σl4 by relaxation.
    void PreLoss4(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) override;

    // The time-dependent shrinkage and creep losses σl5 and σ'l5 for the
    // compressive stresses σpc, σ'pc and the steel ratios ρ, ρ'.
    void PreLossTime(CYYLData_2011& data, double sigpc, double sigpcC, double rho, double rhoC, double& sigl5,
                     double& sigl5C);

protected:
    ~CYYL_2011() = default;
};
