#pragma once
// Four-node membrane quadrilateral with a drilling rotation per node:
// bilinear translations plus quadratic edge terms driven by the rotations.
// Dofs per node: u, v, theta; element vectors have 12 entries, the
// stiffness is 12 x 12 row-major. Nodes counterclockwise at the natural
// corners (-1,-1), (1,-1), (1,1), (-1,1). Built on the stack for each call;
// the fields below are scratch filled by the operations.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4Rot : public CBaseElement {
public:
    double m_fJInv[4] = {};     // inverse Jacobian, row-major
    double m_fDN[6][4] = {};    // d/dxi, d/deta of N, of N^u_theta and of N^v_theta
    double m_fJ[4] = {};        // Jacobian, row-major
    double m_fDetJ = 0.0;
    double m_fDianN[4] = {};    // corner values of a point load
    double m_fMianN[4] = {};    // corner values of an edge load
    double m_fTangent[2] = {};  // edge tangent of an edge load
    // Abscissae and weights of the 3 x 3 rule.
    double m_fG3[3] = {};
    double m_fW3[3] = {};

    CPlanQua4Rot();

    void Get_N(const double x[4], const double y[4], int i, int j);
    void Jacboi(const double x[4], const double y[4], int i, int j);
    void Get_Stiff(double K[144], const double x[4], const double y[4], double E, double nu,
                   double t);
    // Unweighted sum over the nine points of D * B.
    void Get_DB(double DB[3][12], const double x[4], const double y[4], double E, double nu);
    // The area mean of D * B over the same nine points (weights times |det J|
    // over their sum): D B u is the element's mean stress.
    void Get_DB_Mean(double DB[3][12], const double x[4], const double y[4], double E,
                     double nu);
    // Bilinear values at the point's natural coordinates; zero outside.
    void Get_DianN(const double x[4], const double y[4], double xp, double yp);
    void Get_MianN(const double x[4], const double y[4], const double X[2], const double Y[2],
                   int i);
    void eload_PlanQua4Rot_dian(double F[12], const double x[4], const double y[4], double P,
                                double xp, double yp, double alpha);
    void eload_PlanQua4Rot_mian(double F[12], const double x[4], const double y[4], double q,
                                double alpha);
    void eload_PlanQua4Rot_xian(double F[12], const double x[4], const double y[4], double q1,
                                double q2, const double X[2], const double Y[2], double alpha);
    // S row i holds (sx, sy, txy) at node i; t is not used.
    void stress_PlanQua4Rot(double S[4][3], const double x[4], const double y[4],
                            const double ue[12], double t, double E, double nu);
    void stress_PlanQua4Rot_gauss(double S[4][3], const double x[4], const double y[4],
                                  const double ue[12], double t, double E, double nu);

    // Natural coordinates of (xp, yp) by Newton iteration on the bilinear map
    // from (0, 0); false when 50 steps do not settle both coordinates.
    static bool NaturalCoordinates(const double x[4], const double y[4], double xp, double yp,
                                   double& xi, double& eta);

private:
    void sumDB(double DB[3][12], const double x[4], const double y[4], double E, double nu,
               bool areaMean);
    void tablesAt(const double x[4], const double y[4], double xi, double eta);
    void jacobianAt(const double x[4], const double y[4], double xi, double eta);
    void strainMatrix(double B[3][12]) const;
    void stressAt(double sigma[3], const double x[4], const double y[4], const double ue[12],
                  double xi, double eta, double E, double nu);
    // Shape values at (xi, eta): bilinear, and the rotation terms of u and v.
    static void values(double N[4], double Nu[4], double Nv[4], const double x[4],
                       const double y[4], double xi, double eta);
};
