#pragma once
// Closed-form formulas of straight beams in local axes: stiffness matrices,
// equivalent nodal loads of member loads (member clamped at both ends), and
// the member loads' own share of the section forces (member simply
// supported) and displacements (member clamped at both ends).
//
// Freedom orders, node 1 then node 2, row-major matrices:
// - grillage (horizontal) beam: (w, θt, θb), θb = -dw/dx;
// - plane frame (vertical) beam: (u, v, θ), θ = -dv/dx;
// - space beam: (u, v, w, θx, θy, θz), right-handed, θy = -dw/dx,
//   θz = +dv/dx.
// Positions are distances from node 1. A position outside [-0.001,
// L + 0.001] is warned about through tell_js_msg (level 0) and the formula
// computes with it. The routines use no state: they are static, so callers
// need not build the object (and its integration tables) for each call.

#include "elemsolver/base_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamPuTong : public CBaseElement {
public:
    CBeamPuTong() = default;

    // ---- stiffness -------------------------------------------------------
    // Grillage member with shear deformation (phi = 12 k E I / (G A L^2)
    // when A > 1e-7) and torsion; (θt1, θt1) lifted by 1e-5 of itself.
    static void stiff_hbeam_2d(double* K, double* xs, double* ys, double J, double I, double E, double G, double k,
                        double A);
    static void stiff_vbeam_2d(double* K, double* xs, double* ys, double A, double I, double E);
    // The same for a member of length L.
    static void stiff_vbeam_2d_of_length(double* K, double L, double A, double I, double E);
    // Space member with rigid end zones ends = (a, c, b): a flexible member
    // of length c L (shear parameters 28.8 I / (A l^2), axial E A / l,
    // torsion G J / l) carried to the nodes by rigid arms a L and b L;
    // (θx1, θx1) lifted by 1e-7 of itself. (0, 1, 0): no rigid zones.
    static void stiff_beam_3d(double* K, double L, double A, double J, double Iy, double Iz, double E, double G,
                       double unused, double* ends);

    // ---- equivalent nodal loads -------------------------------------------
    static void eload_hbeam_2d_fenbu(double* F, double L, double q1, double q2, double x1, double x2);
    static void eload_hbeam_2d_jizhong(double* F, double L, double P, double T, double M, double a);
    // Kind 0 unit relative rotation, 1 unit relative deflection, 2 unit
    // relative twist at c.
    static void eload_hbeam_2d_unityrelativedisp(double* F, double E, double G, double I, double J, double L, double c,
                                          int kind);
    static void eload_vbeam_2d_fenbu(double* F, double L, double q1, double q2, double p1, double p2, double x1,
                              double x2);
    static void eload_vbeam_2d_jizhong(double* F, double L, double N, double P, double M, double a);
    // Kind 0 rotation, 1 transverse, 2 axial; other kinds leave F as it is.
    static void eload_vbeam_2d_unityrelativedisp(double* F, double E, double A, double I, double L, double c, int kind);
    // g: temperature difference per unit depth, t: uniform change,
    // f: expansion factor (alpha = f * 1e-5).
    static void eload_vbeam_2d_wendu(double* F, double L, double E, double I, double A, double g, double t, double f);
    // q1, q2: (x, y, z) intensities at x1 and x2.
    static void eload_beam_3d_fenbu(double* F, double L, double* q1, double* q2, double x1, double x2);
    // P = (Fx, Fy, Fz, Mx, My, Mz); Mz acts in the sense of -θz.
    static void eload_beam_3d_jizhong(double* F, double L, double* P, double a);
    // Every term carries the factor 1000.
    static void eload_beam_3d_wendu(double* F, double L, double E, double J, double Iy, double Iz, double A, double gz,
                             double gy, double t, double f);

    // ---- section forces: the load's share, member simply supported ------
    // R = (dV, dT, Ms).
    static void mid_neili_hbeam_2d_fenbu(double L, double x, double q1, double q2, double x1, double x2, double* R);
    static void mid_neili_hbeam_2d_jizhong(double L, double x, double P, double T, double M, double a, double* R);
    // R = (Ms, dV, dN).
    static void mid_neili_vbeam_2d_fenbu(double L, double x, double q1, double q2, double p1, double p2, double x1,
                                  double x2, double* R);
    static void mid_neili_vbeam_2d_jizhong(double L, double x, double N, double P, double M, double a, double* R);
    // R = (dN, dVy, dVz, dT, My, Mz).
    static void mid_neili_beam_3d_fenbu(double L, double x, double* q1, double* q2, double x1, double x2, double* R);
    static void mid_neili_beam_3d_jizhong(double L, double x, double* P, double a, double* R);

    // ---- displacements ------------------------------------------------------
    // Interpolated from the end displacements d.
    static double disp_hbeam_2d_shape(double L, double x, double* d);
    static void disp_vbeam_2d_shape(double L, double x, double* d, double& u, double& v);
    static void disp_beam_3d_shape(double L, double x, double* d, double& u, double& v, double& w);
    // The member load's own displacement, member clamped at both ends.
    static double disp_hbeam_2d_fenbu(double L, double x, double E, double I, double q1, double q2, double x1, double x2);
    static double disp_hbeam_2d_jizhong(double L, double x, double E, double I, double P, double T, double M, double a);
    static void disp_vbeam_2d_fenbu(double L, double x, double E, double I, double A, double q1, double q2, double p1,
                             double p2, double x1, double x2, double& u, double& v);
    static void disp_vbeam_2d_jizhong(double L, double x, double E, double I, double A, double N, double P, double M,
                               double a, double& u, double& v);
    static void disp_beam_3d_fenbu(double L, double x, double E, double J, double Iy, double Iz, double A, double* q1,
                            double* q2, double x1, double x2, double& u, double& v, double& w);
    static void disp_beam_3d_jizhong(double L, double x, double E, double J, double Iy, double Iz, double A, double* P,
                              double a, double& u, double& v, double& w);
    // Unit relative displacement at c: kinds 0 and 1 into second (the
    // deflection), kind 2 into first (twist or axial); 0 outside [0, L].
    static void disp_hbeam_2d_unityrelativedisp(double L, double x, double* d, int kind, double c, double& first,
                                         double& second);
    static void disp_vbeam_2d_unityrelativedisp(double L, double x, double* d, int kind, double c, double& first,
                                         double& second);

    // ---- helpers -------------------------------------------------------------
    // Integral over [s1, s2] of (c0 + c1 s + c2 s^2 + c3 s^3) (f + e s).
    static double integeration_poli_cross(double c0, double c1, double c2, double c3, double e, double f, double s1,
                                   double s2);
    // Deflection at x of the member clamped at both ends under a point
    // force P and a point moment M (sense of the bending rotation) at a.
    static double GetDefo_JiZhongLi(double L, double x, double EI, double P, double M, double a);
    // Under a uniform load q on [x1, x2].
    static double GetDefo_JvBuJunBu(double L, double x, double EI, double q, double x1, double x2);
    // Under a load rising linearly from 0 at x1 to q at x2.
    static double GetDefo_JvBuSanJiao(double L, double x, double EI, double q, double x1, double x2);
};
