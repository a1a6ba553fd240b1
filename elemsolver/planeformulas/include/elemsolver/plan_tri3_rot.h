#pragma once
// Three-node membrane triangle with a drilling rotation per node (Allman's
// field) and eight incompatible cubic modes condensed out of the stiffness.
// Dofs per node: u, v, theta (about the normal, counterclockwise); element
// vectors have 9 entries, the stiffness is 9 x 9 row-major. Nodes are
// counterclockwise in the element plane. Built on the stack for each call;
// the fields below are scratch filled by the operations.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3Rot : public CBaseElement {
public:
    double a[3] = {};   // x_j*y_k - x_k*y_j
    double b[3] = {};   // y_j - y_k
    double c[3] = {};   // x_k - x_j
    double area = 0.0;  // signed area, positive for counterclockwise nodes
    double L[3] = {};   // area coordinates of the current point

    void abc(const double x[3], const double y[3]);
    // Shape functions at (xp, yp): row 0 gives u, row 1 gives v.
    void cal_N(double N[2][9], const double x[3], const double y[3], double xp, double yp);
    // Strain matrix of the nodal dofs at the stored L (after abc).
    void BMATX(double B[3][9], const double x[3], const double y[3]);
    // Strain matrix of the eight internal parameters at the stored L.
    void BLAMBDAMATX(double BL[3][8], const double x[3], const double y[3]);

    void stiff_plan_trirot(double K[81], const double x[3], const double y[3], double t, double E,
                           double nu);
    // Centroid-rule basic part plus a small penalty on the equal-rotation mode.
    void stiff_plan_trirot_forshell(double K[81], const double x[3], const double y[3], double t,
                                    double E, double nu);

    void eload_plan_trirot_mian(double F[9], const double x[3], const double y[3], double q,
                                double alpha);
    void eload_plan_trirot_dian(double F[9], const double x[3], const double y[3], double P,
                                double xp, double yp, double alpha, double M);
    void eload_plan_trirot_xian(double F[9], const double x[3], const double y[3], double q1,
                                double q2, const double X[2], const double Y[2], double alpha);

    // S holds (sx, sy, txy) of node 1, 2, 3; t is not used.
    void stress_plan_tri3_rot(double S[9], const double x[3], const double y[3],
                              const double ue[9], double t, double E, double nu);
    // Each node gets the mean of the stresses at the midpoints of its two edges.
    void stress_plan_tri3_rot_hammer(double S[9], const double x[3], const double y[3],
                                     const double ue[9], double t, double E, double nu);

private:
    void areaCoordinates(const double x[3], const double y[3], double xp, double yp);
    void stressAtStoredL(double sigma[3], const double x[3], const double y[3],
                         const double ue[9], double E, double nu);
    // Adds the condensed incompatible modes: K = K0 - G^T H^-1 G.
    void condenseModes(double K[81], const double x[3], const double y[3], const double D[9],
                       double t);
};
