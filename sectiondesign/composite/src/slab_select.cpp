// Bar selection of slabs and composite slabs: bars and tendons at a spacing
// per metre, stirrups at a spacing; every selection is attempted.

#include <cmath>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

int CLiangJMJiSuan::DieHeBoardJMXuanJin(CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& w = m_WorkResult;
    CLiangXuanJinRes& sel = result.m_XuanJin;
    auto above = [&](double area) { return static_cast<float>(std::fabs(area)) > m_fZero; };
    int status = 1;
    if (above(BottomTotal(w)))
        status = XuanFenBuJin(static_cast<float>(std::fabs(BottomTotal(w))), d.Get_ZJGrade(0), d.m_nZJD[0],
                              sel.m_OneEdge[0].m_szOneEdgePJ);
    // Side 2, the top of the layer, belongs to composite slabs only.
    for (int side = 1; side < (d.IsComposite() ? 3 : 2); ++side) {
        const double area = SideTotal(w, side);
        if (!above(area)) continue;
        if (!XuanFenBuJin(static_cast<float>(std::fabs(area)), d.Get_ZJGrade(side), d.m_nZJD[side],
                          sel.m_OneEdge[side].m_szOneEdgePJ))
            status = 0;
    }
    if (d.m_bYYL && d.m_pYYLData) {
        const int placement = TendonPlacement(*Result());
        auto tendons = [&](int group, std::string& text) {
            const double area = TendonTotal(w, group);
            if (above(area) && !XuanFenBuJinYYL(static_cast<float>(std::fabs(area)), text)) status = 0;
        };
        if (placement == 0 || placement == 2) tendons(1, sel.m_TopYYL.m_szOneEdgePJ);
        if (placement == 1 || placement == 2) tendons(0, sel.m_BotYYL.m_szOneEdgePJ);
    }
    if (above(TotalStirrups(w))) XuanGuJin(std::fabs(TotalStirrups(w)), sel.m_GuJin.m_szPJ);
    return status;
}
