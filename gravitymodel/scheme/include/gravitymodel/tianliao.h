#pragma once
// The backfill of a caisson section, weighed with the section's soil model
// split at a water level, in three regions: behind the breast wall, on the
// caisson top behind the wall, and on the caisson's rear toe. A view bound
// to one section, which must outlive it; the breast wall is copied when the
// view is made.

#include <spacekernel/dpt_array.h>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/goujian_gravity.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWTianLiao {
public:
    explicit CGRQWTianLiao(CGRQWDuanMianBase* section);
    CGRQWTianLiao(const CGRQWTianLiao&) = default;
    CGRQWTianLiao& operator=(const CGRQWTianLiao&) = default;
    virtual ~CGRQWTianLiao() = default;

    CSoilLayerDomain* GetSoilLayerDomain() const { return m_pDomain; }

    // Fill behind the breast wall.
    void GetGouJianW_XQUp(int saturated, double waterLevel, CMTGouJianGravity& out);
    // Fill on the caisson top behind the wall; W, V and both volumes 0 when
    // the caisson top does not reach landward of the wall.
    void GetGouJianW_CXUp(int saturated, double waterLevel, CMTGouJianGravity& out);
    // Fill on the rear toe; W, V and both volumes 0 without a rear toe.
    void GetGouJianW_HZUp(int saturated, double waterLevel, CMTGouJianGravity& out);
    // The region weighed with the domain, split at the level: the record of
    // the domain weighing, name included.
    void GetGouJianW_Domain(int saturated, double waterLevel, const CDPtArray& region, const CSoilLayerDomain& domain,
                            CMTGouJianGravity& out) const;

private:
    // The wall's back face at its elevations, from the top down.
    CDPtArray WallBack();
    // The cover slab's key points at their elevations (none without a slab).
    CDPtArray SlabPoints() const;
    void Weigh(int saturated, double waterLevel, const CDPtArray& region, CMTGouJianGravity& out) const;

    CGRQWDuanMianBase* m_pSection = nullptr;
    CSoilLayerDomain* m_pDomain = nullptr;
    CGRQWXiongQiang m_XiongQiang;
    CGRQWZhuTiJieGou* m_pMain = nullptr;
};

}  // namespace gravitymodel
