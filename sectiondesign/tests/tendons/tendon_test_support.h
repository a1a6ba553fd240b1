#pragma once
// Helpers of the prestress calculator tests: concrete records by grade and
// the rectangular beam of the worked example (300 × 600, C40, strand
// fptk 1860, Ep 1.95×10⁵, bottom tendons 1000 mm² at 60 mm, σcon 0.75 fptk,
// a given total loss of 200).

#include <gtest/gtest.h>

#include <materials/material_lookup.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/yyl_data.h>

namespace tendontest {

inline Con_Prop Concrete(int grade) {
    Con_Prop p;
    EXPECT_EQ(get_rc_property(grade, &p), 1) << grade;
    return p;
}

inline CBeamYYLData ExampleInput() {
    CBeamYYLData in;
    in.m_nSteelKind = CYYLDataBase::kStrand;
    in.m_nClass = 6;
    in.m_dConCoef[0] = in.m_dConCoef[1] = 0.75;
    in.m_bTotalLossGiven = 1;
    in.m_dTotalLoss[0] = in.m_dTotalLoss[1] = 200;
    in.m_dap[0] = in.m_dap[1] = 60;
    return in;
}

// The calculator on `in`, rectangle 300 × 600 without steel.
inline CBeamYYLCalc Rectangle(CBeamYYLData& in) {
    CBeamYYLCalc c;
    c.m_pYYLData = &in;
    c.m_ConProp = Concrete(40);
    c.m_dEs = 2.0e5;
    c.m_dEsBar[0] = c.m_dEsBar[1] = c.m_dEsBar[2] = 2.0e5;
    c.m_dEp = 1.95e5;
    c.m_dfptk = 1860;
    c.m_db = 300;
    c.m_dh = 600;
    return c;
}

}  // namespace tendontest
