// The stability tool's descriptors and the default example of a
// stand-alone start.

#include <cstddef>
#include <utility>

#include "stabilityarc/ztwd_entry.h"

namespace stabilityarc {

namespace {

// Fills in the names, flags and result titles by which the shell knows the tool, and lays out the
// worked example of a stand-alone start. The two descriptors differ only in file stem and full
// name. The example's fill layers refer to nodes by number, so its lines, added nodes and layer
// lists must be changed together.
void Common(CZhengTiWenDingData& data, const char* stem, const char* fullName) {
    data.m_strCode = kToolCode;
    data.m_strCaption = "整体稳定计算";
    data.m_strFileStem = stem;
    data.m_strFullName = fullName;
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.m_nNumJt = 0;
    data.m_nNumJss = 0;
    data.AddJtTitle("整体稳定结果简图");
    data.AddJssTitle("计算书");
}

}  // namespace

void DescribeStandAlone(CZhengTiWenDingData& data) { Common(data, "ZadeZuz_ZTWD", "整体稳定计算工具"); }

void DescribeHost(CZhengTiWenDingData& data) { Common(data, "JiSuanZTWD", "整体稳定计算"); }

}  // namespace stabilityarc

namespace {

// Replaces the steps only; X0 and Y0 keep their earlier values, so the ground line here still
// starts at the constructor's (0, 0).
void SetSteps(gravitymodel::CMTGeoTerrain& line, std::initializer_list<std::pair<double, double>> steps) {
    line.SegCount = static_cast<int>(steps.size());
    std::size_t i = 0;
    for (const auto& [dx, dy] : steps) {
        line.Dx[i] = dx;
        line.Dy[i] = dy;
        ++i;
    }
}

gravitymodel::CDomainTuCeng Region(const char* name, std::vector<int> nodes, double start, double end) {
    gravitymodel::CDomainTuCeng region;
    region.SetName(name);
    region.NodeNos = std::move(nodes);
    region.LoadStartDay = start;
    region.LoadEndDay = end;
    return region;
}

}  // namespace

void CZhengTiWenDingData::SetDefaultExample() {
    CZTWDHuaDongMian& target = m_HuaDongMian[0];
    target.Init();
    target.nMuBiao = 1;
    target.dXc = 14.0;
    target.dYc = 17.0;
    target.dR = 27.0;
    SetSteps(m_DiMianXian, {{10.0, 12.0}, {12.0, 0.0}, {10.0, 6.0}, {10.0, 0.0}});
    SetSteps(m_KaiWaXian, {{25.0, 0.0}, {10.0, 6.0}, {10.0, 0.0}});
    m_ShuiWeiXian.X0 = -20.0;
    m_ShuiWeiXian.Y0 = -3.0;
    SetSteps(m_ShuiWeiXian, {{60.0, 0.0}});
    m_dJiSuanT = 30.0;

    gravitymodel::CMTBZZK& first = m_DiZhi.Holes[0];
    m_DiZhi.HoleCount = 1;
    first.Position = -10.0;
    first.TopElev = 7.0;
    first.LayerCount = 3;
    first.Layers[0].BottomElev = -6.0;
    first.Layers[1].BottomElev = -14.0;
    first.Layers[2].BottomElev = -20.0;
    for (double x : {20.0, 50.0}) {
        // Raising the count first makes HoleCount - 1 the new hole's index: 1 for x = 20, then 2
        // for x = 50. Position is set after the copy so that the copy cannot overwrite it.
        ++m_DiZhi.HoleCount;
        m_DiZhi.CopyLastZKFromPreZK();
        m_DiZhi.Holes[static_cast<std::size_t>(m_DiZhi.HoleCount - 1)].Position = x;
    }

    if (m_pDomain == nullptr) return;
    m_pDomain->NodesAdd.clear();
    for (const auto& [x, y] : {std::pair{45.0, 12.0}, std::pair{45.0, 18.0}}) {
        gravitymodel::CDMDiCeng_Node node;
        node.X = x;
        node.Y = y;
        m_pDomain->NodesAdd.push_back(node);
    }
    RenumberNodes();
    m_pDomain->Layers.clear();
    // Positive numbers are the added nodes, the rest those RebuildFixedNodes derives from the
    // lines above. This outline runs (45,12), (10,12), (0,0), (25,0), (35,6), (45,6).
    m_pDomain->Layers.push_back(Region("地层1", {1, -1, 0, -5, -6, -7}, 0.0, 20.0));
    // Runs (45,18), (32,18), (22,12), (45,12), resting on the first layer's top at y = 12. Its
    // loading ends on day 30, the calculation day set above.
    m_pDomain->Layers.push_back(Region("地层2", {2, -3, -2, 1}, 20.0, 30.0));
}
