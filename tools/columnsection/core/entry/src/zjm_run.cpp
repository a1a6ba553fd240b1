// The column tool's run on a working copy of its data.

#include "columnsection/zjm_run.h"

#include <cmath>

#include <calcframe/messages.h>
#include <sectionkit/prestress_check.h>
#include <sectionkit/section_rules.h>

#include "columnsection/zjm_pages.h"

namespace {

// A quasi-permanent or characteristic value takes the sign of its design
// value.
template <class T>
void AlignWithDesign(double design, T& value) {
    if (design * value < -0.0001 && std::fabs(design) > 0.0001) value = -value;
}

// The section as the run designs it: a cast-in-place pile is round, sizes
// are whole millimetres, a ring keeps a 100 mm wall and a square keeps
// 50 mm around its hole.
void TakeSection(CZhuJMData& d) {
    if (d.nGouJianType == 1) d.nJMType = 1;
    switch (d.nJMType) {
        case 0: d.fB = std::trunc(d.fB), d.fH = std::trunc(d.fH); break;
        case 1: d.fD = std::trunc(d.fD); break;
        case 2: d.fD = std::trunc(d.fD), d.fd = std::trunc(d.fd); break;
        case 3: d.fB = std::trunc(d.fB), d.fH = std::trunc(d.fH), d.fD = std::trunc(d.fD); break;
        default: break;
    }
    if (d.nJMType == 2 && d.fd + 100 > d.fD) d.fd = d.fD - 100;
    if (d.nJMType == 3) {
        if (d.fD + 100 > d.fB) d.fB = d.fD + 100;
        if (d.fD + 100 > d.fH) d.fH = d.fD + 100;
    }
    // A round section has two stirrup legs.
    if (d.nJMType == 1) d.nGJZhiShu = 2;
}

// The crack width check as the run takes it: only a precast rectangle and
// a cast-in-place circle have one; the cover in whole millimetres and the
// quasi-permanent forces signed as their design values.
void TakeCrackWidth(CZhuJMData& d) {
    const bool crackable = (d.nJMType == 0 && d.nGouJianType == 0) || (d.nJMType == 1 && d.nGouJianType == 1);
    if (!crackable) d.bLieFeng = 0;
    if (!d.bLieFeng) return;
    d.fCover = std::trunc(d.fCover);
    AlignWithDesign(d.fN, d.fNq);
    AlignWithDesign(d.fM1, d.fMq);
    d.fMq2 = 0;
}

// The anticrack check of a prestressed column as the run takes it: its
// forces signed as their design values, the third load left out; the
// losses use the strength ratio at transfer.
void TakeAnticrack(CZhuJMData& d) {
    CColuYYLData& p = *d.pYYLData;
    p.m_dBaseStrengthRatio = p.m_dTransferRatio;
    if (d.bKangZhen || (p.m_nCrackGrade != 0 && p.m_nCrackGrade != 1)) return;
    AlignWithDesign(d.fN, p.m_dNk);
    AlignWithDesign(d.fM1, p.m_dMk);
    p.m_dLoad3 = 0;
    if (p.m_nCrackGrade == 1) {
        AlignWithDesign(d.fN, d.fNq);
        AlignWithDesign(d.fM1, d.fMq);
        d.fMq2 = 0;
    }
}

}  // namespace

void ApplyZjmRunRules(CZhuJMData& d) {
    d.bJianJS = 1;
    d.bZhengJMJS = 1;
    TakeSection(d);
    if (!zjmpage::PrestressAllowed(d)) d.bYYL = 0;
    const bool prestressed = d.bYYL && d.pYYLData;
    if (prestressed) TakeAnticrack(d);
    else TakeCrackWidth(d);
    sectionkit::FollowPrestress(d.bYYL, d.bLieFeng, d.bLieFengPJ);
    d.fM2 = 0;
    if (d.nJMType == 0 || d.nJMType == 3) {
        d.fV1 = 0;
    } else {
        d.fV2 = 0;
        if (d.nJMType != 1) d.fV1 = 0;
    }
    if (d.bKangZhen != 1) d.fKangZhenXS = 1;
    if (!(d.fN > -1e-6f && d.nGouJianType == 1)) d.fSGGYXS = 1;
    d.bFullMinPJ = 0;
}

int CZjmToolCalc::CheckData() {
    if (!m_pGiven) m_pGiven = Data();
    if (!m_pGiven) return CZhuJMJiSuan::CheckData();
    m_work = std::make_unique<CZhuJMData>(*m_pGiven);
    // The run's rules reach into the prestress record too: it gets a copy.
    m_workRecord.reset();
    if (m_pGiven->pYYLData) {
        m_workRecord = std::make_unique<CColuYYLData>(*m_pGiven->pYYLData);
        m_work->pYYLData = m_workRecord.get();
    }
    ApplyZjmRunRules(*m_work);
    SetData(m_work.get());
    if (CZhuJMResult* result = Result()) result->AttachData(m_work.get());
    if (m_work->bYYL && m_workRecord) {
        if (const std::string fault = sectionkit::PrestressRecordFault(*m_workRecord); !fault.empty()) {
            tell_error1(0, "%s，不计算!", fault.c_str());
            return 0;
        }
    }
    return CZhuJMJiSuan::CheckData();
}
