// The backfill's three regions and their weights.

#include "gravitymodel/tianliao.h"

#include <calcframe/geo_crossing.h>

#include "gravitymodel/domain_weight.h"

namespace gravitymodel {

namespace {

void ZeroRecord(CMTGouJianGravity& out) { out.W = out.V = out.V1 = out.V2 = 0; }

}  // namespace

CGRQWTianLiao::CGRQWTianLiao(CGRQWDuanMianBase* section)
    : m_pSection(section),
      m_pDomain(section ? &section->DiCeng.SoilDomain : nullptr),
      m_XiongQiang(section ? section->XiongQiang : CGRQWXiongQiang()),
      m_pMain(section ? section->GetMainGouJianPtr() : nullptr) {}

void CGRQWTianLiao::GetGouJianW_Domain(int saturated, double waterLevel, const CDPtArray& region,
                                       const CSoilLayerDomain& domain, CMTGouJianGravity& out) const {
    CDPtArray line;
    line.Add(CDPoint(0, waterLevel, 0));
    out = GetDomainW_new(region, line, domain, saturated, nullptr);
}

CDPtArray CGRQWTianLiao::WallBack() const {
    CGRQWXiongQiang wall = m_XiongQiang;
    CDPtArray back;
    wall.GetQiangBeiJieDian(back);
    const double top = wall.GetTopBG();
    for (int i = 0; i < back.GetSize(); ++i) back[i].y += top;
    return back;
}

void CGRQWTianLiao::StructurePoints(CDPtArray& slab, CDPtArray& caisson) const {
    slab.RemoveAll();
    caisson.RemoveAll();
    if (!m_pSection) return;
    m_pSection->Get_KeyPt_DMTuCeng_GaiBan(slab);
    m_pSection->Get_KeyPt_DMTuCeng_ChenXiang(caisson);
    // Both lists are measured from the cover slab's top (the caisson top
    // without a slab): put them where they stand.
    const auto* section = dynamic_cast<const CGRQWDuanMian_ChenXiang*>(m_pSection);
    const double slabTop = section ? section->GaiBan.GetTopBG() : 0.0;
    for (int i = 0; i < slab.GetSize(); ++i) slab[i].y += slabTop;
    for (int i = 0; i < caisson.GetSize(); ++i) caisson[i].y += slabTop;
}

void CGRQWTianLiao::Region_XQUp(CDPtArray& region) const {
    region = WallBack();
    if (region.GetSize() == 0) return;
    region.Add(CDPoint(region[region.GetSize() - 1].x, region[0].y, 0));
}

void CGRQWTianLiao::GetGouJianW_XQUp(int saturated, double waterLevel, CMTGouJianGravity& out) const {
    CDPtArray region;
    Region_XQUp(region);
    if (m_pDomain) GetGouJianW_Domain(saturated, waterLevel, region, *m_pDomain, out);
}

int CGRQWTianLiao::Region_CXUp(CDPtArray& region) const {
    region.RemoveAll();
    const CDPtArray w = WallBack();
    CDPtArray s, c;
    StructurePoints(s, c);
    if (w.GetSize() == 0 || c.GetSize() == 0) return 0;
    const CDPoint w0 = w[0], wl = w[w.GetSize() - 1];
    if (!(c[0].x > wl.x)) return 0;
    region.Add(CDPoint(wl.x, w0.y, 0));
    region.Add(wl);
    CDPoint v = c[0];
    if (s.GetSize() > 1) {
        region.Add(s[0]);
        if (s[0].x < c[0].x) {
            region.Add(s[1]);
            region.Add(c[0]);
        } else {
            v = s[0];
        }
    } else {
        region.Add(c[0]);
    }
    region.Add(CDPoint(v.x, w0.y, 0));
    return region.GetSize();
}

void CGRQWTianLiao::GetGouJianW_CXUp(int saturated, double waterLevel, CMTGouJianGravity& out) const {
    CDPtArray region;
    if (!Region_CXUp(region)) {
        ZeroRecord(out);
        return;
    }
    if (m_pDomain) GetGouJianW_Domain(saturated, waterLevel, region, *m_pDomain, out);
}

int CGRQWTianLiao::Region_HZUp(CDPtArray& region) const {
    region.RemoveAll();
    const auto* caisson = dynamic_cast<const CGRQWChenXiang_JuXing*>(m_pMain);
    if (!caisson || !caisson->m_ToeH.IsHave()) return 0;
    const CDPtArray w = WallBack();
    CDPtArray s, c;
    StructurePoints(s, c);
    const int n = c.GetSize();
    const double T = caisson->m_ToeH.m_Len, K = caisson->m_bNT_HB ? caisson->m_NT_HB.Width : 0.0;
    auto add = [&](double x, double y) { region.Add(CDPoint(x, y, 0)); };
    auto run = [&](int from, int to) {  // c_from … c_to
        for (int i = from; i <= to && i < n; ++i) region.Add(c[i]);
    };
    if (T > K) {
        if (n < 2) return 0;
        const double E = w.GetSize() > 0 ? w[w.GetSize() - 1].x - c[0].x : 0.0;
        const double D = s.GetSize() > 0 ? s[0].x - c[0].x : 0.0;
        const double w0y = w.GetSize() > 0 ? w[0].y : 0.0;
        const CDPoint wl = w.GetSize() > 0 ? w[w.GetSize() - 1] : CDPoint();
        if (E <= 0 && D <= 0) {
            add(c[0].x, w0y);
            run(1, n - 2);
            add(c[n - 1].x, w0y);
        } else if (D > 0 && D < T) {
            double closing = w0y;
            if (E <= 0 || E >= T) {
                add(s[0].x, wl.y);
                closing = wl.y;
            } else {
                add(wl.x, w0y);
                region.Add(wl);
                region.Add(s[0]);
            }
            if (s.GetSize() > 1) region.Add(s[1]);
            run(0, n - 2);
            add(c[n - 1].x, closing);
        } else if (D > 0) {
            run(0, n - 2);
            add(c[n - 1].x, c[0].y);
        } else if (E >= T) {
            run(0, n - 2);
            add(c[n - 1].x, wl.y);
        } else {
            add(wl.x, w0y);
            region.Add(wl);
            run(0, n - 2);
            add(c[n - 1].x, w0y);
        }
        return region.GetSize();
    }
    // T ≤ K needs four caisson points; with fewer there is no region.
    if (n < 4) return 0;
    run(n - 4, n - 2);
    float x = 0, y = 0;
    if (JH_GetInterPoint_LineSection(static_cast<float>(c[1].x), static_cast<float>(c[1].y), static_cast<float>(c[2].x),
                                     static_cast<float>(c[2].y), static_cast<float>(c[n - 2].x),
                                     static_cast<float>(c[n - 2].y), static_cast<float>(c[n - 1].x),
                                     static_cast<float>(c[0].y), x, y, 0.001))
        add(x, y);
    return region.GetSize();
}

void CGRQWTianLiao::GetGouJianW_HZUp(int saturated, double waterLevel, CMTGouJianGravity& out) const {
    CDPtArray region;
    if (!Region_HZUp(region)) {
        ZeroRecord(out);
        return;
    }
    if (m_pDomain) GetGouJianW_Domain(saturated, waterLevel, region, *m_pDomain, out);
}

}  // namespace gravitymodel
