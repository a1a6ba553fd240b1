#pragma once
// Integration rules of the element formula classes: area-coordinate rules on
// a triangle and Gauss-Legendre rules on [-1, 1]. A formula object is built
// on the stack for each computation and reads the rules from here.

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBaseElement {
public:
    CBaseElement();

    // Rule 0..3 (1, 3, 4 and 7 points); per point L1, L2, L3 and weight;
    // unused points 0. Weights sum to 1: the integral over a triangle of
    // area A is A * sum(w * f).
    double m_fTri[4][7][4];
    // Row r holds the r + 1 point rule: abscissa and weight, negative points
    // first; unused points 0.
    double m_fGauss[6][7][2];
    // Weights of the five-point rule as the line-load formulas use them.
    double m_fWeight5[5];
    int m_nPoint = 3;      // points of the triangle rule in use
    int m_nTriRule = 1;    // triangle rule in use
    int m_nGaussRow = 4;   // Gauss row in use (five points)
};
