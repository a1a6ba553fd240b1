#pragma once
// One vertical slice of the soil above a slip surface: its edges, weights,
// surcharge, strength at the base, degree of consolidation and the record
// of that consolidation, and the per-slice terms of the safety factor.

#include <vector>

class CZTWDTuTiao {
public:
    // ---- geometry of the base ----
    double Width() const { return m_dX2 - m_dX1; }
    // Slope of the base, (yDi2 − yDi1)/b.
    double Slope() const;
    // Vertical distance from the centre down to the base midpoint.
    double Lever() const { return m_dYc - (m_dYDi1 + m_dYDi2) / 2; }

    // ---- per-slice terms (every moment 0 for a width within 0.00001) ----
    // Excess pore pressure (W_A/b + q)·(1 − U) into m_du.
    void UpdateKongYa();
    double GetMsd(double gamaS) const;
    double GetKesi(double y0, double ymax) const;
    double GetPH(double kesi, double kh, double y0, double ymax) const;
    double GetMsdDiZhen(double kesi, double kh, double y0, double ymax) const;
    double GetG(double gamaR, double* tanFai = nullptr) const;
    double GetMRZongJian() const;
    // These three take the pore pressure as it stands: call UpdateKongYa first.
    double GetMRYouJian(double gamaR) const;
    double GetMRZongFuHe(double gamaR) const;
    double GetMRYouFuHe(double gamaR) const;
    double TanFai() const;

    double m_dX1 = 0.0, m_dYDing1 = 0.0, m_dYDi1 = 0.0;
    double m_dX2 = 0.0, m_dYDing2 = 0.0, m_dYDi2 = 0.0;
    int m_bHu = 1;
    double m_dXc = 0.0, m_dYc = 0.0;
    double m_dW = 0.0;
    double m_dWA = 0.0;
    double m_dWB = 0.0;
    double m_dU = 1.0;
    double m_dQ = 0.0;
    double m_dFai = 0.0;
    double m_dC = 0.0;
    double m_du = 0.0;
    double m_dYg = 0.0;
    double m_dWs = 0.0;
    // Consolidation record.
    double m_dGjX = 0.0, m_dGjY = 0.0, m_dGjT = 0.0, m_dGjH = 0.0, m_dGjCv = 0.0, m_dGjGamaAB = 0.0, m_dGjUz = 0.0;
    std::vector<double> m_GjP0, m_GjP1, m_GjTi, m_GjTv, m_GjSigma, m_GjUzi, m_GjM, m_GjN;
};
