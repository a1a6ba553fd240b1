#pragma once
// What the deck-slab tests share: the 4 × 4 m test slab, its plate
// rigidity and the vertical reactions of a solved case.

#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace deck_slab_support {

inline constexpr double kSide = 4.0, kThick = 0.1, kE = 3e7, kNu = 0.3;
inline constexpr double kRigidity = kE * kThick * kThick * kThick / (12 * (1 - kNu * kNu));

// 4 × 4 m, t 0.1, E 3e7 kN/m², ν 0.3, division 0.25, every edge `code`.
inline void SetTestSlab(CJuXingBanJSFem& s, int code, int thin) {
    s.m_fLx = s.m_fLy = kSide;
    s.m_fThick = kThick;
    s.m_fE = kE;
    s.m_fMju = kNu;
    s.m_fDivLen = 0.25;
    s.m_bThin = thin;
    for (int& c : s.m_nYS) c = code;
}

// The sum of the vertical reactions of the supported nodes in one case
// (loads act downwards: the sum is minus the load).
inline double ReactionSum(CJuXingBanJSFem& s, int loadCase) {
    CFemEasyH2D& fem = *s.m_pFem;
    std::vector<double> factors(static_cast<std::size_t>(fem.GetLoadCaseNum()), 0.0);
    factors[static_cast<std::size_t>(loadCase)] = 1.0;
    fem.Out_Disp(factors.data());
    double sum = 0;
    for (const auto& node : fem.m_nodes) {
        if (!node->IsZhiZuo()) continue;
        double reaction[kFemMaxNodeFreedoms] = {};
        fem.GetNodeZhiFanLi(node->m_nNum, reaction);
        sum += reaction[0];
    }
    return sum;
}

}  // namespace deck_slab_support
