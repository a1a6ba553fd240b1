#pragma once
// Base of the prestress calculators (beam section, column): the prestress
// input, the concrete and steel properties, and the losses that do not
// depend on the section (JTS 151-2011). Stresses N/mm², lengths mm.

#include <vector>

#include <materials/material_props.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CYYLCalBase {
public:
    CYYLCalBase() = default;
    CYYLCalBase(const CYYLCalBase&) = default;
    CYYLCalBase& operator=(const CYYLCalBase&) = default;
    virtual ~CYYLCalBase() = default;

    // Plasticity factor γ of the section modulus for the shape's γm.
    virtual double GetGamma(double gammaM) const = 0;

    // Anchorage loss σl1 = a / l × Ep. A distance l of 0 becomes 10 m in the
    // input, with a notice.
    double GetSigmal1();
    // Temperature loss σl3: 2Δt pretensioned, 0 post-tensioned.
    double GetSigmal3() const;
    // High-strength factor αc of the concrete at fcuk × ratio.
    double GetAlfac(double ratio) const;
    // Fills `diameters` (cleared first) with the input's tendon diameters and
    // returns the index of the first whose area reaches Ap: mode 0 n
    // tendons, mode 1 one tendon every n mm per metre. 0 when none does (as
    // when the first does).
    int GetCurApD(double Ap, int n, std::vector<double>& diameters, int mode) const;

    CYYLDataBase* m_pYYLData = nullptr;  // not owned; set before any loss
    Con_Prop m_ConProp;       // precast concrete: fcuk, fc, ftk
    double m_dEs = 0;         // ordinary (bottom) bars
    double m_dEp = 0;         // tendons
    double m_dfptk = 0;       // tendons
    double m_dMq = 0;         // quasi-permanent moment, kN·m (beam without layers, column)

protected:
    // αEp = Ep / Ec, Ec of the concrete at fcuk × ratio.
    double GetAlfaEp(double ratio) const;
    // Cracking moment (σpc + γ·ftk)·W0.
    double GetMcr(double sigmapc, double gamma, double ftk, double W0) const;
    // Relaxation loss σl4 for σcon; × k with the detailed losses.
    double GetSigmal4(double sigmacon, double k) const;
    // Creep and shrinkage loss σl5; ratio is the stage's strength ratio, k
    // the time coefficient of the detailed losses.
    double GetSigmal5(double sigmapc, double rho, double ratio, double k) const;
};

namespace sectiondesign {

// num / den, or 0 when den is not positive: an empty section's quotients.
double PositiveQuotient(double num, double den);

}  // namespace sectiondesign
