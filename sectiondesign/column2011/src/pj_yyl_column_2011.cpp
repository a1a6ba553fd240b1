// The prestressing part of a 2011 column, taken from the prestress input.

#include <sectiondesign/yyl_data.h>

#include "sectiondesign/pj_column_2011.h"

// Without a record or with a count of zero only iYYLCase is reset; the other prestress fields keep
// their earlier values.
void PJ_YYLColumn_GangGong2011::IniYYLData(const CColuYYLData* data, double minAp) {
    if (!data || data->m_nNum <= 0) {
        iYYLCase = 0;
        return;
    }
    iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    iZhangLa = data->m_nMethod;
    // Must come first: the strengths in propP are used for sigma_con and sigmaP0Fpy below.
    data->Get_Rein_Prop(propP);
    sigma_con = data->GetSigmacon(propP.fyk);
    sigma_l = data->m_bTotalLossGiven ? data->m_dTotalLoss : data->m_dMinLoss;
    sigmaP0Fpy = GetSigmap0() - propP.fy1;
    ratioAsAp = 0;
    ap = ap1 = data->m_dap;
    dYYLArg = minAp;
}
