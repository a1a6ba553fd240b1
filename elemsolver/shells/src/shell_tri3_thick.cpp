// The flat shell triangle's formulas: the membrane and plate triangles
// scattered into the shell's dofs.
#include "elemsolver/shell_tri3_thick.h"

#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/plan_tri3.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plate_tri3_thick.h"
#include "shell_dof_map.h"

using namespace elemsolver::shells;

// Here kind 0 means membrane, 1 bending and 2 both, which differs from stress_shell, where 0 is
// both, 1 membrane and 2 plate. A kind must not be passed from one to the other.
void CShellTri3Thick::Get_Stiff_Shell(double K[324], const double x[3], const double y[3], const double[3], double E,
                                      double nu, double t, int kind) {
    double Km[81], Kb[81];
    const bool membrane = kind == 0 || kind == 2, bending = kind == 1 || kind == 2;
    if (membrane) CPlanTri3Rot().stiff_plan_trirot(Km, x, y, t, E, nu);
    if (bending) CPlateTri3thick().stiff_plate_local_TCGC_T9(Kb, x, y, t, E, nu);
    // A part that was not computed is passed as null, because its array holds no values yet.
    ScatterStiffness<3>(K, membrane ? Km : nullptr, bending ? Kb : nullptr);
}

// The moment P[5] about the normal goes into the membrane's point load call itself; the
// quadrilateral instead adds it afterwards.
void CShellTri3Thick::eload_dian(double F[18], const double x[3], const double y[3], const double[3],
                                 const double P[6], double xp, double yp, double) {
    double fm[9], fb[9];
    const double inPlane = std::hypot(P[0], P[1]);
    CPlanTri3Rot().eload_plan_trirot_dian(fm, x, y, inPlane, xp, yp, get_line_angle(0, 0, P[0], P[1]), P[5]);
    CPlateTri3thick().eload_plate_P_TCGC_T9(fb, x, y, P[2], xp, yp, 0.0, 0.0);
    // The root of the area serves as the element's length scale, so a triangle of area 4 gives 2.
    // fabs covers a negative area from the node order.
    const double size = std::sqrt(std::fabs(area_tri(x[0], y[0], x[1], y[1], x[2], y[2])));
    AddMomentLoads<3>(fb, x, y, xp, yp, size, P[3], P[4], [&](double px, double py, double* N) {
        CPlateTri3thick plate;
        double L[3];
        // The area coordinates of the trial point come from the plain plane triangle and are
        // placed in the plate object, since form_N_TCGC_T9 takes the nodes but no point.
        CPlanTri3().cal_N(L, x, y, px, py);
        plate.L1 = L[0], plate.L2 = L[1], plate.L3 = L[2];
        plate.form_N_TCGC_T9(N, x, y);
    });
    ScatterVector<3>(F, fm, fb);
}

// qt and alpha load the membrane, qn the plate. The unnamed arguments, the local z and one number,
// have no effect.
void CShellTri3Thick::eload_mian(double F[18], const double x[3], const double y[3], const double[3], double,
                                 double qn, double alpha, double qt) {
    double fm[9], fb[9];
    CPlanTri3Rot().eload_plan_trirot_mian(fm, x, y, qt, alpha);
    CPlateTri3thick().eload_plate_Q_TCGC_T9(fb, x, y, qn);
    ScatterVector<3>(F, fm, fb);
}

// Splits the line load into in-plane resultants for the membrane and signed normal intensities for
// the plate, both over the same local segment xs, ys.
void CShellTri3Thick::eload_line(double F[18], const double x[3], const double y[3], const double[3], double,
                                 const double qA[6], const double qB[6], const double xs[2], const double ys[2]) {
    double fm[9], fb[9];
    const double FA = std::hypot(qA[0], qA[1]), FB = std::hypot(qB[0], qB[1]);
    CPlanTri3Rot().eload_plan_trirot_xian(fm, x, y, FA, FB, xs, ys, get_line_angle(0, 0, qA[0], qA[1]));
    const double qz[2] = {qA[2], qB[2]};
    CPlateTri3thick().eload_plate_L_TCGC_T9(fb, x, y, qz, xs, ys);
    ScatterVector<3>(F, fm, fb);
}

// The 18 displacements are split into nine for the membrane and nine for the plate, each part is
// evaluated alone, and the results are joined to eight values a node.
void CShellTri3Thick::stress_shell(double out[24], const double x[3], const double y[3], const double[3],
                                   const double u[18], double t, double E, double nu, int kind) {
    // rb and rm start at zero so that a part skipped by kind appears as zeros in out.
    double um[9], ub[9], rb[15] = {}, rm[9] = {};
    SplitVector<3>(u, um, ub);
    // Kind 0 passes both tests, 2 only this one and 1 only the next; with another value out is
    // joined from zeros alone.
    if (kind == 0 || kind == 2) CPlateTri3thick().stress_plate_TCGC_T9(rb, x, y, ub, t, E, nu);
    if (kind == 0 || kind == 1) CPlanTri3Rot().stress_plan_tri3_rot(rm, x, y, um, t, E, nu);
    JoinResults<3>(out, rb, rm);
}

// The counterpart of stress_shell through the hammer routines, with the same split and join.
// Without a kind both calls run each time, so the arrays are left unset before them.
void CShellTri3Thick::stress_Shell_hammer(double out[24], const double x[3], const double y[3], const double[3],
                                          const double u[18], double t, double E, double nu) {
    double um[9], ub[9], rb[15], rm[9];
    SplitVector<3>(u, um, ub);
    CPlateTri3thick().stress_plate_TCGC_T9_hammer(rb, x, y, ub, t, E, nu);
    CPlanTri3Rot().stress_plan_tri3_rot_hammer(rm, x, y, um, t, E, nu);
    JoinResults<3>(out, rb, rm);
}
