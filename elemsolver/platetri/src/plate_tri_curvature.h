#pragma once
// Second derivatives in x, y of a function of the area coordinates, from
// its Hessian in (L1, L2, L3) and the triangle's b_i = 2A ∂L_i/∂x,
// c_i = 2A ∂L_i/∂y.
namespace elemsolver::platetri {

// (f,xx, f,yy, 2 f,xy) of a function whose L-Hessian is h (3 x 3).
inline void CurvatureFromHessian(const double h[3][3], const double b[3], const double c[3], double A,
                                 double out[3]) {
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
            xx += h[p][q] * b[p] * b[q];
            yy += h[p][q] * c[p] * c[q];
            xy += h[p][q] * b[p] * c[q];
        }
    const double scale = 1.0 / (4.0 * A * A);
    out[0] = xx * scale;
    out[1] = yy * scale;
    out[2] = 2.0 * xy * scale;
}

// Area coordinates of (px, py) as signed sub-triangle areas over the
// triangle's area.
void AreaCoordinates(const double x[3], const double y[3], double px, double py, double L[3]);

}  // namespace elemsolver::platetri
