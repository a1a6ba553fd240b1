// SectionDesign's drivers behind the caisson spans.

#include "caissonrebar/section_driver.h"

#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/zhujm_jisuan.h>

namespace caissonrebar {
namespace {

// Each method builds its own calculator on the stack, hands it the addresses of the caller's data
// and result, and returns its status unchanged. Data and result must be attached before the JiSuan
// call, and the driver keeps nothing between calls.
class RealDriver final : public ISectionDriver {
public:
    int DesignBeam(CLiangJMData& data, CLiangJMResult& result) const override {
        CLiangJMJiSuan driver;
        driver.SetData(&data);
        driver.SetResult(&result);
        return driver.JiSuan_MianJi();
    }
    int CrackBeam(CLiangJMData& data, CLiangJMResult& result) const override {
        CLiangJMJiSuan driver;
        driver.SetData(&data);
        driver.SetResult(&result);
        return driver.JiSuan_LieFeng();
    }
    int DesignColumn(CZhuJMData& data, CZhuJMResult& result) const override {
        CZhuJMJiSuan driver;
        driver.SetData(&data);
        driver.SetResult(&result);
        return driver.JiSuan_MianJi();
    }
    int CrackColumn(CZhuJMData& data, CZhuJMResult& result) const override {
        CZhuJMJiSuan driver;
        driver.SetData(&data);
        driver.SetResult(&result);
        return driver.JiSuan_LieFeng();
    }
};

}  // namespace

// The static is built on the first call, once even if threads race for it, and each caller gets
// the same object.
const ISectionDriver& RealSectionDriver() {
    static const RealDriver driver;
    return driver;
}

}  // namespace caissonrebar
