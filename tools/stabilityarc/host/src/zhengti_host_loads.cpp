// The host's loads as the stability tool's: each route's yard loads and
// concentrated loads from the project, the construction-time list, and the
// crane loads of the chosen crane case from the section.

#include <algorithm>
#include <array>
#include <cstddef>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "stabilityarc/zhengti_data.h"
#include "zhengti_host_parts.h"

namespace {

// Gathers each host route's loads into the tool's fixed arrays. CopyHostLoads resets the counts,
// appends the project lists and then calls AddMenJiHeZai with those counts as the free slots, so
// the crane loads come last. AddMenJiHeZai can also overwrite a given slot without changing a
// count. The writes in Append have no bounds check of their own; they rely on the capacity
// assertions and on counts starting at zero.
template <class Load>
using ProjectList = gravitymodel::LoadList<Load>;
constexpr int kProjectListCapacity = ProjectList<gravitymodel::CMTLoadDuiHuo>::kCapacity;
// Two yard lists and a crane load; one concentrated list and a crane load.
static_assert(2 * kProjectListCapacity + 1 <= CZhengTiWenDingData::kMaxLoads,
              "a route's distributed loads fit the tool's list");
static_assert(kProjectListCapacity + 1 <= CZhengTiWenDingData::kMaxLoads,
              "a route's concentrated loads fit the tool's list");

template <class Load, class Target, std::size_t N>
void Append(const ProjectList<Load>& list, std::array<Target, N>& target, int& count) {
    // A Count above the list's capacity is cut to it, which keeps both the read and the asserted
    // totals in range.
    for (int i = 0; i < std::min(list.Count, kProjectListCapacity); ++i)
        target[static_cast<std::size_t>(count++)] = list.Items[static_cast<std::size_t>(i)];
}

}  // namespace

namespace stabilityarc_host {

void CopyHostLoads(CZhengTiWenDingData& data, const gravitymodel::CGRQWGongCheng& project,
                   const gravitymodel::CGRQWDuanMian_ChenXiang& section) {
    const double wallTop = section.XiongQiang.GetTopBG();
    data.m_bMenJiFenBu = 0;
    data.m_bMenJiJiZhong = 0;
    data.m_nFenBuNumT = 0;
    for (int r = 0; r < data.HostRouteCount(); ++r) {
        const auto route = static_cast<std::size_t>(r);
        const gravitymodel::CMTGongYiTiaoJian& loads = project.GongYi[route];
        data.m_nFenBuNum[route] = 0;
        data.m_nJiZhongNum[route] = 0;
        Append(loads.DuiHuo1, data.m_FenBu[route], data.m_nFenBuNum[route]);
        Append(loads.DuiHuo2, data.m_FenBu[route], data.m_nFenBuNum[route]);
        Append(loads.JiZhong1, data.m_JiZhong[route], data.m_nJiZhongNum[route]);
        // Done before the crane load is added, so this covers the project's loads only; the crane
        // load sets its own y.
        for (int i = 0; i < data.m_nJiZhongNum[route]; ++i) data.m_JiZhong[route][static_cast<std::size_t>(i)].y = wallTop;
        if (r == 0) Append(project.GongYi[0].FenBu2, data.m_FenBuT, data.m_nFenBuNumT);
        // With three loads from the first yard list and two from the second, slots 0 to 4 are
        // taken and the crane's distributed load goes to slot 5.
        data.AddMenJiHeZai(r, data.m_nJiZhongNum[route], data.m_nFenBuNum[route], 1);
    }
}

}  // namespace stabilityarc_host

// Slot c receives the concentrated load and slot d the distributed one; a slot outside the array
// skips that load alone. With append 0 the slot is rewritten and the count stays. A route without
// a valid chosen crane case is left untouched.
void CZhengTiWenDingData::AddMenJiHeZai(int r, int c, int d, int append) {
    if (r < 0 || r >= kRoutes) return;
    const auto route = static_cast<std::size_t>(r);
    const int k = m_nMenJiGK[route];
    if (HostCraneCases(r) <= 0 || k < 0 || k >= HostCraneCases(r)) return;
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = *m_pFangAn->DuanMian;
    const gravitymodel::CMTMenJiLoad& crane = section.HeZai.Crane[route];
    const auto state = static_cast<std::size_t>(k);
    if (crane.RearRail && crane.RailWidth > 0.0 && d >= 0 && d < kMaxLoads) {
        gravitymodel::CMTLoadFenBuShuXiang& load = m_FenBu[route][static_cast<std::size_t>(d)];
        load = gravitymodel::CMTLoadFenBuShuXiang();
        load.Name = "门机荷载";
        load.StartX = crane.R2 - crane.RailWidth / 2.0;
        load.Length = crane.RailWidth;
        // Spreads the case's force evenly over a strip centred on R2: 300 over a width of 2 at R2
        // = 12 gives 150 from x = 11 to 13.
        load.q1 = load.q2 = crane.B[state] / crane.RailWidth;
        if (append) ++m_nFenBuNum[route];
        m_bMenJiFenBu = 1;
    }
    if (c >= 0 && c < kMaxLoads) {
        gravitymodel::CMTLoadJiZhong& load = m_JiZhong[route][static_cast<std::size_t>(c)];
        load = gravitymodel::CMTLoadJiZhong();
        load.Name = "门机荷载";
        load.x = crane.R1;
        load.y = section.XiongQiang.GetTopBG();
        load.Value = crane.A[state];
        if (append) ++m_nJiZhongNum[route];
        m_bMenJiJiZhong = 1;
    }
}
