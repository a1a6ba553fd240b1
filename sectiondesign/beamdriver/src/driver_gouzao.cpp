// Construction (detailing) rules of the driver: the minimum-reinforcement
// switch, the largest stirrup spacing, the default reinforcement and the
// hand-over of the member's user-defined materials to a code object.

#include <algorithm>
#include <cmath>

#include <drawpens/tb_env.h>
#include <materials/material_lookup.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// The flag reaches each of the five code objects through their common base, and m_bGouZao keeps
// the driver's own copy. A further code object must join this list, or its bMinPJ would not follow
// the switch.
void CLiangJMJiSuan::EnableGouZao(int flag) {
    for (PJ_BEAM_GangGong2011* code :
         {static_cast<PJ_BEAM_GangGong2011*>(&m_Beam), static_cast<PJ_BEAM_GangGong2011*>(&m_BeamI),
          static_cast<PJ_BEAM_GangGong2011*>(&m_BeamHL), static_cast<PJ_BEAM_GangGong2011*>(&m_BeamShen),
          static_cast<PJ_BEAM_GangGong2011*>(&m_BeamZM)})
        code->bMinPJ = flag;
    m_bGouZao = flag;
}

int CLiangJMJiSuan::Get_GJ_GouZaoMaxS(int, std::string*) {
    const CLiangJMData& d = *Data();
    const float h = d.m_fh;
    // For these two kinds the spacing follows depth alone and shear plays no part: h = 120 gives
    // 200, h = 160 gives 240, and from about 167 the cap of 250 holds.
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        if (h <= 150) return 200;
        return std::min(static_cast<int>(1.5f * h), 250);
    }
    Con_Prop con;
    d.Get_ConProp(0, con);
    const float h0 = static_cast<float>(h - d.m_dAs[0]);
    const double vc = 0.7 * PJ_BEAM_GangGong2011::Get_Betah(h0) * con.ft * d.m_fb * h0;
    // Shear counts by magnitude, with the factor 1000 bringing it to the unit of vc. A shear equal
    // to vc still takes the wider spacing, so h = 500 gives 300 at the limit and 200 above it.
    const bool high = std::fabs(d.m_fV) * 1000 > vc;
    if (h <= 300) return high ? 150 : 200;
    if (h <= 500) return high ? 200 : 300;
    if (h <= 800) return high ? 250 : 350;
    return high ? 300 : 400;
}

int CLiangJMJiSuan::SetDefPeiJin() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    // This must come before the copy below, because the restore at the end writes the copied
    // m_nGJS[1] back; that is how the new spacing survives the run.
    d.m_nGJS[1] = Get_GJ_GouZaoMaxS();

    // The copy is complete, but the restore goes field by field, so another field overridden below
    // needs its own restore line.
    const CLiangJMData kept = d;
    d.m_fM = d.m_fV = d.m_fT = 0;
    d.m_fMq = 0;
    d.m_fZeta = 1.2f;
    d.m_fAsFactor = 1.0f;
    d.m_nPJMode = 1;
    d.m_bCrack = 0;

    const int dT = G_TbEnv.dT;
    for (int side = 0; side < 2; ++side) {
        const int grade = d.m_CustomRC.m_bCustomZJ[side] ? d.m_CustomRC.m_ZJProp[side].n : d.m_nZJGrade[side];
        d.m_nZJDMin[side] = grade == 1 ? 8 : dT;
        // With dT = 12, grade 1 searches 8 to 10 and other grades 12 to 50, starting from the
        // lower end.
        d.m_nZJDMax[side] = grade == 1 ? dT - 2 : 50;
        d.m_nZJD[side] = d.m_nZJDMin[side];
    }
    const int gjGrade = d.m_CustomRC.m_bCustomGJ ? d.m_CustomRC.m_GJProp.n : d.m_nGJGrade;
    d.m_nGJD[0] = d.m_nGJD[1] = gjGrade == 1 ? 8 : dT;
    d.m_nGJD[2] = gjGrade == 1 ? dT - 2 : 50;
    d.m_nGJS[0] = 50;
    d.m_nGJS[1] = 500;
    d.m_nGJS[2] = 500;

    // The design mode is read first because assigning the fresh result would wipe it.
    const int mode = beamres::DesignMode(r);
    CLiangJMResult fresh;
    fresh.AttachData(&d);
    r = fresh;
    r.m_pData = &d;
    beamres::DesignMode(r) = mode;
    r.m_XuanJin.m_pJMData = &d;
    const int status = JiSuan_MianJi_XuanJin();
    // A failed run drops the selection only; control still falls through to the restore, since
    // leaving here would keep the member's loads at zero.
    if (status == 0) {
        r.m_XuanJin = CLiangXuanJinRes();
        r.m_XuanJin.m_pJMData = &d;
        r.m_nSelectNum = 0;
    }

    // Everything the run changed comes back except the spacing of step one.
    d.m_fM = kept.m_fM;
    d.m_fV = kept.m_fV;
    d.m_fT = kept.m_fT;
    d.m_fMq = kept.m_fMq;
    d.m_fZeta = kept.m_fZeta;
    d.m_fAsFactor = kept.m_fAsFactor;
    d.m_nPJMode = kept.m_nPJMode;
    d.m_bCrack = kept.m_bCrack;
    for (int side = 0; side < 2; ++side) {
        d.m_nZJDMin[side] = kept.m_nZJDMin[side];
        d.m_nZJD[side] = kept.m_nZJD[side];
        d.m_nZJDMax[side] = kept.m_nZJDMax[side];
    }
    for (int i = 0; i < 3; ++i) {
        d.m_nGJD[i] = kept.m_nGJD[i];
        d.m_nGJS[i] = kept.m_nGJS[i];
    }
    return status;
}

void CLiangJMJiSuan::SetBotCustom(PJ_BEAM_GangGong2011& code) {
    const CLiangJMData& d = *Data();
    const CCustomJMData& c = d.m_CustomRC;
    if (c.m_bCustomCon[0]) code.SetCustomCon(c.m_ConProp[0]);
    // Index 0 is the bottom face and 1 the top; a moment equal to m_fTenLimit counts as top
    // tension.
    const int tension = d.m_fM > m_fTenLimit ? 0 : 1;
    const int compression = 1 - tension;
    if (c.m_bCustomZJ[tension]) code.SetCustomReinZ(c.m_ZJProp[tension]);
    // Only fy1 is taken from the compression bars, and it is written after the tension bars so
    // that it stands whatever that call sets.
    if (c.m_bCustomZJ[compression]) code.fy1 = c.m_ZJProp[compression].fy1;
    if (c.m_bCustomGJ) code.SetCustomReinG(c.m_GJProp);
}

void CLiangJMJiSuan::SetCustomTemp(PJ_BEAM_GangGong2011& code) {
    const CLiangJMData& d = *Data();
    // Concrete and longitudinal bars come from the driver's own m_bCustom slots, without the
    // moment test of SetBotCustom; the stirrups still come from the section data.
    if (m_bCustom[0]) code.SetCustomCon(m_CustomCon);
    if (m_bCustom[1]) code.SetCustomReinZ(m_CustomZJ[0]);
    if (m_bCustom[2]) code.fy1 = m_CustomZJ[1].fy1;
    if (d.m_CustomRC.m_bCustomGJ) code.SetCustomReinG(d.m_CustomRC.m_GJProp);
}
