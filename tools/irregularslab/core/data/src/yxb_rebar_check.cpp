/*
 * Checks bar diameter and spacing ranges, each ordered least, optimum, greatest, stopping at the
 * first failure with its text in message and 0 returned; success returns 1 and an empty message.
 */
#include "irregularslab/yxb_rebar_check.h"

#include <calcframe/typed_format.h>

namespace {

// Indexed by the same position as the range arrays, so the two orders must stay matched.
constexpr const char* kRangeNames[3] = {"最小值", "最优值", "最大值"};

}  // namespace

int CheckSlabGangJinRange(std::string& message, int limit, int mode, const int* diameters, const int* spacings) {
    message.clear();
    if (!diameters) {
        message = "必需传入纵筋直径选择范围!";
        return 0;
    }
    if (diameters[2] < diameters[1]) {
        message = calcframe::FormatTyped("纵筋直径的%s不能小于%s!", kRangeNames[2], kRangeNames[1]);
        return 0;
    }
    // Equal neighbours pass, so 12, 12, 12 is a valid range.
    if (diameters[1] < diameters[0]) {
        message = calcframe::FormatTyped("纵筋直径的%s不能小于%s!", kRangeNames[1], kRangeNames[0]);
        return 0;
    }
    if (!spacings) {
        message = "必需传入纵筋间距选择范围!";
        return 0;
    }
    if (spacings[2] < spacings[0]) {
        message = calcframe::FormatTyped("纵筋间距的%s不能小于%s!", kRangeNames[2], kRangeNames[0]);
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        // With limit 12, mode 1 refuses 12 and accepts 10, while mode 2 or above does the reverse;
        // modes below 1 ignore the limit.
        if (mode == 1 && diameters[i] >= limit) {
            message = calcframe::FormatTyped("根据总设置要求，纵筋直径%s不能大于或等于%d!", kRangeNames[i], limit);
            return 0;
        }
        if (mode >= 2 && diameters[i] < limit) {
            message = calcframe::FormatTyped("根据总设置要求，纵筋直径%s不能小于%d!", kRangeNames[i], limit);
            return 0;
        }
    }
    return 1;
}
