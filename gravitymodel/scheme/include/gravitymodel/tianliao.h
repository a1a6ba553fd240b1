#pragma once
// The backfill of a caisson section, weighed in three parts with the soil of
// the section's soil-layer model: behind the breast wall, on the caisson top
// behind the wall and on the caisson's rear toe. A view bound to one
// section, which must outlive it; it keeps a copy of the section's breast
// wall as it was when the backfill was made.

#include <spacekernel/dpt_array.h>

#include "gravitymodel/duanmian.h"

namespace gravitymodel {

class CGRQWTianLiao {
public:
    explicit CGRQWTianLiao(CGRQWDuanMianBase* section);
    CGRQWTianLiao(const CGRQWTianLiao&) = default;
    CGRQWTianLiao& operator=(const CGRQWTianLiao&) = default;
    virtual ~CGRQWTianLiao() = default;

    CSoilLayerDomain* GetSoilLayerDomain() const { return m_pDomain; }

    // Fill behind the wall, on the caisson top and on the rear toe, split at
    // the water level. The last two set W, V and both volumes to 0 when
    // there is no such fill.
    void GetGouJianW_XQUp(int saturated, double waterLevel, CMTGouJianGravity& out) const;
    void GetGouJianW_CXUp(int saturated, double waterLevel, CMTGouJianGravity& out) const;
    void GetGouJianW_HZUp(int saturated, double waterLevel, CMTGouJianGravity& out) const;
    // The region weighed with the domain's soils: out := the record.
    void GetGouJianW_Domain(int saturated, double waterLevel, const CDPtArray& region, const CSoilLayerDomain& domain,
                            CMTGouJianGravity& out) const;

    // The regions the three weights use (empty when there is no such fill).
    void Region_XQUp(CDPtArray& region) const;
    int Region_CXUp(CDPtArray& region) const;
    int Region_HZUp(CDPtArray& region) const;

private:
    // The wall's back-face points at their elevations, top first.
    CDPtArray WallBack() const;
    // The cover-slab points and the caisson points at their true places.
    void StructurePoints(CDPtArray& slab, CDPtArray& caisson) const;

    CGRQWDuanMianBase* m_pSection = nullptr;
    CSoilLayerDomain* m_pDomain = nullptr;
    CGRQWXiongQiang m_XiongQiang;
    CGRQWZhuTiJieGou* m_pMain = nullptr;
};

}  // namespace gravitymodel
