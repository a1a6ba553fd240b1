#pragma once
// A calculation object with the prestress parameters and nothing of a
// member: the section quantities a member supplies are not asked for here.

#include "support/block_holder.h"
#include "tendoncalc/yyl.h"

namespace tendoncalc::testing {

struct YylCalc : CYYL_2011 {
    int Get_YYLGJ_Ap() override { return 1; }
    int Get_FYYLGJ_As() override { return 1; }
    int Get_HuanSuan_A0() override { return 1; }
    int Get_JingJM_An() override { return 1; }
    int Get_JM_CanShu(double&, double&) override { return 1; }

    // The parameters in the members' order: concrete, steel, control stress.
    void Prepare(CYYLData_2011& data) {
        Get_Con_CanShu(data);
        Get_GJ_CanShu(data);
        Get_sigcon(data);
        Get_fcu(data);
    }
};

}  // namespace tendoncalc::testing
