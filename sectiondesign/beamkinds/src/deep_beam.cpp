// Deep beams: tension bars only, with the horizontal distribution bars that
// the shear needs beside the assumed vertical ones, and their selection.

#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Turns the notation of the vertical distribution bars into the area per unit length that
// CallShenBeam passes to the shear design. An empty notation is accepted and leaves the stored
// value as it is.
int CLiangJMJiSuan::Get_ShenBeam_Asv() {
    CLiangJMData& d = *Data();
    if (d.m_strAsv.empty()) return 1;
    CGangJin bars;
    bars.m_nType = GJ_STIRRUP;
    // A notation without a diameter or a spacing gives no area.
    if (bars.FromString(d.m_strAsv) != 1 || !(bars.d1 > 0) || !(bars.s1 > 0)) {
        tell_error(0, "竖向分布筋Asv输入错误!");
        return 0;
    }
    // Two bars per spacing, one on each face: diameter 8 at 200 gives 2·50.27/200 = 0.503.
    d.m_fDeepWork = static_cast<float>(2 * (std::numbers::pi * bars.d1 * bars.d1 / 4) / bars.s1);
    return 1;
}

// Designs or checks a deep beam, depending on the calculation step. Step 3 checks and answers pass
// or fail, steps 0 and 2 design, and any other step returns 1 untouched. A design returns 0 for a
// bad bar notation and -10 when tension bars alone do not suffice.
int CLiangJMJiSuan::CallShenBeam(int, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    if (!Get_ShenBeam_Asv()) return 0;
    const bool bottomTension = d.m_fM > m_fTenLimit;
    const double as = bottomTension ? d.m_dAs[0] : d.m_dAs[1];
    const double as1 = bottomTension ? d.m_dAs[1] : d.m_dAs[0];
    // Grades and bar distances are ordered tension side first, which is why the moment can be
    // passed below as an absolute value.
    const int grades[2] = {d.m_nZJGrade[bottomTension ? 0 : 1], d.m_nZJGrade[bottomTension ? 1 : 0]};
    PJ_BEAM_Shen_GangGong2011& code = m_BeamShen;
    // Adding 0.5 rounds the distances to the nearest whole number, where a bare cast would turn
    // 42.9 into 42.
    code.Ini(d.m_fSpan, d.Get_CGrade(0), grades, d.m_nGJGrade, d.m_nOptionA, d.m_fRhoMinC, d.m_nLoadForm,
             d.m_fLambda, static_cast<int>(as + 0.5), static_cast<int>(as1 + 0.5));
    SetBotCustom(code);
    IniYYL(d.m_fM, code);
    code.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, d.m_fb, d.m_fh,
                   d.m_fDeepWork, d.m_nPosition, d.m_nOptionB);
    CBeamSectionResult& rec = beamres::Section(result);
    if (m_nCalStep == 3) {
        beamres::KsiOk(rec) = code.CheckKsi(beamres::Ksi(rec), beamres::Ksib(rec));
        double mu = 0;
        beamres::MuOk(rec) = code.CheckMu(mu);
        beamres::Mu(rec) = mu * 1e-6;
        return beamres::KsiOk(rec) && beamres::MuOk(rec) ? 1 : 0;
    }
    if (m_nCalStep != 0 && m_nCalStep != 2) return 1;

    using namespace beamres;
    int failed = 0;
    d.m_nPJMode = 1;
    code.Bent_DJ();
    // Over-reinforcement does not stop the design at once: shear is still designed and the results
    // stored, so the caller has figures to show along with the -10.
    if (code.bChaoXian1) {
        failed = 1;
        tell_error(0, "单筋不够,超筋!");
    }
    code.Sheer();
    // From area per mm to area per metre, the unit the calculation document prints.
    SideBars(result) = code.Av * 1000;
    BottomArea(result) = bottomTension ? code.As : 0.0f;
    TopArea(result) = bottomTension ? 0.0f : code.As;
    BottomTotal(result) = BottomArea(result);
    TopTotal(result) = TopArea(result);
    // These results do not arise in a deep beam; clearing them keeps values of an earlier
    // calculation from lingering.
    for (float& (*field)(CLiangJMResult&) :
         {&TotalStirrups, &ShearStirrups, &WebTorsionBars, &TorsionStirrups, &TopFlangeStirrups,
          &BottomFlangeStirrups, &TopFlangeBars})
        field(result) = 0;
    SideAs(result, 0) = d.m_dAs[0];
    SideAs(result, 1) = d.m_dAs[1];
    Bending(rec) = code.varWan;
    Shear(rec) = code.varJianNiu;
    if (failed) return -10;
    MuOk(rec) = code.bChaoXian1 ? 0 : 1;
    return 1;
}

// Selects bars for the demands in the working result and stores them in the given result. The
// status comes from the tension bars alone; with no demand it stays 1 and no bars are chosen. The
// distribution bars do not affect it.
int CLiangJMJiSuan::ShenBeamJMXuanJin(CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& w = m_WorkResult;
    CLiangXuanJinRes& sel = result.m_XuanJin;
    int status = 1;
    const int side = d.m_fM > m_fTenLimit ? 0 : 1;
    const double demand = beamres::SideTotal(w, side);
    // Compared in the single precision the demands were designed in.
    if (static_cast<float>(std::fabs(demand)) > m_fZero) {
        CZongJinOneEdge& edge = sel.m_OneEdge[side];
        status = XuanZongJin(static_cast<float>(std::fabs(demand)), d.Get_ZJGrade(side), d.m_nZJD[side],
                             d.m_nZJD[side], edge.m_szOneEdgePJ);
        // A side without a successful selection is marked inactive.
        edge.m_nActive = status != 0 ? 1 : 0;
    }
    const float ash = beamres::SideBars(w);
    if (std::fabs(ash) > m_fZero) XuanFenBuJin_Shen(ash, sel.m_YaoJin.m_szPJ);
    return status;
}
