// The calculation's preparation and the safety factor of a given circle.

#include <algorithm>

#include "stabilityarc/zhengti_ji_suan.h"

// Copies the input's settings into the result object, builds the model and then reads the ground
// line's first and highest elevations for the seismic term. It ends with a fresh search context
// that holds both objects. CalculateGivenCircle evaluates its circle through that context, so the
// preparation has to run first.
void CZhengTiWenDingJiSuan::PrepareCalculation() {
    CZhengTiWenDingData* data = Data();
    CZhengTiWenDingRes* res = Res();
    if (data == nullptr || res == nullptr) return;
    // Method 0 gives 1, the simple formulas; method 1 gives 0, the composite ones.
    res->m_bJianDan = 1 - data->m_nJiSuanFa;
    res->m_nYingLiFa = data->m_nYingLiFa;
    res->m_dGama0 = data->m_dGama0;
    res->m_dGamaR = data->m_dGamaR;
    res->m_dGamaZH = data->m_dGamaZH;
    res->m_bDiZhen = data->m_bDiZhen;
    res->m_dKesi = data->m_dKesi;
    res->m_dKH = data->m_dKH;

    data->PrepareModel();

    const gravitymodel::CMTGeoTerrain& ground = data->m_DiMianXian;
    res->m_dY0 = ground.Get_Yi(0);
    res->m_dYmax = ground.GetMaxY();

    m_SouSuo = CZTWDSouSuo(data, res);
    m_SouSuo.m_bKuaiSu = data->m_bKuaiSu;
    data->FormBianJie(data->m_nGongYi);
}

int CZhengTiWenDingJiSuan::CalculateGivenCircle() {
    CZhengTiWenDingData* data = Data();
    CZhengTiWenDingRes* res = Res();
    if (data == nullptr || res == nullptr) return 1;
    const int r = data->m_nGongYi;
    const CZTWDHuaDongMian& target = data->m_HuaDongMian[static_cast<std::size_t>(r)];
    res->m_dK[static_cast<std::size_t>(r)] = m_SouSuo.CircleK(r, target.dXc, target.dYc, target.dR);
    return 1;
}
