#pragma once
// Formulas of the four-node flat shell quadrilateral: the area-coordinate
// drilling membrane quadrilateral CPlanQua4RotArea and the thick/thin plate
// quadrilateral TACQ (CPlateQua4thick) on the same nodes, superposed with no
// coupling. Conventions as CShellTri3Thick with four nodes: vectors of 24,
// stiffness 24 x 24, result records of eight values a node (32), the
// bending values in the TACQ sign. Always membrane and bending. Nothing
// allocates.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellQua4Thick : public CBaseElement {
public:
    void Get_Stiff_Shell(double K[576], const double x[4], const double y[4], const double z[4], double E, double nu,
                         double t);
    // P = (Px, Py, Pz, Mx, My, Mz) at (xp, yp): the in-plane force by the
    // membrane quadrilateral, Pz by the plate's deflection functions, (Mx,
    // My) on a node's rotations at a node, elsewhere as the work of the
    // plate's thin-limit slopes at the point, Mz on
    // the drilling rotations by the bilinear weights at the point's natural
    // coordinates (none when those cannot be found).
    void eload_dian(double F[24], const double x[4], const double y[4], const double z[4], const double P[6],
                    double xp, double yp, double zp);
    void eload_mian(double F[24], const double x[4], const double y[4], const double z[4], double d, double qn,
                    double alpha, double qt);
    void eload_line(double F[24], const double x[4], const double y[4], const double z[4], double d,
                    const double qA[6], const double qB[6], const double xs[2], const double ys[2]);
    // Another result kind gives 32 zeros.
    void stress_shell(double out[32], const double x[4], const double y[4], const double z[4], const double u[24],
                      double t, double E, double nu, int kind);
    // Both parts extrapolated from the 2 x 2 Gauss points (the membrane's
    // and the TACQ plate's variants).
    void stress_shell_gauss(double out[32], const double x[4], const double y[4], const double z[4],
                            const double u[24], double t, double E, double nu);
};
