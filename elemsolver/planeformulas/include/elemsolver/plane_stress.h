#pragma once
// Pieces shared by the membrane formula classes.

#include "elemsolver/base_element.h"

// D (3 x 3, row-major) for strains (ex, ey, gxy).
void PlaneStressD(double D[9], double E, double nu);

// Nodal values of a quadrilateral from the values at its 2 x 2 Gauss points
// (point g next to node g): S_i = sum over g of E_ig * sg_g.
void ExtrapolateGaussToNodes(double S[4][3], const double sg[4][3]);

// Point g of the element's line-load Gauss row on the segment from
// (X[0], Y[0]) with q1 to (X[1], Y[1]) with q2 of length len: the point, the
// load intensity there and the weight (len / 2) * w_g.
struct LineLoadPoint {
    double x, y, q, weight;
};
LineLoadPoint LineLoadGaussPoint(const CBaseElement& rules, int g, const double X[2],
                                 const double Y[2], double q1, double q2, double len);
