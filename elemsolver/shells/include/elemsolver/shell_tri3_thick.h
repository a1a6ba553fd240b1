#pragma once
// Formulas of the three-node flat shell triangle: the drilling membrane
// triangle CPlanTri3Rot and the thick/thin plate triangle TCGC-T9
// (CPlateTri3thick) on the same nodes, superposed with no coupling.
//
// Everything is in the element's own plane: node coordinates, load points,
// components and displacements are local (x, y in the plane, z along the
// normal) and so is every result; the z coordinates are taken and not used.
// Dofs per node u, v, w, θx, θy, θz (θx, θy as the plate triangle's, θz
// the membrane's drilling rotation); vectors of 18, stiffness 18 x 18
// row-major. Membrane entries (u, v, θz) and bending entries (w, θx, θy) of
// node n sit at shell entries 6n + {0, 1, 5} and 6n + {2, 3, 4}.
//
// Nodal result records: eight values a node, Mx, My, Mxy, Qx, Qy (the plate
// triangle's, per unit length and in its sign) then σx, σy, τxy (the
// membrane's stresses). Stiffness kind: 0 membrane only, 1 bending only, 2
// both; result kind: 0 both, 1 membrane only, 2 bending only. Nothing is
// added to the drilling diagonal: a single element keeps the membrane
// triangle's equal-drilling zero mode. Nothing allocates.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellTri3Thick : public CBaseElement {
public:
    // Another kind gives the zero matrix.
    void Get_Stiff_Shell(double K[324], const double x[3], const double y[3], const double z[3], double E, double nu,
                         double t, int kind);
    // P = (Px, Py, Pz, Mx, My, Mz) at (xp, yp): the in-plane force and Mz by
    // the membrane triangle, Pz by the plate triangle's deflection
    // functions, (Mx, My) as the work of the plate's thin-limit slopes
    // θx = ∂w/∂y, θy = -∂w/∂x at the point (a moment at a node loads
    // exactly its rotations there).
    void eload_dian(double F[18], const double x[3], const double y[3], const double z[3], const double P[6],
                    double xp, double yp, double zp);
    // qn normal to the plane, qt in the plane at angle α from local x.
    void eload_mian(double F[18], const double x[3], const double y[3], const double z[3], double d, double qn,
                    double alpha, double qt);
    // qA, qB: (qx, qy, qz, mx, my, mz) at the ends of (xs[0], ys[0]) ->
    // (xs[1], ys[1]). The in-plane direction at the start serves the whole
    // segment with the magnitudes of both ends; the moments do not enter.
    void eload_line(double F[18], const double x[3], const double y[3], const double z[3], double d,
                    const double qA[6], const double qB[6], const double xs[2], const double ys[2]);
    // Another result kind gives 24 zeros.
    void stress_shell(double out[24], const double x[3], const double y[3], const double z[3], const double u[18],
                      double t, double E, double nu, int kind);
    // Both parts, each node the mean of its two edge midpoints.
    void stress_Shell_hammer(double out[24], const double x[3], const double y[3], const double z[3],
                             const double u[18], double t, double E, double nu);
};
