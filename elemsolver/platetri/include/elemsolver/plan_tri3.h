#pragma once
// Formulas of the three-node constant-strain plane triangle. Its linear
// interpolation (the area coordinates) also serves the plate triangles for
// interpolating nodal results inside an element. No state between calls.
#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3 : public CBaseElement {
public:
    // Area coordinates of (px, py): N_i = (a_i + b_i px + c_i py) / 2A with
    // the signed area; negative outside the triangle, zero area unchecked.
    void cal_N(double N[3], const double x[3], const double y[3], double px, double py) const;
    // A t B^T D B in plane stress, dofs (Ux, Uy) node by node; clockwise
    // nodes give the negated matrix (signed area).
    void stiff_plan_tri(double K[36], const double x[3], const double y[3], double t, double E, double nu) const;
    // q A / 3 at each node along theta.
    void eload_plan_tri_mian(double out[6], const double x[3], const double y[3], double q, double theta) const;
    // P spread by the area coordinates of the point, along theta.
    void eload_plan_tri_dian(double out[6], const double x[3], const double y[3], double P, double px, double py,
                             double theta) const;
    // Linear intensity q1 -> q2 along the segment, five-point rule; zero
    // for a segment not longer than 1e-7.
    void eload_plan_tri_xian(double out[6], const double x[3], const double y[3], double q1, double q2,
                             const double xs[2], const double ys[2], double theta) const;
};
