// The column tool's run on a working copy of its data.

#include "columnsection/zjm_run.h"

#include <sectionkit/section_rules.h>

#include "columnsection/zjm_pages.h"

void ApplyZjmRunRules(CZhuJMData& d) {
    d.bJianJS = 1;
    d.bZhengJMJS = 1;
    if (!zjmpage::PrestressAllowed(d)) d.bYYL = 0;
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
    ApplyZjmRunRules(*m_work);
    SetData(m_work.get());
    if (CZhuJMResult* result = Result()) result->AttachData(m_work.get());
    return CZhuJMJiSuan::CheckData();
}
