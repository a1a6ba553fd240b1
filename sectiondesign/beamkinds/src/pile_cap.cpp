// Pile caps: bending only, tension bars only, one bar-centroid distance.

#include <cmath>

#include <calcframe/messages.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Designs a pile cap for bending as a singly reinforced section, then selects bars for each face.
// The sign of the moment picks the tension face, which receives the whole steel area while the
// other gets zero. An over-reinforced section is reported and returns -10, but its results are
// still stored. Selection reads its demands from m_WorkResult and writes the bar text into the
// result passed in.
int CLiangJMJiSuan::CallZhuangMao(CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    // The tension face's grade goes first, so the pair swaps when the top is in tension.
    const int grades[2] = {d.m_nZJGrade[bottomTension ? 0 : 1], d.m_nZJGrade[bottomTension ? 1 : 0]};
    PJ_BEAM_ZhuangMao_GangGong2011& code = m_BeamZM;
    code.Ini(d.Get_CGrade(0), grades, d.m_nGJGrade, d.m_nOptionA, static_cast<int>(d.m_dAs[0] + 0.5));
    SetBotCustom(code);
    // The moment's sign is already spent on choosing the face; 1e6 turns kN·m into N·mm.
    code.set_value(std::fabs(d.m_fM) * 1e6f, d.m_fb, d.m_fh, d.m_nOptionB);
    int failed = 0;
    code.Bent_DJ();
    if (code.bChaoXian1) {
        failed = 1;
        tell_error(0, "单筋不够,超筋!");
    }
    using namespace beamres;
    BottomArea(result) = bottomTension ? code.As : 0.0f;
    TopArea(result) = bottomTension ? 0.0f : code.As;
    BottomTotal(result) = BottomArea(result);
    TopTotal(result) = TopArea(result);
    for (float& (*field)(CLiangJMResult&) :
         {&TotalStirrups, &ShearStirrups, &SideBars, &WebTorsionBars, &TorsionStirrups, &TopFlangeStirrups,
          &BottomFlangeStirrups})
        field(result) = 0;
    SideAs(result, 0) = d.m_dAs[0];
    SideAs(result, 1) = d.m_dAs[1];
    Bending(Section(result)) = code.varWan;
    return failed ? -10 : 1;
}

int CLiangJMJiSuan::ZhuangMaoJMXuanJin(CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& w = m_WorkResult;
    CLiangXuanJinRes& sel = result.m_XuanJin;
    int status = 1;
    for (int side = 0; side < 2; ++side) {
        const double demand = beamres::SideTotal(w, side);
        // Compared in the single precision the demands were designed in.
        if (!(static_cast<float>(std::fabs(demand)) > m_fZero)) continue;
        const int ok = XuanZongJin(static_cast<float>(std::fabs(demand)), d.Get_ZJGrade(side), d.m_nZJD[side],
                                   d.m_nZJD[side], sel.m_OneEdge[side].m_szOneEdgePJ);
        // A failed side clears the status, yet the loop still selects bars for the other side.
        if (ok == 0) status = 0;
    }
    return status;
}
