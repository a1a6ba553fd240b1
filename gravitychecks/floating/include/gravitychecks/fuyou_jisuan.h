#pragma once
// The floating-stability check of a caisson (JTS 167-2-2009 §5.2): the
// centroid calculation, the metacentric height against the minimum of the
// tow, the draught and the freeboard, written into the calculation
// document; a ballast-height search, the horizontal balance of the
// ballast, and the filling of the parameters from a rectangular caisson.

#include "gravitychecks/fuyou_param.h"

#include "gravitychecks_export.h"

class CRTF;

namespace gravitymodel {
class CGRQWChenXiang_JuXing;
}

class GRAVITYCHECKS_EXPORT CGRQWFuYouWenDingJiSuan {
public:
    CGRQWFuYouWenDingJiSuan() = default;
    explicit CGRQWFuYouWenDingJiSuan(CGRQWFuYouWenDingParam* param) : m_pParam(param) {}
    CGRQWFuYouWenDingJiSuan(const CGRQWFuYouWenDingJiSuan&) = default;
    CGRQWFuYouWenDingJiSuan& operator=(const CGRQWFuYouWenDingJiSuan&) = default;
    virtual ~CGRQWFuYouWenDingJiSuan() = default;

    // Writes the report; the metacentric height goes to m when given. 0
    // without parameters (nothing written), else 1.
    int JiSuanFuYou(CRTF* writer, double* m) const;
    // The ballast height at which the metacentric height just keeps its
    // minimum, searched on a copy of the parameters; bounded by the inner
    // height (returned when it is reached).
    double JiSuanHYaZai() const;
    // 1 when the ballast balances the caisson's horizontal eccentricity at
    // draught T within the tolerance.
    int IsShuiTiPingHeng(double T, double tolerance) const;

    CGRQWFuYouWenDingParam* m_pParam = nullptr;
};

// Fills the parameters from a rectangular caisson: plan, height, cells,
// the volume items (outline, cells, toes, corbels, chambers) with their
// sums, toes, waterplane area, slab, fillets and haunches, cell centres.
GRAVITYCHECKS_EXPORT void JuXingChenXiangToFYParam(gravitymodel::CGRQWChenXiang_JuXing* caisson, CGRQWFuYouWenDingParam* param);
