// The operations the caisson slab and walls share: panel moments, bar
// diameters, effective reinforcement ratios, the worst cracks of a span
// and the governing reinforcement of a run of spans.

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include <materials/material_lookup.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/plate_tables.h"

// Turns plate pressures into moments and shears, picks a bar diameter for a required area, and
// condenses checked spans into governing records. None of these methods writes a member of the
// class: results go to the return value or to the caller's arrays, pointers and records.
// GetSpanWmax builds its maximum across repeated calls, so the records it fills must be reset
// before a new series, and it uses GetRoulte for faces out of tension. GetReinMax works on
// required areas only and therefore belongs before the choice of bars.
int CGRQWRCChenXiangGJ::CalSlabMV(int supportCase, double lx, double ly, double nu, const double q[2],
                                  double M[2][3], double V[2][2]) {
    const float a = static_cast<float>(lx);
    const float b = static_cast<float>(ly);
    const float mu = static_cast<float>(nu);
    const float q0 = static_cast<float>(q[0]);
    // The linear load is split into a uniform part q[0] and a triangle of the difference:
    // pressures 10 and 30 give 10 and 20. If q[1] is the smaller, the triangle part is negative.
    const float dq = static_cast<float>(q[1] - q[0]);
    const BEM_PLT uniform;
    const TAB_PLT3 triangle;
    float mx = 0, my = 0, mx0 = 0, my0 = 0;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
    double v[4] = {0, 0, 0, 0};
    int result = 0;
    if (supportCase == 0) {
        uniform.G4(a, b, q0, mu, mx, my, mx0, my0);
        // The triangle's edge 0 is the loaded (bottom) edge, edge 2 the top.
        triangle.G4(a, b, dq, t1, t2, t3, t5, t4);
        result = CMTJGJSFunction::Cal_V_4G_Ban(a, b, q[0], q[1], v);
    } else {
        uniform.J1_G3(a, b, q0, mu, mx, my, mx0, my0);
        triangle.J1_G3_S(a, b, dq, t1, t2, t3, t5);
        result = CMTJGJSFunction::Cal_V_3G1J_Ban(a, b, q[0], q[1], v);
    }
    M[0][0] = M[0][2] = mx0 + t3;
    // mu is applied here to the triangle's moments only; the uniform tables already receive it as
    // an argument.
    M[0][1] = mx + t1 + mu * t2;
    // Outside case 0 this edge carries no moment, and my0 then counts for the opposite edge alone.
    M[1][0] = supportCase == 0 ? t4 + my0 : 0.0f;
    M[1][1] = my + t2 + mu * t1;
    M[1][2] = t5 + my0;
    // The shear routine gives each direction's pair in the reverse order of V. The returned status
    // is that routine's alone.
    V[0][0] = v[1];
    V[0][1] = v[0];
    V[1][0] = v[3];
    V[1][1] = v[2];
    return result;
}

// Takes the first listed diameter whose area exceeds As, so the list's order decides the choice.
// If none does, the last positive entry is returned, and -1 if there is none.
int CGRQWRCChenXiangGJ::SelectDia(int steelGrade, double As, int barsPerMetre) {
    const std::string list = Get_GJZJ_String(steelGrade);
    int last = -1;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const int d = std::atoi(list.substr(start, end - start).c_str());
        start = end + 1;
        if (d <= 0) continue;
        last = d;
        // The comparison is strict. With 5 bars and As = 1000, 14 gives 769.7 and is passed over,
        // while 16 gives 1005.3 and is returned.
        if (barsPerMetre * d * d * std::numbers::pi / 4.0 > As) return d;
    }
    return last;
}

double CGRQWRCChenXiangGJ::GetRoulte(double cover, double As, double* ateGiven, double* ateOut) {
    // A given value replaces 2 * cover and is multiplied by 1000 as well. A cover of 50 gives
    // 100000, and As = 2000 then gives 0.02.
    const double ate = (ateGiven ? *ateGiven : 2.0 * cover) * 1000.0;
    if (ateOut) *ateOut = ate;
    // No effective area (a cover of 0 and none given): the lower limit.
    if (!(ate > 0.0)) return 0.01;
    const double rho = As / ate;
    if (rho < 0.01) return 0.01;
    if (rho > 0.1) return 0.1;
    return rho;
}

void CGRQWRCChenXiangGJ::GetSpanWmax(int group, int comb, int row, const double covers[2][2], double* ateGiven,
                                     CMTRCSpanRes& res, CMTRCSpanFinal& final, int signFlag) {
    if (row < 0 || row > 2) return;
    for (int k = 0; k < 3; ++k) {
        const CMTNeiLi_M& moment = res.m_M[k];
        const double M = row == 0 ? moment.m_dServiceShort : moment.m_dService[2];
        const bool face0Tension = signFlag == 0 ? M >= 0 : M < 0;
        for (int s = 0; s < 2; ++s) {
            const bool tension = s == 0 ? face0Tension : !face0Tension;
            const int index = CMTRCSpanFinal::CrackIndex(row, k, s);
            CMTCrackRes& kept = final.m_Crack[index];
            if (tension) {
                const CMTCrackRes& checked = res.m_Crack[3 * row + k];
                // Strictly smaller, so on equal widths the group and combination entered first
                // stay.
                if (kept.m_dWmax < checked.m_dWmax) {
                    kept = checked;
                    final.m_nCrackCraft[index] = group;
                    final.m_nCrackComb[index] = comb;
                }
            } else if (kept.m_dWmax <= 0.0) {
                // A face out of tension only shows its bars and ratio while no crack width is
                // held; a width found earlier is never overwritten here.
                const CMTReinRes& rein = final.m_Rein[k];
                kept.m_dAs = rein.m_dAsReal[s];
                kept.m_strRein = rein.m_strRein[s];
                kept.m_dRouTe = GetRoulte(covers[k == 1 ? 0 : 1][s], kept.m_dAs, ateGiven, &kept.m_dAte);
            }
        }
    }
}

CMTReinResBase CGRQWRCChenXiangGJ::GetReinMax(int mode, const std::vector<CMTRCSpanFinal>& spans, int* spanIndex,
                                              int* position) {
    CMTReinResBase out;
    if (spans.empty() || mode < 1 || mode > 3) return out;
    // The support between the first two spans needs two spans.
    if (mode == 3 && spans.size() < 2) return out;
    double largest[3][2] = {};
    int holder[3][2] = {};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (int p = 0; p < 3; ++p) {
            for (int f = 0; f < 2; ++f) {
                const double need = spans[i].m_Rein[p].m_dAsNeed[f];
                // Areas start at 0 and only a larger one replaces them, so the first span wins
                // ties and span 0 stands when nothing is required.
                if (need > largest[p][f]) {
                    largest[p][f] = need;
                    holder[p][f] = static_cast<int>(i);
                }
            }
        }
    }
    for (int f = 0; f < 2; ++f) {
        int span = 0, pos = 1;
        if (mode == 1) {
            span = holder[1][f];
        } else if (mode == 2) {
            // Equal supports resolve to position 2. The faces are decided separately, so the
            // result can combine two spans.
            const bool right = largest[0][f] <= largest[2][f];
            pos = right ? 2 : 0;
            span = holder[pos][f];
        } else {
            const bool second = spans[0].m_Rein[2].m_dAsNeed[f] <= spans[1].m_Rein[0].m_dAsNeed[f];
            span = second ? 1 : 0;
            pos = second ? 0 : 2;
        }
        if (spanIndex) spanIndex[f] = span;
        if (position) position[f] = pos;
        out.CopyReinResBySide(&spans[span].m_Rein[pos], f);
    }
    return out;
}
