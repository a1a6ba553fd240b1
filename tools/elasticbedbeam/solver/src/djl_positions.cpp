// The crane positions of a calculation: crane M1 walks its range in steps;
// for each of its places crane M2 walks from behind it to its own end.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"

namespace {

// Below this step the walk is refused: a step of 0 or less never ends.
constexpr float kLeastCraneStep = 0.001f;
// The wheel results a run may keep in memory: positions × sections × 28 bytes.
constexpr std::uint64_t kPositionResultBytes = 1ull << 30;

double CraneLength(const CDJLMenJi& crane) {
    const std::size_t wheels = std::min(crane.m_aLun.size(), static_cast<std::size_t>(std::max(crane.m_nLunShu, 0)));
    double length = 0.0;
    for (std::size_t k = 0; k < wheels; ++k) length += crane.m_aLun[k].m_fX1;
    return length;
}

}  // namespace

std::int64_t CDJLData::WalkPositions(const std::function<void(float, float)>& visit, std::int64_t most) const {
    const int cranes = std::min<int>(m_nNumMenJi, static_cast<int>(m_aMenJi.size()));
    if (cranes <= 0) return 0;
    double T = 0.0;
    for (const auto& span : m_aKua) T += span->m_fLen;
    const double g = m_cCanShu.m_fStep, d = m_fMinDist;
    const CDJLMenJi& m1 = m_aMenJi[0];
    const double s1 = m1.m_bLeft ? m1.m_fLeft : 0.0;
    const double e1 = m1.m_bRight ? T - m1.m_fRight : T;
    const double W1 = CraneLength(m1);
    double s2 = s1, e2 = T;
    if (cranes == 2) {
        const CDJLMenJi& m2 = m_aMenJi[1];
        s2 = m2.m_bLeft ? m2.m_fLeft : s1;
        e2 = m2.m_bRight ? T - m2.m_fRight : T;
    }
    // Each place is its start plus a whole number of steps, never a sum of
    // steps: a sum stops growing once the step falls below its precision.
    constexpr double kEndTolerance = 1e-5;
    std::int64_t count = 0;
    for (std::int64_t i = 0; count < most; ++i) {
        const double x1 = s1 + static_cast<double>(i) * g;
        if (i > 0 && !(x1 - e1 < kEndTolerance)) break;
        const double first = std::max(x1 + W1 + d, s2);
        for (std::int64_t j = 0; count < most; ++j) {
            const double x2 = first + static_cast<double>(j) * g;
            if (j > 0 && !(cranes == 2 && x2 - e2 < kEndTolerance)) break;
            visit(static_cast<float>(x1), static_cast<float>(x2));
            ++count;
        }
    }
    return count;
}

int CDJLData::CalcPositions() {
    m_vPos.clear();
    if (std::min<int>(m_nNumMenJi, static_cast<int>(m_aMenJi.size())) <= 0) return 1;
    if (!(m_cCanShu.m_fStep >= kLeastCraneStep)) {
        tell_error1(300, "移动荷载的步长%.6gm小于0.001m，终止计算!", m_cCanShu.m_fStep);
        return 0;
    }
    std::uint64_t sections = 0;
    for (const auto& span : m_aKua) sections += span->m_aPos.size();
    const std::uint64_t perPosition = std::max<std::uint64_t>(sections, 1) * sizeof(float) * 7;
    const auto fit = static_cast<std::int64_t>(kPositionResultBytes / perPosition);
    const std::int64_t positions = WalkPositions([](float, float) {}, fit + 1);
    if (positions > fit) {
        tell_error1(300, "移动荷载位置超过%lld个，结果所需内存超过1GB，请增大步长!", static_cast<long long>(fit));
        return 0;
    }
    m_vPos.reserve(static_cast<std::size_t>(positions));
    WalkPositions([&](float x1, float x2) { m_vPos.emplace_back(x1, x2); });
    return 1;
}
