// ztwdcircle <folder>: loads the folder's ZadeZuz_ZTWD.dat, checks it and
// evaluates the current route's given circle; prints K, M_R and M_sd and
// then one CSV line per slice (x1, x2, base elevations, arc flag, W, WA, WB,
// q, c, φ, U, u).

#include <cstdio>
#include <string>

#include <calcframe/messages.h>

#include "stabilityarc/zhengti_ji_suan.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ztwdcircle <folder>\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/ZadeZuz_ZTWD.dat";
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    data.m_pDomain = &domain;
    if (data.LoadData(path) != 1) {
        std::fprintf(stderr, "ztwdcircle: cannot read %s\n", path.c_str());
        return 1;
    }
    data.RebuildFixedNodes();
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &res;
    const std::vector<std::string> errors = calc.CollectErrors();
    for (const std::string& error : errors) std::fprintf(stderr, "错误：%s\n", error.c_str());
    if (!errors.empty()) return 1;
    calc.PrepareCalculation();
    calc.CalculateGivenCircle();
    const auto r = static_cast<std::size_t>(data.m_nGongYi);
    std::printf("K = %.3f\nM_R = %.3f\nM_sd = %.3f\n", res.m_dK[r], res.m_dMR[r], res.m_dMsd[r]);
    std::printf("x1,x2,yDi1,yDi2,hu,W,WA,WB,q,c,fai,U,u\n");
    for (const CZTWDTuTiao& t : res.m_TuTiao[r])
        std::printf("%f,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", t.m_dX1, t.m_dX2, t.m_dYDi1, t.m_dYDi2, t.m_bHu, t.m_dW,
                    t.m_dWA, t.m_dWB, t.m_dQ, t.m_dC, t.m_dFai, t.m_dU, t.m_du);
    return 0;
}
