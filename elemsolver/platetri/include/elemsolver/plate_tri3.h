#pragma once
// Formulas of the nine-dof thin (Kirchhoff) plate triangle, generalized
// conforming TGC-9. Dofs per node (w, θx, θy) with θx = ∂w/∂y and
// θy = -∂w/∂x; nodes counterclockwise (nothing reorders or checks them).
//
// Sign convention: κ = (-w,xx, -w,yy, -2 w,xy) and M = D κ, so a slab
// sagging in -z under a downward load has NEGATIVE midspan moments here,
// the opposite of the thick triangle. Callers that combine both reverse
// this element's moments.
//
// Every element-level operation sets up the geometry and H = C^-1 G
// first; the low-level forms read the stored L and H. Given a geometry
// store, the set-up is taken from it while the corners are those it was
// made for, so that an element inverts its C once, not on every stiffness,
// load and moment.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

// The corners and what the set-up computes from them.
struct PlateTri3Geometry {
    bool made = false;
    double x[3] = {}, y[3] = {};
    double b[3] = {}, c[3] = {};
    double r23 = 0.0, r31 = 0.0, r12 = 0.0, A = 0.0;
    double H[81] = {};
};

class ELEMSOLVER_EXPORT CPlateTri3 : public CBaseElement {
public:
    CPlateTri3() = default;
    // The set-up kept in and read from store (not owned; null: none).
    explicit CPlateTri3(PlateTri3Geometry* store) : m_store(store) {}

    void form_D(double D[9], double E, double mu, double t) const;
    void cal_bcfa(const double x[3], const double y[3]);
    void form_C_TGC_9(double C[81]) const;
    void form_G_TGC_9(double G[81]) const;
    // G for nodal slopes (w, ∂w/∂x, ∂w/∂y) in place of the rotations.
    void form_G_TGC_9_OLD(double G[81]) const;
    void form_CG_TGC_9();
    void form_F_TGC_9(double F[9]) const;
    void form_LF_TGC_9(double LF[27]) const;
    void form_N_TGC_9(double N[9]) const;
    void form_B_TGC_9(double B[27]) const;
    // Curvatures of the internal mode 18 L1L2L3 - 6 (L1L2 + L2L3 + L3L1).
    void form_Ba_TGC_9_1(double Ba[3]) const;

    void stiff_plate_local_TGC_9(double K[81], const double x[3], const double y[3], double t, double E, double mu);
    void stiff_plate_local_TGC_9_1(double K[81], const double x[3], const double y[3], double t, double E,
                                   double mu);
    void eload_plate_Q_TGC_9(double p[9], const double x[3], const double y[3], double q);
    void eload_plate_P_TGC_9(double p[9], const double x[3], const double y[3], double P, double xp, double yp);
    // Zero vector for a segment not longer than 1e-6.
    void eload_plate_L_TGC_9(double p[9], const double x[3], const double y[3], const double q[2],
                             const double xs[2], const double ys[2]);
    void extern_force_plate_TGC_9(double f[9], const double x[3], const double y[3], const double u[9], double t,
                                  double E, double mu);
    // (Mx, My, Mxy) at the vertices, node-major.
    void stress_plate_TGC_9(double M[9], const double x[3], const double y[3], const double u[9], double t,
                            double E, double mu);
    // Each vertex the mean of the two edge midpoints beside it.
    void stress_plate_TGC_9_hammer(double M[9], const double x[3], const double y[3], const double u[9], double t,
                                   double E, double mu);

    double L1 = 0.0, L2 = 0.0, L3 = 0.0;
    double b1 = 0.0, b2 = 0.0, b3 = 0.0, c1 = 0.0, c2 = 0.0, c3 = 0.0;
    double r23 = 0.0, r31 = 0.0, r12 = 0.0;
    double A = 0.0;
    double H[81];

private:
    PlateTri3Geometry* m_store = nullptr;
    void SetL(double l1, double l2, double l3) { L1 = l1, L2 = l2, L3 = l3; }
    void Prepare(const double x[3], const double y[3]);
    void MomentsAt(double M[3], const double D[9], const double u[9]);
};
