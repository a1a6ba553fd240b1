#pragma once
// Pieces shared by the membrane formula classes.

// D (3 x 3, row-major) for strains (ex, ey, gxy).
void PlaneStressD(double D[9], double E, double nu);

// Nodal values of a quadrilateral from the values at its 2 x 2 Gauss points
// (point g next to node g): S_i = sum over g of E_ig * sg_g.
void ExtrapolateGaussToNodes(double S[4][3], const double sg[4][3]);
