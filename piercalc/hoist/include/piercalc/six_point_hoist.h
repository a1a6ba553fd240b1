#pragma once
// One lifting position of a pile hung at six points by four slings over
// free-running pulleys from one hook: where the pulleys settle, the rope,
// sling and reaction forces, and the shear and moment along the pile under
// its weight, buoyancy and core filling. Lengths in m from the pile tip,
// forces in kN, moments in kN·m; angles in degrees in the parameters and
// radians in the calls that say so.
//
// The pile frame: origin at the tip, first axis along the pile towards its
// head, second axis at right angles to it towards the hook.

#include <vector>

#include <piermodel/pdqw_zhuang.h>

#include "piercalc/six_point_data.h"

#include "piercalc_export.h"

class CBase_SGT;

// One load on the pile; q > 0 acts away from the hook.
struct PIERCALC_EXPORT tag_HZ_DZ {
    int nType = 0;      // 0 distributed (kN/m), 1 concentrated (kN)
    double q = 0;
    double x = 0;       // start, from the tip
    double len = 0;     // length of a distributed load
};

// A station along the pile with the moment and shear just before and
// just after it.
struct PIERCALC_EXPORT tag_KPt_DZ {
    double x = 0;
    double M1 = 0, M2 = 0;  // moment before, after
    double V1 = 0, V2 = 0;  // shear before, after
};

class PIERCALC_EXPORT CDiaoZhuangJS6 {
public:
    // Longest pile the key-point walk takes, m.
    static constexpr double kMaxPileLength = 10000.0;
    // Rounds of each height iteration and Newton steps of the ψ root.
    static constexpr int kMaxHeightRounds = 200;
    static constexpr int kMaxNewtonSteps = 100;

    CDiaoZhuangJS6() = default;
    CDiaoZhuangJS6(const CDiaoZhuangJS6&) = default;
    CDiaoZhuangJS6& operator=(const CDiaoZhuangJS6&) = default;
    virtual ~CDiaoZhuangJS6() = default;

    // Runs the case in air and in water and keeps, for the moment and for
    // the shear, the result of larger magnitude (in water on a tie). 1.
    int CalDZNL(CPDQWZhuang* pile, double& M, double& V);
    // One case: 1, or 0 when the reactions cannot be found or the pile's
    // length is outside (0, 10000] m ("桩吊点反力计算失败!" is shown).
    int CalDZNLOne(CPDQWZhuang* pile, int inWater, double& M, double& V);
    // The rig for the centre of gravity xc and the pile angle θ (radians):
    // the pulleys 1-2, 3-4, 12-34, 5-6 into along/across and every force
    // into the object; 1, or -1 (nothing written) when no arrangement fits:
    // a sling too short for its points, a zero denominator, a value that
    // is not finite, or an iteration that does not settle.
    int CalDDZBAFGV(double xc, double theta, double* along, double* across);
    int CalDDZBAFGV_New(double xc, double theta, double* along, double* across);
    // The six lifting points in the pile frame: (Pi, 0).
    void CalDDZB(double* along, double* across) const;
    // The rig for the weight W into the object's pulley coordinates and
    // the reactions R1..R6 into r; -1 when the rig fails, else 1.
    int CalDDFL(double W, double xc, double theta, double* r);
    // The pile's self-weight and centre with the object's unit weights.
    void CalZZ(CPDQWZhuang* pile, double Lw, double& W, double& xc) const;
    // Appends the weight, buoyancy and core loads across the pile. 1.
    int FormHZAry(CPDQWZhuang* pile, std::vector<tag_HZ_DZ>& loads, int inWater) const;
    // Inserts a key point in order: 1, or 0 when one lies within 0.00001.
    int AddKPt(tag_KPt_DZ pt);
    // Moment and shear at x from the loads starting before x.
    static void CalNLAny(const std::vector<tag_HZ_DZ>& loads, double x, double& M, double& V);
    // Both sides of every key point; the last point's values are 0.
    void CalNLKPt(const std::vector<tag_HZ_DZ>& loads);
    // The shear and moment diagrams of the last case. 1.
    int DrawNL(CBase_SGT* canvas, double x0, double y0) const;

    CDiaoZhuangJS6_Param m_Param;
    double m_dGammaPile = 24.0;
    double m_dGammaCore = 24.0;
    double m_dGammaWater = 10.0;
    int m_nReserved = 0;
    std::vector<tag_KPt_DZ> m_aKPt;
    double m_dDDX[4] = {};  // pulleys 1-2, 3-4, 12-34, 5-6 along the pile
    double m_dDDY[4] = {};  // and across it
    double m_dW = 0;        // pile weight
    double m_dXc = 0;       // centre of gravity from the tip
    double m_dFA = 0;       // rope to pulley 12-34
    double m_dFB = 0;       // rope to pulley 5-6
    double m_dT56 = 0;
    double m_dT1234 = 0;
    double m_dT34 = 0;
    double m_dT12 = 0;
    double m_dR[6] = {};
    // Angles of the last rig (radians): the rope to pulley 12-34 from the
    // vertical, half the angle between the legs of sling 12-34, and the
    // rope to pulley 5-6 on the other side of the vertical.
    double m_dPhi = 0;
    double m_dPsi = 0;
    double m_dOmega = 0;
};
