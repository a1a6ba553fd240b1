/*
 * Weighs the backfill resting on the breast wall, the caisson and the caisson's toe. Each of the
 * three calculations brings the key points of the parts to elevations, strings them into a region
 * and has the soil model's layers weighed inside it at the given water level. Where the geometry
 * leaves no room for fill, the weight is set to zero.
 */
#include "gravitymodel/tianliao.h"

#include <calcframe/geo_crossing.h>

#include "gravitymodel/domain_weight.h"

namespace gravitymodel {

namespace {

void ZeroWeight(CMTGouJianGravity& out) { out.W = out.V = out.V1 = out.V2 = 0; }

CDPoint At(double x, double y) { return CDPoint(x, y, 0); }

// Points first … last − 1 of the list appended to the region.
void AddRange(CDPtArray& region, const CDPtArray& pts, int first, int last) {
    for (int i = first; i < last; ++i) region.Add(pts[i]);
}

// Top of the cover slab; the caisson's key points are measured from it.
double SlabTop(const CGRQWDuanMianBase* section) {
    const auto* caisson = dynamic_cast<const CGRQWDuanMian_ChenXiang*>(section);
    return caisson ? caisson->GaiBan.GetTopBG() : 0.0;
}

}  // namespace

// The wall is copied here, while the domain and the main structure are pointers into the section.
// The section must outlive this object, and replacing its caisson afterwards leaves m_pMain stale.
CGRQWTianLiao::CGRQWTianLiao(CGRQWDuanMianBase* section)
    : m_pSection(section),
      m_pDomain(section ? &section->DiCeng.SoilDomain : nullptr),
      m_XiongQiang(section ? section->XiongQiang : CGRQWXiongQiang()),
      m_pMain(section ? section->GetMainGouJianPtr() : nullptr) {}

void CGRQWTianLiao::GetGouJianW_Domain(int saturated, double waterLevel, const CDPtArray& region,
                                       const CSoilLayerDomain& domain, CMTGouJianGravity& out) const {
    CDPtArray line;
    line.Add(At(0, waterLevel));
    out = GetDomainW_new(region, line, domain, saturated, nullptr);
}

void CGRQWTianLiao::Weigh(int saturated, double waterLevel, const CDPtArray& region, CMTGouJianGravity& out) const {
    if (m_pDomain)
        GetGouJianW_Domain(saturated, waterLevel, region, *m_pDomain, out);
    else
        GetGouJianW_Domain(saturated, waterLevel, region, CSoilLayerDomain(), out);
}

CDPtArray CGRQWTianLiao::WallBack() {
    CDPtArray w;
    m_XiongQiang.GetQiangBeiJieDian(w);
    w.Offset(At(0, m_XiongQiang.GetTopBG()));
    return w;
}

CDPtArray CGRQWTianLiao::SlabPoints() const {
    CDPtArray s;
    if (!m_pSection) return s;
    m_pSection->Get_KeyPt_DMTuCeng_GaiBan(s);
    s.Offset(At(0, SlabTop(m_pSection)));
    return s;
}

void CGRQWTianLiao::GetGouJianW_XQUp(int saturated, double waterLevel, CMTGouJianGravity& out) {
    const CDPtArray w = WallBack();
    CDPtArray region = w;
    // The added corner stands at the last wall point's x and the first one's level: a back from
    // (2, 5) to (4, 1) closes at (4, 5), a triangle of 4 m².
    if (w.GetSize() > 0) region.Add(At(w[w.GetSize() - 1].x, w[0].y));
    Weigh(saturated, waterLevel, region, out);
}

void CGRQWTianLiao::GetGouJianW_CXUp(int saturated, double waterLevel, CMTGouJianGravity& out) {
    const CDPtArray w = WallBack();
    CDPtArray c;
    if (m_pSection) m_pSection->Get_KeyPt_DMTuCeng_ChenXiang(c);
    // The strict comparison asks for open width between the wall and c[0]; equal x weighs nothing.
    // A null section also stops here, because c is then empty, so m_pSection can be dereferenced
    // below.
    if (w.GetSize() == 0 || c.GetSize() == 0 || !(c[0].x > w[w.GetSize() - 1].x)) {
        ZeroWeight(out);
        return;
    }
    const CDPoint w0 = w[0], wl = w[w.GetSize() - 1];
    const CDPtArray s = SlabPoints();
    // The last caisson point is pinned to the bed top: with it at −12 and the bed top at −10,
    // every point rises by 2.
    c.Offset(At(0, m_pSection->BedTopLevel - c[c.GetSize() - 1].y));

    CDPtArray region;
    region.Add(At(wl.x, w0.y));
    region.Add(wl);
    const bool slab = s.GetSize() > 1;
    // A slab ending short of c[0] leaves a step, so the region goes down the slab's edge and on to
    // c[0]. With c[0].x = 5, a slab edge at 4 closes the region at x = 5, and one at 6 closes it
    // at x = 6.
    const bool slabSeaward = slab && s[0].x < c[0].x;
    if (slab) {
        region.Add(s[0]);
        if (slabSeaward) {
            region.Add(s[1]);
            region.Add(c[0]);
        }
    } else {
        region.Add(c[0]);
    }
    const CDPoint v = slab && !slabSeaward ? s[0] : c[0];
    region.Add(At(v.x, w0.y));
    Weigh(saturated, waterLevel, region, out);
}

void CGRQWTianLiao::GetGouJianW_HZUp(int saturated, double waterLevel, CMTGouJianGravity& out) {
    const auto* caisson = dynamic_cast<const CGRQWChenXiang_JuXing*>(m_pMain);
    CDPtArray c;
    if (m_pSection) m_pSection->Get_KeyPt_DMTuCeng_ChenXiang(c);
    const int n = c.GetSize();
    if (!caisson || !caisson->m_ToeH.IsHave() || n == 0) {
        ZeroWeight(out);
        return;
    }
    const double T = caisson->m_ToeH.m_Len;
    const double K = caisson->m_bNT_HB ? caisson->m_NT_HB.Width : 0.0;
    const CDPtArray w = WallBack();
    const CDPtArray s = SlabPoints();
    c.Offset(At(0, SlabTop(m_pSection)));

    CDPtArray region;
    if (T > K) {
        const bool haveWall = w.GetSize() > 0;
        const double topY = haveWall ? w[0].y : m_XiongQiang.GetTopBG();
        const CDPoint wl = haveWall ? w[w.GetSize() - 1] : At(c[0].x, topY);
        // E and D are how far the wall's back and the slab's edge reach over the toe, measured
        // from c[0]; missing points count as no reach.
        const double E = haveWall && n >= 2 ? wl.x - c[0].x : 0.0;
        const double D = s.GetSize() > 0 && n >= 2 ? s[0].x - c[0].x : 0.0;
        // The two reaches decide how high the fill over the toe stands. With T = 1, D = 0.4 and E
        // = 0.2 it rises to the wall top; D = 0.4 and E = 0 stop it at the level of the wall's
        // last point; D = 1.2 leaves only the fill below c[0].
        if (E <= 0 && D <= 0) {
            region.Add(At(c[0].x, topY));
            AddRange(region, c, 1, n - 1);
            region.Add(At(c[n - 1].x, topY));
        } else if (D > 0 && D < T) {
            double closing = wl.y;
            if (E <= 0 || E >= T) {
                region.Add(At(s[0].x, wl.y));
            } else {
                region.Add(At(wl.x, topY));
                region.Add(wl);
                region.Add(s[0]);
                closing = topY;
            }
            if (s.GetSize() > 1) region.Add(s[1]);
            AddRange(region, c, 0, n - 1);
            region.Add(At(c[n - 1].x, closing));
        } else if (D > 0) {
            AddRange(region, c, 0, n - 1);
            region.Add(At(c[n - 1].x, c[0].y));
        } else if (E >= T) {
            AddRange(region, c, 0, n - 1);
            region.Add(At(c[n - 1].x, wl.y));
        } else {
            region.Add(At(wl.x, topY));
            region.Add(wl);
            AddRange(region, c, 0, n - 1);
            region.Add(At(c[n - 1].x, topY));
        }
    } else {
        // The corbel covers the toe: the pocket under it, closed where the
        // rear face meets the line back from the toe's top.
        if (n < 4) {
            // The pocket reads c[n − 4] and c[2], so it needs at least four points.
            ZeroWeight(out);
            return;
        }
        AddRange(region, c, n - 4, n - 1);
        float x = 0, y = 0;
        if (JH_GetInterPoint_LineSection(static_cast<float>(c[1].x), static_cast<float>(c[1].y),
                                         static_cast<float>(c[2].x), static_cast<float>(c[2].y),
                                         static_cast<float>(c[n - 2].x), static_cast<float>(c[n - 2].y),
                                         static_cast<float>(c[n - 1].x), static_cast<float>(c[0].y), x, y, 0.001))
            region.Add(At(x, y));
    }
    Weigh(saturated, waterLevel, region, out);
}

}  // namespace gravitymodel
