// Bar positions of the rows of a column section's four faces, for the
// section drawings.

#include <cmath>
#include <vector>

#include <drawpens/gang_jin.h>

#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

namespace zhujm_bar_positions {

struct Group {
    int count = 0;
    int diameter = 0;
};

Group ParseGroup(const std::string& notation) {
    CGangJin g;
    if (notation.empty() || g.FromString(notation) != 1) return {};
    return {std::max(g.n1, 0), static_cast<int>(g.d1)};
}

// Which of n positions take the second kind: m of them, spread evenly,
// the lower half rounded down and mirrored onto the upper half.
std::vector<bool> SecondKindSlots(int n, int m) {
    std::vector<bool> second(n, false);
    if (m <= 0) return second;
    if (n - m < 2) {
        // Fewer than two first-kind bars: they take the middle.
        for (int i = 0; i < n; ++i) second[i] = true;
        for (int i = 0; i < n - m; ++i) second[(n - 1) / 2 + i] = false;
        return second;
    }
    const double step = double(n - 1) / (m + 1);
    for (int j = 0; j < m / 2; ++j) {
        const int at = static_cast<int>(std::floor((j + 1) * step));
        second[at] = true;
        second[n - 1 - at] = true;
    }
    if (m % 2 == 1) second[(n - 1) / 2] = true;
    return second;
}

int Fill(CZongJinOneEdge& face, float half) {
    int filled = 0;
    for (int k = 0; k < CZongJinOneEdge::kRows; ++k) {
        CZongJinPai& row = face.m_Pai[k];
        row.m_Bars.clear();
        if (k >= face.m_nPaiNum) continue;
        const Group first = ParseGroup(row.m_szPJ1), second = ParseGroup(row.m_szPJ2);
        const int n = first.count + second.count;
        row.m_nNum = n;
        if (n == 0) continue;
        int secondD = second.diameter;
        if (second.count > 0 && second.diameter == first.diameter) CZhuXuanJinRes::SetVirtualD(first.diameter, secondD);
        const std::vector<bool> slots = SecondKindSlots(n, second.count);
        for (int i = 0; i < n; ++i) {
            const float at = n == 1 ? 0.0f : -half + 2 * half * i / (n - 1);
            row.m_Bars.push_back({slots[i] ? secondD : first.diameter, at});
        }
        filled += n;
    }
    return filled;
}

}  // namespace zhujm_bar_positions

namespace zbp = zhujm_bar_positions;

int CZhuJMResult::FillBarPositions() {
    if (!pData) return 0;
    const CZhuJMData& d = *pData;
    const float inset = fDrawCover + fDrawBarD / 2;
    const bool isI = d.nJMType == 4;
    const float top = (isI ? d.fBfT : d.fB) / 2 - inset, bottom = (isI ? d.fBfB : d.fB) / 2 - inset;
    const float side = d.fH / 2 - inset;
    return zbp::Fill(XuanJin.ZJShang, top) + zbp::Fill(XuanJin.ZJXia, bottom) + zbp::Fill(XuanJin.ZJZuo, side) +
           zbp::Fill(XuanJin.ZJYou, side);
}
