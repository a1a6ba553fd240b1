// The safety factor of one trial circle, and which circles the host's
// structure admits.

#include <algorithm>
#include <cmath>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/zhuti_jiegou.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

// Evaluates trial circles and decides which circles the host structure admits. EvaluateCircle
// changes neither the data nor the result object: load moments, slip surface, slices and K all go
// into the caller's work object. CircleK runs it and then moves that work into the route's slots
// of both shared objects. IsValidCircle and MinRadius compute no K; they compare distances from
// the centre to corners of the structure.
constexpr double kLoadAngleToRad = 0.017453292519943295;
// A circle reaches a reference point within this.
constexpr double kReachTol = 0.001;

// Null outside host mode or without a scheme. Callers take null as no structural limit on the
// circle.
const gravitymodel::CGRQWDuanMian_ChenXiang* HostSection(const CZhengTiWenDingData& data) {
    return data.IsHostMode() && data.m_pFangAn ? data.m_pFangAn->DuanMian.get() : nullptr;
}

// The rear bottom corner of the main member.
bool MainRearPoint(const gravitymodel::CGRQWDuanMian_ChenXiang& section, double& x, double& y) {
    const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr();
    if (main == nullptr) return false;
    x = main->GetLBX() + main->GetB();
    y = main->BottomY;
    return true;
}

// The landward end of the cover slab's underside.
void CoverSlabFarPoint(const gravitymodel::CGRQWDuanMian_ChenXiang& section, double& x, double& y) {
    x = section.GaiBan.FrontX + section.GaiBan.Width;
    y = section.GaiBan.BottomY;
}

}  // namespace

double CZTWDSouSuo::EvaluateCircle(int r, double xc, double yc, double R, CZTWDCircleWork& work) const {
    // One work object can serve many circles, so the last circle's results are cleared first. The
    // counters circles and slices are left alone because they add up over the evaluations.
    work.huaMian.Clear();
    work.tuTiao.clear();
    work.mbl = work.mqita = work.mjz = work.mqt = work.msd = work.mr = 0.0;
    work.k = kZtwdNoResult;
    if (m_pRes == nullptr || m_pData == nullptr) return 0.0;
    const CZhengTiWenDingData& data = *m_pData;
    const CZhengTiWenDingRes& res = *m_pRes;
    const double gamaS = res.m_dGamaZH;

    const gravitymodel::CMTLoadJiZhong* loads = nullptr;
    const int count = data.GetJiZhongLoads(r, loads);
    double mjz = 0.0;
    for (int i = 0; i < count; ++i) {
        // The moment that turns the soil towards the sea.
        const double theta = loads[i].Angle * kLoadAngleToRad;
        // A load of 100 at 90°, 3 left of the centre, gives 100·(0 + 3·1) = 300; at 0° and 10
        // below the centre it gives 100·(-10) = -1000.
        mjz += loads[i].Value * ((loads[i].y - yc) * std::cos(theta) - (loads[i].x - xc) * std::sin(theta));
    }
    work.mjz = gamaS * mjz;
    if (data.IsHostMode()) {
        work.mbl = data.m_bBoLang ? gamaS * (yc - data.m_dBoLangY) * data.m_dBoLangP : 0.0;
        work.mqita = 0.0;
        work.mqt = work.mqita + work.mjz + work.mbl;
    } else {
        // Here m_dQiTaM is an input and still gets the factor. In host mode it is an output
        // instead, which CircleK fills with the total that is already factored.
        work.mqt = gamaS * data.m_dQiTaM[static_cast<std::size_t>(r)] + work.mjz;
    }

    data.FormHuaMian(xc, yc, R, work.huaMian);
    data.FormTuTiao(r, work.huaMian, work.tuTiao);
    // ComputeK may write pore pressures into the slices, so the slices kept in work are the ones K
    // was computed with.
    work.k = res.ComputeK(work.tuTiao, work.mqt, work.msd, work.mr);
    ++work.circles;
    work.slices += static_cast<long>(work.tuTiao.size());
    return work.k;
}

// Makes the circle the route's current one and replaces its stored surface, slices and moments. K
// is returned and not stored; the callers put it into m_dK.
double CZTWDSouSuo::CircleK(int r, double xc, double yc, double R) {
    if (m_pRes == nullptr || m_pData == nullptr) return 0.0;
    const auto route = static_cast<std::size_t>(r);
    CZTWDHuaDongMian& target = m_pData->m_HuaDongMian[route];
    target.dXc = xc;
    target.dYc = yc;
    target.dR = R;
    CZTWDCircleWork work;
    EvaluateCircle(r, xc, yc, R, work);
    m_pRes->m_dMjz[route] = work.mjz;
    m_pRes->m_dMqt[route] = work.mqt;
    if (m_pData->IsHostMode()) {
        m_pRes->m_dMbl[route] = work.mbl;
        m_pRes->m_dMqita[route] = work.mqita;
        m_pData->m_dQiTaM[route] = work.mqt;
    }
    m_pData->m_HuaMian[route] = std::move(work.huaMian);
    m_pRes->m_TuTiao[route] = std::move(work.tuTiao);
    m_pRes->m_dMsd[route] = work.msd;
    m_pRes->m_dMR[route] = work.mr;
    return work.k;
}

int CZTWDSouSuo::IsValidCircle(double xc, double yc, double R) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = m_pData ? HostSection(*m_pData) : nullptr;
    if (section == nullptr) return 1;
    double x = 0.0, y = 0.0;
    // The circle has to reach the rear corner, with a small tolerance: for R = 10 a distance of
    // 10.0005 passes and 10.002 is refused.
    if (MainRearPoint(*section, x, y) && std::hypot(x - xc, y - yc) > R + kReachTol) return 0;
    if (section->GaiBan.IsHave()) {
        CoverSlabFarPoint(*section, x, y);
        // The slab's end must lie strictly inside, without tolerance, so a radius equal to the
        // distance is refused. The negated comparison also refuses a nan.
        if (!(R > std::hypot(x - xc, y - yc))) return 0;
    }
    return 1;
}

// Takes the largest of the separate lower bounds, so the radius meets them together. Without a
// host section the bound is 0.
double CZTWDSouSuo::MinRadius(double xc, double yc) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = m_pData ? HostSection(*m_pData) : nullptr;
    if (section == nullptr) return 0.0;
    // A centre 3 below the top level needs a radius of at least 3; a centre above that level gets
    // 0 from this rule.
    double radius = std::max(0.0, section->TopLevel - yc);
    double rearX = 0.0, rearY = 0.0;
    if (!MainRearPoint(*section, rearX, rearY)) return radius;
    const gravitymodel::CGRQWZhuTiJieGou* main = section->GetMainGouJianPtr();
    // The breast wall's rear top point, at the main member's top elevation.
    gravitymodel::CGRQWXiongQiang wall = section->XiongQiang;
    CDPtArray back;
    if (wall.GetQiangBeiJieDian(back) > 0 && back[0].x > rearX)
        radius = std::max(radius, std::hypot(back[0].x - xc, main->GetTopBG() - yc));
    if (section->GaiBan.IsHave()) {
        double x = 0.0, y = 0.0;
        CoverSlabFarPoint(*section, x, y);
        // The slab's end raises the bound just when it lies beyond the main member's rear.
        if (x > rearX) radius = std::max(radius, std::hypot(x - xc, y - yc));
    }
    return std::max(radius, std::hypot(rearX - xc, rearY - yc));
}
