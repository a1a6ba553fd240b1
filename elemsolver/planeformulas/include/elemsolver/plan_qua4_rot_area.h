#pragma once
// Four-node membrane quadrilateral with a drilling rotation per node, built
// on quadrilateral area coordinates: a complete quadratic in L1..L4 fixed by
// the sums of opposite nodal values and the mean value along each side, in
// which the rotations enter; one internal mode is condensed out of the
// stiffness. Dofs per node u, v, theta; vectors of 12, stiffness 12 x 12
// row-major; nodes counterclockwise. The fields are scratch.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4RotArea : public CBaseElement {
public:
    double a[4] = {};
    double b[4] = {};
    double c[4] = {};
    double area = 0.0;
    double L[4] = {};  // area coordinates of the current point
    double g[4] = {};  // g1 = area(1,2,4)/A, g2 = area(1,2,3)/A, g3 = 1 - g1, g4 = 1 - g2

    void abc(const double x[4], const double y[4]);
    void cal_H1(double H1[6][8], const double x[4], const double y[4]);
    void cal_H2(double H2[6][8], const double x[4], const double y[4]);
    void cal_N(double N[2][12], const double x[4], const double y[4], double xp, double yp);
    void BMATX(double B[3][12], const double x[4], const double y[4]);
    void BLAMBDAMATX(double BL[3][2], const double x[4], const double y[4]);
    double call_jacobi(const double x[4], const double y[4], double xi, double eta);
    // Note the argument order nu, E, t.
    void stiff_plan_quarot_area(double K[144], const double x[4], const double y[4], double nu,
                                double E, double t);
    void eload_plan_quarot_area_mian(double F[12], const double x[4], const double y[4], double q,
                                     double alpha);
    void eload_plan_quarot_area_dian(double F[12], const double x[4], const double y[4], double P,
                                     double xp, double yp, double alpha);
    void eload_plan_quarot_area_xian(double F[12], const double x[4], const double y[4],
                                     double q1, double q2, const double X[2], const double Y[2],
                                     double alpha);
    // S row i holds (sx, sy, txy) at node i; t is not used.
    void stress_plan_qua4_area_rot(double S[4][3], const double x[4], const double y[4],
                                   const double ue[12], double t, double E, double nu);
    void stress_PlanQua4Rotarea_gauss(double S[4][3], const double x[4], const double y[4],
                                      const double ue[12], double t, double E, double nu);

    // L from the natural coordinates of the bilinear map (after abc).
    void SetNaturalPoint(double xi, double eta);

private:
    void coefficients(double H[6][8], const double d[4]);
    void shapeRows(double N[2][12], const double H1[6][8], const double H2[6][8]) const;
    void stressAt(double sigma[3], const double x[4], const double y[4], const double ue[12],
                  double xi, double eta, double E, double nu);
};
