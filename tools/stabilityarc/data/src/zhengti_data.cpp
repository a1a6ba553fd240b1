// Defaults, fill-domain nodes and the loads in force of the stability data.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "stabilityarc/zhengti_data.h"

namespace {

// Builds the default section lines, numbers the fill-domain nodes and picks the loads that apply
// to a calculation. A line is stored as a start point plus relative steps, so its corners are
// running sums. The fill domain is borrowed through m_pDomain. Its fixed nodes are derived from
// the ground line and m_KaiWaXian, so they must be rebuilt after either line changes.
void SetLine(gravitymodel::CMTGeoTerrain& line, double x0, double y0, std::initializer_list<std::pair<double, double>> steps,
             int hatched, int slopeLabels) {
    line.X0 = x0;
    line.Y0 = y0;
    line.SegCount = static_cast<int>(steps.size());
    int i = 0;
    for (const auto& [dx, dy] : steps) {
        line.Dx[static_cast<std::size_t>(i)] = dx;
        line.Dy[static_cast<std::size_t>(i)] = dy;
        ++i;
    }
    line.GroundStyle = hatched;
    line.SlopeLabels = slopeLabels;
}

}  // namespace

void CZTWDHuaDongMian::Init() { *this = CZTWDHuaDongMian(); }

CZhengTiWenDingData::CZhengTiWenDingData() {
    SetLine(m_DiMianXian, 0.0, 0.0, {{8.0, 6.0}}, 0, 0);
    SetLine(m_KaiWaXian, 0.0, 0.0, {{3.0, -2.0}, {10.0, 0.0}, {3.0, 2.0}, {10.0, 0.0}}, 1, 1);
    // The water line starts where the default ground line reaches y = 2.
    constexpr double kWaterY = 2.0;
    // Interpolates along the first ground segment: 0 + 8 * (2 - 0) / 6 = 2.667. The ground line
    // must therefore be set first, with a nonzero first Dy.
    const double waterX0 = m_DiMianXian.X0 + m_DiMianXian.Dx[0] * (kWaterY - m_DiMianXian.Y0) / m_DiMianXian.Dy[0];
    SetLine(m_ShuiWeiXian, waterX0, kWaterY, {{8.0, 0.0}}, 0, 0);
    SetLine(m_JiaCengXian, -8.0, -3.0, {{13.0, 0.0}, {3.0, 3.0}, {8.0, 0.0}}, 0, 0);
}

double CZhengTiWenDingData::SliceWidth(int r) const {
    const double b = m_HuaDongMian[static_cast<std::size_t>(r)].dTuTiaoB;
    // NaN compares false with everything, so the first test alone would let it through.
    return b < kMinStep || std::isnan(b) ? kMinStep : b;
}

int CZhengTiWenDingData::HostRouteCount() const {
    return m_pGongCheng != nullptr && m_pGongCheng->BaseInfo.RailCount == 3 ? kRoutes : 1;
}

int CZhengTiWenDingData::HostCraneCases(int r) const {
    // The sign of r is tested before the cast below, which would turn a negative value into a huge
    // index.
    if (m_pFangAn == nullptr || !m_pFangAn->DuanMian || r < 0) return 0;
    const auto& cranes = m_pFangAn->DuanMian->HeZai.Crane;
    if (static_cast<std::size_t>(r) >= cranes.size()) return 0;
    return std::clamp(cranes[static_cast<std::size_t>(r)].Count, 0, gravitymodel::CMTMenJiLoad::kStates);
}

void CZhengTiWenDingData::AddDefaultNodes() {
    if (m_pDomain == nullptr || m_bStandAlone != 1) return;
    for (const auto& [x, y] : {std::pair{20.0, 6.0}, std::pair{20.0, 0.0}}) {
        gravitymodel::CDMDiCeng_Node node;
        node.X = x;
        node.Y = y;
        m_pDomain->NodesAdd.push_back(node);
    }
    RenumberNodes();
}

// Added nodes count up from 1 and fixed nodes count down from 0, so the two lists never share a
// number.
void CZhengTiWenDingData::RenumberNodes() {
    if (m_pDomain == nullptr) return;
    int number = 1;
    for (gravitymodel::CDMDiCeng_Node& node : m_pDomain->NodesAdd) node.No = number++;
}

// A point within 1e-5 of a stored node returns before the counter moves, so shared corners keep
// one number and leave no gap. The caller checks m_pDomain.
void CZhengTiWenDingData::AddFixedNode(const CDPoint& p, int& counter) {
    for (const gravitymodel::CDMDiCeng_Node& node : m_pDomain->NodesFix)
        if (std::hypot(node.X - p.x, node.Y - p.y) < 1e-5) return;
    --counter;
    gravitymodel::CDMDiCeng_Node node;
    node.No = counter;
    node.X = p.x;
    node.Y = p.y;
    m_pDomain->NodesFix.push_back(node);
}

void CZhengTiWenDingData::RebuildFixedNodes() {
    if (m_pDomain == nullptr) return;
    m_pDomain->NodesFix.clear();
    int counter = 1;
    const auto walk = [&](const gravitymodel::CMTGeoTerrain& line) {
        // SegCount segments have SegCount + 1 corners, hence <=. With the constructor's lines the
        // ground gives nodes 0 and -1; m_KaiWaXian starts on node 0 again, and its other four
        // corners become -2 to -5.
        for (int i = 0; i <= line.SegCount; ++i) AddFixedNode(CDPoint(line.Get_Xi(i), line.Get_Yi(i), 0.0), counter);
    };
    walk(m_DiMianXian);
    if (m_KaiWaXian.SegCount >= 1) walk(m_KaiWaXian);
}

int CZhengTiWenDingData::GetFenBuLoads(int r, const gravitymodel::CMTLoadFenBuShuXiang*& out) const {
    const auto route = static_cast<std::size_t>(r);
    if (IsHostMode() || m_dJiSuanT >= m_dHeZaiT) {
        out = m_FenBu[route].data();
        // With m_bMenJi off and the flag set, the last record is left out by shortening the count,
        // so 3 stored loads give 2. That load must stay last in the array.
        return m_bMenJi == 0 && m_bMenJiFenBu ? m_nFenBuNum[route] - 1 : m_nFenBuNum[route];
    }
    out = m_FenBuT.data();
    return m_nFenBuNumT;
}

int CZhengTiWenDingData::GetJiZhongLoads(int r, const gravitymodel::CMTLoadJiZhong*& out) const {
    const auto route = static_cast<std::size_t>(r);
    // Same choice as in GetFenBuLoads: the route's loads in host mode or from day m_dHeZaiT on,
    // the T loads before it.
    if (IsHostMode() || m_dJiSuanT >= m_dHeZaiT) {
        out = m_JiZhong[route].data();
        return m_bMenJi == 0 && m_bMenJiJiZhong ? m_nJiZhongNum[route] - 1 : m_nJiZhongNum[route];
    }
    out = m_JiZhongT.data();
    return m_nJiZhongNumT;
}
