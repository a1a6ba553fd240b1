/*
 * Plane stress helpers shared by elements: the elastic matrix, Gauss-to-node extrapolation and
 * line load points.
 */
#include "elemsolver/plane_stress.h"

void PlaneStressD(double D[9], double E, double nu) {
    // Requires nu other than 1 or -1.
    const double f = E / (1.0 - nu * nu);
    D[0] = f;
    D[1] = f * nu;
    D[2] = 0.0;
    D[3] = f * nu;
    D[4] = f;
    D[5] = 0.0;
    D[6] = 0.0;
    D[7] = 0.0;
    D[8] = f * (1.0 - nu) / 2.0;
}

void ExtrapolateGaussToNodes(double S[4][3], const double sg[4][3]) {
    // Rows sum to 1, so constant stress is preserved; Gauss point g must be the one nearest node
    // g.
    static constexpr double kE[4][4] = {{1.866025, -0.5, 0.133975, -0.5},
                                        {-0.5, 1.866025, -0.5, 0.133975},
                                        {0.133975, -0.5, 1.866025, -0.5},
                                        {-0.5, 0.133975, -0.5, 1.866025}};
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 3; ++r) {
            S[i][r] = 0.0;
            for (int g = 0; g < 4; ++g) S[i][r] += kE[i][g] * sg[g][r];
        }
}

LineLoadPoint LineLoadGaussPoint(const CBaseElement& rules, int g, const double X[2],
                                 const double Y[2], double q1, double q2, double len) {
    const double* point = rules.m_fGauss[rules.m_nGaussRow][g];
    // Abscissa 1 maps to the start: with len = 4, 0.5 gives s = 1, a quarter of the way. The
    // length must not be zero.
    const double s = len / 2 - len / 2 * point[0];
    return {X[0] + (X[1] - X[0]) * s / len, Y[0] + (Y[1] - Y[0]) * s / len,
            q1 + (q2 - q1) * s / len, len / 2 * point[1]};
}
