#pragma once
// Formulas of the nine-dof thick/thin (Mindlin-Reissner) plate triangle
// TCGC-T9: each edge deflects as a Timoshenko beam, so the shear strains
// vanish by themselves as the plate gets thin. Dofs per node (w, θx, θy),
// thin limit θx = ∂w/∂y, θy = -∂w/∂x; nodes counterclockwise (unchecked).
//
// Sign convention: BB u = (w,xx, w,yy, 2 w,xy) and (Mx, My, Mxy) = Db BB u,
// so a slab sagging in -z under a downward load has POSITIVE midspan
// moments here, the opposite of the thin triangle.
//
// Every load uses the thin-plate interpolation (r = 1) whatever the
// thickness. Matrices are row-major: Db 3x3, Ds 2x2, BB 3x9, BS 2x9,
// PM 3x9, PT 2x9, K and the moment fit 9x9.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3thick : public CBaseElement {
public:
    CPlateTri3thick() = default;

    // b, c, A and the edge lengths (l_i opposite node i); φ reset to 0.
    void cal_bcfa(const double x[3], const double y[3]);
    void form_Db(double Db[9], double E, double nu, double h) const;
    // k = 5 E h / (12 (1 + ν)) on the diagonal.
    void form_Ds(double Ds[4], double E, double nu, double h) const;
    // At the stored L after cal_bcfa; both set φ from h and ν (E unused).
    void form_BB_TCGC_T9(double BB[27], double h, double E, double nu);
    void form_BS_TCGC_T9(double BS[18], double h, double E, double nu);
    // Thin-plate deflection interpolation at the stored L (runs cal_bcfa).
    void form_N_TCGC_T9(double N[9], const double x[3], const double y[3]);
    void form_PM_Q(double PM[27]) const;
    void form_PT_Q(double PT[18]) const;

    void stiff_plate_local_TCGC_T9(double K[81], const double x[3], const double y[3], double h, double E,
                                   double nu);
    void eload_plate_Q_TCGC_T9(double F[9], const double x[3], const double y[3], double q);
    // sθx and sθy scale the rotation entries.
    void eload_plate_P_TCGC_T9(double F[9], const double x[3], const double y[3], double P, double px, double py,
                               double sThetaX, double sThetaY);
    // Zero for a segment not longer than 1e-6; the segment is not clipped.
    void eload_plate_L_TCGC_T9(double F[9], const double x[3], const double y[3], const double q[2],
                               const double lx[2], const double ly[2]);
    void extern_force_plate_TCGC_T9(double F[9], const double x[3], const double y[3], const double u[9], double h,
                                    double E, double nu);
    // Moment parameters α = G u of the field linear in L.
    void form_alphaM_Q(double G[81], const double x[3], const double y[3], double h, double E, double nu);
    // (Mx, My, Mxy, Qx, Qy) per node: moments from the vertex curvature,
    // shears from the fitted moment field (equal at the three nodes).
    void stress_plate_TCGC_T9(double out[15], const double x[3], const double y[3], const double u[9], double h,
                              double E, double nu);
    // Each node the mean of its two edge midpoints; shears from the shear
    // strains.
    void stress_plate_TCGC_T9_hammer(double out[15], const double x[3], const double y[3], const double u[9],
                                     double h, double E, double nu);

    double L1 = 0.0, L2 = 0.0, L3 = 0.0;
    double b1 = 0.0, b2 = 0.0, b3 = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    double A = 0.0;
    double l1 = 0.0, l2 = 0.0, l3 = 0.0;
    double fai1 = 0.0, fai2 = 0.0, fai3 = 0.0;

private:
    // The coefficients of P(L_p), p = node index, in the w, θx and θy
    // functions of node i.
    struct NodeCoefficients {
        double a[3], s[3], t[3];
    };
    NodeCoefficients Coefficients(int i) const;
    void SetL(double a, double b, double c) { L1 = a, L2 = b, L3 = c; }
    void SetShearParameters(double h, double nu);
    // Hessians in L of the nine deflection functions with the stored φ.
    void ShapeHessians(double hess[9][3][3]) const;
    void ShapeValues(double N[9]) const;
    void Values(double out[5], const double Db[9], const double Ds[4], const double u[9], double h, double E,
                double nu, bool shearFromStrain);
};
