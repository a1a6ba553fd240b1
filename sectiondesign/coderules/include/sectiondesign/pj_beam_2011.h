#pragma once
// Beam flexure by JTS 151-2011, with or without prestressing tendons: the
// grade factors α1, β1, βc and εcu, ξb with tendons, the effective depth
// with tendons, the minima, single and double designs that solve for the
// ordinary tension bars As or for the tendon area Ap (by the tendon case
// iYYLCase), and the capacity check of given reinforcement.
//
// Tendon cases: 0 none; 0, 1, 3 find As; 2, 4, 5, 6, 7 find Ap; 1 and 4
// carry compression tendons; 6 and 7 keep a larger previous Ap.

#include <sectiondesign/yyl_data.h>

#include "sectiondesign/pj_beam_98.h"
#include "sectiondesign/pj_yyl_param.h"

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_BEAM_GangGong2011 : public PJ_BEAM_GangGong98, public PJ_YYLBeam_GangGong2011 {
public:
    PJ_BEAM_GangGong2011() = default;
    PJ_BEAM_GangGong2011(const PJ_BEAM_GangGong2011&) = default;
    PJ_BEAM_GangGong2011& operator=(const PJ_BEAM_GangGong2011&) = default;
    ~PJ_BEAM_GangGong2011() override = default;

    void default_min_PJ() override;
    // The inherited set_value, then JS_h0.
    void set_value(float moment, float shear, float torque, float width, float height,
                   int position, float zetaArg, int option) override;
    void Bent_SJ() override;
    float JS_csi_b() override;
    int JS_alfas(float moment, float width, float depth, float& alfas) override;

    using PJ_BEAM_GangGong98::Ini;
    // Materials by grade (fractional grades allowed); fy′ from its own code;
    // no cap on fy (fyv keeps 360).
    virtual void Ini(double gradeArg, int zjCode, int zjCode1, int gjCode, int unused,
                     float rouMinYaPercent, int loadForm, float lambdaArg, float asArg,
                     float as1Arg, BEAM_TYPE beamType, GouJianJM_TYPE jmType);
    // Capacity check of the present As, As1, Ap, Ap1.
    virtual double GetKsi();
    virtual double GetMu();
    // 1 when ξ ≤ ξb.
    virtual int CheckKsi(double& ksi, double& ksib);
    // 1 when |Mu| ≥ |M|, to within rounding (1e-6·|M|).
    virtual int CheckMu(double& mu);
    // Web height of the section factor (h0 here; shapes return their web).
    virtual double Get_hw();
    // Plastic torsion modulus b′²(3h′ − b′)/6 of the sides from Get_bh.
    virtual double Get_wt();

    // Tendon part: the rectangle.
    double GetA(int side) override;
    double Getz() override;
    double GetI(double y) override;

    // Effective depth with tendons.
    void JS_h0();
    float Get_Alfa1() const;
    float Get_Beta1() const;
    float Get_Betac() const;
    // εcu, or ε0 when there is no bending.
    float Get_ecu() const;
    void Bent_DJ();
    // Shear and shear with torsion by this edition (hiding the 1998 ones).
    void Sheer();
    void Sheer_Twist();
    // βh = (800/depth)^0.25, depth held within 800 … 2000.
    static float Get_Betah(float depth);
    // Section factor of the shear limit by Get_hw()/b.
    double Get_Betas();
    // Shear carried by the prestress: 0.05·min(Np0, 0.3·fc·A0); 0 without
    // tendons.
    float Get_Vp();
    // V/γd⁻¹ − Vp, less Vsb when bent-up bars count.
    float Get_Vcs();
    // Concrete shear capacity in kN: composite 0.4·ft·b·h0/γd, otherwise
    // 0.7·βh·ft·b·h0/γd.
    double CalVu(int composite);
    // Tendon data from the member's prestress input (null: none). The data
    // are only read.
    void IniYYLData(const CBeamYYLData* data, int lowerTension, int type, double value);

    int bMinPJ = 1;        // 0: no minimum ratios
    int bAsb = 0;          // 1: Vsb of bent-up bars is deducted in shear
    double Vsb = 0;
    int bUseSigp0 = 1;     // ξb by the tension-side (1) or compression-side (0) prestress
    double As_calc = 0, As_min = 0;
    double As1_calc = 0, As1_min = 0;
    double Av_calc = 0, Av_min = 0;

protected:
    // The steps the section-shape classes share. F is the resultant of the
    // concrete compression zone.
    double Js_As_DJ(double F);
    void Js_As_SJ(double F);
    void Js_As_SJ(double F, double Mu1);
    // ok = 1 when x ≥ 2a′s; otherwise ok = 0 and the tension steel comes
    // from moments about the compression bars. Returns 1.
    int PanDuan_x_2as(double x, int& ok);
    double As_Min_Bent_La();
    double As_Min_Bent_Ya(double alfa1, double fpyArg, double width, double& mainArea,
                          float& ksi);
    void VarSet_Bent(float ksi, double mainArea, double total, int single, double total1);

    // Case groups.
    bool FindsAs() const { return iYYLCase == 0 || iYYLCase == 1 || iYYLCase == 3; }
    bool KeepsLargerAp() const { return iYYLCase == 6 || iYYLCase == 7; }
    // The main area: As where the case finds As, else Ap.
    double MainArea() const { return FindsAs() ? As : Ap; }
};
