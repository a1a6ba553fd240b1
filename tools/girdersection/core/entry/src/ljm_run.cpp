// The beam tool's run on a working copy of its data.

#include "girdersection/ljm_run.h"

#include <sectionkit/section_rules.h>

#include "girdersection/ljm_pages.h"

void ApplyLjmRunRules(CLiangJMData& d) {
    if (!ljmpage::PrestressAllowed(d)) d.m_bYYL = 0;
    sectionkit::FollowPrestress(d.m_bYYL, d.m_bCrack, d.m_bCrackBack);
}

int CLjmToolCalc::CheckData() {
    if (!m_pGiven) m_pGiven = Data();
    if (!m_pGiven) return CLiangJMJiSuan::CheckData();
    m_work = std::make_unique<CLiangJMData>(*m_pGiven);
    ApplyLjmRunRules(*m_work);
    SetData(m_work.get());
    if (CLiangJMResult* result = Result()) result->AttachData(m_work.get());
    return CLiangJMJiSuan::CheckData();
}
