#pragma once
// Formulas of the twelve-dof thick/thin plate quadrilateral TACQ: the
// element is written in quadrilateral area coordinates L1..L4 and each
// edge's transverse shear is taken from the Timoshenko beam solution of
// that edge, so one element serves thick plates and, as t -> 0, thin plates
// without shear locking. Dofs per node (w, θx, θy), thin limit
// θx = ∂w/∂y, θy = -∂w/∂x; nodes counterclockwise (unchecked: a clockwise
// or degenerate quadrilateral gives whatever the signed areas make of it).
//
// Edge e (0-based) runs from node e + 1 to node e + 2, cyclically: edge 0 is
// 2->3, edge 1 3->4, edge 2 4->1, edge 3 1->2 (1-based node names).
//
// Sign convention: BB q = (w,xx, w,yy, 2 w,xy) and (Mx, My, Mxy) = Db BB q,
// so w = x²/2 gives Mx = +D (the thin quadrilateral gives -D). The
// ACQ-ATF pair form_BBandBS_ACQATF has the opposite overall sign of BB.
//
// Matrices are row-major: Db 3x3, Ds 2x2, M 8x12, N 1x12, BB 3x12, BS 2x12,
// K 12x12, nodal results 4 x (Mx, My, Mxy, Qx, Qy). Every 12-column result
// is in the element's dof order; internally the rotations are
// ψx = -θy, ψy = θx. Area integrals use the three-point rule (Gauss row 2),
// line integrals the five-point rule (row m_nGaussRow). Nothing allocates.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4thick : public CBaseElement {
public:
    CPlateQua4thick() = default;

    // A, l, b, c (and their copies in m_L rows 1 and 2), g, G.
    void cal_abc(const double x[4], const double y[4]);
    void form_Db(double Db[9], double E, double nu, double t) const;
    // 5 E t / (12 (1 + ν)) on the diagonal.
    void form_Ds(double Ds[4], double E, double nu, double t) const;
    // From the geometry and δ as they stand (internal column order).
    void form_M_TACQ(double M[96]) const;
    // Runs cal_abc and sets δ from t and ν; deflection shape functions at
    // the stored L.
    void form_N_TACQ(double N[12], const double x[4], const double y[4], double t, double nu);
    // After cal_abc, at the stored L; both set δ from t and ν (E unused).
    void form_BB_TACQ(double BB[36], double t, double E, double nu);
    void form_BS_TACQ(double BS[24], double t, double E, double nu);
    // J = (∂ξ/∂x, ∂η/∂x, ∂ξ/∂y, ∂η/∂y) of the bilinear map; det J signed.
    void Form_Jacobi(double xi, double eta, const double x[4], const double y[4], double J[4], double& detJ) const;
    // Σ (BBᵀ Db BB + BSᵀ Ds BS) det J w_i w_j, det J with its sign.
    void stiff_plate_local_TACQ(double K[144], const double x[4], const double y[4], double t, double E, double nu);

    // Consistent loads with the thin-limit shape functions (t = ν = 0)
    // whatever the element's thickness; +z positive.
    void eload_plate_Q_TACQ(double F[12], const double x[4], const double y[4], double q);
    void eload_plate_P_TACQ(double F[12], const double x[4], const double y[4], double P, double px, double py);
    // Zero for a segment not longer than 1e-6; the segment is not clipped.
    void eload_plate_L_TACQ(double F[12], const double x[4], const double y[4], const double q[2],
                            const double lx[2], const double ly[2]);
    // K q.
    void extern_force_plate_TACQ(double F[12], const double x[4], const double y[4], const double q[12], double t,
                                 double E, double nu);
    // (Mx, My, Mxy, Qx, Qy) at the four nodes.
    void stress_plate_TACQ(double S[20], const double x[4], const double y[4], const double q[12], double t,
                           double E, double nu);
    // The same extrapolated from the 2 x 2 points ±0.57735.
    void stress_plate_TACQ_gauss(double S[20], const double x[4], const double y[4], const double q[12], double t,
                                 double E, double nu);
    // Hybrid-stress field: moments bilinear in (ξ, η), shears their
    // equilibrium derivatives.
    void form_PM_Q(double PM[36], double xi, double eta) const;
    void form_PT_Q(double PT[24], double xi, double eta, const double x[4], const double y[4]) const;
    // β = α q of that field.
    void form_alphaM_Q(double alpha[144], const double x[4], const double y[4], double t, double E, double nu);

    // The ACQ-ATF pair at the stored L after cal_abc: BB q = -(w,xx, w,yy,
    // 2 w,xy) and BS q = (w,x - ψx, w,y - ψy) of the field built from q.
    // Needs t != 0. Copies L into m_Latf.
    void form_BBandBS_ACQATF(double BB[36], double BS[24], double t, double E, double nu);

    // The stored L of the point (ξ, η) of the bilinear map; of the point
    // (px, py); of node n (0..3). After cal_abc.
    void SetL(double xi, double eta);
    void SetLAt(const double x[4], const double y[4], double px, double py);
    void SetLAtNode(int n);

    // Row 0: L1..L4 of the evaluation point; rows 1, 2: b and c.
    double m_L[3][4] = {};
    double A = 0.0;
    double l[4] = {};
    double delta[4] = {};
    double b[4] = {}, c[4] = {};
    double m_Latf[4] = {};
    double g[4] = {};
    double G = 0.0;

private:
    // (∂x/∂ξ, ∂y/∂ξ, ∂x/∂η, ∂y/∂η) of the bilinear map; its determinant
    // alone, as Form_Jacobi gives it, for the integration weights.
    static void MapDerivatives(double xi, double eta, const double x[4], const double y[4], double d[4]);
    static double JacobianDeterminant(double xi, double eta, const double x[4], const double y[4]);
    void SetDelta(double t, double nu);
    // What the strain rows of a point need of the geometry and δ alone:
    // M, C, the second-derivative rows Hs (over 4 A²), the w columns W0 of
    // the pairs (over 4 G), the table of 1 / g and the shear patterns times
    // C, and the shear patterns themselves. Formed once for all the points
    // of an element.
    struct ElementFields {
        double M[96], C[48], Hs[30], W0[16], kTable[16], Gx[48], Gy[48], Bx[16], By[16];
    };
    // Sets δ from t and ν and forms the fields (after cal_abc).
    void FixedFields(ElementFields& fields, double t, double nu);
    // form_N_TACQ, form_BB_TACQ and form_BS_TACQ at the stored L from them.
    void DeflectionAt(double N[12], const double M[96]) const;
    void BendingRows(double BB[36], const ElementFields& fields) const;
    void ShearRowsOut(double BS[24], const ElementFields& fields) const;
    void NodeFunctions(double N0[4]) const;
    void EdgeShear(double C[48]) const;
    // BS rows in the internal order.
    void ShearRows(double out[24], const ElementFields& fields) const;
    void ToOutputOrder(double* rows, int count) const;
    // (Db BB q, Ds BS q) at the stored L.
    void Values(double out[5], const double Db[9], const double Ds[4], const double q[12],
                const ElementFields& fields) const;
};
