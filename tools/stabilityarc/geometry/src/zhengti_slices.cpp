// The slices above a slip surface: their boundaries, edges, weights,
// strength at the base, surcharge and consolidation.

#include <algorithm>
#include <cmath>

#include <calcframe/numerics/interpolation.h>
#include <gravitychecks/chen_jiang.h>
#include <gravitymodel/domain_weight.h>

#include "stabilityarc/zhengti_data.h"

namespace {

// GetTuTiaoX reduces key points, line crossings and surface points to ascending slice boundaries,
// and FormTuTiao builds one slice between each neighbouring pair. For each slice it sets the
// edges, then the weights through TuTiaoZhong, the base strength, the surcharge and, outside host
// mode, the consolidation and pore pressure. Later steps read what earlier ones stored in the
// slice, so their order is fixed. PrepareModel and FormBianJie must have filled the model, the
// latter for the same r.
constexpr double kSliceTol = 0.001;
// An interval's last slice may be this much wider than the slice width.
constexpr double kLastSliceSlack = 0.5;
constexpr double kEdgeTol = 0.00001;

}  // namespace

void CZhengTiWenDingData::GetTuTiaoX(int r, const CZTWDHuaMian& surface, std::vector<double>& xs) const {
    xs.clear();
    const int surfacePoints = surface.m_Pts.GetSize();
    if (surfacePoints == 0) return;
    const double b0 = SliceWidth(r);
    // Worked on as a copy: the key points are shared by all trial surfaces, while the crossings
    // added below belong to this one.
    CDPtArray candidates = m_GuanJianDian;
    const int n = static_cast<int>(m_BianJie.size());
    const int domains = m_pDomain ? static_cast<int>(m_pDomain->Layers.size()) : 0;
    CDPtArray crossings;
    for (int i = 0; i < n; ++i) {
        // The fill outlines stand at the end of m_BianJie and fail this index test, so they are
        // crossed as they are; continuing a closed outline would add false edges.
        surface.CrossPolyline(m_BianJie[static_cast<std::size_t>(i)], crossings, i < n - domains - 1 ? 1 : 0);
        candidates.Append(crossings);
    }
    candidates.Append(surface.m_Pts);

    const double xFirst = surface.m_Pts[0].x, xLast = surface.m_Pts[surfacePoints - 1].x;
    const bool box = !m_JieGouYu.empty();
    std::vector<double> kept;
    kept.reserve(static_cast<std::size_t>(candidates.GetSize()));
    for (int i = 0; i < candidates.GetSize(); ++i) {
        const CDPoint& p = candidates[i];
        if (p.x < xFirst - kSliceTol || p.x > xLast + kSliceTol) continue;
        // The ground may have two elevations at a vertical step, and the higher one limits. With a
        // structure box the limit is raised to at least the box top, so points within the
        // structure stay.
        double g = std::max(m_DiMianXian.Get_XsY(p.x, 0), m_DiMianXian.Get_XsY(p.x, 1));
        if (box && g < m_JieGouKuang[3]) g = m_JieGouKuang[3];
        if (p.y - kSliceTol > g) continue;
        // A point goes when it lies below even the lowest surface elevation at its x. Points along
        // a vertical stretch lie between the lowest and the highest and stay.
        if (surface.GetY(p.x, 0) > p.y + kSliceTol && surface.GetY(p.x, 1) > p.y + kSliceTol) continue;
        kept.push_back(p.x);
    }
    std::stable_sort(kept.begin(), kept.end());

    std::size_t i = 0;
    // Of two boundaries closer than kSliceTol the left one is dropped. Wide gaps are filled from
    // the left: with b0 = 2, the pair 0 and 5 gives 0, 2, 4, 5, but 0 and 4.4 gives 0, 2, 4.4, as
    // the remaining 2.4 is within the slack. b0 must be positive, or an inserted point would
    // coincide with its neighbour and the loop would not advance.
    while (i + 1 < kept.size()) {
        const double gap = kept[i + 1] - kept[i];
        if (std::fabs(gap) < kSliceTol) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (gap - kLastSliceSlack > b0) kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(i + 1), kept[i] + b0);
        xs.push_back(kept[i]);
        ++i;
    }
    // The loop stores the left end of each pair, so the last boundary is still to be added.
    if (!kept.empty()) xs.push_back(kept.back());
}

// A point exactly on the water line counts as above it.
int CZhengTiWenDingData::IsUnderWater(double x, double y) const { return m_ShuiWeiXian.Get_XsY(x, 0) > y ? 1 : 0; }

bool CZhengTiWenDingData::IsRigidRegion(int region) const {
    return std::find(m_GangXingQu.begin(), m_GangXingQu.end(), region) != m_GangXingQu.end();
}

void CZhengTiWenDingData::BaseStrength(CZTWDTuTiao& slice, double xm, double ym, int underWater,
                                       const gravitymodel::CMTBZZK& hole) const {
    // The base is looked up in three steps: a straight segment takes the interlayer's strength, a
    // base above the excavation line that of the fill region, and the rest that of the strata.
    if (slice.m_bHu != 1) {
        slice.m_dC = m_JiaCeng.GetC(0, underWater);
        slice.m_dFai = m_JiaCeng.GetFai(0, underWater);
        return;
    }
    if (m_KaiWaXian.Get_XsY(xm, 0) < ym) {
        // Looking slightly below the base gives a midpoint on the border of two regions the
        // strength of the lower one.
        const int region = m_pDomain ? m_pDomain->GetLayerNum(xm, ym - kEdgeTol, 1) : -1;
        if (region < 0) {
            slice.m_dC = 0.0;
            slice.m_dFai = 0.0;
            return;
        }
        const gravitymodel::CDomainTuCeng& layer = m_pDomain->Layers[static_cast<std::size_t>(region)];
        slice.m_dC = layer.GetC(0, underWater);
        // A structure part resists whole: no friction of its own.
        slice.m_dFai = IsRigidRegion(region) ? 0.0 : layer.GetFai(0, underWater);
        return;
    }
    // Strengths come from the first borehole whatever the slice's x, so m_DiZhi needs at least
    // one. The borehole chosen below serves just to find the layer numbers, which count from 1.
    const gravitymodel::CMTBZZK& first = m_DiZhi.Holes[0];
    // The calling thread's list, reused from slice to slice.
    thread_local std::vector<int> numbers;
    m_PouMian.GetLayerNum(xm, ym, numbers, m_bShuiPingCeng ? &first : &hole);
    const int used = first.UsedLayers();
    bool any = false;
    for (int number : numbers) {
        if (number < 1 || number > used) continue;
        const gravitymodel::CMTBZDC& layer = first.Layers[static_cast<std::size_t>(number - 1)];
        const double c = layer.GetC(0, underWater), fai = layer.GetFai(0, underWater);
        // On a border between strata the smaller c and the smaller angle are taken separately:
        // layers with c 10, angle 20 and c 15, angle 12 give 10 and 12.
        slice.m_dC = any ? std::min(slice.m_dC, c) : c;
        slice.m_dFai = any ? std::min(slice.m_dFai, fai) : fai;
        any = true;
    }
    // When no number fits, the lowest used layer stands in, as if it went on downwards.
    if (!any && used > 0) {
        const gravitymodel::CMTBZDC& bottom = first.Layers[static_cast<std::size_t>(used - 1)];
        slice.m_dC = bottom.GetC(0, underWater);
        slice.m_dFai = bottom.GetFai(0, underWater);
    }
}

void CZhengTiWenDingData::FormTuTiao(int r, const CZTWDHuaMian& surface, std::vector<CZTWDTuTiao>& slices) const {
    slices.clear();
    if (surface.m_Pts.GetSize() == 0) return;
    std::vector<double> xs;
    GetTuTiaoX(r, surface, xs);
    const gravitymodel::CMTLoadFenBuShuXiang* loads = nullptr;
    const int loadCount = GetFenBuLoads(r, loads);
    double x1 = 0.0, top1 = 0.0, base1 = 0.0;
    // Each slice's right edge is carried over as the left edge of the next, so only the first left
    // edge is computed here. Fewer than two boundaries give no slice.
    if (!xs.empty()) {
        x1 = xs[0];
        top1 = m_DiMianXian.Get_XsY(x1, 1);
        base1 = surface.GetY(x1, 0);
    }
    // One borehole per slice serves its base strength and its consolidation,
    // whose evaluator keeps the surcharges from slice to slice.
    gravitymodel::CMTBZZK hole;
    CMTChenJiangJiSuan consolidation;
    if (!IsHostMode()) PrepareGuJie(consolidation);
    slices.reserve(xs.size());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        CZTWDTuTiao slice;
        slice.m_dX1 = x1;
        slice.m_dYDing1 = top1;
        slice.m_dYDi1 = base1;
        slice.m_dX2 = xs[i + 1];
        slice.m_dYDing2 = m_DiMianXian.Get_XsY(slice.m_dX2, 1);
        slice.m_dYDi2 = surface.GetY(slice.m_dX2, 0);
        slice.m_dXc = surface.m_dXc;
        slice.m_dYc = surface.m_dYc;
        x1 = slice.m_dX2;
        top1 = slice.m_dYDing2;
        base1 = slice.m_dYDi2;

        const double xm = (slice.m_dX1 + slice.m_dX2) / 2;
        // The midpoint avoids the surface points at the slice edges, where the flag would be
        // ambiguous. A result of −1 becomes 0, a straight base.
        slice.m_bHu = surface.IsHuAt(xm, 0) == 1 ? 1 : 0;
        TuTiaoZhong(slice);
        const double ym = (slice.m_dYDi1 + slice.m_dYDi2) / 2;
        // The borehole must be generated for this xm before BaseStrength and GuJieDu read it.
        m_PouMian.GenAnyZKData(xm, hole);
        BaseStrength(slice, xm, ym, IsUnderWater(xm, ym), hole);

        double q = 0.0;
        for (int k = 0; k < loadCount; ++k) {
            const gravitymodel::CMTLoadFenBuShuXiang& load = loads[k];
            if (!(load.StartX < xm && xm < load.StartX + load.Length)) continue;
            const float lx[2] = {static_cast<float>(load.StartX), static_cast<float>(load.StartX + load.Length)};
            const float lq[2] = {static_cast<float>(load.q1), static_cast<float>(load.q2)};
            // The surcharge is the mean of the pressures at both edges: with 10 at x 0 and 30 at x
            // 10, a slice from 2 to 4 gets (14 + 18) / 2 = 16. Overlapping loads add up.
            q += (liner_inter(lx, lq, 2, static_cast<float>(slice.m_dX1)) +
                  liner_inter(lx, lq, 2, static_cast<float>(slice.m_dX2))) / 2;
        }
        slice.m_dQ = q;
        if (!IsHostMode()) {
            // UpdateKongYa needs W_A, q and U, hence its place at the end. With W_A 40, width 2, q
            // 10 and U 0.7 the pore pressure is (20 + 10) · 0.3 = 9. In host mode U stays 1 and
            // the pressure 0.
            slice.m_dU = GuJieDu(xm, ym, m_dJiSuanT, hole, consolidation, &slice);
            slice.UpdateKongYa();
        }
        slices.push_back(std::move(slice));
    }
}

void CZhengTiWenDingData::TuTiaoZhong(CZTWDTuTiao& slice) const {
    const double x1 = slice.m_dX1, x2 = slice.m_dX2, xm = (x1 + x2) / 2;
    double top1 = slice.m_dYDing1, top2 = slice.m_dYDing2;
    if (IsHostMode() && !m_JieGouYu.empty() && m_JieGouKuang[0] < xm && xm < m_JieGouKuang[2]) {
        top1 = std::max(top1, static_cast<double>(m_JieGouKuang[3]));
        top2 = std::max(top2, static_cast<double>(m_JieGouKuang[3]));
    }
    // Corners run from top left over top right and bottom right to bottom left; the ground polygon
    // below replaces the first two and depends on this order.
    const CDPoint polygon[4] = {CDPoint(x1, top1, 0.0), CDPoint(x2, top2, 0.0), CDPoint(x2, slice.m_dYDi2, 0.0),
                                CDPoint(x1, slice.m_dYDi1, 0.0)};
    CDPoint water[2];
    if (IsHostMode()) {
        water[0] = CDPoint(x1, m_ShuiWeiXian.Y0, 0.0);
        water[1] = CDPoint(x2, m_ShuiWeiXian.Y0, 0.0);
    } else {
        water[0] = CDPoint(x1, m_ShuiWeiXian.Get_XsY(x1, 1), 0.0);
        water[1] = CDPoint(x2, m_ShuiWeiXian.Get_XsY(x2, 0), 0.0);
    }
    const double e1 = m_KaiWaXian.Get_XsY(x1, 1), e2 = m_KaiWaXian.Get_XsY(x2, 0);
    // In-situ soil counts when the excavation line is at or above the base at both edges;
    // otherwise W_B is 0.
    const bool inSitu = e1 - slice.m_dYDi1 > -kEdgeTol && e2 - slice.m_dYDi2 > -kEdgeTol;
    CDPoint ground[4] = {polygon[0], polygon[1], polygon[2], polygon[3]};
    // The in-situ part reaches up to the excavation line, but no higher than the slice top where
    // the line runs at or above it on both edges.
    if (!(e1 >= top1 && e2 >= top2)) {
        ground[0] = CDPoint(x1, e1, 0.0);
        ground[1] = CDPoint(x2, e2, 0.0);
    }
    const double* time = IsHostMode() ? nullptr : &m_dJiSuanT;
    const gravitymodel::CSoilLayerDomain empty;
    const gravitymodel::CSoilLayerDomain& fill = m_pDomain ? *m_pDomain : empty;
    slice.m_dWA = gravitymodel::GetDomainW(polygon, water, fill, time, nullptr, 0);
    slice.m_dWB = inSitu ? gravitymodel::GetDomainW(ground, water, m_YuanTu, nullptr, nullptr, 0) : 0.0;
    slice.m_dW = slice.m_dWA + slice.m_dWB;
    slice.m_dWs = 0.0;
    slice.m_dYg = 0.0;
    if (!m_bDiZhen) return;
    double yA = 0.0, yB = 0.0;
    const double wA = gravitymodel::GetDomainW(polygon, water, fill, time, &yA, 1);
    const double wB = inSitu ? gravitymodel::GetDomainW(ground, water, m_YuanTu, nullptr, &yB, 1) : 0.0;
    slice.m_dWs = wA + wB;
    // The elevation is the mean weighted by both parts: 30 at y 4 and 10 at y 2 give (120 + 20) /
    // 40 = 3.5. Without weight it stays 0, which avoids dividing by zero.
    if (slice.m_dWs > 0.0) slice.m_dYg = (wA * yA + wB * yB) / slice.m_dWs;
}
