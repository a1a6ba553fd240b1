// The flat shell quadrilateral's formulas: the area-coordinate membrane
// quadrilateral and the TACQ plate scattered into the shell's dofs.
#include "elemsolver/shell_qua4_thick.h"

#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/quad_natural.h"
#include "shell_dof_map.h"

using namespace elemsolver::shells;

// Membrane and plate are computed apart as 12 x 12 matrices and scattered into the 24 x 24 shell
// matrix, so neither contributes coupling terms to the other. The nodes' local z is ignored: the
// element is taken as flat.
void CShellQua4Thick::Get_Stiff_Shell(double K[576], const double x[4], const double y[4], const double[4], double E,
                                      double nu, double t) {
    double Km[144], Kb[144];
    // The membrane takes nu, E, t but the plate t, E, nu. All are doubles, so a swapped pair would
    // compile unnoticed.
    CPlanQua4RotArea().stiff_plan_quarot_area(Km, x, y, nu, E, t);
    CPlateQua4thick().stiff_plate_local_TACQ(Kb, x, y, t, E, nu);
    ScatterStiffness<4>(K, Km, Kb);
}

// The six load components take different paths: P[0] and P[1] to the membrane, P[2] to the plate,
// P[3] and P[4] through AddMomentLoads, and P[5] to the membrane's rotations.
void CShellQua4Thick::eload_dian(double F[24], const double x[4], const double y[4], const double[4],
                                 const double P[6], double xp, double yp, double) {
    double fm[12], fb[12];
    CPlanQua4RotArea().eload_plan_quarot_area_dian(fm, x, y, std::hypot(P[0], P[1]), xp, yp,
                                                   get_line_angle(0, 0, P[0], P[1]));
    CPlateQua4thick().eload_plate_P_TACQ(fb, x, y, P[2], xp, yp);
    // A length typical of the element, the side of a square of equal area: 36 gives 6. fabs keeps
    // the root valid if the area comes out negative.
    const double size = std::sqrt(std::fabs(area_poli(4, x, y)));
    AddMomentLoads<4>(fb, x, y, xp, yp, size, P[3], P[4], [&](double px, double py, double* N) {
        CPlateQua4thick plate;
        // The order matters: the plate object carries the geometry and the point from these two
        // calls into form_N_TACQ, which is not given px and py.
        plate.cal_abc(x, y);
        plate.SetLAt(x, y, px, py);
        plate.form_N_TACQ(N, x, y, 0.0, 0.0);
    });
    double xi = 0, eta = 0;
    // The moment about the normal is shared out bilinearly over the third membrane dof of each
    // node; at xi = eta = 0 each node gets P[5] / 4. If no natural coordinates are found, it adds
    // nothing.
    if (P[5] != 0.0 && CPlanQua4Rot::NaturalCoordinates(x, y, xp, yp, xi, eta))
        for (int i = 0; i < 4; ++i) fm[3 * i + 2] += P[5] * (1 + xi * kXiNode[i]) * (1 + eta * kEtaNode[i]) / 4;
    ScatterVector<4>(F, fm, fb);
}

// The in-plane load arrives as magnitude and angle from local x, the normal load as a signed
// intensity; the two parts meet only in ScatterVector.
void CShellQua4Thick::eload_mian(double F[24], const double x[4], const double y[4], const double[4], double,
                                 double qn, double alpha, double qt) {
    double fm[12], fb[12];
    CPlanQua4RotArea().eload_plan_quarot_area_mian(fm, x, y, qt, alpha);
    CPlateQua4thick().eload_plate_Q_TACQ(fb, x, y, qn);
    ScatterVector<4>(F, fm, fb);
}

void CShellQua4Thick::eload_line(double F[24], const double x[4], const double y[4], const double[4], double,
                                 const double qA[6], const double qB[6], const double xs[2], const double ys[2]) {
    double fm[12], fb[12];
    CPlanQua4RotArea().eload_plan_quarot_area_xian(fm, x, y, std::hypot(qA[0], qA[1]), std::hypot(qB[0], qB[1]), xs,
                                                   ys, get_line_angle(0, 0, qA[0], qA[1]));
    // The normal intensities keep their signs, so the load may change direction between the two
    // ends.
    const double qz[2] = {qA[2], qB[2]};
    CPlateQua4thick().eload_plate_L_TACQ(fb, x, y, qz, xs, ys);
    ScatterVector<4>(F, fm, fb);
}

// kind 0 gives both parts, 1 only the membrane, 2 only the plate. The result has eight values a
// node, joined from five of the plate and three of the membrane.
void CShellQua4Thick::stress_shell(double out[32], const double x[4], const double y[4], const double[4],
                                   const double u[24], double t, double E, double nu, int kind) {
    // The zeros matter: a part that kind leaves out is still joined, and must then read as zero.
    double um[12], ub[12], rb[20] = {}, rm[4][3] = {};
    SplitVector<4>(u, um, ub);
    if (kind == 0 || kind == 2) CPlateQua4thick().stress_plate_TACQ(rb, x, y, ub, t, E, nu);
    if (kind == 0 || kind == 1) CPlanQua4RotArea().stress_plan_qua4_area_rot(rm, x, y, um, t, E, nu);
    JoinResults<4>(out, rb, rm[0]);
}

// Has no kind: both parts are computed each time, so rb and rm need no zeros beforehand.
void CShellQua4Thick::stress_shell_gauss(double out[32], const double x[4], const double y[4], const double[4],
                                         const double u[24], double t, double E, double nu) {
    double um[12], ub[12], rb[20], rm[4][3];
    SplitVector<4>(u, um, ub);
    CPlateQua4thick().stress_plate_TACQ_gauss(rb, x, y, ub, t, E, nu);
    CPlanQua4RotArea().stress_PlanQua4Rotarea_gauss(rm, x, y, um, t, E, nu);
    JoinResults<4>(out, rb, rm[0]);
}
