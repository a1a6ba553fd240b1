#pragma once
// Column rules of JTS 151-2011 for I (flanged) sections with symmetric bars
// or tendons: a web b × h with a flange on either side of the bending axis,
// the compressed one always (bf_ya, hf_ya). The caller assigns the physical
// flanges by the sign of the moment. The per-face longitudinal area is Asx.

#include <string>
#include <vector>

#include <sectiondesign/pj_column_2011.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_COLUMN_I_GangGong2011 : public PJ_COLUMN_GangGong2011 {
public:
    PJ_COLUMN_I_GangGong2011() = default;

    // ---- section properties (of the stored web and flanges) ----
    // b·h plus the flange outstands.
    double SectionArea() const;
    // The web between the flanges: h − hf_la − hf_ya.
    double WebHeight() const;
    // Second moment about the bending axis, taken about mid-height (not
    // the centroid of unequal flanges).
    double SecondMomentX() const;
    // Second moment about the web's axis.
    double SecondMomentY() const;
    double RadiusX() const;
    double RadiusY() const;

    // The I-section case (not the rectangle's set_value): moments and
    // shears in N·mm and N, N positive in tension, sizes and l0 in mm.
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                   float hArg, float bfLa, float hfLa, float bfYa, float hfYa, float l0Arg, COLUMNJM_TYPE kind,
                   int seismicFlag);
    using PJ_COLUMN_GangGong2011::set_value;

    // ---- replaced slots ----
    // Axial compression with the I area; areas not clamped.
    void Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                    double* ApOut = nullptr) override;
    // The design with the face, whole-section and maximum ratios.
    void PianLaYa() override;
    // Stirrups of either direction on the web b × h.
    void LaYaJian_x() override;
    void LaYaJian_y() override;
    // The section area whatever the kind; 1 for a section without area.
    void Get_JMArea(COLUMNJM_TYPE kind, float& area) override;
    // ix by Mx, iy by My, else the smaller, of the web and flanges given.
    int JiSuan_i(float s1, float s2, float d, float& i) override;
    float Get_hw() override;
    // The base's systems, then those of the I zones: the cubics of design
    // (11–16) and check (17–22), the Newton residuals 11, 13, 17, 19 and
    // 23–27 (23–25 with tendons only).
    void GetEquation(PJ_LNEQUATION_TYPE type, double* u, double* F, const double* AsIn, const double* ApIn) override;
    void GetParam(PJ_LNEQUATION_TYPE type, double* const coeffs, double* const pair, const double* AsIn,
                  const double* ApIn) override;

    // The whole section compressed: the areas by the force equation and
    // the moments about either steel, the largest returned.
    double GetXiaoPianYaAs(double* three) override;

    // One bending direction: pure bending by zones, eccentric compression
    // by zones, or eccentric tension of the bars (fy held at 310); b is
    // passed on, the member's section is used.
    void Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg, double* AsOut,
                      double* ApOut) override;
    // Eccentric tension: bars are not designed here (the text says so);
    // tendons by the base's small-eccentric form, or by the compression
    // zone found down the section with the compression-side tendons Ap_ya.
    void Dan_PianLa(double hArg, double M, double NArg, double* AsOut, double* ApOut = nullptr) override;
    // Pure bending by trials in the compressed flange, the web and the
    // tension flange.
    void Dan_Wan_I(double bArg, double hArg, double M, double* AsOut, double* ApOut);

    // ---- checks of given areas ----
    // Eccentric compression by the trials (their items do not remain).
    int CheckPianYa(double M, const double* AsIn, const double* ApIn) override;
    // Eccentric tension: the steel couples, or the compression zone found
    // down the section.
    int CheckPianLa(double M, const double* AsIn, const double* ApIn) override;
    // Pure bending: Mu (N·mm) about the tension steel.
    int CheckChunWan(double M, const double* AsIn, const double* ApIn) override;
    // The whole section compressed: Nu by the force equation and the
    // moments about either steel, the largest returned.
    double GetXiaoPianYaNu(double A, double* three) override;

    // ---- eccentric compression by the zone of the neutral axis ----
    // The design with N's magnitude at e0 (b unused): the area per side
    // into As, or Ap with tendons; ξ = x/h0.
    void Dan_PianYa_I(double bArg, double hArg, double e0, double NArg, double* ksi, double* AsOut, double* ApOut);
    // 1 found, 0 roots but none valid, −1 the last region tried had none.
    int CalIDaPianYaX(double* x, double* AsOut, double* ApOut);
    int CalIXiaPianYaX(double* x, double* AsOut, double* ApOut);
    // The same trials as checks of the given areas: x and Nu.
    int CalIDaPianYaNu(double* x, double* NuOut, const double* AsIn, const double* ApIn);
    int CalIXiaPianYaNu(double* x, double* NuOut, const double* AsIn, const double* ApIn);
    // 1 when x lies in the region (strict below, 1e-5 above) on the side
    // of ξb·h0 of the case; else 0 with the reason.
    int IPianYaRegionIsOk(PJ_PIANYA_REGION region, double x, int small, std::string& reason);
    // The roots of the region's system and their second unknowns; the
    // compressed flange as a rectangle of width b′f.
    int IPianYaRegionX(PJ_PIANYA_REGION region, int small, int check, std::vector<double>& roots,
                       std::vector<double>& seconds, const double* AsIn, const double* ApIn);
    // How many large-eccentric regions (flange, web, bottom) reach ξb·h0:
    // 1 in the flange, 2 in the web, 3 beyond.
    int GetIStartRegion(double ksiB, double h0) const;

    float bf_la = 0;  // flange on the tension side
    float hf_la = 0;
    float bf_ya = 0;  // flange on the compression side (b′f)
    float hf_ya = 0;  // h′f
    double Ap_ya = 0;  // compression-side tendons of the tension design

private:
    // The trials of design (an area) or check (Nu of the given areas).
    int IDaPianYaTrials(bool check, const double* AsIn, const double* ApIn, double* x, double& value);
    int IXiaoPianYaTrials(bool check, const double* AsIn, const double* ApIn, double* x, double& value);
    // Puts the trial's area where the member's kind designs it.
    void PutArea(double area, double* AsOut, double* ApOut) const;
    // Properties of a web b × h with the member's flanges.
    double AreaOf(double web, double depth) const;
    double SecondMomentXOf(double web, double depth) const;
    double SecondMomentYOf(double web, double depth) const;
};
