#pragma once
// Consolidation theory: the formulas of the degree of consolidation
// (vertical, radial, combined, strain-based), one drainage segment of a
// borehole, and an explicit finite-difference solver of one-dimensional
// consolidation through a layered stratum.
//
// Units: consolidation coefficients in cm²/s with drainage paths in cm and
// times in s (the finite-difference solver takes m²/s and m).

#include <array>
#include <vector>

#include "gravitychecks_export.h"

class GRAVITYCHECKS_EXPORT CMTGuJieDuJiSuan {
public:
    CMTGuJieDuJiSuan() = default;
    CMTGuJieDuJiSuan(const CMTGuJieDuJiSuan&) = default;
    CMTGuJieDuJiSuan& operator=(const CMTGuJieDuJiSuan&) = default;
    virtual ~CMTGuJieDuJiSuan() = default;

    // Time factor cv·t/H².
    static double GetTv(double cv, double t, double H);
    // Terzaghi's degree for an initial pressure varying linearly from the
    // drained face, α = pressure at the far face / at the drained face (1:
    // uniform). The series stops after 99 terms, so Tv = 0 gives 0.00205.
    static double GetUz(double Tv, double alpha);
    // Ratio of the drain's influence diameter to the drain diameter.
    static double Getn(double de, double dw);
    // Barron's drain factor F(n) for equal strain.
    static double GetFn(double n);
    // Barron's radial degree.
    static double GetUr(double Ch, double t, double Fn, double de);
    // Carrillo's combined degree 1 − (1 − Uz)(1 − Ur).
    static double GetUrz(double Uz, double Ur);
    // The strain-based degree from the e-p curve: U·(e1 − et)/(e1 − e2) ·
    // (p2 − p1)/(pt − p1); 0 when the pressure does not grow (p2 = p1) or
    // has not grown yet (pt = p1), where the ratio is undefined.
    static double GetUrz1_ep(double U, double p1, double e1, double pt, double et, double p2, double e2);
    // The strain-based degree from the e-lg p line.
    static double GetUrz1_elgp(double U, double sigmaz, double sigmac);
};

// A run of adjacent borehole layers that are all drainage layers or all
// not, with the values of its latest evaluation.
class GRAVITYCHECKS_EXPORT CMTPaiShuiCengSeg {
public:
    // The degree of consolidation of the segment at time t under the
    // stresses at its top and bottom faces; stores H, α and Tv. A drainage
    // segment is fully consolidated; a segment drained at both faces uses
    // half its thickness and a uniform pressure; one drained face the whole
    // thickness and the stress ratio from the drained face.
    double CalUz(double cv, double t, double sigmaTop, double sigmaBot);

    int m_bPaiShui = 0;
    int m_bTopPaiShui = 1;
    int m_bBotPaiShui = 1;
    int m_nFirst = 0;
    int m_nLast = 0;
    double m_dHou = 0.0;   // thickness, m
    double m_dDiBG = 0.0;  // bottom elevation, m
    double m_dHd = 0.0;    // drainage path, m
    double m_dAlpha = 0.0;
    double m_dTv = 0.0;
};

// Explicit finite differences of one-dimensional consolidation through up
// to 50 layers on a grid of nodes from top to bottom. Calling order:
// Prepare_Pz, fill m_pP, Prepare_Uz, then QianJin as often as wanted.
// The arrays are owned values, so a copy goes on independently.
class GRAVITYCHECKS_EXPORT CGuJieDuJiSuan_CFF {
public:
    static constexpr int kMaxCeng = 50;

    CGuJieDuJiSuan_CFF();
    CGuJieDuJiSuan_CFF(const CGuJieDuJiSuan_CFF&) = default;
    CGuJieDuJiSuan_CFF& operator=(const CGuJieDuJiSuan_CFF&) = default;
    virtual ~CGuJieDuJiSuan_CFF() = default;

    // The Cv of the layer holding node j's depth (the last layer below them
    // all).
    double Get_Cv(int node) const;
    // Total thickness, grid spacing, zeroed initial pressures, time 0. 1, or
    // 0 without memory or with fewer than two nodes.
    int Prepare_Pz();
    // Nodal state and the time step: the largest of 86400 … 1 s below the
    // stable step, announced; 0 (with a message) when the stable step is
    // below one second, or without memory or prepared pressures.
    int Prepare_Uz();
    // Advances the given number of time steps and updates the nodal degrees;
    // warns once per call when the step is not stable. 1, or 0 before
    // Prepare_Uz.
    int QianJin(int steps);

    int m_nCeng = 1;
    std::array<double, kMaxCeng> m_dCengH;   // m, from the top
    std::array<double, kMaxCeng> m_dCengCv;  // m²/s
    int m_bTopPaiShui = 1;
    int m_bBotPaiShui = 1;
    int m_nJieDian = 11;
    double m_dT = 0.0;           // elapsed time, s
    double m_dTMax = 2592000.0;  // carried, not read
    double m_dHAll = 0.0;        // m
    double m_dDz1 = 0.1;         // node spacing / total thickness
    double m_dDz = 0.2;          // node spacing, m
    double m_dDt = 86400.0;      // time step, s
    std::vector<double> m_pU;    // excess pore pressure now
    std::vector<double> m_pU0;   // at the previous step
    std::vector<double> m_pCv;   // nodal Cv / total thickness²
    std::vector<double> m_pP;    // initial excess pore pressure
    std::vector<double> m_pUz;   // nodal degree of consolidation

private:
    int UsedCeng() const;
};
