#pragma once
// Column rules of JTS 151-2011 for I (flanged) sections with symmetric bars
// or tendons: a web b × h with a flange on either side of the bending axis,
// the compressed one always (bf_ya, hf_ya). The caller assigns the physical
// flanges by the sign of the moment. The per-face longitudinal area is Asx.

#include <sectiondesign/pj_column_2011.h>

class PJ_COLUMN_I_GangGong2011 : public PJ_COLUMN_GangGong2011 {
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

    float bf_la = 0;  // flange on the tension side
    float hf_la = 0;
    float bf_ya = 0;  // flange on the compression side (b′f)
    float hf_ya = 0;  // h′f
    double Ap_ya = 0;  // compression-side tendons of the tension design

private:
    // Properties of a web b × h with the member's flanges.
    double AreaOf(double web, double depth) const;
    double SecondMomentXOf(double web, double depth) const;
    double SecondMomentYOf(double web, double depth) const;
};
