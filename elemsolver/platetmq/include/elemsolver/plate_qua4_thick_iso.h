#pragma once
// Formulas of the twelve-dof isoparametric thick/thin plate quadrilateral
// TMQ: the normal rotations are interpolated by the eight-node serendipity
// functions, each mid-side value tied to the corner values through the
// Timoshenko beam of its edge; the transverse shear strain is constant
// along each edge, solved for at the corners and interpolated bilinearly.
// Dofs per node (w, θx, θy), thin limit θx = ∂w/∂y, θy = -∂w/∂x; nodes
// counterclockwise at (ξ, η) = (-1, -1), (1, -1), (1, 1), (-1, 1)
// (unchecked: clockwise nodes give det J < 0).
//
// Edge k (0-based) runs from node k + 1 to node k + 2, cyclically: edge 0 is
// 2->3, edge 1 3->4, edge 2 4->1, edge 3 1->2; the mid-side serendipity
// functions N5..N8 belong to edges 0..3.
//
// Sign convention: BB u = -(w,xx, w,yy, 2 w,xy) and (Mx, My, Mxy) =
// Db BB u: a panel sagging in -z has NEGATIVE midspan moments, the opposite
// of the TACQ quadrilateral and the thick triangle.
//
// Internally the columns of a node are (w, ψx, ψy) with the slope rotations
// ψx = -θy, ψy = θx; every result is turned back to the dof order.
// Matrices are row-major: Db 3x3, Ds 2x2, α and β 4x12, BB 3x12, BS 2x12,
// K 12x12, nodal results 4 x (Mx, My, Mxy, Qx, Qy). Area integrals use the
// three-point Gauss rule (row m_nGaussRow - 2) in both directions. Nothing
// allocates; the fields are scratch left from the last computation.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4thickIso : public CBaseElement {
public:
    CPlateQua4thickIso() = default;

    // B, C, A and l.
    void cal_abc(const double x[4], const double y[4]);
    void form_Db(double Db[9], double E, double nu, double h) const;
    // 5 E h / (12 (1 + ν)) on the diagonal.
    void form_Ds(double Ds[4], double E, double nu, double h) const;
    // δ of every edge (after cal_abc); E is not used.
    void form_delta(double h, double E, double nu);
    // det J and Γ at the stored (ξ, η).
    void form_djacb(const double x[4], const double y[4]);
    // ∂N/∂x, ∂N/∂y of the eight serendipity functions at (ξ, η), from Γ.
    void form_Nxy();
    // The corner part of the curvature operator (3 x 12) and its mid-side
    // parts for ψx and ψy (3 x 4), from the derivative table.
    void form_H0(double H0[36]) const;
    void form_H1(double H1[12]) const;
    void form_H2(double H2[12]) const;
    // The mid-side values of ψx and ψy of the four edges as rows over the
    // element vector in the internal order (runs form_delta).
    void form_alpha(double alpha[48], double h, double E, double nu);
    void form_beta(double beta[48], double h, double E, double nu);
    // At the stored point after cal_abc, form_djacb and form_Nxy.
    void form_BB_TMQ(double BB[36], double h, double E, double nu);
    void form_BS_TMQ(double BS[24], double h, double E, double nu);
    // Bilinear deflection weights at (ξ, η) on the w entries, 0 elsewhere.
    void form_N_TMQ(double N[12], const double x[4], const double y[4]) const;

    void stiff_plate_local_TMQ(double K[144], const double x[4], const double y[4], double h, double E, double nu);
    // Every load acts on the w entries through the bilinear weights; +z
    // positive.
    void eload_plate_Q_TMQ(double F[12], const double x[4], const double y[4], double q);
    // P N_i at the natural coordinates of (px, py) when the point lies in or
    // on the element (|ξ|, |η| <= 1 + 1e-5); nothing otherwise.
    void eload_plate_P_TMQ(double F[12], const double x[4], const double y[4], double P, double px, double py);
    // q[0] -> q[1] along (lx[0], ly[0]) -> (lx[1], ly[1]) by the five-point
    // rule; nothing for a segment not longer than 1e-6. The segment is not
    // clipped; a point whose natural coordinates cannot be found adds
    // nothing.
    void eload_plate_L_TMQ(double F[12], const double x[4], const double y[4], const double q[2],
                           const double lx[2], const double ly[2]);
    // (Mx, My, Mxy, Qx, Qy) at the four corners from the strain matrices
    // there.
    void stress_plate_TMQ(double out[20], const double x[4], const double y[4], const double u[12], double h,
                          double E, double nu);
    // K u.
    void extern_force_plate_TMQ(double F[12], const double x[4], const double y[4], const double u[12], double h,
                                double E, double nu);
    // The corner values extrapolated bilinearly from the 2 x 2 points ±1/√3.
    void stress_plate_TMQ_gauss(double out[20], const double x[4], const double y[4], const double u[12], double h,
                                double E, double nu);

    void SetPoint(double xi_, double eta_) { xi = xi_, eta = eta_; }

    double B[4] = {};  // y_i - y_j of edge k from node i to node j
    double C[4] = {};  // x_j - x_i
    double A = 0.0;
    double l[4] = {};
    double delta[4] = {};
    double detJ = 0.0;
    double Gamma[4] = {};  // Γ11, Γ12, Γ21, Γ22
    double xi = 0.0, eta = 0.0;
    double dN[16] = {};  // ∂N_m/∂x for m = 1..8, then ∂N_m/∂y

private:
    // Jacobian, derivative table, Db BB u and Ds BS u at (ξ, η).
    void ValuesAt(double out[5], double xi_, double eta_, const double x[4], const double y[4], const double u[12],
                  const double Db[9], const double Ds[4], double h, double E, double nu);
};
