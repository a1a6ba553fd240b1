#pragma once
// Tendon data of a prestressed section and its transformed-section
// quantities, plus two numeric helpers several rule classes share.
// Areas mm², lengths mm, stresses N/mm², forces N; heights (y, z) are
// measured from the tension face.

#include <materials/material_props.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_YYLParam {
public:
    PJ_YYLParam() = default;
    PJ_YYLParam(const PJ_YYLParam&) = default;
    PJ_YYLParam& operator=(const PJ_YYLParam&) = default;
    virtual ~PJ_YYLParam() = default;

    // Section shape: gross area (side 0 the area tension ratios are taken
    // by, 1 the compression one), centroid height and second moment about
    // the height y. The bare tendon part has no section: all 0.
    virtual double GetA(int side);
    virtual double Getz();
    virtual double GetI(double y);
    // Effective prestress of the tension-side tendons, σcon − σl (0 for
    // post-tensioning).
    virtual double GetSigmap0();

    // N/A + M·y/I for (M, N, A, I, y).
    double GetSigc(double M, double N, double A, double I, double y) const;
    // Second moment of n rectangles stacked upwards from height 0 in array
    // order, about the horizontal axis at height y.
    double CalI(int n, const double* widths, const double* heights, double y) const;

    int iZhangLa = 0;   // 0 pre-tensioned, 1 post-tensioned
    int iYYLCase = 0;   // tendon case code (0 no tendons)
    Rein_Prop propP;    // tendon steel: fy = fpy, fy1 = f′py, fyk = fptk, Es = Ep
    double ap = 0;      // tension-side tendon centroid from the nearer face
    double ap1 = 0;     // compression-side tendon centroid (a′p)
    double sigma_con = 0;  // control stress, tension-side tendons
    double sigma_l = 0;    // total loss, tension-side tendons
    double sigma_l5 = 0;   // loss σl5 of the tension-side ordinary bars
};

class PJ_YYLParam_GangGong2011 : public PJ_YYLParam {
public:
    double dYYLArg = 0;  // last argument of IniYYLData, kept for the caller
};

class SECTIONDESIGN_EXPORT PJ_YYLBeam_GangGong2011 : public PJ_YYLParam_GangGong2011 {
public:
    // Effective prestress of the compression-side tendons, σ′con − σ′l (0
    // for post-tensioning).
    double GetSigmap0y() const;
    // Transformed (A0) and net (An) areas for the moduli Ec, Es and the
    // given steel areas; A is GetA(1).
    double GetA0(double Ec, double Es, double apArea, double ap1Area, double asArea, double as1Area);
    double GetAn(double Ec, double Es, double apArea, double ap1Area, double asArea, double as1Area);
    // Centroid height z0 and second moment I0 of the transformed section.
    double Getz0(double h, double Ec, double Es, double asDist, double as1Dist, double apArea,
                 double ap1Area, double asArea, double as1Area);
    double GetI0(double h, double Ec, double Es, double asDist, double as1Dist, double apArea,
                 double ap1Area, double asArea, double as1Area);
    // Prestressing force at zero concrete stress, its eccentricity about
    // z0 and the pre-compression at the tension face.
    double GetNp0(double apArea, double ap1Area, double asArea, double as1Area);
    double Getep0(double h, double Ec, double Es, double asDist, double as1Dist, double apArea,
                  double ap1Area, double asArea, double as1Area);
    double GetSigpc(double h, double Ec, double Es, double asDist, double as1Dist, double apArea,
                    double ap1Area, double asArea, double as1Area);

    double Ap = 0;          // tension-side tendon area
    double Ap1 = 0;         // compression-side tendon area (A′p)
    double sigma_con1 = 0;  // control stress, compression-side tendons
    double sigma_l1 = 0;    // total loss, compression-side tendons
    double sigma_l5_1 = 0;  // loss σ′l5 of the compression-side ordinary bars
    double sigp0_fpy1 = 0;  // σ′p0 − f′py
    int iYYLState = 1;      // outcome of the tendon design: 1, 3, 4 or 0
};

// y1 below grade x1, y2 above x2, linear between.
SECTIONDESIGN_EXPORT double ChaZhiByGrade(double x, int x1, double y1, int x2, double y2);

// One step of a grow-then-bisect search for the smallest x at which a
// condition holds. The caller evaluates the condition at *x, passes it as
// ok (cont 0 on the first call of a search, non-zero after) and calls
// again while the result is 0:
//    1  converged: *x holds the condition and lies within tol of the
//       smallest value that does;
//    0  go on with the new *x;
//   −1  failed: 10 000 steps without converging, or *x would overflow
//       while growing. *x is left unchanged and every later call returns
//       −1 until the next cont = 0.
// While growing, a start at or below 0 (or not finite) moves to tol (1 when
// tol ≤ 0) instead of being multiplied by 1.2. The bracket is kept per
// thread: one search at a time on each thread.
SECTIONDESIGN_EXPORT int BisectSearchStep(float* x, int ok, float tol, int cont);
