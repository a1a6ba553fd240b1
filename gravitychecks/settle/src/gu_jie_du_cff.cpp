#include <algorithm>
#include <new>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include "gravitychecks/consolidation.h"

namespace {

// Time steps tried from the longest, s.
constexpr double kCffSteps[] = {86400, 43200, 28800, 21600, 3600, 1800, 1200, 600, 300, 180,
                                120,   60,    30,    20,    10,   5,    3,    2,   1};
constexpr int kCffMessage = 100;

}  // namespace

CGuJieDuJiSuan_CFF::CGuJieDuJiSuan_CFF() {
    m_dCengH.fill(5.0);
    m_dCengCv.fill(1.5e-7);
}

int CGuJieDuJiSuan_CFF::UsedCeng() const { return std::clamp(m_nCeng, 1, kMaxCeng); }

double CGuJieDuJiSuan_CFF::Get_Cv(int node) const {
    const double depth = node * m_dDz;
    double sum = 0.0;
    for (int i = 0; i < UsedCeng(); ++i) {
        sum += m_dCengH[static_cast<std::size_t>(i)];
        if (sum > depth) return m_dCengCv[static_cast<std::size_t>(i)];
    }
    return m_dCengCv[static_cast<std::size_t>(UsedCeng() - 1)];
}

int CGuJieDuJiSuan_CFF::Prepare_Pz() {
    if (m_nJieDian < 2) return 0;
    m_dHAll = 0.0;
    for (int i = 0; i < UsedCeng(); ++i) m_dHAll += m_dCengH[static_cast<std::size_t>(i)];
    try {
        m_pP.assign(static_cast<std::size_t>(m_nJieDian), 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    m_dT = 0.0;
    m_dDz1 = 1.0 / (m_nJieDian - 1);
    m_dDz = m_dHAll / (m_nJieDian - 1);
    return 1;
}

int CGuJieDuJiSuan_CFF::Prepare_Uz() {
    if (m_nJieDian < 2 || m_pP.size() != static_cast<std::size_t>(m_nJieDian)) return 0;
    const std::size_t nodes = m_pP.size();
    try {
        m_pU.assign(nodes, 0.0);
        m_pU0 = m_pP;
        m_pCv.assign(nodes, 0.0);
        m_pUz.assign(nodes, 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    double dtMax = 1e20;
    for (std::size_t j = 0; j < nodes; ++j) {
        const int node = static_cast<int>(j);
        m_pCv[j] = (Get_Cv(node + 1) + Get_Cv(node)) / 2 / (m_dHAll * m_dHAll);
        dtMax = std::min(dtMax, m_dDz1 * m_dDz1 * 0.5 / std::max(m_pCv[j], 1e-10));
    }
    if (dtMax < 1) {
        tell_error1(kCffMessage, "判别收敛的时间间隔小于1秒，可能是输入\n的土层太薄或固结系数太大，一般对计算结果无影响!");
        return 0;
    }
    m_dDt = 1;
    for (double step : kCffSteps)
        if (step < dtMax) {
            m_dDt = step;
            break;
        }
    Show_JsInfo(calcframe::FormatTyped("提示：固结度时间积分间隔为%.2f小时", m_dDt / 3600));
    return 1;
}

int CGuJieDuJiSuan_CFF::QianJin(int steps) {
    if (steps <= 0) return 1;
    const std::size_t n = m_pP.size();
    if (n < 2 || m_pU.size() != n || m_pU0.size() != n || m_pCv.size() != n || m_pUz.size() != n) return 0;
    const double rate = m_dDt / (m_dDz1 * m_dDz1);
    // Cv and the step do not change within a call, so one look finds the
    // first unstable node of every step.
    for (std::size_t j = 1; j + 1 < n; ++j)
        if (m_pCv[j] * rate > 0.5) {
            tell_error1(kCffMessage, "警告: 时间间隔太大，不能保证收敛 !");
            break;
        }
    const double* P = m_pP.data();
    const double* cv = m_pCv.data();
    const std::size_t last = n - 1;
    // The steps write into U and U0 in turn (no copy per step): `now` takes
    // the new values, `old` holds those of the step before.
    double* now = m_pU.data();
    double* old = m_pU0.data();
    for (int step = 0; step < steps; ++step) {
        if (step > 0) {
            std::swap(now, old);
            // A face that is neither zeroed nor computed keeps its value.
            now[0] = old[0];
            now[last] = old[last];
        }
        // A drained face holds its initial pressure for the first instant.
        if (m_bTopPaiShui == 1 && m_dT > 0.001) now[0] = old[0] = 0.0;
        if (m_bBotPaiShui == 1 && m_dT > 0.001) now[last] = old[last] = 0.0;
        for (std::size_t j = 1; j < last; ++j) {
            const double r = cv[j] * rate;
            now[j] = std::min(r * (old[j + 1] + old[j - 1]) + (1 - 2 * r) * old[j], P[j]);
        }
        if (m_bTopPaiShui == 0) {
            const double r = cv[0] * rate;
            now[0] = (1 - 2 * r) * old[0] + 2 * r * old[1];
        }
        if (m_bBotPaiShui == 0) {
            const double r = cv[last] * rate;
            now[last] = (1 - 2 * r) * old[last] + 2 * r * old[last - 1];
        }
        now[0] = std::min(now[0], P[0]);
        now[last] = std::min(now[last], P[last]);
        m_dT += m_dDt;
    }
    // Both arrays end on the latest values.
    std::copy(now, now + n, now == m_pU.data() ? m_pU0.data() : m_pU.data());
    const double* U = m_pU.data();
    for (std::size_t j = 0; j < n; ++j) {
        const double uz = P[j] >= 0.0001 ? (P[j] - U[j]) / P[j] : 0.0;
        m_pUz[j] = uz < 0 ? 0.0 : uz;
    }
    return 1;
}
