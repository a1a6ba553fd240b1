// The capacity results of a 2011 column rule object copied into the column
// section result record; capacities are converted to kN and kN·m here.

#include <sectiondesign/section_result.h>

#include "sectiondesign/pj_column_2011.h"

void CColuSectionResult::CopyCapacityRes(const PJ_COLUMN_GangGong2011* rule) {
    if (!rule) return;
    m_dRuleA = rule->e;
    m_dCapacity1 = rule->Nu * 0.001;
    m_bFlags[2] = rule->solveOk;
    m_Doc.m_Items = rule->capacityDocs;
    m_dCapacity2 = rule->Mu * 1e-6;
    m_dRulePair[0] = rule->aitaRound;
    m_dRulePair[1] = rule->e0Round;
    m_dCapacity3 = rule->xi;
    m_dRuleB = rule->csi_b;
    m_dCapacity4 = rule->sigmaP;
    m_nCapacityCode = rule->capacityCase;
}
