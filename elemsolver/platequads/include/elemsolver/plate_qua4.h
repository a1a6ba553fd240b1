#pragma once
// Formulas of the twelve-dof thin (Kirchhoff) plate quadrilateral: a
// 12-term deflection in the natural coordinates of the bilinear map, the
// rotational functions built from the two sides that meet at each node.
// Dofs per node (w, θx, θy), θx = ∂w/∂y, θy = -∂w/∂x; nodes
// counterclockwise (unchecked).
//
// Sign convention: κ = (-w,xx, -w,yy, +2 w,xy) and M = D κ; the third
// component has the opposite sign of the plate triangle's.
//
// Point and line loads act where they lie: a point inside or on the
// element (natural coordinates within 1 + 1e-5, found by Newton iteration
// on the bilinear map) loads the four deflections by its bilinear values;
// a line load a c per length along +z is integrated along its segment with
// the element's shape functions, points outside the element adding
// nothing. The second component b of a line load is not applied.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4 : public CBaseElement {
public:
    // Its own two-point rule, weights 1.
    static constexpr double kGauss[2] = {-0.5773502692, 0.5773502692};

    // At (g_i, g_j): bilinear derivatives, Jacobian, det J and R; for node
    // `node` (0..3): Q and its three shape-function values.
    void Get_N(const double x[4], const double y[4], int i, int j, int node);
    void Jacboi(const double x[4], const double y[4], int, int, int);
    // Σ |det J| Bᵀ D B over the 2 x 2 points.
    void Get_Stiff(double K[144], const double x[4], const double y[4], double E, double mu, double t);
    // Σ D B over the 2 x 2 points, unweighted.
    void Get_DB(double DB[36], const double x[4], const double y[4], double E, double mu, double t);
    // Σ N det J q over the 2 x 2 points (det J with its sign).
    void eload_mian(double p[12], const double x[4], const double y[4], double q);
    // m_edge = the bilinear values N⁰ at (px, py), all 0 outside.
    void Get_DianN(const double x[4], const double y[4], double px, double py);
    // p[3k] = P N⁰_k, rotations 0; the angle is for the drawing only.
    void eload_dian(double p[12], const double x[4], const double y[4], double P, double px, double py, double angle);
    // At point i of the five-point rule along the segment: the shape values
    // of the four nodes (m_Nw, m_Nthx, m_Nthy) and (t1, t2) = half the
    // segment; false (values 0) when the point lies outside the element.
    bool Get_XianN(const double x[4], const double y[4], const double xs[2], const double ys[2], int i);
    // Σ (s_L / 2) w_i a c (Nw, Nθx, Nθy) over the five points; zero for a
    // segment of length 0. b is not applied.
    void eload_xian(double p[12], const double x[4], const double y[4], double a, double b, const double xs[2],
                    const double ys[2], double c);
    // The area mean Σ |det J| D B / Σ |det J| over the 2 x 2 points.
    void Get_DBMean(double DB[36], const double x[4], const double y[4], double E, double mu, double t);

    double m_dNdXi[4] = {}, m_dNdEta[4] = {};
    double m_Q[5][3] = {};  // rows ,ξξ ,ηη ,ξη ,ξ ,η; columns Nw, Nθx, Nθy
    double m_R[3][5] = {};
    double m_detJ = 0.0;
    double m_Nw[4] = {}, m_Nthx[4] = {}, m_Nthy[4] = {};
    double m_edge[4] = {};  // point-load factors
    double m_t1 = 0.0, m_t2 = 0.0;
    double m_J11 = 0.0, m_J12 = 0.0, m_J21 = 0.0, m_J22 = 0.0;

private:
    // Get_N at any (ξ, η).
    void EvaluateAt(const double x[4], const double y[4], double xi, double eta, int node);
    // Its two steps: the map's derivatives, Jacobian and R at (ξ, η), the
    // same for every node; then node's shape functions and Q there.
    void PointMap(const double x[4], const double y[4], double xi, double eta);
    void NodeShapes(const double x[4], const double y[4], double xi, double eta, int node);
    void FormD(double D[9], double E, double mu, double t) const;
    void FormB(double B[36], const double x[4], const double y[4], int i, int j);
};
