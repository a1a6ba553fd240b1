#pragma once
// Closed-form formulas of a grillage beam on a Winkler foundation (after
// Hetényi): stiffness and equivalent nodal loads in the freedom order of the
// grillage beam, (w, θt, θb) per node, θb = -dw/dx. beta = (k B / (4 E I))^(1/4),
// lambda = beta L; the twist rests on a torsional foundation k B^3 / 12 per
// unit length. The hyperbolic functions are evaluated in scaled forms (and
// by series for small lambda), so no argument overflows or cancels.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CDiJiLiang : public CBaseElement {
public:
    CDiJiLiang() = default;

    // (θt1, θt1) is lifted by 1e-5 of itself. Torsion terms are 0 when J or
    // G is not positive.
    static void stiff_dijiliang(double* K, double* xs, double* ys, double E, double I, double J, double k, double B,
                         double G, double poisson);
    // Full-span load rising linearly from q1 at node 1 to q2 at node 2.
    static void eload_dijiliang_fenbu(double* F, double L, double q1, double q2, double E, double I, double k, double B);
    // Point force P and torque T at a.
    static void eload_dijiLiang_jizhong(double* F, double L, double P, double T, double a, double E, double I, double J,
                                 double k, double B, double G);
    // Point moment M (sense of θb) at a: -M times the derivative of the unit
    // point-force vector with respect to a.
    static void eload_dijiliang_moment(double* F, double L, double M, double a, double E, double I, double k, double B);
};
