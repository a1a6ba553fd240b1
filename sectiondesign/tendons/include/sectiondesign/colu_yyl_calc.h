#pragma once
// Prestress calculator of a pretensioned square column or pile (optionally
// with a round central hole) whose 4n − 4 tendons lie in equal numbers
// along the four sides: losses, transformed section, precompression, the
// anticrack rules and the construction-stage stress limits, and the search
// for the smallest tendon diameter that passes. Forces in kN and kN·m at
// the interface, stresses N/mm², lengths mm.
//
// The input (m_pYYLData) is a CColuYYLData; an unset one reads as the
// defaults. A section with B or H ≤ 0, a hole d0 ≥ B or fewer than 2
// tendons per side has A0, W0 and every stress 0, and its tendon search
// fails.

#include <string>

#include <sectiondesign/yyl_cal_base.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CColuYYLCalc : public CYYLCalBase {
public:
    CColuYYLCalc() = default;
    CColuYYLCalc(const CColuYYLCalc&) = default;
    CColuYYLCalc& operator=(const CColuYYLCalc&) = default;
    ~CColuYYLCalc() override = default;

    // γ = γm, or 1.0 under an axial force alone; at least 1.0.
    double GetGamma(double gammaM) const override;

    // A = B·H − π·d0²/4.
    double GetA() const;
    // αEs = Es / Ec at the transfer strength.
    double GetAlfaEs() const;
    double GetA0() const;
    double GetW0() const;
    // The losses into σl1 … σl5 and σl. The stage is accepted for the
    // callers' sake: one computation, at the transfer strength ratio r0,
    // serves both stages.
    void CalSigmal(int stage);
    double GetSigmal4() const;
    // Steel ratio of one side.
    double GetRoul() const;
    // σl5; *sigmapcOk (when given) is 1 when σpc ≤ 0.5 fcu′.
    double GetSigmal5(int* sigmapcOk) const;
    double GetSigmap0(double sigmal) const;
    // Np0 (N); withSigmal5 subtracts σl5·As.
    double GetNp0(double sigmal, int withSigmal5) const;
    double GetSigmapc(double sigmal, int withSigmal5) const;
    // σc = |M|·10⁶/W0 − N·1000/A0 (N compression positive).
    double GetSigmac(double N, double M) const;
    // σm = (N·1000 − Np0) / A0 with σl and σl5.
    double GetSigmam(double N) const;
    // Construction-stage tension σct and compression σcc at strength ratio
    // r: 1 passes (also for a crack-control grade other than 一级, 二级,
    // with the value 0), 0 fails; the value goes to *value when given.
    int CheckSigmact(double sigmal, double r, double gamma, double* value) const;
    int CheckSigmacc(double sigmal, double r, double* value) const;
    // Tries the input's tendon diameters from the minimum up: 1 with the
    // first that passes every check left in m_dd and m_dAp, 0 when none
    // does (m_dd and m_dAp as last tried; unchanged when none was tried).
    int GetAnticrackAp(double r, double gamma);

    double m_dB = 0;    // section width
    double m_dH = 0;    // section height
    double m_dd0 = 0;   // hole diameter, 0 without hole
    double m_dNq = 0;   // quasi-permanent axial force, kN (the moment is m_dMq)
    double m_dAs = 0;   // ordinary steel
    double m_dAp = 0;   // tendons
    double m_dd = 14;   // tendon diameter
    double m_dSigmal1 = 0;
    double m_dSigmal3 = 0;
    double m_dSigmal4 = 0;
    double m_dSigmal5 = 0;
    double m_dSigmal = 0;
    std::string m_strMessage;  // the failed rules of the last check

private:
    // Every rule with its message; 1 when all pass.
    int CheckAnticrack(double r, double gamma);
    const CColuYYLData& Input() const;
    bool SectionValid() const;
    double TransferRatio() const;
    bool HasCrackGrade() const;
};
