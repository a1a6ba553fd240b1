/*
 * Sums the rows' compressions, (e1 - e2) * thickness / (1 + e1), and scales by ms; GetCur first
 * weights each row by its m_dUrz1.
 */
#include "gravitychecks/chen_jiang.h"

double CMTChenJiangResOne::GetChenJiang() const { return (m_de1 - m_de2) * m_dHou / (1 + m_de1); }

double CMTChenJiangRes::GetFinal(double ms) const {
    double sum = 0.0;
    for (const CMTChenJiangResOne& row : m_aRes) sum += row.GetChenJiang();
    return ms * sum;
}

double CMTChenJiangRes::GetCur(double ms) const {
    double sum = 0.0;
    for (const CMTChenJiangResOne& row : m_aRes) sum += row.GetChenJiang() * row.m_dUrz1;
    return ms * sum;
}
