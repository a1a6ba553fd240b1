#pragma once
// Isoparametric plane quadrilateral of four to nine nodes, two translations
// per node, for plane stress or axisymmetric solids (kind 2; u radial along
// x, v axial along y). Node arrays always hold nine entries: corners 1-4
// counterclockwise at (-1,-1), (1,-1), (1,1), (-1,1), then the midpoints of
// edges 1-2, 2-3, 3-4, 4-1 and the centre; flags[5] says which of nodes
// 5-9 exist. An absent node has N = 0 and contributes nothing. Vectors have
// 18 entries, the stiffness is 18 x 18 row-major. Built on the stack for
// each call; the fields below are scratch.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua8DC : public CBaseElement {
public:
    double m_fN[9] = {};
    double m_fDNdXi[9] = {};
    double m_fDNdEta[9] = {};
    double m_fJ[4] = {};
    double m_fDetJ = 0.0;
    double m_fJInv[4] = {};
    double m_fPointX = 0.0;  // global point of the last evaluation
    double m_fPointY = 0.0;
    double m_fTangent[2] = {};

    // (xi, eta) = (table[i], table[j]) of the natural-coordinate table
    // (Gauss abscissae, 0, the edge coordinates, then v four times).
    void Get_N(const double x[9], const double y[9], int i, int j, const int flags[5], double v);
    void Jacboi(const double x[9], const double y[9], int i, int j, const int flags[5]);
    // Strain order (ex, ey, gxy, e_theta).
    void Get_D(double D[4][4], double E, double nu, int kind);
    void Get_Stiff(double K[324], const double x[9], const double y[9], double E, double nu,
                   double t, int kind, const int flags[5]);
    // Sum over the 2 x 2 points of D * B, without weights or Jacobian.
    void Get_DB(double DB[4][18], const double x[9], const double y[9], double E, double nu,
                int kind, const int flags[5]);
    // The area mean of D * B over the same points (|det J| over its sum):
    // D B u is the element's mean stress.
    void Get_DB_Mean(double DB[4][18], const double x[9], const double y[9], double E, double nu,
                     int kind, const int flags[5]);
    void Get_DianN(const double x[9], const double y[9], double xp, double yp,
                   const int flags[5]);
    void Get_MianN(const double x[9], const double y[9], const double X[2], const double Y[2],
                   int i, const int flags[5]);
    // alpha in degrees.
    void eload_bianmem_dian(double F[18], const double x[9], const double y[9], double P,
                            double xp, double yp, double alpha, int kind, const int flags[5]);
    // Pressure pn (the tangent turned a quarter clockwise) and shear pt along
    // an edge segment, times t.
    void eload_bianmem_mian(double F[18], const double x[9], const double y[9], double pn,
                            double pt, const double X[2], const double Y[2], double t, int kind,
                            const int flags[5]);
    // B (4 x 18) at the last Jacboi point.
    void StrainMatrix(double B[4][18], int kind) const;

private:
    void sumDB(double DB[4][18], const double x[9], const double y[9], double E, double nu,
               int kind, const int flags[5], bool areaMean);
    void shapes(double xi, double eta, const int flags[5]);
    void globalPoint(const double x[9], const double y[9]);
    void jacobian(const double x[9], const double y[9]);
};
