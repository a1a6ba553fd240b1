// The tendon part of a JTS 151-2011 beam filled from the member's prestress
// input.

#include "sectiondesign/pj_beam_2011.h"

namespace {

struct CaseChoice {
    int yylCase;
    int noMin;
};

// Case code and minimum suppression by tendon placement type and the face
// in tension.
CaseChoice ChooseCase(int type, bool lowerTension) {
    switch (type) {
    case 0: return lowerTension ? CaseChoice{3, 2} : CaseChoice{4, 1};
    case 1: return lowerTension ? CaseChoice{4, 1} : CaseChoice{3, 2};
    default: return CaseChoice{2, 3};
    }
}

}  // namespace

void PJ_BEAM_GangGong2011::IniYYLData(const CBeamYYLData* data, int lowerTension, int type,
                                      double value) {
    bUseSigp0 = lowerTension;
    if (data && data->m_nContent > 0 && type >= 0) {
        dYYLArg = value;
        iYYLCase = data->m_nContent;
        iZhangLa = data->m_nMethod;
        data->Get_Rein_Prop(propP);

        const int tensionSide = lowerTension ? 0 : 1;
        const int otherSide = 1 - tensionSide;
        sigma_con = data->GetSigmacon(tensionSide, propP.fyk);
        sigma_con1 = data->GetSigmacon(otherSide, propP.fyk);
        const double* losses = data->m_bTotalLossGiven ? data->m_dTotalLoss : data->m_dMinLoss;
        sigma_l = losses[tensionSide];
        sigma_l1 = losses[otherSide];

        if (type <= 2) {
            const CaseChoice choice = ChooseCase(type, lowerTension != 0);
            iYYLCase = choice.yylCase;
            iNoMin = choice.noMin;
        }

        // The lower ordinary bars are refilled by the caller before every
        // design, so they never feed the tension bars of a lower-tension
        // section nor the compression bars of an upper-tension one.
        ap = data->m_dap[tensionSide];
        ap1 = data->m_dap[otherSide];
        const double tensionTendons = data->m_dAp[tensionSide];
        const double compressionTendons = data->m_dAp[otherSide];
        const double tensionBars = lowerTension ? 0.0 : data->m_dAs[1];
        const double compressionBars = lowerTension ? data->m_dAs[1] : 0.0;

        if (iYYLCase == 1 || iYYLCase == 3) Ap = tensionTendons;
        if (iYYLCase == 1 || iYYLCase == 4) Ap1 = compressionTendons;
        if (iYYLCase == 2 || iYYLCase == 4) As = static_cast<float>(tensionBars);
        if (iYYLCase == 2 || iYYLCase == 3) As1 = static_cast<float>(compressionBars);
        sigp0_fpy1 = GetSigmap0y() - propP.fy1;
    } else {
        iYYLCase = 0;
        iNoMin = 0;
        sigp0_fpy1 = 0;
    }
    Ksaib = JS_csi_b();
    default_max_PJ();
}
