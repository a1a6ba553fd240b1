/*
 * Builds the section that the stability tests share, writing it straight into the caller's data
 * and soil domain. Ground, excavation and water lines are given as a start point plus segment
 * steps, so each vertex is the running sum of the steps before it. The fill region names its nodes
 * by number, which is why the nodes are added and renumbered before the region is stored and the
 * fixed nodes are rebuilt.
 */
#include "zt_test_support.h"

namespace zttest {

std::string Fixture(const std::string& relative) { return std::string(STABILITYARC_FIXTURES) + "/" + relative; }

gravitymodel::CMTBZDC Soil(const char* name, double bottom, double gamma, double gammaSat, double gammaBelow,
                           double c, double fai) {
    gravitymodel::CMTBZDC soil;
    soil.SetName(name);
    soil.BottomElev = bottom;
    soil.GamaAbove = gamma;
    soil.GamaSat = gammaSat;
    soil.GamaBelow = gammaBelow;
    soil.CAbove = soil.CBelow = c;
    soil.FaiAbove = soil.FaiBelow = fai;
    return soil;
}

void Phi0Slope(CZhengTiWenDingData& d, gravitymodel::CSoilLayerDomain& domain, double sliceWidth) {
    // The data hold only this pointer, so the domain must outlive them. It is emptied further down
    // by assignment, which keeps its address valid.
    d.m_pDomain = &domain;
    d.m_dGama0 = d.m_dGamaR = d.m_dGamaZH = 1.0;
    gravitymodel::CMTGeoTerrain& ground = d.m_DiMianXian;
    ground.X0 = -10.0;
    ground.Y0 = 0.0;
    ground.SegCount = 3;
    ground.Dx = {10.0, 20.0, 20.0};
    ground.Dy = {0.0, 10.0, 0.0};
    gravitymodel::CMTGeoTerrain& excavation = d.m_KaiWaXian;
    excavation = ground;
    excavation.SegCount = 7;
    // The steps put vertices at x = -10, 0, 20, 30, 30.02, 31.98, 32 and 40, with the pocket floor
    // at 9.98.
    excavation.Dx = {10.0, 20.0, 10.0, 0.02, 1.96, 0.02, 8.0};
    excavation.Dy = {0.0, 10.0, 0.0, -0.02, 0.0, 0.02, 0.0};
    d.m_ShuiWeiXian.X0 = -10.0;
    d.m_ShuiWeiXian.Y0 = -50.0;
    d.m_ShuiWeiXian.Dx[0] = 50.0;
    d.m_ShuiWeiXian.Dy[0] = 0.0;

    gravitymodel::CMTBZZK& hole = d.m_DiZhi.Holes[0];
    d.m_DiZhi.HoleCount = 1;
    hole.TopElev = 10.0;
    hole.Position = 0.0;
    hole.LayerCount = 1;
    hole.Layers[0] = Soil("黏土", -30.0, 18.0, 18.0, 8.0, 20.0, 0.0);

    domain = gravitymodel::CSoilLayerDomain();
    // Four corners just inside the pocket: 9.99 stays 0.01 above its floor.
    for (const auto& [x, y] : {std::pair{30.04, 10.0}, std::pair{30.06, 9.99}, std::pair{31.94, 9.99}, std::pair{31.96, 10.0}}) {
        gravitymodel::CDMDiCeng_Node node;
        node.X = x;
        node.Y = y;
        domain.NodesAdd.push_back(node);
    }
    d.RenumberNodes();
    gravitymodel::CDomainTuCeng fill;
    static_cast<gravitymodel::CMTBZDC&>(fill) = Soil("填土", 0.0, 19.0, 20.0, 9.0, 0.0, 30.0);
    fill.NodeNos = {1, 2, 3, 4};
    domain.Layers.push_back(fill);
    d.RebuildFixedNodes();

    CZTWDHuaDongMian& target = d.m_HuaDongMian[0];
    target.nMuBiao = 1;
    // The circle bottoms at 20 - 22 = -2, well inside the clay. It meets the ground near x = -4.17
    // and x = 24.60, clear of the pocket at 30.
    target.dXc = 5.0;
    target.dYc = 20.0;
    target.dR = 22.0;
    target.dTuTiaoB = sliceWidth;
}

}  // namespace zttest
