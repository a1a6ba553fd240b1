// The model a calculation prepares once: geological profile, in-situ soil
// domains, the host's structure box and wave resultant, the fill as
// consolidation surcharges, and the boundary polylines and key points at
// which slices are cut.

#include <algorithm>
#include <vector>

#include <gravitymodel/domain_weight.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <quaytables/point_sort.h>
#include <quaytables/polyline_domain.h>
#include <quaytables/polyline_query.h>

#include "stabilityarc/zhengti_data.h"

namespace {

// PrepareModel turns the input lines, boreholes and fill regions into members that the surface and
// slice code reads; FormBianJie then gathers, for one r, the lines and points at which slices are
// cut. In host mode the preparation ends with the structure box and the wave resultant. Otherwise
// it goes on to the reversed ground line and the surcharges of the fill, strip by strip.
// FormBianJie reads the stratum lines of m_PouMian, so PrepareModel has to run before it.
constexpr double kBoundaryTol = 0.00001;

std::vector<CDPoint> PointsOf(const CDPtArray& a) { return std::vector<CDPoint>(a.begin(), a.end()); }

CDPtArray Vertices(const gravitymodel::CMTGeoTerrain& line) {
    CDPtArray points;
    for (int i = 0; i <= line.SegCount; ++i) points.Add(CDPoint(line.Get_Xi(i), line.Get_Yi(i), 0.0));
    return points;
}

// The outline of fill region i, its first node repeated at the end; empty
// with fewer than three nodes.
CDPtArray RegionOutline(const gravitymodel::CSoilLayerDomain& domain, int i) {
    std::vector<double> xs, ys;
    domain.GetLayerNode(i, xs, ys);
    CDPtArray outline;
    if (xs.size() < 3) return outline;
    for (std::size_t k = 0; k < xs.size(); ++k) outline.Add(CDPoint(xs[k], ys[k], 0.0));
    // The repeated first node gives the closing edge a segment of its own, so crossings on that
    // side of the region are found too.
    outline.Add(outline[0]);
    return outline;
}

}  // namespace

void CZhengTiWenDingData::PrepareModel() {
    m_DiZhi.GenPouMian(m_PouMian);
    m_DiZhi.TransToSoilLayerDomain(m_YuanTu);

    if (IsHostMode()) {
        if (!m_JieGouYu.empty() && m_pDomain != nullptr) {
            std::vector<CDPoint> nodes;
            for (int region : m_JieGouYu) {
                std::vector<double> xs, ys;
                m_pDomain->GetLayerNode(region, xs, ys);
                for (std::size_t k = 0; k < xs.size(); ++k) nodes.emplace_back(xs[k], ys[k], 0.0);
            }
            // The sorted ends give the extremes: [0] and [2] take the smallest and largest x, [1]
            // and [3] the smallest and largest y. Without nodes the box keeps its former values.
            if (!nodes.empty()) {
                SortPointVectorBaseX(nodes);
                m_JieGouKuang[0] = static_cast<float>(nodes.front().x);
                m_JieGouKuang[2] = static_cast<float>(nodes.back().x);
                SortPointVectorBaseY(nodes);
                m_JieGouKuang[1] = static_cast<float>(nodes.front().y);
                m_JieGouKuang[3] = static_cast<float>(nodes.back().y);
            }
        }
        // Zeroed first, so that a missing section or wave entry leaves no wave force from an
        // earlier preparation.
        m_dBoLangP = 0.0;
        m_dBoLangY = 0.0;
        const gravitymodel::CGRQWDuanMian_ChenXiang* section = m_pFangAn ? m_pFangAn->DuanMian.get() : nullptr;
        // Wave entries are read three apart: m_nShuiWei 2 gives entry 6, while 7 is clamped to 4
        // and gives entry 12. The size test below guards a shorter list.
        const std::size_t wave = static_cast<std::size_t>(3 * std::clamp(m_nShuiWei, 0, 4));
        if (section != nullptr && wave < section->HeZai.Wave.size()) {
            double y = section->JiChuang.GetGCBottom();
            if (section->HeZai.Wave[wave].Crest.GetBoLangHeLi(m_dBoLangP, y, section->TopLevel,
                                                               section->JiChuang.GetGCBottom()))
                m_dBoLangY = y;
        }
        return;
    }

    // The calculation reads the reversed ground line; it is the ground line
    // whatever the sketch last drew.
    m_DiMianXianFan = m_DiMianXian;
    m_DiMianXianFan.Reverse();
    // Emptied ahead of the early returns, so a model without fill keeps no surcharges from an
    // earlier run.
    m_GuJieHeZai.clear();
    m_GuJieHeZaiQu.clear();
    if (m_pDomain == nullptr || m_pDomain->Layers.empty()) return;

    const double top = std::max(m_DiMianXian.GetMaxY(), m_DiZhi.GetMaxKKBG());
    const CDPtArray excavation = Vertices(m_KaiWaXian);
    CDPtArray keyPoints;
    gravitymodel::Get_KeyPt_DivideBar(*m_pDomain, excavation, m_PouMian.Lines, m_ShuiWeiXian, keyPoints);
    double fillLeft = 0.0, fillRight = 0.0;
    bool anyNode = false;
    for (int i = 0; i < static_cast<int>(m_pDomain->Layers.size()); ++i) {
        std::vector<double> xs, ys;
        m_pDomain->GetLayerNode(i, xs, ys);
        for (double x : xs) {
            // The first node sets both limits. Starting from the initial 0.0 instead, nodes at 12
            // and 30 would give a range from 0 to 30.
            fillLeft = anyNode ? std::min(fillLeft, x) : x;
            fillRight = anyNode ? std::max(fillRight, x) : x;
            anyNode = true;
        }
    }
    if (!anyNode) return;
    // Key points outside the x range of the fill would divide strips where there is no fill to
    // load them.
    std::vector<CDPoint> fillKeys;
    for (int i = 0; i < keyPoints.GetSize(); ++i)
        if (keyPoints[i].x >= fillLeft && keyPoints[i].x <= fillRight) fillKeys.push_back(keyPoints[i]);

    // The strips between the model top and the excavation line.
    std::vector<std::vector<CDPoint>> outlines{PointsOf(excavation),
                                               {CDPoint(excavation[0].x, top, 0.0),
                                                CDPoint(excavation[excavation.GetSize() - 1].x, top, 0.0)}};
    std::vector<std::vector<CDPoint>> regions;
    FormDomain(outlines, fillKeys, regions, 0);
    for (const std::vector<CDPoint>& region : regions) {
        CDPtArray strip;
        for (const CDPoint& p : region) strip.Add(p);
        std::vector<gravitymodel::CMTChenJiangLoad> regionLoads;
        for (int layer = 0; layer < static_cast<int>(m_pDomain->Layers.size()); ++layer)
            gravitymodel::GetTiXingLoad({strip}, *m_pDomain, m_ShuiWeiXian, regionLoads, nullptr, &layer,
                                        &m_dJiSuanT);
        // The flat list takes copies, so this must come before the move below hands regionLoads
        // over to the per-region list.
        m_GuJieHeZai.insert(m_GuJieHeZai.end(), regionLoads.begin(), regionLoads.end());
        m_GuJieHeZaiQu.push_back(std::move(regionLoads));
    }
}

void CZhengTiWenDingData::FormBianJie(int r) {
    m_BianJie.clear();
    // The order matters: water line first, because it is crossed with the others below, and fill
    // outlines last, because the index tests here and in GetTuTiaoX keep the tail of the list from
    // being continued beyond its ends.
    m_BianJie.push_back(Vertices(m_ShuiWeiXian));
    m_BianJie.push_back(Vertices(m_DiMianXian));
    m_BianJie.push_back(Vertices(m_KaiWaXian));
    for (const gravitymodel::CMTDiCengXian& stratum : m_PouMian.Lines) m_BianJie.push_back(stratum.Points);
    const int domains = m_pDomain ? static_cast<int>(m_pDomain->Layers.size()) : 0;
    for (int i = 0; i < domains; ++i) {
        CDPtArray outline = RegionOutline(*m_pDomain, i);
        if (outline.GetSize() > 0) m_BianJie.push_back(std::move(outline));
    }

    m_GuanJianDian.RemoveAll();
    const int n = static_cast<int>(m_BianJie.size());
    const std::vector<CDPoint> water = PointsOf(m_BianJie[0]);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            std::vector<CDPoint> crossings;
            GetInterPoint_Polyline_Polyline(water, PointsOf(m_BianJie[static_cast<std::size_t>(i)]), crossings,
                                            i < n - domains - 1 ? 1 : 0, kBoundaryTol);
            for (const CDPoint& p : crossings) m_GuanJianDian.Add(p);
        }
        m_GuanJianDian.Append(m_BianJie[static_cast<std::size_t>(i)]);
    }
    const gravitymodel::CMTLoadFenBuShuXiang* loads = nullptr;
    const int count = GetFenBuLoads(r, loads);
    for (int i = 0; i < count; ++i) {
        // Both ends of a load become key points on the ground line, so slices are cut there and
        // the midpoint test in FormTuTiao can take a load as a whole. A load starting at 5 with
        // length 10 gives points at x 5 and 15.
        const double x1 = loads[i].StartX, x2 = loads[i].StartX + loads[i].Length;
        m_GuanJianDian.Add(CDPoint(x1, m_DiMianXian.Get_XsY(x1, 1), 0.0));
        m_GuanJianDian.Add(CDPoint(x2, m_DiMianXian.Get_XsY(x2, 1), 0.0));
    }
    m_bShuiPingCeng = m_DiZhi.IsHorizontal();
}
