// The slab's outline forms that ask its segment for the bounding beams.

#include "piermodel/pdqw_ban.h"
#include "piermodel/pdqw_jiegouduan.h"

void CPDQWBan::GetBanZuoBiao(double& x1, double& y1, double& x2, double& y2) const {
    CPDQWLiang *zlS = nullptr, *zlE = nullptr, *hlS = nullptr, *hlE = nullptr;
    if (pJGD) pJGD->GetLiangOfBan(this, &zlS, &zlE, &hlS, &hlE);
    GetBanZuoBiao(zlS, zlE, hlS, hlE, x1, y1, x2, y2, pJGD ? pJGD->XHL : 0);
}

int CPDQWBan::CalAirSlabB() {
    if (!IsHollow() || !pJGD) return 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetBanZuoBiao(x1, y1, x2, y2);
    return CalAirSlabB(x1, y1, x2, y2);
}
