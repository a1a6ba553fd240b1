#pragma once
// The detailed slice table of a route's result ("土条详细表"): 22 columns
// of slice quantities and moment terms, the columns shown by method, a
// total row, and the legend of the shown columns ("参数解释:").

#include <string>
#include <vector>

#include <toolframe/tool_tables.h>

#include "stabilityarc/zhengti_ji_suan.h"

class CZTWDTuTiaoTable : public CToolTablePane<CZhengTiWenDingRes> {
public:
    static constexpr int kColumns = 22;

    // The slices of route m_nKind; 0 without a result block, else 1.
    int ReSetCellData() override;
    // One line per shown data column, in shown order.
    void GetLegend(std::vector<std::string>& lines) const;
    // The slice's resisting moment by the result's method (column 22).
    static double ResistingMoment(const CZhengTiWenDingRes& res, CZTWDTuTiao& slice);
};
