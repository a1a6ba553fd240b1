// The driver's check of given reinforcement: the input of the capacity
// checker from the member and its bar selection, and the two messages.

#include <cmath>

#include <calcframe/messages.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Runs the capacity check on the bars selected for a beam and reports the bending outcome.
// BeamJMChengZai finds the tension side from the moment, maps the section shape to a checker type,
// and calls the checker in a fixed order: input first, then flexure, then shear. Its callers pass
// references into the stored result, so the capacities are kept there before the messages read Mu
// back. The return value is 1 on every path and tells nothing about whether the beam passes.
int CLiangJMJiSuan::BeamJMChengZai(CLiangXuanJinRes selection, float& Mu, float& Vu, float& Tu) {
    CLiangJMData& d = *Data();
    Mu = Vu = Tu = 0;
    const bool bottom = d.m_fM > m_fTenLimit;
    // Index 0 is the bottom and 1 the top. A moment not above m_fTenLimit puts the tension at the
    // top.
    const int t = bottom ? 0 : 1;
    const int c = 1 - t;
    // The selection arrives by value, so binding it here leaves the stored one alone.
    selection.m_pJMData = &d;
    selection.Get_A_as_Beam(beamres::TendonPlacement(*Result()));

    ChengZaiInput in;
    const int b = static_cast<int>(d.m_fb);
    const int bottomFlange[2] = {static_cast<int>(d.m_fbf), static_cast<int>(d.m_fhf)};
    const int topFlange[2] = {static_cast<int>(d.m_fbf1), static_cast<int>(d.m_fhf1)};
    const int none[2] = {b, 0};
    const int* flanges[2] = {none, none};  // bottom, top
    switch (d.m_nShape) {
        case 0: in.nType = 1; break;
        case 2:
        case 7:
            // Type 2 drops the tension flange in Ini_ChengZai, so with tension at the top such a
            // section is checked as its web alone.
            in.nType = 2;
            flanges[1] = topFlange;
            break;
        case 1:
            in.nType = 3;
            flanges[0] = bottomFlange;
            flanges[1] = topFlange;
            break;
        case 3:  // the inverted T has the geometry of shape 6
        case 6:
            in.nType = 3;
            flanges[0] = bottomFlange;
            break;
        default:
            // The capacities keep the zeros set at the start.
            tell_error(0, "此截面形状暂不支持承载力验算");
            return 1;
    }
    const int* tension = flanges[t];
    const int* compression = flanges[c];
    in.b = b;
    in.h = static_cast<int>(d.m_fh);
    in.bfLa = tension[0], in.hfLa = tension[1];
    in.bfYa = compression[0], in.hfYa = compression[1];
    in.nConGrade = d.m_nConGrade;
    in.as = static_cast<int>(selection.m_OneEdge[t].m_fas);
    in.as1 = static_cast<int>(selection.m_OneEdge[c].m_fas);
    in.nZJGradeLa = d.m_nZJGrade[t];
    in.nZJGradeYa = d.m_nZJGrade[c];
    in.nGJGrade = d.m_nGJGrade;
    const CGuJin& stirrups = selection.m_GuJin;
    // No stirrups selected: no spacing and no area.
    in.s = stirrups.m_dArea > 0 ? stirrups.m_nS : 0;
    // Turns an area per metre into the area at one spacing: 1005 mm²/m at 100 mm gives 100.5 mm².
    in.Asv = static_cast<float>(stirrups.m_dArea * in.s / 1000);
    in.As = static_cast<float>(selection.m_OneEdge[t].m_dArea);
    in.As1 = static_cast<float>(selection.m_OneEdge[c].m_dArea);
    in.nKangZhen = d.m_nOptionA;
    in.bKangZhenCheck = d.m_nOptionB;
    in.nPosition = d.m_nPosition;

    m_ChengZai.Ini_ChengZai(in);
    SetBotCustom(m_ChengZai);
    if (in.nType == 1) {
        m_ChengZai.Bent_ChengZai_JX();
        m_ChengZai.Sheer_ChengZai();
    } else {
        m_ChengZai.Bent_ChengZai_T();
        m_ChengZai.Sheer_ChengZai_T();
    }
    // From N·mm to kN·m, and below from N to kN. Tu stays 0, as no torsion is checked.
    Mu = static_cast<float>(m_ChengZai.m_dMu / 1e6);
    Vu = static_cast<float>(m_ChengZai.m_dVu / 1000);
    return 1;
}

int CLiangJMJiSuan::ChengZaiLi_JiSuan() {
    CLiangJMResult& r = *Result();
    BeamJMChengZai(r.m_XuanJin, beamres::CapacityMu(r), beamres::CapacityVu(r), beamres::CapacityTu(r));
    tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m", beamres::CapacityMu(r));
    return 1;
}

int CLiangJMJiSuan::ChengZaiLi_YanSuan() {
    CLiangJMResult& r = *Result();
    BeamJMChengZai(r.m_XuanJin, beamres::CapacityMu(r), beamres::CapacityVu(r), beamres::CapacityTu(r));
    // Capacity has no sign, so a moment with tension at the top is compared by its size.
    const double M = std::fabs(Data()->m_fM);
    const double mu = beamres::CapacityMu(r);
    // A shortfall within rounding (1e-6·|M|) counts as satisfied.
    if (M - mu > 1e-6 * M)
        tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m < 设计弯矩M=%.2fkN.m\n 不满足!!!\n", mu, M);
    else
        tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m > 设计弯矩M=%.2fkN.m\n 满足!\n", mu, M);
    return 1;
}
