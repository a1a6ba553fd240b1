#pragma once
// The section design behind the caisson spans: the design and the crack
// check of a beam section and of a column section on the caller's data
// and a result the call fills. Status codes are the section drivers' own;
// only 1 is success.

#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "caissonrebar_export.h"

namespace caissonrebar {

class CAISSONREBAR_EXPORT ISectionDriver {
public:
    virtual ~ISectionDriver() = default;
    virtual int DesignBeam(CLiangJMData& data, CLiangJMResult& result) const = 0;
    virtual int CrackBeam(CLiangJMData& data, CLiangJMResult& result) const = 0;
    virtual int DesignColumn(CZhuJMData& data, CZhuJMResult& result) const = 0;
    virtual int CrackColumn(CZhuJMData& data, CZhuJMResult& result) const = 0;
};

// SectionDesign's drivers, a fresh one bound to the data and result on
// every call.
CAISSONREBAR_EXPORT const ISectionDriver& RealSectionDriver();

// The given driver, or the real one for null.
inline const ISectionDriver& DriverOrReal(const ISectionDriver* driver) {
    return driver ? *driver : RealSectionDriver();
}

}  // namespace caissonrebar
