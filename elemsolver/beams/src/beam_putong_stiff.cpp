// Stiffness matrices of the plane frame, grillage and space beams.

#include <algorithm>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/beam_putong.h"

namespace {

void SetSymmetric(double* K, int n, int i, int j, double value) {
    K[i * n + j] = value;
    K[j * n + i] = value;
}

}  // namespace

void CBeamPuTong::stiff_hbeam_2d(double* K, double* xs, double* ys, double J, double I, double E, double G,
                                 double k, double A) {
    const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
    const double phi = A > 1e-7 ? 12.0 * k * E * I / (G * A * L * L) : 0.0;
    const double h = E * I / (L * (1.0 + phi));
    const double torsion = G * J / L;
    std::fill(K, K + 36, 0.0);
    SetSymmetric(K, 6, 0, 0, 12.0 * h / (L * L));
    SetSymmetric(K, 6, 3, 3, 12.0 * h / (L * L));
    SetSymmetric(K, 6, 0, 3, -12.0 * h / (L * L));
    SetSymmetric(K, 6, 0, 2, -6.0 * h / L);
    SetSymmetric(K, 6, 0, 5, -6.0 * h / L);
    SetSymmetric(K, 6, 3, 2, 6.0 * h / L);
    SetSymmetric(K, 6, 3, 5, 6.0 * h / L);
    SetSymmetric(K, 6, 2, 2, (4.0 + phi) * h);
    SetSymmetric(K, 6, 5, 5, (4.0 + phi) * h);
    SetSymmetric(K, 6, 2, 5, (2.0 - phi) * h);
    SetSymmetric(K, 6, 1, 1, torsion * (1.0 + 1e-5));
    SetSymmetric(K, 6, 4, 4, torsion);
    SetSymmetric(K, 6, 1, 4, -torsion);
}

void CBeamPuTong::stiff_vbeam_2d(double* K, double* xs, double* ys, double A, double I, double E) {
    stiff_vbeam_2d_of_length(K, get_dist(xs[0], ys[0], xs[1], ys[1]), A, I, E);
}

void CBeamPuTong::stiff_vbeam_2d_of_length(double* K, double L, double A, double I, double E) {
    const double axial = E * A / L, b = 12.0 * E * I / (L * L * L), c = 6.0 * E * I / (L * L),
                 d = 4.0 * E * I / L, e = 2.0 * E * I / L;
    // Stored entry by entry: a local table copied into K costs the
    // compiler's block clear and block copy, as much as the arithmetic.
    const auto row = [K](int i, double k0, double k1, double k2, double k3, double k4, double k5) {
        double* r = K + 6 * i;
        r[0] = k0, r[1] = k1, r[2] = k2, r[3] = k3, r[4] = k4, r[5] = k5;
    };
    row(0, axial, 0, 0, -axial, 0, 0);
    row(1, 0, b, -c, 0, -b, -c);
    row(2, 0, -c, d, 0, c, e);
    row(3, -axial, 0, 0, axial, 0, 0);
    row(4, 0, -b, c, 0, b, c);
    row(5, 0, -c, e, 0, c, d);
}

void CBeamPuTong::stiff_beam_3d(double* K, double L, double A, double J, double Iy, double Iz, double E, double G,
                                double, double* ends) {
    const double armStart = ends[0] * L, armEnd = ends[2] * L;
    const double l = ends[1] * L;
    // Flexible member of length l, right-handed freedoms.
    double flexible[144] = {};
    auto set = [&flexible](int i, int j, double value) { SetSymmetric(flexible, 12, i, j, value); };
    const double axial = E * A / l, torsion = G * J / l;
    set(0, 0, axial);
    set(6, 6, axial);
    set(0, 6, -axial);
    set(3, 3, torsion);
    set(9, 9, torsion);
    set(3, 9, -torsion);
    // Bending in the x-y plane (v, θz = +dv/dx) with Iz; in the x-z plane
    // (w, θy = -dw/dx) with Iy, whose couplings change sign.
    struct Plane {
        int w1, r1, w2, r2;
        double I, sign;
    };
    for (const Plane& p : {Plane{1, 5, 7, 11, Iz, 1.0}, Plane{2, 4, 8, 10, Iy, -1.0}}) {
        const double phi = 28.8 * p.I / (A * l * l);
        const double cI = E * p.I / (1.0 + phi);
        set(p.w1, p.w1, 12.0 * cI / (l * l * l));
        set(p.w2, p.w2, 12.0 * cI / (l * l * l));
        set(p.w1, p.w2, -12.0 * cI / (l * l * l));
        set(p.w1, p.r1, p.sign * 6.0 * cI / (l * l));
        set(p.w1, p.r2, p.sign * 6.0 * cI / (l * l));
        set(p.w2, p.r1, -p.sign * 6.0 * cI / (l * l));
        set(p.w2, p.r2, -p.sign * 6.0 * cI / (l * l));
        set(p.r1, p.r1, (4.0 + phi) * cI / l);
        set(p.r2, p.r2, (4.0 + phi) * cI / l);
        set(p.r1, p.r2, (2.0 - phi) * cI / l);
    }
    // Rigid arms: the flexible ends move as points of the nodes' rigid
    // bodies at +armStart and -armEnd along x (u_f = u_n + θ x r).
    double H[144] = {};
    for (int i = 0; i < 12; ++i) H[i * 12 + i] = 1.0;
    H[1 * 12 + 5] = armStart;
    H[2 * 12 + 4] = -armStart;
    H[7 * 12 + 11] = -armEnd;
    H[8 * 12 + 10] = armEnd;
    mut_matrix_lr_1(K, H, flexible, H, 12, 12, 12, 12);
    K[3 * 12 + 3] *= 1.0 + 1e-7;
}
