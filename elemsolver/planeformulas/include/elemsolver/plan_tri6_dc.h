#pragma once
// Six-node isoparametric plane-stress triangle, two translations per node.
// One node order throughout, the element's own: corners 1, 2, 3, then the
// midpoints of sides 1-2, 2-3, 3-1. Vectors have 12 entries (u, v per node),
// the stiffness is 12 x 12 row-major. Natural coordinates xi = L1, eta = L2.
// Built on the stack for each call; the fields below are scratch.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri6DC : public CBaseElement {
public:
    double m_fDNdXi[6] = {};   // dN/dxi at the current integration point
    double m_fDNdEta[6] = {};  // dN/deta
    double m_fArea = 0.0;
    double m_fDetJ = 0.0;
    double m_fJInv[4] = {};    // inverse Jacobian, row-major

    // N at (xp, yp) from the area coordinates of the corners x[0..2], y[0..2];
    // also the derivative tables at integration point ip (0, 1, 2).
    void cal_N(double N[6], const double* x, const double* y, double xp, double yp, int ip);
    void Jacboi(const double x[6], const double y[6], int ip);
    void stiff_plan_tri(double K[144], const double x[6], const double y[6], double t, double E,
                        double nu);
    // Sum over the three points of D * B, without weights or Jacobian.
    void Get_DB(double DB[3][12], const double x[6], const double y[6], double E, double nu);
    // The area mean of D * B over the same three points: D B u is the
    // element's mean stress.
    void Get_DB_Mean(double DB[3][12], const double x[6], const double y[6], double E,
                     double nu);
    void eload_plan_tri_mian(double F[12], const double x[6], const double y[6], double q,
                             double alpha);
    void eload_plan_tri_dian(double F[12], const double x[6], const double y[6], double P,
                             double xp, double yp, double alpha);
    void eload_plan_tri_xian(double F[12], const double x[6], const double y[6], double q1,
                             double q2, const double X[2], const double Y[2], double alpha);

private:
    void sumDB(double DB[3][12], const double x[6], const double y[6], double E, double nu,
               bool areaMean);
    void tablesAt(int ip);
    void strainMatrix(double B[3][12]) const;
};
