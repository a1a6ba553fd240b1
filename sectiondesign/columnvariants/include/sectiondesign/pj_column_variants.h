#pragma once
// The section variants of the 2011 column rules that the column driver
// holds beside the rectangle and the symmetric I section:
// - PJ_COLUMN_I_FeiDuiCheng_GangGong2011: an I section whose faces get
//   different bars, As on the tension side (in Asx) and A's on the
//   compression side (in As_ya), solved in closed form;
// - PJ_COLUMN_HX_GangGong2011: a ring (D outer, dIn inner diameter) with its
//   bars on a circle, sized by the smallest sufficient total area;
// - PJ_COLUMN_YKFX_GangGong2011: a square b × h with a round hole of
//   diameter D, designed and checked as the I section whose web replaces
//   the hole by the square of equal area.
// Units and signs as in the base rules: N, N·mm, mm, tension positive.

#include <sectiondesign/pj_column_i.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_COLUMN_I_FeiDuiCheng_GangGong2011 : public PJ_COLUMN_I_GangGong2011 {
public:
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011() = default;

    // The design with the one-face, whole-section and maximum ratios.
    void PianLaYa() override;
    // One bending direction: As (tension side) and A's (compression side),
    // each at least 0. The shift of N off zero, the 2·as rule, η and the
    // fy of 310 of small-eccentric tension as the I section's design rules.
    void Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg, double* AsOut,
                      double* AsCompressionOut) override;
    using PJ_COLUMN_I_GangGong2011::Dan_PianLaYa;

    double As_ya = 0;  // A's, mm²

private:
    void DanPianLa(double bArg, double hArg, double N1, double e0, double* AsOut, double* AsCompressionOut);
    void DanPianYa(double bArg, double hArg, double l0Arg, double N1, double e0, double* AsOut,
                   double* AsCompressionOut);
    // x of a compression block of width W whose moment about the tension
    // steel is T − K: h0·(1 − √(1 − 2(T − K)/(fc·W·h0²))), a negative
    // radicand reported with `message` and taken as 0.
    double FlangeRoot(double T, double K, double W, double h0, const char* message) const;
    // The moment about the tension steel of the concrete of a block of
    // depth x > d that reaches the tension flange (d = h − h_f): the web of
    // width bw over d and the flange's full width below it, without the
    // compression flange's overhang.
    double PastWebMoment(double x, double bw, double d, double h0) const;
    // x of such a block whose moment with the overhang's Mf is T − K; a
    // negative radicand reported with `message` and taken as 0.
    double TensionFlangeRoot(double T, double K, double bw, double d, double h0, double Mf,
                             const char* message) const;
};

class SECTIONDESIGN_EXPORT PJ_COLUMN_HX_GangGong2011 : public PJ_COLUMN_GangGong2011 {
public:
    PJ_COLUMN_HX_GangGong2011();

    // The case of a ring: forces, diameters, length (3 m when not
    // positive), factors and ratio limits; the range messages of a ring.
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float DArg,
                   float dInArg, float l0Arg, float eaArg, float constructionFactor, float lambda,
                   float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag);
    using PJ_COLUMN_GangGong2011::set_value;

    // The total area with the whole-section minimum (the raw input ratio)
    // and maximum.
    void PianLaYa() override;
    // π/4·(D² − dIn²) for a ring; at least 1.
    void Get_JMArea(COLUMNJM_TYPE kind, float& area) override;
    // √(d² + dIn²)/4 with d the outer diameter given; 1.
    int JiSuan_i(float s1, float s2, float d, float& i) override;

    // Axial tension or compression with the axial minimum.
    virtual void HX_ZhouLaYa(float DArg, float dInArg, float DArg2, float l0Arg, float NArg, float* AsOut);
    // Eccentric tension gets no steel here (0); compression by HX_PianYa.
    // 1.
    virtual int HX_PianLaYa(double DArg, double dInArg, double l0Arg, double M, double NArg, double* AsOut);
    // The smallest total area whose capacity at the eccentricity carries N;
    // solveOk 0 when the search fails ("求解失败!").
    virtual void HX_PianYa(double DArg, double dInArg, double l0Arg, double M, double NArg, double* AsOut);
    // Axial compression by φ of the ring's radius of gyration.
    void HX_ZhouYa(float DArg, float dInArg, float DArg2, float l0Arg, float NArg, float* AsOut);

    float dIn = 0;  // inner diameter, mm
};

class SECTIONDESIGN_EXPORT PJ_COLUMN_YKFX_GangGong2011 : public PJ_COLUMN_I_GangGong2011 {
public:
    PJ_COLUMN_YKFX_GangGong2011();

    // The case of a square with a hole; the seismic flag is not used.
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                   float hArg, float DArg, float l0Arg, float eaArg, float constructionFactor, float lambda,
                   float forceFactorArg, COLUMNJM_TYPE kind, int unused);
    using PJ_COLUMN_I_GangGong2011::set_value;

    // The equivalent I section of the width and depth given: both flanges
    // width × (depth − side)/2, the web width − side; bToI 1.
    void TransForm_YKFX_To_I(float& width, float& depth);

    // The bending steel of the loaded direction for both pairs of faces,
    // the axial steel on the square.
    void PianLaYa() override;
    // Stirrups on the equivalent I section (left in that state: bToI 1).
    void LaYaJian_x() override;
    void LaYaJian_y() override;
    // b·h − π/4·D² (the I-section area while bToI is 1); at least 1.
    void Get_JMArea(COLUMNJM_TYPE kind, float& area) override;
    // √((min(s1·s2³, s2·s1³)/12 − π·d⁴/64)/A); 1.
    int JiSuan_i(float s1, float s2, float d, float& i) override;
    // The checks on the equivalent I section, left in that state; the axial
    // check by φ of the section's own radius of gyration.
    int CheckMCapacity(const double* AsIn, const double* ApIn) override;
    void Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg, double* AsOut,
                      double* ApOut) override;
    using PJ_COLUMN_I_GangGong2011::Dan_PianLaYa;

    int bToI = 0;  // 1 while b and the flanges describe the equivalent I section

private:
    // The design of one direction on the equivalent I of (width, depth),
    // the square's sizes restored afterwards.
    void DesignOnI(bool alongDepth, double M, double* AsOut, double* ApOut);
    // The axial capacity of the square by φ of its own radius of gyration.
    int CheckAxial(const double* AsIn, const double* ApIn);
};
