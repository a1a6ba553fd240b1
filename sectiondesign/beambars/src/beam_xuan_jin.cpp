/*
 * Answers spacing and capacity questions for a row of beam bars and keeps a bounded list of
 * schemes ordered by row-1 area. JinJu supplies the clear spacing on which the width and capacity
 * calculations rest; GetMaxAsOnePai combines those capacities over the parts of a row. The scheme
 * list belongs to the owner and is edited in place.
 */
#include "sectiondesign/beam_xuan_jin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <sectiondesign/bar_select.h>

int CBeamXuanJin::JinJu(int d, int bottom) {
    // A bottom bar of 20 needs 25 and one of 32 needs 32; elsewhere 25 gives trunc(37.5) = 37.
    if (bottom) return std::max(d, 25);
    return std::max(static_cast<int>(1.5 * d), 30);
}

int CBeamXuanJin::FindD(int d) const {
    const auto it = std::find(m_DList.begin(), m_DList.end(), d);
    return it == m_DList.end() ? -1 : static_cast<int>(it - m_DList.begin());
}

int CBeamXuanJin::GenShu(float As, int d, int ceiling) const { return CFangAn::GenShu(As, d, ceiling); }

float CBeamXuanJin::LiangKuan(float As, int d, float side, int bottom, int ceiling) const {
    const int n = GenShu(As, d, ceiling);
    const int s = JinJu(d, bottom);
    return static_cast<float>(n * d) + 2.0f * side + static_cast<float>((n - 1) * s);
}

float CBeamXuanJin::ZhiJin(float As, int n) const { return std::sqrt(4.0f * As / (static_cast<float>(n) * std::numbers::pi_v<float>)); }

int CBeamXuanJin::GetMaxNum(int d1, int d, float width, int bottom) const {
    const int s = JinJu(std::max(d1, d), bottom);
    // Takes off half of both outer bars and one closing gap, so a further bar costs d + s. For
    // width 200, bottom bars of 20 and s = 25, 155 / 45 gives 3.
    const float x = width - static_cast<float>(d1) - static_cast<float>(s);
    if (x < 0.0f) return -1;
    return static_cast<int>(x / static_cast<float>(d + s));
}

float CBeamXuanJin::GetMaxAsOnePai(float widths[3], int bottom) const {
    const bool rectangle = m_JMData.m_nShape == 0;
    // The central part must take a bar for three legs and two for four.
    auto centralServesLegs = [&](int central) {
        if (rectangle) return true;
        if (m_nLegs == 3) return central >= 1;
        if (m_nLegs == 4) return central >= 2;
        return true;
    };
    float best = 0.0f;
    for (auto it = m_DList.rbegin(); it != m_DList.rend(); ++it) {
        const int d = *it;
        const float area = sectiondesign::barlists::BarArea(static_cast<float>(d));
        const int m1 = GetMaxNum(d, d, widths[1], bottom);
        const int m2 = GetMaxNum(d, d, widths[2], bottom);
        if (!centralServesLegs(m1)) continue;
        if (widths[0] != 0.0f) {
            const int m0 = GetMaxNum(d, d, widths[0], bottom);
            // Adds the four boundary bars, or three below without a left part. A capacity of 0 is
            // valid; -1 rules the diameter out.
            if (m0 >= 0 && m1 >= 0 && m2 >= 0) best = std::max(best, static_cast<float>(m0 + m1 + m2 + 4) * area);
        } else if (m1 >= 0 && m2 >= 0) {
            best = std::max(best, static_cast<float>(m1 + m2 + 3) * area);
        }
    }
    return best;
}

int CBeamXuanJin::AddOneFangAn(const CFangAn* scheme, int maxCount) {
    if (!m_pFangAn || !scheme) return 0;
    std::vector<CFangAn>& list = *m_pFangAn;
    if (scheme->m_Pai1.Total() <= maxCount) {
        // Inserting before the first strictly larger area keeps the list ascending and puts equal
        // schemes behind earlier ones.
        const auto larger = std::find_if(list.begin(), list.end(), [&](const CFangAn& s) {
            return s.m_Pai1.m_fAs > scheme->m_Pai1.m_fAs;
        });
        list.insert(larger, *scheme);
    }
    // Drops one entry past the limit per call, the largest area if the list was within it before.
    if (m_nFangAnMax >= 0 && list.size() > static_cast<std::size_t>(m_nFangAnMax))
        list.erase(list.begin() + m_nFangAnMax);
    return 1;
}
