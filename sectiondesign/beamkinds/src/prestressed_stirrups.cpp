// The stirrup step of prestressed members: the calculator's demand, the
// stirrups selected for it and what they provide.

#include <algorithm>

#include <drawpens/gang_jin.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Feeds the stirrup calculator, takes the larger demand of its two sections and turns it into a
// stirrup notation, whose provided area and ratio are stored. The calculator's status is returned,
// but selection runs whatever it is.
int CLiangJMJiSuan::CalAsvs() {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CYYLGuJinCalc& calc = m_GuJinCalc;
    // Must precede SetData, which picks the bar-centroid distances by these flags.
    calc.m_bBotTen[0] = IsBotTen(0);
    calc.m_bBotTen[1] = IsBotTen(1);
    calc.m_dNp0[0] = calc.m_dNp0[1] = 0;
    if (d.m_bYYL) {
        // Np0 after all losses, kN.
        if (d.IsComposite()) {
            calc.m_dNp0[0] = beamres::Stage(r, 1).m_dNp0[2];
            calc.m_dNp0[1] = beamres::Stage(r, 0).m_dNp0[2];
        } else {
            calc.m_dNp0[0] = beamres::Section(r).m_dNp0[2];
        }
    }
    calc.SetData(d, m_pYYLCalc);
    const int status = calc.Calculate();
    const double demand = std::max({calc.m_dAsvs[0], calc.m_dAsvs[1], 0.0});
    beamres::TotalStirrups(r) = static_cast<float>(demand);

    CGuJin& stirrups = r.m_XuanJin.m_GuJin;
    XuanGuJin(beamres::TotalStirrups(r), stirrups.m_szPJ);
    CGangJin chosen;
    chosen.m_nType = GJ_STIRRUP;
    chosen.FromString(stirrups.m_szPJ);
    // The leg count comes from the member and has to be set before Area() is taken.
    chosen.n1 = d.m_nGJLegs;
    stirrups.m_dArea = chosen.Area();
    // Area per metre over 1000 mm and the width: 785 on a 300 mm width gives about 0.0026.
    stirrups.m_fRatio = d.m_fb > 0 ? static_cast<float>(stirrups.m_dArea / 1000 / d.m_fb) : 0.0f;
    return status;
}
