#pragma once
// Wave and current forces on one pile or other slender member standing in
// water, for the outside high-pile wharf design program, which sets the
// inputs (setters and public members, L included), calls the operations and
// reads the results and the force curve.
//
// Code formulas: drag and inertia force at a point, their totals and
// moments over a stretch of the member, the rule that combines the two
// maxima, the correction coefficients α, β, γP, γM of the code's figures,
// and the governing force along the member (the curve) for any cut.
// Handbook method: static pressure from the wave surface plus a dynamic
// pressure from the orbital velocity, integrated as pressure blocks. The
// steady current force, and the combined wave-current force found by
// stepping the wave phase through one period with CD and CM from the
// Keulegan-Carpenter number.
//
// Heights z are measured upward from the bed (z = elevation − bed
// elevation), the depth is d = water level − bed elevation, k = 2π/L;
// forces in kN (kN/m per unit length), moments in kN·m. The thresholds on
// H/d and d/L count a value within m_fEps of a threshold as reaching it.
// Report lines go to m_pFile when it is set (not owned). Messages go to
// the message sink with code 201.

#include <vector>

#include "piercalc_export.h"

namespace calcframe {
class TextFile;
}

// Pile section kind: 0 solid square, 1 rectangle, 2 solid round, 3 hollow
// square, 4 hollow round.
using PDQW_GJ_SECTION = int;

struct BoLangJsProbe;

class PIERCALC_EXPORT CBoLangJs {
public:
    CBoLangJs();
    // Frees the curves; m_pFile stays the caller's.
    virtual ~CBoLangJs();
    CBoLangJs(const CBoLangJs&) = default;
    CBoLangJs& operator=(const CBoLangJs&) = default;

    // ---- inputs -----------------------------------------------------------
    // D, bed elevation, water level, B and a fifth value kept for the
    // caller; 1.
    int SetBaseValue(float d, float bedElevation, float waterLevel, float b, float value5);
    // L, T, H, γ and the section kind, which sets CD and CM (square kinds
    // 2.0 and 2.2, round kinds 1.2 and 2.0; another kind: a message, CD and
    // CM kept); 1.
    int SetBLValue(float l, float t, float h, float gamma, PDQW_GJ_SECTION section);
    // Current drag coefficient, velocity, density and the point-of-action
    // flag; 1.
    int SetSLValue(float cw, float v, float rho, int half);

    // ---- code formulas ----------------------------------------------------
    // Design wave length from T and d: 1 on convergence; 0 with the deep-
    // water length for d < m_fEps or no convergence. m_fL stays as it is.
    int JsSheJiL(double& l);
    // 1 when D/L ≤ 0.2 (these formulas apply), 0 when larger; 0 with a
    // message when L < m_fEps.
    int IfDIsSmall();
    // Largest total wave force and its moment about the member bottom over
    // [zBottom, zTop] (elevations), corrected when correct ≠ 0; fills the
    // curve, m_bGuanXing and m_fXsM. 1, or 0 with both results 0.
    int GetZongPM(double zBottom, double zTop, double& pMax, double& mMax, int correct);
    // Force of the curve (z from the top down, p) above the cut at
    // elevation; 1, or 0 with P = 0 when the cut is not below the first
    // point.
    int JiSuanH(float& p, float elevation, float bedElevation, int count, const std::vector<float>& z,
                const std::vector<float>& values);
    // Moment of the curve about the cut, times xsM; 1, or 0 with M = 0.
    int JiSuanM(float& m, float elevation, float bedElevation, int count, const std::vector<float>& z,
                const std::vector<float>& values, float xsM);
    // Uplift x·γ·width on a deck element whose bottom lies x below the
    // crest: 1, or 0 with F = 0 when x < m_fEps.
    int GetBanFuTuoLi(double bottomElevation, double width, double& f);
    // One report line "name =  value"; 1.
    int OutZhongjianRes(const char* name, double value);

    // ---- handbook method, current and wave-current force -----------------
    // Dynamic pressure at the depth z below still water (z < 0 taken as 0);
    // 1.
    int Get_DSYL_ShouCe(double z, double& p);
    // Force and moment on the member width of a pressure block of height h
    // running from p1 at z0 below the reference to p2 at z0 + h; 1.
    int Get_JuXing_HeLi_WanJu(double p1, double p2, double h, double z0, double& f, double& m);
    // Total force and moment about the member bottom by the handbook
    // method at m_fX from the crest; 1.
    int GetZongPM_ShouCe(double zBottom, double zTop, double& p, double& m);
    // Current force and the elevation of its point of action; 1, or 0 with
    // Fw = 0 when the wetted height is negative.
    int JsSL(double zBottom, double zTop, double& fw, double& zAction);
    // The governing phase time of the combined wave-current force and the
    // force and moment at it (the curve holds that phase); 1, or 0 with all
    // three 0 when the wave number cannot be found.
    int JisuanBoliuPM(double zBottom, double zTop, double& t, double& p, double& m);

    // ---- members, in their record order ------------------------------------
    double m_fEps = 1e-5;
    double m_fH = 0.8;
    double m_fNiMianBG = -14.0;
    double m_fShuiWei = 2.64;
    double m_fT = 8.0;
    double m_fL = 100.0;
    double m_fBaseValue5 = 0.0;     // kept for the caller; read by no operation
    PDQW_GJ_SECTION m_nJieMian = 0;
    double m_fD = 0.65;
    double m_fB = 1.0;
    double m_fGama = 10.25;
    double m_fTab[7][18] = {};      // the table of the last α or β look-up
    calcframe::TextFile* m_pFile = nullptr;
    std::vector<float> m_cPtZ;      // curve heights above the bed, from the top down
    std::vector<float> m_cPtP;      // curve force per unit length (kN/m)
    int m_nDivUp = 5;
    int m_nDivDown = 10;
    double m_fAngle = 0.0;          // inclination from the vertical, degrees
    double m_fCd = 2.0;
    double m_fCm = 2.2;
    int m_bGuanXing = 1;            // 1: inertia governed the last GetZongPM
    double m_fXsM = 1.0;            // moment factor of the curve
    int m_nReserved = 0;            // read by no operation
    double m_fX = 0.0;              // position of the computation point from the crest (m)
    double m_fCw = 1.5;
    double m_fRou = 1.025;
    double m_fV = 0.5;
    int m_nSLHalf = 0;              // current force at half (≠ 0) or two thirds of the wetted height
    double m_fK = 2.0 * 3.14159265358979323846 / 100.0;  // wave number of the wave-current search
    double m_fAng1 = 0.0, m_fAng2 = 30.0, m_fAng3 = 60.0;  // read by no operation
    int m_nMaxBy = 1;               // phase search: 1 largest force, else largest moment

private:
    friend struct BoLangJsProbe;

    double Depth() const { return m_fShuiWei - m_fNiMianBG; }
    // Section area of the inertia formulas (0 with a message for an
    // unknown kind).
    double SectionArea() const;
    // Crest height above still water.
    double JsYetamax() const;
    double GetpD(double z) const;
    double GetpI(double z) const;
    double GetZongpD(double z1, double z2);
    double GetZongMD(double z1, double z2);
    double GetZongpI(double z1, double z2);
    double GetZongMI(double z1, double z2);
    int Getafa(double& afa);
    int Getbeta(double& beta);
    int GetYp(double& yp);
    int GetYm(double& ym);
    int CorrectionTable(const double (&table)[7][18], double& value);
    int InertiaFactor(const double (&table)[17], double& value) const;
    int OneSeekTableBase(double x, double x0, double dx, int n, const double* values, double& result) const;
    int TwoSeekTableBase(double x, double y, int rows, int cols, double& result) const;
    int SetJsPoint(std::vector<float>& points, double zBottom, double zTop, double bedElevation, double waterLevel,
                   double eta) const;
    void Report(const char* text);
    // True when the inclination divides (θ short of 90°), with cos θ.
    bool Inclined(double& cosTheta) const;

    int Jisuank1();
    int JisuanKC(double& kc) const;
    static double SeekTable(double x, const double* xs, const double* ys, int n);
    int GetCdCm(double& cd, double& cm) const;
    double Jisuanpzt(double z, double t) const;
    int SetJsPoint1(double zBottom, double zTop, double t, double eta);
    int JisuanPtMt(double zBottom, double zTop, double t, double eta, double& p, double& m);
    double Omega() const;
};
