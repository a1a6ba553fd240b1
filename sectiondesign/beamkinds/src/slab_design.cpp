// Slabs: a strip one metre wide designed with the beam code object (or the
// I-section object for an I-coded slab), bending and shear, and the check of
// given bars in the capacity pass.

#include <cmath>

#include <calcframe/messages.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

int CLiangJMJiSuan::CallPuTongBoard(int beamType, int jmType, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    TakeMaterials(d.m_fM > m_fTenLimit);
    int failed = 0;
    int status = 0;
    PJ_BEAM_GangGong2011* code = &m_Beam;
    if (jmType == 1) {
        float webHeight = 0;
        status = CalBeamIJS(failed, webHeight, beamType, 1, result);
        code = &m_BeamI;
    } else {
        status = CalBoardJS(failed, 0, beamType, jmType, result);
    }
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        using namespace beamres;
        BottomTotal(result) = BottomArea(result);
        TopTotal(result) = TopArea(result);
        if (d.m_bYYL && d.m_pYYLData) {
            TendonTotal(result, 0) = TendonArea(result, 0);
            TendonTotal(result, 1) = TendonArea(result, 1);
        }
        TotalStirrups(result) = 0;
        SideBars(result) = 0;
        for (float& (*field)(CLiangJMResult&) :
             {&WebTorsionBars, &TorsionStirrups, &TopFlangeBars, &BottomFlangeBars, &TopFlangeStirrups,
              &BottomFlangeStirrups})
            field(result) = 0;
        SideAs(result, 0) = d.m_dAs[0];
        SideAs(result, 1) = d.m_dAs[1];
        Bending(Section(result)) = code->varWan;
        Shear(Section(result)) = code->varJianNiu;
        CapacityVu(result) = static_cast<float>(code->CalVu(0));
        TotalStirrups(result) = ShearStirrups(result);
    }
    return failed ? -10 : status;
}

int CLiangJMJiSuan::CalBoardJS(int& failed, int stage, int beamType, int jmType, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    const float as = static_cast<float>(bottomTension ? d.m_dAs[0] : d.m_dAs[1]);
    const float as1 = static_cast<float>(bottomTension ? d.m_dAs[1] : d.m_dAs[0]);
    double grade = d.Get_CGrade(0);
    if (d.m_bYYL && d.m_pYYLData) grade *= d.m_pYYLData->m_dStageRatio[stage];
    m_Beam.Ini(grade, m_nZJGrade[0], m_nZJGrade[1], d.m_nGJGrade, d.m_nOptionA, d.m_fRhoMinC, d.m_nLoadForm,
               d.m_fLambda, as, as1, static_cast<BEAM_TYPE>(beamType), static_cast<GouJianJM_TYPE>(jmType));
    SetCustomTemp(m_Beam);
    IniYYL(d.m_fM, m_Beam);
    m_Beam.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, d.m_fb, d.m_fh,
                     d.m_nPosition, d.m_fZeta, d.m_nOptionB);
    const bool composite = d.IsComposite();

    // The slab input offers single reinforcement only; a file that carries
    // the double option is designed as single too.
    double minArea = 0;
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        m_Beam.Bent_DJ();
        // The member's minimum percentage, as the object holds it.
        if (m_Beam.bMinPJ) minArea = static_cast<double>(m_Beam.rou_min_ya) * d.m_fb * d.m_fh;
        if (m_Beam.bChaoXian1) {
            failed = 1;
            tell_error(0, "单筋不够,超筋!");
        }
    }
    // Slabs count no bent-up bars; none of an earlier beam stays.
    m_Beam.bAsb = 0;
    m_Beam.Vsb = 0;
    m_Beam.Sheer();
    beamres::ShearStirrups(result) = m_Beam.Av * 1000;
    JsToResultBeam(0, m_Beam, result);
    // The compression side of a single design takes the slab's minimum.
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        if (bottomTension)
            beamres::TopArea(result) = static_cast<float>(minArea);
        else
            beamres::BottomArea(result) = static_cast<float>(minArea);
    }
    if (m_nCalStep != 3) return 1;

    // The top of a composite stage is the top of its cast-in-place layer.
    const int topSide = composite && stage == 0 ? 2 : 1;
    return CheckGivenBars(m_Beam, stage, topSide, result);
}
