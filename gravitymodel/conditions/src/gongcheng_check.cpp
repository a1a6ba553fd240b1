/*
 * Checks a project before use and appends its findings to the caller's two lists, errors apart
 * from warnings. Water levels are compared with each other and with FrontBottom, and empty
 * material lists are errors.
 */
#include <winport/format.h>

#include "gravitymodel/gongcheng.h"
#include "gravitymodel/option_lists.h"

namespace gravitymodel {

namespace {
// The three wave states of a water level.
const char* const kWaveStates[3] = {"施工期", "使用期非工作状态", "使用期工作状态"};
}  // namespace

// Returns 0 for no findings, 1 for errors, 2 for warnings and 3 for both. The lists are not
// cleared first, so entries already in them count too.
int CMTGongCheng::CheckData(std::vector<std::string>& errors, std::vector<std::string>& warnings) const {
    DiZhi.CheckData(errors);
    const double extremeHigh = ShuiWei[0].Elevation;
    const double designHigh = ShuiWei[1].Elevation;
    const double designLow = ShuiWei[2].Elevation;
    const double extremeLow = ShuiWei[3].Elevation;
    const double user = ShuiWei[4].Elevation;
    if (user > extremeHigh || user < extremeLow) warnings.push_back("警告:自定义水位应低于极端高水位，高于极端低水位!");
    if (designHigh > extremeHigh || designHigh < designLow)
        warnings.push_back("警告:设计高水位应低于极端高水位，高于设计低水位!");
    if (designLow > designHigh || designLow < extremeLow)
        warnings.push_back("警告:设计低水位应低于设计高水位，高于极端低水位!");

    if (MatGJ.empty()) errors.push_back("错误:构件材料至少应存在一种!");
    if (MatTL.empty()) errors.push_back("错误:填料材料至少应存在一种!");

    for (std::size_t i = 0; i < ShuiWei.size(); ++i) {
        const std::string& level = G_strShuiWei[i];
        // Written as a negated comparison so that an equal level, or one that is not a number,
        // also warns.
        if (!(ShuiWei[i].Elevation > BaseInfo.FrontBottom))
            warnings.push_back(winport::Format("警告:%s高程应高于码头前沿泥面高程!", level));
        for (std::size_t j = 0; j < 3; ++j)
            if (ShuiWei[i].Waves[j].Period < 1e-5)
                warnings.push_back(winport::Format("警告:%s%s波浪周期为零!", level, kWaveStates[j]));
    }

    return (errors.empty() ? 0 : 1) + (warnings.empty() ? 0 : 2);
}

}  // namespace gravitymodel
